// platform/forms: containers of placed controls.
#include "platform/forms/control_container.h"

#include "platform/forms/control.h"
#include "platform/forms/twips.h"

#include <QMouseEvent>
#include <QWidget>

namespace forms {

// Children are not deleted here; deleteChildControls does that.
ControlContainer::~ControlContainer() = default;

void ControlContainer::deleteChildControls()
{
    // Taking the child out before deleting it means its destructor's removeChild finds nothing.
    // Each pass removes one entry, so the loop ends.
    while (!children_.isEmpty())
        delete children_.takeLast();
}

void ControlContainer::addChild(Control *child)
{
    children_.append(child);
}

void ControlContainer::removeChild(Control *child)
{
    children_.removeOne(child);
    // A child that leaves also releases the mouse capture.
    if (mouseCapture_ == child)
        mouseCapture_ = nullptr;
}

double ControlContainer::unitsPerPixelX() const
{
    // User mode stores units per pixel directly; other modes derive it from twips. With 15 twips
    // per pixel and a unit of 567 twips, one pixel is about 0.026 units.
    if (scaleMode_ == ScaleModeValue::User)
        return userUnitsPerPixelX_;
    return twipsPerPixelX() / twipsPerUnitX(scaleMode_);
}

double ControlContainer::unitsPerPixelY() const
{
    if (scaleMode_ == ScaleModeValue::User)
        return userUnitsPerPixelY_;
    return twipsPerPixelY() / twipsPerUnitY(scaleMode_);
}

void ControlContainer::changeMapping(const std::function<void()> &change)
{
    // Children keep their place on the screen; their numbers follow the new units, as the
    // classic runtime reported them.
    QList<QRectF> pixelRects;
    // The change must not add or remove children, since the saved rectangles are matched by
    // position in the list.
    for (Control *child : std::as_const(children_))
        pixelRects.append(child->pixelGeometry());
    change();
    for (qsizetype i = 0; i < children_.size(); ++i) {
        const QRectF &rect = pixelRects.at(i);
        const QPointF topLeft = pixelsToUnits(rect.topLeft());
        // Assigning geometry_ directly (as a friend) skips setGeometryUnits, so no geometryChanged
        // is raised; scaleChanged then places every widget again.
        children_.at(i)->geometry_ = QRectF(topLeft.x(), topLeft.y(), pixelsToUnitsX(rect.width()),
                                            pixelsToUnitsY(rect.height()));
    }
    scaleChanged();
}

void ControlContainer::setScaleMode(int mode)
{
    if (mode == ScaleModeValue::User) {
        // The mapping stays; only the mode is remembered as user-defined.
        userUnitsPerPixelX_ = unitsPerPixelX();
        userUnitsPerPixelY_ = unitsPerPixelY();
        scaleMode_ = mode;
        return;
    }
    // A mode with no positive twips per unit is ignored.
    if (twipsPerUnitX(mode) <= 0)
        return;
    changeMapping([&] {
        scaleMode_ = mode;
        // A standard mode always moves the origin back to 0, 0.
        scaleLeft_ = 0;
        scaleTop_ = 0;
    });
}

double ControlContainer::scaleWidth() const
{
    const QWidget *area = childArea();
    return area ? pixelsToUnitsX(area->width()) : 0.0;
}

double ControlContainer::scaleHeight() const
{
    const QWidget *area = childArea();
    return area ? pixelsToUnitsY(area->height()) : 0.0;
}

void ControlContainer::setScaleLeft(double left)
{
    // Switching to User first keeps the mapping; only the origin then moves.
    setScaleMode(ScaleModeValue::User);
    changeMapping([&] { scaleLeft_ = left; });
}

void ControlContainer::setScaleTop(double top)
{
    setScaleMode(ScaleModeValue::User);
    changeMapping([&] { scaleTop_ = top; });
}

void ControlContainer::setScaleWidth(double width)
{
    const QWidget *area = childArea();
    // A zero width, or an area without width, is ignored. A negative width is accepted and gives
    // negative units per pixel.
    if (width == 0 || !area || area->width() <= 0)
        return;
    setScaleMode(ScaleModeValue::User);
    // For example, a width of 1000 on a 500-pixel area gives 2 units per pixel.
    changeMapping([&] { userUnitsPerPixelX_ = width / area->width(); });
}

void ControlContainer::setScaleHeight(double height)
{
    const QWidget *area = childArea();
    if (height == 0 || !area || area->height() <= 0)
        return;
    setScaleMode(ScaleModeValue::User);
    changeMapping([&] { userUnitsPerPixelY_ = height / area->height(); });
}

void ControlContainer::resetScale()
{
    setScaleMode(ScaleModeValue::Twips);
}

double ControlContainer::unitsToPixelsX(double units) const
{
    return units / unitsPerPixelX();
}

double ControlContainer::unitsToPixelsY(double units) const
{
    return units / unitsPerPixelY();
}

double ControlContainer::pixelsToUnitsX(double pixels) const
{
    // This equals pixels times units per pixel, computed through the reciprocal.
    return pixels / unitsToPixelsX(1.0);
}

double ControlContainer::pixelsToUnitsY(double pixels) const
{
    return pixels / unitsToPixelsY(1.0);
}

double ControlContainer::convertScaleX(double value, int fromMode, int toMode) const
{
    const auto twipsPerUnit = [this](int mode) {
        // For User mode, twips per unit come from the current mapping: twips per pixel times
        // pixels per unit.
        return mode == ScaleModeValue::User ? twipsPerPixelX() * unitsToPixelsX(1.0)
                                            : twipsPerUnitX(mode);
    };
    const double from = twipsPerUnit(fromMode);
    const double to = twipsPerUnit(toMode);
    // A non-positive factor on either side, such as a reversed user scale, gives 0.
    return from > 0 && to > 0 ? value * from / to : 0.0;
}

double ControlContainer::convertScaleY(double value, int fromMode, int toMode) const
{
    const auto twipsPerUnit = [this](int mode) {
        return mode == ScaleModeValue::User ? twipsPerPixelY() * unitsToPixelsY(1.0)
                                            : twipsPerUnitY(mode);
    };
    const double from = twipsPerUnit(fromMode);
    const double to = twipsPerUnit(toMode);
    return from > 0 && to > 0 ? value * from / to : 0.0;
}

QPointF ControlContainer::unitsToPixels(QPointF units) const
{
    // The origin is subtracted before scaling; pixelsToUnits adds it back after scaling.
    return {unitsToPixelsX(units.x() - scaleLeft_), unitsToPixelsY(units.y() - scaleTop_)};
}

QPointF ControlContainer::pixelsToUnits(QPointF pixels) const
{
    return {pixelsToUnitsX(pixels.x()) + scaleLeft_, pixelsToUnitsY(pixels.y()) + scaleTop_};
}

void ControlContainer::scaleChanged()
{
    for (Control *child : std::as_const(children_))
        child->placeWidget();
}

void ControlContainer::paintWindowlessChildren(QPainter &painter)
{
    for (Control *child : std::as_const(children_)) {
        if (child->isWindowless() && child->Visible())
            child->paintWindowless(painter);
    }
}

Control *ControlContainer::windowlessChildAt(QPointF pixel) const
{
    // Children later in the list are painted later and lie on top, so the search runs from the end
    // to find the topmost. Hidden and disabled children are skipped.
    for (auto it = children_.crbegin(); it != children_.crend(); ++it) {
        Control *child = *it;
        if (child->isWindowless() && child->Visible() && child->Enabled() && child->hitTest(pixel))
            return child;
    }
    return nullptr;
}

bool ControlContainer::routeMouseToWindowless(QMouseEvent *event)
{
    Control *target = nullptr;
    if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick) {
        target = windowlessChildAt(event->position());
        // A press captures the child under it, or sets no capture when there is none. Later moves
        // and releases go to the captured child until every button is up.
        mouseCapture_ = target;
    } else if (mouseCapture_) {
        target = mouseCapture_;
        if (event->type() == QEvent::MouseButtonRelease && event->buttons() == Qt::NoButton)
            mouseCapture_ = nullptr;
    } else {
        target = windowlessChildAt(event->position());
    }
    // False lets the container handle the event itself.
    if (!target)
        return false;
    target->handleWindowlessMouse(event);
    return true;
}

void ControlContainer::raiseWindowless(Control *child)
{
    // A control that is not a child is left alone. The end of the list is painted last, which
    // places the control in front.
    if (children_.removeOne(child))
        children_.append(child);
}

void ControlContainer::lowerWindowless(Control *child)
{
    if (children_.removeOne(child))
        children_.prepend(child);
}

} // namespace forms
