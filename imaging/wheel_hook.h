// imaging: the mouse-wheel relay. One widget of the whole program at a time has its wheel turns
// decoded into four numbers (key state, delta, x, y), written as decimal texts into up to four
// text boxes, after which a relay button is pressed; its click handler reads the texts. The
// widget still receives every event, the wheel included.
#pragma once

#include "common/subclassing.h"

#include <QPointer>
#include <QString>

#include <cstdint>
#include <functional>
#include <optional>

class QEvent;
class QWheelEvent;
class QWidget;

namespace forms {
class CommandButton;
class TextBox;
} // namespace forms

// Where a decoded number goes: receives the decimal text. Empty: no box.
using WheelTextTarget = std::function<void(const QString &text)>;
// The relay button: pressing it runs its click handler at once. Empty: no button.
using WheelButtonTarget = std::function<void()>;

// The hooked widget and where its wheel turns go. One set for the whole program.
struct WheelHookTargetSet
{
    QPointer<QWidget> control; // the hooked window; null when none
    WheelTextTarget keyStateBox;
    WheelTextTarget deltaBox;
    WheelTextTarget xBox;
    WheelTextTarget yBox;
    WheelButtonTarget relayButton;
    // The hook in the widget's event path; null when none was installed.
    QPointer<WindowProcedureFilter> previousProcedure;
};

// One wheel message, decoded.
struct WheelMessage
{
    int32_t keyState = 0; // left button 1, right 2, Shift 4, Ctrl 8, middle 16, extra 32 and 64
    int32_t delta = 0;    // 120 per notch, positive away from the user
    int32_t x = 0;        // cursor position on the screen
    int32_t y = 0;
};

// The classic wheel message for a Qt wheel event; empty for an event that is no vertical wheel
// turn (a horizontal wheel, the start and end of a touchpad scroll).
std::optional<WheelMessage> decodeWheelMessage(const QWheelEvent &event);

// Removes any hook, stores the targets and hooks control (when not null): each wheel turn on it
// fills the boxes that are given and presses the button. A destroyed control unhooks itself.
void WheelHookSet(QWidget *control, WheelTextTarget keyStateBox, WheelTextTarget deltaBox,
                  WheelTextTarget xBox, WheelTextTarget yBox, WheelButtonTarget relayButton);

// The form runtime's boxes and button. Each is held weakly: one that has gone by the time a
// wheel turn arrives is skipped, never touched. A null box or button gives an empty target.
WheelTextTarget wheelTextTarget(forms::TextBox *box);
WheelButtonTarget wheelButtonTarget(forms::CommandButton *button);

// WheelHookSet with the form runtime's controls: the texts go into the boxes' Text, the button
// is pressed by setting its Value to true. control is the window to hook (a picture box's
// hWnd()).
void WheelHookSet(QWidget *control, forms::TextBox *keyStateBox, forms::TextBox *deltaBox,
                  forms::TextBox *xBox, forms::TextBox *yBox, forms::CommandButton *relayButton);

// Gives the hooked widget its own handling back and forgets all targets. Harmless without a
// hook, whoever set it.
void WheelHookRemove();
// The replacement procedure: relays a wheel turn, then lets every event through (false).
bool WheelWndProc(QWidget *window, QEvent *event);

// The current hook state (WheelHookTargets).
const WheelHookTargetSet &wheelHookTargets();
