// platform/gfx: the decoder for progressive JPEGs reduced to 1/2, 1/4 or 1/8 that keeps only
// the coefficients the reduced image reads.
//
// It reads the same scans as the libjpeg-based reduced decoding (jpeg_progressive.h states the
// rule) but stores, per block, only what the reduced transform reads, decodes the scans of each
// component on a thread of their own (AC scans of different components are independent; the
// DC scans go to a further thread), and transforms and converts bands of rows in parallel. The
// file is walked whole first, so truncated and damaged files fail as they do elsewhere.
// It takes 8-bit Huffman-coded progressive files with one (grey) or three (YCbCr) components
// and sampling factors of 1 or 2; everything else is left to libjpeg.
#pragma once

#include "platform/gfx/jpeg_progressive.h"

#include <optional>

namespace gfx {

// nullopt when the file or the scale is not one this decoder takes.
std::optional<Status> decodeCompactProgressiveJpeg(const uint8_t *data, size_t size, int eighths,
                                                   ReducedJpeg *result);

} // namespace gfx
