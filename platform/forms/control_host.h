// platform/forms: what keeps a controls collection (a form, or a user control for its own
// constituent parts) and gives its controls their ambient values.
#pragma once

#include "platform/base/ole_color.h"
#include "platform/forms/font.h"

#include <QList>
#include <QPointer>
#include <QString>

namespace forms {

class Control;

class ControlHost
{
public:
    virtual ~ControlHost();

    // Every control of the collection, nested ones included, in creation order.
    QList<Control *> controls() const;
    // The control of that name (without regard to case, as names were compared), or nullptr. For
    // a control array the element with the lowest index.
    Control *control(const QString &name) const;
    // The element of a control array, or nullptr.
    Control *control(const QString &name, int index) const;

    // Ambient values, as the host's controls see them.
    virtual bool ambientUserMode() const = 0;
    virtual base::OleColor ambientBackColor() const = 0;
    virtual base::OleColor ambientForeColor() const = 0;
    virtual Font ambientFont() const = 0;

    // A user control reports a changed property (the host's design data changed).
    virtual void propertyChanged(Control *, const QString &) {}

protected:
    // Tells every user control of the collection that an ambient value changed.
    void notifyAmbientChanged(const QString &name);

private:
    friend class Control;
    void addControl(Control *control);
    void removeControl(Control *control);

    QList<Control *> controls_;
};

} // namespace forms
