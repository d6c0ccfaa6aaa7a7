// Fuzzes JPEG decoding through the engine's entry point at every DCT scale, 1/8 to 8/8, so that
// the full decode, the compact reduced decoder and libjpeg fed the needed scans all see each
// input. A decode must either succeed with an image of the size the scale gives or fail with
// an empty image.
#include "platform/gfx/image_file.h"
#include "platform/gfx/jpeg_codec.h"
#include "platform/gfx/startup.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

// Larger frames are valid input, but decoding them at every scale would make each run take
// seconds and most of the fuzzer's memory limit; what decides about them is read before any
// allocation of their size.
constexpr int64_t largestFuzzedPixels = int64_t(1) << 22;

void check(bool condition)
{
    if (!condition)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const bool started = [] {
        uint32_t token = 0;
        return gfx::startup(gfx::engineVersion, &token) == gfx::Status::Ok;
    }();
    check(started);

    int width = 0, height = 0;
    if (gfx::readJpegSize(data, size, &width, &height) != gfx::Status::Ok)
        return 0;
    if (int64_t(width) * height > largestFuzzedPixels) {
        // Only what the file holds is looked at before such a frame would be allocated.
        gfx::DecodedImage image;
        if (gfx::decodeImageData(data, size, {width / 8, height / 8}, &image) == gfx::Status::Ok)
            check(image.width == width && image.height == height);
        return 0;
    }
    for (int eighths = 1; eighths <= 8; ++eighths) {
        const int minimumWidth = int((int64_t(width) * eighths + 7) / 8);
        const int minimumHeight = int((int64_t(height) * eighths + 7) / 8);
        gfx::DecodedImage image;
        const gfx::Status status =
            gfx::decodeImageData(data, size, {minimumWidth, minimumHeight}, &image);
        if (status == gfx::Status::Ok) {
            check(image.width == width && image.height == height);
            check(image.pixels.width() >= minimumWidth && image.pixels.height() >= minimumHeight);
            check(image.pixels.width() <= width && image.pixels.height() <= height);
        } else {
            check(image.pixels.isNull());
        }
    }
    return 0;
}
