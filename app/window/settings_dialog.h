// app: the settings dialog B_CFG ("Konfiguration..."): the JPEG quality and the four drawing
// settings of section JPG. It loads them when its hidden load command is pressed, marks every
// edit, explains the drawing codes on "?", and asks before it saves. Values are saved as typed
// when the engine takes them (an empty field brings back the default); a value out of range is
// refused with a message. The conversion reads them anew for every image.
#pragma once

#include "platform/forms/form.h"

#include <QPointer>
#include <QString>

#include <cstdint>

class VxLineIn;

class SettingsDialog : public forms::Form
{
    Q_OBJECT

public:
    explicit SettingsDialog(QString iniFile, QWidget *parent = nullptr);
    ~SettingsDialog() override;

    bool isDesignLoaded() const { return designLoaded_; }
    // Presses the invisible load command cmdInit, as the main window does before showing it.
    void pressLoadCommand();
    int32_t ConfigChanged() const { return ConfigChanged_; }

    // The help lines for a key ("INT", "SMT", "PXL", "CMP"), each ending in CR LF; "" otherwise.
    static QString GdiParamHelpText(const QString &key);

private:
    void Form_Load();
    void cmdInit_Click();
    void txtIni_Change(int16_t index);
    void txtIni_ButtonClicked(int16_t index);
    void ShowGdiParamHelp(const QString &key);
    // Asks and saves; false when the user wanted to save but a field is out of range (nothing
    // is written then, and the dialog is to stay open).
    bool SaveConfigIfChanged();
    VxLineIn *FirstFieldOutOfRange() const;
    void cmdSave_Click();
    void cmdAB_Click();
    void Form_QueryUnload(int16_t &cancel);

    QString iniFile_;
    bool designLoaded_ = false;
    int32_t ConfigChanged_ = 0;
    QPointer<VxLineIn> txtIni_[5]; // indexes 5 to 9
};
