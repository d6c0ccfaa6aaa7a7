// platform/forms: the classic drawing calls on a Surface, in the user scale of the container
// that owns it (a picture box or a user control's face). The surface is the persistent drawing
// store: Cls clears it to the back colour and the Picture, drawing stays until then.
#pragma once

#include "platform/base/ole_color.h"
#include "platform/forms/font.h"
#include "platform/forms/picture.h"
#include "platform/forms/surface.h"

#include <QPointF>
#include <QString>

#include <optional>

namespace forms {

class ControlContainer;

// What Line draws: a line, a box outline (filled with FillColor when FillStyle is solid), or a
// box filled with the line colour.
enum class LineShape { Line, Box, FilledBox };

class Canvas
{
public:
    explicit Canvas(const ControlContainer &scale);

    Surface &surface() { return surface_; }
    const Surface &surface() const { return surface_; }

    // New pixel size; what was drawn stays where it fits, the rest is back colour.
    void resize(QSize pixels);

    base::OleColor backColor() const { return backColor_; }
    // Clears the drawing, as the classic property did.
    void setBackColor(base::OleColor color);
    base::OleColor foreColor() const { return foreColor_; }
    void setForeColor(base::OleColor color);
    base::OleColor fillColor() const { return fillColor_; }
    void setFillColor(base::OleColor color);
    int fillStyle() const { return surface_.fillStyle; }
    void setFillStyle(int style);
    int drawMode() const { return surface_.drawMode; }
    void setDrawMode(int mode);
    int drawWidth() const { return surface_.drawWidth; }
    void setDrawWidth(int width);
    Font font() const { return font_; }
    void setFont(const Font &font);
    bool fontTransparent() const { return fontTransparent_; }
    void setFontTransparent(bool transparent) { fontTransparent_ = transparent; }

    double currentX() const { return surface_.currentPosition.x(); }
    double currentY() const { return surface_.currentPosition.y(); }
    void setCurrentX(double x) { surface_.currentPosition.setX(x); }
    void setCurrentY(double y) { surface_.currentPosition.setY(y); }

    // The background picture; setting it clears the drawing to it.
    const Picture &picture() const { return picture_; }
    void setPicture(const Picture &picture);
    // The drawing as a picture.
    Picture image() const { return Picture(surface_.image()); }

    void clear();
    // Text at the current position in the fore colour. Print moves to the start of the next line
    // afterwards; printWithoutLineBreak leaves the position after the text (the classic ";").
    void print(const QString &text);
    void printWithoutLineBreak(const QString &text);
    // In the user scale.
    double textWidth(const QString &text) const;
    double textHeight(const QString &text) const;

    // A line from one point to another (the end point itself is left out, as the classic line
    // did), or a box with both corners included. No colour: the fore colour. The current position
    // moves to the end point.
    void line(QPointF from, QPointF to, std::optional<base::OleColor> color = std::nullopt,
              LineShape shape = LineShape::Line);
    // From the current position.
    void lineTo(QPointF to, std::optional<base::OleColor> color = std::nullopt,
                LineShape shape = LineShape::Line);
    void setPixel(QPointF point, std::optional<base::OleColor> color = std::nullopt);
    // The RGB colour of a pixel (red in the low byte); empty outside the surface.
    std::optional<uint32_t> pixel(QPointF point) const;

    // Keeps the surface's user-scale rectangle in step with the owner's scale.
    void syncScale();

private:
    QPoint toPixel(QPointF units) const;
    void fillBackground();
    void drawText(const QString &text, bool lineBreak);
    // Runs a mask painter over the bounding pixels and applies the draw mode with the pen colour.
    void drawMasked(QRect bounds, uint32_t rgb, const std::function<void(QPainter &)> &paint);

    const ControlContainer &scale_;
    Surface surface_;
    Picture picture_;
    Font font_;
    base::OleColor backColor_ = 0x8000000Fu;
    base::OleColor foreColor_ = 0x80000012u;
    base::OleColor fillColor_ = 0;
    bool fontTransparent_ = true;
};

} // namespace forms
