/*
 * Tests the window subclassing helpers on plain Qt widgets. SubclassWindow puts a replacement
 * procedure in front of a widget's own event handling, UnsubclassWindow takes it out again, and
 * subclassedWindows lists the widgets that are currently subclassed. Each fixture test gets fresh
 * fake services, a RecordingWidget that logs the user events its own event() receives, and a
 * `seen` list that the replacement fills. Comparing the two lists shows which events the
 * replacement passed on and which it consumed. TearDown destroys the widget and then requires an
 * empty subclassed list. The last two tests drive the tracking list and the stacked event filters
 * directly.
 */
#include "common/subclassing.h"

#include "platform/forms/fake_services.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Both types lie above QEvent::User, so the replacement and RecordingWidget record them while
// ignoring every event Qt sends on its own.
const QEvent::Type passedEvent = QEvent::Type(QEvent::User + 1);
const QEvent::Type swallowedEvent = QEvent::Type(QEvent::User + 2);

// A widget that records which of the test's events its own handling received.
class RecordingWidget : public QWidget
{
public:
    QList<int> received;

protected:
    bool event(QEvent *event) override
    {
        // Events below QEvent::User are Qt's own, and recording them would clutter the expected
        // lists.
        if (event->type() >= QEvent::User)
            received.append(event->type());
        return QWidget::event(event);
    }
};

// sendEvent delivers synchronously, so the replacement and the widget have both handled the event
// by the time send returns. A stack event works because sendEvent does not take ownership.
void send(QWidget *widget, QEvent::Type type)
{
    QEvent event(type);
    QCoreApplication::sendEvent(widget, &event);
}

class Subclassing : public ::testing::Test
{
protected:
    // The fake services collect the message boxes shown by the subclassing code, and the failure
    // test reads them back.
    forms::ScopedServices<forms::FakeServices> services;
    std::unique_ptr<RecordingWidget> widget = std::make_unique<RecordingWidget>();
    QList<int> seen;

    // A replacement that records the test's events and swallows one kind of them.
    WindowProcedure recorder()
    {
        // Returning true consumes the event, so the widget's own event() never sees it. Returning
        // false passes it on. Events below QEvent::User pass through without being recorded.
        return [this](QWidget *window, QEvent *event) {
            // The procedure must be handed the subclassed widget itself as its window.
            EXPECT_EQ(window, widget.get());
            if (event->type() < QEvent::User)
                return false;
            seen.append(event->type());
            return event->type() == swallowedEvent;
        };
    }

    void TearDown() override
    {
        // Destroying the widget must drop it from the subclassed list by itself. This matters
        // because some tests, such as the first, never unsubclass, so the check below also covers
        // cleanup on destruction.
        widget.reset();
        EXPECT_TRUE(subclassedWindows().isEmpty());
    }
};

TEST_F(Subclassing, ReplacementSeesEventsFirstAndForwardsOrConsumes)
{
    ASSERT_TRUE(SubclassWindow(widget.get(), recorder()));
    EXPECT_TRUE(isSubclassed(widget.get()));
    EXPECT_EQ(subclassedWindows(), QList<QWidget *>{widget.get()});

    send(widget.get(), passedEvent);
    send(widget.get(), swallowedEvent);

    // The replacement sees both events in order, but only the one it did not consume reaches
    // RecordingWidget::event.
    EXPECT_EQ(seen, (QList<int>{passedEvent, swallowedEvent}));
    EXPECT_EQ(widget->received, QList<int>{passedEvent});
}

TEST_F(Subclassing, UnsubclassRestoresTheWidgetsOwnHandling)
{
    // The third argument is an object stored with the subclass, here the widget itself. After
    // unsubclassing, neither the OldWndProc nor the ObjectPtr dynamic property may remain.
    ASSERT_TRUE(SubclassWindow(widget.get(), recorder(), widget.get()));

    EXPECT_TRUE(UnsubclassWindow(widget.get()));
    send(widget.get(), swallowedEvent);

    EXPECT_TRUE(seen.isEmpty());
    EXPECT_EQ(widget->received, QList<int>{swallowedEvent});
    EXPECT_FALSE(isSubclassed(widget.get()));
    EXPECT_FALSE(widget->property("OldWndProc").isValid());
    EXPECT_FALSE(widget->property("ObjectPtr").isValid());
    EXPECT_TRUE(subclassedWindows().isEmpty());
    // A second unsubclass finds nothing to undo and reports false.
    EXPECT_FALSE(UnsubclassWindow(widget.get()));
}

