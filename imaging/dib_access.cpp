// imaging: device-independent bitmap access.
#include "imaging/dib_access.h"

#include "imaging/pixel_color.h"
#include "platform/forms/picture.h"
#include "platform/forms/picture_box.h"
#include "platform/forms/surface.h"

#include <QPainter>

#include <cstdlib>
#include <limits>

namespace {

// The pixel-count cap shared with the surfaces; widths and heights are multiplied against it in 64
// bits, so the product cannot wrap before the check.
constexpr int64_t drawingLimit = forms::Surface::maximumPixels;

// Writes the low byteCount bytes of value, least significant first, so the output does not depend
// on host byte order; e.g. value 0x0A0B with byteCount 2 appends 0x0B, then 0x0A.
void appendLittleEndian(QByteArray &bytes, uint32_t value, int byteCount)
{
    for (int i = 0; i < byteCount; ++i)
        bytes.append(char((value >> (8 * i)) & 0xFF));
}

// A zero or negative side is rejected before multiplying, so a negative (top-down) height never
// reaches the pixel loops.
bool withinDrawingLimit(int64_t width, int64_t height)
{
    return width > 0 && height > 0 && width * height <= drawingLimit;
}

// Draws the image at the surface's top left corner, clipped to the surface.
void paintAtOrigin(forms::Surface &surface, const QImage &image)
{
    // A null surface or image paints nothing rather than opening a painter on an empty store.
    if (surface.isNull() || image.isNull())
        return;
    QPainter painter(&surface.image());
    // Source mode replaces the destination pixels, alpha included, instead of blending over what
    // the surface held.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(0, 0, image);
}

// The box's outer size from a pixel size, in its container's units.
void setOuterPixelSize(forms::PictureBox &box, double width, double height)
{
    forms::ControlContainer *container = box.container();
    // A box with no container cannot convert pixels to units and keeps its size.
    if (container == nullptr)
        return;
    box.Move(box.Left(), box.Top(), container->pixelsToUnitsX(width),
             container->pixelsToUnitsY(height));
}

} // namespace

void BmpGetInfoHeader(BitmapInfoHeader &header, const forms::Picture &picture)
{
    // Only the six fields set here are written, so the caller's resolutions and colour counts
    // survive; BmpGetBits fills biSizeImage later.
    header.biHeight = picture.isNull() ? 0 : picture.height();
    header.biWidth = picture.isNull() ? 0 : picture.width();
    header.biPlanes = picture.isNull() ? 0 : 1;
    header.biBitCount = 24;
    header.biSize = bitmapInfoHeaderSize;
    header.biCompression = 0;
}

int32_t BmpGetBits(BitmapInfoHeader &header, std::vector<uint8_t> &bits,
                   const forms::Picture &picture)
{
    const QImage &image = picture.image();
    // Every field compared here must match the picture exactly; a negative height or a changed
    // width returns 0 before bits is touched.
    if (image.isNull() || header.biBitCount != 24 || header.biWidth != image.width() ||
        header.biHeight != image.height() || !withinDrawingLimit(header.biWidth, header.biHeight))
        return 0;
    // create refuses a buffer whose byte count passes 32 bits, the second failure path that leaves
    // bits as it was.
    std::optional<DibPixelBuffer> buffer = DibPixelBuffer::create(header.biWidth, header.biHeight);
    if (!buffer)
        return 0;
    // Pictures are kept premultiplied; other formats only reach here through a foreign QImage.
    const QImage source = image.format() == QImage::Format_ARGB32_Premultiplied
                              ? image
                              : image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const int32_t height = header.biHeight;
    for (int32_t y = 0; y < height; ++y) {
        // Buffer row 0 is the picture's bottom row.
        const auto *line = reinterpret_cast<const QRgb *>(source.constScanLine(height - 1 - y));
        uint8_t *row = buffer->bits.data() + int64_t(y) * buffer->stride;
        for (int32_t x = 0; x < header.biWidth; ++x) {
            // Premultiplied components are divided back by alpha, so a half-transparent pixel
            // yields its full colour rather than a darkened one; alpha itself is dropped.
            const QRgb pixel = qUnpremultiply(line[x]);
            // Bytes go in blue, green, red order; the padding at each row's end keeps the zero
            // that create wrote.
            row[3 * x] = uint8_t(qBlue(pixel));
            row[3 * x + 1] = uint8_t(qGreen(pixel));
            row[3 * x + 2] = uint8_t(qRed(pixel));
        }
    }
    // biSizeImage includes the row padding: a width of 5 gives stride 16 (15 rounded up), so a
    // height of 2 gives 32 bytes.
    header.biSizeImage = uint32_t(buffer->bits.size());
    bits = std::move(buffer->bits);
    // Here the row count equals the positive biHeight, so a successful read never returns 0.
    return height;
}

