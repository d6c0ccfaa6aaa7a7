// The entries of the property pages' combo boxes.
#include "controls/frame/enumeration_names.h"

#include "platform/testing/test_support.h"

#include <gtest/gtest.h>

#include <limits>

using namespace Qt::StringLiterals;

namespace {

// Each name function returns "value - name" for a value in its range. Any other value gives an
// empty string, including negatives and the int32 minimum.
TEST(EnumerationNames, EntriesReadAsValueDashName)
{
    const struct
    {
        // A function pointer lets one table cover all four enumerations.
        QString (*nameText)(int32_t);
        int32_t index;
        const char16_t *expected;
    } cases[] = {
        // clang-format off
        {FloodStyleName, 0, u"0 - Balken"},
        {FloodStyleName, 1, u"1 - Balken mit Prozent"},
        {FloodStyleName, 2, u"2 - Raster"},
        {FloodStyleName, 3, u"3 - FloodImage"},
        {FloodStyleName, 4, u""},
        {FloodStyleName, -1, u""},
        {HorizontalAlignName, 0, u"0 - Links"},
        {HorizontalAlignName, 1, u"1 - Rechts"},
        {HorizontalAlignName, 2, u"2 - Zentriert"},
        {HorizontalAlignName, 3, u""},
        {VerticalAlignName, 0, u"0 - Oben"},
        {VerticalAlignName, 1, u"1 - Mitte"},
        {VerticalAlignName, 2, u"2 - Unten"},
        {VerticalAlignName, 3, u""},
        {BorderStyleName, 0, u"0 - Threed Inner"},
        {BorderStyleName, 12, u"12 - Line Horzizontal"},
        {BorderStyleName, 16, u"16 - PictureBox"},
        {BorderStyleName, 20, u"20 - Single Border"},
        {BorderStyleName, 21, u""},
        {BorderStyleName, -1, u""},
        {BorderStyleName, std::numeric_limits<int32_t>::min(), u""},
        // clang-format on
    };
    for (const auto &testCase : cases) {
        SCOPED_TRACE(testCase.index);
        EXPECT_EQ(testCase.nameText(testCase.index), QString::fromUtf16(testCase.expected));
    }
}

// NumberedNameList calls the name function for 0 up to the given last index, so a list position
// equals the enumeration value. Border styles run from 0 to 20, which is 21 entries.
TEST(EnumerationNames, AComboListIndexEqualsTheValue)
{
    const QStringList borderStyles = NumberedNameList(BorderStyleName, BorderStyleLastIndex);
    const QStringList expectedNames = {
        u"Threed Inner"_s,     u"Threed Outer"_s,  u"Threed Out In"_s,
        u"Single Black"_s,     u"Label"_s,         u"Frame"_s,
        u"Button"_s,           u"Button Down"_s,   u"No Border"_s,
        u"Single Inner"_s,     u"Single White"_s,  u"Single Outer"_s,
        u"Line Horzizontal"_s, u"Threed In Out"_s, u"Menu Lines"_s,
        u"Single Line"_s,      u"PictureBox"_s,    u"Single Line Top"_s,
        u"Single Gray Top"_s,  u"Form"_s,          u"Single Border"_s,
    };
    ASSERT_EQ(borderStyles.size(), expectedNames.size());
    for (qsizetype index = 0; index < borderStyles.size(); ++index)
        EXPECT_EQ(borderStyles[index], QString::number(index) + u" - "_s + expectedNames[index]);

    // Flood styles run from 0 to 3, so the list has four entries.
    EXPECT_EQ(NumberedNameList(FloodStyleName, FloodStyleLastIndex).size(), 4);
    EXPECT_EQ(NumberedNameList(VerticalAlignName, VerticalAlignLastIndex).last(), u"2 - Unten"_s);
}

// An empty name gives an empty text whatever the number. A negative number is written as it is: -2
// with x gives "-2 - x".
TEST(EnumerationNames, NumberedNameTextOfAnEmptyNameIsEmpty)
{
    EXPECT_EQ(NumberedNameText(7, QString()), QString());
    EXPECT_EQ(NumberedNameText(-2, u"x"_s), u"-2 - x"_s);
}

} // namespace
