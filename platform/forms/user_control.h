// platform/forms: the base of the program's own controls. A user control is a placed control
// (with the extender values of Control), a container for its constituent parts (and for the
// host's controls placed on it), and a host for its parts' ambient values. Its face is a widget
// with a persistent drawing surface.
//
// The runtime calls exactly one of InitProperties (a new instance) and ReadProperties (an
// instance restored from design data) before the host shows it, and WriteProperties when the
// design data is saved. UserControl_Resize and UserControl_Paint follow the face's size and
// painting (the plain names Resize and Paint are left to the events a control raises to its
// host). TerminateControl is the concrete control's own member: it must be idempotent and be
// called from the concrete control's destructor.
#pragma once

#include "platform/forms/canvas.h"
#include "platform/forms/control.h"
#include "platform/forms/control_container.h"
#include "platform/forms/control_host.h"

namespace forms {

class PaintArea;

// The ambient values a user control reads from its host.
struct AmbientProperties
{
    bool UserMode = true;
    base::OleColor BackColor = 0x8000000Fu;
    base::OleColor ForeColor = 0x80000012u;
    forms::Font Font;
    QString DisplayName;
};

class UserControl
    : public Control
    , public ControlHost
    , public ControlContainer
{
    Q_OBJECT
    Q_PROPERTY(uint BackColor READ BackColor WRITE setBackColor)
    Q_PROPERTY(uint ForeColor READ ForeColor WRITE setForeColor)
    Q_PROPERTY(int BackStyle READ BackStyle WRITE setBackStyle)
    Q_PROPERTY(forms::Font Font READ Font WRITE setFont)
    Q_PROPERTY(bool AutoRedraw READ AutoRedraw WRITE setAutoRedraw)
    Q_PROPERTY(int ScaleMode READ ScaleMode WRITE setScaleMode)
    Q_PROPERTY(double ScaleWidth READ ScaleWidth)
    Q_PROPERTY(double ScaleHeight READ ScaleHeight)

public:
    UserControl(ControlContainer *container, const QString &name, int index = -1);
    UserControl(ControlHost *host, ControlContainer *container, const QString &name,
                int index = -1);
    ~UserControl() override;

    // The surface.
    uint BackColor() const { return canvas_.backColor(); }
    void setBackColor(uint color);
    uint ForeColor() const { return canvas_.foreColor(); }
    void setForeColor(uint color) { canvas_.setForeColor(color); }
    // 0 transparent, 1 opaque.
    int BackStyle() const { return backStyle_; }
    void setBackStyle(int style);
    forms::Font Font() const { return canvas_.font(); }
    void setFont(const forms::Font &font);
    bool AutoRedraw() const { return autoRedraw_; }
    void setAutoRedraw(bool autoRedraw) { autoRedraw_ = autoRedraw; }
    int ScaleMode() const { return scaleMode(); }
    void setScaleMode(int mode);
    double ScaleWidth() const { return scaleWidth(); }
    double ScaleHeight() const { return scaleHeight(); }

    Q_INVOKABLE double ScaleX(double value, int fromScale, int toScale) const
    {
        return convertScaleX(value, fromScale, toScale);
    }
    Q_INVOKABLE double ScaleY(double value, int fromScale, int toScale) const
    {
        return convertScaleY(value, fromScale, toScale);
    }
    AmbientProperties Ambient() const;
    // The host's view of this control (its extender values).
    Control *Extender() { return this; }
    // Reports a changed property to the host (which marks its design data as changed).
    void PropertyChanged(const QString &propertyName);

    // Called by the runtime.
    void initializeNew();
    void readProperties(const PropertyBag &bag) override;
    void writeProperties(PropertyBag &bag) const override;
    void ambientChanged(const QString &name) override;

    // Drawing on the face.
    Surface &hdc() { return canvas_.surface(); }
    QWidget *hWnd() const;
    Canvas &canvas() { return canvas_; }
    void Cls();
    void Refresh();
    double TextWidth(const QString &text) const { return canvas_.textWidth(text); }
    double TextHeight(const QString &text) const { return canvas_.textHeight(text); }

    // ControlHost: the ambient values the parts see are this control's own.
    bool ambientUserMode() const override;
    base::OleColor ambientBackColor() const override { return BackColor(); }
    base::OleColor ambientForeColor() const override { return ForeColor(); }
    forms::Font ambientFont() const override { return Font(); }

    // The stored property a design-time page field (by its name) edits, as the control's
    // description of its stored properties binds it; empty when none does.
    virtual QString storedKeyOfPageField(const QString &) const { return {}; }

    // ControlContainer
    QWidget *childArea() const override;
    QObject *containerObject() override { return this; }
    ControlHost *defaultHost() override { return this; }

protected:
    virtual void InitProperties() {}
    virtual void ReadProperties(const PropertyBag &) {}
    virtual void WriteProperties(PropertyBag &) const {}
    virtual void AmbientChanged(const QString &) {}
    virtual void UserControl_Resize() {}
    virtual void UserControl_Paint() {}

    QPointF mousePositionInUnits(QPointF pixel) const override;
    void geometryChanged() override;

private:
    void createFace();
    void paintFace(QPainter &painter);
    void faceResized();

    Canvas canvas_;
    PaintArea *face_ = nullptr;
    int backStyle_ = 1;
    bool autoRedraw_ = false;
    QSize lastFaceSize_;
};

} // namespace forms
