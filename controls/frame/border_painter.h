// controls/frame: the frame painter. A control hands its line elements and its frame settings
// to DrawControlBorder whenever it lays itself out; the painter decides visibility and colour of
// elements 1-8 from the style's pattern, places the elements in the chosen layout and returns
// the ring distance the control needs for its work area. It keeps nothing between calls.
#pragma once

#include "controls/frame/border_line.h"

#include <QString>

#include <cstdint>

// Where the letters of a pattern take their colours from.
enum class BorderPatternColors {
    Shades,       // shades of the base colour (normal or soft)
    SystemColors, // the system 3D colours, whatever the base
};

// Colours, then places, the elements; returns the style's ring distance (ringDist for styles 0,
// 1, 2 and 13, 1 for styles 4-7, 12 and 14-20, 0 otherwise, also for a value outside 0-20).
//
// outerOn and innerOn show the outer (1-4) and inner (5-8) ring, obeyed by styles 0, 1, 2 and 13
// only. soft chooses the softer shades. kind is a BorderLayoutKind. A sepOffset of 0 is replaced
// by the ring distance raised to a multiple of 5 before the layout is placed. baseColor may be
// ContainerBackMarker; xColor is the colour of the letter X (style 20) and is used unchanged.
int32_t DrawControlBorder(int32_t width, int32_t height, const BorderLineArray &lines,
                          int32_t style, int32_t ringDist, bool outerOn, bool innerOn, int32_t left,
                          int32_t top, bool soft, int32_t kind, int32_t &sepOffset,
                          base::OleColor baseColor, base::OleColor xColor);

// Looks the style up and applies its pattern with the switches and colours it takes; returns
// its ring distance, or 0 without touching any element for a value outside 0-20.
int32_t ApplyBorderStyle(const BorderLineArray &lines, int32_t style, int32_t ringDist, bool soft,
                         bool outerOn, bool innerOn, base::OleColor baseColor,
                         base::OleColor xColor);

// Gives elements 1-8 visibility and colour from the eight letters of pattern (trimmed and
// upper-cased first). A switched-off ring is hidden as if its letters were ".". Returns 1.
int32_t ApplyBorderPattern(const BorderLineArray &lines, const QString &pattern, bool outerOn,
                           bool innerOn, bool soft, BorderPatternColors colors,
                           base::OleColor baseColor, base::OleColor xColor);

// W 3D highlight, B 3D dark shadow, G button shadow, L 3D light (as system colours); any other
// letter 0.
base::OleColor GetLetterSysColor(QChar letter);
