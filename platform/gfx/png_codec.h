// platform/gfx: PNG through libpng.
#pragma once

#include "platform/gfx/image.h"
#include "platform/gfx/status.h"

#include <cstddef>
#include <cstdint>
#include <functional>

namespace gfx {

// The size from the IHDR chunk.
Status readPngSize(const uint8_t *data, size_t size, int *width, int *height);

// Any PNG to premultiplied BGRA. Damaged or truncated data fails with GenericError.
Status decodePng(const uint8_t *data, size_t size, Image *image);

// Receives encoded bytes in order; false stops the encoding.
using ByteSink = std::function<bool(const void *data, size_t size)>;

// Writes 8-bit RGB (alpha dropped, colour unpremultiplied) into the sink. Win32Error when the
// sink refused bytes.
Status writePng(ConstPixelView pixels, const ByteSink &sink);

} // namespace gfx
