// platform/gfx: JPEG decoding and encoding.
#include "platform/gfx/jpeg_codec.h"

#include "platform/gfx/jpeg_syntax.h"

#include "platform/gfx/byte_reader.h"
#include "platform/gfx/jpeg_layout.h"
#include "platform/gfx/jpeg_library_decoder.h"
#include "platform/gfx/jpeg_progressive.h"

#include <turbojpeg.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <new>
#include <optional>
#include <utility>

namespace gfx {

namespace {

// Destroys the TurboJPEG handle on every return path of encodeJpeg.
struct TurboHandleDeleter
{
    void operator()(void *handle) const { tjDestroy(handle); }
};
using TurboHandle = std::unique_ptr<void, TurboHandleDeleter>;

constexpr uint8_t markerEndOfImage = 0xD9;
constexpr uint8_t markerAdobe = 0xEE;

// CMYK as stored (possibly inverted) to premultiplied opaque BGRA, in place.
void convertCmykRow(uint8_t *pixels, int width, bool inverted)
{
    for (int x = 0; x < width; ++x) {
        uint8_t *pixel = pixels + ptrdiff_t(x) * 4;
        unsigned cyan = pixel[0], magenta = pixel[1], yellow = pixel[2], black = pixel[3];
        // Adobe-inverted data already stores 255 minus the ink; plain data stores the ink amount
        // and is flipped here.
        if (!inverted) {
            cyan = 255 - cyan;
            magenta = 255 - magenta;
            yellow = 255 - yellow;
            black = 255 - black;
        }
        // Now each value is 255 minus the ink amount.
        auto mix = [black](unsigned inkless) {
            // This is inkless * black / 255 rounded, the same rounding as premultiplyRow. For
            // example, no cyan ink (255) under half black (128) gives red 128.
            const unsigned product = inkless * black + 128;
            return static_cast<uint8_t>((product + (product >> 8)) >> 8);
        };
        const uint8_t red = mix(cyan), green = mix(magenta), blue = mix(yellow);
        pixel[0] = blue;
        pixel[1] = green;
        pixel[2] = red;
        // The result is always opaque, so the colour needs no premultiplication.
        pixel[3] = 255;
    }
}

// The smallest DCT scale, in eighths, whose result is still at least the requested size.
int chooseEighths(int width, int height, const JpegDecodeRequest &request)
{
    // If either minimum is unset, the full scale (8/8) is used.
    if (request.minimumWidth <= 0 || request.minimumHeight <= 0)
        return 8;
    // Scaled sizes round up. For a 1000x800 frame with a 400x300 minimum, eighths 1 to 3 give
    // widths 125, 250 and 375, all too small; 4 gives 500x400, so 4 is chosen.
    auto scaled = [](int size, int eighths) { return int((int64_t(size) * eighths + 7) / 8); };
    for (int eighths = 1; eighths < 8; ++eighths) {
        if (scaled(width, eighths) >= request.minimumWidth &&
            scaled(height, eighths) >= request.minimumHeight)
            return eighths;
    }
    return 8;
}

void convertCmykImage(const uint8_t *data, size_t size, Image *image)
{
    // The Adobe marker is looked up once for the whole image, not once per row.
    const bool inverted = hasAdobeMarker(data, size);
    for (int y = 0; y < image->height(); ++y)
        convertCmykRow(image->row(y), image->width(), inverted);
}

} // namespace

Status readJpegSize(const uint8_t *data, size_t size, int *width, int *height)
{
    bool found = false;
    // The callback returns true to keep walking the segments and false to stop.
    walkJpegHeader(data, size, [&](uint8_t marker, const uint8_t *bytes, size_t length) {
        if (!isJpegFrameMarker(marker))
            return true;
        ByteReader segment(bytes, length);
        // The precision byte is skipped; the frame header stores the height before the width.
        segment.u8(); // precision
        const int frameHeight = segment.u16be();
        const int frameWidth = segment.u16be();
        if (segment.ok() && frameWidth > 0 && frameHeight > 0) {
            *width = frameWidth;
            *height = frameHeight;
            found = true;
        }
        // The walk stops at the first frame header even when its size is invalid; found then stays
        // false and the result is GenericError.
        return false;
    });
    return found ? Status::Ok : Status::GenericError;
}

bool hasAdobeMarker(const uint8_t *data, size_t size)
{
    bool found = false;
    walkJpegHeader(data, size, [&](uint8_t marker, const uint8_t *segment, size_t length) {
        // The segment must be at least 12 bytes long and begin with "Adobe" to count.
        if (marker == markerAdobe && length >= 12 && std::memcmp(segment, "Adobe", 5) == 0) {
            found = true;
            return false;
        }
        return true;
    });
    return found;
}

Status decodeJpeg(const uint8_t *data, size_t size, const JpegDecodeRequest &request, Image *image)
{
    *image = Image();
    // Inputs longer than 0xFFFFFFFF bytes are refused before any parsing.
    if (size > 0xFFFFFFFFu)
        return Status::OutOfMemory;
    int width = 0, height = 0;
    if (const Status status = readJpegSize(data, size, &width, &height); status != Status::Ok)
        return status;
    // The pixel limit is checked before the layout pass, so a huge declared frame costs no further
    // work.
    if (!isAcceptedSize(width, height))
        return Status::OutOfMemory;
    // The whole structure is checked, and the data measured against the frame, before
    // anything of the picture's size is allocated.
    JpegLayout layout;
    if (const Status status = readJpegLayout(data, size, &layout); status != Status::Ok)
        return status;
    if (!jpegScansCoverFrame(layout))
        return Status::GenericError;

    const int eighths = chooseEighths(width, height, request);
    // The reduced progressive decoder is tried only when scaling down a progressive file. An empty
    // optional means it declined, and the library decoder below handles the file instead.
    if (eighths < 8 && layout.progressive) {
        ReducedJpeg reduced;
        if (const std::optional<Status> status =
                decodeReducedProgressiveJpeg(data, size, eighths, &reduced)) {
            if (*status != Status::Ok)
                return *status;
            *image = std::move(reduced.pixels);
            if (reduced.cmyk)
                convertCmykImage(data, size, image);
            return Status::Ok;
        }
    }
    // The library decoder is given one byte range, from the start of the file to the end found by
    // the layout pass.
    const std::vector<JpegByteRange> ranges{{0, layout.end}};
    JpegLibraryDecoder decoder(data, &ranges);
    if (const Status status =
            decoder.readHeader(eighths, 8, JpegLibraryDecoder::Smoothing::AsLibjpeg);
        status != Status::Ok)
        return status;
    if (const Status status = decoder.decode(image); status != Status::Ok)
        return status;
    // The library delivers CMYK unconverted, so it is turned into opaque BGRA here using the Adobe
    // inversion rule.
    if (decoder.cmyk())
        convertCmykImage(data, size, image);
    return Status::Ok;
}

Status encodeJpeg(ConstPixelView pixels, int quality, std::vector<uint8_t> *encoded)
{
    // The output is cleared first, so every failure returns an empty vector.
    encoded->clear();
    if (pixels.isNull())
        return Status::InvalidParameter;
    // Sides above 65500 are refused as parameters before any work is done.
    if (pixels.width > 65500 || pixels.height > 65500)
        return Status::InvalidParameter;
    // Quality 0 or below becomes 1, and anything above 100 becomes 100.
    quality = std::clamp(quality, 1, 100);

    // Opaque pixels go to the encoder as they are; others are turned into straight colour first.
    bool opaque = true;
    // The scan stops at the first pixel that is not opaque; the outer condition ends the row loop
    // as well.
    for (int y = 0; y < pixels.height && opaque; ++y) {
        const uint8_t *row = pixels.row(y);
        for (int x = 0; x < pixels.width; ++x) {
            if (row[ptrdiff_t(x) * 4 + 3] != 255) {
                opaque = false;
                break;
            }
        }
    }
    std::unique_ptr<uint8_t[]> straight;
    const uint8_t *source = pixels.pixels;
    ptrdiff_t stride = pixels.stride;
    // Translucent input is copied into a packed buffer of straight colour with alpha set to 255.
    // For example, premultiplied blue 64 at alpha 128 becomes (64 * 255 + 64) / 128 = 128.
    if (!opaque) {
        stride = ptrdiff_t(pixels.width) * 4;
        straight.reset(new (std::nothrow) uint8_t[size_t(stride) * size_t(pixels.height)]);
        if (!straight)
            return Status::OutOfMemory;
        for (int y = 0; y < pixels.height; ++y) {
            const uint8_t *in = pixels.row(y);
            uint8_t *out = straight.get() + ptrdiff_t(y) * stride;
            for (int x = 0; x < pixels.width; ++x) {
                unpremultiplyPixel(in + ptrdiff_t(x) * 4, out + x * 4, out + x * 4 + 1,
                                   out + x * 4 + 2);
                out[x * 4 + 3] = 255;
            }
        }
        source = straight.get();
    }
    // tjCompress2 takes the pitch as an int, so larger strides are refused before the narrowing
    // cast.
    if (stride > 0x7FFFFFFF)
        return Status::InvalidParameter;

    TurboHandle handle(tjInitCompress());
    if (!handle)
        return Status::OutOfMemory;
    unsigned char *output = nullptr;
    unsigned long outputSize = 0;
    // TJPF_BGRX matches the B, G, R, A byte order with the fourth byte ignored; TJSAMP_420 gives
    // the 4:2:0 subsampling documented in the header.
    const int result = tjCompress2(handle.get(), source, pixels.width, int(stride), pixels.height,
                                   TJPF_BGRX, &output, &outputSize, TJSAMP_420, quality, 0);
    Status status = Status::Ok;
    if (result != 0) {
        status = Status::GenericError;
    } else {
        // assign may throw std::bad_alloc; catching it lets tjFree below still release the
        // library's buffer.
        try {
            encoded->assign(output, output + outputSize);
        } catch (const std::bad_alloc &) {
            status = Status::OutOfMemory;
        }
    }
    // This runs on every path after compression, whether it succeeded or failed.
    tjFree(output);
    // The check requires SOI followed by an APP0 marker, "JFIF" at offset 6 after the two-byte
    // segment length, and FF D9 as the last two bytes.
    if (status == Status::Ok &&
        (encoded->size() < 12 || std::memcmp(encoded->data(), "\xFF\xD8\xFF\xE0", 4) != 0 ||
         std::memcmp(encoded->data() + 6, "JFIF", 4) != 0 ||
         (*encoded)[encoded->size() - 2] != 0xFF || encoded->back() != markerEndOfImage)) {
        // What follows relies on this layout; never hand out anything else.
        status = Status::GenericError;
    }
    if (status != Status::Ok)
        encoded->clear();
    return status;
}

} // namespace gfx
