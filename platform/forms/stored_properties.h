// platform/forms: the one description of a user control's stored properties. Each entry says
// once what every procedure that touches the property needs: the bag key, the stored type, the
// default (fixed, or the host's ambient colour or font, and what a new instance starts with),
// the control's member or the getter and setter the value comes from and goes to, the range the
// public setter holds the value to and the property-page field that edits it. The entries stand
// in the order the control writes them; the control's InitProperties, ReadProperties and
// WriteProperties and its pages are driven from the description, and steps that lie between two
// reads stay plain code at their place:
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
#include <optional>
#include <span>
#include <type_traits>
#include <vector>

namespace forms {

// A default that follows the host.
enum class AmbientDefault { ForeColor, BackColor, Font };

// How a property is stored in the bag.
enum class StoredType { Int16, Int32, Bool, Float, Text, Color, Font, Picture };

// Aborts with the key in the message: a key a control's procedure names that its description
// lacks is a programming error that every persistence test would run into.
[[noreturn]] void failOnUnknownStoredKey(const QString &key);

// The type-dependent halves of reading and writing one entry, shared by every description.
// A read gives an invalid variant for a value it cannot use.
QVariant readStoredValue(const PropertyBag &bag, const QString &key, StoredType type,
                         const QVariant &defaultValue);
void writeStoredValue(PropertyBag &bag, const QString &key, StoredType type, const QVariant &value,
                      const QVariant &defaultValue, bool alwaysWritten);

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
        // Whether InitProperties gives a new instance the default.
        bool initialised = true;
        // Written whatever its value (against a default no value takes), so it is in every bag.
        bool alwaysWritten = false;
        std::optional<Range> range;
        QString pageField;
    };

    // One method per stored type; each takes the control's member, or a getter and a setter.
    template<typename... Access>
    StoredProperties &int16(const char *key, int16_t defaultValue, Access... access)
    {
        return add<int16_t>(key, StoredType::Int16, defaultValue, access...);
    }
    template<typename... Access>
    StoredProperties &int32(const char *key, int32_t defaultValue, Access... access)
    {
        return add<int32_t>(key, StoredType::Int32, defaultValue, access...);
    }
    template<typename... Access>
    StoredProperties &boolean(const char *key, bool defaultValue, Access... access)
    {
        return add<bool>(key, StoredType::Bool, defaultValue, access...);
    }
    // A single-precision value with a default given in double precision.
    template<typename... Access>
    StoredProperties &float32(const char *key, double defaultValue, Access... access)
    {
        return add<float>(key, StoredType::Float, defaultValue, access...);
    }
    template<typename... Access>
    StoredProperties &text(const char *key, const QString &defaultValue, Access... access)
    {
        return add<QString>(key, StoredType::Text, defaultValue, access...);
    }
    template<typename... Access>
    StoredProperties &color(const char *key, base::OleColor defaultValue, Access... access)
    {
        return add<base::OleColor>(key, StoredType::Color, defaultValue, access...);
    }
    template<typename... Access>
    StoredProperties &color(const char *key, AmbientDefault defaultValue, Access... access)
    {
        add<base::OleColor>(key, StoredType::Color, base::OleColor(0), access...);
        last().ambientDefault = defaultValue;
        return *this;
    }
    template<typename... Access>
    StoredProperties &font(const char *key, AmbientDefault defaultValue, Access... access)
    {
        add<Font>(key, StoredType::Font, QVariant::fromValue(Font()), access...);
        last().ambientDefault = defaultValue;
        return *this;
    }
    // The default is no picture.
    template<typename... Access>
    StoredProperties &picture(const char *key, Access... access)
    {
        return add<Picture>(key, StoredType::Picture, QVariant::fromValue(Picture()), access...);
    }

    // Modifiers of the entry added last.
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

    // The stored default, which is also what a new instance starts with.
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
    template<typename Value>
    Value defaultOf(const char *key, const AmbientProperties &ambient) const
    {
        return defaultOf(entry(QString::fromLatin1(key)), ambient).template value<Value>();
    }

    // The range rule the public setter applies; the bag's values are read without it.
    const std::optional<Range> &rangeOf(const QString &key) const { return entry(key).range; }

    // InitProperties: every initialised entry, the initialised ones of the run from first to last,
    // or the named ones in the order given.
    void initialiseAll(Control &control, const AmbientProperties &ambient) const
    {
        initialise(control, ambient, entries_);
    }
    void initialiseFromTo(Control &control, const AmbientProperties &ambient, const char *first,
                          const char *last) const
    {
        initialise(control, ambient, run(first, last));
    }
    void initialiseOnly(Control &control, const AmbientProperties &ambient,
                        std::initializer_list<const char *> keys) const
    {
        for (const char *key : keys) {
            const Entry &property = entry(QString::fromLatin1(key));
            property.set(control, defaultOf(property, ambient));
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
        for (const Entry &property : run(first, last))
            readEntry(bag, control, ambient, property);
    }

    // The stored value of one entry, read with its default, for a step that puts it elsewhere
    // than its setter does (a second part, a value kept until the end of the read).
    template<typename Value>
    std::optional<Value> value(const PropertyBag &bag, const char *key,
                               const AmbientProperties &ambient) const
    {
        const Entry &property = entry(QString::fromLatin1(key));
        const QVariant stored =
            readStoredValue(bag, property.key, property.type, defaultOf(property, ambient));
        if (!stored.isValid())
            return std::nullopt;
        return stored.template value<Value>();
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
        for (const Entry &property : run(first, last))
            writeEntry(bag, control, ambient, property);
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

    Entry &last() { return entries_.back(); }

    // The entries from first to last in the description's order.
    std::span<const Entry> run(const char *first, const char *last) const
    {
        const Entry *firstEntry = &entry(QString::fromLatin1(first));
        const Entry *lastEntry = &entry(QString::fromLatin1(last));
        if (lastEntry < firstEntry)
            failOnUnknownStoredKey(QString::fromLatin1(last));
        return {firstEntry, lastEntry + 1};
    }

    void initialise(Control &control, const AmbientProperties &ambient,
                    std::span<const Entry> properties) const
    {
        for (const Entry &property : properties) {
            if (property.initialised)
                property.set(control, defaultOf(property, ambient));
        }
    }

    void readEntry(const PropertyBag &bag, Control &control, const AmbientProperties &ambient,
                   const Entry &property) const
    {
        const QVariant stored =
            readStoredValue(bag, property.key, property.type, defaultOf(property, ambient));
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

} // namespace forms
