// platform/forms: the extender and the event mapping of placed controls.
#include "platform/forms/control.h"

#include "platform/base/number.h"
#include "platform/forms/control_container.h"
#include "platform/forms/control_host.h"
#include "platform/forms/key_mapping.h"
#include "platform/forms/property_bag.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QKeyEvent>
#include <QMetaClassInfo>
#include <QMouseEvent>
#include <QWidget>

#include <cmath>

namespace forms {

namespace {

int toPixel(double value)
{
    // A value that base::toInt32 cannot convert gives pixel 0 instead of failing.
    return base::toInt32(value).value_or(0);
}

// The key event that types a replacement key ascii.
QKeyEvent replacementKey(const QKeyEvent &original, int16_t keyAscii)
{
    // The handler's keyAscii is read as an unsigned 16-bit unit, so -1 becomes 0xFFFF. That unit
    // matches no case and gives Key_unknown, but it still travels as the event's text.
    const char16_t unit = char16_t(uint16_t(keyAscii));
    int key = Qt::Key_unknown;
    // Only Shift carries over from the original key; Control and Alt are dropped unless the unit
    // is a control character.
    Qt::KeyboardModifiers modifiers = original.modifiers() & Qt::ShiftModifier;
    switch (unit) {
    case 8:
        key = Qt::Key_Backspace;
        break;
    case 9:
        key = Qt::Key_Tab;
        break;
    case 13:
        key = Qt::Key_Return;
        break;
    case 27:
        key = Qt::Key_Escape;
        break;
    default:
        if (unit >= 1 && unit <= 26) {
            // Units 1 to 26 not caught above are Ctrl+letter: for example 3 gives Key_A + 2, that
            // is Key_C, with Control as the only modifier.
            key = Qt::Key_A + (unit - 1);
            modifiers = Qt::ControlModifier;
        } else if (unit >= u'a' && unit <= u'z') {
            // Lower and upper case map to the same key; the case is carried only by the text and
            // the Shift kept from the original.
            key = Qt::Key_A + (unit - u'a');
        } else if (unit >= u'A' && unit <= u'Z') {
            key = Qt::Key_A + (unit - u'A');
        } else if (unit >= u' ' && unit < 0x7F) {
            key = unit; // Qt's keys for printable ASCII are the characters themselves
        }
        break;
    }
    // The text is always the single unit, even when the key is Key_unknown.
    return QKeyEvent(QEvent::KeyPress, key, modifiers, QString(QChar(unit)));
}

} // namespace

Control::Control(ControlContainer *container, const QString &name, int index)
    : name_(name)
    , index_(index)
{
    // A null container also means no host, so the control is listed nowhere.
    attach(container ? container->defaultHost() : nullptr, container);
}

Control::Control(ControlHost *host, ControlContainer *container, const QString &name, int index)
    : name_(name)
    , index_(index)
{
    attach(host, container);
}

void Control::attach(ControlHost *host, ControlContainer *container)
{
    host_ = host;
    container_ = container;
    if (host_)
        host_->addControl(this);
    if (container_)
        container_->addChild(this);
}

Control::~Control()
{
    // The widget goes below; nothing it sends on its way out reaches a half-destroyed control.
    for (const QPointer<QWidget> &watched : std::as_const(watched_)) {
        if (watched)
            watched->removeEventFilter(this);
    }
    if (host_)
        host_->removeControl(this);
    if (container_) {
        container_->removeChild(this);
        updateContainer(); // a windowless control leaves its place
    }
    // widget_ is a QPointer, so a widget already destroyed elsewhere yields null here and nothing
    // is deleted twice.
    delete widget_.data();
}

void Control::setHost(ControlHost *host)
{
    // Setting the same host again does nothing, so the control does not move to the end of that
    // host's list.
    if (host == host_)
        return;
    if (host_)
        host_->removeControl(this);
    host_ = host;
    if (host_)
        host_->addControl(this);
}

void Control::setName(const QString &name)
{
    // An unchanged name sends no DisplayName notification.
    if (name_ == name)
        return;
    name_ = name;
    ambientChanged(QStringLiteral("DisplayName"));
}

void Control::setLeft(double left)
{
    // Every single-edge setter goes through setGeometryUnits, so only a change of width or height
    // raises geometryChanged.
    setGeometryUnits(QRectF(left, geometry_.top(), geometry_.width(), geometry_.height()));
}

void Control::setTop(double top)
{
    setGeometryUnits(QRectF(geometry_.left(), top, geometry_.width(), geometry_.height()));
}

void Control::setWidth(double width)
{
    setGeometryUnits(QRectF(geometry_.left(), geometry_.top(), width, geometry_.height()));
}

void Control::setHeight(double height)
{
    setGeometryUnits(QRectF(geometry_.left(), geometry_.top(), geometry_.width(), height));
}

void Control::Move(double left, double top, double width, double height)
{
    setGeometryUnits(QRectF(left, top, width, height));
}

void Control::Move(double left, double top)
{
    setGeometryUnits(QRectF(left, top, geometry_.width(), geometry_.height()));
}

void Control::setGeometryUnits(const QRectF &geometry)
{
    // A negative size cannot be placed; the classic runtime refused it.
    if (geometry.width() < 0 || geometry.height() < 0)
        return;
    // This is computed before geometry_ is overwritten. Move(100, 100) on a control of unchanged
    // size places it again but raises no geometryChanged.
    const bool resized = geometry.size() != geometry_.size();
    // A windowless control repaints its old area here; placeWidget then repaints the new one.
    if (isWindowless())
        updateContainer(); // the old place
    geometry_ = geometry;
    placeWidget();
    if (resized)
        geometryChanged();
}

QRectF Control::pixelGeometry() const
{
    if (!container_)
        return {};
    // unitsToPixels takes the container's ScaleLeft and ScaleTop into account, while widths and
    // heights are scaled alone.
    const QPointF topLeft = container_->unitsToPixels(geometry_.topLeft());
    return QRectF(topLeft, QSizeF(container_->unitsToPixelsX(geometry_.width()),
                                  container_->unitsToPixelsY(geometry_.height())));
}

void Control::placeWidget()
{
    if (isWindowless()) {
        updateContainer();
        return;
    }
    if (!widget_ || !container_)
        return;
    const QRectF pixels = pixelGeometry();
    // The right and bottom edges are converted, not the size, so controls sharing an edge in units
    // still touch in pixels. std::max keeps a reversed rectangle from giving a negative size.
    const int left = toPixel(pixels.left());
    const int top = toPixel(pixels.top());
    widget_->setGeometry(left, top, std::max(0, toPixel(pixels.right()) - left),
                         std::max(0, toPixel(pixels.bottom()) - top));
}

void Control::updateContainer() const
{
    if (container_ && container_->childArea())
        container_->childArea()->update();
}

void Control::setVisible(bool visible)
{
    // The value is remembered without a widget, so a later setWidget applies it.
    visible_ = visible;
    if (widget_)
        widget_->setVisible(visible);
    if (isWindowless())
        updateContainer();
}

void Control::setEnabled(bool enabled)
{
    enabled_ = enabled;
    if (widget_)
        widget_->setEnabled(enabled);
}

void Control::setToolTipText(const QString &text)
{
    toolTipText_ = text;
    if (widget_)
        widget_->setToolTip(text);
}

QObject *Control::Container() const
{
    return container_ ? container_->containerObject() : nullptr;
}

void Control::setContainerObject(QObject *container)
{
    // Objects that are not containers are ignored.
    if (auto *target = dynamic_cast<ControlContainer *>(container))
        setContainer(target);
}

void Control::setContainer(ControlContainer *container)
{
    if (!container || container == container_)
        return;
    // A container cannot go inside itself.
    for (QObject *ancestor = container->containerObject(); ancestor;) {
        if (ancestor == this)
            return;
        auto *placed = qobject_cast<Control *>(ancestor);
        ancestor = placed ? placed->Container() : nullptr;
    }
    // The old container repaints the place the windowless control leaves.
    if (isWindowless())
        updateContainer();
    if (container_)
        container_->removeChild(this);
    container_ = container;
    container_->addChild(this);
    if (widget_) {
        // Reparenting hides a Qt widget, so the visibility is applied again.
        widget_->setParent(container_->childArea());
        widget_->setVisible(visible_);
    }
    placeWidget();
}

void Control::ZOrder(int position)
{
    // For windowless controls the order of the container's child list is the z-order. Any position
    // other than 0 sends the control to the back.
    if (isWindowless() && container_) {
        if (position == 0)
            container_->raiseWindowless(this);
        else
            container_->lowerWindowless(this);
        updateContainer();
        return;
    }
    if (!widget_)
        return;
    if (position == 0)
        widget_->raise();
    else
        widget_->lower();
}

void Control::SetFocus()
{
    if (widget_)
        widget_->setFocus(Qt::OtherFocusReason);
}

QString Control::typeName() const
{
    return controlTypeName(this);
}

void Control::setWidget(QWidget *widget)
{
    widget_ = widget;
    // A null widget only clears widget_; the widget previously held is not deleted here.
    if (!widget)
        return;
    if (container_)
        widget->setParent(container_->childArea());
    watchWidget(widget);
    // A scroll area receives its mouse input on its viewport, so the viewport is watched too.
    if (auto *scrollArea = qobject_cast<QAbstractScrollArea *>(widget))
        watchWidget(scrollArea->viewport());
    widget->setVisible(visible_);
    widget->setEnabled(enabled_);
    widget->setToolTip(toolTipText_);
    placeWidget();
}

void Control::watchWidget(QWidget *widget)
{
    widget->installEventFilter(this);
    // Mouse tracking lets MouseMove be raised with no button held.
    widget->setMouseTracking(true);
    // The control has taken the mouse: a click on a label must not reach the container too (and
    // the windowless control under the label).
    widget->setAttribute(Qt::WA_NoMousePropagation);
    // The destructor removes the filter from each watched widget that still exists.
    watched_.append(widget);
}

QPointF Control::mousePositionInUnits(QPointF pixel) const
{
    if (!container_)
        return pixel;
    return {container_->pixelsToUnitsX(pixel.x()), container_->pixelsToUnitsY(pixel.y())};
}

void Control::readProperties(const PropertyBag &bag)
{
    bag.applyTo(this);
}

// The base class writes nothing; standard controls are read back only through applyTo.
void Control::writeProperties(PropertyBag &) const {}

// Returning true stops the event from reaching the widget.
bool Control::eventFilter(QObject *watched, QEvent *event)
{
    auto *target = qobject_cast<QWidget *>(watched);
    if (!target)
        return false;
    switch (event->type()) {
    case QEvent::KeyPress:
        return handleKeyPress(target, static_cast<QKeyEvent *>(event));
    case QEvent::KeyRelease: {
        auto *key = static_cast<QKeyEvent *>(event);
        int16_t keyCode = keyCodeFromEvent(*key);
        int16_t shift = shiftMaskFromModifiers(key->modifiers());
        // Whatever the handler returns or changes, the release always reaches the widget.
        KeyUp.raise(keyCode, shift);
        return false;
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove: {
        auto *mouse = static_cast<QMouseEvent *>(event);
        // A container's own child area first gives the event to a windowless child under it.
        auto *self = dynamic_cast<ControlContainer *>(this);
        // This applies only when the control is itself a container and the event arrived on its
        // own child area.
        if (self && target == self->childArea() && self->routeMouseToWindowless(mouse))
            return true;
        QPointF pixel = mouse->position();
        // Events from a viewport or another watched child are mapped into the coordinates of the
        // control's widget.
        if (target != widget_.data() && widget_)
            pixel = target->mapTo(widget_.data(), mouse->position().toPoint());
        return handleMouse(mouse, pixel);
    }
    case QEvent::FocusIn:
        // Focus events of a viewport are ignored, so GotFocus and LostFocus are raised once per
        // change.
        if (target == widget_.data())
            GotFocus.raise();
        return false;
    case QEvent::FocusOut:
        if (target == widget_.data())
            LostFocus.raise();
        return false;
    default:
        return false;
    }
}

bool Control::handleKeyPress(QWidget *target, QKeyEvent *event)
{
    // The replayed replacement key goes straight to the widget without raising the events a second
    // time.
    if (replayingKey_)
        return false;
    // A handler may delete the control; self is checked after each raise, and a deleted control
    // consumes the key.
    QPointer<Control> self(this);
    int16_t keyCode = keyCodeFromEvent(*event);
    int16_t shift = shiftMaskFromModifiers(event->modifiers());
    // When KeyDown's raise returns false, the key is consumed.
    if (!KeyDown.raise(keyCode, shift) || !self)
        return true;
    const int16_t typed = keyAsciiFromEvent(*event);
    // Keys that type no character, such as the arrows, reach the widget after KeyDown alone.
    if (typed == 0)
        return false;
    int16_t keyAscii = typed;
    if (!KeyPress.raise(keyAscii) || !self)
        return true;
    // An unchanged keyAscii lets the original event through.
    if (keyAscii == typed)
        return false;
    if (keyAscii == 0)
        return true; // swallowed
    // The handler typed another character: that one reaches the widget instead.
    QKeyEvent replacement = replacementKey(*event, keyAscii);
    replayingKey_ = true;
    QCoreApplication::sendEvent(target, &replacement);
    // The replay may delete the control, so the flag is reset only while it still exists.
    if (self)
        replayingKey_ = false;
    return true;
}

bool Control::handleMouse(QMouseEvent *event, QPointF pixel)
{
    QPointer<Control> self(this);
    const QPointF units = mousePositionInUnits(pixel);
    float x = float(units.x());
    float y = float(units.y());
    int16_t shift = shiftMaskFromModifiers(event->modifiers());
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        // Clearing the flag on each press lets the release that follows raise Click.
        doubleClicked_ = false;
        int16_t button = buttonFromQt(event->button());
        MouseDown.raise(button, shift, x, y);
        return false;
    }
    case QEvent::MouseButtonDblClick: {
        // The classic order for a double click: DblClick, then MouseUp (no second Down/Click).
        doubleClicked_ = true;
        // The flag set here keeps the release that follows from raising Click.
        DblClick.raise();
        return false;
    }
    case QEvent::MouseMove: {
        int16_t buttons = buttonMaskFromQt(event->buttons());
        MouseMove.raise(buttons, shift, x, y);
        return false;
    }
    case QEvent::MouseButtonRelease: {
        int16_t button = buttonFromQt(event->button());
        if (!MouseUp.raise(button, shift, x, y) || !self)
            return true;
        // A windowless control has no widget; its pixel is relative to the control, so it is
        // tested against its own size at the origin. Releasing after dragging outside raises no
        // Click.
        const bool inside = widget_ ? widget_->rect().contains(pixel.toPoint())
                                    : QRectF(QPointF(0, 0), pixelGeometry().size()).contains(pixel);
        if (clicksOnRelease() && !doubleClicked_ && inside && event->button() == Qt::LeftButton)
            Click.raise();
        // Click may delete the control, hence the check.
        if (self)
            doubleClicked_ = false;
        return false;
    }
    default:
        return false;
    }
}

void Control::handleWindowlessMouse(QMouseEvent *event)
{
    // Positions relative to the control itself.
    handleMouse(event, event->position() - pixelGeometry().topLeft());
}

QString controlTypeName(const QObject *control)
{
    if (!control)
        return {};
    const QMetaObject *meta = control->metaObject();
    // Classes without a ControlType entry in their class info give an empty name.
    const int index = meta->indexOfClassInfo("ControlType");
    return index >= 0 ? QString::fromLatin1(meta->classInfo(index).value()) : QString();
}

} // namespace forms
