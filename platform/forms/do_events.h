// platform/forms: yielding to the window system from inside a handler, and the guards every
// handler that yields needs (it can be entered again meanwhile, and its window can go).
#pragma once

#include <QPointer>

namespace forms {

// Processes the pending events of the window system, then returns.
void DoEvents();

// Marks a handler as running for its lifetime. A second entry while the first one still runs
// (a click that arrives while the handler yields) sees isReentry() and should return at once.
//     BusyGuard guard(busy_);
//     if (guard.isReentry()) return;
class BusyGuard
{
public:
    explicit BusyGuard(bool &busyFlag)
        : flag_(busyFlag)
        , reentry_(busyFlag)
    {
        flag_ = true;
    }
    ~BusyGuard()
    {
        if (!reentry_)
            flag_ = false;
    }
    BusyGuard(const BusyGuard &) = delete;
    BusyGuard &operator=(const BusyGuard &) = delete;

    bool isReentry() const { return reentry_; }

private:
    bool &flag_;
    bool reentry_;
};

// Yields and tells whether the object is still there. The usual form:
//     QPointer<MyWindow> self(this);
//     if (!DoEventsAndCheck(self)) return; // the window went while we yielded
template<typename T>
bool DoEventsAndCheck(const QPointer<T> &guarded)
{
    DoEvents();
    return !guarded.isNull();
}

} // namespace forms
