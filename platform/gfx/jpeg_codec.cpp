// platform/gfx: JPEG decoding and encoding.
#include "platform/gfx/jpeg_codec.h"

#include "platform/gfx/jpeg_syntax.h"

#include "platform/gfx/byte_reader.h"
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

struct TurboHandleDeleter
{
    void operator()(void *handle) const { tjDestroy(handle); }
};
using TurboHandle = std::unique_ptr<void, TurboHandleDeleter>;

enum : uint8_t {
    markerStartOfImage = 0xD8,
    markerEndOfImage = 0xD9,
    markerStartOfScan = 0xDA,
    markerAdobe = 0xEE,
};

bool isStandaloneMarker(uint8_t marker)
{
    return marker == 0x01 || (marker >= 0xD0 && marker <= 0xD9);
}

// Walks the segments after SOI up to the first scan and calls visit(marker, segment reader)
// for each; visit returns false to stop. Garbage before a marker is skipped, as decoders do.
// Returns the offset of the SOS marker, or 0 when the walk failed.
template<typename Visitor>
size_t walkSegments(const uint8_t *data, size_t size, Visitor visit)
{
    ByteReader reader(data, size);
    if (reader.u8() != 0xFF || reader.u8() != markerStartOfImage)
        return 0;
    while (reader.ok() && reader.remaining() > 0) {
        // Skip anything up to the next 0xFF, then any fill bytes.
        while (reader.has(1) && *reader.current() != 0xFF)
            reader.skip(1);
        while (reader.has(2) && reader.current()[1] == 0xFF)
            reader.skip(1);
        const size_t markerOffset = reader.position();
        if (reader.u8() != 0xFF)
            return 0;
        const uint8_t marker = reader.u8();
        if (!reader.ok())
            return 0;
        if (isStandaloneMarker(marker)) {
            if (marker == markerEndOfImage)
                return 0;
            continue;
        }
        const uint16_t length = reader.u16be();
        if (!reader.ok() || length < 2 || !reader.has(length - 2))
            return 0;
        ByteReader segment(reader.current(), length - 2);
        if (marker == markerStartOfScan)
            return markerOffset;
        if (!visit(marker, segment))
            return markerOffset;
        reader.skip(length - 2);
    }
    return 0;
}

bool isProgressive(const uint8_t *data, size_t size)
{
    bool progressive = false;
    walkSegments(data, size, [&](uint8_t marker, ByteReader &) {
        if (!isJpegFrameMarker(marker))
            return true;
        progressive = marker == 0xC2 || marker == 0xC6 || marker == 0xCA || marker == 0xCE;
        return false;
    });
    return progressive;
}

// A truncated file has no end-of-image marker after its first scan: entropy-coded data
// never contains 0xFF 0xD9.
bool endsProperly(const uint8_t *data, size_t size)
{
    const size_t scan = walkSegments(data, size, [](uint8_t, ByteReader &) { return true; });
    if (scan == 0)
        return false;
    for (size_t i = scan; i + 1 < size; ++i) {
        if (data[i] == 0xFF && data[i + 1] == markerEndOfImage)
            return true;
    }
    return false;
}

// CMYK as stored (possibly inverted) to premultiplied opaque BGRA, in place.
void convertCmykRow(uint8_t *pixels, int width, bool inverted)
{
    for (int x = 0; x < width; ++x) {
        uint8_t *pixel = pixels + ptrdiff_t(x) * 4;
        unsigned cyan = pixel[0], magenta = pixel[1], yellow = pixel[2], black = pixel[3];
        if (!inverted) {
            cyan = 255 - cyan;
            magenta = 255 - magenta;
            yellow = 255 - yellow;
            black = 255 - black;
        }
        // Now each value is 255 minus the ink amount.
        auto mix = [black](unsigned inkless) {
            const unsigned product = inkless * black + 128;
            return static_cast<uint8_t>((product + (product >> 8)) >> 8);
        };
        const uint8_t red = mix(cyan), green = mix(magenta), blue = mix(yellow);
        pixel[0] = blue;
        pixel[1] = green;
        pixel[2] = red;
        pixel[3] = 255;
    }
}

tjscalingfactor chooseScale(int width, int height, const JpegDecodeRequest &request)
{
    tjscalingfactor best{1, 1};
    if (request.minimumWidth <= 0 || request.minimumHeight <= 0)
        return best;
    int count = 0;
    const tjscalingfactor *factors = tjGetScalingFactors(&count);
    if (factors == nullptr)
        return best;
    for (int i = 0; i < count; ++i) {
        const tjscalingfactor factor = factors[i];
        if (factor.num > factor.denom)
            continue;
        if (TJSCALED(width, factor) < request.minimumWidth ||
            TJSCALED(height, factor) < request.minimumHeight)
            continue;
        if (int64_t(factor.num) * best.denom < int64_t(best.num) * factor.denom)
            best = factor;
    }
    return best;
}

} // namespace

