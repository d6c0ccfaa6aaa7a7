// platform/forms: the windowless Shape control, painted by its container.
#pragma once

#include "platform/forms/control.h"

namespace forms {

// A windowless control: isWindowless returns true and paintWindowless draws it with a painter its
// container supplies. Script code sees the kind under the property name "Shape", which Q_PROPERTY
// maps to ShapeKind and setShapeKind.
class Shape : public Control
{
    Q_OBJECT
    Q_CLASSINFO("ControlType", "Shape")
    Q_PROPERTY(int Shape READ ShapeKind WRITE setShapeKind)
    Q_PROPERTY(int BackStyle READ BackStyle WRITE setBackStyle)
    Q_PROPERTY(uint BackColor READ BackColor WRITE setBackColor)
    Q_PROPERTY(int FillStyle READ FillStyle WRITE setFillStyle)
    Q_PROPERTY(uint FillColor READ FillColor WRITE setFillColor)
    Q_PROPERTY(uint BorderColor READ BorderColor WRITE setBorderColor)
    Q_PROPERTY(int BorderStyle READ BorderStyle WRITE setBorderStyle)
    Q_PROPERTY(int BorderWidth READ BorderWidth WRITE setBorderWidth)

public:
    Shape(ControlContainer *container, const QString &name, int index = -1);

    // 0 rectangle, 1 square, 2 oval, 3 circle, 4 rounded rectangle, 5 rounded square.
    int ShapeKind() const { return shape_; }
    void setShapeKind(int shape);
    // 0 transparent, 1 opaque (filled with BackColor below the fill pattern).
    int BackStyle() const { return backStyle_; }
    void setBackStyle(int style);
    uint BackColor() const { return backColor_; }
    void setBackColor(uint color);
    // 0 solid, 1 transparent, 2-7 hatches.
    int FillStyle() const { return fillStyle_; }
    void setFillStyle(int style);
    uint FillColor() const { return fillColor_; }
    void setFillColor(uint color);
    uint BorderColor() const { return borderColor_; }
    void setBorderColor(uint color);
    int BorderStyle() const { return borderStyle_; }
    void setBorderStyle(int style);
    int BorderWidth() const { return borderWidth_; }
    void setBorderWidth(int width);

    bool isWindowless() const override { return true; }
    void paintWindowless(QPainter &painter) override;

private:
    int shape_ = 0;
    // A new shape starts with a transparent back, so BackColor shows only after BackStyle is set
    // to 1.
    int backStyle_ = 0;
    uint backColor_ = 0x80000005u;
    // Starts at 1, transparent, so a new shape draws no fill pattern until FillStyle changes.
    int fillStyle_ = 1;
    uint fillColor_ = 0;
    uint borderColor_ = 0x80000008u;
    int borderStyle_ = 1;
    int borderWidth_ = 1;
};

} // namespace forms
