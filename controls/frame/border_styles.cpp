// controls/frame: the border style table.
#include "controls/frame/border_styles.h"

#include <array>

namespace {

using Ring = BorderRingDistance;
using Colors = BorderColorSource;

// Styles 5 and 13 share a pattern and differ in ring distance; 4 and 16 share one and differ in
// their colours. The misspelt name of style 12 is what users of the style list know.
constexpr std::array<BorderStyleDefinition, BorderStyleCount> styles = {{
    // clang-format off
    {u"Threed Inner",     "GGWWGGWW", Ring::Caller, Colors::BaseShades},     // 0
    {u"Threed Outer",     "WWGGWWGG", Ring::Caller, Colors::BaseShades},     // 1
    {u"Threed Out In",    "WWGGGGWW", Ring::Caller, Colors::BaseShades},     // 2
    {u"Single Black",     "BBBB....", Ring::Zero,   Colors::BaseShades},     // 3
    {u"Label",            "GGWWBBLL", Ring::One,    Colors::BaseShades},     // 4
    {u"Frame",            "GGWWWWGG", Ring::One,    Colors::BaseShades},     // 5
    {u"Button",           "WWBBLLGG", Ring::One,    Colors::BaseShades},     // 6
    {u"Button Down",      "BBBBGGGG", Ring::One,    Colors::BaseShades},     // 7
    {u"No Border",        "........", Ring::Zero,   Colors::BaseShades},     // 8
    {u"Single Inner",     "GGWW....", Ring::Zero,   Colors::BaseShades},     // 9
    {u"Single White",     "WWWW....", Ring::Zero,   Colors::BaseShades},     // 10
    {u"Single Outer",     "WWGG....", Ring::Zero,   Colors::BaseShades},     // 11
    {u"Line Horzizontal", ".GW..WG.", Ring::One,    Colors::BaseShades},     // 12
    {u"Threed In Out",    "GGWWWWGG", Ring::Caller, Colors::BaseShades},     // 13
    {u"Menu Lines",       ".GG..WG.", Ring::One,    Colors::BaseShades},     // 14
    {u"Single Line",      "..G...G.", Ring::One,    Colors::BaseShades},     // 15
    {u"PictureBox",       "GGWWBBLL", Ring::One,    Colors::SystemColors},   // 16
    {u"Single Line Top",  ".G...W..", Ring::One,    Colors::BaseShades},     // 17
    {u"Single Gray Top",  ".G......", Ring::One,    Colors::BaseShades},     // 18
    {u"Form",             "LLBBWWGG", Ring::One,    Colors::BaseShades},     // 19
    {u"Single Border",    "XXXX....", Ring::One,    Colors::BaseShadesAndX}, // 20
    // clang-format on
}};

} // namespace

// Looks up one row of the style table by its style number. BorderStyleName uses it for the names
// in the property page's style combo box, and an empty result there gives an empty entry.
std::optional<BorderStyleDefinition> borderStyleDefinition(int32_t style)
{
    // Both bounds are checked because style is signed and the table holds exactly BorderStyleCount
    // rows, so -1 or 21 give nullopt instead of indexing outside the array. A new style needs a
    // new row and a raised BorderStyleCount.
    if (style < 0 || style >= BorderStyleCount)
        return std::nullopt;
    // The range check has already limited style to 0-20. For example, 12 returns the row with
    // pattern ".GW..WG.", ring distance One and colours from the base shades.
    return styles[size_t(style)];
}
