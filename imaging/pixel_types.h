// imaging: small value types shared by the pixel operations and the picture operations that
// call them.
#pragma once

#include <cstdint>

// Channel numbers of PixChannel256 and PixChannel, also what a channel letter ("B", "G", "R",
// "K", "Y", "M", "C" or "0" to "6") parses to; -1 for anything else.
enum ColorChannelLetter : int16_t {
    ChannelBlue = 0,
    ChannelGreen = 1,
    ChannelRed = 2,
    ChannelBlack = 3,
    ChannelYellow = 4,
    ChannelMagenta = 5,
    ChannelCyan = 6,
    ChannelInvalid = -1,
};

// The 256-entry colour ramps of 8-bit results (BmpBuildPalette): entry i holds i in the
// channels named.
enum PaletteKind : int16_t {
    PaletteBlue = 0,
    PaletteGreen = 1,
    PaletteRed = 2,
    PaletteGrey = 3,
    PaletteYellow = 4,
    PaletteMagenta = 5,
    PaletteCyan = 6,
};

// A channel order: its name, its digit, and the offsets inside a pixel (blue 0, green 1, red 2)
// from which PixSwapChannels takes the new red, green and blue.
struct ChannelOrderCode
{
    const char *name;
    char digit;
    int16_t offsetR;
    int16_t offsetG;
    int16_t offsetB;
};

inline constexpr ChannelOrderCode channelOrderCodes[] = {
    {"RGB", '0', 2, 1, 0}, {"RBG", '1', 2, 0, 1}, {"GRB", '2', 1, 2, 0},
    {"GBR", '3', 1, 0, 2}, {"BGR", '4', 0, 1, 2}, {"BRG", '5', 0, 2, 1},
};
// What any other text stands for: the picture unchanged.
inline constexpr ChannelOrderCode defaultChannelOrder = channelOrderCodes[0];

// The factor a colour filter (1-19) uses when its request carries 0; 0 for other numbers.
constexpr int32_t FilterDefaultParam(int32_t filterNo)
{
    constexpr int32_t defaults[20] = {0,  256, 125, 125, 64, 64, 30, 20, 30, 256,
                                      80, 128, 12,  15,  20, 15, 50, 10, 60, 0};
    return (filterNo >= 1 && filterNo <= 19) ? defaults[filterNo] : 0;
}
