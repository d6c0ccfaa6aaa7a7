// platform/gfx: PNG through libpng.
#pragma once

#include "platform/gfx/image.h"
#include "platform/gfx/status.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>

namespace gfx {

// The size from the IHDR chunk.
Status readPngSize(const uint8_t *data, size_t size, int *width, int *height);

// Any PNG to premultiplied BGRA. Damaged or truncated data fails with GenericError.
Status decodePng(const uint8_t *data, size_t size, Image *image);

// Writes 8-bit RGB (alpha dropped, colour unpremultiplied) to an open stream.
Status writePng(ConstPixelView pixels, std::FILE *stream);

} // namespace gfx
