// platform/forms: the OptionButton control.
#include "platform/forms/option_button.h"

#include "platform/forms/widget_colors.h"

#include <QRadioButton>

namespace forms {

OptionButton::OptionButton(ControlContainer *container, const QString &name, int index)
    : Control(container, name, index)
    , button_(new QRadioButton)
{
    // The flag hides the toggled signals that setValue itself causes, so setValue raises Click on
    // its own. Unchecks, including those made by exclusivity when a sibling is picked, raise
    // nothing.
    connect(button_, &QRadioButton::toggled, this, [this](bool on) {
        if (on && !settingFromCode_)
            Click.raise();
    });
    setWidget(button_);
    applyAppearance();
}

void OptionButton::applyAppearance()
{
    // Every appearance setter stores its value and then calls this, so font and colours are always
    // reapplied together.
    button_->setFont(font_.toQFont());
    applyWidgetColors(button_, backColor_, foreColor_);
}

void OptionButton::setCaption(const QString &caption)
{
    caption_ = caption;
    button_->setText(caption);
}

bool OptionButton::Value() const
{
    return button_->isChecked();
}

void OptionButton::setValue(bool value)
{
    // An unchanged value returns at once, so setting true on a button that is already selected
    // raises no Click.
    if (value == Value())
        return;
    settingFromCode_ = true;
    if (value) {
        // Checking an auto-exclusive button unchecks its siblings, whose toggled(false) the lambda
        // ignores.
        button_->setChecked(true);
    } else {
        // An exclusive button cannot be unchecked on its own.
        button_->setAutoExclusive(false);
        button_->setChecked(false);
        // Exclusivity comes back at once, so user clicks keep excluding the other buttons.
        button_->setAutoExclusive(true);
    }
    settingFromCode_ = false;
    // Raised after the flag is cleared, and only for true.
    if (value)
        Click.raise();
}

void OptionButton::setBackColor(uint color)
{
    backColor_ = color;
    applyAppearance();
}

void OptionButton::setForeColor(uint color)
{
    foreColor_ = color;
    applyAppearance();
}

void OptionButton::setFont(const forms::Font &font)
{
    font_ = font;
    applyAppearance();
}

} // namespace forms
