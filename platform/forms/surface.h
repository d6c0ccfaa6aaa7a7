// platform/forms: what a device context was. A drawing store (a QImage) owned by a picture box,
// a user control's face or an off-screen buffer, with the drawing state that the classic drawing
// calls keep between calls. Procedures that drew into a device context take a Surface&.
#pragma once

#include <QFont>
#include <QImage>
#include <QPointF>
#include <QRectF>

#include <cstdint>

namespace forms {

class Surface
{
public:
    Surface() = default;
    // A surface of the given pixel size, filled with one colour (ARGB).
    explicit Surface(QSize size, QRgb fill = 0xFFFFFFFF);

    bool isNull() const { return image_.isNull(); }
    QSize size() const { return image_.size(); }
    int width() const { return image_.width(); }
    int height() const { return image_.height(); }

    QImage &image() { return image_; }
    const QImage &image() const { return image_; }

    // New pixels of the given size, filled; the drawing state stays. A size beyond the drawing
    // limit (2^28 pixels) or below 1 leaves a null surface and returns false.
    bool resize(QSize size, QRgb fill = 0xFFFFFFFF);
    void fill(QRgb color) { image_.fill(color); }

    // Drawing state, as a device context kept it.
    int drawMode = 13;      // 13 copy pen, 10 not-xor pen
    uint32_t foreColor = 0; // RGB, red in the low byte
    uint32_t backColor = 0xFFFFFF;
    uint32_t fillColor = 0;
    int fillStyle = 1; // 0 solid, 1 transparent
    int drawWidth = 1;
    QPointF currentPosition; // in the user scale
    QFont font;
    // User scale: the surface's pixels map onto this rectangle (left, top, width, height).
    QRectF scale;

    static constexpr int64_t maximumPixels = int64_t(1) << 28;

private:
    QImage image_;
};

} // namespace forms
