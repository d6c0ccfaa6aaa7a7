// platform/forms: drawing calls on a surface.
#include "platform/forms/canvas.h"

#include "platform/base/number.h"
#include "platform/forms/control_container.h"
#include "platform/forms/ole_color_translation.h"
#include "platform/forms/raster_operation.h"

#include <QFontMetricsF>
#include <QPainter>

#include <cmath>

namespace forms {

namespace {

// 0xRRGGBB (QRgb order) of an OLE colour.
uint32_t penRgb(base::OleColor color)
{
    // Drops the alpha byte, leaving only 0xRRGGBB.
    return oleColorToQColor(color).rgb() & 0xFFFFFFu;
}

// CRLF is replaced before lone CR, so a CRLF pair counts as one break rather than two. Empty text
// gives one empty line, and a trailing break gives a trailing empty line.
QStringList linesOf(const QString &text)
{
    QString normalized = text;
    normalized.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    normalized.replace(u'\r', u'\n');
    return normalized.split(u'\n');
}

} // namespace

// The surface starts with the converted default colours. When a colour does not resolve, it falls
// back to black for the fore colour and white for the back colour.
Canvas::Canvas(const ControlContainer &scale)
    : scale_(scale)
{
    surface_.foreColor = oleColorToRgb(foreColor_).value_or(0);
    surface_.backColor = oleColorToRgb(backColor_).value_or(0xFFFFFF);
    surface_.font = font_.toQFont();
}

void Canvas::syncScale()
{
    surface_.scale =
        QRectF(scale_.scaleLeft(), scale_.scaleTop(), scale_.scaleWidth(), scale_.scaleHeight());
}

// An unchanged size returns early, so the drawing is not wiped. Otherwise the old image and
// position are saved, the new surface is filled with the opaque back colour, and the old image is
// copied back at the origin. If the surface resize fails, only the scale is resynced.
void Canvas::resize(QSize pixels)
{
    if (pixels == surface_.size())
        return;
    const QImage old = surface_.image();
    const QPointF position = surface_.currentPosition;
    if (!surface_.resize(pixels, 0xFF000000u | penRgb(backColor_))) {
        syncScale();
        return;
    }
    surface_.currentPosition = position;
    if (!old.isNull()) {
        QPainter painter(&surface_.image());
        // Source composition copies the old pixels as they are instead of blending them over the
        // new fill.
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.drawImage(0, 0, old);
    }
    syncScale();
}

// Also repaints the background and resets the current position through clear.
void Canvas::setBackColor(base::OleColor color)
{
    backColor_ = color;
    surface_.backColor = oleColorToRgb(color).value_or(0xFFFFFF);
    clear();
}

void Canvas::setForeColor(base::OleColor color)
{
    foreColor_ = color;
    surface_.foreColor = oleColorToRgb(color).value_or(0);
}

void Canvas::setFillColor(base::OleColor color)
{
    fillColor_ = color;
    surface_.fillColor = oleColorToRgb(color).value_or(0);
}

void Canvas::setFillStyle(int style)
{
    // An out-of-range style is ignored and the previous one stays. The same holds for the draw
    // mode and the draw width below.
    if (style >= 0 && style <= 7)
        surface_.fillStyle = style;
}

void Canvas::setDrawMode(int mode)
{
    if (mode >= 1 && mode <= 16)
        surface_.drawMode = mode;
}

void Canvas::setDrawWidth(int width)
{
    if (width >= 1 && width <= 32767)
        surface_.drawWidth = width;
}

void Canvas::setFont(const Font &font)
{
    font_ = font;
    surface_.font = font.toQFont();
}

void Canvas::setPicture(const Picture &picture)
{
    picture_ = picture;
    clear();
}

// Does nothing on a null surface. Otherwise it fills with the opaque back colour and draws the
// picture at the top-left at its own pixel size, without scaling.
void Canvas::fillBackground()
{
    if (surface_.isNull())
        return;
    surface_.fill(0xFF000000u | penRgb(backColor_));
    if (!picture_.isNull()) {
        QPainter painter(&surface_.image());
        painter.drawImage(0, 0, picture_.image());
    }
}

void Canvas::clear()
{
    fillBackground();
    // The position goes back to the top-left corner of the user scale.
    surface_.currentPosition = QPointF(scale_.scaleLeft(), scale_.scaleTop());
}

// floor(x + 0.5) rounds halves upward: 2.5 becomes 3 and -2.5 becomes -2. A coordinate outside the
// int range becomes 0.
QPoint Canvas::toPixel(QPointF units) const
{
    const QPointF pixels = scale_.unitsToPixels(units);
    return QPoint(base::toInt32(std::floor(pixels.x() + 0.5)).value_or(0),
                  base::toInt32(std::floor(pixels.y() + 0.5)).value_or(0));
}

// Takes the widest line in pixels and converts it to user units.
double Canvas::textWidth(const QString &text) const
{
    const QFontMetricsF metrics(surface_.font);
    double widest = 0;
    for (const QString &line : linesOf(text))
        widest = std::max(widest, metrics.horizontalAdvance(line));
    return scale_.pixelsToUnitsX(widest);
}

double Canvas::textHeight(const QString &text) const
{
    const QFontMetricsF metrics(surface_.font);
    // Multiplies the line height by the number of lines. An empty string still counts as one line,
    // which is how drawText gets the height of a single line.
    return scale_.pixelsToUnitsY(metrics.height() * linesOf(text).size());
}

// The first line starts at the current x and later lines start at the scale's left edge, each one
// line height lower. The current position is updated even when the surface is null.
void Canvas::drawText(const QString &text, bool lineBreak)
{
    const QStringList lines = linesOf(text);
    const double lineHeight = textHeight(QString());
    QPointF position = surface_.currentPosition;
    if (!surface_.isNull()) {
        QPainter painter(&surface_.image());
        painter.setFont(surface_.font);
        painter.setPen(oleColorToQColor(foreColor_));
        const QFontMetricsF metrics(surface_.font);
        for (qsizetype i = 0; i < lines.size(); ++i) {
            const QPoint topLeft = toPixel(
                QPointF(i == 0 ? position.x() : scale_.scaleLeft(), position.y() + i * lineHeight));
            // With FontTransparent off, each line's own width and height is filled with the back
            // colour before the text is drawn.
            if (!fontTransparent_) {
                painter.fillRect(QRectF(topLeft, QSizeF(metrics.horizontalAdvance(lines.at(i)),
                                                        metrics.height())),
                                 oleColorToQColor(backColor_));
            }
            // QPainter::drawText with a point takes the baseline, so the ascent is added to place
            // the text's top at topLeft.
            painter.drawText(QPointF(topLeft) + QPointF(0, metrics.ascent()), lines.at(i));
        }
    }
    // With a line break, the position moves to the left edge below the last line. Without one, it
    // stays on the last line's row just after that line's text. For example, "ab\ncd" leaves x at
    // scaleLeft plus the width of "cd" and y at the start plus one line height.
    const qsizetype last = lines.size() - 1;
    if (lineBreak) {
        surface_.currentPosition =
            QPointF(scale_.scaleLeft(), position.y() + lines.size() * lineHeight);
    } else {
        const double startX = last == 0 ? position.x() : scale_.scaleLeft();
        surface_.currentPosition =
            QPointF(startX + textWidth(lines.at(last)), position.y() + last * lineHeight);
    }
}

void Canvas::print(const QString &text)
{
    drawText(text, true);
}

void Canvas::printWithoutLineBreak(const QString &text)
{
    drawText(text, false);
}

// Clips to the image and does nothing if the result is empty. The shape is painted into an Alpha8
// mask with antialiasing off, so each pixel is either in or out. The translation lets paint use
// surface coordinates. applyRasterOperation then gets the mask, its offset, the draw mode and the
// colour.
void Canvas::drawMasked(QRect bounds, uint32_t rgb, const std::function<void(QPainter &)> &paint)
{
    bounds = bounds.intersected(surface_.image().rect());
    if (bounds.isEmpty())
        return;
    QImage mask(bounds.size(), QImage::Format_Alpha8);
    mask.fill(0);
    {
        QPainter painter(&mask);
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.translate(-bounds.topLeft());
        paint(painter);
    }
    applyRasterOperation(surface_.image(), mask, bounds.topLeft(), surface_.drawMode, rgb);
}

void Canvas::line(QPointF from, QPointF to, std::optional<base::OleColor> color, LineShape shape)
{
    // The position moves to the end point first, even when the surface is null and nothing is
    // drawn.
    surface_.currentPosition = to;
    if (surface_.isNull())
        return;
    const uint32_t rgb = penRgb(color.value_or(foreColor_));
    const QPoint a = toPixel(from);
    const QPoint b = toPixel(to);
    const int width = surface_.drawWidth;
    // QRect(a, b) includes both corner pixels. The bounds grow by the draw width so that wide pens
    // are not clipped by the mask.
    const QRect box = QRect(a, b).normalized();
    const QRect bounds = box.adjusted(-width, -width, width, width);
    const QColor opaque(Qt::white);

    if (shape == LineShape::FilledBox) {
        drawMasked(bounds, rgb, [&](QPainter &p) { p.fillRect(box, opaque); });
        return;
    }
    if (shape == LineShape::Box) {
        if (surface_.fillStyle == 0) {
            // The inside first, in the fill colour (copy pen), then the outline.
            const uint32_t fill = penRgb(fillColor_);
            drawMasked(bounds, fill, [&](QPainter &p) { p.fillRect(box, opaque); });
        }
        drawMasked(bounds, rgb, [&](QPainter &p) {
            if (width <= 1) {
                p.setPen(QPen(opaque, 0));
                p.setBrush(Qt::NoBrush);
                // A rectangle drawn with a pen covers one pixel more than its size, so shrinking
                // it by one puts the outline exactly on both corners.
                p.drawRect(QRect(box.topLeft(), box.size() - QSize(1, 1)));
            } else {
                QPen pen(opaque, width);
                // A miter join gives a wide outline square corners.
                pen.setJoinStyle(Qt::MiterJoin);
                p.setPen(pen);
                p.drawRect(QRect(box.topLeft(), box.size() - QSize(1, 1)));
            }
        });
        return;
    }
    if (width <= 1) {
        // Bresenham, end point excluded.
        drawMasked(bounds, rgb, [&](QPainter &p) {
            p.setPen(QPen(opaque, 0));
            int x = a.x(), y = a.y();
            const int dx = std::abs(b.x() - x), sx = x < b.x() ? 1 : -1;
            const int dy = -std::abs(b.y() - y), sy = y < b.y() ? 1 : -1;
            int error = dx + dy;
            while (x != b.x() || y != b.y()) {
                p.drawPoint(x, y);
                const int twice = 2 * error;
                if (twice >= dy) {
                    error += dy;
                    x += sx;
                }
                if (twice <= dx) {
                    error += dx;
                    y += sy;
                }
            }
        });
        return;
    }
    drawMasked(bounds, rgb, [&](QPainter &p) {
        QPen pen(opaque, width);
        // Round caps extend a wide line past both ends by half the pen width.
        pen.setCapStyle(Qt::RoundCap);
        p.setPen(pen);
        p.drawLine(a, b);
    });
}

void Canvas::lineTo(QPointF to, std::optional<base::OleColor> color, LineShape shape)
{
    line(surface_.currentPosition, to, color, shape);
}

// Moves the current position to the point, then covers one pixel through the draw mode like any
// other shape.
void Canvas::setPixel(QPointF point, std::optional<base::OleColor> color)
{
    surface_.currentPosition = point;
    const QPoint at = toPixel(point);
    const uint32_t rgb = penRgb(color.value_or(foreColor_));
    drawMasked(QRect(at, QSize(1, 1)), rgb,
               [&](QPainter &p) { p.fillRect(QRect(at, QSize(1, 1)), Qt::white); });
}

std::optional<uint32_t> Canvas::pixel(QPointF point) const
{
    const QPoint at = toPixel(point);
    // A point outside the image gives no value.
    if (!surface_.image().rect().contains(at))
        return std::nullopt;
    const QRgb value = surface_.image().pixel(at);
    return base::rgbColor(uint8_t(qRed(value)), uint8_t(qGreen(value)), uint8_t(qBlue(value)));
}

} // namespace forms
