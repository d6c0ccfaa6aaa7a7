// imaging: box blurs of the pixel family (see pixel_point_operations.h for the common arguments
// and the result).
//
// The blurs work in place, bottom row first and left to right, so a pixel's block holds the
// already blurred pixels below it and to its left; the band of blockSize / 2 pixels along each
// edge keeps its values. Averages are rounded half to even.
#pragma once

#include <cstdint>
#include <span>

// 3 x 3, 5 x 5 and 7 x 7 blurs; the own loop counts the rows it visits (1 to height - 2, ...).
int32_t PixBlur3(std::span<uint8_t> bits, int32_t size, int32_t stride, int32_t width,
                 int32_t height);
int32_t PixBlur5(std::span<uint8_t> bits, int32_t size, int32_t stride, int32_t width,
                 int32_t height);
int32_t PixBlur7(std::span<uint8_t> bits, int32_t size, int32_t stride, int32_t width,
                 int32_t height);

// blockSize x blockSize blur; the block of pixel p in row y covers rows y - half to
// y - half + blockSize - 1 and the same columns (half = blockSize / 2), so an even size reaches
// one row lower and one pixel further left. Running sums make the cost independent of the size.
// Sizes from 182 on (whose pixel count no longer fits 16 bits) and 0 change nothing; a negative
// size changes nothing and visits no row.
int32_t PixBlurX(std::span<uint8_t> bits, int32_t size, int32_t stride, int32_t width,
                 int32_t height, int32_t blockSize);

// Averages the blockSize x blockSize pixels starting blockOffset bytes below index (bottom-left
// corner of the block) into the pixel at index. Reads and writes outside bits are not made;
// divisor 0 stores nothing. The direct form of one PixBlurX step, kept as its reference.
void PixBlurBlock(std::span<uint8_t> bits, int32_t index, int32_t blockOffset, int32_t stride,
                  int16_t blockSize, int16_t divisor);
