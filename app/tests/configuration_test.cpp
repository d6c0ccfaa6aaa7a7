#include "app/configuration.h"

#include <gtest/gtest.h>

namespace {

TEST(Presets, HeightsRoundHalvesUp)
{
    EXPECT_EQ(PresetValue(180, "43"), "0180x0135");
    EXPECT_EQ(PresetValue(210, "43"), "0210x0158"); // 157.5
    EXPECT_EQ(PresetValue(510, "43"), "0510x0383"); // 382.5
    EXPECT_EQ(PresetValue(630, "43"), "0630x0473"); // 472.5
    EXPECT_EQ(PresetValue(320, "32"), "0320x0213");
    EXPECT_EQ(PresetValue(1024, "54"), "1024x0819");
    EXPECT_EQ(PresetValue(180, "169"), "0180x0101");
    EXPECT_EQ(PresetValue(2048, "169"), "2048x1152");
    EXPECT_EQ(PresetHeight(621, "32"), 414);
    EXPECT_EQ(PresetHeight(800, "99"), 0);
}

TEST(IniDefaults, TableInWritingOrder)
{
    const QList<IniDefault> defaults = IniDefaults();
    ASSERT_EQ(defaults.size(), 12 + 4 * 16);
    EXPECT_EQ(defaults.first().section, "Main");
    EXPECT_EQ(defaults.at(6).key, "Path");
    EXPECT_EQ(defaults.at(6).value, QString());
    EXPECT_EQ(defaults.at(7).key, "PRZ");
    EXPECT_EQ(defaults.at(7).value, "85");
    EXPECT_EQ(defaults.at(12).section, "FMT_43");
    EXPECT_EQ(defaults.at(12).key, "01");
    EXPECT_EQ(defaults.at(12 + 15).key, "16");
    EXPECT_EQ(defaults.at(12 + 15).value, "2048x1536");
    EXPECT_EQ(defaults.last().section, "FMT_169");
    EXPECT_EQ(defaults.last().value, "2048x1152");
}

} // namespace
