/*
 * Decodes vertical wheel events into a key-state bit sum, a delta and rounded screen coordinates,
 * and relays them to the targets stored in one program-wide set. WheelHookSet removes any earlier
 * hook, stores the new targets and installs WheelWndProc in the control's event path. It also
 * registers a destroyed handler that resets the set. For each turn WheelWndProc writes the four
 * texts and then presses the button, reading the global set again before each step, so a handler
 * that removes or moves the hook affects only the later steps. The event is then always passed on
 * to the widget.
 */
#include "imaging/wheel_hook.h"

#include "platform/base/number.h"
#include "platform/forms/command_button.h"
#include "platform/forms/text_box.h"

#include <QWheelEvent>
#include <QWidget>

#include <utility>

namespace {

// The classic key-state bits of a wheel message.
constexpr int32_t leftButtonBit = 1;
constexpr int32_t rightButtonBit = 2;
constexpr int32_t shiftBit = 4;
constexpr int32_t controlBit = 8;
constexpr int32_t middleButtonBit = 16;
constexpr int32_t firstExtraButtonBit = 32;
constexpr int32_t secondExtraButtonBit = 64;

// The single hook state: WheelHookSet fills it, WheelHookRemove and the destroyed handler reset it
// to a default set, and WheelWndProc reads it on every step.
WheelHookTargetSet WheelHookTargets;

int32_t screenCoordinate(double value)
{
    // Rounds half to even, and NaN or a value outside int32 gives 0: -3.5 gives -4, 2.5 gives 2,
    // -1500.5 gives -1500.
    return base::toInt32(value).value_or(0);
}

// Calls a target through a copy: its handler may remove or replace the hook meanwhile.
void writeText(const WheelTextTarget &target, int32_t value)
{
    const WheelTextTarget box = target;
    if (box)
        box(QString::number(value));
}

} // namespace

std::optional<WheelMessage> decodeWheelMessage(const QWheelEvent &event)
{
    // Only the vertical delta counts; a zero delta, as from a horizontal wheel, yields no message,
    // so nothing is written or pressed.
    const int delta = event.angleDelta().y();
    if (delta == 0)
        return std::nullopt;
    WheelMessage message;
    const Qt::MouseButtons buttons = event.buttons();
    const Qt::KeyboardModifiers modifiers = event.modifiers();
    // Buttons and modifiers fold into one bit sum: Left with Shift gives 1 + 4 = 5.
    if (buttons & Qt::LeftButton)
        message.keyState |= leftButtonBit;
    if (buttons & Qt::RightButton)
        message.keyState |= rightButtonBit;
    if (modifiers & Qt::ShiftModifier)
        message.keyState |= shiftBit;
    if (modifiers & Qt::ControlModifier)
        message.keyState |= controlBit;
    if (buttons & Qt::MiddleButton)
        message.keyState |= middleButtonBit;
    if (buttons & Qt::XButton1)
        message.keyState |= firstExtraButtonBit;
    if (buttons & Qt::XButton2)
        message.keyState |= secondExtraButtonBit;
    message.delta = delta;
    message.x = screenCoordinate(event.globalPosition().x());
    message.y = screenCoordinate(event.globalPosition().y());
    return message;
}

void WheelHookSet(QWidget *control, WheelTextTarget keyStateBox, WheelTextTarget deltaBox,
                  WheelTextTarget xBox, WheelTextTarget yBox, WheelButtonTarget relayButton)
{
    // Any earlier hook goes first, on whatever widget it was, so at most one widget is hooked.
    WheelHookRemove();
    WheelHookTargets.control = control;
    WheelHookTargets.keyStateBox = std::move(keyStateBox);
    WheelHookTargets.deltaBox = std::move(deltaBox);
    WheelHookTargets.xBox = std::move(xBox);
    WheelHookTargets.yBox = std::move(yBox);
    WheelHookTargets.relayButton = std::move(relayButton);
    // A null control keeps the stored targets but installs no filter, so those targets are never
    // called.
    if (!control)
        return;
    WheelHookTargets.previousProcedure = installWindowProcedure(control, WheelWndProc);
    // A widget that goes away while hooked takes the whole hook with it, so nothing is left
    // pointing at it or at boxes that may have gone with it.
    WheelHookTargets.previousProcedure->setWindowDestroyedHandler(
        [] { WheelHookTargets = WheelHookTargetSet(); });
}

WheelTextTarget wheelTextTarget(forms::TextBox *box)
{
    if (!box)
        return {};
    // QPointer follows the box, so a box deleted later makes this target do nothing.
    return [guarded = QPointer<forms::TextBox>(box)](const QString &text) {
        if (guarded)
            guarded->setText(text);
    };
}

WheelButtonTarget wheelButtonTarget(forms::CommandButton *button)
{
    if (!button)
        return {};
    return [guarded = QPointer<forms::CommandButton>(button)] {
        if (guarded)
            guarded->setValue(true);
    };
}

void WheelHookSet(QWidget *control, forms::TextBox *keyStateBox, forms::TextBox *deltaBox,
                  forms::TextBox *xBox, forms::TextBox *yBox, forms::CommandButton *relayButton)
{
    WheelHookSet(control, wheelTextTarget(keyStateBox), wheelTextTarget(deltaBox),
                 wheelTextTarget(xBox), wheelTextTarget(yBox), wheelButtonTarget(relayButton));
}

void WheelHookRemove()
{
    // Cleared before the filter goes: a handler that runs meanwhile sees no hook.
    const QPointer<WindowProcedureFilter> filter = WheelHookTargets.previousProcedure;
    WheelHookTargets = WheelHookTargetSet();
    removeWindowProcedure(filter);
}

bool WheelWndProc(QWidget *, QEvent *event)
{
    // Every event other than a wheel passes through untouched.
    if (event->type() != QEvent::Wheel)
        return false;
    const std::optional<WheelMessage> message =
        decodeWheelMessage(*static_cast<QWheelEvent *>(event));
    if (!message)
        return false;
    // Each write reads the global set anew, so after a handler removes or replaces the hook, the
    // later writes and the button follow the new state.
    writeText(WheelHookTargets.keyStateBox, message->keyState);
    writeText(WheelHookTargets.deltaBox, message->delta);
    writeText(WheelHookTargets.xBox, message->x);
    writeText(WheelHookTargets.yBox, message->y);
    // Copied for the same reason as the text targets: its handler may replace the set while it
    // runs.
    const WheelButtonTarget button = WheelHookTargets.relayButton;
    if (button)
        button();
    // false lets the widget handle the wheel itself once the relay is done.
    return false;
}

const WheelHookTargetSet &wheelHookTargets()
{
    return WheelHookTargets;
}
