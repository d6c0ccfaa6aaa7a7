// controls/cards: a run of entries of a control's stored-property description, initialised or
// written, for the procedures that put a step of their own between two entries (the card manager
// parses its card lists after the last list and before the geometry values). Reading has its own
// run, forms::StoredProperties::readFromTo.
#pragma once

#include "platform/forms/stored_properties.h"

#include <span>

namespace stored_property_runs {

// The entries from first to last in the description's order; a key the description lacks, or a
// last entry that stands before the first, aborts as any unknown key does.
template<typename Control>
std::span<const typename forms::StoredProperties<Control>::Entry>
entriesFromTo(const forms::StoredProperties<Control> &properties, const char *first,
              const char *last)
{
    const auto *firstEntry = &properties.entry(QString::fromLatin1(first));
    const auto *lastEntry = &properties.entry(QString::fromLatin1(last));
    if (lastEntry < firstEntry)
        forms::failOnUnknownStoredKey(QString::fromLatin1(last));
    return {firstEntry, lastEntry + 1};
}

// What InitProperties gives a new instance, for the initialised entries of the run.
template<typename Control>
void initialiseFromTo(const forms::StoredProperties<Control> &properties, Control &control,
                      const forms::AmbientProperties &ambient, const char *first, const char *last)
{
    for (const auto &property : entriesFromTo(properties, first, last)) {
        if (property.initialised)
            property.set(control, properties.initialValueOf(property, ambient));
    }
}

// WriteProperties for the entries of the run, as writeAll writes each of them.
template<typename Control>
void writeFromTo(const forms::StoredProperties<Control> &properties, forms::PropertyBag &bag,
                 const Control &control, const forms::AmbientProperties &ambient, const char *first,
                 const char *last)
{
    for (const auto &property : entriesFromTo(properties, first, last))
        forms::writeStoredValue(bag, property.key, property.type, property.get(control),
                                properties.defaultOf(property, ambient), property.alwaysWritten);
}

} // namespace stored_property_runs
