// The look each border style gives elements 1-8: visibility and colour from its pattern, on a
// plain base, on the button face, in the soft palette and with system colours.
#include "controls/frame/border_painter.h"

#include "platform/forms/fake_services.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace {

constexpr base::OleColor buttonFace = 0x8000000Fu;
constexpr base::OleColor buttonFaceRgb = 0xC0C0C0u; // the classic table the fake services hold
constexpr base::OleColor highlight3D = 0x80000014u;
constexpr base::OleColor darkShadow3D = 0x80000015u;
constexpr base::OleColor buttonShadow = 0x80000010u;
constexpr base::OleColor light3D = 0x80000016u;

// Red 0x80, green 0x60, blue 0x40.
constexpr base::OleColor plainBase = 0x406080u;

std::string hex(uint64_t value)
{
    char text[24];
    std::snprintf(text, sizeof text, "0x%llX", static_cast<unsigned long long>(value));
    return text;
}

// Twelve records wired into an array; every element starts visible in a colour nothing uses.
struct Lines
{
    static constexpr base::OleColor untouched = 0x123456u;

    Lines()
    {
        for (int index = 1; index <= BorderLineArray::elementCount; ++index) {
            record(index).color = untouched;
            array.setElement(index, &record(index));
        }
    }
    BorderLineRecord &record(int index) { return records[size_t(index - 1)]; }

    std::array<BorderLineRecord, BorderLineArray::elementCount> records;
    BorderLineArray array;
};

// The letters of elements 1-8 as they came out ("." for a hidden element).
std::string visibleLetters(Lines &lines, base::OleColor shown)
{
    std::string letters;
    for (int index = 1; index <= 8; ++index)
        letters +=
            lines.record(index).shown ? (lines.record(index).color == shown ? 'x' : '+') : '.';
    return letters;
}

class BorderStyles : public ::testing::Test
{
protected:
    int32_t draw(Lines &lines, int32_t style, base::OleColor baseColor, bool soft = false,
                 bool outerOn = true, bool innerOn = true, base::OleColor xColor = 0xFF,
                 int32_t ringDist = 7)
    {
        int32_t sepOffset = 0;
        return DrawControlBorder(40, 30, lines.array, style, ringDist, outerOn, innerOn, 0, 0, soft,
                                 BorderLayoutKind::Frame, sepOffset, baseColor, xColor);
    }

    forms::ScopedServices<forms::FakeServices> services;
};

struct StyleCase
{
    int32_t style;
    const char *pattern;
    int32_t ringDistance; // with a caller's ringDist of 7
};

constexpr StyleCase styleCases[] = {
    // clang-format off
    {0, "GGWWGGWW", 7},  {1, "WWGGWWGG", 7},  {2, "WWGGGGWW", 7},  {3, "BBBB....", 0},
    {4, "GGWWBBLL", 1},  {5, "GGWWWWGG", 1},  {6, "WWBBLLGG", 1},  {7, "BBBBGGGG", 1},
    {8, "........", 0},  {9, "GGWW....", 0},  {10, "WWWW....", 0}, {11, "WWGG....", 0},
    {12, ".GW..WG.", 1}, {13, "GGWWWWGG", 7}, {14, ".GG..WG.", 1}, {15, "..G...G.", 1},
    {16, "GGWWBBLL", 1}, {17, ".G...W..", 1}, {18, ".G......", 1}, {19, "LLBBWWGG", 1},
    {20, "XXXX....", 1},
    // clang-format on
};

// What each letter gives on a base.
struct Palette
{
    const char *name;
    base::OleColor baseColor;
    bool soft;
    base::OleColor white, light, grey, black, hidden;
};

constexpr Palette palettes[] = {
    // plain base: W +63, L +31, G -64, B -192 per channel, limited to 0..255
    {"plain", plainBase, false, 0x7F9FBF, 0x5F7F9F, 0x002040, 0x000000, plainBase},
    // the button face gives the system's 3D colours; hidden elements get its RGB value
    {"button face", buttonFace, false, highlight3D, light3D, buttonShadow, darkShadow3D,
     buttonFaceRgb},
    // the same face given as its RGB value counts as the button face too
    {"button face rgb", buttonFaceRgb, false, highlight3D, light3D, buttonShadow, darkShadow3D,
     buttonFaceRgb},
    // soft: W +32, L +16, G -32, B -128
    {"soft plain", plainBase, true, 0x6080A0, 0x507090, 0x204060, 0x000000, plainBase},
    // the soft palette knows no button face: it shades the face's RGB like any base
    {"soft button face", buttonFace, true, 0xE0E0E0, 0xD0D0D0, 0xA0A0A0, 0x404040, buttonFaceRgb},
};

