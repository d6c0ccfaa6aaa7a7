// platform/forms: the Line control.
#include "platform/forms/line_control.h"

#include "platform/base/number.h"
#include "platform/forms/control_container.h"
#include "platform/forms/ole_color_translation.h"

#include <QPainter>

namespace forms {

QPen borderPen(uint oleColor, int width, int style)
{
    // Style 0 draws nothing.
    if (style == 0)
        return Qt::NoPen;
    QPen pen(oleColorToQColor(oleColor));
    // Widths below 1 are raised to 1.
    pen.setWidth(std::max(1, width));
    switch (style) {
    case 2:
        pen.setStyle(Qt::DashLine);
        break;
    case 3:
        pen.setStyle(Qt::DotLine);
        break;
    case 4:
        pen.setStyle(Qt::DashDotLine);
        break;
    case 5:
        pen.setStyle(Qt::DashDotDotLine);
        break;
    // Style 1, style 6 (inside solid) and any other value all draw solid.
    default:
        pen.setStyle(Qt::SolidLine);
        break;
    }
    return pen;
}

void applyDrawMode(QPainter &painter, int drawMode)
{
    // Only modes 10, 7 and 6 get a raster operation. Mode 13 and every other mode paint normally,
    // source over destination.
    switch (drawMode) {
    case 10:
        painter.setCompositionMode(QPainter::RasterOp_NotSourceXorDestination);
        break;
    case 7:
        painter.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
        break;
    case 6:
        painter.setCompositionMode(QPainter::RasterOp_NotDestination);
        break;
    default:
        painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
        break;
    }
}

Line::Line(ControlContainer *container, const QString &name, int index)
    : Control(container, name, index)
{}

void Line::setX1(double value)
{
    x1_ = value;
    updateContainer();
}

void Line::setY1(double value)
{
    y1_ = value;
    updateContainer();
}

void Line::setX2(double value)
{
    x2_ = value;
    updateContainer();
}

void Line::setY2(double value)
{
    y2_ = value;
    updateContainer();
}

void Line::setBorderColor(uint color)
{
    borderColor_ = color;
    updateContainer();
}

void Line::setBorderWidth(int width)
{
    // Widths outside 1..8192 are ignored.
    if (width < 1 || width > 8192)
        return;
    borderWidth_ = width;
    updateContainer();
}

void Line::setBorderStyle(int style)
{
    // Styles outside 0..6 are ignored.
    if (style < 0 || style > 6)
        return;
    borderStyle_ = style;
    updateContainer();
}

void Line::setDrawMode(int mode)
{
    // Modes 1..16 are accepted and stored, though only 6, 7 and 10 change the painting.
    if (mode < 1 || mode > 16)
        return;
    drawMode_ = mode;
    updateContainer();
}

void Line::paintWindowless(QPainter &painter)
{
    if (!container())
        return;
    // Pixel coordinates go through base::toInt32, and any value it rejects becomes 0.
    const auto toPixel = [](double value) { return base::toInt32(value).value_or(0); };
    const QPointF start = container()->unitsToPixels(QPointF(x1_, y1_));
    const QPointF end = container()->unitsToPixels(QPointF(x2_, y2_));
    // save and restore keep this line's composition mode, pen and hints from reaching the painting
    // of other controls.
    painter.save();
    // Antialiasing is off, so the line covers whole pixels only.
    painter.setRenderHint(QPainter::Antialiasing, false);
    applyDrawMode(painter, drawMode_);
    painter.setPen(borderPen(borderColor_, borderWidth_, borderStyle_));
    painter.drawLine(QPoint(toPixel(start.x()), toPixel(start.y())),
                     QPoint(toPixel(end.x()), toPixel(end.y())));
    painter.restore();
}

} // namespace forms
