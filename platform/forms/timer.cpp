// platform/forms: the Timer control.
#include "platform/forms/timer.h"

namespace forms {

Timer::Timer(ControlContainer *container, const QString &name, int index)
    : Control(container, name, index)
{
    connect(&timer_, &QTimer::timeout, this, [this] { TimerEvent.raise(); });
}

void Timer::setInterval(int milliseconds)
{
    if (milliseconds < 0 || milliseconds > 65535)
        return;
    interval_ = milliseconds;
    restart();
}

void Timer::setEnabled(bool enabled)
{
    Control::setEnabled(enabled);
    restart();
}

void Timer::restart()
{
    // Setting either value starts the count again, as the classic timer did.
    timer_.stop();
    if (Enabled() && interval_ > 0)
        timer_.start(interval_);
}

} // namespace forms
