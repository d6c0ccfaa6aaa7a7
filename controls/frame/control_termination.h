// controls/frame: the sweep that asks every control of a window to let go of its references
// before the window goes.
#pragma once

#include <QList>

class QObject;

namespace forms {
class ControlHost;
}

// Calls TerminateControl on every control of the window's collection (nested ones included), in
// the collection's order. The main window calls it when it unloads, the settings dialog when it
// is about to close. Standard controls have no such member and are skipped.
void TerminateFormControls(forms::ControlHost *frm);

// Calls TerminateControl by name on each object in order. Objects without the member and objects
// deleted meanwhile are skipped; the sweep always goes on. Returns how many calls were made.
int TerminateControls(const QList<QObject *> &controls);
