/*
 * Checks the wheel relay end to end through one shared log. RecordingWidget logs what reaches its
 * own event handling, and the text and button targets append to the same list. One comparison
 * therefore shows the order: key, delta, x and y texts, then the click, then the widget's own
 * wheel. The tests cover the key-state bits and coordinate rounding, input that passes through,
 * removal and re-hooking, and destruction of the hooked widget or its targets. They also cover
 * handlers that change the hook in the middle of a relay. A second fixture drives the form-runtime
 * overload with a hidden text box and a hidden button.
 */
#include "imaging/wheel_hook.h"

#include "platform/base/number.h"
#include "platform/forms/command_button.h"
#include "platform/forms/form.h"
#include "platform/forms/picture_box.h"
#include "platform/forms/text_box.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

namespace {

// A widget that records, into the shared log, which input its own handling received.
class RecordingWidget : public QWidget
{
public:
    // Holds the log without owning it; the fixture declares log before widget so the list exists
    // before the widget and outlives it.
    explicit RecordingWidget(QStringList *log)
        : log_(log)
    {}

protected:
    bool event(QEvent *event) override
    {
        // Logs and then hands every event to QWidget::event unchanged, so an entry means the event
        // reached the widget's own handling after any relay.
        if (event->type() == QEvent::Wheel)
            log_->append(QStringLiteral("widget wheel"));
        else if (event->type() == QEvent::MouseButtonPress)
            log_->append(QStringLiteral("widget press"));
        else if (event->type() == QEvent::KeyPress)
            log_->append(QStringLiteral("widget key"));
        return QWidget::event(event);
    }

private:
    QStringList *log_;
};

// One wheel turn as the tests write it; fields left out default to no buttons and no modifiers, so
// {delta, position} alone is an unmodified turn.
struct Wheel
{
    QPoint angleDelta;
    QPointF globalPosition;
    Qt::MouseButtons buttons = Qt::NoButton;
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
};

void sendWheel(QWidget *widget, const Wheel &wheel)
{
    // The local position is fixed at (5, 5) because only the global position feeds the decoded x
    // and y; phase and inversion are constant too.
    QWheelEvent event(QPointF(5, 5), wheel.globalPosition, QPoint(), wheel.angleDelta,
                      wheel.buttons, wheel.modifiers, Qt::NoScrollPhase, false);
    // sendEvent delivers synchronously, so the log is complete when it returns and can be compared
    // at once.
    QApplication::sendEvent(widget, &event);
}

class WheelHook : public ::testing::Test
{
protected:
    // One shared record for the widget and all targets; comparing it checks both what happened and
    // in which order.
    QStringList log;
    std::unique_ptr<RecordingWidget> widget = std::make_unique<RecordingWidget>(&log);

    // Each target tags its text with name, so "delta 120" in the log means the delta box received
    // the text 120.
    WheelTextTarget box(const QString &name)
    {
        return [this, name](const QString &text) { log.append(name + " " + text); };
    }
    WheelButtonTarget button()
    {
        return [this] { log.append(QStringLiteral("click")); };
    }
    void hookAllBoxes(QWidget *target)
    {
        // Targets are passed in the order key state, delta, x, y, which is also the order in which
        // the relay writes them.
        WheelHookSet(target, box("key"), box("delta"), box("x"), box("y"), button());
    }

