// platform/forms: the OptionButton control. The option buttons of one container exclude each
// other. Selecting one, by the user or by setting Value to true, raises its Click once.
#pragma once

#include "platform/forms/control.h"
#include "platform/forms/font.h"

class QRadioButton;

namespace forms {

class OptionButton : public Control
{
    Q_OBJECT
    Q_CLASSINFO("ControlType", "OptionButton")
    Q_PROPERTY(QString Caption READ Caption WRITE setCaption)
    Q_PROPERTY(bool Value READ Value WRITE setValue)
    Q_PROPERTY(uint BackColor READ BackColor WRITE setBackColor)
    Q_PROPERTY(uint ForeColor READ ForeColor WRITE setForeColor)
    Q_PROPERTY(forms::Font Font READ Font WRITE setFont)

public:
    OptionButton(ControlContainer *container, const QString &name, int index = -1);

    QString Caption() const { return caption_; }
    void setCaption(const QString &caption);
    bool Value() const;
    void setValue(bool value);
    uint BackColor() const { return backColor_; }
    void setBackColor(uint color);
    uint ForeColor() const { return foreColor_; }
    void setForeColor(uint color);
    forms::Font Font() const { return font_; }
    void setFont(const forms::Font &font);

    QRadioButton *radioButton() const { return button_; }

private:
    void applyAppearance();

    QRadioButton *button_;
    QString caption_;
    bool settingFromCode_ = false;
    uint backColor_ = 0x8000000Fu;
    uint foreColor_ = 0x80000012u;
    forms::Font font_;
};

} // namespace forms
