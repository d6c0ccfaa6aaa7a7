// common: small value helpers: the largest and smallest of a few numbers, the scale mode of a
// control's container, unsigned views, bytes and words of 16- and 32-bit integers with byte-order
// reversal (big-endian file fields), a one-character display of a small index, and the locale's
// number separators.
//
// The byte and word helpers work on two's-complement bit patterns: every input is defined and a
// result with the top bit set is negative.
#pragma once

#include <QString>

#include <concepts>
#include <cstdint>
#include <type_traits>

class QObject;

namespace values_detail {

template<typename T>
concept Number = std::is_arithmetic_v<T> && !std::is_same_v<T, bool>;

// A signed value never meets an unsigned common type, which would turn -1 into the largest value.
template<typename... Numbers>
constexpr bool mixesSignedness = std::is_unsigned_v<std::common_type_t<Numbers...>> &&
                                 (... || std::is_signed_v<Numbers>);

} // namespace values_detail

// The largest of the values: the first one, replaced in order by each value that is strictly
// greater (so of equal values the first stays). The result has the values' common type.
template<values_detail::Number First, values_detail::Number... Rest>
constexpr std::common_type_t<First, Rest...>
ArrayMaximum(First first, Rest... rest) requires(!values_detail::mixesSignedness<First, Rest...>)
{
    using Result = std::common_type_t<First, Rest...>;
    Result largest = first;
    ((largest = Result(rest) > largest ? Result(rest) : largest), ...);
    return largest;
}

// The smallest of the values, the same way with strictly smaller.
template<values_detail::Number First, values_detail::Number... Rest>
constexpr std::common_type_t<First, Rest...>
ArrayMinimum(First first, Rest... rest) requires(!values_detail::mixesSignedness<First, Rest...>)
{
    using Result = std::common_type_t<First, Rest...>;
    Result smallest = first;
    ((smallest = Result(rest) < smallest ? Result(rest) : smallest), ...);
    return smallest;
}

// The scale mode of the control's container, read by name at run time: the control's property
// "Container" (an object) and that object's integer property "ScaleMode". 1 (twips) when the
// scale is user-defined (0), and when there is no control, no container, no such property or no
// scale mode 1 to 7 in it.
int16_t GetContainerScaleMode(const QObject *control);

// The 16 bits read as unsigned: 0..65535.
int32_t IntegerToUnsigned(int16_t value);
uint8_t LowByteOf(int16_t value);
uint8_t HighByteOf(int16_t value);
// The 16-bit integer with the high byte first and the low byte second.
int16_t BytesToInteger(uint8_t highByte, uint8_t lowByte);
// The two bytes exchanged: a big-endian 16-bit field read as it lies becomes its value.
int16_t SwapInteger(int16_t value);
int16_t LowWordOf(int32_t value);
int16_t HighWordOf(int32_t value);
int32_t WordsToLong(int16_t highWord, int16_t lowWord);
// The four bytes in reverse order: a big-endian 32-bit field read as it lies becomes its value.
int32_t SwapLong(int32_t value);

// One character of "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZÄÖÜ#$ß§?@%<=>\[]+/()" for an index from
// 0 to 55; the index in decimal for any other.
QString IndexToDisplayChar(int32_t index);

// The locale's decimal and thousands separators. True when both are one real character each;
// otherwise the variables still receive what the locale gives.
bool GetNumberSeparators(QString &decimalSeparator, QString &thousandsSeparator);
