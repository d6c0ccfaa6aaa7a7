// controls/frame: the design-time range rule that every control of the family applies to its
// numeric properties. A value outside its range is replaced (also at run time) and the caller's
// variable receives the replacement; the message is shown at design time only, with the
// critical-stop icon and an OK button, titled with the control's class name.
#pragma once

#include "platform/forms/stored_properties.h"

#include <QString>

#include <cstdint>

// "Die 'Name' Eigenschaft muß zwischen lower und upper liegen !"
QString PropertyRangeText(const QString &property, int32_t lower, int32_t upper);

// Shows the range message unless the host runs the control (userMode).
void ShowPropertyRangeMessage(const QString &className, bool userMode, const QString &property,
                              int32_t lower, int32_t upper);

// Keeps value when it lies within lower..upper; otherwise shows the message and writes
// replacement into value. True when the value was kept.
template<typename Integer>
bool EnforcePropertyRange(Integer &value, int32_t lower, int32_t upper, Integer replacement,
                          const QString &property, const QString &className, bool userMode)
{
    if (value >= lower && value <= upper)
        return true;
    ShowPropertyRangeMessage(className, userMode, property, lower, upper);
    value = replacement;
    return false;
}

// The range a control's stored-property description gives key, held as EnforcePropertyRange
// holds it; a key without a range keeps every value.
template<typename Control, typename Integer>
bool EnforceStoredRange(const forms::StoredProperties<Control> &properties, const QString &key,
                        Integer &value, const QString &className, bool userMode)
{
    const auto &range = properties.rangeOf(key);
    if (!range)
        return true;
    return EnforcePropertyRange<Integer>(value, range->lower, range->upper,
                                         Integer(range->replacement), key, className, userMode);
}
