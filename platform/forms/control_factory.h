// platform/forms: creating controls by their type name, as the form loader does. The standard
// controls are known; each user control registers itself once (its module's start-up, or a
// test), e.g. registerControlType<VxCont>("VxCont").
#pragma once

#include <QString>

#include <functional>

namespace forms {

class Control;
class ControlContainer;
class ControlHost;

using ControlCreator =
    std::function<Control *(ControlContainer *container, const QString &name, int index)>;

void registerControlType(const QString &typeName, ControlCreator creator);
bool isControlTypeRegistered(const QString &typeName);

// Any class with a (container, name, index) constructor.
template<typename ControlType>
void registerControlType(const QString &typeName)
{
    registerControlType(typeName, [](ControlContainer *container, const QString &name, int index) {
        return new ControlType(container, name, index);
    });
}

// A new control of the type on the container, listed in host (nullptr: the container's default
// host). nullptr for an unknown type. The control remembers its type name (designTypeName).
Control *createControl(const QString &typeName, ControlHost *host, ControlContainer *container,
                       const QString &name, int index = -1);

// The type name a control was created under (its class name for a standard control).
QString designTypeName(const Control *control);

} // namespace forms
