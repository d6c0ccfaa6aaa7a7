// controls/frame: the line elements a control hands to the frame painter, and the values that
// describe how they are arranged. The painter only reads and writes these six properties and the
// owner's back colour, so a control may keep retained line controls or plain records it draws
// itself.
#pragma once

#include "platform/base/ole_color.h"

#include <array>
#include <cstdint>
#include <initializer_list>
#include <optional>

// The base colour that stands for the own back colour of the control owning the elements
// (neither an RGB value nor a system colour).
constexpr base::OleColor ContainerBackMarker = 0x0AFFFFFFu;

// How DrawControlBorder places the elements. Other values place nothing.
namespace BorderLayoutKind {
constexpr int32_t Frame = 0;
constexpr int32_t VerticalSeparator = 1;
constexpr int32_t HorizontalSeparator = 2;
} // namespace BorderLayoutKind

// One straight line of a frame, from (X1, Y1) to (X2, Y2) in the owner's units (pixels).
class BorderLineElement
{
public:
    virtual ~BorderLineElement();

    virtual float x1() const = 0;
    virtual float y1() const = 0;
    virtual float x2() const = 0;
    virtual float y2() const = 0;
    virtual void setX1(float value) = 0;
    virtual void setY1(float value) = 0;
    virtual void setX2(float value) = 0;
    virtual void setY2(float value) = 0;

    virtual base::OleColor borderColor() const = 0;
    virtual void setBorderColor(base::OleColor color) = 0;
    virtual bool visible() const = 0;
    virtual void setVisible(bool visible) = 0;

    // The back colour of the surface the element lies on; empty when it cannot be read.
    virtual std::optional<base::OleColor> parentBackColor() const = 0;
};

// A line element that is nothing but its values: for controls that draw their frame themselves.
class BorderLineRecord : public BorderLineElement
{
public:
    float x1() const override { return startX; }
    float y1() const override { return startY; }
    float x2() const override { return endX; }
    float y2() const override { return endY; }
    void setX1(float value) override { startX = value; }
    void setY1(float value) override { startY = value; }
    void setX2(float value) override { endX = value; }
    void setY2(float value) override { endY = value; }
    base::OleColor borderColor() const override { return color; }
    void setBorderColor(base::OleColor value) override { color = value; }
    bool visible() const override { return shown; }
    void setVisible(bool value) override { shown = value; }
    std::optional<base::OleColor> parentBackColor() const override { return ownerBackColor; }

    float startX = 0;
    float startY = 0;
    float endX = 0;
    float endY = 0;
    base::OleColor color = 0;
    bool shown = true;
    std::optional<base::OleColor> ownerBackColor;
};

// The caller's elements, addressed 1 to 12: 1-4 the outer ring (frame: left, top, bottom,
// right), 5-8 the inner ring in the same order, 9-12 the second segments of the separators.
// The array does not own the elements; an index without an element is simply skipped.
class BorderLineArray
{
public:
    static constexpr int elementCount = 12;

    BorderLineArray() = default;
    // Element 1 first; at most twelve are taken.
    BorderLineArray(std::initializer_list<BorderLineElement *> elements);

    // nullptr for an index outside 1..12 or without an element.
    BorderLineElement *element(int index) const;
    void setElement(int index, BorderLineElement *element);

private:
    std::array<BorderLineElement *, elementCount> elements_{};
};
