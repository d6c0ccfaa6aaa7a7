// app/window: the controls the windows find by name in their designs, with the type each has to
// be. The windows look their controls up through these lists only, and a test loads each design
// file against them: a control that a design lost or changed fails that test instead of silently
// switching off the feature it drives.
#pragma once

#include <span>

struct QMetaObject;

namespace forms {
class Control;
class ControlHost;
} // namespace forms

struct DesignControl
{
    const char *name;
    const QMetaObject *type;
    // The indexes of a control array; -1 for a single control.
    int firstIndex = -1;
    int lastIndex = -1;
};

std::span<const DesignControl> mainWindowControls();
std::span<const DesignControl> settingsDialogControls();

// The control of that name (and index) in the design, or nullptr. Asking for a name or index the
// list does not hold is a programming error (asserted), so the list cannot fall behind the code.
forms::Control *designControl(const forms::ControlHost &design, std::span<const DesignControl> list,
                              const char *name, int index = -1);
