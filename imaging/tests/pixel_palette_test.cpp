/*
 * Checks the palette builder, the byte clamp, the filter default table and the channel order codes
 * against fixed values. A palette holds 256 entries of four bytes. Each colour byte of an entry is
 * either the entry index or zero, and the fourth byte is zero. Kinds outside 0 to 6 give an empty
 * table.
 */
#include "imaging/pixel_common.h"
#include "imaging/pixel_palette.h"
#include "imaging/pixel_types.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

TEST(Palette, EachKindIsARampInItsChannels)
{
    // blue, green, red of entry i: which carry i
    const bool ramps[7][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {1, 1, 1},
                              {0, 1, 1}, {1, 0, 1}, {1, 1, 0}};
    // Row kind of ramps lists, in entry byte order blue, green, red, the channels that carry the
    // index. For example, kind 4 turns entry 128 into the bytes 0, 128, 128, 0.
    for (int16_t kind = 0; kind <= 6; ++kind) {
        SCOPED_TRACE(kind);
        const QByteArray table = BmpBuildPalette(kind);
        ASSERT_EQ(table.size(), 1024);
        for (int i : {0, 1, 128, 255}) {
            for (int k = 0; k < 3; ++k)
                EXPECT_EQ(uint8_t(table[4 * i + k]), ramps[kind][k] ? i : 0) << i;
            EXPECT_EQ(table[4 * i + 3], '\0');
        }
    }
    EXPECT_EQ(BmpBuildPalette(PaletteGrey).mid(4 * 128, 4), QByteArray("\x80\x80\x80\x00", 4));
    EXPECT_TRUE(BmpBuildPalette(7).isEmpty());
    EXPECT_TRUE(BmpBuildPalette(-1).isEmpty());
}

TEST(ClampToByte, SaturatesAtBothEnds)
{
    EXPECT_EQ(ClampToByte(-1), 0);
    EXPECT_EQ(ClampToByte(0), 0);
    EXPECT_EQ(ClampToByte(255), 255);
    EXPECT_EQ(ClampToByte(256), 255);
    // The lowest int32_t is written this way because 2147483648 does not fit an int literal.
    EXPECT_EQ(ClampToByte(-2147483647 - 1), 0);
}

TEST(PixelTypes, FilterDefaultsAndChannelOrders)
{
    const int32_t defaults[] = {256, 125, 125, 64, 64, 30, 20, 30, 256, 80,
                                128, 12,  15,  20, 15, 50, 10, 60, 0};
    // defaults is indexed by filter - 1, so filters 0 and 20 fall outside the table.
    for (int32_t filter = 1; filter <= 19; ++filter)
        EXPECT_EQ(FilterDefaultParam(filter), defaults[filter - 1]) << filter;
    EXPECT_EQ(FilterDefaultParam(0), 0);
    EXPECT_EQ(FilterDefaultParam(20), 0);

    // Each order takes each channel once, and its offsets name its letters.
    for (const ChannelOrderCode &code : channelOrderCodes) {
        const int16_t offsets[3] = {code.offsetR, code.offsetG, code.offsetB};
        for (int k = 0; k < 3; ++k)
            EXPECT_EQ(offsets[k], std::strchr("BGR", code.name[k]) - "BGR") << code.name;
    }
    EXPECT_STREQ(defaultChannelOrder.name, "RGB");
    EXPECT_EQ(channelOrderCodes[5].digit, '5');
}

} // namespace
