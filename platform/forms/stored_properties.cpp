// platform/forms: reading and writing one described property through the bag's typed calls.
#include "platform/forms/stored_properties.h"

#include <QtGlobal>

#include <limits>

namespace forms {

// Used by the description's lookups when a key or a run has no matching entry; qFatal aborts, so
// callers never continue past it.
void failOnUnknownStoredKey(const QString &key)
{
    qFatal("No stored property \"%s\" in the control's description", qPrintable(key));
}

namespace {

// Turns an empty optional from the bag into an invalid QVariant, which readEntry and value treat
// as "cannot be used" and skip, leaving the property as it was.
template<typename Value>
QVariant variantOf(const std::optional<Value> &value)
{
    return value ? QVariant::fromValue(*value) : QVariant();
}

// A default no stored value of the type takes, so the bag keeps the value whatever it is.
Font fontUnlike(const Font &font)
{
    Font other = font;
    // Only the size changes; every other field stays equal to the font being written.
    other.size = -1;
    return other;
}

} // namespace

// Converts the entry's default to the stored type before asking the bag, so a Float entry's double
// default reaches readFloat unchanged. A picture is read with no default.
QVariant readStoredValue(const PropertyBag &bag, const QString &key, StoredType type,
                         const QVariant &defaultValue)
{
    switch (type) {
    case StoredType::Int16:
        return variantOf(bag.readInt16(key, defaultValue.value<int16_t>()));
    case StoredType::Int32:
        return variantOf(bag.readInt32(key, defaultValue.value<int32_t>()));
    case StoredType::Bool:
        return variantOf(bag.readBool(key, defaultValue.value<bool>()));
    case StoredType::Float:
        return variantOf(bag.readFloat(key, defaultValue.value<double>()));
    case StoredType::Text:
        return variantOf(bag.readString(key, defaultValue.value<QString>()));
    case StoredType::Color:
        return variantOf(bag.readColor(key, defaultValue.value<base::OleColor>()));
    case StoredType::Font:
        return variantOf(bag.readFont(key, defaultValue.value<Font>()));
    case StoredType::Picture:
        return variantOf(bag.readPicture(key));
    }
    // Reached only for a value outside the enum; the invalid variant makes the caller skip the
    // entry.
    return {};
}

// Each typed write receives a default to compare against. With alwaysWritten the code substitutes
// a default derived from the value itself, or a type extreme, so that the comparison with the
// default does not keep it out of the bag.
void writeStoredValue(PropertyBag &bag, const QString &key, StoredType type, const QVariant &value,
                      const QVariant &defaultValue, bool alwaysWritten)
{
    switch (type) {
    case StoredType::Int16:
        // The integer types take their minimum as the always-written default.
        bag.writeInt16(key, value.value<int16_t>(),
                       alwaysWritten ? std::numeric_limits<int16_t>::min()
                                     : defaultValue.value<int16_t>());
        return;
    case StoredType::Int32:
        bag.writeInt32(key, value.value<int32_t>(),
                       alwaysWritten ? std::numeric_limits<int32_t>::min()
                                     : defaultValue.value<int32_t>());
        return;
    case StoredType::Bool:
        // The negated value cannot equal the value: true is compared with false.
        bag.writeBool(key, value.value<bool>(),
                      alwaysWritten ? !value.value<bool>() : defaultValue.value<bool>());
        return;
    case StoredType::Float:
        // The float is written against a double default; a quiet NaN compares unequal to every
        // value, including another NaN.
        bag.writeFloat(key, value.value<float>(),
                       alwaysWritten ? std::numeric_limits<double>::quiet_NaN()
                                     : defaultValue.value<double>());
        return;
    case StoredType::Text: {
        const QString text = value.value<QString>();
        // Appending one character makes the default one longer than the text, so "ab" is compared
        // with "ab" plus U+FFFF and the two always differ.
        bag.writeString(key, text,
                        alwaysWritten ? text + QChar(0xFFFF) : defaultValue.value<QString>());
        return;
    }
    case StoredType::Color:
        // The complement differs from the colour in every bit, so the two can never be equal.
        bag.writeColor(key, value.value<base::OleColor>(),
                       alwaysWritten ? ~value.value<base::OleColor>()
                                     : defaultValue.value<base::OleColor>());
        return;
    case StoredType::Font: {
        const Font font = value.value<Font>();
        bag.writeFont(key, font, alwaysWritten ? fontUnlike(font) : defaultValue.value<Font>());
        return;
    }
    case StoredType::Picture:
        // Pictures take neither the default nor alwaysWritten; both arguments are ignored for this
        // type.
        bag.writePicture(key, value.value<Picture>());
        return;
    }
}

} // namespace forms
