// platform/forms: a plain widget whose painting and resizing are handed to its owner (the client
// area of a picture box, the face of a user control).
#pragma once

#include <QPaintEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QWidget>

#include <functional>

namespace forms {

class PaintArea : public QWidget
{
public:
    using QWidget::QWidget;
    std::function<void(QPainter &, const QRect &)> paint;
    std::function<void()> resized;

protected:
    void paintEvent(QPaintEvent *event) override
    {
        if (!paint)
            return;
        QPainter painter(this);
        paint(painter, event->rect());
    }
    void resizeEvent(QResizeEvent *event) override
    {
        QWidget::resizeEvent(event);
        if (resized)
            resized();
    }
};

} // namespace forms
