// platform/forms: yielding to the window system.
#include "platform/forms/do_events.h"

#include <QCoreApplication>

namespace forms {

void DoEvents()
{
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

} // namespace forms
