// platform/forms: the ProgressBar control.
#include "platform/forms/progress_bar.h"

#include <QProgressBar>

#include <algorithm>
#include <cmath>

namespace forms {

namespace {

// The widget counts in whole steps; the bar's own values may be fractional and of any size.
constexpr int widgetSteps = 10000;

} // namespace

ProgressBar::ProgressBar(ControlContainer *container, const QString &name, int index)
    : Control(container, name, index)
    , bar_(new QProgressBar)
{
    bar_->setRange(0, widgetSteps);
    bar_->setTextVisible(false);
    setWidget(bar_);
    showValue();
}

bool ProgressBar::setMin(double min)
{
    if (!std::isfinite(min) || min >= max_)
        return false;
    min_ = min;
    value_ = std::clamp(value_, min_, max_);
    showValue();
    return true;
}

bool ProgressBar::setMax(double max)
{
    if (!std::isfinite(max) || max <= min_)
        return false;
    max_ = max;
    value_ = std::clamp(value_, min_, max_);
    showValue();
    return true;
}

bool ProgressBar::setValue(double value)
{
    if (std::isnan(value))
        return false;
    value_ = std::clamp(value, min_, max_);
    showValue();
    return value_ == value;
}

void ProgressBar::setScrolling(int scrolling)
{
    if (scrolling == 0 || scrolling == 1)
        scrolling_ = scrolling;
}

void ProgressBar::setOrientation(int orientation)
{
    if (orientation != 0 && orientation != 1)
        return;
    orientation_ = orientation;
    bar_->setOrientation(orientation == 0 ? Qt::Horizontal : Qt::Vertical);
}

void ProgressBar::showValue()
{
    const double fraction = (value_ - min_) / (max_ - min_);
    bar_->setValue(int(std::lround(fraction * widgetSteps)));
}

} // namespace forms
