// imaging: the BMP file that a picture operation builds in memory from its result: file header,
// info header, the colour table of an 8-bit result, then the pixel rows bottom row first.
#pragma once

#include "imaging/dib_access.h"

#include <QByteArray>

#include <cstdint>
#include <vector>

struct BmpInMemory
{
    // Width, height, planes, bit count, sizes, resolution and colour counts of the result.
    BitmapInfoHeader infoHeader;
    // 1024 bytes for an 8-bit result (256 entries of blue, green, red, 0), empty for 24 bits.
    QByteArray palette;
    // The result rows, each padded to a multiple of four bytes.
    std::vector<uint8_t> pixels;

    // Type "BM", offset 54 plus the palette, size the offset plus the pixel bytes.
    BitmapFileHeader fileHeader() const;
    // The whole file: both headers serialised, palette and pixels joined in this order.
    QByteArray toBytes() const;
};

// Pixels per metre of every built BMP (300 dots per inch).
inline constexpr int32_t bmpInMemoryPixelsPerMeter = 11811;
