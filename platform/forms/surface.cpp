// platform/forms: the drawing store.
#include "platform/forms/surface.h"

namespace forms {

Surface::Surface(QSize size, QRgb fill)
{
    // The result is dropped; a refused size leaves a null surface, which callers can see through
    // isNull.
    resize(size, fill);
}

bool Surface::resize(QSize size, QRgb fill)
{
    // The product is computed in 64 bits so that, for example, 65536 by 65536 is rejected instead
    // of overflowing int.
    if (size.width() < 1 || size.height() < 1 ||
        int64_t(size.width()) * int64_t(size.height()) > maximumPixels) {
        image_ = QImage();
        return false;
    }
    image_ = QImage(size, QImage::Format_ARGB32_Premultiplied);
    // Allocating the pixels can still fail, and that also leaves a null image.
    if (image_.isNull())
        return false;
    image_.fill(fill);
    // The user scale is reset to the pixel rectangle only on success: a 100 by 50 surface gets (0,
    // 0, 100, 50).
    scale = QRectF(0, 0, size.width(), size.height());
    return true;
}

} // namespace forms
