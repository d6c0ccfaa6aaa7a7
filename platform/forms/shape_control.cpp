// platform/forms: the Shape control.
#include "platform/forms/shape_control.h"

#include "platform/base/number.h"
#include "platform/forms/line_control.h"
#include "platform/forms/ole_color_translation.h"

#include <QPainter>

namespace forms {

namespace {

Qt::BrushStyle hatchStyle(int fillStyle)
{
    switch (fillStyle) {
    case 0:
        return Qt::SolidPattern;
    case 2:
        return Qt::HorPattern;
    case 3:
        return Qt::VerPattern;
    case 4:
        return Qt::FDiagPattern;
    case 5:
        return Qt::BDiagPattern;
    case 6:
        return Qt::CrossPattern;
    case 7:
        return Qt::DiagCrossPattern;
    default:
        // Fill style 1 and any unknown style give no brush, that is, a transparent fill.
        return Qt::NoBrush;
    }
}

} // namespace

Shape::Shape(ControlContainer *container, const QString &name, int index)
    : Control(container, name, index)
{}

void Shape::setShapeKind(int shape)
{
    // An out-of-range value is ignored: the shape keeps its old value and nothing is repainted.
    if (shape < 0 || shape > 5)
        return;
    shape_ = shape;
    updateContainer();
}

void Shape::setBackStyle(int style)
{
    // Any non-zero style becomes 1, the opaque back style that paintWindowless tests for.
    backStyle_ = style == 0 ? 0 : 1;
    updateContainer();
}

void Shape::setBackColor(uint color)
{
    backColor_ = color;
    updateContainer();
}

void Shape::setFillStyle(int style)
{
    if (style < 0 || style > 7)
        return;
    fillStyle_ = style;
    updateContainer();
}

void Shape::setFillColor(uint color)
{
    fillColor_ = color;
    updateContainer();
}

void Shape::setBorderColor(uint color)
{
    borderColor_ = color;
    updateContainer();
}

void Shape::setBorderStyle(int style)
{
    if (style < 0 || style > 6)
        return;
    borderStyle_ = style;
    updateContainer();
}

void Shape::setBorderWidth(int width)
{
    // Rejects widths outside 1 to 8192 in the same way as the other setters.
    if (width < 1 || width > 8192)
        return;
    borderWidth_ = width;
    updateContainer();
}

void Shape::paintWindowless(QPainter &painter)
{
    const QRectF pixels = pixelGeometry();
    // An edge that cannot be converted to int32 becomes 0.
    const auto toPixel = [](double value) { return base::toInt32(value).value_or(0); };
    const int left = toPixel(pixels.left());
    const int top = toPixel(pixels.top());
    // The size is taken from the converted edges, not from the converted width, so neighbouring
    // shapes meet without gaps.
    QRect rect(left, top, toPixel(pixels.right()) - left, toPixel(pixels.bottom()) - top);
    if (rect.width() <= 0 || rect.height() <= 0)
        return;
    // Shapes 1, 3 and 5 are squared and centred, for example a 100×60 rectangle becomes 60×60,
    // moved 20 pixels right.
    if (shape_ == 1 || shape_ == 3 || shape_ == 5) {
        const int side = std::min(rect.width(), rect.height());
        rect = QRect(rect.left() + (rect.width() - side) / 2,
                     rect.top() + (rect.height() - side) / 2, side, side);
    }
    // The outline lies inside the rectangle.
    const int penWidth = borderStyle_ == 0 ? 0 : std::max(1, borderWidth_);
    // Inset by half the pen, so a stroke centred on the outline stays inside rect; a width of 4
    // gives an inset of 2 on each side.
    const QRectF outline =
        QRectF(rect).adjusted(penWidth / 2.0, penWidth / 2.0, -penWidth / 2.0, -penWidth / 2.0);
    // The corner radius is a sixth of the shorter side, for example 10 for a side of 60.
    const double radius = std::min(rect.width(), rect.height()) / 6.0;
    const auto draw = [&](QPainter &p, const QRectF &area) {
        switch (shape_) {
        case 2:
        case 3:
            p.drawEllipse(area);
            break;
        case 4:
        case 5:
            p.drawRoundedRect(area, radius, radius);
            break;
        default:
            p.drawRect(area);
            break;
        }
    };
    painter.save();
    // Antialiasing is used only for the curved shapes (2 and above); rectangles keep sharp pixel
    // edges.
    painter.setRenderHint(QPainter::Antialiasing, shape_ >= 2);
    painter.setPen(Qt::NoPen);
    // Painting order is back colour, then the fill pattern on top of it, then the border; hatch
    // gaps let the back colour show through.
    if (backStyle_ == 1) {
        painter.setBrush(oleColorToQColor(backColor_));
        draw(painter, rect);
    }
    // Fill style 1 is skipped entirely rather than drawn with NoBrush.
    if (fillStyle_ != 1) {
        painter.setBrush(QBrush(oleColorToQColor(fillColor_), hatchStyle(fillStyle_)));
        draw(painter, rect);
    }
    if (penWidth > 0) {
        painter.setBrush(Qt::NoBrush);
        painter.setPen(borderPen(borderColor_, borderWidth_, borderStyle_));
        // Rectangles use an integer inset, for example a width of 3 gives +1 on the left and top
        // and -2 on the right and bottom.
        if (shape_ < 2)
            painter.drawRect(rect.adjusted(penWidth / 2, penWidth / 2, -(penWidth + 1) / 2,
                                           -(penWidth + 1) / 2));
        else
            draw(painter, outline);
    }
    // Restores the pen, brush and hints, so the caller's painter is left as it was.
    painter.restore();
}

} // namespace forms
