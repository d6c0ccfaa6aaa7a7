// platform/gfx: which codec a file belongs to, from its first bytes (never from its name).
#pragma once

#include <cstddef>
#include <cstdint>

namespace gfx {

enum class ImageFormat { Unknown, Jpeg, Png, Bmp, Gif, Tiff };

// The bytes needed to tell every known format apart.
constexpr size_t formatSignatureBytes = 8;

ImageFormat detectImageFormat(const uint8_t *data, size_t size);

} // namespace gfx
