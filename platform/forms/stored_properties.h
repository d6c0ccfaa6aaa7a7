// platform/forms: the one description of a user control's stored properties. Each entry says
// once what every procedure that touches the property needs: the bag key, the stored type, the
// default (fixed, or the host's ambient colour or font), the control's member or the getter and
// setter the value comes from and goes to, the value a new instance starts with, the range the
// public setter holds the value to and the property-page field that edits it. The entries stand in the order
// the control writes them; the control's InitProperties, ReadProperties and WriteProperties and
// its pages are driven from the description, and steps that lie between two reads stay plain
// code at their place:
//
//     const StoredProperties<VxThing> &VxThing::storedProperties()
//     {
//         static const auto properties = StoredProperties<VxThing>()
//             .int32("FrameWidth", 4, &VxThing::frameWidth_).range(0, 16, 0).page("txtFrameWidth")
//             .color("ForeColor", AmbientDefault::ForeColor,
//                    [](const VxThing &thing) { return thing.lbl_->ForeColor(); },
//                    [](VxThing &thing, base::OleColor color) { thing.lbl_->setForeColor(color); });
//         return properties;
//     }
//     void VxThing::ReadProperties(const PropertyBag &bag)
//     {
//         storedProperties().readOnly(bag, *this, Ambient(), {"FrameWidth"});
//         layOut();                 // a step between two reads
//         storedProperties().readFromTo(bag, *this, Ambient(), "ForeColor", "ToolTip");
//     }
//
// Reading and initialising apply the values through the entry's setter without range rules; a
// stored value that cannot be used is skipped (the property keeps what it had).
#pragma once

#include "platform/base/ole_color.h"
#include "platform/forms/font.h"
#include "platform/forms/picture.h"
#include "platform/forms/property_bag.h"
#include "platform/forms/user_control.h"

#include <QString>
#include <QVariant>

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <limits>
#include <optional>
#include <type_traits>
#include <vector>

namespace forms {

// A default that follows the host.
enum class AmbientDefault { ForeColor, BackColor, Font };

// How a property is stored in the bag.
enum class StoredType { Int16, Int32, Bool, Float, Double, Text, Color, Font, Picture };

// Aborts with the key in the message: a key a control's procedure names that its description
// lacks is a programming error that every persistence test would run into.
[[noreturn]] void failOnUnknownStoredKey(const QString &key);

template<typename Control>
class StoredProperties
{
public:
    struct Range
    {
        int32_t lower = 0;
        int32_t upper = 0;
        int32_t replacement = 0;
    };

    struct Entry
    {
        QString key;
        StoredType type = StoredType::Int32;
        // The type the value is written as, when it differs from the type it is read as.
        std::optional<StoredType> writtenType;
        // The stored default, unless ambientDefault names the host's value instead. A Float
        // entry keeps a double default: the bag compares the single-precision value with it.
        QVariant defaultValue;
        std::optional<AmbientDefault> ambientDefault;
        std::function<QVariant(const Control &)> get;
        std::function<void(Control &, const QVariant &)> set;
        // What InitProperties gives a new instance; an invalid variant means the default.
        QVariant initialValue;
        bool initialised = true;
        // Written whatever its value (against a default no value takes), so it is in every bag.
        bool alwaysWritten = false;
        std::optional<Range> range;
        QString pageField;
    };

