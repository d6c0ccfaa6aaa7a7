// Events with arguments by reference, key mapping and the order of mouse events.
#include "platform/forms/event.h"
#include "platform/forms/form.h"
#include "platform/forms/image_control.h"
#include "platform/forms/key_mapping.h"
#include "platform/forms/label.h"
#include "platform/forms/text_box.h"
#include "platform/forms/timer.h"
#include "platform/testing/test_support.h"

#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>

#include <gtest/gtest.h>

namespace {

using namespace forms;

// sendEvent delivers synchronously, so every handler has run before this returns and the target
// needs no focus.
void sendKey(QWidget *target, int key, const QString &text, Qt::KeyboardModifiers modifiers = {})
{
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    QCoreApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
    QCoreApplication::sendEvent(target, &release);
}

void sendMouse(QWidget *target, QEvent::Type type, QPoint position,
               Qt::MouseButton button = Qt::LeftButton)
{
    // On release the button is already up, so no buttons are held; press and double-click report
    // the button as held.
    const Qt::MouseButtons held =
        type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
    QMouseEvent event(type, position, target->mapToGlobal(position), button, held, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &event);
}

// The argument is passed by reference: the first handler sees 65 and sets 7, and the second
// handler and the raiser both see 7. After the disconnect only one handler runs, so seen grows to
// three entries.
TEST(Event, HandlersRunInOrderAndSeeTheRaisersVariables)
{
    Event<int16_t &> event;
    QList<int> seen;
    event.connect([&](int16_t &value) {
        seen.append(value);
        value = 7;
    });
    const int second = event.connect([&](int16_t &value) { seen.append(value); });
    int16_t value = 65;
    EXPECT_TRUE(event.raise(value));
    EXPECT_EQ(value, 7);
    EXPECT_EQ(seen, (QList<int>{65, 7}));
    event.disconnect(second);
    event.raise(value);
    EXPECT_EQ(seen.size(), 3);
}

// raise returns false once a handler has deleted the event's owner, and the handlers after it do
// not run.
TEST(Event, AHandlerThatDestroysTheOwnerStopsTheRaise)
{
    struct Owner
    {
        Event<> changed;
    };
    auto *owner = new Owner;
    int later = 0;
    owner->changed.connect([&] { delete owner; });
    owner->changed.connect([&] { ++later; });
    EXPECT_FALSE(owner->changed.raise());
    EXPECT_EQ(later, 0);
}

// The first handler removes "later" and "self" before their turn and connects "added", which does
// not run in the same raise. On the second raise, "added" runs after "first" while the new copy it
// connects waits again.
TEST(Event, DisconnectingDuringARaiseTakesEffectAtOnce)
{
    Event<> event;
    QList<QString> ran;
    int later = 0;
    int self = 0;
    event.connect([&] {
        ran.append("first");
        event.disconnect(later);
        event.disconnect(self);
        event.connect([&] { ran.append("added"); });
    });
    self = event.connect([&, text = QString("self")] {
        // Its own disconnection must not destroy the function while it runs.
        event.disconnect(self);
        ran.append(text);
    });
    later = event.connect([&] { ran.append("later"); });
    EXPECT_TRUE(event.raise());
    // "self" was disconnected by the first handler before its turn; a handler connected during
    // the raise waits for the next one.
    EXPECT_EQ(ran, (QList<QString>{"first"}));
    ran.clear();
    EXPECT_TRUE(event.raise());
    EXPECT_EQ(ran, (QList<QString>{"first", "added"}));

    // The handler disconnects itself and then still uses its captured text. A raise with no
    // handlers left returns true.
    Event<> single;
    int selfOnly = 0;
    QList<QString> seen;
    selfOnly = single.connect([&, text = QString("once")] {
        single.disconnect(selfOnly);
        seen.append(text);
    });
    EXPECT_TRUE(single.raise());
    EXPECT_TRUE(single.raise());
    EXPECT_EQ(seen, (QList<QString>{"once"}));
    EXPECT_FALSE(single.hasHandlers());
}

// The handlers run in connection order: survivor, the deleter, then doomed. The deleter destroys
// doomed, whose destructor disconnects its handler, so only survivor appends 1 + 100 = 101. On the
// second raise the delete of a null pointer does nothing and survivor appends 102.
TEST(Event, AHandlerWhoseOwnerAnEarlierHandlerDeletesDoesNotRun)
{
    // A listener holds a handler on someone else's event and disconnects it when it goes.
    struct Listener
    {
        Listener(Event<int &> &event, QList<int> *seen)
            : event_(event)
            , seen_(seen)
        {
            id_ = event_.connect([this](int &value) { seen_->append(value + offset_); });
        }
        ~Listener() { event_.disconnect(id_); }
        Event<int &> &event_;
        QList<int> *seen_;
        int offset_ = 100;
        int id_ = 0;
    };
    Event<int &> event;
    QList<int> seen;
    Listener survivor(event, &seen);
    Listener *doomed = nullptr;
    event.connect([&](int &) {
        delete doomed;
        doomed = nullptr;
    });
    doomed = new Listener(event, &seen);
    int value = 1;
    EXPECT_TRUE(event.raise(value)) << "the event's owner is still there";
    EXPECT_EQ(seen, (QList<int>{101}));
    value = 2;
    EXPECT_TRUE(event.raise(value));
    EXPECT_EQ(seen, (QList<int>{101, 102}));
}

// One row: a Qt key with its modifiers and text, and the KeyCode and KeyAscii expected from it.
struct KeyCase
{
    int qtKey;
    Qt::KeyboardModifiers modifiers;
    QString text;
    int16_t keyCode;
    int16_t keyAscii;
};

TEST(KeyMapping, QtKeysBecomeClassicCodes)
{
    // The keypad 5 gets its own KeyCode (101) but keeps KeyAscii 53. Ctrl+V and Ctrl+X with empty
    // text still give 22 and 24. Keys with no character, such as F1, give KeyAscii 0, and keys
    // with no classic code give KeyCode 0.
    const KeyCase cases[] = {
        {Qt::Key_A, {}, "a", 65, 97},
        {Qt::Key_A, Qt::ShiftModifier, "A", 65, 65},
        {Qt::Key_5, {}, "5", 53, 53},
        {Qt::Key_5, Qt::KeypadModifier, "5", 101, 53},
        {Qt::Key_Return, {}, "\r", 13, 13},
        {Qt::Key_Enter, Qt::KeypadModifier, "\r", 13, 13},
        {Qt::Key_Backspace, {}, "\b", 8, 8},
        {Qt::Key_Tab, {}, "\t", 9, 9},
        {Qt::Key_Escape, {}, "\x1b", 27, 27},
        {Qt::Key_C, Qt::ControlModifier, "\x03", 67, 3},
        {Qt::Key_V, Qt::ControlModifier, "", 86, 22},
        {Qt::Key_X, Qt::ControlModifier, "", 88, 24},
        {Qt::Key_F1, {}, "", 112, 0},
        {Qt::Key_Delete, {}, "", 46, 0},
        {Qt::Key_Left, {}, "", 37, 0},
        {Qt::Key_Adiaeresis, {}, QString(QChar(0xE4)), 0, 0xE4},
        {Qt::Key_unknown, {}, QString(QChar(0x20AC)), 0, int16_t(0x20AC)},
    };
    for (const KeyCase &c : cases) {
        const QKeyEvent event(QEvent::KeyPress, c.qtKey, c.modifiers, c.text);
        EXPECT_EQ(keyCodeFromEvent(event), c.keyCode) << c.qtKey;
        EXPECT_EQ(keyAsciiFromEvent(event), c.keyAscii) << c.qtKey;
    }
    EXPECT_EQ(shiftMaskFromModifiers(Qt::ShiftModifier | Qt::AltModifier), 5);
    EXPECT_EQ(shiftMaskFromModifiers(Qt::ControlModifier), 2);
    EXPECT_EQ(buttonMaskFromQt(Qt::LeftButton | Qt::MiddleButton), 5);
    EXPECT_EQ(buttonFromQt(Qt::RightButton), 2);
}

// Each key adds Down, Press and Up, so the fourth key's Down is at index 9. 'a' becomes 'A', 'x'
// is swallowed, ',' becomes '.', and 'b' becomes 'B', giving "A.B" with three changes.
TEST(KeyEvents, KeyAsciiZeroSwallowsAndAnotherValueTypesThatCharacter)
{
    Form form;
    TextBox box(&form, "txt");
    QList<QString> order;
    box.KeyDown.connect([&](int16_t &code, int16_t &shift) {
        order.append(QStringLiteral("Down %1/%2").arg(code).arg(shift));
    });
    box.KeyUp.connect(
        [&](int16_t &code, int16_t &) { order.append(QStringLiteral("Up %1").arg(code)); });
    box.KeyPress.connect([&](int16_t &ascii) {
        order.append(QStringLiteral("Press %1").arg(ascii));
        if (ascii == 'x')
            ascii = 0;
        else if (ascii >= 'a' && ascii <= 'z')
            ascii = int16_t(ascii - 32); // upper case
        else if (ascii == ',')
            ascii = '.';
    });
    int changes = 0;
    box.Change.connect([&] { ++changes; });
    sendKey(box.widget(), Qt::Key_A, "a");
    sendKey(box.widget(), Qt::Key_X, "x");
    sendKey(box.widget(), Qt::Key_Comma, ",");
    sendKey(box.widget(), Qt::Key_B, "b", Qt::ShiftModifier);
    EXPECT_EQ(box.Text(), "A.B");
    EXPECT_EQ(changes, 3);
    EXPECT_EQ(order.mid(0, 3), (QList<QString>{"Down 65/0", "Press 97", "Up 65"}));
    // A swallowed key still raises KeyDown and KeyPress; only the character is dropped.
    EXPECT_EQ(order.at(3), "Down 88/0");
    EXPECT_EQ(order.at(4), "Press 120");
    EXPECT_EQ(order.at(9), "Down 66/1");
}

TEST(KeyEvents, SwallowingBackspaceKeepsTheText)
{
    Form form;
    TextBox box(&form, "txt");
    box.setText("ab");
    // The caret after "b" means an unswallowed backspace would delete that character.
    box.setSelStart(2);
    box.KeyPress.connect([](int16_t &ascii) {
        if (ascii == 8)
            ascii = 0;
    });
    sendKey(box.widget(), Qt::Key_Backspace, "\b");
    EXPECT_EQ(box.Text(), "ab");
}

TEST(MouseEvents, ClickOrderAndDoubleClickOrderAreTheClassicOnes)
{
    Form form;
    form.resize(300, 200);
    Label label(&form, "lbl");
    // 150 twips to 10 pixels is 15 twips per pixel, so the point (2, 3) reports 30,45.
    label.Move(150, 150, 1500, 600); // 10,10 100x40 pixels
    QList<QString> order;
    label.MouseDown.connect([&](int16_t &button, int16_t &, float &x, float &y) {
        order.append(QStringLiteral("Down %1 %2,%3").arg(button).arg(x).arg(y));
    });
    label.MouseUp.connect([&](int16_t &button, int16_t &, float &, float &) {
        order.append(QStringLiteral("Up %1").arg(button));
    });
    label.Click.connect([&] { order.append("Click"); });
    label.DblClick.connect([&] { order.append("DblClick"); });
    QWidget *widget = label.widget();
    sendMouse(widget, QEvent::MouseButtonPress, {2, 3});
    sendMouse(widget, QEvent::MouseButtonRelease, {2, 3});
    // The double-click event raises DblClick and no second Down or Click; the release that follows
    // raises only Up.
    sendMouse(widget, QEvent::MouseButtonDblClick, {2, 3});
    sendMouse(widget, QEvent::MouseButtonRelease, {2, 3});
    // Positions in the container's units (twips) relative to the label.
    EXPECT_EQ(order, (QList<QString>{"Down 1 30,45", "Up 1", "Click", "DblClick", "Up 1"}));
    order.clear();
    // A right-button press and release raise Down and Up but no Click.
    sendMouse(widget, QEvent::MouseButtonPress, {2, 3}, Qt::RightButton);
    sendMouse(widget, QEvent::MouseButtonRelease, {2, 3}, Qt::RightButton);
    EXPECT_EQ(order, (QList<QString>{"Down 2 30,45", "Up 2"}));
}

TEST(MouseEvents, WindowlessImageGetsTheMouseThroughItsContainer)
{
    Form form;
    form.resize(300, 200);
    Image image(&form, "img");
    image.setStretch(true);
    // At 15 twips per pixel, form point 25,25 lies 5 pixels inside the image, which is 75 twips;
    // point 100,100 lies outside it.
    image.Move(300, 300, 600, 600); // 20,20 40x40 pixels
    int clicks = 0;
    float downX = -1;
    image.Click.connect([&] { ++clicks; });
    image.MouseDown.connect([&](int16_t &, int16_t &, float &x, float &) { downX = x; });
    // The image has no widget of its own, so the mouse is sent to the form, which passes it to the
    // windowless control under the point.
    sendMouse(&form, QEvent::MouseButtonPress, {25, 25});
    sendMouse(&form, QEvent::MouseButtonRelease, {25, 25});
    EXPECT_EQ(clicks, 1);
    EXPECT_FLOAT_EQ(downX, 75.f);
    sendMouse(&form, QEvent::MouseButtonPress, {100, 100});
    sendMouse(&form, QEvent::MouseButtonRelease, {100, 100});
    EXPECT_EQ(clicks, 1);
    // A label above the image takes the click for itself.
    Label label(&form, "lbl");
    // The label covers 20,20 to 40,40 pixels, over the image's corner.
    label.Move(300, 300, 300, 300);
    int labelClicks = 0;
    label.Click.connect([&] { ++labelClicks; });
    sendMouse(label.widget(), QEvent::MouseButtonPress, {2, 2});
    sendMouse(label.widget(), QEvent::MouseButtonRelease, {2, 2});
    EXPECT_EQ(labelClicks, 1);
    EXPECT_EQ(clicks, 1);
}

} // namespace

