// controls/lineinput: the fifteen built-in 16 × 16 button pictures of VxLineIn (PictureType 1-15),
// drawn here on a uniform light-grey background (RGB 192, 192, 192), the button's default mask
// colour, so that the background turns transparent on the button.
#pragma once

#include <QImage>

// The background every glyph is drawn on.
constexpr QRgb LineGlyphBackground = 0xFFC0C0C0u;

// The glyph of a PictureType 1-15; a null image for any other value.
QImage LineButtonGlyph(int pictureType);
