// imaging: reading one pixel of a drawing surface.
#include "imaging/pixel_color.h"

#include "platform/forms/picture_box.h"
#include "platform/forms/surface.h"
#include "platform/forms/user_control.h"

int32_t GetPixelColor(const forms::Surface &surface, int32_t x, int32_t y)
{
    if (surface.isNull() || x < 0 || y < 0 || x >= surface.width() || y >= surface.height())
        return -1;
    const QImage &image = surface.image();
    // QImage::pixel gives the unpremultiplied colour whatever the surface's format.
    const QRgb colour = image.pixel(x, y);
    return qRed(colour) | qGreen(colour) << 8 | qBlue(colour) << 16;
}

int32_t GetPixelColor(QObject *object, int32_t x, int32_t y)
{
    if (auto *box = qobject_cast<forms::PictureBox *>(object))
        return GetPixelColor(box->hdc(), x, y);
    if (auto *face = qobject_cast<forms::UserControl *>(object))
        return GetPixelColor(face->hdc(), x, y);
    return 0;
}
