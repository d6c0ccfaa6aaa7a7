// controls/frame: Line controls as frame elements.
#include "controls/frame/line_control_border.h"

#include "controls/frame/border_painter.h"
#include "platform/forms/line_control.h"

#include <QVariant>

// The line is held in a QPointer, which turns null once the Line object is destroyed; isAvailable
// reads that, so a destroyed line drops out of the array the next time lines() is built.
LineControlElement::LineControlElement(forms::Line *line)
    : line_(line)
{}

// Only available lines get into an array, and the painter runs to completion without yielding,
// so the line is still there when an element member is called.
float LineControlElement::x1() const
{
    return float(line_->X1());
}

float LineControlElement::y1() const
{
    return float(line_->Y1());
}

float LineControlElement::x2() const
{
    return float(line_->X2());
}

float LineControlElement::y2() const
{
    return float(line_->Y2());
}

// The painter's float value goes to the Line's setter as it is; the setters of this element pass
// through to the Line in the same way.
void LineControlElement::setX1(float value)
{
    line_->setX1(value);
}

void LineControlElement::setY1(float value)
{
    line_->setY1(value);
}

void LineControlElement::setX2(float value)
{
    line_->setX2(value);
}

void LineControlElement::setY2(float value)
{
    line_->setY2(value);
}

base::OleColor LineControlElement::borderColor() const
{
    return line_->BorderColor();
}

void LineControlElement::setBorderColor(base::OleColor color)
{
    line_->setBorderColor(color);
}

bool LineControlElement::visible() const
{
    return line_->Visible();
}

void LineControlElement::setVisible(bool visible)
{
    line_->setVisible(visible);
}

std::optional<base::OleColor> LineControlElement::parentBackColor() const
{
    // The painter shades from the back colour of the object the line lies on. With no Container
    // there is nothing to read, and the caller gets no colour.
    const QObject *parent = line_->Container();
    if (!parent)
        return std::nullopt;
    bool converted = false;
    // The Container's "BackColor" property is read by name. If the Container has no such property,
    // the QVariant is invalid, converted stays false, and no colour comes back rather than 0
    // (black).
    const uint color = parent->property("BackColor").toUInt(&converted);
    if (!converted)
        return std::nullopt;
    return color;
}

LineControlBorder::LineControlBorder(const QList<forms::Line *> &lines)
{
    for (forms::Line *line : lines) {
        // At most BorderLineArray::elementCount entries are kept; the lines after them are
        // ignored.
        if (elements_.size() == size_t(BorderLineArray::elementCount))
            break;
        // A null entry still takes its slot, so list entry i stays element i + 1. For example, a
        // null at entry 3 leaves element 4 missing and does not move entry 4 down into element 4.
        elements_.push_back(line ? std::make_unique<LineControlElement>(line) : nullptr);
    }
}

BorderLineArray LineControlBorder::lines() const
{
    BorderLineArray array;
    for (size_t i = 0; i < elements_.size(); ++i) {
        // Availability is checked each time the array is built, not at construction. The array
        // holds raw pointers owned by elements_, so it is only valid while this border lives.
        if (elements_[i] && elements_[i]->isAvailable())
            array.setElement(int(i) + 1, elements_[i].get());
    }
    return array;
}

int32_t DrawControlBorder(int32_t width, int32_t height, const QList<forms::Line *> &lines,
                          int32_t style, int32_t ringDist, bool outerOn, bool innerOn, int32_t left,
                          int32_t top, bool soft, int32_t kind, int32_t &sepOffset,
                          base::OleColor baseColor, base::OleColor xColor)
{
    // The border is local and the array points into its elements, so the painter's whole run has
    // to finish inside this call.
    const LineControlBorder border(lines);
    return DrawControlBorder(width, height, border.lines(), style, ringDist, outerOn, innerOn, left,
                             top, soft, kind, sepOffset, baseColor, xColor);
}
