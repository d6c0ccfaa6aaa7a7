// imaging: channel arithmetic and brightness of the pixel family (see pixel_point_operations.h
// for the common arguments and the result). Channel offsets: 0 blue, 1 green, 2 red.
#pragma once

#include <cstdint>
#include <span>

// The channel at this offset becomes 255 minus its value; an offset outside 0-2 changes nothing.
int32_t PixInvertChannel(std::span<uint8_t> bits, int32_t size, int32_t stride, int32_t width,
                         int32_t height, int32_t channel);

// Adds the signed deltas to red, green and blue, clamped to 0-255.
int32_t PixModifyChannels(std::span<uint8_t> bits, int32_t size, int32_t stride, int32_t width,
                          int32_t height, int16_t deltaR, int16_t deltaG, int16_t deltaB);

// Adds d = (blue + green + red) x percent / 500, rounded half to even, to all three channels of
// each pixel. Formed in 64 bits, so any percent only saturates.
int32_t PixBrightProz(std::span<uint8_t> bits, int32_t size, int32_t stride, int32_t width,
                      int32_t height, int32_t percent);

// New red, green and blue are taken from the channels at these offsets (2, 1, 0 keeps the
// picture). An offset outside 0-2 changes nothing.
int32_t PixSwapChannels(std::span<uint8_t> bits, int32_t size, int32_t stride, int32_t width,
                        int32_t height, int16_t offsetR, int16_t offsetG, int16_t offsetB);