    // One method per stored type; each takes the control's field or a getter and a setter.
    template<typename Member>
    StoredProperties &int16(const char *key, int16_t defaultValue, Member member)
    {
        return add<int16_t>(key, StoredType::Int16, defaultValue, member);
    }
    template<typename Get, typename Set>
    StoredProperties &int16(const char *key, int16_t defaultValue, Get get, Set set)
    {
        return add<int16_t>(key, StoredType::Int16, defaultValue, get, set);
    }
    template<typename Member>
    StoredProperties &int32(const char *key, int32_t defaultValue, Member member)
    {
        return add<int32_t>(key, StoredType::Int32, defaultValue, member);
    }
    template<typename Get, typename Set>
    StoredProperties &int32(const char *key, int32_t defaultValue, Get get, Set set)
    {
        return add<int32_t>(key, StoredType::Int32, defaultValue, get, set);
    }
    template<typename Member>
    StoredProperties &boolean(const char *key, bool defaultValue, Member member)
    {
        return add<bool>(key, StoredType::Bool, defaultValue, member);
    }
    template<typename Get, typename Set>
    StoredProperties &boolean(const char *key, bool defaultValue, Get get, Set set)
    {
        return add<bool>(key, StoredType::Bool, defaultValue, get, set);
    }
    // A single-precision value with a default given in double precision.
    template<typename Member>
    StoredProperties &float32(const char *key, double defaultValue, Member member)
    {
        return add<float>(key, StoredType::Float, defaultValue, member);
    }
    template<typename Get, typename Set>
    StoredProperties &float32(const char *key, double defaultValue, Get get, Set set)
    {
        return add<float>(key, StoredType::Float, defaultValue, get, set);
    }
    template<typename Member>
    StoredProperties &float64(const char *key, double defaultValue, Member member)
    {
        return add<double>(key, StoredType::Double, defaultValue, member);
    }
    template<typename Get, typename Set>
    StoredProperties &float64(const char *key, double defaultValue, Get get, Set set)
    {
        return add<double>(key, StoredType::Double, defaultValue, get, set);
    }
    template<typename Member>
    StoredProperties &text(const char *key, const QString &defaultValue, Member member)
    {
        return add<QString>(key, StoredType::Text, defaultValue, member);
    }
    template<typename Get, typename Set>
    StoredProperties &text(const char *key, const QString &defaultValue, Get get, Set set)
    {
        return add<QString>(key, StoredType::Text, defaultValue, get, set);
    }
    template<typename Member>
    StoredProperties &color(const char *key, base::OleColor defaultValue, Member member)
    {
        return add<base::OleColor>(key, StoredType::Color, defaultValue, member);
    }
    template<typename Get, typename Set>
    StoredProperties &color(const char *key, base::OleColor defaultValue, Get get, Set set)
    {
        return add<base::OleColor>(key, StoredType::Color, defaultValue, get, set);
    }
    template<typename Member>
    StoredProperties &color(const char *key, AmbientDefault defaultValue, Member member)
    {
        add<base::OleColor>(key, StoredType::Color, base::OleColor(0), member);
        return followingAmbient(defaultValue);
    }
    template<typename Get, typename Set>
    StoredProperties &color(const char *key, AmbientDefault defaultValue, Get get, Set set)
    {
        add<base::OleColor>(key, StoredType::Color, base::OleColor(0), get, set);
        return followingAmbient(defaultValue);
    }
    template<typename Member>
    StoredProperties &font(const char *key, AmbientDefault defaultValue, Member member)
    {
        add<Font>(key, StoredType::Font, QVariant::fromValue(Font()), member);
        return followingAmbient(defaultValue);
    }
    template<typename Get, typename Set>
    StoredProperties &font(const char *key, AmbientDefault defaultValue, Get get, Set set)
    {
        add<Font>(key, StoredType::Font, QVariant::fromValue(Font()), get, set);
        return followingAmbient(defaultValue);
    }
    // The default is no picture.
    template<typename Member>
    StoredProperties &picture(const char *key, Member member)
    {
        return add<Picture>(key, StoredType::Picture, QVariant::fromValue(Picture()), member);
    }
    template<typename Get, typename Set>
    StoredProperties &picture(const char *key, Get get, Set set)
    {
        return add<Picture>(key, StoredType::Picture, QVariant::fromValue(Picture()), get, set);
    }

