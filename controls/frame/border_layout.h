// controls/frame: where the frame painter puts the line elements in its three layouts. Each
// procedure works in the order of its rows: where an element is placed relative to another, the
// value just stored in that other element is read back. An element the array lacks is skipped,
// and a coordinate whose source element is missing keeps its previous value.
//
// Arguments: width, height, left, top of the frame rectangle, ringDist the distance between the
// rings, step the one-pixel step (BorderPixelStep), sepOffset the width (layout 1) or height
// (layout 2) of each separator part.
#pragma once

#include "controls/frame/border_line.h"

#include <cstdint>

constexpr int32_t BorderPixelStep = 1;

// Layout 0: the outer ring on the rectangle's edges (ringDist is not used).
void PlaceFrameOuterLines(const BorderLineArray &lines, int32_t width, int32_t height, int32_t left,
                          int32_t top, int32_t ringDist, int32_t step);
// Layout 0: each inner element from its outer partner, moved inward and shortened by ringDist.
void PlaceFrameInnerLines(const BorderLineArray &lines, int32_t width, int32_t height, int32_t left,
                          int32_t top, int32_t ringDist, int32_t step);

// Layout 1: a part open at the left edge (elements 2, 4, 3) and one open at the right edge
// (elements 1, 9, 12), each sepOffset wide.
void PlaceSplitVOuterLines(const BorderLineArray &lines, int32_t width, int32_t height,
                           int32_t left, int32_t top, int32_t ringDist, int32_t step,
                           int32_t sepOffset);
void PlaceSplitVInnerLines(const BorderLineArray &lines, int32_t width, int32_t height,
                           int32_t left, int32_t top, int32_t ringDist, int32_t step);

// Layout 2: a part open at the top edge (elements 1, 3, 4) and one open at the bottom edge
// (elements 2, 9, 12), each sepOffset high.
void PlaceSplitHOuterLines(const BorderLineArray &lines, int32_t width, int32_t height,
                           int32_t left, int32_t top, int32_t ringDist, int32_t step,
                           int32_t sepOffset);
void PlaceSplitHInnerLines(const BorderLineArray &lines, int32_t width, int32_t height,
                           int32_t left, int32_t top, int32_t ringDist, int32_t step);

// The separators' second segments (9-12) take colour, then visibility, of their sources:
// layout 1 from 2, 6, 7, 3; layout 2 from 1, 5, 8, 4. Other kinds change nothing.
void CopySplitLineLook(const BorderLineArray &lines, int32_t kind);
