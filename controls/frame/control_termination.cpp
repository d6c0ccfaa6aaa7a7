// controls/frame: the TerminateControl sweep.
#include "controls/frame/control_termination.h"

#include "controls/frame/control_protocol.h"

#include <QMetaMethod>
#include <QObject>
#include <QPointer>

namespace {

// The method TerminateControl() without arguments, or an invalid one when the object has none.
QMetaMethod terminateMethod(const QObject *control)
{
    const QMetaObject *meta = control->metaObject();
    const int index = meta->indexOfMethod(QMetaObject::normalizedSignature("TerminateControl()"));
    return index >= 0 ? meta->method(index) : QMetaMethod();
}

} // namespace

int TerminateControls(const QList<QObject *> &controls)
{
    // A control's TerminateControl may delete others of the list; guarded pointers see that.
    QList<QPointer<QObject>> pending;
    pending.reserve(controls.size());
    for (QObject *control : controls)
        pending.append(control);

    int calls = 0;
    for (const QPointer<QObject> &control : pending) {
        if (!control)
            continue;
        const QMetaMethod method = terminateMethod(control);
        if (method.isValid() && method.invoke(control.data(), Qt::DirectConnection))
            ++calls;
    }
    return calls;
}