    // Modifiers of the entry added last.
    template<typename Value>
    StoredProperties &startsWith(const Value &value)
    {
        last().initialValue = QVariant::fromValue(value);
        return *this;
    }
    StoredProperties &notInitialised()
    {
        last().initialised = false;
        return *this;
    }
    StoredProperties &writtenAs(StoredType type)
    {
        last().writtenType = type;
        return *this;
    }
    StoredProperties &alwaysWritten()
    {
        last().alwaysWritten = true;
        return *this;
    }
    StoredProperties &range(int32_t lower, int32_t upper, int32_t replacement)
    {
        last().range = Range{lower, upper, replacement};
        return *this;
    }
    StoredProperties &page(const char *field)
    {
        last().pageField = QString::fromLatin1(field);
        return *this;
    }

    const std::vector<Entry> &entries() const { return entries_; }

    const Entry &entry(const QString &key) const
    {
        for (const Entry &candidate : entries_) {
            if (candidate.key == key)
                return candidate;
        }
        failOnUnknownStoredKey(key);
    }

    // The key of the property the page field edits; empty when no entry names the field.
    QString keyOfPageField(const QString &field) const
    {
        for (const Entry &candidate : entries_) {
            if (candidate.pageField == field)
                return candidate.key;
        }
        return {};
    }

    QVariant defaultOf(const Entry &property, const AmbientProperties &ambient) const
    {
        if (!property.ambientDefault)
            return property.defaultValue;
        switch (*property.ambientDefault) {
        case AmbientDefault::ForeColor:
            return QVariant::fromValue(ambient.ForeColor);
        case AmbientDefault::BackColor:
            return QVariant::fromValue(ambient.BackColor);
        case AmbientDefault::Font:
            return QVariant::fromValue(ambient.Font);
        }
        return property.defaultValue;
    }

    // The value a new instance starts with.
    QVariant initialValueOf(const Entry &property, const AmbientProperties &ambient) const
    {
        return property.initialValue.isValid() ? property.initialValue
                                               : defaultOf(property, ambient);
    }

    // The range rule the public setter applies; the bag's values are read without it.
    const std::optional<Range> &rangeOf(const QString &key) const { return entry(key).range; }

    // InitProperties: every initialised entry, the initialised ones of the run from first to last,
    // or the named ones in the order given.
    void initialiseAll(Control &control, const AmbientProperties &ambient) const
    {
        for (const Entry &property : entries_) {
            if (property.initialised)
                property.set(control, initialValueOf(property, ambient));
        }
    }
    void initialiseFromTo(Control &control, const AmbientProperties &ambient, const char *first,
                          const char *last) const
    {
        for (const Entry *property : run(first, last)) {
            if (property->initialised)
                property->set(control, initialValueOf(*property, ambient));
        }
    }
    void initialiseOnly(Control &control, const AmbientProperties &ambient,
                        std::initializer_list<const char *> keys) const
    {
        for (const char *key : keys) {
            const Entry &property = entry(QString::fromLatin1(key));
            property.set(control, initialValueOf(property, ambient));
        }
    }

    // ReadProperties: all entries in the description's order, the named ones in the order given,
    // or the run of entries from first to last.
    void readAll(const PropertyBag &bag, Control &control, const AmbientProperties &ambient) const
    {
        for (const Entry &property : entries_)
            readEntry(bag, control, ambient, property);
    }
    void readOnly(const PropertyBag &bag, Control &control, const AmbientProperties &ambient,
                  std::initializer_list<const char *> keys) const
    {
        for (const char *key : keys)
            readEntry(bag, control, ambient, entry(QString::fromLatin1(key)));
    }
    void readFromTo(const PropertyBag &bag, Control &control, const AmbientProperties &ambient,
                    const char *first, const char *last) const
    {
        for (const Entry *property : run(first, last))
            readEntry(bag, control, ambient, *property);
    }

