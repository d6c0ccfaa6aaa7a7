// platform/forms: the shared picture object.
#include "platform/forms/picture.h"

namespace forms {

// A null image is kept as it is and typed None whatever type is asked for; any other image is
// converted only when it is not already premultiplied ARGB32.
Picture::Picture(const QImage &image, PictureType type)
    : image_(image.isNull() || image.format() == QImage::Format_ARGB32_Premultiplied
                 ? image
                 : image.convertToFormat(QImage::Format_ARGB32_Premultiplied))
    , type_(image.isNull() ? PictureType::None : type)
{}

} // namespace forms
