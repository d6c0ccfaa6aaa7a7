// platform/forms: what holds placed controls (a form, a frame, a picture box, a user control).
// It gives its children their parent widget and their units, and paints its windowless children
// (Image, Line, Shape) below its windowed ones.
#pragma once

#include <QList>

#include <QPointF>
#include <functional>

class QMouseEvent;
class QObject;
class QPainter;
class QWidget;

namespace forms {

class Control;
class ControlHost;

class ControlContainer
{
public:
    virtual ~ControlContainer();

    // The widget windowed children are placed on, and whose pixels the scale maps.
    virtual QWidget *childArea() const = 0;
    // What a child's Container property returns.
    virtual QObject *containerObject() = 0;
    // Where controls created on this container are listed unless told otherwise.
    virtual ControlHost *defaultHost() = 0;

    // Scale. Fixed modes map units through twips; the user scale (mode 0) keeps its units per
    // pixel, so resizing the container changes ScaleWidth/ScaleHeight, not the mapping.
    int scaleMode() const { return scaleMode_; }
    void setScaleMode(int mode);
    double scaleLeft() const { return scaleLeft_; }
    double scaleTop() const { return scaleTop_; }
    double scaleWidth() const;
    double scaleHeight() const;
    void setScaleLeft(double left);
    void setScaleTop(double top);
    // These switch to the user scale, as the classic runtime did.
    void setScaleWidth(double width);
    void setScaleHeight(double height);
    // Scale with no arguments: back to twips.
    void resetScale();

    // Length conversions between this container's units and its pixels (double, unrounded).
    virtual double unitsToPixelsX(double units) const;
    virtual double unitsToPixelsY(double units) const;
    double pixelsToUnitsX(double pixels) const;
    double pixelsToUnitsY(double pixels) const;
    // Positions: the scale origin is taken into account.
    QPointF unitsToPixels(QPointF units) const;
    QPointF pixelsToUnits(QPointF pixels) const;

    // A length from one scale mode to another (0: this container's user scale), as the classic
    // ScaleX and ScaleY did; 0 for an unknown mode.
    double convertScaleX(double value, int fromMode, int toMode) const;
    double convertScaleY(double value, int fromMode, int toMode) const;

    // Direct children, windowed and windowless, in creation order.
    const QList<Control *> &childControls() const { return children_; }

    // Paints the visible windowless children, first created first (later ones on top).
    void paintWindowlessChildren(QPainter &painter);
    // The topmost visible windowless child that takes mouse input at a pixel position.
    Control *windowlessChildAt(QPointF pixel) const;
    // Gives a mouse event on the child area to the windowless child under it; true if taken.
    bool routeMouseToWindowless(QMouseEvent *event);

    // Brings a windowless child to the front or sends it back in the painting order.
    void raiseWindowless(Control *child);
    void lowerWindowless(Control *child);

protected:
    // Deletes the child controls, last created first (a container's destructor calls it, so no
    // child outlives its container).
    void deleteChildControls();
    // Places the children again (after the child area moved or the mapping changed).
    virtual void scaleChanged();

private:
    friend class Control;
    void changeMapping(const std::function<void()> &change);
    void addChild(Control *child);
    void removeChild(Control *child);
    double unitsPerPixelX() const;
    double unitsPerPixelY() const;

    QList<Control *> children_;
    int scaleMode_ = 1;
    double scaleLeft_ = 0;
    double scaleTop_ = 0;
    double userUnitsPerPixelX_ = 1;
    double userUnitsPerPixelY_ = 1;
    Control *mouseCapture_ = nullptr;
};

} // namespace forms
