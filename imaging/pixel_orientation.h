// imaging: mirrors and rotations of the pixel family (see pixel_point_operations.h for the
// common arguments and the result).
#pragma once

#include <cstdint>
#include <span>
#include <vector>

// Reverses the buffer rows: the picture mirrored top to bottom. Padding stays in place. The own
// loop counts (height + 1) / 2 rows.
int32_t PixFlipHorz(std::span<uint8_t> bits, int32_t size, int32_t stride, int32_t width,
                    int32_t height);

// Reverses the pixels of each row: the picture mirrored left to right.
int32_t PixFlipVert(std::span<uint8_t> bits, int32_t size, int32_t stride, int32_t width,
                    int32_t height);

// Turns the picture by 180 degrees: PixFlipVert, then PixFlipHorz (whose result is returned),
// unless the library does the whole turn.
int32_t PixRotate180(std::span<uint8_t> bits, int32_t size, int32_t stride, int32_t width,
                     int32_t height);

// Turns the picture by 90 degrees into a new buffer of width x newStride bytes (zeroed padding)
// that replaces bits: direction 1 counter-clockwise, 2 clockwise. newStride is the rotated
// picture's row stride, dibRowStride(height). The caller then treats the picture as height
// pixels wide and width pixels high. An unknown direction, or a rotated size that does not fit
// 32 bits, leaves bits as they are.
int32_t PixRotate90(std::vector<uint8_t> &bits, int32_t size, int32_t stride, int32_t width,
                    int32_t height, int32_t newStride, int32_t direction);
