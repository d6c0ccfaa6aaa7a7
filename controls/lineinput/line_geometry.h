// controls/lineinput: the row arithmetic of VxLineIn's layout, kept apart from the widgets.
#pragma once

#include <cstdint>

// The row of one layout pass: r the row height, t the top margin of the input block, e the
// combo allowance. One-row styles (text, combo, display, inner box) set the control's height to
// r + e; the memo and the frame take the height they are given.
struct LineRowMetrics
{
    int r = 0;
    int t = 0;
    int e = 0;
    bool oneRow = false;
};

// h the text height, H the surface height (pixels). A style outside 0-5 gives r = t = 0.
LineRowMetrics lineRowMetrics(int32_t controlStyle, int h, int H, int32_t topDistance);

// The height of an opened combo list window: itemHeight × lines + 1.5 × the closed height,
// rounded half to even (8 lines of 13 over a combo 21 high give 136).
int32_t ComboDropHeight(int32_t itemHeight, int32_t lines, double comboHeight);