TEST_F(Subclassing, SecondSubclassIsRefusedAndKeepsTheFirst)
{
    int secondCalls = 0;
    ASSERT_TRUE(SubclassWindow(widget.get(), recorder()));
    // This second call returns true but does not replace the first procedure. The event below
    // reaches only recorder(), and the list still holds the widget once.
    EXPECT_TRUE(SubclassWindow(widget.get(), [&](QWidget *, QEvent *) {
        ++secondCalls;
        return true;
    }));

    send(widget.get(), passedEvent);
    EXPECT_EQ(seen, QList<int>{passedEvent});
    EXPECT_EQ(secondCalls, 0);
    EXPECT_EQ(subclassedWindows().size(), 1);

    // One unsubclass gives the widget its own handling back.
    EXPECT_TRUE(UnsubclassWindow(widget.get()));
    send(widget.get(), swallowedEvent);
    EXPECT_EQ(widget->received, (QList<int>{passedEvent, swallowedEvent}));
    // seen still has one entry, so no procedure, first or second, survives the single unsubclass.
    EXPECT_EQ(seen.size(), 1);
}

TEST_F(Subclassing, UnsubclassOfAPlainWidgetChangesNothing)
{
    EXPECT_FALSE(UnsubclassWindow(widget.get()));
    // A null widget is refused quietly here, whereas SubclassWindow with null shows a message box,
    // as the failure test expects.
    EXPECT_FALSE(UnsubclassWindow(nullptr));
    send(widget.get(), swallowedEvent);
    EXPECT_EQ(widget->received, QList<int>{swallowedEvent});
    EXPECT_TRUE(services->messageBoxes.isEmpty());
}

TEST_F(Subclassing, ObjectPointerIsStoredAndReadBackWithoutOwningTheObject)
{
    auto object = std::make_unique<QObject>();
    // The object is deleted while the widget is still subclassed. subclassObject must then read
    // back nullptr, so the stored pointer follows the object's lifetime.
    ASSERT_TRUE(SubclassWindow(widget.get(), recorder(), object.get()));
    EXPECT_EQ(subclassObject(widget.get()), object.get());

    // No reference is held: an object that goes away reads back as none.
    object.reset();
    EXPECT_EQ(subclassObject(widget.get()), nullptr);
    EXPECT_TRUE(UnsubclassWindow(widget.get()));
}

TEST_F(Subclassing, WithoutObjectNoObjectPointerIsStored)
{
    ASSERT_TRUE(SubclassWindow(widget.get(), recorder()));
    // OldWndProc is set by subclassing alone. ObjectPtr appears only when an object is given.
    EXPECT_TRUE(widget->property("OldWndProc").isValid());
    EXPECT_FALSE(widget->property("ObjectPtr").isValid());
    EXPECT_EQ(subclassObject(widget.get()), nullptr);
    EXPECT_TRUE(UnsubclassWindow(widget.get()));
}

TEST_F(Subclassing, FailureShowsTheMessageAndSubclassesNothing)
{
    // A null widget and an empty procedure both fail, and each failure adds one message box.
    EXPECT_FALSE(SubclassWindow(nullptr, recorder()));
    EXPECT_FALSE(SubclassWindow(widget.get(), WindowProcedure()));

    ASSERT_EQ(services->messageBoxes.size(), 2);
    EXPECT_EQ(services->messageBoxes[0].prompt,
              "Error subclassing window &H0\r\n\r\nErr# 5: "
              "Unzulässiger Prozeduraufruf oder ungültiges Argument");
    EXPECT_EQ(services->messageBoxes[0].style, 48);
    EXPECT_TRUE(services->messageBoxes[0].title.isEmpty());
    // Builds the expected handle text from the widget's address in upper-case hex. The second
    // prompt is then matched by prefix only, leaving the error text after it open.
    const QString handle = QString::number(reinterpret_cast<quintptr>(widget.get()), 16).toUpper();
    EXPECT_TRUE(services->messageBoxes[1].prompt.startsWith("Error subclassing window &H" + handle +
                                                            "\r\n\r\nErr# 5: "));
    EXPECT_FALSE(isSubclassed(widget.get()));
    EXPECT_TRUE(subclassedWindows().isEmpty());
}

