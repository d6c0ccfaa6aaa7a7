// platform/base: number rules (rounding, checked conversions, leading numbers).
#include "platform/base/number.h"

#include <QMetaType>

#include <cfenv>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>
#include <system_error>

namespace base {

double roundHalfEven(double value)
{
    if (!std::isfinite(value))
        return value;
    // std::nearbyint honours the current rounding mode; the program never changes it from
    // round-to-nearest-even, but a library could, so pin the mode for the one call.
    const int previousMode = std::fegetround();
    if (previousMode == FE_TONEAREST)
        return std::nearbyint(value);
    std::fesetround(FE_TONEAREST);
    const double rounded = std::nearbyint(value);
    std::fesetround(previousMode);
    return rounded;
}

namespace {

template<typename Integer>
std::optional<Integer> checkedRound(double value)
{
    if (!std::isfinite(value))
        return std::nullopt;
    const double rounded = roundHalfEven(value);
    // Compare in double: every bound of the types used here is exactly representable.
    if (rounded < static_cast<double>(std::numeric_limits<Integer>::min()) ||
        rounded > static_cast<double>(std::numeric_limits<Integer>::max()))
        return std::nullopt;
    return static_cast<Integer>(rounded);
}

} // namespace

std::optional<int16_t> toInt16(double value)
{
    return checkedRound<int16_t>(value);
}
std::optional<int32_t> toInt32(double value)
{
    return checkedRound<int32_t>(value);
}
std::optional<uint8_t> toByte(double value)
{
    return checkedRound<uint8_t>(value);
}

std::optional<int64_t> toInt64(double value)
{
    if (!std::isfinite(value))
        return std::nullopt;
    const double rounded = roundHalfEven(value);
    // 2^63 itself is representable as double but not as int64.
    if (rounded < -9223372036854775808.0 || rounded >= 9223372036854775808.0)
        return std::nullopt;
    return static_cast<int64_t>(rounded);
}

double leadingNumber(QStringView text)
{
    qsizetype position = 0;
    const qsizetype length = text.size();
    while (position < length && (text[position] == u' ' || text[position] == u'\t'))
        ++position;

    bool negative = false;
    if (position < length && (text[position] == u'+' || text[position] == u'-')) {
        negative = text[position] == u'-';
        ++position;
    }

    // Digits are accumulated as text and converted once, so the result is the correctly
    // rounded double of the decimal number rather than a sum of rounded steps.
    std::string digits;
    bool wholePartNonZero = false;
    while (position < length && text[position] >= u'0' && text[position] <= u'9') {
        wholePartNonZero = wholePartNonZero || text[position] != u'0';
        digits.push_back(static_cast<char>(text[position++].unicode()));
    }
    if (position < length && text[position] == u'.') {
        ++position;
        std::string fraction;
        while (position < length && text[position] >= u'0' && text[position] <= u'9')
            fraction.push_back(static_cast<char>(text[position++].unicode()));
        if (!fraction.empty())
            digits += "." + fraction;
    }
    if (digits.empty())
        return 0.0;
    // std::from_chars, unlike std::strtod, ignores LC_NUMERIC: the decimal point stays a point
    // under a locale that writes a comma.
    double magnitude = 0.0;
    const std::from_chars_result parsed = std::from_chars(
        digits.data(), digits.data() + digits.size(), magnitude, std::chars_format::fixed);
    if (parsed.ec == std::errc::result_out_of_range) {
        // Plain decimals leave the range upwards only with a whole part, downwards only without.
        magnitude = wholePartNonZero ? std::numeric_limits<double>::infinity() : 0.0;
    }
    return negative ? -magnitude : magnitude;
}

bool isWholeNumberType(int metaTypeId)
{
    switch (metaTypeId) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::SChar:
    case QMetaType::UChar:
        return true;
    default:
        return false;
    }
}

} // namespace base
