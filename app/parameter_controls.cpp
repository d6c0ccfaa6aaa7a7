/*
 * Fills the mode, unit and preset combos and moves the last-used parameters between the controls
 * and the configuration file's "Last" section. Each control is reached through the list helpers or
 * its Text member, so any object exposing those names works. Modes and units carry their number as
 * ItemData, and that number, not the list position, is what gets stored and restored.
 */
#include "app/parameter_controls.h"

#include "app/list_access.h"
#include "common/ini.h"
#include "common/list_helpers.h"
#include "platform/forms/by_name.h"

#include <QStringList>

namespace {

const QString lastSection = QStringLiteral("Last");

QString textOf(QObject *control)
{
    return forms::readMember(control, "Text").toString();
}

void setText(QObject *control, const QString &text)
{
    forms::writeMember(control, "Text", text);
}

} // namespace

void FillResizeModeCombo(QObject *combo)
{
    const QStringList modes{
        QStringLiteral("0 - Breite und Höhe"),     QStringLiteral("1 - Konstante Höhe"),
        QStringLiteral("2 - Konstante Breite"),    QStringLiteral("3 - Quadratisch lange Seite"),
        QStringLiteral("4 - Passend in Rechteck"),
    };
    for (int32_t mode = 0; mode < int32_t(modes.size()); ++mode)
        AddListItemWithData(combo, modes.at(mode), mode);
}

void FillUnitCombo(QObject *combo)
{
    AddListItemWithData(combo, QStringLiteral("Pixel"), 0);
    AddListItemWithData(combo, QStringLiteral("Prozent"), 1);
}

void FillPresetCombo(QObject *combo, const QString &iniFile, const QString &ratioKey)
{
    QStringList keys;
    QStringList values;
    const int32_t count =
        IniGetSectionEntries(iniFile, QStringLiteral("FMT_") + ratioKey, keys, values);
    // Index 0 of values is skipped and the loop stops at the shorter of count and the list. For
    // example, count 3 with three values adds only entries 1 and 2.
    for (int32_t i = 1; i <= count && i < values.size(); ++i)
        AddListItem(combo, values.at(i));
}

int32_t GetSelectedResizeMode(QObject *cmbTyp)
{
    return SelectedItemData(cmbTyp).value_or(-1);
}

void LoadLastSettings(const QString &iniFile, const ParameterControls &controls)
{
    // Selecting by ItemData rather than by position keeps a stored number pointing at the same
    // entry even when a combo sorts its items.
    SelectListItemByData(controls.cmbTyp, IniGetInt(iniFile, lastSection, "Style", 0));
    SelectListItemByData(controls.cmbFB, IniGetInt(iniFile, lastSection, "WU", 0));
    SelectListItemByData(controls.cmbFH, IniGetInt(iniFile, lastSection, "HU", 0));
    setText(controls.txtB, IniGetString(iniFile, lastSection, "Width", QString()));
    setText(controls.txtH, IniGetString(iniFile, lastSection, "Height", QString()));
    setText(controls.txtDst, IniGetString(iniFile, lastSection, "Path", QString()));
    setText(controls.txtSFor, IniGetString(iniFile, lastSection, "SFOR", QString()));
    setText(controls.txtRep, IniGetString(iniFile, lastSection, "REPW", QString()));
}

void SaveLastSettings(const QString &iniFile, const ParameterControls &controls)
{
    // An unselected mode is saved as -1 through GetSelectedResizeMode, while unselected units fall
    // back to 0 through value_or.
    IniSetString(iniFile, lastSection, "Style",
                 QString::number(GetSelectedResizeMode(controls.cmbTyp)));
    IniSetString(iniFile, lastSection, "WU",
                 QString::number(SelectedItemData(controls.cmbFB).value_or(0)));
    IniSetString(iniFile, lastSection, "HU",
                 QString::number(SelectedItemData(controls.cmbFH).value_or(0)));
    IniSetString(iniFile, lastSection, "Width", textOf(controls.txtB));
    IniSetString(iniFile, lastSection, "Height", textOf(controls.txtH));
    IniSetString(iniFile, lastSection, "Path", textOf(controls.txtDst));
    IniSetString(iniFile, lastSection, "SFOR", textOf(controls.txtSFor));
    IniSetString(iniFile, lastSection, "REPW", textOf(controls.txtRep));
}
