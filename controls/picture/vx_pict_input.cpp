// controls/picture: VxPict's input. Every part's mouse and key input reaches the host as an
// event of the control; on its own the control drag-scrolls a picture larger than its
// container, shows the unprocessed picture while the left button is held on the container,
// pops up the zoom menu on the right button and relays mouse-wheel turns.
#include "controls/picture/vx_pict.h"

#include "imaging/wheel_hook.h"
#include "platform/base/number.h"
#include "platform/forms/command_button.h"
#include "platform/forms/image_control.h"
#include "platform/forms/label.h"
#include "platform/forms/menu.h"
#include "platform/forms/message_box_codes.h"
#include "platform/forms/picture_box.h"
#include "platform/forms/services.h"
#include "platform/forms/text_box.h"
#include "platform/forms/timer.h"

#include <QCursor>
#include <QPointer>

using namespace Qt::StringLiterals;

namespace {

// Routes the mouse and key input of the container, picture, caption and the control's own surface
// into the control's events, and tags key events with a source value: 1 for the container, 0 for
// the surface. Most mouse handlers raise the general event first and raise the Container event or
// do further work only when that raise returns true and a QPointer shows the control still exists.
// Dragging keeps its state in dragActive_ and the dragStart fields: image mouse-down sets them,
// mouse-move reads them and mouse-up clears the flag. ApplyScrollWheelHook hands txtRot_ and
// cmdRead_ to the wheel hook, and a click on cmdRead_ raises WheelMouseScroll with the number read
// from txtRot_.
constexpr int16_t leftButton = 1;
constexpr int16_t rightButton = 2;
constexpr int16_t fromContainer = 1;
constexpr int16_t fromSurface = 0;

int32_t roundToInt(double value)
{
    // When the conversion yields no value, 0 is returned instead.
    return base::toInt32(value).value_or(0);
}

// A position along one axis of the dragged picture: centred when it is smaller than its
// container, otherwise kept so that no gap shows at either edge.
double draggedPosition(double wanted, double containerLength, double pictureLength)
{
    // For example, a 60-wide picture in a 100-wide container always sits at 20, whatever position
    // is wanted.
    if (pictureLength < containerLength)
        return roundToInt((containerLength - pictureLength) / 2);
    double position = wanted;
    if (position > 0)
        position = 0;
    // The allowed range runs from containerLength - pictureLength up to 0. With a container of 100
    // and a picture of 300 that is -200 to 0, so a wanted 30 becomes 0 and a wanted -250 becomes
    // -200.
    if (position < containerLength - pictureLength)
        position = containerLength - pictureLength;
    return position;
}

} // namespace