    void TearDown() override
    {
        // Every test ends unhooked, so the program-wide hook state cannot carry into the next
        // test.
        WheelHookRemove();
        EXPECT_TRUE(wheelHookTargets().control.isNull());
    }
};

TEST_F(WheelHook, WheelTurnFillsTheBoxesThenClicksThenReachesTheWidget)
{
    // Key-state texts are sums of bits: Ctrl alone gives 8; Left 1 + Shift 4 gives 5; Right 2 +
    // Middle 16 gives 18; X1 32 + X2 64 + Shift 4 + Ctrl 8 gives 108. A negative delta keeps its
    // sign.
    const struct
    {
        Wheel wheel;
        QStringList texts;
    } cases[] = {
        {{QPoint(0, 120), QPointF(10, 20), Qt::NoButton, Qt::ControlModifier},
         {"key 8", "delta 120", "x 10", "y 20"}},
        {{QPoint(0, -120), QPointF(10, 20)}, {"key 0", "delta -120", "x 10", "y 20"}},
        {{QPoint(0, 240), QPointF(0, 0), Qt::LeftButton, Qt::ShiftModifier},
         {"key 5", "delta 240", "x 0", "y 0"}},
        {{QPoint(0, 120), QPointF(0, 0), Qt::RightButton | Qt::MiddleButton},
         {"key 18", "delta 120", "x 0", "y 0"}},
        {{QPoint(0, 120), QPointF(0, 0), Qt::XButton1 | Qt::XButton2,
          Qt::ShiftModifier | Qt::ControlModifier},
         {"key 108", "delta 120", "x 0", "y 0"}},
        // Left of the primary screen; halves round to even, y stays its own.
        {{QPoint(0, 120), QPointF(-1500.5, 300.5)}, {"key 0", "delta 120", "x -1500", "y 300"}},
        {{QPoint(0, 120), QPointF(-3.5, 2.5)}, {"key 0", "delta 120", "x -4", "y 2"}},
    };
    // Hooked once for all cases, so the same hook must serve turn after turn.
    hookAllBoxes(widget.get());
    for (const auto &testCase : cases) {
        // Cleared per case, so each comparison covers exactly one turn.
        log.clear();
        sendWheel(widget.get(), testCase.wheel);
        QStringList expected = testCase.texts;
        // The click follows the four texts, and the widget's own wheel handling comes only after
        // it: the relay runs before the event is passed on.
        expected << "click"
                 << "widget wheel";
        // The expected texts label a failure, so the failing case can be told apart.
        EXPECT_EQ(log, expected) << testCase.texts.join(", ").toStdString();
    }
}

TEST_F(WheelHook, OnlyTheGivenBoxesAreWrittenAndTheButtonIsPressedOncePerTurn)
{
    // Null arguments become empty targets here, so only the delta box and the button are set.
    WheelHookSet(widget.get(), nullptr, box("delta"), nullptr, nullptr, button());

    sendWheel(widget.get(), {QPoint(0, 120), QPointF(1, 2)});
    sendWheel(widget.get(), {QPoint(0, -360), QPointF(1, 2)});

    // Two turns give two clicks: each turn writes the box once and presses the button once, and
    // -360 arrives as one delta, not three notches.
    EXPECT_EQ(log, (QStringList{"delta 120", "click", "widget wheel", "delta -360", "click",
                                "widget wheel"}));
}

TEST_F(WheelHook, OtherInputPassesThroughUntouched)
{
    hookAllBoxes(widget.get());

    QMouseEvent press(QEvent::MouseButtonPress, QPointF(1, 1), QPointF(1, 1), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(widget.get(), &press);
    QKeyEvent key(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
    QApplication::sendEvent(widget.get(), &key);
    // A horizontal wheel is another message than the vertical one.
    sendWheel(widget.get(), {QPoint(120, 0), QPointF(1, 2)});

    // The horizontal turn has a zero vertical delta, so no message is decoded and no box or click
    // appears; the press and the key are not wheel events at all.
    EXPECT_EQ(log, (QStringList{"widget press", "widget key", "widget wheel"}));
}

TEST_F(WheelHook, RemovingTheHookStopsTheRelay)
{
    hookAllBoxes(widget.get());
    // The second call finds no hook and must leave the empty state as it is.
    WheelHookRemove();
    WheelHookRemove();

    sendWheel(widget.get(), {QPoint(0, 120), QPointF(1, 2)});

    // Only the widget's own entry remains: the filter is gone and the targets are forgotten.
    EXPECT_EQ(log, QStringList{"widget wheel"});
    const WheelHookTargetSet &targets = wheelHookTargets();
    EXPECT_TRUE(targets.control.isNull());
    EXPECT_FALSE(targets.deltaBox);
    EXPECT_FALSE(targets.relayButton);
    EXPECT_TRUE(targets.previousProcedure.isNull());
}

TEST_F(WheelHook, SecondHookMovesItToTheSecondWidget)
{
    RecordingWidget second(&log);
    hookAllBoxes(widget.get());
    // This WheelHookSet first removes the hook from widget, so the first widget is left with none.
    WheelHookSet(&second, nullptr, box("delta"), nullptr, nullptr, button());

    sendWheel(widget.get(), {QPoint(0, 120), QPointF(1, 2)});
    EXPECT_EQ(log, QStringList{"widget wheel"});
    log.clear();
    sendWheel(&second, {QPoint(0, 120), QPointF(1, 2)});
    EXPECT_EQ(log, (QStringList{"delta 120", "click", "widget wheel"}));
    EXPECT_EQ(wheelHookTargets().control.data(), &second);
}

TEST_F(WheelHook, WithoutAControlNothingIsHooked)
{
    // A null control still stores the targets but installs nothing, so the turn reaches only the
    // widget.
    WheelHookSet(nullptr, box("key"), box("delta"), box("x"), box("y"), button());

    sendWheel(widget.get(), {QPoint(0, 120), QPointF(1, 2)});

    EXPECT_EQ(log, QStringList{"widget wheel"});
    EXPECT_TRUE(wheelHookTargets().previousProcedure.isNull());
}

TEST_F(WheelHook, DestroyedWidgetTakesTheHookWithIt)
{
    hookAllBoxes(widget.get());

    // Destroying the hooked widget runs the destroyed handler set by WheelHookSet, which resets
    // the whole target set.
    widget.reset();

    const WheelHookTargetSet &targets = wheelHookTargets();
    EXPECT_TRUE(targets.control.isNull());
    EXPECT_TRUE(targets.previousProcedure.isNull());
    EXPECT_FALSE(targets.keyStateBox);
    EXPECT_FALSE(targets.relayButton);
    // Removal after the widget has gone must still work, and a fresh hook on another widget must
    // relay normally.
    WheelHookRemove();

    RecordingWidget next(&log);
    hookAllBoxes(&next);
    sendWheel(&next, {QPoint(0, 120), QPointF(1, 2)});
    // Six entries: four box texts, the click and the widget's own wheel.
    EXPECT_EQ(log.size(), 6);
}

TEST_F(WheelHook, ClickHandlerMayRemoveTheHookWhileTheTurnIsRelayed)
{
    WheelHookSet(widget.get(), nullptr, box("delta"), nullptr, nullptr, [this] {
        log.append(QStringLiteral("click"));
        // Removing the hook inside the click: the relay calls the button through a local copy, so
        // the running lambda is not destroyed by this call.
        WheelHookRemove();
    });

    sendWheel(widget.get(), {QPoint(0, 120), QPointF(1, 2)});
    sendWheel(widget.get(), {QPoint(0, 120), QPointF(1, 2)});

    // The first turn still reaches the widget; the second finds no hook and reaches only the
    // widget.
    EXPECT_EQ(log, (QStringList{"delta 120", "click", "widget wheel", "widget wheel"}));
}

TEST_F(WheelHook, BoxHandlerThatRemovesTheHookStopsTheRestOfTheRelay)
{
    WheelHookSet(
        widget.get(), box("key"),
        [this](const QString &text) {
            log.append("delta " + text);
            // The relay reads the global targets again for each step, so after this removal x, y
            // and the button are empty and are skipped.
            WheelHookRemove();
        },
        box("x"), box("y"), button());

    sendWheel(widget.get(), {QPoint(0, 120), QPointF(1, 2)});

    EXPECT_EQ(log, (QStringList{"key 0", "delta 120", "widget wheel"}));
}

TEST_F(WheelHook, ClickHandlerMayMoveTheHookToAnotherWidget)
{
    RecordingWidget second(&log);
    WheelHookSet(widget.get(), nullptr, box("delta"), nullptr, nullptr, [&] {
        log.append(QStringLiteral("click"));
        // The new hook has no button, so turns on second only write its box.
        WheelHookSet(&second, nullptr, box("second"), nullptr, nullptr, nullptr);
    });

    sendWheel(widget.get(), {QPoint(0, 120), QPointF(1, 2)});
    sendWheel(&second, {QPoint(0, -120), QPointF(1, 2)});

    // Both widgets log into the same list; the last "widget wheel" comes from second.
    EXPECT_EQ(log,
              (QStringList{"delta 120", "click", "widget wheel", "second -120", "widget wheel"}));
}

TEST_F(WheelHook, WidgetDestroyedByTheClickHandlerIsNotHandedTheTurn)
{
    QWidget parent;
    auto *child = new RecordingWidget(&log);
    child->setParent(&parent);
    WheelHookSet(child, nullptr, box("delta"), nullptr, nullptr, [&] {
        log.append(QStringLiteral("click"));
        // Deleting the hooked child inside the relay: the test expects the wheel never to reach
        // its event handling and the destroyed handler to clear the hook.
        delete child;
    });

    sendWheel(child, {QPoint(0, 120), QPointF(1, 2)});

    EXPECT_EQ(log, (QStringList{"delta 120", "click"}));
    EXPECT_TRUE(wheelHookTargets().control.isNull());
}

// The picture viewer's arrangement: its picture container hooked, the delta into a hidden text
// box, a hidden button whose click reads the box and reports the number.
class WheelHookOnForm : public ::testing::Test
{
protected:
    // Declared before the controls, so it exists when they are created with it as parent.
    forms::Form form;
    forms::PictureBox *container = new forms::PictureBox(&form, "Cont");
    forms::TextBox *deltaBox = new forms::TextBox(&form, "txtRot");
    forms::CommandButton *relayButton = new forms::CommandButton(&form, "cmdRead");
    // The number each click read from the delta box, one per turn.
    QList<int32_t> scrolled;
    int clicks = 0;

    void SetUp() override
    {
        deltaBox->setVisible(false);
        relayButton->setVisible(false);
        relayButton->Click.connect([this] {
            ++clicks;
            // A test that deletes the box also nulls deltaBox, so the handler reads it only while
            // it is set; the text goes through leadingNumber and toInt32, giving 0 when out of
            // range.
            if (deltaBox)
                scrolled.append(base::toInt32(base::leadingNumber(deltaBox->Text())).value_or(0));
        });
        // The form-runtime overload: the box and the button are held weakly, and the hooked widget
        // is the container's hWnd().
        WheelHookSet(container->hWnd(), nullptr, deltaBox, nullptr, nullptr, relayButton);
    }
    void TearDown() override { WheelHookRemove(); }
};

TEST_F(WheelHookOnForm, EachTurnReachesTheClickHandlerWithItsDelta)
{
    sendWheel(container->hWnd(), {QPoint(0, 120), QPointF(1, 2)});
    sendWheel(container->hWnd(), {QPoint(0, -240), QPointF(1, 2)});

    // The box keeps only the last turn's text, yet each click read the delta of its own turn.
    EXPECT_EQ(scrolled, (QList<int32_t>{120, -240}));
    EXPECT_EQ(deltaBox->Text(), "-240");
}

TEST_F(WheelHookOnForm, DestroyedBoxIsSkippedAndTheButtonStillPressed)
{
    // The box goes before any turn, so its weak target writes nothing, yet the button is still
    // pressed.
    delete deltaBox;
    deltaBox = nullptr;

    sendWheel(container->hWnd(), {QPoint(0, 120), QPointF(1, 2)});

    EXPECT_EQ(clicks, 1);
}

TEST_F(WheelHookOnForm, DestroyedButtonIsSkipped)
{
    // With the button gone, the box is still written but no click handler runs.
    delete relayButton;

    sendWheel(container->hWnd(), {QPoint(0, 120), QPointF(1, 2)});

    EXPECT_EQ(deltaBox->Text(), "120");
    EXPECT_EQ(clicks, 0);
}

TEST_F(WheelHookOnForm, DestroyedContainerUnhooks)
{
    // Deleting the container destroys the hooked window, and the destroyed handler clears the
    // targets without any WheelHookRemove.
    delete container;

    EXPECT_TRUE(wheelHookTargets().control.isNull());
    EXPECT_FALSE(wheelHookTargets().deltaBox);
}

} // namespace
