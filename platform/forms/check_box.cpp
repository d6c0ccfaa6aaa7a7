// platform/forms: the CheckBox control.
#include "platform/forms/check_box.h"

#include "platform/forms/widget_colors.h"

#include <QCheckBox>
#include <QSignalBlocker>

namespace forms {

namespace {

// A user click goes from grey or unchecked to checked, and from checked to unchecked.
class TwoStateClickCheckBox : public QCheckBox
{
protected:
    // Replaces Qt's cycle through the partial state, so a user click never produces grey even
    // though the box is tristate.
    void nextCheckState() override
    {
        setCheckState(checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
    }
};

} // namespace

CheckBox::CheckBox(ControlContainer *container, const QString &name, int index)
    : Control(container, name, index)
    , box_(new TwoStateClickCheckBox)
{
    // Tristate has to be on so that code can set Value 2 (grey).
    box_->setTristate(true);
    // clicked fires only for user interaction, not for setCheckState, so code changes raise Click
    // themselves in setValue.
    connect(box_, &QCheckBox::clicked, this, [this] { Click.raise(); });
    setWidget(box_);
    applyAppearance();
}

void CheckBox::applyAppearance()
{
    box_->setFont(font_.toQFont());
    applyWidgetColors(box_, backColor_, foreColor_);
}

void CheckBox::setCaption(const QString &caption)
{
    caption_ = caption;
    box_->setText(caption);
}

int CheckBox::Value() const
{
    switch (box_->checkState()) {
    case Qt::Checked:
        return 1;
    case Qt::PartiallyChecked:
        return 2;
    default:
        return 0;
    }
}

void CheckBox::setValue(int value)
{
    // Out-of-range values are ignored. Setting the current value again raises no Click.
    if (value < 0 || value > 2 || value == Value())
        return;
    {
        // Keeps the box's own signals silent during the change, so Click below is raised exactly
        // once.
        const QSignalBlocker blocker(box_);
        box_->setCheckState(value == 1   ? Qt::Checked
                            : value == 2 ? Qt::PartiallyChecked
                                         : Qt::Unchecked);
    }
    Click.raise();
}

void CheckBox::setBackColor(uint color)
{
    backColor_ = color;
    applyAppearance();
}

void CheckBox::setForeColor(uint color)
{
    foreColor_ = color;
    applyAppearance();
}

void CheckBox::setFont(const forms::Font &font)
{
    font_ = font;
    applyAppearance();
}

} // namespace forms