Status readJpegSize(const uint8_t *data, size_t size, int *width, int *height)
{
    bool found = false;
    walkSegments(data, size, [&](uint8_t marker, ByteReader &segment) {
        if (!isJpegFrameMarker(marker))
            return true;
        segment.u8(); // precision
        const int frameHeight = segment.u16be();
        const int frameWidth = segment.u16be();
        if (segment.ok() && frameWidth > 0 && frameHeight > 0) {
            *width = frameWidth;
            *height = frameHeight;
            found = true;
        }
        return false;
    });
    return found ? Status::Ok : Status::GenericError;
}

bool hasAdobeMarker(const uint8_t *data, size_t size)
{
    bool found = false;
    walkSegments(data, size, [&](uint8_t marker, ByteReader &segment) {
        if (marker == markerAdobe && segment.has(12) &&
            std::memcmp(segment.current(), "Adobe", 5) == 0) {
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
    if (size > 0xFFFFFFFFu)
        return Status::OutOfMemory;
    int width = 0, height = 0;
    if (const Status status = readJpegSize(data, size, &width, &height); status != Status::Ok)
        return status;
    if (!isAcceptedSize(width, height))
        return Status::OutOfMemory;

    TurboHandle handle(tjInitDecompress());
    if (!handle)
        return Status::OutOfMemory;
    int headerWidth = 0, headerHeight = 0, subsampling = 0, colorspace = 0;
    auto *source = const_cast<unsigned char *>(data);
    const auto sourceSize = static_cast<unsigned long>(size);
    if (tjDecompressHeader3(handle.get(), source, sourceSize, &headerWidth, &headerHeight,
                            &subsampling, &colorspace) != 0 &&
        (tjGetErrorCode(handle.get()) == TJERR_FATAL || headerWidth <= 0 || headerHeight <= 0))
        return Status::GenericError;
    if (!isAcceptedSize(headerWidth, headerHeight))
        return Status::OutOfMemory;

    const tjscalingfactor scale = chooseScale(headerWidth, headerHeight, request);
    const bool cmyk = colorspace == TJCS_CMYK || colorspace == TJCS_YCCK;
    if (scale.num < scale.denom && (8 * scale.num) % scale.denom == 0 &&
        isProgressive(data, size)) {
        ReducedJpeg reduced;
        if (const std::optional<Status> status =
                decodeReducedProgressiveJpeg(data, size, 8 * scale.num / scale.denom, &reduced)) {
            if (*status != Status::Ok)
                return *status;
            *image = std::move(reduced.pixels);
            if (reduced.cmyk) {
                const bool inverted = hasAdobeMarker(data, size);
                for (int y = 0; y < image->height(); ++y)
                    convertCmykRow(image->row(y), image->width(), inverted);
            }
            return Status::Ok;
        }
    }
    const int scaledWidth = TJSCALED(headerWidth, scale);
    const int scaledHeight = TJSCALED(headerHeight, scale);
    if (const Status status = image->allocate(scaledWidth, scaledHeight); status != Status::Ok)
        return status;

    const int pixelFormat = cmyk ? TJPF_CMYK : TJPF_BGRA;
    const int flags = TJFLAG_LIMITSCANS;
    if (tjDecompress2(handle.get(), source, sourceSize, image->pixels(), scaledWidth,
                      int(image->stride()), scaledHeight, pixelFormat, flags) != 0) {
        const bool fatal = tjGetErrorCode(handle.get()) == TJERR_FATAL;
        const char *message = tjGetErrorStr2(handle.get());
        const bool cutShort =
            message != nullptr && std::strstr(message, "Premature end") != nullptr;
        if (fatal || cutShort || !endsProperly(data, size)) {
            *image = Image();
            return Status::GenericError;
        }
    }
    if (cmyk) {
        const bool inverted = hasAdobeMarker(data, size);
        for (int y = 0; y < scaledHeight; ++y)
            convertCmykRow(image->row(y), scaledWidth, inverted);
    }
    return Status::Ok;
}

Status encodeJpeg(ConstPixelView pixels, int quality, std::vector<uint8_t> *encoded)
{
    encoded->clear();
    if (pixels.isNull())
        return Status::InvalidParameter;
    if (pixels.width > 65500 || pixels.height > 65500)
        return Status::InvalidParameter;
    quality = std::clamp(quality, 1, 100);

    // Opaque pixels go to the encoder as they are; others are turned into straight colour first.
    bool opaque = true;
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
    if (stride > 0x7FFFFFFF)
        return Status::InvalidParameter;

    TurboHandle handle(tjInitCompress());
    if (!handle)
        return Status::OutOfMemory;
    unsigned char *output = nullptr;
    unsigned long outputSize = 0;
    const int result = tjCompress2(handle.get(), source, pixels.width, int(stride), pixels.height,
                                   TJPF_BGRX, &output, &outputSize, TJSAMP_420, quality, 0);
    Status status = Status::Ok;
    if (result != 0) {
        status = Status::GenericError;
    } else {
        try {
            encoded->assign(output, output + outputSize);
        } catch (const std::bad_alloc &) {
            status = Status::OutOfMemory;
        }
    }
    tjFree(output);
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
