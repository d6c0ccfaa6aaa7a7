// platform/forms: key and button mapping.
#include "platform/forms/key_mapping.h"

#include <QKeyEvent>

namespace forms {

int16_t keyCodeFromQtKey(int qtKey, bool keypad)
{
    // Qt's codes for A-Z and for the main-keyboard digits equal the classic codes (Key_A is 65),
    // so they pass through unchanged.
    if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z)
        return int16_t(qtKey);
    if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9)
        return int16_t(keypad ? 96 + (qtKey - Qt::Key_0) : qtKey);
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F24)
        return int16_t(112 + (qtKey - Qt::Key_F1));
    // Keypad operators are handled before the main switch, because Plus, Minus, Comma and Period
    // also appear there with main-keyboard codes. Keypad comma and keypad period both give 110.
    if (keypad) {
        switch (qtKey) {
        case Qt::Key_Asterisk:
            return 106;
        case Qt::Key_Plus:
            return 107;
        case Qt::Key_Minus:
            return 109;
        case Qt::Key_Period:
        case Qt::Key_Comma:
            return 110;
        case Qt::Key_Slash:
            return 111;
        default:
            break;
        }
    }
    switch (qtKey) {
    case Qt::Key_Backspace:
        return 8;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        // Backtab, which is what Shift+Tab arrives as, also reports Tab's 9.
        return 9;
    case Qt::Key_Clear:
        return 12;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return 13;
    case Qt::Key_Shift:
        return 16;
    case Qt::Key_Control:
        return 17;
    case Qt::Key_Alt:
        return 18;
    case Qt::Key_Pause:
        return 19;
    case Qt::Key_CapsLock:
        return 20;
    case Qt::Key_Escape:
        return 27;
    case Qt::Key_Space:
        return 32;
    case Qt::Key_PageUp:
        return 33;
    case Qt::Key_PageDown:
        return 34;
    case Qt::Key_End:
        return 35;
    case Qt::Key_Home:
        return 36;
    case Qt::Key_Left:
        return 37;
    case Qt::Key_Up:
        return 38;
    case Qt::Key_Right:
        return 39;
    case Qt::Key_Down:
        return 40;
    case Qt::Key_Print:
        return 44;
    case Qt::Key_Insert:
        return 45;
    case Qt::Key_Delete:
        return 46;
    case Qt::Key_Help:
        return 47;
    case Qt::Key_Menu:
        return 93;
    case Qt::Key_NumLock:
        return 144;
    case Qt::Key_ScrollLock:
        return 145;
    case Qt::Key_Semicolon:
        return 186;
    case Qt::Key_Plus:
    // Plus and Equal both give 187.
    case Qt::Key_Equal:
        return 187;
    case Qt::Key_Comma:
        return 188;
    case Qt::Key_Minus:
        return 189;
    case Qt::Key_Period:
        return 190;
    default:
        // Any key not listed, including accented letters, maps to 0.
        return 0;
    }
}

int16_t keyCodeFromEvent(const QKeyEvent &event)
{
    // The keypad flag comes from the event's modifiers, so keypad digits and operators get their
    // pad codes.
    return keyCodeFromQtKey(event.key(), event.modifiers().testFlag(Qt::KeypadModifier));
}

int16_t shiftMaskFromModifiers(Qt::KeyboardModifiers modifiers)
{
    // Flags are combined: Shift+Ctrl gives 1 | 2 = 3. Other modifiers, such as Meta, add nothing.
    int16_t mask = 0;
    if (modifiers.testFlag(Qt::ShiftModifier))
        mask |= ShiftMask::Shift;
    if (modifiers.testFlag(Qt::ControlModifier))
        mask |= ShiftMask::Ctrl;
    if (modifiers.testFlag(Qt::AltModifier))
        mask |= ShiftMask::Alt;
    return mask;
}

int16_t keyAsciiFromEvent(const QKeyEvent &event)
{
    // These keys are checked before the modifiers, so they keep their code even with modifiers
    // held: Ctrl+Return still gives 13.
    switch (event.key()) {
    case Qt::Key_Backspace:
        return 8;
    case Qt::Key_Tab:
        return 9;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return 13;
    case Qt::Key_Escape:
        return 27;
    default:
        break;
    }
    const bool control = event.modifiers().testFlag(Qt::ControlModifier);
    const bool alt = event.modifiers().testFlag(Qt::AltModifier);
    // Ctrl+A gives 1 and Ctrl+C gives 3. Ctrl together with Alt is not treated as a control
    // character and falls to the 0 below.
    if (control && !alt && event.key() >= Qt::Key_A && event.key() <= Qt::Key_Z)
        return int16_t(event.key() - Qt::Key_A + 1);
    if (control || alt)
        return 0;
    const QString text = event.text();
    if (text.isEmpty())
        return 0;
    // Only the first code unit of the text counts, so a character outside the Basic Multilingual
    // Plane yields its high surrogate.
    const char16_t unit = text.at(0).unicode();
    // Code units above 0x7FFF come out negative, as the classic 16-bit value did.
    return static_cast<int16_t>(unit);
}

int16_t buttonFromQt(Qt::MouseButton button)
{
    // Buttons other than these three give 0.
    switch (button) {
    case Qt::LeftButton:
        return ButtonMask::Left;
    case Qt::RightButton:
        return ButtonMask::Right;
    case Qt::MiddleButton:
        return ButtonMask::Middle;
    default:
        return 0;
    }
}

int16_t buttonMaskFromQt(Qt::MouseButtons buttons)
{
    // Several buttons combine, so left and middle held gives 1 | 4 = 5.
    int16_t mask = 0;
    if (buttons.testFlag(Qt::LeftButton))
        mask |= ButtonMask::Left;
    if (buttons.testFlag(Qt::RightButton))
        mask |= ButtonMask::Right;
    if (buttons.testFlag(Qt::MiddleButton))
        mask |= ButtonMask::Middle;
    return mask;
}

} // namespace forms
