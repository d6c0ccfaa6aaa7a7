// imaging: rotated text.
#include "imaging/rotated_text.h"

#include "imaging/pixel_color.h"
#include "platform/base/number.h"
#include "platform/forms/picture_box.h"
#include "platform/forms/services.h"
#include "platform/forms/surface.h"

#include <QFontMetricsF>
#include <QPainter>

namespace {

// The classic font record held 31 characters of face name and its terminator.
constexpr qsizetype faceNameLength = 31;

// The surface's user scale; a surface without one works in pixels.
QRectF userScale(const forms::Surface &surface)
{
    // A zero width or height counts as no user scale, so the surface's pixel rectangle is used.
    if (surface.scale.width() == 0 || surface.scale.height() == 0)
        return QRectF(0, 0, surface.width(), surface.height());
    return surface.scale;
}

bool isPixelScaled(const forms::Surface &surface)
{
    // A user scale that equals the pixel rectangle also counts as pixel-scaled.
    return userScale(surface) == QRectF(0, 0, surface.width(), surface.height());
}

int32_t screenTwipsPerPixel()
{
    const forms::Services &services = forms::services();
    // Twips per pixel are averaged over x and y and rounded half to even.
    return int32_t(
        base::roundHalfEven((services.twipsPerPixelX() + services.twipsPerPixelY()) / 2));
}

double unitsPerPixelX(const forms::Surface &surface)
{
    // A zero-width surface gives 1.0, which avoids a division by zero.
    return surface.width() > 0 ? userScale(surface).width() / surface.width() : 1.0;
}

double unitsPerPixelY(const forms::Surface &surface)
{
    return surface.height() > 0 ? userScale(surface).height() / surface.height() : 1.0;
}

} // namespace

int32_t RotatedTextEscapement(int32_t direction)
{
    switch (direction) {
    case 1:
        return 900;
    case 2:
        return 1800;
    case 3:
        return 2700;
    default:
        return 0;
    }
}

QFont rotatedTextFont(const QString &faceName, int32_t pointSize, bool bold)
{
    // The face name is cut to 31 characters.
    QFont font(faceName.left(faceNameLength));
    const double twipsPerPixelY = forms::services().twipsPerPixelY();
    // One point is 20 twips. Point size 10 at 15 twips per pixel gives 200 / 15, about 13.3
    // pixels, before base::toInt32. If there is no usable twips value or the result is 0, the face
    // keeps its default size.
    const std::optional<int32_t> pixels =
        twipsPerPixelY > 0 ? base::toInt32(20.0 * pointSize / twipsPerPixelY) : std::nullopt;
    // A height of 0 asked for the face's default height; a positive request (a negative point
    // size) asked for the cell height, which is near enough to the character height here.
    if (pixels && *pixels != 0)
        font.setPixelSize(std::abs(*pixels));
    // Qt's QFont::Black is weight 900 and QFont::Normal is weight 400.
    font.setWeight(bold ? QFont::Black : QFont::Normal);
    font.setStyleStrategy(QFont::NoAntialias);
    return font;
}

QPointF rotatedTextStart(int32_t direction, double scaleWidth, double scaleHeight, double textWidth,
                         int32_t unit, int32_t margin)
{
    const double gap = 2.0 * unit;
    const double edge = double(margin) * unit;
    // The centre offset is rounded half to even: scale width 300 and text width 101 give 99.5,
    // which becomes 100.
    const double centreX = base::roundHalfEven((scaleWidth - textWidth) / 2);
    const double centreY = base::roundHalfEven((scaleHeight - textWidth) / 2);
    switch (direction) {
    case 0:
        return {centreX + gap, edge};
    case 1:
        // Text reading upwards starts at its lower end, so textWidth is added to the centred top.
        return {edge, centreY + textWidth + gap};
    case 2:
        // Upside-down text starts at its right end, on the bottom edge inside the margin.
        return {textWidth + centreX + gap, scaleHeight - edge};
    case 3:
        return {scaleWidth - edge, centreY};
    default:
        return {0, 0};
    }
}

void drawRotatedText(forms::Surface &target, const QString &text, const QFont &font,
                     int32_t escapement, QPointF start)
{
    if (target.isNull())
        return;
    const QRectF scale = userScale(target);
    // This converts the start from user units into a pixel offset within the image.
    const QPointF pixel((start.x() - scale.left()) / unitsPerPixelX(target),
                        (start.y() - scale.top()) / unitsPerPixelY(target));
    const QFontMetricsF metrics(font);
    {
        // The block ends the painter before currentPosition is updated and the method returns.
        QPainter painter(&target.image());
        painter.setFont(font);
        painter.setPen(QColor::fromRgb(pixelFromRgb(target.foreColor)));
        painter.translate(pixel);
        // Qt turns clockwise on the screen for positive angles.
        painter.rotate(-escapement / 10.0);
        // drawText takes a baseline point, so y = ascent puts the top of the glyphs at start.
        painter.drawText(QPointF(0, metrics.ascent()), text);
    }
    // x goes back to the scale's left edge, and y moves one line height, converted to user units,
    // below the start.
    target.currentPosition =
        QPointF(scale.left(), start.y() + metrics.height() * unitsPerPixelY(target));
}

void PrintRotatedText(forms::Surface &target, const QString &text, int32_t direction,
                      const QString &faceName, int32_t pointSize, int32_t margin, bool bold)
{
    if (target.isNull())
        return;
    // The fill comes before any drawing, so earlier text disappears.
    target.fill(pixelFromRgb(target.backColor));
    const int32_t unit = isPixelScaled(target) ? 1 : screenTwipsPerPixel();
    // The width is measured with the surface's own font, not the rotated one, then converted from
    // pixels into user units.
    const double textWidth = base::roundHalfEven(
        QFontMetricsF(target.font).horizontalAdvance(text) * unitsPerPixelX(target));
    const QRectF scale = userScale(target);
    const QPointF start =
        rotatedTextStart(direction, scale.width(), scale.height(), textWidth, unit, margin);
    drawRotatedText(target, text, rotatedTextFont(faceName, pointSize, bold),
                    RotatedTextEscapement(direction), start);
}

void PrintRotatedText(forms::PictureBox &target, const QString &text, int32_t direction,
                      const QString &faceName, int32_t pointSize, int32_t margin, bool bold)
{
    // Cls clears the box first, and Refresh after drawing shows the result.
    target.Cls();
    const int32_t unit = target.ScaleMode() == 3 ? 1 : screenTwipsPerPixel();
    const double textWidth = base::roundHalfEven(target.TextWidth(text));
    const QPointF start = rotatedTextStart(direction, target.ScaleWidth(), target.ScaleHeight(),
                                           textWidth, unit, margin);
    // The text is drawn on the box's drawing surface from hdc().
    drawRotatedText(target.hdc(), text, rotatedTextFont(faceName, pointSize, bold),
                    RotatedTextEscapement(direction), start);
    target.Refresh();
}
