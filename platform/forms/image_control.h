// platform/forms: the windowless Image control, painted by its container. Without Stretch it
// takes the size of its picture; with Stretch the picture fills it.
#pragma once

#include "platform/forms/control.h"
#include "platform/forms/picture.h"

namespace forms {

class Image : public Control
{
    Q_OBJECT
    Q_CLASSINFO("ControlType", "Image")
    Q_PROPERTY(forms::Picture Picture READ Picture WRITE setPicture)
    Q_PROPERTY(bool Stretch READ Stretch WRITE setStretch)
    Q_PROPERTY(int BorderStyle READ BorderStyle WRITE setBorderStyle)

public:
    Image(ControlContainer *container, const QString &name, int index = -1);

    forms::Picture Picture() const { return picture_; }
    void setPicture(const forms::Picture &picture);
    bool Stretch() const { return stretch_; }
    void setStretch(bool stretch);
    int BorderStyle() const { return borderStyle_; }
    void setBorderStyle(int style);

    bool isWindowless() const override { return true; }
    void paintWindowless(QPainter &painter) override;
    bool hitTest(QPointF pixel) const override;

protected:
    bool clicksOnRelease() const override { return true; }

private:
    void fitToPicture();

    forms::Picture picture_;
    bool stretch_ = false;
    int borderStyle_ = 0;
};

} // namespace forms
