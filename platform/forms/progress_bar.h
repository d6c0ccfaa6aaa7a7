// platform/forms: the ProgressBar control of the common controls. Value always lies within
// Min..Max: a value outside is clamped to the nearer end (the batch's last step never leaves the
// bar behind), and a range change pulls Value into the new range. A range whose Min is not below
// its Max is refused and the old range stays.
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
    Q_PROPERTY(int Orientation READ Orientation WRITE setOrientation)
    Q_PROPERTY(int Scrolling READ Scrolling WRITE setScrolling)

public:
    ProgressBar(ControlContainer *container, const QString &name, int index = -1);

    double Min() const { return min_; }
    // Each returns false when the value was refused (a range) or clamped (Value).
    bool setMin(double min);
    double Max() const { return max_; }
    bool setMax(double max);
    double Value() const { return value_; }
    bool setValue(double value);
    // 0 horizontal, 1 vertical.
    int Orientation() const { return orientation_; }
    void setOrientation(int orientation);
    // 0 standard (blocks), 1 smooth; shown alike here.
    int Scrolling() const { return scrolling_; }
    void setScrolling(int scrolling);

    QWidget *hWnd() const { return widget(); }
    QProgressBar *progressBar() const { return bar_; }

private:
    void showValue();

    QProgressBar *bar_;
    double min_ = 0;
    double max_ = 100;
    double value_ = 0;
    int orientation_ = 0;
    int scrolling_ = 0;
};

} // namespace forms
