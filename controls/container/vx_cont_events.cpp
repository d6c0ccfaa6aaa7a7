// controls/container: what VxCont passes on to its host: the clicks and mouse actions of its
// parts and of its surface (positions in twips relative to the control, except MouseDown and
// MouseUp of the bare surface, which keep its pixels), the surface's keys, its repaints, its
// resizes and the ambient change of its display name.
#include "controls/container/vx_cont.h"

#include "platform/forms/image_control.h"
#include "platform/forms/key_mapping.h"
#include "platform/forms/label.h"
#include "platform/forms/services.h"

#include <QMouseEvent>

void VxCont::connectPartEvents()
{
    for (forms::Control *part :
         std::initializer_list<forms::Control *>{bPic_, img_, lbl_, lblT_, tit_}) {
        part->Click.connect([this] { Click.raise(); });
        part->DblClick.connect([this] { DblClick.raise(); });
    }
    connectPartMouse(img_, imgOffset_);
    connectPartMouse(lbl_, lblOffset_);
    connectPartMouse(lblT_, lblTOffset_);
    connectPartMouse(tit_, titOffset_);
}

void VxCont::connectPartMouse(forms::Control *part, const MouseOffset &offset)
{
    // A part reports twips relative to itself; its position from the last layout, in twips,
    // makes them relative to the control.
    const MouseOffset *stored = &offset;
    auto forward = [this, stored](forms::Event<int16_t &, int16_t &, float &, float &> &event) {
        return [&event, stored](int16_t &button, int16_t &shift, float &x, float &y) {
            float controlX = x + float(stored->left);
            float controlY = y + float(stored->top);
            event.raise(button, shift, controlX, controlY);
        };
    };
    part->MouseDown.connect(forward(MouseDown));
    part->MouseMove.connect(forward(MouseMove));
    part->MouseUp.connect(forward(MouseUp));
}

QPointF VxCont::mousePositionInUnits(QPointF pixel) const
{
    // The bare surface hands its own pixels to MouseDown and MouseUp.
    return pixel;
}

bool VxCont::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseMove && watched == hWnd()) {
        auto *mouse = static_cast<QMouseEvent *>(event);
        if (routeMouseToWindowless(mouse))
            return true;
        surfaceMouseMove(*mouse);
        return false;
    }
    return UserControl::eventFilter(watched, event);
}

void VxCont::surfaceMouseMove(const QMouseEvent &event)
{
    const float x = float(event.position().x());
    const float y = float(event.position().y());
    bool raise = false;
    switch (controlStyle_) {
    case ContControlStyle::Container:
    case ContControlStyle::ProgramInfo:
        raise = true;
        break;
    case ContControlStyle::ShadowControl:
        // Only over the work area, strictly inside on all four sides.
        raise =
            mLeft_ < x && x < double(mLeft_) + mWidth_ && mTop_ < y && y < double(mTop_) + mHeight_;
        break;
    default:
        break;
    }
    if (!raise)
        return;
    int16_t button = forms::buttonMaskFromQt(event.buttons());
    int16_t shift = forms::shiftMaskFromModifiers(event.modifiers());
    float twipsX = x * float(forms::services().twipsPerPixelX());
    float twipsY = y * float(forms::services().twipsPerPixelY());
    MouseMove.raise(button, shift, twipsX, twipsY);
}

void VxCont::UserControl_Resize()
{
    QPointer<VxCont> self(this);
    RedrawControl();
    if (self)
        Resize.raise();
}

void VxCont::UserControl_Paint()
{
    Paint.raise();
}

void VxCont::AmbientChanged(const QString &name)
{
    if (name.compare(QLatin1String("DisplayName"), Qt::CaseInsensitive) == 0)
        ShowDesignIndex();
}
