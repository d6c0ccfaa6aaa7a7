// platform/forms: the base of every control placed on a form or user control. It carries the
// extender values (Name, Index, Tag, Left, Top, Width, Height, Visible, Enabled, ToolTipText,
// Container, ZOrder) and the events common to the controls, and maps the widget's Qt events to
// them. Positions are in the container's units and kept unrounded; a widget is placed at the
// rounded pixel rectangle.
#pragma once

#include "platform/forms/event.h"

#include <QObject>
#include <QPointer>
#include <QRectF>
#include <QString>

#include <cstdint>

class QKeyEvent;
class QMouseEvent;
class QPainter;
#include <QWidget>

namespace forms {

class ControlContainer;
class ControlHost;
class PropertyBag;

class Control : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString Name READ Name WRITE setName)
    Q_PROPERTY(int Index READ Index)
    Q_PROPERTY(QString Tag READ Tag WRITE setTag)
    Q_PROPERTY(double Left READ Left WRITE setLeft)
    Q_PROPERTY(double Top READ Top WRITE setTop)
    Q_PROPERTY(double Width READ Width WRITE setWidth)
    Q_PROPERTY(double Height READ Height WRITE setHeight)
    Q_PROPERTY(bool Visible READ Visible WRITE setVisible)
    Q_PROPERTY(bool Enabled READ Enabled WRITE setEnabled)
    Q_PROPERTY(QString ToolTipText READ ToolTipText WRITE setToolTipText)
    Q_PROPERTY(QObject *Container READ Container WRITE setContainerObject)

public:
    // Creates the control on a container, listed in the container's default host. index -1:
    // not an element of a control array. A null container is allowed for controls without a
    // place (menus).
    Control(ControlContainer *container, const QString &name, int index = -1);
    // Listed in the given host (a form's control placed inside a user control).
    Control(ControlHost *host, ControlContainer *container, const QString &name, int index = -1);
    ~Control() override;

    QString Name() const { return name_; }
    void setName(const QString &name);
    // -1 when the control is not an element of a control array.
    int Index() const { return index_; }
    bool isArrayElement() const { return index_ >= 0; }
    QString Tag() const { return tag_; }
    void setTag(const QString &tag) { tag_ = tag; }

    double Left() const { return geometry_.left(); }
    double Top() const { return geometry_.top(); }
    double Width() const { return geometry_.width(); }
    double Height() const { return geometry_.height(); }
    void setLeft(double left);
    void setTop(double top);
    void setWidth(double width);
    void setHeight(double height);
    // Left, top, width and height at once (one placement, one Resize).
    Q_INVOKABLE void Move(double left, double top, double width, double height);
    Q_INVOKABLE void Move(double left, double top);

    bool Visible() const { return visible_; }
    virtual void setVisible(bool visible);
    bool Enabled() const { return enabled_; }
    virtual void setEnabled(bool enabled);
    QString ToolTipText() const { return toolTipText_; }
    void setToolTipText(const QString &text);

    QObject *Container() const;
    void setContainerObject(QObject *container);
    ControlContainer *container() const { return container_; }
    void setContainer(ControlContainer *container);
    ControlHost *host() const { return host_; }
    // Lists the control in another host's collection (at its end).
    void setHost(ControlHost *host);

    // 0 brings the control to the front of its siblings, 1 sends it to the back.
    Q_INVOKABLE void ZOrder(int position = 0);
    Q_INVOKABLE void SetFocus();

    // The widget of a windowed control; nullptr for windowless and invisible controls.
    QWidget *widget() const { return widget_; }
    // The control's type as the classic runtime named it ("TextBox", "PictureBox"...); empty for
    // user controls, which name themselves through CTLClassName.
    QString typeName() const;

    // The control's geometry in pixels of its container (unrounded).
    QRectF pixelGeometry() const;

    // Windowless controls paint themselves on their container.
    virtual bool isWindowless() const { return false; }
    virtual void paintWindowless(QPainter &) {}
    // Whether a windowless control takes the mouse at a pixel position of its container.
    virtual bool hitTest(QPointF) const { return false; }
    // A windowless control receives the mouse through its container (pixel positions there).
    void handleWindowlessMouse(QMouseEvent *event);

    // Persistence: the design data of the control. Standard controls take the entries of the
    // bag as properties of the same name; user controls read and write their own entries.
    virtual void readProperties(const PropertyBag &bag);
    virtual void writeProperties(PropertyBag &bag) const;

    // The host reports a change of an ambient value (user controls react).
    virtual void ambientChanged(const QString &) {}

    // The events every control may raise (each raises those it has). Arguments passed by
    // reference can be changed by the handler.
    Event<> Click;
    Event<> DblClick;
    Event<int16_t &, int16_t &> KeyDown;                     // KeyCode, Shift
    Event<int16_t &> KeyPress;                               // KeyAscii
    Event<int16_t &, int16_t &> KeyUp;                       // KeyCode, Shift
    Event<int16_t &, int16_t &, float &, float &> MouseDown; // Button, Shift, X, Y
    Event<int16_t &, int16_t &, float &, float &> MouseMove;
    Event<int16_t &, int16_t &, float &, float &> MouseUp;
    Event<> GotFocus;
    Event<> LostFocus;

protected:
    // Takes the widget (parented to the container's child area) and maps its events.
    void setWidget(QWidget *widget);
    // Further widgets whose input belongs to the control (a scroll area's viewport...).
    void watchWidget(QWidget *widget);
    // Places the widget again (after a geometry or scale change); windowless controls repaint.
    virtual void placeWidget();
    // The geometry changed in size (user controls raise Resize).
    virtual void geometryChanged() {}
    // Labels, pictures and frames raise Click on a mouse release inside them; buttons and lists
    // raise it from their own notifications.
    virtual bool clicksOnRelease() const { return false; }
    // The units of this control's mouse positions: by default the container's units relative to
    // the control; controls with their own scale override.
    virtual QPointF mousePositionInUnits(QPointF pixel) const;
    // Repaints the container's child area (for windowless controls).
    void updateContainer() const;

    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    friend class ControlContainer;
    bool handleKeyPress(QWidget *target, QKeyEvent *event);
    bool handleMouse(QMouseEvent *event, QPointF pixel);
    void setGeometryUnits(const QRectF &geometry);
    void attach(ControlHost *host, ControlContainer *container);

    QString name_;
    int index_ = -1;
    QString tag_;
    QRectF geometry_;
    bool visible_ = true;
    bool enabled_ = true;
    QString toolTipText_;
    ControlContainer *container_ = nullptr;
    ControlHost *host_ = nullptr;
    QPointer<QWidget> widget_;
    QList<QPointer<QWidget>> watched_;
    bool replayingKey_ = false;
    bool doubleClicked_ = false;
};

// The control type of any object placed on a form ("Label", "TextBox"...), empty when unknown.
QString controlTypeName(const QObject *control);

} // namespace forms
