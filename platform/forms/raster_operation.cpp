// platform/forms: binary raster operations.
#include "platform/forms/raster_operation.h"

namespace forms {

uint32_t rasterOperation(int mode, uint32_t pen, uint32_t destination)
{
    const uint32_t p = pen;
    const uint32_t d = destination;
    uint32_t result;
    // Each mode is a bitwise function of pen and destination, applied to all 24 colour bits at
    // once; for example mode 7 with pen 0xFF0000 and destination 0x00FF00 gives 0xFFFF00.
    switch (mode) {
    case 1:
        result = 0;
        break;
    case 2:
        // Complements also set the top byte; the final mask clears it.
        result = ~(d | p);
        break;
    case 3:
        result = d & ~p;
        break;
    case 4:
        result = ~p;
        break;
    case 5:
        result = p & ~d;
        break;
    case 6:
        result = ~d;
        break;
    case 7:
        result = p ^ d;
        break;
    case 8:
        result = ~(p & d);
        break;
    case 9:
        result = p & d;
        break;
    case 10:
        result = ~(p ^ d);
        break;
    case 11:
        result = d;
        break;
    case 12:
        result = d | ~p;
        break;
    case 14:
        result = p | ~d;
        break;
    case 15:
        result = p | d;
        break;
    case 16:
        result = 0xFFFFFFu;
        break;
    default:
        // Mode 13 has no case and is handled here along with unknown modes: the result is the pen.
        result = p;
        break;
    }
    return result & 0xFFFFFFu;
}

void applyRasterOperation(QImage &target, const QImage &mask, QPoint origin, int mode, uint32_t pen)
{
    // Clips the mask's placement to the target; a negative origin only shortens the area, since
    // mask coordinates are taken relative to origin.
    const QRect area = QRect(origin, mask.size()).intersected(target.rect());
    if (area.isEmpty())
        return;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        auto *row = reinterpret_cast<QRgb *>(target.scanLine(y));
        const uchar *maskRow = mask.constScanLine(y - origin.y());
        for (int x = area.left(); x <= area.right(); ++x) {
            // Any non-zero mask byte counts as set, at full strength and without blending.
            if (maskRow[x - origin.x()] == 0)
                continue;
            // The destination's alpha is dropped before the operation and forced back to 0xFF
            // afterwards.
            row[x] = 0xFF000000u | rasterOperation(mode, pen, row[x] & 0xFFFFFFu);
        }
    }
}

} // namespace forms
