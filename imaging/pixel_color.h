// imaging: the colour of one pixel of a drawing surface, and the conversions between the
// surfaces' premultiplied ARGB pixels and RGB values (red in the low byte) that the drawing
// procedures of the imaging layer share.
#pragma once

#include <QColor>
#include <QRgb>

#include <cstdint>

class QObject;

namespace forms {
class Surface;
} // namespace forms

// The RGB value (&H00BBGGRR) of a premultiplied surface pixel; the colour of a translucent
// pixel is taken unpremultiplied.
inline uint32_t rgbFromPixel(QRgb pixel)
{
    const QRgb colour = qUnpremultiply(pixel);
    return uint32_t(qRed(colour)) | uint32_t(qGreen(colour)) << 8 | uint32_t(qBlue(colour)) << 16;
}

// The opaque surface pixel of an RGB value; the high byte is ignored.
constexpr QRgb pixelFromRgb(uint32_t rgb)
{
    return qRgb(int(rgb & 0xFF), int((rgb >> 8) & 0xFF), int((rgb >> 16) & 0xFF));
}

// The RGB value of pixel (x, y), or -1 (the invalid colour, all bits set) outside the surface
// and on a surface without pixels.
int32_t GetPixelColor(const forms::Surface &surface, int32_t x, int32_t y);

// The same on the drawing store (hdc) of a picture box or a user control's face; 0 for an object
// that has none.
int32_t GetPixelColor(QObject *object, int32_t x, int32_t y);
