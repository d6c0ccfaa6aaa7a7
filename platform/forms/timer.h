// platform/forms: the Timer control. It raises Timer every Interval milliseconds while Enabled
// and Interval > 0.
#pragma once

#include "platform/forms/control.h"

#include <QTimer>

namespace forms {

class Timer : public Control
{
    Q_OBJECT
    Q_CLASSINFO("ControlType", "Timer")
    Q_PROPERTY(int Interval READ Interval WRITE setInterval)

public:
    Timer(ControlContainer *container, const QString &name, int index = -1);

    int Interval() const { return interval_; }
    void setInterval(int milliseconds);
    void setEnabled(bool enabled) override;

    Event<> TimerEvent; // the classic Timer event

private:
    void restart();

    QTimer timer_;
    int interval_ = 0;
};

} // namespace forms
