// imaging: the nineteen numbered colour filters (a member of the pixel family, see
// pixel_point_operations.h for the common arguments and the result).
#pragma once

#include <cstdint>
#include <span>

// Applies colour filter filterNo (1-19) to every pixel, steered by factor (a divisor, subtrahend,
// addend, threshold, multiplier, bit pattern or noise scale, depending on the filter). Within a
// pixel each step sees the channels already written by the steps before it; a step that cannot
// be computed (division by 0, a value beyond 32 bits, a byte out of range where the filter
// converts straight to a byte) leaves its channel as it was. Filters 14, 17 and 18 draw from the
// process-wide random generator of the services. filterNo 0 returns 0 at once and offers nothing
// to the library; other numbers outside 1-19 change no pixel.
int32_t PixFilter(std::span<uint8_t> bits, int32_t size, int32_t stride, int32_t width,
                  int32_t height, int16_t filterNo, double factor);
