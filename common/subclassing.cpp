/*
 * Puts a replacement event handler in front of a widget and keeps the per-widget bookkeeping for
 * it. installWindowProcedure creates a WindowProcedureFilter that installs itself as the widget's
 * event filter and listens for the widget's destroyed signal. release takes the filter out and
 * deletes it, and waits while eventFilter is still inside the procedure. SubclassWindow builds on
 * this: it lists the window in a process-wide collection and stores a guarded pointer to the
 * filter as "OldWndProc", plus the served object as "ObjectPtr". isSubclassed and UnsubclassWindow
 * read that marker back, and the destroy handler takes the window off the list.
 */
#include "common/subclassing.h"

#include "platform/forms/message_box_codes.h"
#include "platform/forms/services.h"

#include <QVariant>
#include <QWidget>

#include <utility>

namespace {

// storedFilter and subclassObject read back what SubclassWindow writes under these names, so all
// of them must use the same constants.
constexpr const char *previousProcedureProperty = "OldWndProc";
constexpr const char *objectProperty = "ObjectPtr";

// The error the failure message reports for a call without a window or without a procedure.
constexpr int invalidArgumentError = 5;
const char *const invalidArgumentText = "Unzulässiger Prozeduraufruf oder ungültiges Argument";

// Holds raw pointers that are only compared, never dereferenced; entries leave through
// UnsubclassWindow or the destroy handler.
QList<QWidget *> &trackedWindows()
{
    static QList<QWidget *> windows;
    return windows;
}

// Null when there is no marker, and also after the filter has deleted itself, because the marker
// is a QPointer that Qt clears on deletion.
QPointer<WindowProcedureFilter> storedFilter(const QWidget *window)
{
    if (!window)
        return nullptr;
    const QVariant marker = window->property(previousProcedureProperty);
    return qobject_cast<WindowProcedureFilter *>(marker.value<QPointer<QObject>>().data());
}

void showSubclassingError(const QWidget *window, int errorNumber, const QString &description)
{
    // The widget's address in upper-case hex stands for the window handle, e.g. 0x55d0a4c0 shows
    // as "&H55D0A4C0".
    const QString handle = QString::number(reinterpret_cast<quintptr>(window), 16).toUpper();
    forms::MsgBox(QStringLiteral("Error subclassing window &H") + handle +
                      QStringLiteral("\r\n\r\nErr# ") + QString::number(errorNumber) +
                      QStringLiteral(": ") + description,
                  forms::MsgBoxStyle::Exclamation);
}

} // namespace

WindowProcedureFilter::WindowProcedureFilter(QWidget *window, WindowProcedure procedure)
    : window_(window)
    , procedure_(std::move(procedure))
{
    window->installEventFilter(this);
    // The connection belongs to this filter, so it goes away when the filter is deleted before the
    // widget.
    connect(window, &QObject::destroyed, this, [this] { windowDestroyed(); });
}

WindowProcedureFilter::~WindowProcedureFilter()
{
    // window_ is a QPointer and is null once the widget has gone, so a destroyed widget is never
    // touched.
    if (window_)
        window_->removeEventFilter(this);
}

void WindowProcedureFilter::setWindowDestroyedHandler(std::function<void()> handler)
{
    windowDestroyedHandler_ = std::move(handler);
}

void WindowProcedureFilter::release()
{
    // A second call returns here, so the filter is deleted only once.
    if (released_)
        return;
    released_ = true;
    if (window_)
        window_->removeEventFilter(this);
    // Cleared now, so captured state is freed even when deletion waits for the procedure to
    // return.
    procedure_ = nullptr;
    windowDestroyedHandler_ = nullptr;
    // Inside eventFilter the depth is above zero; eventFilter then does the delete once the
    // outermost call returns.
    if (dispatchDepth_ == 0)
        delete this;
}

void WindowProcedureFilter::windowDestroyed()
{
    // The widget is past its own destructor: nothing may reach it any more.
    window_ = nullptr;
    if (windowDestroyedHandler_)
        windowDestroyedHandler_();
    release();
}

bool WindowProcedureFilter::eventFilter(QObject *watched, QEvent *event)
{
    // After release the filter ignores events while its deletion is pending.
    if (released_ || watched != window_.data())
        return false;
    QWidget *const window = window_.data();
    // A copy, so the procedure may remove itself while it runs.
    const WindowProcedure procedure = procedure_;
    // Counts nested dispatch: a procedure that sends an event to the same widget re-enters here,
    // and only the return at depth 0 may delete.
    ++dispatchDepth_;
    bool consumed = procedure(window, event);
    --dispatchDepth_;
    // A widget destroyed by the procedure must not be handed the event any more.
    if (!window_)
        consumed = true;
    // The deletion that release put off.
    if (released_ && dispatchDepth_ == 0)
        delete this;
    return consumed;
}

QPointer<WindowProcedureFilter> installWindowProcedure(QWidget *window, WindowProcedure procedure)
{
    if (!window || !procedure)
        return nullptr;
    return new WindowProcedureFilter(window, std::move(procedure));
}

void removeWindowProcedure(const QPointer<WindowProcedureFilter> &filter)
{
    if (filter)
        filter->release();
}

bool SubclassWindow(QWidget *window, WindowProcedure procedure, QObject *object)
{
    // Checked before the arguments, so a second call keeps the first procedure whatever it passes.
    if (isSubclassed(window))
        return true;
    if (!window || !procedure) {
        // Nothing to hook into: no window is listed and nothing is installed.
        showSubclassingError(window, invalidArgumentError, QString::fromUtf8(invalidArgumentText));
        return false;
    }
    TrackSubclassedWindow(window, true);
    const QPointer<WindowProcedureFilter> filter =
        installWindowProcedure(window, std::move(procedure));
    // Stored as QPointer<QObject> so the marker reads back as null once the filter is gone.
    window->setProperty(previousProcedureProperty,
                        QVariant::fromValue(QPointer<QObject>(filter.data())));
    if (object)
        window->setProperty(objectProperty, QVariant::fromValue(QPointer<QObject>(object)));
    // The entry belongs to a window that is going away; its properties go with it.
    filter->setWindowDestroyedHandler([window] { TrackSubclassedWindow(window, false); });
    return true;
}

bool UnsubclassWindow(QWidget *window)
{
    const QPointer<WindowProcedureFilter> filter = storedFilter(window);
    if (!filter)
        return false;
    // The procedure leaves the event path before the marker is cleared.
    removeWindowProcedure(filter);
    window->setProperty(previousProcedureProperty, QVariant());
    window->setProperty(objectProperty, QVariant());
    TrackSubclassedWindow(window, false);
    return true;
}

void TrackSubclassedWindow(QWidget *window, bool add)
{
    QList<QWidget *> &windows = trackedWindows();
    if (add) {
        if (window && !windows.contains(window))
            windows.append(window);
    } else {
        // add never lists a window twice, so removing one entry unlists it completely.
        windows.removeOne(window);
    }
}

QList<QWidget *> subclassedWindows()
{
    // Returns a copy; later changes to the collection do not reach the caller's list.
    return trackedWindows();
}

bool isSubclassed(const QWidget *window)
{
    return !storedFilter(window).isNull();
}

QObject *subclassObject(const QWidget *window)
{
    if (!window)
        return nullptr;
    // Null when no object was stored and also after that object was destroyed.
    return window->property(objectProperty).value<QPointer<QObject>>().data();
}
