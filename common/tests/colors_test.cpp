#include "common/colors.h"

#include "platform/forms/fake_services.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

constexpr base::OleColor buttonFace = 0x8000000F;

std::string hex(uint64_t value)
{
    char text[24];
    std::snprintf(text, sizeof text, "0x%llX", static_cast<unsigned long long>(value));
    return text;
}

// Every test runs against the classic colour table, whatever another test left installed.
class Colors : public ::testing::Test
{
protected:
    forms::ScopedServices<forms::FakeServices> services;
};

TEST_F(Colors, TranslateOleColorResolvesRgbAndSystemColours)
{
    const struct
    {
        base::OleColor color;
        int32_t expected;
    } cases[] = {
        // clang-format off
        {0x000000, 0},
        {0x123456, 0x123456},
        {0xFFFFFF, 0xFFFFFF},
        {0x80000000, 0xC0C0C0}, // scroll bar, the first system colour
        {0x80000005, 0xFFFFFF}, // window
        {0x80000008, 0x000000}, // window text
        {buttonFace, 0xC0C0C0},
        {0x80000010, 0x808080}, // button shadow
        {0x80000016, 0xDFDFDF}, // 3D light
        {0x8000001E, 0xC0C0C0}, // menu bar, the last system colour
        {0x8000001F, -1},       // one past the table
        {0x80000099, -1},
        {0x8000010F, -1},       // the index is all 24 bits, not the low byte
        {0x01000005, -1},       // palette index
        {0x02123456, -1},       // palette-relative RGB
        {0x7F000000, -1},
        {0xFFFFFFFF, -1},
        // clang-format on
    };
    for (const auto &c : cases)
        EXPECT_EQ(TranslateOleColor(c.color, 0), c.expected) << hex(c.color);
}

TEST_F(Colors, TranslateOleColorFollowsTheCurrentSystemColours)
{
    services->setSystemColor(15, 0x336699);
    EXPECT_EQ(TranslateOleColor(buttonFace), 0x336699);
    EXPECT_EQ(TranslateOleColor(buttonFace, 12345), 0x336699); // the palette changes nothing
    services->setSystemColor(15, -1);
    EXPECT_EQ(TranslateOleColor(buttonFace), -1);
}

TEST_F(Colors, ChannelsAndGreyLevelReadTheBitsUntranslated)
{
    EXPECT_EQ(GetRedValue(0x123456), 0x56);
    EXPECT_EQ(GetGreenValue(0x123456), 0x34);
    EXPECT_EQ(GetBlueValue(0x123456), 0x12);
    EXPECT_EQ(GetRedValue(buttonFace), 15);
    EXPECT_EQ(GetGreenValue(buttonFace), 0);
    EXPECT_EQ(GetBlueValue(buttonFace), 0);

    EXPECT_EQ(GetGreyLevel(buttonFace), 4); // 0.3 * 15 = 4.5, to even
    EXPECT_EQ(GetGreyLevel(0xFFFFFF), 255);
    EXPECT_EQ(GetGreyLevel(0x000064), 30);
    EXPECT_EQ(GetGreyLevel(0x320000), 6);
}

TEST_F(Colors, GreyByteRoundsHalvesToEven)
{
    const struct
    {
        uint8_t red, green, blue;
        uint8_t expected;
    } cases[] = {
        // clang-format off
        {255, 255, 255, 255},
        {0, 0, 0, 0},
        {100, 0, 0, 30},
        {0, 0, 50, 6},    // 5.5 up to 6
        {15, 0, 0, 4},    // 4.5 down to 4
        {0, 0, 150, 16},  // 16.5 down to 16
        {0, 100, 0, 59},
        {1, 1, 1, 1},
        {10, 20, 30, 18}, // 3 + 11.8 + 3.3 = 18.1
        // clang-format on
    };
    for (const auto &c : cases) {
        EXPECT_EQ(GetGreyByte(c.red, c.green, c.blue), c.expected)
            << int(c.red) << "," << int(c.green) << "," << int(c.blue);
        EXPECT_EQ(GetGreyLevel(base::rgbColor(c.red, c.green, c.blue)), c.expected);
    }
}

TEST_F(Colors, ClampChannelLimitsToAByte)
{
    EXPECT_EQ(ClampChannel(250, 63), 255);
    EXPECT_EQ(ClampChannel(40, -64), 0);
    EXPECT_EQ(ClampChannel(100, 10), 110);
    EXPECT_EQ(ClampChannel(255, 0), 255);
    EXPECT_EQ(ClampChannel(INT_MAX, INT_MAX), 255);
    EXPECT_EQ(ClampChannel(INT_MIN, -1), 0);
}

TEST_F(Colors, ShiftColorTranslatesThenShiftsEachChannel)
{
    const struct
    {
        base::OleColor color;
        int32_t delta;
        base::OleColor expected;
    } cases[] = {
        // clang-format off
        {0x808080, 63, 0xBFBFBF},
        {0x808080, -192, 0x000000},
        {0x10F080, 32, 0x30FFA0},    // channels clamp one by one
        {buttonFace, 63, 0xFFFFFF},
        {0x80000010, 31, 0x9F9F9F},
        {0x80000099, -64, 0xBFBFBF}, // untranslatable: white
        {0x123456, 0, 0x123456},
        // clang-format on
    };
    for (const auto &c : cases)
        EXPECT_EQ(ShiftColor(c.color, c.delta), c.expected) << hex(c.color) << " " << c.delta;
}

