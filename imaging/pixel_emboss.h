// imaging: relief of each pixel against a neighbour (an operation of the pixel family, see
// pixel_point_operations.h for the common arguments and the result).
#pragma once

#include <cstdint>
#include <span>

// Each channel becomes clamp(own - neighbour + value), the neighbour being the pixel one row
// further in the buffer (extended 1: and one pixel to the right); grey 1 turns the result grey.
// Buffer rows 0 to height - 2 are embossed, then the picture's top row is a copy of the row below
// it. Sums are formed in 32 bits, so any value only saturates.
int32_t PixEmboss(std::span<uint8_t> bits, int32_t size, int32_t stride, int32_t width,
                  int32_t height, int16_t value, int16_t extended, int16_t grey);
