// platform/gfx: file signatures.
#include "platform/gfx/image_format.h"

#include <cstring>

namespace gfx {

// Signatures are tried in order and the first match wins. Data shorter than a signature never
// matches it, so an empty buffer gives Unknown.
ImageFormat detectImageFormat(const uint8_t *data, size_t size)
{
    auto startsWith = [data, size](const char *signature, size_t length) {
        return size >= length && std::memcmp(data, signature, length) == 0;
    };
    if (startsWith("\xFF\xD8\xFF", 3))
        return ImageFormat::Jpeg;
    if (startsWith("\x89PNG\r\n\x1A\n", 8))
        return ImageFormat::Png;
    if (startsWith("BM", 2))
        return ImageFormat::Bmp;
    if (startsWith("GIF87a", 6) || startsWith("GIF89a", 6))
        return ImageFormat::Gif;
    // The lengths are passed explicitly, so the NUL bytes inside the TIFF signatures are compared
    // as well.
    if (startsWith("II*\0", 4) || startsWith("MM\0*", 4))
        return ImageFormat::Tiff;
    return ImageFormat::Unknown;
}

} // namespace gfx
