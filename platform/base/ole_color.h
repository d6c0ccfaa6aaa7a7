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

// The system colours the program names.
namespace systemColor {
constexpr OleColor activeTitle = 0x80000002u;
constexpr OleColor windowBackground = 0x80000005u;
constexpr OleColor buttonFace = 0x8000000Fu;
constexpr OleColor buttonShadow = 0x80000010u;
constexpr OleColor buttonText = 0x80000012u;
constexpr OleColor highlight3D = 0x80000014u;
constexpr OleColor darkShadow3D = 0x80000015u;
constexpr OleColor light3D = 0x80000016u;
} // namespace systemColor

constexpr uint32_t rgbColor(uint8_t red, uint8_t green, uint8_t blue)
{
    return uint32_t(red) | (uint32_t(green) << 8) | (uint32_t(blue) << 16);
}

} // namespace base