void VxPict::connectInput()
{
    using Mouse = std::function<void(int16_t &, int16_t &, float &, float &)>;
    // Builds a handler that passes its arguments unchanged to the given event of this control. It
    // captures that event by reference, so the event must outlive the connection.
    const auto forward = [](forms::Event<int16_t &, int16_t &, float &, float &> &event) {
        return [&event](int16_t &button, int16_t &shift, float &x, float &y) {
            event.raise(button, shift, x, y);
        };
    };

    // The picture container.
    cont_->Click.connect([this] { Click.raise(); });
    cont_->DblClick.connect([this] { DblClick.raise(); });
    cont_->KeyDown.connect([this](int16_t &keyCode, int16_t &shift) {
        int16_t source = fromContainer;
        KeyDown.raise(keyCode, shift, source);
    });
    cont_->KeyUp.connect([this](int16_t &keyCode, int16_t &shift) {
        int16_t source = fromContainer;
        KeyUp.raise(keyCode, shift, source);
    });
    cont_->KeyPress.connect([this](int16_t &keyAscii) {
        int16_t source = fromContainer;
        KeyPress.raise(keyAscii, source);
    });
    cont_->MouseDown.connect(
        Mouse([this](int16_t &b, int16_t &s, float &x, float &y) { contMouseDown(b, s, x, y); }));
    cont_->MouseMove.connect(Mouse([this](int16_t &b, int16_t &s, float &x, float &y) {
        // A host handler may destroy the control during the raise, and the QPointer turns null
        // when it does, which stops the second raise.
        QPointer<VxPict> self(this);
        if (MouseMove.raise(b, s, x, y) && self)
            ContainerMouseMove.raise(b, s, x, y);
    }));
    cont_->MouseUp.connect(
        Mouse([this](int16_t &b, int16_t &s, float &x, float &y) { contMouseUp(b, s, x, y); }));

    // The shown picture.
    img_->Click.connect([this] { Click.raise(); });
    img_->DblClick.connect([this] { DblClick.raise(); });
    img_->MouseDown.connect(
        Mouse([this](int16_t &b, int16_t &s, float &x, float &y) { imgMouseDown(b, s, x, y); }));
    img_->MouseMove.connect(
        Mouse([this](int16_t &b, int16_t &s, float &x, float &y) { imgMouseMove(b, s, x, y); }));
    img_->MouseUp.connect(
        Mouse([this](int16_t &b, int16_t &s, float &x, float &y) { imgMouseUp(b, s, x, y); }));

    // The caption.
    lbl_->Click.connect([this] { Click.raise(); });
    lbl_->DblClick.connect([this] { DblClick.raise(); });
    // The caption only relays its mouse events. It raises no Container events and starts no drag.
    lbl_->MouseDown.connect(forward(MouseDown));
    lbl_->MouseMove.connect(forward(MouseMove));
    lbl_->MouseUp.connect(forward(MouseUp));

    // The surface itself: the runtime raises the base control's events for the face.
    Control::Click.connect([this] { Click.raise(); });
    Control::DblClick.connect([this] { DblClick.raise(); });
    Control::KeyDown.connect([this](int16_t &keyCode, int16_t &shift) {
        int16_t source = fromSurface;
        KeyDown.raise(keyCode, shift, source);
    });
    Control::KeyUp.connect([this](int16_t &keyCode, int16_t &shift) {
        int16_t source = fromSurface;
        KeyUp.raise(keyCode, shift, source);
    });
    Control::KeyPress.connect([this](int16_t &keyAscii) {
        int16_t source = fromSurface;
        KeyPress.raise(keyAscii, source);
    });
    Control::MouseDown.connect(Mouse([this](int16_t &b, int16_t &s, float &x, float &y) {
        QPointer<VxPict> self(this);
        if (MouseDown.raise(b, s, x, y) && self)
            ContainerMouseDown.raise(b, s, x, y);
    }));
    Control::MouseMove.connect(Mouse([this](int16_t &b, int16_t &s, float &x, float &y) {
        QPointer<VxPict> self(this);
        if (MouseMove.raise(b, s, x, y) && self)
            ContainerMouseMove.raise(b, s, x, y);
    }));
    Control::MouseUp.connect(
        Mouse([this](int16_t &b, int16_t &s, float &x, float &y) { surfaceMouseUp(b, s, x, y); }));

    cmdRead_->Click.connect([this] { cmdRead_Click(); });
    timer1_->TimerEvent.connect([this] { Timer1_Timer(); });
}

void VxPict::contMouseDown(int16_t &button, int16_t &shift, float &x, float &y)
{
    QPointer<VxPict> self(this);
    // If either raise returns false, or a handler destroyed the control, the picture switch below
    // is skipped.
    if (!MouseDown.raise(button, shift, x, y) || !self)
        return;
    if (!ContainerMouseDown.raise(button, shift, x, y) || !self)
        return;
    if (button == leftButton)
        DisplayOrgPicture();
}

void VxPict::contMouseUp(int16_t &button, int16_t &shift, float &x, float &y)
{
    QPointer<VxPict> self(this);
    if (!MouseUp.raise(button, shift, x, y) || !self)
        return;
    if (!ContainerMouseUp.raise(button, shift, x, y) || !self)
        return;
    if (button == leftButton)
        DisplayColPicture();
}

void VxPict::imgMouseDown(int16_t &button, int16_t &shift, float &x, float &y)
{
    if (button == leftButton) {
        // A drag starts only when the picture is larger than the container in at least one
        // dimension. Otherwise dragActive_ is cleared, so a later move does nothing.
        if (img_->Width() > cont_->Width() || img_->Height() > cont_->Height()) {
            dragActive_ = true;
            // Screen cursor coordinates are used because x and y are relative to the picture, and
            // the picture itself moves during the drag.
            const QPoint cursor = QCursor::pos();
            dragStartCursorX_ = float(cursor.x());
            dragStartCursorY_ = float(cursor.y());
            dragStartLeft_ = float(img_->Left());
            dragStartTop_ = float(img_->Top());
            // The picture itself has no window: its container wears the hand.
            if (cont_->hWnd())
                cont_->hWnd()->setCursor(Qt::OpenHandCursor);
        } else {
            dragActive_ = false;
        }
    }
    MouseDown.raise(button, shift, x, y);
}