struct LetterCase
{
    QString letter;
    base::OleColor expected;
};

void expectLetters(base::OleColor (*shade)(base::OleColor, const QString &), base::OleColor base,
                   std::initializer_list<LetterCase> cases)
{
    for (const LetterCase &c : cases)
        EXPECT_EQ(shade(base, c.letter), c.expected)
            << "base " << hex(base) << ", letter \"" << c.letter.toStdString() << "\"";
}

TEST_F(Colors, LetterColorOnTheButtonFaceGivesSystemColours)
{
    const std::initializer_list<LetterCase> faceColumn = {
        {"H", 0x80000014}, {"W", 0x80000014}, {"B", 0x80000015},
        {"G", 0x80000010}, {"D", 0x80000010}, {"L", 0x80000016},
        {".", buttonFace}, {"X", buttonFace}, {"", buttonFace},
    };
    expectLetters(GetLetterColor, buttonFace, faceColumn);

    // A plain RGB value equal to the current face counts as the face; what comes back for an
    // unknown letter is the base as given.
    expectLetters(GetLetterColor, 0xC0C0C0,
                  {{"W", 0x80000014}, {"B", 0x80000015}, {"X", 0xC0C0C0}});
}

TEST_F(Colors, LetterColorOnAPlainBaseShifts)
{
    expectLetters(GetLetterColor, 0x808080,
                  {
                      {"H", 0xFFFFFF},
                      {"W", 0xBFBFBF},
                      {"B", 0x000000},
                      {"G", 0x404040},
                      {"L", 0x9F9F9F},
                      {"D", 0x000000},
                      {"X", 0x808080},
                      {"", 0x808080},
                  });
    // A system colour other than the face is translated before shifting.
    expectLetters(GetLetterColor, 0x80000010, {{"W", 0xBFBFBF}, {"X", 0x80000010}});
    // One that cannot be translated is not taken for the face; it shifts as white.
    expectLetters(GetLetterColor, 0x80000099,
                  {{"G", 0xBFBFBF}, {"H", 0xFFFFFF}, {"X", 0x80000099}});
}

TEST_F(Colors, LetterIsTrimmedCutAndUpperCased)
{
    expectLetters(GetLetterColor, 0x808080,
                  {{"w", 0xBFBFBF},
                   {"  g", 0x404040},
                   {"Lx", 0x9F9F9F},
                   {" b ", 0x000000},
                   {"XW", 0x808080},
                   {"   ", 0x808080}});
    expectLetters(GetLetterColor, buttonFace, {{"  h", 0x80000014}, {"dark", 0x80000010}});
}

TEST_F(Colors, LetterColorFollowsTheCurrentButtonFace)
{
    services->setSystemColor(15, 0x808080);
    expectLetters(GetLetterColor, 0x808080, {{"W", 0x80000014}, {"G", 0x80000010}});
    expectLetters(GetLetterColor, 0xC0C0C0, {{"W", 0xFFFFFF}, {"G", 0x808080}});
}

TEST_F(Colors, SoftLetterColorHasOnePalette)
{
    expectLetters(GetLetterColorSoft, 0x808080,
                  {{"W", 0xA0A0A0},
                   {"B", 0x000000},
                   {"G", 0x606060},
                   {"L", 0x909090},
                   {"H", 0x808080},
                   {"D", 0x808080},
                   {" w", 0xA0A0A0},
                   {"", 0x808080}});
    // No button-face test: the face is shifted like any colour.
    expectLetters(GetLetterColorSoft, buttonFace,
                  {{"W", 0xE0E0E0}, {"G", 0xA0A0A0}, {"H", buttonFace}});
}

TEST_F(Colors, ColorForDrawMode)
{
    const struct
    {
        base::OleColor back, show;
        int32_t drawMode;
        base::OleColor expected;
    } cases[] = {
        {0xFFFFFF, 0x0000FF, 10, 0x0000FF}, // over white the pen is the colour itself
        {0x000000, 0x0000FF, 10, 0xFFFF00},
        {0xFFFFFF, 0x0000FF, 13, 0x0000FF},
        {0x000000, 0x0000FF, 13, 0x0000FF},
        {0x80000005, 0x0000FF, 10, 0x0000FF}, // system colours are translated
        {0x000000, buttonFace, 13, 0xC0C0C0},
        {0x000000, 0x80000099, 13, 0xFFFFFF}, // untranslatable: white
        {0x80000099, 0x123456, 10, 0x123456},
    };
    for (const auto &c : cases)
        EXPECT_EQ(ColorForDrawMode(c.back, c.show, c.drawMode), c.expected)
            << hex(c.back) << " " << hex(c.show) << " " << c.drawMode;
}

TEST_F(Colors, NotXorPenShowsTheWantedColourOverTheBackColour)
{
    // Not-xor paints NOT(pen XOR destination) per bit.
    const base::OleColor colours[] = {0x000000, 0xFFFFFF, 0x123456, 0x80FF01, 0xC0C0C0};
    for (base::OleColor back : colours) {
        for (base::OleColor show : colours) {
            const base::OleColor pen = ColorForDrawMode(back, show, 10);
            EXPECT_EQ(~(pen ^ back) & 0xFFFFFF, show) << hex(back) << " " << hex(show);
        }
    }
}

} // namespace
