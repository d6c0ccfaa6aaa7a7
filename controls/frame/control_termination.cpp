// controls/frame: the TerminateControl sweep.
#include "controls/frame/control_termination.h"

#include "controls/frame/control_protocol.h"
#include "platform/forms/by_name.h"
#include "platform/forms/control.h"
#include "platform/forms/control_host.h"

#include <QObject>
#include <QPointer>

void TerminateFormControls(forms::ControlHost *frm)
{
    // A null window is ignored, so callers need not check it first.
    if (!frm)
        return;
    QList<QObject *> controls;
    for (forms::Control *control : frm->controls())
        controls.append(control);
    TerminateControls(controls);
}

int TerminateControls(const QList<QObject *> &controls)
{
    // A control's TerminateControl may delete others of the list; guarded pointers see that.
    QList<QPointer<QObject>> pending;
    // All guarded pointers are taken before any call. A control deleted by an earlier
    // TerminateControl then reads as null and is skipped.
    pending.reserve(controls.size());
    for (QObject *control : controls)
        pending.append(control);

    int calls = 0;
    for (const QPointer<QObject> &control : pending) {
        // Only calls that callMember reports as made are counted. For example, three family
        // controls among ten controls give 3.
        if (control && forms::callMember(control.data(), VxControlProtocol::TerminateControl))
            ++calls;
    }
    return calls;
}
