// controls/cards: the plain container.
#include "controls/cards/vx_invisible_cont.h"

#include "controls/frame/control_protocol.h"
#include "platform/base/number.h"
#include "platform/forms/ole_color_translation.h"
#include "platform/forms/property_bag.h"
#include "platform/forms/twips.h"

#include <QImage>

#include <cmath>
#include <span>

namespace {

// On and off runs of the classic cosmetic pens, in pixels; empty: a solid line.
std::span<const int> penPattern(int16_t style)
{
    static constexpr int dash[] = {18, 6};
    static constexpr int dot[] = {3, 3};
    static constexpr int dashDot[] = {9, 6, 3, 6};
    static constexpr int dashDotDot[] = {9, 3, 3, 3, 3, 3};
    switch (style) {
    case 1:
        return dash;
    case 2:
        return dot;
    case 3:
        return dashDot;
    case 4:
        return dashDotDot;
    default:
        return {};
    }
}

// Whether the pixel at a position along the outline is drawn.
bool patternOn(std::span<const int> pattern, int position)
{
    if (pattern.empty())
        return true;
    int period = 0;
    for (int run : pattern)
        period += run;
    int offset = position % period;
    for (size_t i = 0; i < pattern.size(); ++i) {
        if (offset < pattern[i])
            return i % 2 == 0;
        offset -= pattern[i];
    }
    return false;
}

// The pen styles 0 (solid) to 6 (inside frame); any other value leaves the line style as it was.
bool isPenStyle(int32_t style)
{
    return style >= 0 && style <= 6;
}

int toPixel(double pixels)
{
    return base::toInt32(std::floor(pixels + 0.5)).value_or(0);
}

} // namespace

VxInvisibleCont::VxInvisibleCont(forms::ControlContainer *container, const QString &name, int index)
    : forms::UserControl(container, name, index)
{
    storedProperties().initialiseAll(*this, Ambient());
}

VxInvisibleCont::~VxInvisibleCont()
{
    TerminateControl();
}

const forms::StoredProperties<VxInvisibleCont> &VxInvisibleCont::storedProperties()
{
    static const auto properties =
        forms::StoredProperties<VxInvisibleCont>()
            .color("BorderColor", 0x80000003u, &VxInvisibleCont::borderColor_)
            // The surface's line style, held in 16 bits; a stored value that is no pen style is
            // skipped. It has always been written as the 32-bit value of the interface; the form
            // file holds the same number either way.
            .int16(
                "DrawStyle", 2, [](const VxInvisibleCont &box) { return box.lineStyle_; },
                [](VxInvisibleCont &box, int16_t style) {
                    if (isPenStyle(style))
                        box.lineStyle_ = style;
                })
            .writtenAs(forms::StoredType::Int32);
    return properties;
}

void VxInvisibleCont::InitProperties()
{
    storedProperties().initialiseAll(*this, Ambient());
    DrawDesignBorder();
}

void VxInvisibleCont::ReadProperties(const forms::PropertyBag &bag)
{
    storedProperties().readAll(bag, *this, Ambient());
    DrawDesignBorder();
}

void VxInvisibleCont::WriteProperties(forms::PropertyBag &bag) const
{
    storedProperties().writeAll(bag, *this, Ambient());
}

void VxInvisibleCont::setDrawStyle(int32_t style)
{
    if (isPenStyle(style))
        lineStyle_ = int16_t(style);
    DrawDesignBorder();
    PropertyChanged(QStringLiteral("DrawStyle"));
}

void VxInvisibleCont::setBorderColor(base::OleColor color)
{
    borderColor_ = color;
    DrawDesignBorder();
    PropertyChanged(QStringLiteral("BorderColor"));
}

int VxInvisibleCont::CTLGetLngPropertyType() const
{
    return LngPropertyType::UCTL_LNG_PROP_NONE;
}

void VxInvisibleCont::UserControl_Resize()
{
    DrawDesignBorder();
    Resize.raise();
}

void VxInvisibleCont::AmbientChanged(const QString &name)
{
    if (name != u"UserMode")
        return;
    // A box drawn in the designer must not stay on the face once the window runs.
    if (Ambient().UserMode)
        Cls();
    else
        DrawDesignBorder();
}

QRectF VxInvisibleCont::designBorderRect() const
{
    if (Ambient().UserMode)
        return {};
    const double pixel = base::roundHalfEven(ScaleX(1, forms::ScaleModeValue::Pixels, ScaleMode()));
    return QRectF(QPointF(0, 0), QPointF(ScaleWidth() - pixel, ScaleHeight() - pixel));
}

void VxInvisibleCont::DrawDesignBorder()
{
    if (Ambient().UserMode)
        return;
    Cls();
    const QRectF box = designBorderRect();
    const std::optional<uint32_t> rgb = forms::oleColorToRgb(borderColor_);
    QImage &image = hdc().image();
    const std::span<const int> pattern = penPattern(lineStyle_);
    if (!rgb || image.isNull() || lineStyle_ == 5)
        return;
    const QRgb color = qRgb(int(*rgb & 0xFF), int((*rgb >> 8) & 0xFF), int((*rgb >> 16) & 0xFF));
    const QPointF topLeft = unitsToPixels(box.topLeft());
    const QPointF bottomRight = unitsToPixels(box.bottomRight());
    const int left = toPixel(topLeft.x());
    const int top = toPixel(topLeft.y());
    const int right = toPixel(bottomRight.x());
    const int bottom = toPixel(bottomRight.y());
    if (right < left || bottom < top)
        return;
    // Clockwise from the top-left corner, so the pattern runs on around the corners.
    int position = 0;
    const auto plot = [&](int x, int y) {
        if (patternOn(pattern, position++) && image.rect().contains(x, y))
            image.setPixel(x, y, color);
    };
    for (int x = left; x < right; ++x)
        plot(x, top);
    for (int y = top; y < bottom; ++y)
        plot(right, y);
    for (int x = right; x > left; --x)
        plot(x, bottom);
    for (int y = bottom; y > top; --y)
        plot(left, y);
    if (right == left && bottom == top)
        plot(left, top);
    Refresh();
}
