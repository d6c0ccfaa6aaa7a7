// platform/base: the OLE colour type shared by every layer.
#pragma once

#include <cstdint>

namespace base {

// Either an RGB value 0x00BBGGRR (red in the low byte) or a system colour 0x800000nn.
using OleColor = uint32_t;

constexpr OleColor systemColorBase = 0x80000000u;

constexpr bool isSystemColor(OleColor color)
{
    return (color & 0xFF000000u) == systemColorBase;
}

constexpr uint32_t rgbColor(uint8_t red, uint8_t green, uint8_t blue)
{
    return uint32_t(red) | (uint32_t(green) << 8) | (uint32_t(blue) << 16);
}

} // namespace base
