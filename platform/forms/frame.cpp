// platform/forms: the Frame control.
#include "platform/forms/frame.h"

#include "platform/forms/container_widget.h"
#include "platform/forms/widget_colors.h"

#include <QGroupBox>

namespace forms {

// The group box paints this frame's windowless child controls itself, through
// paintWindowlessChildren, below its own child widgets.
Frame::Frame(ControlContainer *container, const QString &name, int index)
    : Control(container, name, index)
{
    auto *box = new WindowlessPaintingWidget<QGroupBox>;
    box->paintBelowChildren = [this](QPainter &painter) { paintWindowlessChildren(painter); };
    box_ = box;
    setWidget(box_);
    // Applies the defaults to the new widget. The default border style 1 gives a framed, non-flat
    // box.
    applyAppearance();
}

Frame::~Frame()
{
    // Child controls are deleted in the destructor body, before the Control and ControlContainer
    // bases are destroyed.
    deleteChildControls();
}

QWidget *Frame::childArea() const
{
    return box_;
}

void Frame::applyAppearance()
{
    box_->setFont(font_.toQFont());
    // BorderStyle 0 becomes a flat group box and 1 a framed one.
    box_->setFlat(borderStyle_ == 0);
    applyWidgetColors(box_, backColor_, foreColor_);
}

void Frame::setCaption(const QString &caption)
{
    caption_ = caption;
    box_->setTitle(caption);
}

void Frame::setBorderStyle(int style)
{
    // Values outside 0..1 are ignored, and the previous style stays.
    if (style < 0 || style > 1)
        return;
    borderStyle_ = style;
    applyAppearance();
}

void Frame::setBackColor(uint color)
{
    backColor_ = color;
    applyAppearance();
}

void Frame::setForeColor(uint color)
{
    foreColor_ = color;
    applyAppearance();
}

void Frame::setFont(const forms::Font &font)
{
    font_ = font;
    applyAppearance();
}

} // namespace forms
