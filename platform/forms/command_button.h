// platform/forms: the CommandButton control. Setting Value to true clicks it at once; it is never
// an automatic default button.
#pragma once

#include "platform/forms/control.h"
#include "platform/forms/font.h"
#include "platform/forms/picture.h"

class QPushButton;

namespace forms {

class CommandButton : public Control
{
    Q_OBJECT
    Q_CLASSINFO("ControlType", "CommandButton")
    Q_PROPERTY(QString Caption READ Caption WRITE setCaption)
    Q_PROPERTY(bool Value READ Value WRITE setValue STORED false)
    Q_PROPERTY(forms::Picture Picture READ Picture WRITE setPicture)
    Q_PROPERTY(uint BackColor READ BackColor WRITE setBackColor)
    Q_PROPERTY(forms::Font Font READ Font WRITE setFont)

public:
    CommandButton(ControlContainer *container, const QString &name, int index = -1);

    QString Caption() const { return caption_; }
    void setCaption(const QString &caption);
    // Always false when read; true clicks the button.
    bool Value() const { return false; }
    void setValue(bool value);
    forms::Picture Picture() const { return picture_; }
    void setPicture(const forms::Picture &picture);
    uint BackColor() const { return backColor_; }
    void setBackColor(uint color);
    forms::Font Font() const { return font_; }
    void setFont(const forms::Font &font);

    QPushButton *pushButton() const { return button_; }

private:
    void applyAppearance();

    QPushButton *button_;
    QString caption_;
    forms::Picture picture_;
    uint backColor_ = 0x8000000Fu;
    forms::Font font_;
};

} // namespace forms