    // The stored value of one entry, read with its default, for a step that puts it elsewhere
    // than its setter does (a second part, a value kept until the end of the read).
    template<typename Value>
    std::optional<Value> value(const PropertyBag &bag, const char *key,
                               const AmbientProperties &ambient) const
    {
        const QVariant stored = readValue(bag, entry(QString::fromLatin1(key)), ambient);
        if (!stored.isValid())
            return std::nullopt;
        return stored.value<Value>();
    }

    // WriteProperties: every entry in the description's order, or the run from first to last.
    void writeAll(PropertyBag &bag, const Control &control, const AmbientProperties &ambient) const
    {
        for (const Entry &property : entries_)
            writeEntry(bag, control, ambient, property);
    }
    void writeFromTo(PropertyBag &bag, const Control &control, const AmbientProperties &ambient,
                     const char *first, const char *last) const
    {
        for (const Entry *property : run(first, last))
            writeEntry(bag, control, ambient, *property);
    }

private:
    template<typename Value, typename Member>
    StoredProperties &add(const char *key, StoredType type, const QVariant &defaultValue,
                          Member member)
    {
        return add<Value>(
            key, type, defaultValue,
            [member](const Control &control) { return Value(control.*member); },
            [member](Control &control, const Value &value) {
                using Field = std::remove_cvref_t<decltype(control.*member)>;
                control.*member = Field(value);
            });
    }

    template<typename Value, typename Get, typename Set>
    StoredProperties &add(const char *key, StoredType type, const QVariant &defaultValue, Get get,
                          Set set)
    {
        Entry property;
        property.key = QString::fromLatin1(key);
        property.type = type;
        property.defaultValue = defaultValue;
        property.get = [get](const Control &control) {
            return QVariant::fromValue(Value(get(control)));
        };
        property.set = [set](Control &control, const QVariant &value) {
            set(control, value.value<Value>());
        };
        entries_.push_back(std::move(property));
        return *this;
    }

    StoredProperties &followingAmbient(AmbientDefault source)
    {
        last().ambientDefault = source;
        return *this;
    }

    Entry &last() { return entries_.back(); }

    std::vector<const Entry *> run(const char *first, const char *last) const
    {
        const Entry *firstEntry = &entry(QString::fromLatin1(first));
        const Entry *lastEntry = &entry(QString::fromLatin1(last));
        if (lastEntry < firstEntry)
            failOnUnknownStoredKey(QString::fromLatin1(last));
        std::vector<const Entry *> result;
        for (const Entry *property = firstEntry; property <= lastEntry; ++property)
            result.push_back(property);
        return result;
    }

    static QVariant readValue(const PropertyBag &bag, const Entry &property,
                              const QVariant &defaultValue);
    QVariant readValue(const PropertyBag &bag, const Entry &property,
                       const AmbientProperties &ambient) const
    {
        return readValue(bag, property, defaultOf(property, ambient));
    }

    void readEntry(const PropertyBag &bag, Control &control, const AmbientProperties &ambient,
                   const Entry &property) const
    {
        const QVariant stored = readValue(bag, property, ambient);
        if (stored.isValid())
            property.set(control, stored);
    }

    void writeEntry(PropertyBag &bag, const Control &control, const AmbientProperties &ambient,
                    const Entry &property) const
    {
        writeStoredValue(bag, property.key, property.writtenType.value_or(property.type),
                         property.get(control), defaultOf(property, ambient),
                         property.alwaysWritten);
    }

    std::vector<Entry> entries_;
};

// The type-dependent halves of reading and writing, shared by every control's description.
QVariant readStoredValue(const PropertyBag &bag, const QString &key, StoredType type,
                         const QVariant &defaultValue);
void writeStoredValue(PropertyBag &bag, const QString &key, StoredType type, const QVariant &value,
                      const QVariant &defaultValue, bool alwaysWritten);

template<typename Control>
QVariant StoredProperties<Control>::readValue(const PropertyBag &bag, const Entry &property,
                                              const QVariant &defaultValue)
{
    return readStoredValue(bag, property.key, property.type, defaultValue);
}

} // namespace forms