base::OleColor expectedColor(char letter, const Palette &palette, int32_t style,
                             base::OleColor xColor)
{
    if (style == 16) { // PictureBox: the system colours whatever the base and the palette
        switch (letter) {
        case 'W':
            return highlight3D;
        case 'L':
            return light3D;
        case 'G':
            return buttonShadow;
        case 'B':
            return darkShadow3D;
        default:
            return 0;
        }
    }
    switch (letter) {
    case 'W':
        return palette.white;
    case 'L':
        return palette.light;
    case 'G':
        return palette.grey;
    case 'B':
        return palette.black;
    case 'X':
        return xColor;
    default:
        return palette.hidden;
    }
}

TEST_F(BorderStyles, EveryStyleColoursElementsOneToEightFromItsPattern)
{
    constexpr base::OleColor xColor = 0x80000008u; // a system colour is handed on unchanged
    for (const Palette &palette : palettes) {
        for (const StyleCase &styleCase : styleCases) {
            SCOPED_TRACE(std::string(palette.name) + ", style " + std::to_string(styleCase.style));
            Lines lines;
            EXPECT_EQ(
                draw(lines, styleCase.style, palette.baseColor, palette.soft, true, true, xColor),
                styleCase.ringDistance);
            for (int index = 1; index <= 8; ++index) {
                const char letter = styleCase.pattern[index - 1];
                SCOPED_TRACE("element " + std::to_string(index));
                EXPECT_EQ(lines.record(index).shown, letter != '.');
                EXPECT_EQ(hex(lines.record(index).color),
                          hex(expectedColor(letter, palette, styleCase.style, xColor)));
            }
            for (int index = 9; index <= 12; ++index) {
                EXPECT_TRUE(lines.record(index).shown);
                EXPECT_EQ(lines.record(index).color, Lines::untouched);
            }
        }
    }
}

TEST_F(BorderStyles, ValuesOutsideTheTableChangeNoLookButTheLayoutIsStillPlaced)
{
    for (const int32_t style : {21, -1, 1000}) {
        SCOPED_TRACE(style);
        Lines lines;
        lines.record(3).shown = false;
        EXPECT_EQ(draw(lines, style, plainBase, false, true, true, 0xFF, 7), 0);
        for (int index = 1; index <= 12; ++index) {
            EXPECT_EQ(lines.record(index).shown, index != 3);
            EXPECT_EQ(lines.record(index).color, Lines::untouched);
        }
        // r = 0: the outer left line on the left edge, the inner one on top of it.
        EXPECT_EQ(lines.record(1).endY, 29.0f);
        EXPECT_EQ(lines.record(5).endY, 29.0f);
    }
}

TEST_F(BorderStyles, OnlyTheThreedStylesObeyTheRingSwitches)
{
    const struct
    {
        int32_t style;
        bool outerOn, innerOn;
        const char *visible; // elements 1-8
    } cases[] = {
        {0, false, true, "....xxxx"},   {0, true, false, "xxxx...."}, {0, false, false, "........"},
        {1, false, true, "....xxxx"},   {2, true, false, "xxxx...."}, {13, false, true, "....xxxx"},
        {5, false, false, "xxxxxxxx"},  {4, false, true, "xxxxxxxx"}, {3, false, false, "xxxx...."},
        {16, false, false, "xxxxxxxx"},
    };
    for (const auto &testCase : cases) {
        SCOPED_TRACE(testCase.style);
        Lines lines;
        draw(lines, testCase.style, plainBase, false, testCase.outerOn, testCase.innerOn);
        std::string visible;
        for (int index = 1; index <= 8; ++index)
            visible += lines.record(index).shown ? 'x' : '.';
        EXPECT_EQ(visible, testCase.visible);
    }
}

TEST_F(BorderStyles, SingleBorderDrawsTheOuterRingInTheXColour)
{
    Lines lines;
    EXPECT_EQ(draw(lines, 20, plainBase, false, true, true, 0xFF), 1);
    EXPECT_EQ(visibleLetters(lines, 0xFF), "xxxx....");
    // Hidden inner elements take the base colour.
    EXPECT_EQ(lines.record(5).color, plainBase);
    // Other styles use no X colour, whatever the caller passes.
    Lines other;
    draw(other, 4, plainBase, false, true, true, 0xFF);
    EXPECT_EQ(visibleLetters(other, 0xFF), "++++++++");
}

