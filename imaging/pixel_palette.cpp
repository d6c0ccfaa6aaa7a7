// imaging: colour ramps for 8-bit results.
#include "imaging/pixel_palette.h"

#include "imaging/pixel_types.h"

QByteArray BmpBuildPalette(int16_t kind)
{
    // Which of blue, green and red carry the ramp, per kind.
    static constexpr bool ramps[7][3] = {
        {true, false, false}, {false, true, false}, {false, false, true}, {true, true, true},
        {false, true, true},  {true, false, true},  {true, true, false}};
    if (kind < PaletteBlue || kind > PaletteCyan)
        return QByteArray();
    const bool *ramp = ramps[kind];
    QByteArray table(1024, '\0');
    for (int i = 0; i < 256; ++i) {
        for (int k = 0; k < 3; ++k)
            table[4 * i + k] = ramp[k] ? char(i) : '\0';
    }
    return table;
}
