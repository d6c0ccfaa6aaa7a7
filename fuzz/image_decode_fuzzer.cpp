// BMP and PNG files through the engine's decode entry point (JPEG has targets of its own; GIF
// and TIFF belong to Qt's readers). Besides not crashing, a file that decodes must give the
// size its header reader reports, premultiplied pixels, and an opaque BMP must survive our own
// encoder unchanged.
#include "fuzz/fuzz_support.h"

#include "platform/gfx/bmp_codec.h"
#include "platform/gfx/image_file.h"
#include "platform/gfx/image_format.h"
#include "platform/gfx/png_codec.h"

#include <vector>

namespace {

bool isPremultiplied(const gfx::Image &image, bool *opaque)
{
    *opaque = true;
    for (int y = 0; y < image.height(); ++y) {
        const uint8_t *pixel = image.row(y);
        for (int x = 0; x < image.width(); ++x, pixel += 4) {
            if (pixel[0] > pixel[3] || pixel[1] > pixel[3] || pixel[2] > pixel[3])
                return false;
            *opaque = *opaque && pixel[3] == 255;
        }
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzzing::runtime();
    const gfx::ImageFormat format = gfx::detectImageFormat(data, size);
    if (format != gfx::ImageFormat::Bmp && format != gfx::ImageFormat::Png)
        return -1; // not kept in the corpus

    gfx::DecodedImage decoded;
    if (gfx::decodeImageData(data, size, {}, &decoded) != gfx::Status::Ok)
        return 0;
    const gfx::Image &pixels = decoded.pixels;
    fuzzing::require(!pixels.isNull(), "a successful decode gives pixels");
    fuzzing::require(pixels.width() == decoded.width && pixels.height() == decoded.height,
                     "BMP and PNG decode at their full size");

    int width = 0, height = 0;
    const gfx::Status sizeStatus = format == gfx::ImageFormat::Bmp
                                       ? gfx::readBmpSize(data, size, &width, &height)
                                       : gfx::readPngSize(data, size, &width, &height);
    fuzzing::require(sizeStatus == gfx::Status::Ok, "the size reader accepts a decodable file");
    fuzzing::require(width == pixels.width() && height == pixels.height(),
                     "the size reader and the decoder agree");

    bool opaque = true;
    fuzzing::require(isPremultiplied(pixels, &opaque), "decoded pixels are premultiplied");
    if (format == gfx::ImageFormat::Bmp && opaque) {
        std::vector<uint8_t> encoded;
        fuzzing::require(gfx::encodeBmp(pixels.view(), &encoded) == gfx::Status::Ok,
                         "a decoded picture encodes");
        gfx::Image again;
        fuzzing::require(gfx::decodeBmp(encoded.data(), encoded.size(), &again) == gfx::Status::Ok,
                         "our own BMP decodes");
        fuzzing::require(gfx::haveSamePixels(pixels, again), "an opaque BMP round-trips exactly");
    }
    return 0;
}
