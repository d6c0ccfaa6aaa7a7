// controls/container: Line parts as pixel frame elements.
#include "controls/container/pixel_line_element.h"

#include "platform/forms/control_container.h"

// Holds the owner by reference, so the owner must outlive this element.
PixelLineElement::PixelLineElement(forms::Line *line, const forms::ControlContainer &owner)
    : LineControlElement(line)
    , owner_(owner)
{}

// Converts container units to pixels through the owner's horizontal scale.
float PixelLineElement::toPixelsX(float units) const
{
    return float(owner_.unitsToPixelsX(units));
}

float PixelLineElement::toPixelsY(float units) const
{
    return float(owner_.unitsToPixelsY(units));
}

// The getters convert the stored end points to pixels, and the setters convert pixels back to
// container units before storing, both through float.
float PixelLineElement::x1() const
{
    return toPixelsX(LineControlElement::x1());
}

float PixelLineElement::y1() const
{
    return toPixelsY(LineControlElement::y1());
}

float PixelLineElement::x2() const
{
    return toPixelsX(LineControlElement::x2());
}

float PixelLineElement::y2() const
{
    return toPixelsY(LineControlElement::y2());
}

// The value arrives in pixels and is stored in the owner's units.
void PixelLineElement::setX1(float value)
{
    LineControlElement::setX1(float(owner_.pixelsToUnitsX(value)));
}

void PixelLineElement::setY1(float value)
{
    LineControlElement::setY1(float(owner_.pixelsToUnitsY(value)));
}

void PixelLineElement::setX2(float value)
{
    LineControlElement::setX2(float(owner_.pixelsToUnitsX(value)));
}

void PixelLineElement::setY2(float value)
{
    LineControlElement::setY2(float(owner_.pixelsToUnitsY(value)));
}
