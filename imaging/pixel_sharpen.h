// imaging: sharpening of the pixel family (see pixel_point_operations.h for the common
// arguments and the result).
#pragma once

#include <cstdint>
#include <span>

// Each channel c of buffer rows 1 to height - 1 and pixels 1 to width - 1 becomes
// clamp(k x (c - d) + c), d being the same channel of the pixel one row lower and one pixel to
// the left as it stands by then (already sharpened unless in row 0 or column 0), with
// k = factor / 100 held in single precision.
int32_t PixSharpen(std::span<uint8_t> bits, int32_t size, int32_t stride, int32_t width,
                   int32_t height, int16_t factor);
