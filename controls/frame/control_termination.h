// controls/frame: the sweep that asks every control of a window to let go of its references
// before the window goes.
#pragma once

#include <QList>

class QObject;

// Calls TerminateControl by name on each object in order. Objects without the member (every
// standard control) and objects deleted meanwhile are skipped; the sweep always goes on.
// Returns how many calls were made.
int TerminateControls(const QList<QObject *> &controls);