TEST_F(BorderStyles, ShadesAreLimitedToTheChannelRange)
{
    Lines lines;
    draw(lines, 4, 0xFFFFFFu); // GGWWBBLL on white, the button face being grey
    EXPECT_EQ(hex(lines.record(3).color), hex(0xFFFFFF)); // W
    EXPECT_EQ(hex(lines.record(5).color), hex(0x3F3F3F)); // B
    EXPECT_EQ(hex(lines.record(1).color), hex(0xBFBFBF)); // G
    EXPECT_EQ(hex(lines.record(7).color), hex(0xFFFFFF)); // L
}

TEST_F(BorderStyles, AWhiteButtonFaceMakesWhiteTheButtonFace)
{
    services->setSystemColor(15, 0xFFFFFF);
    Lines lines;
    draw(lines, 1, 0xFFFFFFu); // WWGGWWGG
    EXPECT_EQ(lines.record(1).color, highlight3D);
    EXPECT_EQ(lines.record(3).color, buttonShadow);
}

TEST_F(BorderStyles, AnUntranslatableBaseShadesAsWhite)
{
    Lines lines;
    draw(lines, 9, 0x01000000u); // GGWW....: neither RGB nor a system colour
    EXPECT_EQ(hex(lines.record(1).color), hex(0xBFBFBF));
    EXPECT_EQ(hex(lines.record(3).color), hex(0xFFFFFF));
    // Hidden elements get white too, never the invalid value.
    EXPECT_FALSE(lines.record(5).shown);
    EXPECT_EQ(hex(lines.record(5).color), hex(0xFFFFFF));
}

TEST_F(BorderStyles, ContainerBackMarkerTakesTheOwnersBackColourAtTheTimeOfTheCall)
{
    Lines lines;
    lines.record(1).ownerBackColor = plainBase;
    draw(lines, 9, ContainerBackMarker); // GGWW....
    EXPECT_EQ(hex(lines.record(1).color), hex(0x002040));
    EXPECT_EQ(hex(lines.record(3).color), hex(0x7F9FBF));
    EXPECT_EQ(hex(lines.record(5).color), hex(plainBase));

    // The owner turns to the button face: the next redraw takes the system 3D colours.
    lines.record(1).ownerBackColor = buttonFace;
    draw(lines, 9, ContainerBackMarker);
    EXPECT_EQ(lines.record(1).color, buttonShadow);
    EXPECT_EQ(lines.record(3).color, highlight3D);
    EXPECT_EQ(lines.record(5).color, buttonFaceRgb);

    // Only element 1's owner counts.
    lines.record(1).ownerBackColor.reset();
    lines.record(2).ownerBackColor = plainBase;
    draw(lines, 9, ContainerBackMarker);
    EXPECT_EQ(hex(lines.record(1).color), hex(0x000000)); // G on black
    EXPECT_EQ(hex(lines.record(3).color), hex(0x3F3F3F)); // W on black
    EXPECT_EQ(hex(lines.record(5).color), hex(0x000000));
}

TEST_F(BorderStyles, WithoutElementOneTheMarkerShadesFromBlackAndTheRestIsDone)
{
    Lines lines;
    lines.array.setElement(1, nullptr);
    lines.record(2).ownerBackColor = plainBase;
    EXPECT_EQ(draw(lines, 9, ContainerBackMarker), 0);
    EXPECT_EQ(lines.record(1).color, Lines::untouched);
    EXPECT_EQ(hex(lines.record(2).color), hex(0x000000));
    EXPECT_EQ(hex(lines.record(3).color), hex(0x3F3F3F));
}

TEST_F(BorderStyles, PatternsAreTrimmedAndUpperCased)
{
    Lines lines;
    EXPECT_EQ(ApplyBorderPattern(lines.array, QStringLiteral("  gw.x....  "), true, true, false,
                                 BorderPatternColors::Shades, plainBase, 0xFF),
              1);
    EXPECT_EQ(hex(lines.record(1).color), hex(0x002040));
    EXPECT_EQ(hex(lines.record(2).color), hex(0x7F9FBF));
    EXPECT_FALSE(lines.record(3).shown);
    EXPECT_EQ(lines.record(4).color, 0xFFu);
}

TEST_F(BorderStyles, LetterSystemColours)
{
    EXPECT_EQ(GetLetterSysColor(u'W'), highlight3D);
    EXPECT_EQ(GetLetterSysColor(u'B'), darkShadow3D);
    EXPECT_EQ(GetLetterSysColor(u'G'), buttonShadow);
    EXPECT_EQ(GetLetterSysColor(u'L'), light3D);
    EXPECT_EQ(GetLetterSysColor(u'.'), 0u);
    EXPECT_EQ(GetLetterSysColor(u'X'), 0u);
}

} // namespace
