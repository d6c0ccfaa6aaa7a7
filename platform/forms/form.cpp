// platform/forms: top-level windows.
#include "platform/forms/form.h"

#include "platform/base/number.h"
#include "platform/forms/control.h"
#include "platform/forms/menu.h"
#include "platform/forms/ole_color_translation.h"
#include "platform/forms/twips.h"

#include <QCloseEvent>
#include <QCursor>
#include <QEventLoop>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <QWindow>

namespace forms {

// Qt::Window makes the form a top-level window even when it is given a parent widget.
Form::Form(QWidget *parent)
    : QWidget(parent, Qt::Window)
{
    // paintEvent fills the whole client rectangle with the back colour, so Qt does not need to
    // erase the background before each paint.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Keeps the widget's QFont in step with font_ from the start, as setFont does later.
    QWidget::setFont(font_.toQFont());
    resize(320, 240);
}

Form::~Form()
{
    // Controls go before the widgets, last created first, so no control outlives its container.
    deleteChildControls();
    // Then those without a place (menus).
    while (!controls().isEmpty())
        delete controls().constLast();
}

double Form::Left() const
{
    return pixelsToTwipsX(x());
}
double Form::Top() const
{
    return pixelsToTwipsY(y());
}
double Form::Width() const
{
    // frameGeometry includes the window manager's frame, so Width and Height are the outer size,
    // larger than the client area by the frame.
    return pixelsToTwipsX(frameGeometry().width());
}
double Form::Height() const
{
    return pixelsToTwipsY(frameGeometry().height());
}

void Form::setLeft(double left)
{
    // A twips value whose pixel count toInt32 cannot give as an int32 leaves the position
    // unchanged.
    if (const std::optional<int32_t> pixels = base::toInt32(twipsToPixelsX(left)))
        move(*pixels, y());
}
void Form::setTop(double top)
{
    if (const std::optional<int32_t> pixels = base::toInt32(twipsToPixelsY(top)))
        move(x(), *pixels);
}

// A size from a design file or from code may be anything a double holds; one that no pixel
// count can take leaves the window as it is, as the checked conversions do everywhere else.
void Form::setWidth(double width)
{
    const std::optional<int32_t> pixels = base::toInt32(twipsToPixelsX(width));
    if (!pixels)
        return;
    // The frame is outer minus client width, and the requested outer width minus the frame is the
    // client width. Example: 320 outer pixels with a 10-pixel frame give a 310-pixel client; 5
    // outer pixels give -5, raised to 1.
    const int frame = frameGeometry().width() - QWidget::width();
    resizeClient(std::max(1, std::min(*pixels, QWIDGETSIZE_MAX) - frame), QWidget::height());
}

void Form::setHeight(double height)
{
    const std::optional<int32_t> pixels = base::toInt32(twipsToPixelsY(height));
    if (!pixels)
        return;
    // Same as setWidth, except that the vertical frame also holds the title bar.
    const int frame = frameGeometry().height() - QWidget::height();
    resizeClient(QWidget::width(), std::max(1, std::min(*pixels, QWIDGETSIZE_MAX) - frame));
}

void Form::resizeClient(int width, int height)
{
    // A fixed window's size is still set by its design and its code, only not by the user.
    if (isFixedSize())
        setFixedSize(width, height);
    else
        resize(width, height);
}

bool Form::isFixedSize() const
{
    // Only 2 (sizable) and 5 (sizable tool window) let the user resize; 0, 1, 3 and 4 are fixed.
    return borderStyle_ != 2 && borderStyle_ != 5;
}

void Form::setBorderStyle(int style)
{
    // An out-of-range style is ignored and borderStyle_ keeps its old value.
    if (style < 0 || style > 5)
        return;
    borderStyle_ = style;
    // With CustomizeWindowHint only the listed hints are shown, so leaving out the maximise button
    // hint removes that button.
    constexpr Qt::WindowFlags decorated =
        Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint;
    Qt::WindowFlags flags;
    // Style 2 falls to the default: a plain Qt::Window with the platform's full decorations.
    switch (style) {
    case 0:
        flags = Qt::Window | Qt::FramelessWindowHint;
        break;
    case 1:
        flags = Qt::Window | decorated | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint;
        break;
    case 3:
        flags = Qt::Dialog | decorated | Qt::WindowCloseButtonHint;
        break;
    case 4:
        flags = Qt::Tool | decorated | Qt::WindowCloseButtonHint;
        break;
    case 5:
        flags = Qt::Tool;
        break;
    default:
        flags = Qt::Window;
        break;
    }
    // setWindowFlags hides a visible widget, so visibility is read first and restored afterwards.
    const bool visible = isVisible();
    setWindowFlags(flags);
    // A fixed style pins the current size by making minimum and maximum equal; a sizable style
    // clears the limits a fixed style may have left.
    if (isFixedSize()) {
        setFixedSize(size());
    } else {
        setMinimumSize(0, 0);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    }
    if (visible)
        show();
}

double Form::ScaleX(double value, int fromScale, int toScale) const
{
    return convertScaleX(value, fromScale, toScale);
}

double Form::ScaleY(double value, int fromScale, int toScale) const
{
    return convertScaleY(value, fromScale, toScale);
}

void Form::setBackColor(uint color)
{
    // update() repaints with the new colour; controls read it through ambientBackColor, and the
    // notification names which ambient value changed.
    backColor_ = color;
    update();
    notifyAmbientChanged(QStringLiteral("BackColor"));
}

void Form::setForeColor(uint color)
{
    // No repaint, because paintEvent uses only the back colour.
    foreColor_ = color;
    notifyAmbientChanged(QStringLiteral("ForeColor"));
}

void Form::setFont(const forms::Font &font)
{
    font_ = font;
    QWidget::setFont(font.toQFont());
    notifyAmbientChanged(QStringLiteral("Font"));
}

void Form::setUserMode(bool userMode)
{
    // Unlike the colour and font setters, this one notifies only on a real change.
    if (userMode_ == userMode)
        return;
    userMode_ = userMode;
    notifyAmbientChanged(QStringLiteral("UserMode"));
}

void Form::propertyChanged(Control *control, const QString &name)
{
    // The flag stays set until clearDesignDataChanged, whichever control reported the change.
    designDataChanged_ = true;
    ControlPropertyChanged.raise(control, name);
}

void Form::load()
{
    // unload and closeEvent reset loaded_, so the next show raises Load again.
    if (loaded_)
        return;
    loaded_ = true;
    Load.raise();
}

void Form::centreOn(const QWidget *ownerWindow)
{
    // Before the first show the window manager's frame is not known yet: the owner's stands in.
    QSize frameSize = frameGeometry().size();
    // An uncreated window, or one whose frame equals its client size, has no known frame; the
    // owner's frame thickness is added instead.
    if (!testAttribute(Qt::WA_WState_Created) || frameSize == size())
        frameSize = size() + (ownerWindow->frameGeometry().size() - ownerWindow->size());
    QRect placed(QPoint(0, 0), frameSize);
    placed.moveCenter(ownerWindow->frameGeometry().center());
    // Kept on the owner's screen, title bar first, when the owner hangs over its edge.
    if (const QScreen *screen = ownerWindow->screen()) {
        const QRect area = screen->availableGeometry();
        // Right and bottom are clamped before left and top, so a window larger than the screen
        // area keeps its top-left, and its title bar, visible. Example: area right 1919 and a
        // 400-wide window placed right at 2000 moves to left 1520.
        placed.moveRight(std::min(placed.right(), area.right()));
        placed.moveBottom(std::min(placed.bottom(), area.bottom()));
        placed.moveLeft(std::max(placed.left(), area.left()));
        placed.moveTop(std::max(placed.top(), area.top()));
    }
    move(placed.topLeft());
}

void Form::showModal(QWidget *owner)
{
    // Load runs before the window is centred and shown; showEvent then finds it already loaded.
    load();
    if (owner) {
        QWidget *ownerWindow = owner->window();
        centreOn(ownerWindow);
        // The native window is created early only when the owner has one, so the transient parent
        // can keep it above the owner.
        if (ownerWindow->windowHandle()) {
            create();
            if (windowHandle())
                windowHandle()->setTransientParent(ownerWindow->windowHandle());
        }
    }
    // Handlers run by show (Load, Activate) may delete the form, so each later step checks self.
    QPointer<Form> self(this);
    QEventLoop loop;
    // The loop ends when the form is hidden (unload, accepted close) or destroyed.
    connect(this, &Form::hidden, &loop, &QEventLoop::quit);
    connect(this, &QObject::destroyed, &loop, &QEventLoop::quit);
    // Set before show() so that the window opens modal.
    setWindowModality(Qt::ApplicationModal);
    show();
    // Now that the frame is known, once more in case it differs from the owner's.
    if (self && owner && frameGeometry().size() != size())
        centreOn(owner->window());
    // A handler that hid the form during show already emitted hidden before the loop ran, so the
    // loop would have nothing to end it.
    if (self && isVisible())
        loop.exec(QEventLoop::DialogExec);
    // Restores normal modality so a later plain show is not modal.
    if (self)
        setWindowModality(Qt::NonModal);
}

bool Form::runUnloadEvents(int16_t mode)
{
    QPointer<Form> self(this);
    int16_t cancel = 0;
    // A false result from raise, or a handler that destroyed the form, counts as cancelled.
    if (!QueryUnload.raise(cancel, mode) || !self)
        return false;
    if (cancel != 0)
        return false;
    // Unload gets the same cancel variable, which is still 0 here.
    if (!Unload.raise(cancel) || !self)
        return false;
    return cancel == 0;
}

bool Form::unload()
{
    if (!runUnloadEvents(UnloadMode::FormCode))
        return false;
    // hide() emits hidden, which ends a running showModal loop.
    loaded_ = false;
    hide();
    return true;
}

void Form::closeEvent(QCloseEvent *event)
{
    // BusyScope's destructor carries out the deferred close once the last busy handler ends.
    if (busyCount_ > 0) {
        closeDeferred_ = true;
        event->ignore();
        return;
    }
    QPointer<Form> self(this);
    // When a handler destroyed the form, the event is left untouched.
    if (!runUnloadEvents(UnloadMode::FormControlMenu)) {
        if (self)
            event->ignore();
        return;
    }
    // Accepting lets Qt close the window; the next show raises Load again.
    loaded_ = false;
    event->accept();
}

void Form::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    // Emitted after the base handling; showModal waits on this signal.
    emit hidden();
}