std::optional<DibPixelBuffer> dibPixelBufferFromPicture(const forms::Picture &picture)
{
    BitmapInfoHeader header;
    // The header is filled from the same picture, so BmpGetBits can fail here only for a null
    // picture or a buffer past 32 bits.
    BmpGetInfoHeader(header, picture);
    DibPixelBuffer buffer;
    if (BmpGetBits(header, buffer.bits, picture) == 0)
        return std::nullopt;
    buffer.width = header.biWidth;
    buffer.height = header.biHeight;
    // The stride is recomputed with dibRowStride, the same rule create used for the bits.
    buffer.stride = int32_t(dibRowStride(header.biWidth));
    return buffer;
}

QByteArray BmpFileHeaderToStr(const BitmapFileHeader &header)
{
    QByteArray bytes;
    bytes.reserve(bitmapFileHeaderSize);
    // Each field is written at its file width, giving exactly 14 bytes with no struct padding
    // between bfType and bfSize.
    appendLittleEndian(bytes, header.bfType, 2);
    appendLittleEndian(bytes, header.bfSize, 4);
    appendLittleEndian(bytes, header.bfReserved1, 2);
    appendLittleEndian(bytes, header.bfReserved2, 2);
    appendLittleEndian(bytes, header.bfOffBits, 4);
    return bytes;
}

QByteArray BmpInfoHeaderToStr(const BitmapInfoHeader &header)
{
    QByteArray bytes;
    bytes.reserve(bitmapInfoHeaderSize);
    appendLittleEndian(bytes, header.biSize, 4);
    // Signed fields are cast to uint32_t, so a negative height or resolution keeps its
    // two's-complement bit pattern in the file.
    appendLittleEndian(bytes, uint32_t(header.biWidth), 4);
    appendLittleEndian(bytes, uint32_t(header.biHeight), 4);
    appendLittleEndian(bytes, header.biPlanes, 2);
    appendLittleEndian(bytes, header.biBitCount, 2);
    appendLittleEndian(bytes, header.biCompression, 4);
    appendLittleEndian(bytes, header.biSizeImage, 4);
    appendLittleEndian(bytes, uint32_t(header.biXPelsPerMeter), 4);
    appendLittleEndian(bytes, uint32_t(header.biYPelsPerMeter), 4);
    appendLittleEndian(bytes, header.biClrUsed, 4);
    appendLittleEndian(bytes, header.biClrImportant, 4);
    return bytes;
}

int16_t RoundUpToFour(int16_t n)
{
    // Zero, negative values and exact multiples pass through unchanged.
    if (n <= 0 || n % 4 == 0)
        return n;
    // Worked in 32 bits so that n near the int16 maximum cannot wrap: n = 32766 gives 32768, which
    // does not fit, so 32766 is returned unchanged.
    const int32_t rounded = (int32_t(n) + 3) / 4 * 4;
    return rounded > std::numeric_limits<int16_t>::max() ? n : int16_t(rounded);
}

