// platform/forms: the Image control.
#include "platform/forms/image_control.h"

#include "platform/forms/control_container.h"

#include <QPainter>

namespace forms {

Image::Image(ControlContainer *container, const QString &name, int index)
    : Control(container, name, index)
{}

void Image::setPicture(const forms::Picture &picture)
{
    picture_ = picture;
    // Each setter refits the size and then asks the container to repaint, because this control has
    // no widget of its own.
    fitToPicture();
    updateContainer();
}

void Image::setStretch(bool stretch)
{
    stretch_ = stretch;
    fitToPicture();
    updateContainer();
}

void Image::setBorderStyle(int style)
{
    if (style < 0 || style > 1)
        return;
    borderStyle_ = style;
    fitToPicture();
    updateContainer();
}

void Image::fitToPicture()
{
    // With Stretch, without a picture or without a container, the current size is kept.
    if (stretch_ || picture_.isNull() || !container())
        return;
    // A one-pixel outline on each side adds 2 pixels to each dimension. For example, a 32x16
    // picture with BorderStyle 1 gives a 34x18 pixel control, converted into container units.
    const int border = borderStyle_ == 1 ? 2 : 0;
    Move(Left(), Top(), container()->pixelsToUnitsX(picture_.width() + border),
         container()->pixelsToUnitsY(picture_.height() + border));
}

void Image::paintWindowless(QPainter &painter)
{
    const QRectF target = pixelGeometry();
    const QRect rect = target.toRect();
    const int border = borderStyle_ == 1 ? 1 : 0;
    if (!picture_.isNull()) {
        const QRect inner = rect.adjusted(border, border, -border, -border);
        // A stretched picture is scaled into the inner rectangle without smoothing. Otherwise it
        // is drawn at its own size from the inner top-left corner.
        if (stretch_) {
            painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
            painter.drawImage(inner, picture_.image());
        } else {
            painter.drawImage(inner.topLeft(), picture_.image());
        }
    }
    if (border) {
        painter.setPen(Qt::black);
        painter.setBrush(Qt::NoBrush);
        // The -1 adjustment keeps the one-pixel outline on the control's own pixels.
        painter.drawRect(rect.adjusted(0, 0, -1, -1));
    }
}

bool Image::hitTest(QPointF pixel) const
{
    // The whole rectangle counts as a hit, including transparent parts of the picture.
    return pixelGeometry().contains(pixel);
}

} // namespace forms
