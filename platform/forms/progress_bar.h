// platform/forms: the ProgressBar of the common controls. Min must stay below Max and Value
// within them: an assignment that breaks this is refused (the classic control raised an error
// there, which the callers skip), and the value stays what it was.
#pragma once

#include "platform/forms/control.h"

class QProgressBar;

namespace forms {

class ProgressBar : public Control
{
    Q_OBJECT
    Q_CLASSINFO("ControlType", "ProgressBar")
    Q_PROPERTY(double Min READ Min WRITE setMin)
    Q_PROPERTY(double Max READ Max WRITE setMax)
    Q_PROPERTY(double Value READ Value WRITE setValue STORED false)
    Q_PROPERTY(int Scrolling READ Scrolling WRITE setScrolling)

public:
    ProgressBar(ControlContainer *container, const QString &name, int index = -1);

    double Min() const { return min_; }
    // Each returns false when the value was refused.
    bool setMin(double min);
    double Max() const { return max_; }
    bool setMax(double max);
    double Value() const { return value_; }
    bool setValue(double value);
    // 0 standard (blocks), 1 smooth; shown alike here.
    int Scrolling() const { return scrolling_; }
    void setScrolling(int scrolling);

    QProgressBar *progressBar() const { return bar_; }

private:
    void show();

    QProgressBar *bar_;
    double min_ = 0;
    double max_ = 100;
    double value_ = 0;
    int scrolling_ = 0;
};

} // namespace forms
