// platform/base: the number rules every layer relies on.
//
// Whole numbers are formed by rounding half to even; conversions that can overflow are checked
// and report failure instead of wrapping, so a caller simply skips the assignment.
#pragma once

#include <QStringView>

#include <cstdint>
#include <optional>

namespace base {

// Nearest integer, halves to the even neighbour (2.5 -> 2, 3.5 -> 4). NaN and infinities are
// returned unchanged.
double roundHalfEven(double value);

// Rounds half to even, then converts; empty for NaN, infinity and values outside the range.
std::optional<int16_t> toInt16(double value);
std::optional<int32_t> toInt32(double value);
std::optional<uint8_t> toByte(double value);
std::optional<int64_t> toInt64(double value);

// True for the QMetaType ids of whole numbers: the signed and unsigned integers of every width,
// characters as numbers (signed and unsigned char) included; bool excluded.
bool isWholeNumberType(int metaTypeId);

// The leading number of a text: optional blanks, an optional sign, digits, an optional decimal
// point and digits; parsing stops at the first other character. "800px" gives 800, "abc" and ""
// give 0, " -1.5e3" gives -1.5. The decimal point is a point under every locale. Never fails.
double leadingNumber(QStringView text);

// A byte taken from a wider integer: 0 for 0 or less, 255 above 255, else the value.
constexpr uint8_t clampToByte(int32_t value)
{
    return value <= 0 ? 0 : (value > 255 ? 255 : static_cast<uint8_t>(value));
}

} // namespace base
