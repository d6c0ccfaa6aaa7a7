// platform/gfx: dispatch to the codecs by file signature.
#include "platform/gfx/image_file.h"

#include "platform/gfx/bmp_codec.h"
#include "platform/gfx/file_io.h"
#include "platform/gfx/image_format.h"
#include "platform/gfx/jpeg_codec.h"
#include "platform/gfx/png_codec.h"
#include "platform/gfx/qt_image_reader.h"
#include "platform/gfx/startup.h"

#include <vector>

namespace gfx {

namespace {

// Enough for the headers of nearly every file; JPEGs with large metadata segments before
// their frame header are read in full.
constexpr size_t headBytes = 64 * 1024;

// Each known signature goes to its own header reader; GIF and TIFF are sized through the Qt image
// reader, and an unrecognised signature yields UnknownImageFormat.
Status sizeFromData(const uint8_t *data, size_t size, int *width, int *height)
{
    switch (detectImageFormat(data, size)) {
    case ImageFormat::Jpeg:
        return readJpegSize(data, size, width, height);
    case ImageFormat::Png:
        return readPngSize(data, size, width, height);
    case ImageFormat::Bmp:
        return readBmpSize(data, size, width, height);
    case ImageFormat::Gif:
        return readQtImageSize(data, size, "gif", width, height);
    case ImageFormat::Tiff:
        return readQtImageSize(data, size, "tiff", width, height);
    case ImageFormat::Unknown:
        break;
    }
    return Status::UnknownImageFormat;
}

} // namespace

Status readImageFileSize(const std::string &path, int *width, int *height)
{
    if (!isStarted())
        return Status::NotInitialized;
    std::vector<uint8_t> bytes;
    // Only the first headBytes bytes are read; for most files they are enough to hold the header.
    if (const Status status = readFileHead(path, headBytes, bytes); status != Status::Ok)
        return status;
    int foundWidth = 0, foundHeight = 0;
    Status status = sizeFromData(bytes.data(), bytes.size(), &foundWidth, &foundHeight);
    // A second, full read happens only when the format was recognised but its size could not be
    // found and the head was filled completely. A shorter head already holds the whole file, and
    // an unknown signature does not change with more bytes.
    if (status != Status::Ok && status != Status::UnknownImageFormat && bytes.size() == headBytes) {
        if (const Status readStatus = readFileBytes(path, bytes); readStatus != Status::Ok)
            return readStatus;
        status = sizeFromData(bytes.data(), bytes.size(), &foundWidth, &foundHeight);
    }
    // The outputs are written only on success, so callers' values survive a failure.
    if (status == Status::Ok) {
        *width = foundWidth;
        *height = foundHeight;
    }
    return status;
}

Status loadImageFile(const std::string &path, const DecodeRequest &request, DecodedImage *image)
{
    *image = DecodedImage();
    if (!isStarted())
        return Status::NotInitialized;
    std::vector<uint8_t> bytes;
    if (const Status status = readFileBytes(path, bytes); status != Status::Ok)
        return status;
    return decodeImageData(bytes.data(), bytes.size(), request, image);
}

Status loadImageFileForSize(const std::string &path, const RequestForSize &requestFor,
                            DecodedImage *image)
{
    *image = DecodedImage();
    if (!isStarted())
        return Status::NotInitialized;
    std::vector<uint8_t> bytes;
    if (const Status status = readFileBytes(path, bytes); status != Status::Ok)
        return status;
    DecodeRequest request;
    int width = 0, height = 0;
    // When the size cannot be read the request stays at zero, meaning a full-size decode, so
    // decodeImageData reports the real error.
    if (sizeFromData(bytes.data(), bytes.size(), &width, &height) == Status::Ok)
        request = requestFor(width, height);
    return decodeImageData(bytes.data(), bytes.size(), request, image);
}

Status decodeImageData(const uint8_t *data, size_t size, const DecodeRequest &request,
                       DecodedImage *image)
{
    *image = DecodedImage();
    if (!isStarted())
        return Status::NotInitialized;
    int width = 0, height = 0;
    Status status = Status::UnknownImageFormat;
    switch (detectImageFormat(data, size)) {
    case ImageFormat::Jpeg:
        // Only JPEG reads the declared size separately, because its pixels may be scaled down
        // below the frame size; the other formats leave width at zero here.
        status = readJpegSize(data, size, &width, &height);
        if (status == Status::Ok)
            status = decodeJpeg(data, size, {request.minimumWidth, request.minimumHeight},
                                &image->pixels);
        break;
    case ImageFormat::Png:
        status = decodePng(data, size, &image->pixels);
        break;
    case ImageFormat::Bmp:
        status = decodeBmp(data, size, &image->pixels);
        break;
    case ImageFormat::Gif:
        status = decodeQtImage(data, size, "gif", &image->pixels);
        break;
    case ImageFormat::Tiff:
        status = decodeQtImage(data, size, "tiff", &image->pixels);
        break;
    case ImageFormat::Unknown:
        break;
    }
    // A failed codec may have left partial pixels, and they are discarded here.
    if (status != Status::Ok) {
        *image = DecodedImage();
        return status;
    }
    // For formats decoded at full size, the declared size is taken from the decoded pixels.
    if (width == 0 || height == 0) {
        width = image->pixels.width();
        height = image->pixels.height();
    }
    image->width = width;
    image->height = height;
    return Status::Ok;
}

} // namespace gfx
