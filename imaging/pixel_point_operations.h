// imaging: pixel operations that change each pixel on its own (channels, grey, colour
// replacement, contrast, inversion).
//
// Every operation works on a 24-bit bottom-up buffer (see dib_pixel_buffer.h), takes the common
// arguments bits, size, stride, width and height, first offers the whole job to the external
// pixel library and otherwise runs its own loop. The result is the library's answer when it is
// above 0; else that answer plus one per buffer row of the own loop (the 8-bit operations: the
// width). Rows or pixels that do not lie inside the buffer are never touched.
#pragma once

#include <cstdint>
#include <span>

// One channel into an 8-bit buffer (rows of indexRowStride(width) bytes). Channels: 0 blue,
// 1 green, 2 red, 3 black (255 - max), 4 yellow, 5 magenta, 6 cyan (255 - the blue, green or red
// byte); any other channel writes 0.
int32_t PixChannel256(std::span<uint8_t> bits, int32_t size, int32_t stride, int32_t width,
                      int32_t height, std::span<uint8_t> outBits, int16_t channel);

// One channel shown in place: colorMode 0 as grey, 1 in its own colour, else no change. The
// library receives the caller's size variable itself.
int32_t PixChannel(std::span<uint8_t> bits, int32_t &size, int32_t stride, int32_t width,
                   int32_t height, int16_t channel, int16_t colorMode);

// Grey value of each pixel into all three bytes.
int32_t PixGrey(std::span<uint8_t> bits, int32_t size, int32_t stride, int32_t width,
                int32_t height);

// Grey value of each pixel into an 8-bit buffer.
int32_t PixGrey256(std::span<uint8_t> bits, int32_t size, int32_t stride, int32_t width,
                   int32_t height, std::span<uint8_t> outBits);

// Pixels that match srcColor exactly become dstColor (RGB values, red in the low byte).
int32_t PixReplaceColor(std::span<uint8_t> bits, int32_t size, int32_t stride, int32_t width,
                        int32_t height, int32_t srcColor, int32_t dstColor);

// Spreads the channels away from the middle (positive contrast) or draws them together.
int32_t PixContrast(std::span<uint8_t> bits, int32_t size, int32_t stride, int32_t width,
                    int32_t height, int32_t contrast);

// Every byte c of every pixel becomes 255 - c.
int32_t PixInvert(std::span<uint8_t> bits, int32_t size, int32_t stride, int32_t width,
                  int32_t height);
