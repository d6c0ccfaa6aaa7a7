// platform/gfx: the inverse DCT of one block straight to a reduced size, and the colour
// conversion of the reduced planes.
//
// A block reduced to columns x rows pixels gets the mean of the full 8x8 inverse transform over
// each group of (8 / columns) x (8 / rows) pixels: the reduction is exact, and since the mean of
// a cosine over such a group vanishes for some frequencies, fewer coefficients are read (for 2
// pixels per side: frequencies 0, 1, 3, 5 and 7 of each direction).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace gfx {

// The coefficients (bit k = zig-zag index k) that a block reduced to columns x rows (each 1, 2,
// 4 or 8) depends on.
uint64_t coefficientsReadByScaledTransform(int columns, int rows);

// The coefficients of the low-frequency corner columns x rows (bit k = zig-zag index k).
uint64_t lowFrequencyCorner(int columns, int rows);

class ScaledTransform
{
public:
    // quantization: the component's table in zig-zag order; slotOfCoefficient and slotCount
    // describe where a block's AC coefficients are kept.
    ScaledTransform(int columns, int rows, const std::array<uint16_t, 64> &quantization,
                    const std::array<int8_t, 64> &slotOfCoefficient, int slotCount);

    int columns() const { return columns_; }
    int rows() const { return rows_; }

    // Writes the block's columns x rows pixels, rounded and clamped to 0..255.
    void apply(int16_t dc, const int16_t *ac, uint8_t *output, ptrdiff_t stride) const;

private:
    template<int Pixels>
    void applyFixed(int16_t dc, const int16_t *ac, uint8_t *output, ptrdiff_t stride) const;

    int columns_;
    int rows_;
    int slotCount_;
    float dcWeight_;
    int weightStride_ = 0;
    std::vector<float> weights_; // a row of columns x rows per slot, dequantization included
};

// JFIF's YCbCr to RGB in fixed point, as JPEG decoders compute it.
class YCbCrToBgra
{
public:
    YCbCrToBgra();
    // Writes opaque B, G, R, A pixels.
    void convertRow(const uint8_t *luma, const uint8_t *blue, const uint8_t *red, int width,
                    uint8_t *output) const;

private:
    std::array<int32_t, 256> redFromCr_;
    std::array<int32_t, 256> blueFromCb_;
    std::array<int32_t, 256> greenFromCr_;
    std::array<int32_t, 256> greenFromCb_;
};

void grayToBgraRow(const uint8_t *gray, int width, uint8_t *output);

} // namespace gfx
