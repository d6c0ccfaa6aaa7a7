// common: value helpers.
#include "common/values.h"

#include "platform/base/number.h"
#include "platform/forms/services.h"

#include <QMetaType>
#include <QObject>
#include <QVariant>

#include <optional>

namespace {

// A whole number held by a property of an integer or enumeration type. Texts and fractions are no
// scale mode, however QVariant would convert them.
std::optional<int64_t> wholeNumberOf(const QVariant &value)
{
    // Enumerations and whole-number types qualify by their metatype alone, so a property holding
    // the text "3" or the value 3.0 gives no mode, even though QVariant would convert either one.
    const QMetaType type = value.metaType();
    const bool integral =
        type.flags().testFlag(QMetaType::IsEnumeration) || base::isWholeNumberType(type.id());
    if (!integral)
        return std::nullopt;
    bool ok = false;
    const qlonglong number = value.toLongLong(&ok);
    if (!ok)
        return std::nullopt;
    return number;
}

QString separatorText(QChar separator)
{
    // A null separator becomes an empty text, which GetNumberSeparators treats as missing.
    return separator.isNull() ? QString() : QString(separator);
}

} // namespace

int16_t GetContainerScaleMode(const QObject *control)
{
    constexpr int16_t twips = 1;
    constexpr int64_t lastScaleMode = 7; // centimetres
    if (!control)
        return twips;
    const QObject *container = control->property("Container").value<QObject *>();
    if (!container)
        return twips;
    // A missing property gives an invalid QVariant, which is not integral, so this falls back to
    // twips as well. For example, 0 or 8 gives 1, and 3 gives 3.
    const std::optional<int64_t> mode = wholeNumberOf(container->property("ScaleMode"));
    // 0 is a user-defined scale; anything outside 1..7 is no scale mode at all.
    if (!mode || *mode < 1 || *mode > lastScaleMode)
        return twips;
    return int16_t(*mode);
}

int32_t IntegerToUnsigned(int16_t value)
{
    // The cast to uint16_t reads the bit pattern as unsigned, so -1 gives 65535.
    return uint16_t(value);
}

uint8_t LowByteOf(int16_t value)
{
    return uint8_t(uint16_t(value) & 0xFFu);
}

uint8_t HighByteOf(int16_t value)
{
    return uint8_t(uint16_t(value) >> 8);
}

int16_t BytesToInteger(uint8_t highByte, uint8_t lowByte)
{
    // Conversion to a signed type is modular since C++20: the bit pattern stays.
    return int16_t(uint16_t((uint16_t(highByte) << 8) | lowByte));
}

int16_t SwapInteger(int16_t value)
{
    // For example, 0x1234 gives 0x3412.
    return BytesToInteger(LowByteOf(value), HighByteOf(value));
}

int16_t LowWordOf(int32_t value)
{
    return int16_t(uint16_t(uint32_t(value) & 0xFFFFu));
}

int16_t HighWordOf(int32_t value)
{
    return int16_t(uint16_t(uint32_t(value) >> 16));
}

int32_t WordsToLong(int16_t highWord, int16_t lowWord)
{
    return int32_t((uint32_t(uint16_t(highWord)) << 16) | uint16_t(lowWord));
}

int32_t SwapLong(int32_t value)
{
    // Each word's bytes are swapped, and the words also change places. For example, 0x12345678
    // becomes the low word 0x5678, swapped to 0x7856 and placed high, and the high word 0x1234,
    // swapped to 0x3412 and placed low, which gives 0x78563412.
    return WordsToLong(SwapInteger(LowWordOf(value)), SwapInteger(HighWordOf(value)));
}

QString IndexToDisplayChar(int32_t index)
{
    static constexpr QStringView displayChars =
        u"0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZÄÖÜ#$ß§?@%<=>\\[]+/()";
    static_assert(displayChars.size() == 56);
    // For example, index 10 gives "A", while 56 gives "56" and -1 gives "-1". The QChar becomes a
    // one-character QString on return.
    if (index >= 0 && index < displayChars.size())
        return displayChars.at(index);
    return QString::number(index);
}

bool GetNumberSeparators(QString &decimalSeparator, QString &thousandsSeparator)
{
    const forms::Services &services = forms::services();
    decimalSeparator = separatorText(services.decimalSeparator());
    thousandsSeparator = separatorText(services.groupSeparator());
    // The separators are assigned even when the result is false.
    return !decimalSeparator.isEmpty() && !thousandsSeparator.isEmpty();
}
