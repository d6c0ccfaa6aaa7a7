// platform/forms: the controls collection.
#include "platform/forms/control_host.h"

#include "platform/forms/control.h"

namespace forms {

ControlHost::~ControlHost() = default;

QList<Control *> ControlHost::controls() const
{
    return controls_;
}

Control *ControlHost::control(const QString &name) const
{
    Control *found = nullptr;
    for (Control *candidate : controls_) {
        // Among the case-insensitive name matches the smallest Index wins: for elements created
        // with indexes 3, 1, 2 the one with index 1 is returned, and on equal indexes the first
        // created stays.
        if (candidate->Name().compare(name, Qt::CaseInsensitive) != 0)
            continue;
        if (!found || candidate->Index() < found->Index())
            found = candidate;
    }
    return found;
}

Control *ControlHost::control(const QString &name, int index) const
{
    // Returns the first control in creation order whose index and name both match.
    for (Control *candidate : controls_) {
        if (candidate->Index() == index &&
            candidate->Name().compare(name, Qt::CaseInsensitive) == 0)
            return candidate;
    }
    return nullptr;
}

void ControlHost::notifyAmbientChanged(const QString &name)
{
    // The loop runs over a copy because an ambientChanged handler may add or remove controls,
    // which would change controls_ while it is being iterated.
    const QList<Control *> snapshot = controls_;
    for (Control *control : snapshot)
        control->ambientChanged(name);
}

void ControlHost::addControl(Control *control)
{
    controls_.append(control);
}

void ControlHost::removeControl(Control *control)
{
    // removeOne drops only the first occurrence of the pointer.
    controls_.removeOne(control);
}

} // namespace forms
