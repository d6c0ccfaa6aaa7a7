// platform/forms: reaching a member of a control by its name (the late-bound calls of the
// classic code). A member the object lacks gives an invalid value or false, never a crash and no
// warning on the console.
#pragma once

#include <QVariant>

class QObject;

namespace forms {

// The property's value; invalid for a missing object or property.
QVariant readMember(const QObject *object, const char *name);
// Writes the property; false when it is missing, read-only or the value does not convert. Text
// is not turned into numbers here: callers (property pages) convert it with the strict number
// rules of platform/base first. Numbers going into integer properties round half to even and
// fail on overflow.
bool writeMember(QObject *object, const char *name, const QVariant &value);
// Calls a method without arguments (its result, if any, is dropped); false when it is missing.
bool callMember(QObject *object, const char *name);

} // namespace forms
