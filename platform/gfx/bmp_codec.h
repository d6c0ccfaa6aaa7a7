// platform/gfx: our own BMP codec (Windows bitmap files): reading all common variants, writing
// the 24-bit bottom-up form that other programs read everywhere.
#pragma once

#include "platform/gfx/image.h"
#include "platform/gfx/status.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace gfx {

// The size from the headers (the height as a positive number also for top-down files).
Status readBmpSize(const uint8_t *data, size_t size, int *width, int *height);

// 1, 4, 8, 16, 24 and 32 bits per pixel; uncompressed, bit fields, RLE8 and RLE4; bottom-up
// and top-down. Pixels that an RLE stream skips stay transparent. Truncated or inconsistent
// data fails with GenericError, and so does an RLE run or skip that leaves the picture and an
// RLE picture of more than 2^20 pixels that is larger than 255 pixels per two bytes of its data
// (the most runs can code); other compressions fail with UnknownImageFormat.
Status decodeBmp(const uint8_t *data, size_t size, Image *image);

// A 24-bit bottom-up BMP (BITMAPINFOHEADER, rows padded to four bytes with zeros); colour
// unpremultiplied, alpha dropped.
Status encodeBmp(ConstPixelView pixels, std::vector<uint8_t> *encoded);

} // namespace gfx
