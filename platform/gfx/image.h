// platform/gfx: pixels in memory. 32 bits per pixel, premultiplied alpha, bytes in the order
// B, G, R, A, rows a stride apart: exactly what a QImage in Format_ARGB32_Premultiplied (on a
// little-endian machine) wraps without a copy.
#pragma once

#include "platform/gfx/status.h"

#include <bit>
#include <cstddef>
#include <cstdint>

namespace gfx {

static_assert(std::endian::native == std::endian::little,
              "the pixel layout matches QImage's ARGB32 words on little-endian machines only");

// Every decoder and every surface a draw allocates refuses images larger than this.
constexpr int64_t maximumPixels = int64_t(1) << 28;

// True when width x height is a size the engine accepts (both at least 1, at most
// maximumPixels in all).
bool isAcceptedSize(int64_t width, int64_t height);

// Pixels that someone else owns (a decoded image, a surface's store).
struct PixelView
{
    uint8_t *pixels = nullptr;
    int width = 0;
    int height = 0;
    ptrdiff_t stride = 0; // bytes from one row to the next

    bool isNull() const { return pixels == nullptr || width <= 0 || height <= 0; }
    uint8_t *row(int y) const { return pixels + ptrdiff_t(y) * stride; }
};

struct ConstPixelView
{
    const uint8_t *pixels = nullptr;
    int width = 0;
    int height = 0;
    ptrdiff_t stride = 0;

    ConstPixelView() = default;
    ConstPixelView(const uint8_t *pixels, int width, int height, ptrdiff_t stride)
        : pixels(pixels)
        , width(width)
        , height(height)
        , stride(stride)
    {}
    ConstPixelView(const PixelView &view) // NOLINT: a writable view is readable
        : pixels(view.pixels)
        , width(view.width)
        , height(view.height)
        , stride(view.stride)
    {}

    bool isNull() const { return pixels == nullptr || width <= 0 || height <= 0; }
    const uint8_t *row(int y) const { return pixels + ptrdiff_t(y) * stride; }
};

// An owned image. Moves only; the buffer comes from malloc so that it can be handed to a
// QImage with free() as its cleanup.
class Image
{
public:
    Image() = default;
    ~Image();
    Image(Image &&other) noexcept;
    Image &operator=(Image &&other) noexcept;
    Image(const Image &) = delete;
    Image &operator=(const Image &) = delete;

    // A new image of the given size, all pixels transparent black. Fails with OutOfMemory for
    // sizes the engine refuses or memory it cannot get; the image stays null then.
    Status allocate(int width, int height);

    bool isNull() const { return pixels_ == nullptr; }
    int width() const { return width_; }
    int height() const { return height_; }
    ptrdiff_t stride() const { return stride_; }
    uint8_t *pixels() { return pixels_; }
    const uint8_t *pixels() const { return pixels_; }
    uint8_t *row(int y) { return pixels_ + ptrdiff_t(y) * stride_; }
    const uint8_t *row(int y) const { return pixels_ + ptrdiff_t(y) * stride_; }

    PixelView view() { return {pixels_, width_, height_, stride_}; }
    ConstPixelView view() const { return {pixels_, width_, height_, stride_}; }

    // Gives up the buffer (to be released with free()) and leaves the image null.
    uint8_t *release();

private:
    void clear();

    uint8_t *pixels_ = nullptr;
    int width_ = 0;
    int height_ = 0;
    ptrdiff_t stride_ = 0;
};

// True when both have one size and the same pixel bytes; the strides may differ.
bool haveSamePixels(const Image &first, const Image &second);

// Premultiplies straight B, G, R, A pixels in place.
void premultiplyRow(uint8_t *pixels, int width);

// The straight colour of one premultiplied pixel (alpha 0 gives black).
inline void unpremultiplyPixel(const uint8_t *premultiplied, uint8_t *blue, uint8_t *green,
                               uint8_t *red)
{
    const unsigned alpha = premultiplied[3];
    if (alpha == 255) {
        *blue = premultiplied[0];
        *green = premultiplied[1];
        *red = premultiplied[2];
    } else if (alpha == 0) {
        *blue = *green = *red = 0;
    } else {
        auto straight = [alpha](unsigned value) {
            const unsigned result = (value * 255 + alpha / 2) / alpha;
            return static_cast<uint8_t>(result > 255 ? 255 : result);
        };
        *blue = straight(premultiplied[0]);
        *green = straight(premultiplied[1]);
        *red = straight(premultiplied[2]);
    }
}

} // namespace gfx
