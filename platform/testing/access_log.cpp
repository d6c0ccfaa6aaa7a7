// The bag calls a control makes, recorded for golden tests.
#include "platform/testing/access_log.h"

#include "platform/forms/property_bag.h"
#include "platform/forms/user_control.h"

#include <QFile>

namespace testing_support {

// The log is attached only for this one call and detached before returning, so the bag never keeps
// a pointer to the local list.
QStringList readAccessLog(forms::UserControl &control, forms::PropertyBag &bag)
{
    QStringList log;
    bag.setAccessLog(&log);
    control.readProperties(bag);
    bag.setAccessLog(nullptr);
    return log;
}

QStringList writeAccessLog(const forms::UserControl &control, forms::PropertyBag &bag)
{
    QStringList log;
    // The same pairing as for reading; the const control only writes into the bag.
    bag.setAccessLog(&log);
    control.writeProperties(bag);
    bag.setAccessLog(nullptr);
    return log;
}

QString resourceText(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("(no resource %1)").arg(path);
    return QString::fromUtf8(file.readAll());
}

} // namespace testing_support