void VxPict::imgMouseMove(int16_t &button, int16_t &shift, float &x, float &y)
{
    if (dragActive_) {
        const QPoint cursor = QCursor::pos();
        // For example, a drag starting at left -50 with the cursor moved 20 pixels right asks for
        // -30, which draggedPosition then keeps within range.
        const double wantedLeft = roundToInt(dragStartLeft_ + (cursor.x() - dragStartCursorX_));
        const double wantedTop = roundToInt(dragStartTop_ + (cursor.y() - dragStartCursorY_));
        img_->Move(draggedPosition(wantedLeft, cont_->Width(), img_->Width()),
                   draggedPosition(wantedTop, cont_->Height(), img_->Height()));
    }
    MouseMove.raise(button, shift, x, y);
}

void VxPict::imgMouseUp(int16_t &button, int16_t &shift, float &x, float &y)
{
    // Releasing any button ends the drag and gives the container back its default cursor.
    dragActive_ = false;
    if (cont_->hWnd())
        cont_->hWnd()->unsetCursor();
    QPointer<VxPict> self(this);
    if (button == rightButton) {
        if (usePopUpMenu_) {
            UncheckZoomMenu();
            // The menu item index is previewSize_ times ten, truncated and clamped to between -1
            // and 1000. A previewSize_ of 1.5 marks item 15. If partMnuSiz returns no item, every
            // mark stays cleared.
            if (forms::Menu *item =
                    partMnuSiz(int(std::clamp<int64_t>(int64_t(previewSize_) * 10, -1, 1000))))
                item->setChecked(true);
            popUpZoomMenu();
        } else {
            DisplayUserPopUp.raise();
        }
        // The popup or the host's handler may have destroyed the control, so MouseUp is raised
        // only if it still exists.
        if (!self)
            return;
    }
    MouseUp.raise(button, shift, x, y);
}

void VxPict::surfaceMouseUp(int16_t &button, int16_t &shift, float &x, float &y)
{
    QPointer<VxPict> self(this);
    if (button == rightButton) {
        // The surface shows the menu whatever UsePopUpMenu says, with the marks as they stand.
        popUpZoomMenu();
        if (!self)
            return;
    }
    // Unlike imgMouseUp, this handler also raises ContainerMouseUp, but only when MouseUp returns
    // true.
    if (MouseUp.raise(button, shift, x, y) && self)
        ContainerMouseUp.raise(button, shift, x, y);
}

void VxPict::popUpZoomMenu()
{
    // The free zoom shows the picture at the scale the last display left, so by itself it
    // changes nothing: it is offered only where the wheel reaches the host, which zooms with it.
    if (forms::Menu *freeZoom = partMnuSiz(120))
        freeZoom->setEnabled(scrollWheel_);
    // The menu opens at the current screen cursor position.
    mnuPop_->popup(hWnd(), QCursor::pos());
}

void VxPict::setUsePopUpMenu(bool use)
{
    usePopUpMenu_ = use;
    PropertyChanged(u"UsePopUpMenu"_s);
}

void VxPict::setScrollWheel(bool scrollWheel)
{
    // At design time the call shows a message and returns without changing the value, the hook or
    // the property.
    if (!CheckUserMode()) {
        forms::MsgBox(u"Zur Entwurfszeit nicht gültig !"_s, forms::MsgBoxStyle::Information,
                      u"ScrollWheel"_s);
        return;
    }
    scrollWheel_ = scrollWheel;
    // When pForm_ is not yet set, InitializeControl runs before the hook is applied.
    if (!pForm_)
        InitializeControl();
    ApplyScrollWheelHook();
    PropertyChanged(u"ScrollWheel"_s);
}

void VxPict::ApplyScrollWheelHook()
{
    // With the flag set, the hook is tied to the container's window. With it cleared,
    // WheelHookRemove is called.
    if (scrollWheel_)
        WheelHookSet(cont_->hWnd(), nullptr, txtRot_, nullptr, nullptr, cmdRead_);
    else
        WheelHookRemove();
}

void VxPict::cmdRead_Click()
{
    // The number at the start of txtRot_'s text is converted to int32, and 0 is used when that
    // conversion yields no value.
    const int32_t rotation = roundToInt(base::leadingNumber(txtRot_->Text()));
    WheelMouseScroll.raise(rotation);
}
