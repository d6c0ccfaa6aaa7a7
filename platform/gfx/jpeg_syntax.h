// platform/gfx: facts of the JPEG format that the parsers and decoders share.
#pragma once

#include <cstdint>

namespace gfx {

// Zig-zag index -> row * 8 + column.
constexpr int jpegNaturalOrder[64] = {
    0,  1,  8,  16, 9,  2,  3,  10, 17, 24, 32, 25, 18, 11, 4,  5,  12, 19, 26, 33, 40, 48,
    41, 34, 27, 20, 13, 6,  7,  14, 21, 28, 35, 42, 49, 56, 57, 50, 43, 36, 29, 22, 15, 23,
    30, 37, 44, 51, 58, 59, 52, 45, 38, 31, 39, 46, 53, 60, 61, 54, 47, 55, 62, 63,
};

// Start-of-frame markers (DHT, JPG and DAC share their range).
inline bool isJpegFrameMarker(uint8_t marker)
{
    return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

inline bool isJpegProgressiveFrameMarker(uint8_t marker)
{
    return marker == 0xC2 || marker == 0xC6 || marker == 0xCA || marker == 0xCE;
}

inline bool isJpegRestartMarker(uint8_t marker)
{
    return marker >= 0xD0 && marker <= 0xD7;
}

// The coefficients of a spectral band (bit k = zig-zag index k).
constexpr uint64_t jpegBandMask(int spectralStart, int spectralEnd)
{
    uint64_t mask = 0;
    for (int k = spectralStart; k <= spectralEnd && k < 64; ++k)
        mask |= uint64_t(1) << k;
    return mask;
}

} // namespace gfx
