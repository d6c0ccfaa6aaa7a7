// platform/forms: OLE colour translation.
#include "platform/forms/ole_color_translation.h"

#include "platform/forms/services.h"

namespace forms {

std::optional<uint32_t> oleColorToRgb(base::OleColor color)
{
    const uint32_t high = color & 0xFF000000u;
    // A zero high byte means a plain RGB value, returned unchanged.
    if (high == 0)
        return color;
    // Only the system-colour high byte with both middle bytes zero passes; its low byte indexes
    // the services' table, and a negative answer means an unknown entry.
    if (high != base::systemColorBase || (color & 0x00FFFF00u) != 0)
        return std::nullopt;
    const int64_t rgb = services().systemColor(int(color & 0xFFu));
    if (rgb < 0)
        return std::nullopt;
    return uint32_t(rgb) & 0xFFFFFFu;
}

QColor oleColorToQColor(base::OleColor color)
{
    const uint32_t rgb = oleColorToRgb(color).value_or(0);
    // Red is the low byte and blue the third byte, so 0x0000FF becomes pure red.
    return QColor(int(rgb & 0xFF), int((rgb >> 8) & 0xFF), int((rgb >> 16) & 0xFF));
}

base::OleColor qColorToOleColor(const QColor &color)
{
    return base::rgbColor(uint8_t(color.red()), uint8_t(color.green()), uint8_t(color.blue()));
}

} // namespace forms