TEST_F(Subclassing, DestroyedWidgetIsUnsubclassedAndUnlisted)
{
    // A second subclassed widget shows that destroying one widget removes just that one from the
    // list.
    RecordingWidget other;
    ASSERT_TRUE(SubclassWindow(widget.get(), recorder()));
    ASSERT_TRUE(SubclassWindow(&other, [](QWidget *, QEvent *) { return false; }));
    ASSERT_EQ(subclassedWindows().size(), 2);

    // Only the address is kept, and it is only compared after the reset, never dereferenced.
    QWidget *const gone = widget.get();
    widget.reset();

    EXPECT_EQ(subclassedWindows(), QList<QWidget *>{&other});
    EXPECT_FALSE(subclassedWindows().contains(gone));
    EXPECT_TRUE(UnsubclassWindow(&other));
}

TEST_F(Subclassing, ReplacementMayUnsubclassFromInsideItself)
{
    ASSERT_TRUE(SubclassWindow(widget.get(), [this](QWidget *window, QEvent *event) {
        if (event->type() != passedEvent)
            return false;
        seen.append(event->type());
        // Unsubclassing from inside the running procedure is allowed. The first event still
        // reaches the widget because the procedure returns false, and the second goes straight to
        // the widget.
        EXPECT_TRUE(UnsubclassWindow(window));
        return false;
    }));

    send(widget.get(), passedEvent);
    send(widget.get(), passedEvent);

    EXPECT_EQ(seen.size(), 1);
    EXPECT_EQ(widget->received, (QList<int>{passedEvent, passedEvent}));
    EXPECT_FALSE(isSubclassed(widget.get()));
}

// This is not a fixture test: it drives the tracking list without subclassing. Adding a widget
// twice keeps one entry in first-added order, null is ignored, and removing an unlisted widget
// changes nothing.
TEST(TrackSubclassedWindow, ListsEachWindowOnceAndIgnoresUnknownRemovals)
{
    QWidget first;
    QWidget second;
    TrackSubclassedWindow(&first, true);
    TrackSubclassedWindow(&second, true);
    TrackSubclassedWindow(&first, true);
    TrackSubclassedWindow(nullptr, true);
    EXPECT_EQ(subclassedWindows(), (QList<QWidget *>{&first, &second}));

    TrackSubclassedWindow(&first, false);
    TrackSubclassedWindow(&first, false);
    EXPECT_EQ(subclassedWindows(), QList<QWidget *>{&second});
    TrackSubclassedWindow(&second, false);
    EXPECT_TRUE(subclassedWindows().isEmpty());
}

// Each installWindowProcedure call adds a separate filter, and the newest runs first. The filters
// are deleted with their widget, which the QPointers show by going null. Installing on null
// returns a null pointer.
TEST(WindowProcedureFilter, StackedProceduresRunNewestFirstAndGoWithTheirWidget)
{
    QList<int> order;
    auto widget = std::make_unique<QWidget>();
    const QPointer<WindowProcedureFilter> older =
        installWindowProcedure(widget.get(), [&](QWidget *, QEvent *event) {
            if (event->type() == passedEvent)
                order.append(1);
            return false;
        });
    const QPointer<WindowProcedureFilter> newer =
        installWindowProcedure(widget.get(), [&](QWidget *, QEvent *event) {
            if (event->type() == passedEvent)
                order.append(2);
            return false;
        });
    EXPECT_TRUE(
        installWindowProcedure(nullptr, [](QWidget *, QEvent *) { return false; }).isNull());

    send(widget.get(), passedEvent);
    EXPECT_EQ(order, (QList<int>{2, 1}));

    widget.reset();
    EXPECT_TRUE(older.isNull());
    EXPECT_TRUE(newer.isNull());
    // older is already null here. The call only has to run through without failing.
    removeWindowProcedure(older);
}

} // namespace
