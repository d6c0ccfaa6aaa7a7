// controls/frame: the entries of the property pages' combo boxes for enumerated properties. An
// entry reads as the value, " - " and the value's name; the pages append the entries from 0 up,
// so a combo's list index equals the property value. An index outside a list gives "".
#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>

// The value as a plain decimal number, " - " and the name; "" when the name is empty.
QString NumberedNameText(int32_t index, const QString &name);

// VxCont FloodBarType 0-3.
QString FloodStyleName(int32_t index);
// VxCont Alignment 0-2: left, right, centred.
QString HorizontalAlignName(int32_t index);
// VxCont AlignmentVertical 0-2: top, middle, bottom.
QString VerticalAlignName(int32_t index);
// BorderStyle 0-20 of VxCont and VxPict.
QString BorderStyleName(int32_t index);

constexpr int32_t FloodStyleLastIndex = 3;
constexpr int32_t HorizontalAlignLastIndex = 2;
constexpr int32_t VerticalAlignLastIndex = 2;
constexpr int32_t BorderStyleLastIndex = 20;

// The entries for index 0 to lastIndex in order, as a page fills its combo box.
QStringList NumberedNameList(QString (*nameText)(int32_t), int32_t lastIndex);
