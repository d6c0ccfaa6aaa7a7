// imaging: transparent copies between drawing surfaces.
#include "imaging/transparent_drawing.h"

#include "imaging/pixel_color.h"
#include "platform/forms/picture_box.h"
#include "platform/forms/surface.h"

#include <algorithm>
#include <vector>

namespace {

// The surfaces hold premultiplied ARGB32; a foreign format is compared through a converted copy.
QImage premultiplied(const QImage &image)
{
    // Returns the image itself when it is already premultiplied, else a converted copy, so
    // scanlines can always be read as QRgb in one format.
    return image.format() == QImage::Format_ARGB32_Premultiplied
               ? image
               : image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// Converts the target's image in place when needed, so writes go straight into its scanlines;
// false for a null surface, or when the surface is null after the conversion.
bool usable(forms::Surface &target)
{
    if (target.isNull())
        return false;
    if (target.image().format() != QImage::Format_ARGB32_Premultiplied)
        target.image() = premultiplied(target.image());
    return !target.isNull();
}

} // namespace

void transparentCopy(const forms::Surface &source, forms::Surface &target, uint32_t keyColor)
{
    if (source.isNull() || !usable(target))
        return;
    const QImage pixels = premultiplied(source.image());
    const int64_t sourceWidth = pixels.width();
    const int64_t sourceHeight = pixels.height();
    const int64_t targetWidth = target.width();
    const int64_t targetHeight = target.height();
    // Each target pixel takes the source pixel under its centre.
    std::vector<int32_t> columns(static_cast<size_t>(targetWidth));
    for (int64_t x = 0; x < targetWidth; ++x)
        columns[size_t(x)] = int32_t((2 * x + 1) * sourceWidth / (2 * targetWidth));
    QImage &image = target.image();
    for (int64_t y = 0; y < targetHeight; ++y) {
        // Same centre rule for rows: one source row per target row.
        const int64_t row = (2 * y + 1) * sourceHeight / (2 * targetHeight);
        const auto *in = reinterpret_cast<const QRgb *>(pixels.constScanLine(int(row)));
        auto *out = reinterpret_cast<QRgb *>(image.scanLine(int(y)));
        for (int64_t x = 0; x < targetWidth; ++x) {
            const QRgb pixel = in[columns[size_t(x)]];
            // A key-coloured pixel leaves the target pixel as it was; any other overwrites it
            // whole, alpha included.
            if (rgbFromPixel(pixel) != keyColor)
                out[x] = pixel;
        }
    }
}

void transparentMaskCopy(const forms::Surface &source, forms::Surface &target, uint32_t keyColor,
                         int16_t mode)
{
    if (source.isNull() || !usable(target))
        return;
    const QImage pixels = premultiplied(source.image());
    // Clipped to the smaller surface in each direction, with no scaling; both surfaces start at
    // the top left.
    const int width = std::min(pixels.width(), target.width());
    const int height = std::min(pixels.height(), target.height());
    // The key colour's mask selects what mode 0 copies; the inverse mask what any other mode
    // copies.
    const bool copyKeyColour = mode == 0;
    QImage &image = target.image();
    for (int y = 0; y < height; ++y) {
        const auto *in = reinterpret_cast<const QRgb *>(pixels.constScanLine(y));
        auto *out = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < width; ++x) {
            const bool isKey = rgbFromPixel(in[x]) == keyColor;
            // With mode 0 a key pixel gives true == true and is copied; with mode 5 it gives true
            // == false and the target pixel stays.
            if (isKey == copyKeyColour)
                out[x] = in[x];
        }
    }
}

void TransparentBltMask(const forms::Surface &source, forms::Surface &target, uint32_t keyColor,
                        int16_t mode)
{
    if (target.isNull())
        return;
    // The fill happens even for a null source, because that check sits inside transparentMaskCopy;
    // the target is then only cleared.
    target.fill(pixelFromRgb(target.backColor));
    transparentMaskCopy(source, target, keyColor, mode);
}

void TransparentBltPicture(const forms::Surface &source, forms::Surface &target, uint32_t keyColor,
                           int16_t mode)
{
    Q_UNUSED(mode)
    transparentCopy(source, target, keyColor);
}

void TransparentBltMask(forms::PictureBox &source, forms::PictureBox &target, uint32_t keyColor,
                        int16_t mode)
{
    // Cleared through the picture box, then drawn into its hdc; Refresh makes the drawing visible.
    target.Cls();
    transparentMaskCopy(source.hdc(), target.hdc(), keyColor, mode);
    target.Refresh();
}

void TransparentBltPicture(forms::PictureBox &source, forms::PictureBox &target, uint32_t keyColor,
                           int16_t mode)
{
    TransparentBltPicture(source.hdc(), target.hdc(), keyColor, mode);
    // After the copy, the drawing is stored as the target's Picture, which the mask overload does
    // not do.
    target.setPicture(target.Image());
}
