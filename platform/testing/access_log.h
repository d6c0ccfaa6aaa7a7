// The bag calls a control makes, for the golden tests that hold the order, the stored types and
// the defaults of its reading and writing (see forms::PropertyBag::setAccessLog).
#pragma once

#include <QString>
#include <QStringList>

namespace forms {
class PropertyBag;
class UserControl;
} // namespace forms

namespace testing_support {

// One line per bag call of the control's ReadProperties / WriteProperties.
QStringList readAccessLog(forms::UserControl &control, forms::PropertyBag &bag);
QStringList writeAccessLog(const forms::UserControl &control, forms::PropertyBag &bag);

// A text compiled into the test executable (a golden log in the tests' .qrc); a text that names
// the missing resource when there is none, so the comparison fails and says why.
QString resourceText(const QString &path);

} // namespace testing_support