namespace {

TEST(FocusEvents, GotFocusAndLostFocusFollowTheFocus)
{
    forms::Form form;
    forms::TextBox first(&form, "txtA");
    forms::TextBox second(&form, "txtB");
    QList<QString> log;
    first.GotFocus.connect([&] { log.append("A got"); });
    first.LostFocus.connect([&] { log.append("A lost"); });
    second.GotFocus.connect([&] { log.append("B got"); });
    // The form is shown and made active so that SetFocus moves the real focus; processEvents
    // delivers the pending focus events.
    form.show();
    QApplication::setActiveWindow(&form);
    first.SetFocus();
    second.SetFocus();
    QCoreApplication::processEvents();
    EXPECT_EQ(log, (QList<QString>{"A got", "A lost", "B got"}));
}

TEST(TimerControl, TicksWhileEnabledWithAnInterval)
{
    forms::Form form;
    forms::Timer timer(&form, "tmr");
    int ticks = 0;
    timer.TimerEvent.connect([&] {
        // Disabling the timer on the second tick ends the wait loop below.
        if (++ticks == 2)
            timer.setEnabled(false);
    });
    timer.setInterval(1);
    QElapsedTimer guard;
    guard.start();
    // Events are processed in waits of up to 50 ms, and the 5000 ms guard keeps a timer that never
    // fires from hanging the test.
    while (timer.Enabled() && guard.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    EXPECT_EQ(ticks, 2);
    timer.setEnabled(true);
    timer.setInterval(0); // no interval: no ticks
    QCoreApplication::processEvents();
    EXPECT_EQ(ticks, 2);
}

} // namespace
