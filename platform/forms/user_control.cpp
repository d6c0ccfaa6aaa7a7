// platform/forms: the user-control host.
#include "platform/forms/user_control.h"

#include "platform/forms/paint_area.h"
#include "platform/forms/property_bag.h"

namespace forms {

// canvas_ is bound to this control before createFace sets its font.
UserControl::UserControl(ControlContainer *container, const QString &name, int index)
    : Control(container, name, index)
    , canvas_(*this)
{
    createFace();
}

UserControl::UserControl(ControlHost *host, ControlContainer *container, const QString &name,
                         int index)
    : Control(host, container, name, index)
    , canvas_(*this)
{
    createFace();
}

UserControl::~UserControl()
{
    // Parts and the host's controls placed on the face go first, last created first.
    deleteChildControls();
    // The remaining controls are deleted from the back until the list is empty, so each deletion
    // has to take its control out of controls().
    while (!controls().isEmpty())
        delete controls().constLast();
}

void UserControl::createFace()
{
    face_ = new PaintArea;
    // Cleared so the face is not treated as covering its whole area; with BackStyle 0 paintFace
    // draws no surface.
    face_->setAttribute(Qt::WA_OpaquePaintEvent, false);
    face_->paint = [this](QPainter &painter, const QRect &) { paintFace(painter); };
    face_->resized = [this] { faceResized(); };
    // The ambient values of a new control.
    const AmbientProperties ambient = Ambient();
    canvas_.setFont(ambient.Font);
    setWidget(face_);
}

// Parts are placed on, and drawing goes to, the same face widget that hWnd returns.
QWidget *UserControl::childArea() const
{
    return face_;
}

QWidget *UserControl::hWnd() const
{
    return face_;
}

void UserControl::setBackColor(uint color)
{
    canvas_.setBackColor(color);
    face_->update();
    // Parts read this control's BackColor as their ambient one, so they are told of the change.
    notifyAmbientChanged(QStringLiteral("BackColor"));
}

void UserControl::setBackStyle(int style)
{
    // Any non-zero style counts as opaque.
    backStyle_ = style == 0 ? 0 : 1;
    face_->update();
}

void UserControl::setFont(const forms::Font &font)
{
    // The font goes to both the drawing canvas and the face widget; parts are then told as for
    // BackColor.
    canvas_.setFont(font);
    face_->setFont(font.toQFont());
    notifyAmbientChanged(QStringLiteral("Font"));
}

void UserControl::setScaleMode(int mode)
{
    ControlContainer::setScaleMode(mode);
    // The canvas follows the container's scale only after the container has changed it.
    canvas_.syncScale();
}

AmbientProperties UserControl::Ambient() const
{
    // Without a host the struct's defaults stand; DisplayName is built either way, as
    // "Name(Index)" for an array element, such as "Dial(2)".
    AmbientProperties ambient;
    if (const ControlHost *owner = host()) {
        ambient.UserMode = owner->ambientUserMode();
        ambient.BackColor = owner->ambientBackColor();
        ambient.ForeColor = owner->ambientForeColor();
        ambient.Font = owner->ambientFont();
    }
    ambient.DisplayName =
        isArrayElement() ? QStringLiteral("%1(%2)").arg(Name()).arg(Index()) : Name();
    return ambient;
}

bool UserControl::ambientUserMode() const
{
    return Ambient().UserMode;
}

void UserControl::PropertyChanged(const QString &propertyName)
{
    if (ControlHost *owner = host())
        owner->propertyChanged(this, propertyName);
}

void UserControl::initializeNew()
{
    InitProperties();
}

void UserControl::readProperties(const PropertyBag &bag)
{
    ReadProperties(bag);
}

void UserControl::writeProperties(PropertyBag &bag) const
{
    WriteProperties(bag);
}

void UserControl::ambientChanged(const QString &name)
{
    AmbientChanged(name);
}

void UserControl::Cls()
{
    canvas_.clear();
    face_->update();
}

void UserControl::Refresh()
{
    face_->update();
}

void UserControl::paintFace(QPainter &painter)
{
    // Only an opaque face with a surface shows the persistent drawing; windowless children paint
    // over it.
    if (backStyle_ == 1 && !canvas_.surface().isNull())
        painter.drawImage(0, 0, canvas_.surface().image());
    paintWindowlessChildren(painter);
    // Ended before UserControl_Paint, so no painter of this paint pass is still open on the face
    // while the control's own handler runs.
    painter.end();
    UserControl_Paint();
}

void UserControl::geometryChanged()
{
    faceResized();
}

void UserControl::faceResized()
{
    // Once per real change: the geometry call and the widget's own resize event both end here.
    if (face_->size() == lastFaceSize_)
        return;
    lastFaceSize_ = face_->size();
    // The surface takes the face's size before the control's handler runs.
    canvas_.resize(face_->size());
    // UserControl_Resize may delete the control; scaleChanged runs only if it survived.
    QPointer<UserControl> self(this);
    UserControl_Resize();
    if (self)
        scaleChanged();
}

QPointF UserControl::mousePositionInUnits(QPointF pixel) const
{
    // Mouse pixels are converted with this control's own scale.
    return pixelsToUnits(pixel);
}

} // namespace forms
