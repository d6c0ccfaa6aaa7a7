// platform/forms: the windowless Line control, painted by its container. Its end points are in
// the container's units.
#pragma once

#include "platform/forms/control.h"

#include <QPen>

class QPainter;

namespace forms {

class Line : public Control
{
    Q_OBJECT
    Q_CLASSINFO("ControlType", "Line")
    Q_PROPERTY(double X1 READ X1 WRITE setX1)
    Q_PROPERTY(double Y1 READ Y1 WRITE setY1)
    Q_PROPERTY(double X2 READ X2 WRITE setX2)
    Q_PROPERTY(double Y2 READ Y2 WRITE setY2)
    Q_PROPERTY(uint BorderColor READ BorderColor WRITE setBorderColor)
    Q_PROPERTY(int BorderWidth READ BorderWidth WRITE setBorderWidth)
    Q_PROPERTY(int BorderStyle READ BorderStyle WRITE setBorderStyle)
    Q_PROPERTY(int DrawMode READ DrawMode WRITE setDrawMode)

public:
    Line(ControlContainer *container, const QString &name, int index = -1);

    double X1() const { return x1_; }
    double Y1() const { return y1_; }
    double X2() const { return x2_; }
    double Y2() const { return y2_; }
    void setX1(double value);
    void setY1(double value);
    void setX2(double value);
    void setY2(double value);
    uint BorderColor() const { return borderColor_; }
    void setBorderColor(uint color);
    int BorderWidth() const { return borderWidth_; }
    void setBorderWidth(int width);
    // 0 transparent, 1 solid, 2 dash, 3 dot, 4 dash-dot, 5 dash-dot-dot, 6 inside solid.
    int BorderStyle() const { return borderStyle_; }
    void setBorderStyle(int style);
    int DrawMode() const { return drawMode_; }
    void setDrawMode(int mode);

    bool isWindowless() const override { return true; }
    void paintWindowless(QPainter &painter) override;

private:
    double x1_ = 0;
    double y1_ = 0;
    double x2_ = 0;
    double y2_ = 0;
    uint borderColor_ = 0x80000008u;
    int borderWidth_ = 1;
    int borderStyle_ = 1;
    int drawMode_ = 13;
};

// The pen of a Line or Shape border; Qt::NoPen for the transparent style.
QPen borderPen(uint oleColor, int width, int style);
// The composition of the classic draw modes that have one (13 copy pen, 10 not-xor pen,
// 7 xor pen, 6 invert); others paint as copy pen.
void applyDrawMode(QPainter &painter, int drawMode);

} // namespace forms
