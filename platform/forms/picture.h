// platform/forms: the reference-counted picture object that loaders, picture boxes and controls
// hand each other. Copies share their pixels (QImage is implicitly shared).
#pragma once

#include <QImage>
#include <QMetaType>

#include <cstdint>

namespace forms {

enum class PictureType : int16_t {
    None = 0,
    Bitmap = 1,
    Metafile = 2,
    Icon = 3,
    EnhancedMetafile = 4
};

class Picture
{
public:
    Picture() = default;
    // The image is kept as premultiplied ARGB32, converted when it comes in another format.
    explicit Picture(const QImage &image, PictureType type = PictureType::Bitmap);

    bool isNull() const { return image_.isNull(); }
    const QImage &image() const { return image_; }
    PictureType type() const { return isNull() ? PictureType::None : type_; }
    int width() const { return image_.width(); }
    int height() const { return image_.height(); }

    // Identifies the shared pixels: equal for copies of one picture, different for another.
    qint64 handle() const { return isNull() ? 0 : image_.cacheKey(); }

private:
    QImage image_;
    PictureType type_ = PictureType::None;
};

} // namespace forms

Q_DECLARE_METATYPE(forms::Picture)
