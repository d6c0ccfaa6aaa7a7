// imaging: device-independent bitmap access. Reads a picture as the 24-bit bottom-up pixel buffer
// that the pixel operations work on, paints such a buffer back (1:1 or stretched), and
// serialises the two BMP headers from which the picture operations build a BMP file in memory.
//
// The picture boxes' pictures are premultiplied ARGB32 images; reading takes each pixel's
// unpremultiplied colour, painting writes opaque pixels, so opaque pictures round-trip exactly.
#pragma once

#include "imaging/dib_pixel_buffer.h"

#include <QByteArray>
#include <QImage>

#include <cstdint>
#include <span>
#include <vector>

namespace forms {
class Picture;
class PictureBox;
class Surface;
} // namespace forms

// The bitmap info header, 40 bytes in a file, fields in file order.
struct BitmapInfoHeader
{
    uint32_t biSize = 0;
    int32_t biWidth = 0;
    int32_t biHeight = 0;
    uint16_t biPlanes = 0;
    uint16_t biBitCount = 0;
    uint32_t biCompression = 0;
    uint32_t biSizeImage = 0;
    int32_t biXPelsPerMeter = 0;
    int32_t biYPelsPerMeter = 0;
    uint32_t biClrUsed = 0;
    uint32_t biClrImportant = 0;
};

// The bitmap file header, 14 bytes in a file, fields in file order.
struct BitmapFileHeader
{
    uint16_t bfType = 0;
    uint32_t bfSize = 0;
    uint16_t bfReserved1 = 0;
    uint16_t bfReserved2 = 0;
    uint32_t bfOffBits = 0;
};

inline constexpr int bitmapFileHeaderSize = 14;
inline constexpr int bitmapInfoHeaderSize = 40;

// Fills width, height, planes (1), bit count 24, size 40 and compression 0 for the picture; the
// other fields keep what the caller's record held. A null picture gives width and height 0.
void BmpGetInfoHeader(BitmapInfoHeader &header, const forms::Picture &picture);

// Reads the picture's pixels as 24-bit bottom-up rows into bits (resized to biSizeImage bytes,
// which is written into the header) and returns the number of rows read; 0 when the picture is
// null, the header does not describe it (width, positive height, 24 bits, as BmpGetInfoHeader
// fills it) or the buffer would not fit 32 bits. bits is left alone on failure.
int32_t BmpGetBits(BitmapInfoHeader &header, std::vector<uint8_t> &bits,
                   const forms::Picture &picture);

// The picture as a pixel buffer; empty when BmpGetBits reads nothing.
std::optional<DibPixelBuffer> dibPixelBufferFromPicture(const forms::Picture &picture);

// The 14 file-header bytes, little-endian, whatever the record's layout in memory.
QByteArray BmpFileHeaderToStr(const BitmapFileHeader &header);
// The 40 info-header bytes, little-endian.
QByteArray BmpInfoHeaderToStr(const BitmapInfoHeader &header);

// n rounded up to a multiple of four; n itself when it is not positive, already a multiple of
// four, or when the next multiple would not fit 16 bits.
int16_t RoundUpToFour(int16_t n);

// The opaque image of a 24-bit bottom-up buffer (biHeight > 0) as the pictures hold it, plus the
// number of rows that bits held completely; rows beyond the buffer stay black. A null image for a
// header that is not 24 bits, has no positive size or exceeds the drawing limit (2^28 pixels).
struct PaintedRows
{
    QImage image;
    int32_t rows = 0;
};
PaintedRows imageFromDibBits(const BitmapInfoHeader &header, std::span<const uint8_t> bits);

// Paints the buffer 1:1 at the surface's top left corner, first giving the surface the
// bitmap's size when it has another. True when all rows were painted.
bool BmpPaintBits(forms::Surface &surface, const BitmapInfoHeader &header,
                  std::span<const uint8_t> bits);

// The image resized to |width| x |height| by nearest neighbour (the colour-on-colour stretch),
// mirrored left to right for a negative width and top to bottom for a negative height. A null
// image when a side is 0 or the size exceeds the drawing limit.
QImage stretchImage(const QImage &source, int32_t width, int32_t height);

// Gives the surface the size |width| x |height| and paints the whole source picture stretched
// into it (negative extents mirror). True whenever the source had pixels, also when the size
// could not be made; false for a source without pixels, which leaves the surface untouched.
bool BmpStretchPicture(const forms::Picture &source, forms::Surface &target, int32_t width,
                       int32_t height);

// Picture boxes: their Picture is what is read, their drawing store (hdc) what is painted; after
// painting, the drawing becomes the box's Picture.

void BmpGetInfoHeader(BitmapInfoHeader &header, forms::PictureBox &box);
int32_t BmpGetBits(BitmapInfoHeader &header, std::vector<uint8_t> &bits, forms::PictureBox &box);

// Gives the target box the outer size |width| x |height| pixels (in its container's units) and
// paints the whole source picture stretched into it (negative extents mirror), then makes the
// drawing its Picture. True whenever the source had pixels; false for a source without, which
// leaves the target untouched.
bool BmpStretchPicture(forms::PictureBox &source, forms::PictureBox &target, int32_t width,
                       int32_t height);

// Gives the box AutoRedraw and the bitmap's size (4 pixels more each way for a fixed single
// border, in its container's units), paints the buffer 1:1 at the client area's top left corner
// and makes the drawing its Picture. True when all rows were painted.
bool BmpPaintBits(forms::PictureBox &box, const BitmapInfoHeader &header,
                  std::span<const uint8_t> bits);

// The sizing half of BmpPaintBits: AutoRedraw on and the box sized to hold the bitmap.
void sizePictureBoxToBitmap(forms::PictureBox &box, int32_t width, int32_t height);
