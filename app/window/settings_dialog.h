// app: the settings dialog B_CFG ("Konfiguration..."): the JPEG quality and the four drawing
// settings of section JPG. It loads them when its hidden load command is pressed, marks every
// edit, explains the drawing codes on "?", and asks before it saves. Values are saved as typed;
// the conversion reads them anew for every image.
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
    void SaveConfigIfChanged();
    void cmdSave_Click();
    void cmdAB_Click();
    void Form_QueryUnload();

    QString iniFile_;
    bool designLoaded_ = false;
    int32_t ConfigChanged_ = 0;
    QPointer<VxLineIn> txtIni_[5]; // indexes 5 to 9
};