PaintedRows imageFromDibBits(const BitmapInfoHeader &header, std::span<const uint8_t> bits)
{
    PaintedRows result;
    // These are the same guards as for reading: only 24-bit headers with a positive size within
    // the drawing limit get an image.
    if (header.biBitCount != 24 || !withinDrawingLimit(header.biWidth, header.biHeight))
        return result;
    const int32_t width = header.biWidth;
    const int32_t height = header.biHeight;
    const int64_t stride = dibRowStride(width);
    result.image = QImage(width, height, QImage::Format_ARGB32_Premultiplied);
    if (result.image.isNull())
        return result;
    // Rows that the buffer cannot supply stay opaque black.
    result.image.fill(qRgb(0, 0, 0));
    // Only rows that lie wholly inside the buffer are painted: a short buffer is never read
    // beyond its end.
    const int64_t available = int64_t(bits.size());
    for (int32_t y = 0; y < height; ++y) {
        const int64_t start = int64_t(y) * stride;
        // With width 2 (stride 8) and a 14-byte buffer, row 0 needs bytes 0-5 and row 1 needs
        // bytes 8-13, so both rows paint; a 13-byte buffer stops after row 0 and rows reports 1.
        if (start + 3 * int64_t(width) > available)
            break;
        const uint8_t *row = bits.data() + start;
        auto *line = reinterpret_cast<QRgb *>(result.image.scanLine(height - 1 - y));
        for (int32_t x = 0; x < width; ++x)
            line[x] = qRgb(row[3 * x + 2], row[3 * x + 1], row[3 * x]);
        ++result.rows;
    }
    return result;
}

bool BmpPaintBits(forms::Surface &surface, const BitmapInfoHeader &header,
                  std::span<const uint8_t> bits)
{
    // The image is built before the surface is touched, so a header that cannot be painted leaves
    // the surface as it was.
    PaintedRows painted = imageFromDibBits(header, bits);
    if (painted.image.isNull())
        return false;
    // The surface is resized only when the sizes differ, with its back colour as the fill; a
    // failed resize returns false and paints nothing.
    if (surface.size() != painted.image.size() &&
        !surface.resize(painted.image.size(), pixelFromRgb(surface.backColor)))
        return false;
    QPainter painter(&surface.image());
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(0, 0, painted.image);
    // A short buffer still paints its complete rows but reports false.
    return painted.rows == header.biHeight;
}

QImage stretchImage(const QImage &source, int32_t width, int32_t height)
{
    // The sign of each extent only chooses mirroring; the magnitudes give the target size.
    const int64_t targetWidth = std::llabs(int64_t(width));
    const int64_t targetHeight = std::llabs(int64_t(height));
    if (source.isNull() || !withinDrawingLimit(targetWidth, targetHeight))
        return QImage();
    const QImage pixels = source.format() == QImage::Format_ARGB32_Premultiplied
                              ? source
                              : source.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QImage result(int(targetWidth), int(targetHeight), QImage::Format_ARGB32_Premultiplied);
    if (result.isNull())
        return result;
    const int64_t sourceWidth = pixels.width();
    const int64_t sourceHeight = pixels.height();
    // Each target pixel takes the source pixel under its centre.
    std::vector<int32_t> columns(static_cast<size_t>(targetWidth));
    for (int64_t x = 0; x < targetWidth; ++x) {
        // Centre sampling: shrinking 4 columns to 2 picks (2x+1)*4/4, which gives columns 1 and 3;
        // enlarging 2 columns to 4 picks (2x+1)*2/8, which gives 0, 0, 1, 1. The result always
        // stays below sourceWidth.
        const int64_t column = (2 * x + 1) * sourceWidth / (2 * targetWidth);
        // For a negative width the column is counted from the right edge, which mirrors the row.
        columns[size_t(x)] = int32_t(width < 0 ? sourceWidth - 1 - column : column);
    }
    for (int64_t y = 0; y < targetHeight; ++y) {
        int64_t row = (2 * y + 1) * sourceHeight / (2 * targetHeight);
        if (height < 0)
            row = sourceHeight - 1 - row;
        const auto *in = reinterpret_cast<const QRgb *>(pixels.constScanLine(int(row)));
        auto *out = reinterpret_cast<QRgb *>(result.scanLine(int(y)));
        for (int64_t x = 0; x < targetWidth; ++x)
            out[x] = in[columns[size_t(x)]];
    }
    return result;
}

