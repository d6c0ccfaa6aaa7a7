// platform/forms: turning OLE colours into colours that can be drawn with.
#pragma once

#include "platform/base/ole_color.h"

#include <QColor>

#include <cstdint>
#include <optional>

namespace forms {

// The RGB value (red in the low byte) of an OLE colour: a plain RGB value as it is, a system
// colour 0x800000nn through the services' table. Empty for an unknown system colour and for any
// other high byte.
std::optional<uint32_t> oleColorToRgb(base::OleColor color);

// The same as an opaque QColor; black for a colour that cannot be translated.
QColor oleColorToQColor(base::OleColor color);

// The OLE colour (plain RGB) of a QColor.
base::OleColor qColorToOleColor(const QColor &color);

} // namespace forms
