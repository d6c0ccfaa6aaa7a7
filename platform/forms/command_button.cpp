// platform/forms: the CommandButton control.
#include "platform/forms/command_button.h"

#include "platform/forms/widget_colors.h"

#include <QPixmap>
#include <QPushButton>

namespace forms {

// Click is raised only from the button's clicked signal and from setValue(true).
CommandButton::CommandButton(ControlContainer *container, const QString &name, int index)
    : Control(container, name, index)
    , button_(new QPushButton)
{
    // With both flags off, Qt never treats this button as a dialog's default button, so pressing
    // Enter elsewhere on the form does not click it.
    button_->setAutoDefault(false);
    button_->setDefault(false);
    connect(button_, &QPushButton::clicked, this, [this] { Click.raise(); });
    setWidget(button_);
    applyAppearance();
}

void CommandButton::applyAppearance()
{
    button_->setFont(font_.toQFont());
    // Only the back color and the font can be set; the foreground is always this fixed value.
    applyWidgetColors(button_, backColor_, 0x80000012u, false);
}

void CommandButton::setCaption(const QString &caption)
{
    caption_ = caption;
    button_->setText(caption);
}

void CommandButton::setValue(bool value)
{
    // False does nothing. True raises Click without the widget being pressed, and Value still
    // reads false afterwards.
    if (value)
        Click.raise();
}

void CommandButton::setPicture(const forms::Picture &picture)
{
    picture_ = picture;
    // A null picture clears the icon but keeps the last icon size. Otherwise the icon size is set
    // to the image's own size, so the picture is not scaled.
    button_->setIcon(picture.isNull() ? QIcon() : QIcon(QPixmap::fromImage(picture.image())));
    if (!picture.isNull())
        button_->setIconSize(picture.image().size());
}

void CommandButton::setBackColor(uint color)
{
    backColor_ = color;
    applyAppearance();
}

void CommandButton::setFont(const forms::Font &font)
{
    font_ = font;
    applyAppearance();
}

} // namespace forms
