// platform/forms: members by name.
#include "platform/forms/by_name.h"

#include "platform/base/number.h"

#include <QMetaMethod>
#include <QMetaProperty>
#include <QObject>

namespace forms {

// The name is looked up among the meta-object's declared properties. A null object or an unknown
// name gives an invalid QVariant.
QVariant readMember(const QObject *object, const char *name)
{
    if (!object)
        return {};
    const int index = object->metaObject()->indexOfProperty(name);
    return index >= 0 ? object->metaObject()->property(index).read(object) : QVariant();
}

bool writeMember(QObject *object, const char *name, const QVariant &value)
{
    if (!object)
        return false;
    const int index = object->metaObject()->indexOfProperty(name);
    if (index < 0)
        return false;
    const QMetaProperty property = object->metaObject()->property(index);
    if (!property.isWritable())
        return false;
    // Sorts the target type into integer and other numeric kinds, which decide the checks that
    // follow.
    const int target = property.metaType().id();
    const bool integerTarget = target == QMetaType::Int || target == QMetaType::Short ||
                               target == QMetaType::UInt || target == QMetaType::LongLong;
    const bool numericTarget = integerTarget || target == QMetaType::Double ||
                               target == QMetaType::Float || target == QMetaType::Bool;
    // A string going into any numeric or bool property is refused outright, even one QVariant
    // could convert, such as "12".
    if (numericTarget && value.metaType().id() == QMetaType::QString)
        return false;
    QVariant converted = value;
    // Integer targets go through a double, are rounded by toInt64 and then range-checked for their
    // width. For example, 2.5 written to an Int becomes 2, and 70000 written to a Short fails. A
    // LongLong needs only toInt64 to succeed, and a UInt must lie in 0..0xFFFFFFFF.
    if (integerTarget && value.canConvert<double>()) {
        const auto whole = base::toInt64(value.toDouble());
        if (!whole)
            return false;
        const bool fits = target == QMetaType::Short  ? base::toInt16(value.toDouble()).has_value()
                          : target == QMetaType::Int  ? base::toInt32(value.toDouble()).has_value()
                          : target == QMetaType::UInt ? *whole >= 0 && *whole <= 0xFFFFFFFFll
                                                      : true;
        if (!fits)
            return false;
        // The already rounded whole number is carried on, so the convert below changes only the
        // type and never rounds again.
        converted = QVariant::fromValue(qint64(*whole));
    }
    if (!converted.convert(property.metaType()))
        return false;
    return property.write(object, converted);
}

bool callMember(QObject *object, const char *name)
{
    if (!object)
        return false;
    // Appending "()" means only a parameterless method matches, and overloads that take arguments
    // are not found.
    const QByteArray signature = QByteArray(name) + "()";
    const int index = object->metaObject()->indexOfMethod(signature.constData());
    if (index < 0)
        return false;
    // The call runs synchronously on the calling thread. The result is false if invoke fails.
    return object->metaObject()->method(index).invoke(object, Qt::DirectConnection);
}

} // namespace forms
