// platform/gfx: GIF and TIFF through Qt's image readers (TIFF needs the image-formats plugins).
// The only place where the engine uses Qt.
#pragma once

#include "platform/gfx/image.h"
#include "platform/gfx/status.h"

#include <cstddef>
#include <cstdint>

namespace gfx {

// format: "gif" or "tiff".
Status readQtImageSize(const uint8_t *data, size_t size, const char *format, int *width,
                       int *height);

// The first frame, premultiplied BGRA.
Status decodeQtImage(const uint8_t *data, size_t size, const char *format, Image *image);

} // namespace gfx
