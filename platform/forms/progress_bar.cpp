// platform/forms: the ProgressBar control.
#include "platform/forms/progress_bar.h"

#include <QProgressBar>

#include <cmath>

namespace forms {

namespace {
// The widget counts in whole steps; the classic values are fractional.
constexpr int steps = 10000;
} // namespace

ProgressBar::ProgressBar(ControlContainer *container, const QString &name, int index)
    : Control(container, name, index)
    , bar_(new QProgressBar)
{
    // The widget always runs from 0 to steps; Min and Max never reach it, and show maps Value onto
    // this fixed range instead.
    bar_->setRange(0, steps);
    bar_->setTextVisible(false);
    setWidget(bar_);
    show();
}

bool ProgressBar::setMin(double min)
{
    if (!std::isfinite(min) || min >= max_)
        return false;
    min_ = min;
    // Raising Min pulls a smaller Value up with it, keeping Min <= Value <= Max: Value 5 with a
    // new Min of 10 becomes 10.
    value_ = std::max(value_, min_);
    show();
    return true;
}

bool ProgressBar::setMax(double max)
{
    if (!std::isfinite(max) || max <= min_)
        return false;
    max_ = max;
    // Lowering Max pulls a larger Value down to it, the mirror of setMin.
    value_ = std::min(value_, max_);
    show();
    return true;
}

bool ProgressBar::setValue(double value)
{
    if (!std::isfinite(value) || value < min_ || value > max_)
        return false;
    value_ = value;
    show();
    return true;
}

void ProgressBar::setScrolling(int scrolling)
{
    // Any other number is ignored and the old setting kept.
    if (scrolling == 0 || scrolling == 1)
        scrolling_ = scrolling;
}

void ProgressBar::show()
{
    // Value's share of the range times steps, rounded: Min 10, Max 20, Value 12.5 gives 0.25 and
    // step 2500. The setters keep Min below Max, so the divisor is never zero.
    bar_->setValue(int(std::lround((value_ - min_) / (max_ - min_) * steps)));
}

} // namespace forms
