// platform/forms: the CheckBox control. Value 0 unchecked, 1 checked, 2 grey; a user click cycles
// between 0 and 1. Setting Value to another value in code raises Click, as a click does.
#pragma once

#include "platform/forms/control.h"
#include "platform/forms/font.h"

class QCheckBox;

namespace forms {

class CheckBox : public Control
{
    Q_OBJECT
    Q_CLASSINFO("ControlType", "CheckBox")
    Q_PROPERTY(QString Caption READ Caption WRITE setCaption)
    Q_PROPERTY(int Value READ Value WRITE setValue)
    Q_PROPERTY(uint BackColor READ BackColor WRITE setBackColor)
    Q_PROPERTY(uint ForeColor READ ForeColor WRITE setForeColor)
    Q_PROPERTY(forms::Font Font READ Font WRITE setFont)

public:
    CheckBox(ControlContainer *container, const QString &name, int index = -1);

    QString Caption() const { return caption_; }
    void setCaption(const QString &caption);
    int Value() const;
    void setValue(int value);
    uint BackColor() const { return backColor_; }
    void setBackColor(uint color);
    uint ForeColor() const { return foreColor_; }
    void setForeColor(uint color);
    forms::Font Font() const { return font_; }
    void setFont(const forms::Font &font);

    QCheckBox *checkBox() const { return box_; }

private:
    void applyAppearance();

    QCheckBox *box_;
    QString caption_;
    uint backColor_ = 0x8000000Fu;
    uint foreColor_ = 0x80000012u;
    forms::Font font_;
};

} // namespace forms
