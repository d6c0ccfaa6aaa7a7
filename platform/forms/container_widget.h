// platform/forms: the widgets of container controls paint their windowless children (Image,
// Line, Shape) right after their own background, so windowed children stay above them.
#pragma once

#include <QPainter>
#include <QWidget>

#include <functional>

namespace forms {

template<typename Base>
class WindowlessPaintingWidget : public Base
{
public:
    using Base::Base;
    // Paints what lies below the windowed children (after the base class painted itself).
    std::function<void(QPainter &)> paintBelowChildren;

protected:
    void paintEvent(QPaintEvent *event) override
    {
        Base::paintEvent(event);
        if (!paintBelowChildren)
            return;
        QPainter painter(this);
        paintBelowChildren(painter);
    }
};

} // namespace forms