bool BmpStretchPicture(const forms::Picture &source, forms::Surface &target, int32_t width,
                       int32_t height)
{
    // The stretch goes through the 24-bit buffer, as the bitmap was read for painting.
    BitmapInfoHeader header;
    BmpGetInfoHeader(header, source);
    std::vector<uint8_t> bits;
    // A source without pixels returns false before the target is resized or painted.
    if (BmpGetBits(header, bits, source) == 0)
        return false;
    // The picture goes through the 24-bit buffer and back, so the stretch works on opaque pixels
    // and any transparency is lost.
    const QImage stretched = stretchImage(imageFromDibBits(header, bits).image, width, height);
    // Once the source has been read, the result is true even when the stretch gives no image or
    // the resize fails; the target then keeps its old content.
    if (stretched.isNull() || !target.resize(stretched.size(), pixelFromRgb(target.backColor)))
        return true;
    QPainter painter(&target.image());
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(0, 0, stretched);
    return true;
}

void BmpGetInfoHeader(BitmapInfoHeader &header, forms::PictureBox &box)
{
    // Delegates to the picture overload with the box's current Picture.
    BmpGetInfoHeader(header, box.Picture());
}

int32_t BmpGetBits(BitmapInfoHeader &header, std::vector<uint8_t> &bits, forms::PictureBox &box)
{
    return BmpGetBits(header, bits, box.Picture());
}

bool BmpStretchPicture(forms::PictureBox &source, forms::PictureBox &target, int32_t width,
                       int32_t height)
{
    const forms::Picture picture = source.Picture();
    BitmapInfoHeader header;
    BmpGetInfoHeader(header, picture);
    std::vector<uint8_t> bits;
    if (BmpGetBits(header, bits, picture) == 0)
        return false;
    // The box is sized to the magnitudes of the extents before painting, so mirroring never gives
    // it a negative size.
    setOuterPixelSize(target, std::abs(double(width)), std::abs(double(height)));
    // The whole bitmap is the source rectangle, whatever size the source box has.
    paintAtOrigin(target.hdc(), stretchImage(imageFromDibBits(header, bits).image, width, height));
    // The painted drawing replaces the Picture, so a later BmpGetBits on this box reads the
    // stretched pixels.
    target.setPicture(target.Image());
    return true;
}

void sizePictureBoxToBitmap(forms::PictureBox &box, int32_t width, int32_t height)
{
    box.setAutoRedraw(true);
    // BorderStyle 1 adds 4 pixels to each extent; e.g. a 100 x 50 bitmap asks for 104 x 54 pixels.
    const double allowance = box.BorderStyle() == 1 ? 4 : 0;
    setOuterPixelSize(box, width + allowance, height + allowance);
}

bool BmpPaintBits(forms::PictureBox &box, const BitmapInfoHeader &header,
                  std::span<const uint8_t> bits)
{
    // The box is sized and given AutoRedraw even when the header turns out not to be paintable.
    sizePictureBoxToBitmap(box, header.biWidth, header.biHeight);
    const PaintedRows painted = imageFromDibBits(header, bits);
    paintAtOrigin(box.hdc(), painted.image);
    box.setPicture(box.Image());
    // False both for a header that cannot be painted and for a buffer holding fewer rows than
    // biHeight.
    return !painted.image.isNull() && painted.rows == header.biHeight;
}
