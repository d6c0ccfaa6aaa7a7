// app: the controls of wizard step 2 as the configuration file sees them: the combos it fills
// (modes, units, presets) and the last-used parameters it loads and saves in section "Last".
// The controls are reached by name, so the input line's combos and plain combo boxes serve alike.
#pragma once

#include <QString>

#include <cstdint>

class QObject;

struct ParameterControls
{
    QObject *cmbTyp = nullptr;  // resize mode
    QObject *cmbFB = nullptr;   // width unit
    QObject *cmbFH = nullptr;   // height unit
    QObject *txtB = nullptr;    // width
    QObject *txtH = nullptr;    // height
    QObject *txtDst = nullptr;  // target folder
    QObject *txtSFor = nullptr; // search text
    QObject *txtRep = nullptr;  // replacement
};

// The five modes "0 - Breite und Höhe" ... "4 - Passend in Rechteck" with ItemData 0-4.
void FillResizeModeCombo(QObject *combo);
// "Pixel" (ItemData 0) and "Prozent" (ItemData 1).
void FillUnitCombo(QObject *combo);
// The values of section "FMT_" + ratioKey in file order (the combo may sort them).
void FillPresetCombo(QObject *combo, const QString &iniFile, const QString &ratioKey);

// The ItemData of the selected mode; -1 when none is selected.
int32_t GetSelectedResizeMode(QObject *cmbTyp);

// Selects mode and units by Last/Style, WU and HU (0 when missing; a number without an entry
// selects nothing) and sets the five texts from Last/Width, Height, Path, SFOR and REPW.
void LoadLastSettings(const QString &iniFile, const ParameterControls &controls);
// Writes Style, WU, HU, Width, Height, Path, SFOR and REPW, the texts as typed.
void SaveLastSettings(const QString &iniFile, const ParameterControls &controls);