void Form::showEvent(QShowEvent *event)
{
    // Load runs before Activate, and Activate is raised on every show.
    load();
    QWidget::showEvent(event);
    Activate.raise();
}

void Form::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), oleColorToQColor(backColor_));
    paintWindowlessChildren(painter);
    // The painter is ended before Paint is raised, so handlers can open their own painter on this
    // widget.
    painter.end();
    Paint.raise();
}

void Form::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    Resize.raise();
}

void Form::mousePressEvent(QMouseEvent *event)
{
    // Windowless children see the mouse first; only events they do not take reach QWidget's
    // default handling.
    if (!routeMouseToWindowless(event))
        QWidget::mousePressEvent(event);
}

void Form::mouseReleaseEvent(QMouseEvent *event)
{
    if (!routeMouseToWindowless(event))
        QWidget::mouseReleaseEvent(event);
}

void Form::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (!routeMouseToWindowless(event))
        QWidget::mouseDoubleClickEvent(event);
}

void Form::mouseMoveEvent(QMouseEvent *event)
{
    if (!routeMouseToWindowless(event))
        QWidget::mouseMoveEvent(event);
}

void Form::popupMenu(Menu *menu)
{
    if (menu)
        menu->popup(this, QCursor::pos());
}

void Form::popupMenu(Menu *menu, double x, double y)
{
    // x and y are in this window's scale units: converted to pixels, then to screen coordinates.
    if (menu)
        menu->popup(this, mapToGlobal(unitsToPixels(QPointF(x, y)).toPoint()));
}

Form::BusyScope::BusyScope(Form *form)
    : form_(form)
{
    // A null form makes the scope do nothing.
    if (form_)
        ++form_->busyCount_;
}

Form::BusyScope::~BusyScope()
{
    // Only the last scope to end, and only after a deferred close, goes on. Example: a close
    // during two nested scopes leaves the count at 1 when the inner one ends, then 0 and the close
    // at the outer one.
    if (!form_ || --form_->busyCount_ > 0 || !form_->closeDeferred_)
        return;
    form_->closeDeferred_ = false;
    // Not from inside the handler's own stack: the close runs once control is back in the loop.
    QTimer::singleShot(0, form_.data(), [form = form_] {
        if (form)
            form->close();
    });
}

} // namespace forms
