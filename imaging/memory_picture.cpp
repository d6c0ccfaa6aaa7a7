// imaging: pictures from image files in memory.
#include "imaging/memory_picture.h"

#include "platform/forms/surface.h"

#include <QBuffer>
#include <QImageReader>

namespace {

// Qt's own reader limit is in megabytes; a picture at the drawing limit needs 4 bytes a pixel.
constexpr int readerLimitMegabytes = int((forms::Surface::maximumPixels * 4) >> 20);

} // namespace

forms::Picture LoadPictureFromString(const QByteArray &bytes)
{
    if (bytes.isEmpty())
        return forms::Picture();
    QBuffer device;
    device.setData(bytes);
    if (!device.open(QIODevice::ReadOnly))
        return forms::Picture();
    QImageReader reader(&device);
    reader.setDecideFormatFromContent(true);
    // The size comes from the header alone: a hostile header is refused here.
    const QSize size = reader.size();
    if (size.isValid() &&
        int64_t(size.width()) * int64_t(size.height()) > forms::Surface::maximumPixels)
        return forms::Picture();
    if (QImageReader::allocationLimit() != 0 &&
        QImageReader::allocationLimit() < readerLimitMegabytes)
        QImageReader::setAllocationLimit(readerLimitMegabytes);
    const bool icon = reader.format() == "ico" || reader.format() == "cur";
    QImage image;
    if (!reader.read(&image) || image.isNull() ||
        int64_t(image.width()) * int64_t(image.height()) > forms::Surface::maximumPixels)
        return forms::Picture();
    return forms::Picture(image, icon ? forms::PictureType::Icon : forms::PictureType::Bitmap);
}
