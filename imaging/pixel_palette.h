// imaging: the colour table of 8-bit picture results.
#pragma once

#include <QByteArray>

#include <cstdint>

// 256 entries of blue, green, red and a reserved 0 (1024 bytes, the layout of a BMP colour
// table), entry i carrying i in the channels of the PaletteKind; empty for any other kind.
QByteArray BmpBuildPalette(int16_t kind);
