// platform/gfx: owned pixel buffers.
#include "platform/gfx/image.h"

#include <cstdlib>
#include <cstring>
#include <utility>

namespace gfx {

// The single-side checks come first and short-circuit, so the product is only formed when each
// side is at most 2^28; it is then at most 2^56 and cannot overflow int64_t. Zero, negative and
// 2^28 + 1 wide are all refused.
bool isAcceptedSize(int64_t width, int64_t height)
{
    return width >= 1 && height >= 1 && width <= maximumPixels && height <= maximumPixels &&
           width * height <= maximumPixels;
}

Image::~Image()
{
    clear();
}

Image::Image(Image &&other) noexcept
    : pixels_(std::exchange(other.pixels_, nullptr))
    , width_(std::exchange(other.width_, 0))
    , height_(std::exchange(other.height_, 0))
    , stride_(std::exchange(other.stride_, 0))
{}

// Moved-from images are left null with zero size and stride, so destroying or reusing them frees
// nothing.
Image &Image::operator=(Image &&other) noexcept
{
    // Without this guard a self-move would free the buffer in clear() and then take the
    // already-null pointer back, leaving the image empty.
    if (this != &other) {
        clear();
        pixels_ = std::exchange(other.pixels_, nullptr);
        width_ = std::exchange(other.width_, 0);
        height_ = std::exchange(other.height_, 0);
        stride_ = std::exchange(other.stride_, 0);
    }
    return *this;
}

Status Image::allocate(int width, int height)
{
    // Clearing first means the image is null on every failure return below, as the header
    // promises.
    clear();
    if (!isAcceptedSize(width, height))
        return Status::OutOfMemory;
    // Rows are packed with no padding; width 100 gives a stride of 400 bytes.
    const ptrdiff_t stride = ptrdiff_t(width) * 4;
    // calloc zeroes the buffer, which is transparent black in premultiplied BGRA; the size check
    // above bounds the total at 2^30 bytes.
    auto *pixels = static_cast<uint8_t *>(std::calloc(size_t(height), size_t(stride)));
    if (pixels == nullptr)
        return Status::OutOfMemory;
    pixels_ = pixels;
    width_ = width;
    height_ = height;
    stride_ = stride;
    return Status::Ok;
}

// The buffer is not freed here; ownership passes to the caller together with the obligation to
// free() it.
uint8_t *Image::release()
{
    width_ = height_ = 0;
    stride_ = 0;
    return std::exchange(pixels_, nullptr);
}

void Image::clear()
{
    std::free(pixels_);
    pixels_ = nullptr;
    width_ = height_ = 0;
    stride_ = 0;
}

void premultiplyRow(uint8_t *pixels, int width)
{
    for (int x = 0; x < width; ++x) {
        uint8_t *pixel = pixels + ptrdiff_t(x) * 4;
        const unsigned alpha = pixel[3];
        // Opaque pixels are already premultiplied, and skipping them avoids any rounding drift.
        if (alpha == 255)
            continue;
        for (int channel = 0; channel < 3; ++channel) {
            // Together with the next line this is c * a / 255 rounded to nearest without a
            // division: c = 255, a = 128 gives 32768, then (32768 + 128) >> 8 = 128.
            const unsigned product = pixel[channel] * alpha + 128;
            pixel[channel] = static_cast<uint8_t>((product + (product >> 8)) >> 8);
        }
    }
}

bool haveSamePixels(const Image &first, const Image &second)
{
    if (first.width() != second.width() || first.height() != second.height())
        return false;
    for (int y = 0; y < first.height(); ++y) {
        // Only width * 4 bytes per row are compared, so any padding between rows under differing
        // strides is ignored.
        if (std::memcmp(first.row(y), second.row(y), size_t(first.width()) * 4) != 0)
            return false;
    }
    return true;
}

} // namespace gfx
