// platform/forms: Qt's keys and buttons in the classic codes the handlers test.
#pragma once

#include <Qt>

#include <cstdint>

class QKeyEvent;

namespace forms {

// Shift masks of the key and mouse events.
namespace ShiftMask {
constexpr int16_t Shift = 1;
constexpr int16_t Ctrl = 2;
constexpr int16_t Alt = 4;
} // namespace ShiftMask

// Button masks of the mouse events.
namespace ButtonMask {
constexpr int16_t Left = 1;
constexpr int16_t Right = 2;
constexpr int16_t Middle = 4;
} // namespace ButtonMask

// The classic key code of a Qt key (65 for A, 13 for Return, 112 for F1...); 0 for keys that
// have none. keypad selects the number-pad codes (96-111) for digits and operators.
int16_t keyCodeFromQtKey(int qtKey, bool keypad = false);
// The key code of a key event (keypad taken from its modifiers).
int16_t keyCodeFromEvent(const QKeyEvent &event);

int16_t shiftMaskFromModifiers(Qt::KeyboardModifiers modifiers);

// The character a key press types, as the classic key ascii: the UTF-16 code unit of its text,
// with the control keys as control characters (Backspace 8, Tab 9, Return 13, Escape 27,
// Ctrl+C 3, Ctrl+V 22, Ctrl+X 24...). 0 when the key types nothing.
int16_t keyAsciiFromEvent(const QKeyEvent &event);

int16_t buttonFromQt(Qt::MouseButton button);
int16_t buttonMaskFromQt(Qt::MouseButtons buttons);

} // namespace forms
