// platform/forms: the sixteen classic binary raster operations (draw modes 1-16) on pixels.
#pragma once

#include <QImage>
#include <QRect>

#include <cstdint>

namespace forms {

// The result of draw mode mode (1 black ... 10 not-xor pen ... 13 copy pen ... 16 white) for a
// pen and a destination colour, both 0xRRGGBB; an unknown mode gives the copy pen.
uint32_t rasterOperation(int mode, uint32_t pen, uint32_t destination);

// Applies the operation with the pen colour (0xRRGGBB) to every pixel of target (32-bit,
// opaque) where mask (Format_Alpha8, placed at origin) is set. The result stays opaque.
void applyRasterOperation(QImage &target, const QImage &mask, QPoint origin, int mode,
                          uint32_t pen);

} // namespace forms
