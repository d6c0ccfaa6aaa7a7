// platform/forms: the PictureBox control.
#include "platform/forms/picture_box.h"

#include "platform/forms/paint_area.h"

#include <QFrame>

namespace forms {

namespace {
// Line width of the sunken panel; fitToPicture and mousePositionInUnits take the per-side border
// from frame_->frameWidth(), not from this constant.
constexpr int borderPixels = 2;
} // namespace

PictureBox::PictureBox(ControlContainer *container, const QString &name, int index)
    : Control(container, name, index)
    , canvas_(*this)
    , frame_(new QFrame)
    , client_(new PaintArea(frame_))
{
    // Qt does not clear the client before painting; paintClient draws the surface image over it.
    client_->setAttribute(Qt::WA_OpaquePaintEvent);
    client_->paint = [this](QPainter &painter, const QRect &) { paintClient(painter); };
    client_->resized = [this] { clientResized(); };
    // The frame is the control's widget, and the client area inside it is what childArea and hWnd
    // return.
    setWidget(frame_);
    watchWidget(client_);
    // Applying the default style here also places the client area and sizes the canvas through
    // layoutClient.
    setBorderStyle(borderStyle_);
}

PictureBox::~PictureBox()
{
    // Runs in the destructor body, before canvas_ and the other members are destroyed.
    deleteChildControls();
}

QWidget *PictureBox::childArea() const
{
    return client_;
}

QWidget *PictureBox::hWnd() const
{
    return client_;
}

void PictureBox::setBorderStyle(int style)
{
    // Values other than 0 and 1 are ignored, and the stored style stays as it was.
    if (style < 0 || style > 1)
        return;
    borderStyle_ = style;
    if (style == 1) {
        frame_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        frame_->setLineWidth(borderPixels);
    } else {
        frame_->setFrameStyle(QFrame::NoFrame);
        frame_->setLineWidth(0);
    }
    // A new border changes the frame's contents rectangle, so the client is placed again and
    // AutoSize refits the outer size around the new border.
    layoutClient();
    fitToPicture();
}

void PictureBox::setBackColor(uint color)
{
    canvas_.setBackColor(color);
    // Only BackColor schedules a repaint; the other drawing properties affect later drawing only.
    client_->update();
}

void PictureBox::setAutoSize(bool autoSize)
{
    autoSize_ = autoSize;
    fitToPicture();
}

void PictureBox::setScaleMode(int mode)
{
    ControlContainer::setScaleMode(mode);
    // Each scale setter updates the container first, then syncScale copies the new scale into the
    // canvas so later drawing uses it.
    canvas_.syncScale();
}

void PictureBox::setScaleLeft(double left)
{
    ControlContainer::setScaleLeft(left);
    canvas_.syncScale();
}

void PictureBox::setScaleTop(double top)
{
    ControlContainer::setScaleTop(top);
    canvas_.syncScale();
}

void PictureBox::setScaleWidth(double width)
{
    ControlContainer::setScaleWidth(width);
    canvas_.syncScale();
}

void PictureBox::setScaleHeight(double height)
{
    ControlContainer::setScaleHeight(height);
    canvas_.syncScale();
}

void PictureBox::Scale(double x1, double y1, double x2, double y2)
{
    // Width and height are the differences between the corners: Scale(0, 0, 100, 50) gives width
    // 100 and height 50 from (0, 0). Reversed corners give negative extents. The base setters are
    // called directly so the canvas is synced only once.
    ControlContainer::setScaleWidth(x2 - x1);
    ControlContainer::setScaleHeight(y2 - y1);
    ControlContainer::setScaleLeft(x1);
    ControlContainer::setScaleTop(y1);
    canvas_.syncScale();
}

void PictureBox::setPicture(const forms::Picture &picture)
{
    canvas_.setPicture(picture);
    fitToPicture();
    client_->update();
}

void PictureBox::fitToPicture()
{
    // Nothing happens while AutoSize is off, when there is no picture, or when the box has no
    // container.
    if (!autoSize_ || canvas_.picture().isNull() || !container())
        return;
    // The border counts on both sides: with a frame width of 2, a 100 by 80 picture gives an outer
    // size of 104 by 84 pixels, converted to the container's units. Left and Top stay as they
    // were.
    const int border = 2 * frame_->frameWidth();
    Move(Left(), Top(), container()->pixelsToUnitsX(canvas_.picture().width() + border),
         container()->pixelsToUnitsY(canvas_.picture().height() + border));
}

void PictureBox::Cls()
{
    canvas_.clear();
    client_->update();
}

void PictureBox::Refresh()
{
    client_->update();
}

void PictureBox::Print(const QString &text)
{
    canvas_.print(text);
    client_->update();
}

void PictureBox::PrintWithoutLineBreak(const QString &text)
{
    canvas_.printWithoutLineBreak(text);
    client_->update();
}

void PictureBox::Line(QPointF from, QPointF to, std::optional<base::OleColor> color,
                      LineShape shape)
{
    canvas_.line(from, to, color, shape);
    client_->update();
}

void PictureBox::PSet(QPointF point, std::optional<base::OleColor> color)
{
    canvas_.setPixel(point, color);
    client_->update();
}

qint64 PictureBox::Point(double x, double y) const
{
    const auto rgb = canvas_.pixel(QPointF(x, y));
    // An empty answer from the canvas becomes -1.
    return rgb ? qint64(*rgb) : -1;
}

void PictureBox::paintClient(QPainter &painter)
{
    const QImage &image = canvas_.surface().image();
    // The surface goes first and windowless children on top of it. The painter is ended before
    // Paint is raised, so the handlers run after this painting is finished.
    if (!image.isNull())
        painter.drawImage(0, 0, image);
    paintWindowlessChildren(painter);
    painter.end();
    Paint.raise();
}

void PictureBox::geometryChanged()
{
    layoutClient();
}

void PictureBox::layoutClient()
{
    // Placed by hand, so the client area has its size at once, shown or not.
    client_->setGeometry(frame_->contentsRect());
    // Called directly so the canvas is resized even when no resize event arrives, such as while
    // the box is hidden.
    clientResized();
}

void PictureBox::clientResized()
{
    // layoutClient and the client's resize event can both report the same size; the check keeps
    // the canvas resize and Resize from running twice for it.
    if (client_->size() == lastClientSize_)
        return;
    lastClientSize_ = client_->size();
    // The canvas takes the new size before the Resize handlers run, so they draw on a surface of
    // the right size.
    canvas_.resize(client_->size());
    QPointer<PictureBox> self(this);
    // A handler may destroy the box; scaleChanged is skipped when raise returns false or when the
    // guard shows the box is gone.
    if (!Resize.raise() || !self)
        return;
    scaleChanged();
}

QPointF PictureBox::mousePositionInUnits(QPointF pixel) const
{
    // The border is not part of the client area's coordinates.
    const int border = frame_->frameWidth();
    // With a border of 2, the frame pixel (10, 5) becomes the client pixel (8, 3) before it is
    // converted to units.
    return pixelsToUnits(pixel - QPointF(border, border));
}

} // namespace forms
