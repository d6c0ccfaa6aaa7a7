// controls/frame: border styles and patterns.
#include "controls/frame/border_painter.h"

#include "common/colors.h"
#include "controls/frame/border_layout.h"
#include "controls/frame/border_styles.h"

#include <limits>

namespace {

using base::systemColor::buttonFace;
constexpr base::OleColor white = 0xFFFFFFu;
constexpr int patternLength = 8;

// The base the shades start from, as an RGB value. The marker stands for the back colour of the
// surface the elements lie on; without element 1 (or a readable back colour) that is black.
int32_t baseRgb(const BorderLineArray &lines, base::OleColor baseColor)
{
    if (baseColor != ContainerBackMarker)
        return TranslateOleColor(baseColor);
    const BorderLineElement *first = lines.element(1);
    if (!first)
        return 0;
    const std::optional<base::OleColor> backColor = first->parentBackColor();
    return backColor ? TranslateOleColor(*backColor) : 0;
}

// The colour of one pattern letter (already upper-case).
base::OleColor letterColor(QChar letter, BorderPatternColors colors, bool soft, base::OleColor base,
                           base::OleColor xColor)
{
    if (letter == u'X')
        return xColor;
    if (colors == BorderPatternColors::SystemColors)
        return GetLetterSysColor(letter);
    const QString text = letter.isNull() ? QString() : QString(letter);
    return soft ? GetLetterColorSoft(base, text) : GetLetterColor(base, text);
}

// The ring distance a style reports.
int32_t ringDistanceOf(BorderRingDistance kind, int32_t ringDist)
{
    switch (kind) {
    case BorderRingDistance::Caller:
        return ringDist;
    case BorderRingDistance::One:
        return 1;
    case BorderRingDistance::Zero:
        return 0;
    }
    return 0;
}

// A separator offset of 0 becomes the ring distance raised to the next multiple of 5 (the
// remainder truncates towards zero, so 0 stays 0). Leaves it alone when that would overflow.
void raiseSeparatorOffset(int32_t &sepOffset, int32_t ringDistance)
{
    if (sepOffset != 0)
        return;
    const int64_t r = ringDistance;
    const int64_t raised = (r % 5 == 0) ? r : r + 5 - (r % 5);
    if (raised < std::numeric_limits<int32_t>::min() ||
        raised > std::numeric_limits<int32_t>::max())
        return;
    sepOffset = int32_t(raised);
}

} // namespace

base::OleColor GetLetterSysColor(QChar letter)
{
    switch (letter.unicode()) {
    case u'W':
        return 0x80000014u;
    case u'B':
        return 0x80000015u;
    case u'G':
        return 0x80000010u;
    case u'L':
        return 0x80000016u;
    default:
        return 0;
    }
}

int32_t ApplyBorderPattern(const BorderLineArray &lines, const QString &pattern, bool outerOn,
                           bool innerOn, bool soft, BorderPatternColors colors,
                           base::OleColor baseColor, base::OleColor xColor)
{
    const int32_t translated = baseRgb(lines, baseColor);
    // An untranslatable base (-1) goes to the colour helpers as it is: they shade it as white.
    const base::OleColor shadeBase = base::OleColor(translated);

    QString letters = pattern.trimmed();
    for (QChar &character : letters)
        character = character.toUpper();
    letters = letters.leftJustified(patternLength, QChar(), true);
    if (!outerOn)
        letters.replace(0, 4, QStringLiteral("...."));
    if (!innerOn)
        letters.replace(4, 4, QStringLiteral("...."));

    for (int index = 1; index <= patternLength; ++index) {
        BorderLineElement *element = lines.element(index);
        if (!element)
            continue;
        const QChar letter = letters.at(index - 1);
        element->setVisible(letter != u'.');
        // A hidden element still takes the colour of its letter: the base, or 0 for system
        // colours. An untranslatable base gives white there rather than an invalid colour.
        base::OleColor color = letterColor(letter, colors, soft, shadeBase, xColor);
        if (translated < 0 && color == shadeBase)
            color = white;
        element->setBorderColor(color);
    }
    return 1;
}

int32_t ApplyBorderStyle(const BorderLineArray &lines, int32_t style, int32_t ringDist, bool soft,
                         bool outerOn, bool innerOn, base::OleColor baseColor,
                         base::OleColor xColor)
{
    const std::optional<BorderStyleDefinition> definition = borderStyleDefinition(style);
    if (!definition)
        return 0;
    const bool obeysSwitches = definition->ringDistance == BorderRingDistance::Caller;
    const bool systemColors = definition->colorSource == BorderColorSource::SystemColors;
    const bool usesX = definition->colorSource == BorderColorSource::BaseShadesAndX;
    ApplyBorderPattern(lines, QString::fromLatin1(definition->pattern),
                       obeysSwitches ? outerOn : true, obeysSwitches ? innerOn : true, soft,
                       systemColors ? BorderPatternColors::SystemColors
                                    : BorderPatternColors::Shades,
                       systemColors ? 0 : baseColor, usesX ? xColor : buttonFace);
    return ringDistanceOf(definition->ringDistance, ringDist);
}

int32_t DrawControlBorder(int32_t width, int32_t height, const BorderLineArray &lines,
                          int32_t style, int32_t ringDist, bool outerOn, bool innerOn, int32_t left,
                          int32_t top, bool soft, int32_t kind, int32_t &sepOffset,
                          base::OleColor baseColor, base::OleColor xColor)
{
    const int32_t r =
        ApplyBorderStyle(lines, style, ringDist, soft, outerOn, innerOn, baseColor, xColor);
    raiseSeparatorOffset(sepOffset, r);
    switch (kind) {
    case BorderLayoutKind::Frame:
        PlaceFrameOuterLines(lines, width, height, left, top, r, BorderPixelStep);
        PlaceFrameInnerLines(lines, width, height, left, top, r, BorderPixelStep);
        break;
    case BorderLayoutKind::VerticalSeparator:
        CopySplitLineLook(lines, kind);
        PlaceSplitVOuterLines(lines, width, height, left, top, r, BorderPixelStep, sepOffset);
        PlaceSplitVInnerLines(lines, width, height, left, top, r, BorderPixelStep);
        break;
    case BorderLayoutKind::HorizontalSeparator:
        CopySplitLineLook(lines, kind);
        PlaceSplitHOuterLines(lines, width, height, left, top, r, BorderPixelStep, sepOffset);
        PlaceSplitHInnerLines(lines, width, height, left, top, r, BorderPixelStep);
        break;
    default:
        break;
    }
    return r;
}
