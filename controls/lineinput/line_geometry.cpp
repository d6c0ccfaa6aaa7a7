// controls/lineinput: the row arithmetic of the layout.
#include "controls/lineinput/line_geometry.h"

#include "controls/lineinput/vx_line_in.h"

#include "platform/base/number.h"

// One-row styles get r = h + topDistance and t = topDistance / 2 in integer division; for example,
// h = 21 and topDistance = 5 give r = 26 and t = 2. Memo and Shape get r = H - topDistance, with t
// from topDistance / 2.0 through toInt32, or 0 when that conversion fails.
LineRowMetrics lineRowMetrics(int32_t controlStyle, int h, int H, int32_t topDistance)
{
    LineRowMetrics row;
    switch (controlStyle) {
    case LineControlStyle::TextBox:
    case LineControlStyle::Combo:
    case LineControlStyle::Display:
    case LineControlStyle::InnerBox:
        row.oneRow = true;
        row.r = h + topDistance;
        row.t = (row.r - h) / 2; // the remainder dropped, toward zero
        row.e = controlStyle == LineControlStyle::Combo ? 1 : 0;
        break;
    case LineControlStyle::Memo:
    case LineControlStyle::Shape:
        row.r = H - topDistance;
        row.t = base::toInt32(topDistance / 2.0).value_or(0);
        break;
    default:
        break;
    }
    return row;
}

// Gives 0 when the product does not fit in int32_t.
int32_t ComboDropHeight(int32_t itemHeight, int32_t lines, double comboHeight)
{
    const double height = double(itemHeight) * lines + 1.5 * comboHeight;
    return base::toInt32(height).value_or(0);
}
