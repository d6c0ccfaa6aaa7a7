// common: colour helpers.
#include "common/colors.h"

#include "platform/base/number.h"
#include "platform/forms/services.h"

namespace {

using base::systemColor::buttonFace;
using base::systemColor::highlight3D;
using base::systemColor::darkShadow3D;
using base::systemColor::buttonShadow;
using base::systemColor::light3D;
constexpr int lastSystemColor = 30;

constexpr base::OleColor white = 0xFFFFFFu;
constexpr base::OleColor black = 0;

// The weighted sum in double, in this order, so the documented halves (0.3 * 15 = 4.5) come out
// exactly as they do for the callers that compare grey levels.
double greyWeightedSum(uint8_t red, uint8_t green, uint8_t blue)
{
    return 0.3 * red + 0.59 * green + 0.11 * blue;
}

// The letter that selects a shade: blanks around it and further characters do not count.
QChar shadeLetter(const QString &letter)
{
    for (const QChar character : letter) {
        if (character != u' ')
            return character.toUpper();
    }
    return QChar();
}

// A failed translation (-1) yields all bits set, so its channels read as 255.
base::OleColor translatedBits(base::OleColor color)
{
    return base::OleColor(TranslateOleColor(color));
}

} // namespace

int32_t TranslateOleColor(base::OleColor oleColor, int32_t /*palette*/)
{
    const uint32_t kind = oleColor & 0xFF000000u;
    if (kind == 0)
        return int32_t(oleColor);
    if (kind != base::systemColorBase)
        return -1;
    const uint32_t index = oleColor & 0x00FFFFFFu;
    if (index > lastSystemColor)
        return -1;
    const int64_t rgb = forms::services().systemColor(int(index));
    if (rgb < 0 || rgb > 0xFFFFFF)
        return -1;
    return int32_t(rgb);
}

uint8_t GetRedValue(base::OleColor color)
{
    return uint8_t(color & 0xFFu);
}

uint8_t GetGreenValue(base::OleColor color)
{
    return uint8_t((color >> 8) & 0xFFu);
}

uint8_t GetBlueValue(base::OleColor color)
{
    return uint8_t((color >> 16) & 0xFFu);
}

int32_t GetGreyLevel(base::OleColor color)
{
    const double sum =
        greyWeightedSum(GetRedValue(color), GetGreenValue(color), GetBlueValue(color));
    return int32_t(base::roundHalfEven(sum));
}

uint8_t GetGreyByte(uint8_t red, uint8_t green, uint8_t blue)
{
    return base::clampToByte(int32_t(base::roundHalfEven(greyWeightedSum(red, green, blue))));
}

int32_t ClampChannel(int32_t value, int32_t delta)
{
    // In 64 bits, so extreme deltas cannot overflow before the limit applies.
    const int64_t sum = int64_t(value) + int64_t(delta);
    return sum < 0 ? 0 : (sum > 255 ? 255 : int32_t(sum));
}

base::OleColor ShiftColor(base::OleColor color, int32_t delta)
{
    const base::OleColor rgb = translatedBits(color);
    return base::rgbColor(uint8_t(ClampChannel(GetRedValue(rgb), delta)),
                          uint8_t(ClampChannel(GetGreenValue(rgb), delta)),
                          uint8_t(ClampChannel(GetBlueValue(rgb), delta)));
}

base::OleColor GetLetterColor(base::OleColor baseColor, const QString &letter)
{
    const char16_t key = shadeLetter(letter).unicode();
    const int32_t baseRgb = TranslateOleColor(baseColor);
    // A base that cannot be translated is no button face, even if the face itself failed too.
    const bool onButtonFace = baseRgb != -1 && baseRgb == TranslateOleColor(buttonFace);
    if (onButtonFace) {
        switch (key) {
        case u'H':
        case u'W':
            return highlight3D;
        case u'B':
            return darkShadow3D;
        case u'G':
        case u'D':
            return buttonShadow;
        case u'L':
            return light3D;
        default:
            return baseColor;
        }
    }
    switch (key) {
    case u'H':
        return white;
    case u'W':
        return ShiftColor(baseColor, 63);
    case u'B':
        return ShiftColor(baseColor, -192);
    case u'G':
        return ShiftColor(baseColor, -64);
    case u'L':
        return ShiftColor(baseColor, 31);
    case u'D':
        return black;
    default:
        return baseColor;
    }
}

base::OleColor GetLetterColorSoft(base::OleColor baseColor, const QString &letter)
{
    switch (shadeLetter(letter).unicode()) {
    case u'W':
        return ShiftColor(baseColor, 32);
    case u'B':
        return ShiftColor(baseColor, -128);
    case u'G':
        return ShiftColor(baseColor, -32);
    case u'L':
        return ShiftColor(baseColor, 16);
    default:
        return baseColor;
    }
}

base::OleColor ColorForDrawMode(base::OleColor backColor, base::OleColor showColor,
                                int32_t drawMode)
{
    constexpr int32_t notXorPen = 10;
    const base::OleColor show = translatedBits(showColor);
    if (drawMode != notXorPen)
        return show & white;
    const base::OleColor back = translatedBits(backColor);
    // Not-xor paints NOT(pen XOR destination); a pen of show XOR NOT(back) thus leaves show.
    return (show ^ ~back) & white;
}
