// platform/gfx: JPEG decoding through libjpeg under the engine's own error handling, and
// encoding through TurboJPEG.
#pragma once

#include "platform/gfx/image.h"
#include "platform/gfx/status.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace gfx {

// The frame size from the segments before the first scan, without decoding anything.
Status readJpegSize(const uint8_t *data, size_t size, int *width, int *height);

// Whether an Adobe APP14 segment stands before the first scan: CMYK written with it is stored
// inverted.
bool hasAdobeMarker(const uint8_t *data, size_t size);

// Decodes to premultiplied BGRA (always opaque). With a minimum size (both > 0), the smallest
// DCT scale whose result is still at least that large is used; the result is then smaller than
// the frame; a progressive file is then fed to the decoder without the scans that the reduced
// image does not need (jpeg_progressive.h). Every row comes from the file's data or the decode
// fails: truncated or damaged data fails with GenericError; scans that cannot cover the frame
// (jpeg_layout.h) fail with GenericError and a frame beyond the pixel limit with OutOfMemory,
// both before anything of the frame's size is allocated.
struct JpegDecodeRequest
{
    int minimumWidth = 0;
    int minimumHeight = 0;
};
Status decodeJpeg(const uint8_t *data, size_t size, const JpegDecodeRequest &request, Image *image);

// Baseline JPEG, 4:2:0, quality clamped to 1-100 (0 acts as 1). The result starts with the JFIF
// APP0 segment and ends with the end-of-image marker.
Status encodeJpeg(ConstPixelView pixels, int quality, std::vector<uint8_t> *encoded);

} // namespace gfx
