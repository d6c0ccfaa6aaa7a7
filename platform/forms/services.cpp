// platform/forms: the services in force.
#include "platform/forms/services.h"

#include "platform/forms/qt_services.h"

namespace forms {

namespace {

// Stays null until installServices is called; while it is null, services() falls back to the Qt
// instance.
Services *installedServices = nullptr;

Services &defaultServices()
{
    // The function-local static is created on first use and is never replaced by installServices.
    static QtServices instance;
    return instance;
}

} // namespace

Services::~Services() = default;

Services &services()
{
    return installedServices ? *installedServices : defaultServices();
}

Services *installServices(Services *replacement)
{
    // The previous object is returned so the caller can put it back, as ScopedServices does on
    // destruction.
    Services *previous = installedServices;
    installedServices = replacement;
    return previous;
}

int MsgBox(const QString &prompt, int style, const QString &title)
{
    return services().messageBox(prompt, style, title);
}

} // namespace forms
