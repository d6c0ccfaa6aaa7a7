// common: window subclassing. A widget's own event handling is its "window procedure"; a
// replacement procedure is an event filter put in front of it, which sees every event of the
// widget first and either consumes it or forwards it to the widget's own handling by returning
// false. The marker "OldWndProc" on the widget (a dynamic property) says that it is subclassed,
// and "ObjectPtr" optionally carries the object that the replacement procedure serves.
// Everything is undone by itself when the widget is destroyed.
#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QWidget>

#include <functional>

class QEvent;

// A replacement window procedure: true when it consumed the event, false to pass it on to the
// widget's own handling.
using WindowProcedure = std::function<bool(QWidget *window, QEvent *event)>;

// One installed replacement procedure. It lives until it is removed or its widget goes away,
// whichever comes first; while the procedure runs it is never deleted under its own feet.
class WindowProcedureFilter : public QObject
{
    Q_OBJECT

public:
    ~WindowProcedureFilter() override;

    QWidget *window() const { return window_; }
    // Runs when the widget is destroyed, before the filter lets go of itself.
    void setWindowDestroyedHandler(std::function<void()> handler);
    // Takes the procedure out of the widget's event path and deletes the filter, at once or,
    // when called from inside the procedure, as soon as the procedure has returned.
    void release();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    friend QPointer<WindowProcedureFilter> installWindowProcedure(QWidget *, WindowProcedure);
    WindowProcedureFilter(QWidget *window, WindowProcedure procedure);
    void windowDestroyed();

    QPointer<QWidget> window_;
    WindowProcedure procedure_;
    std::function<void()> windowDestroyedHandler_;
    int dispatchDepth_ = 0;
    bool released_ = false;
};

// Puts procedure in front of the widget's own handling (in front of earlier replacements too)
// and returns the installed filter; nullptr for a null widget or an empty procedure. The result
// turns null when the widget is destroyed.
QPointer<WindowProcedureFilter> installWindowProcedure(QWidget *window, WindowProcedure procedure);
// Gives the widget back its previous handling. Harmless for null and after the widget has gone.
void removeWindowProcedure(const QPointer<WindowProcedureFilter> &filter);

// Replaces the window procedure of window by procedure and remembers the object it serves
// (nullptr: none; no reference is held, a destroyed object reads back as nullptr). True when
// the window is subclassed afterwards, also when it already was: a second call changes nothing.
// On failure a message box says why and the result is false.
bool SubclassWindow(QWidget *window, WindowProcedure procedure, QObject *object = nullptr);
// Restores the window's own procedure; false when the window was not subclassed.
bool UnsubclassWindow(QWidget *window);
// Adds the window to the collection of subclassed windows (once) or takes it out (a window that
// is not listed is ignored). Never dereferences window.
void TrackSubclassedWindow(QWidget *window, bool add);

// The windows subclassed now, in the order in which they were added.
QList<QWidget *> subclassedWindows();
// Whether the window carries the "OldWndProc" marker.
bool isSubclassed(const QWidget *window);
// The object stored as "ObjectPtr" for the window, nullptr when none (or it has gone).
QObject *subclassObject(const QWidget *window);
