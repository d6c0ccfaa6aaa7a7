// platform/gfx: the fallback decoders. Qt's own allocation limit is raised to the engine's
// pixel limit, and the declared size is checked before anything is decoded.
#include "platform/gfx/qt_image_reader.h"

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QImageReader>

#include <cstring>

namespace gfx {

namespace {

// Megabytes of a maximumPixels image at 32 bits per pixel.
constexpr int allocationLimitMegabytes = int((maximumPixels * 4) >> 20);

// Holds the chain reader -> buffer -> bytes, declared in that order so each member exists before
// the one pointing at it and outlives it; fromRawData does not copy, so data must outlive the
// Reader.
struct Reader
{
    Reader(const uint8_t *data, size_t size, const char *format)
        : bytes(QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size)))
        , buffer(&bytes)
    {
        buffer.open(QIODevice::ReadOnly);
        reader.setDevice(&buffer);
        reader.setFormat(format);
        // Orientation metadata is not applied, so the pixels come as stored.
        reader.setAutoTransform(false);
        reader.setAllocationLimit(allocationLimitMegabytes);
    }

    QByteArray bytes;
    QBuffer buffer;
    QImageReader reader;
};

Status failureOf(const QImageReader &reader)
{
    switch (reader.error()) {
    case QImageReader::UnsupportedFormatError:
        return Status::UnknownImageFormat;
    case QImageReader::DeviceError:
        return Status::Win32Error;
    default:
        return Status::GenericError;
    }
}

} // namespace

Status readQtImageSize(const uint8_t *data, size_t size, const char *format, int *width,
                       int *height)
{
    Reader source(data, size, format);
    if (!source.reader.canRead())
        return failureOf(source.reader);
    const QSize declared = source.reader.size();
    // size() is invalid when the plugin cannot tell without decoding; that counts as a failure
    // here, while decodeQtImage goes on and checks after decoding.
    if (!declared.isValid() || declared.isEmpty())
        return Status::GenericError;
    *width = declared.width();
    *height = declared.height();
    return Status::Ok;
}

Status decodeQtImage(const uint8_t *data, size_t size, const char *format, Image *image)
{
    *image = Image();
    Reader source(data, size, format);
    if (!source.reader.canRead())
        return failureOf(source.reader);
    const QSize declared = source.reader.size();
    // An unknown declared size passes; the check on the decoded size below still applies.
    if (declared.isValid() && !isAcceptedSize(declared.width(), declared.height()))
        return Status::OutOfMemory;
    QImage decoded;
    if (!source.reader.read(&decoded) || decoded.isNull())
        return failureOf(source.reader);
    if (!isAcceptedSize(decoded.width(), decoded.height()))
        return Status::OutOfMemory;
    // ARGB32 holds a 0xAARRGGBB value per pixel, which lies in memory as B, G, R, A on
    // little-endian machines.
    decoded.convertTo(QImage::Format_ARGB32_Premultiplied);
    // A failed conversion leaves a null image.
    if (decoded.isNull())
        return Status::OutOfMemory;
    if (const Status status = image->allocate(decoded.width(), decoded.height());
        status != Status::Ok)
        return status;
    // Rows are copied one by one since the two images' strides may differ.
    const size_t rowBytes = size_t(decoded.width()) * 4;
    for (int y = 0; y < decoded.height(); ++y)
        std::memcpy(image->row(y), decoded.constScanLine(y), rowBytes);
    return Status::Ok;
}

} // namespace gfx
