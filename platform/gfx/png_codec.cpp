// platform/gfx: PNG decoding with libpng's simplified reader, writing with its stream writer.
#include "platform/gfx/png_codec.h"

#include "platform/gfx/byte_reader.h"

#include <png.h>

#include <cstdlib>
#include <cstring>

namespace gfx {

Status readPngSize(const uint8_t *data, size_t size, int *width, int *height)
{
    ByteReader reader(data, size);
    // Past the 8-byte signature the first chunk must be IHDR, whose data opens with width and
    // height; the reads are checked once, through ok(), after all four.
    reader.skip(8);
    reader.u32be(); // chunk length
    const uint32_t type = reader.u32be();
    const uint32_t chunkWidth = reader.u32be();
    const uint32_t chunkHeight = reader.u32be();
    // PNG caps each side at 2^31 - 1, which also fits an int.
    if (!reader.ok() || type != 0x49484452u /* IHDR */ || chunkWidth == 0 || chunkHeight == 0 ||
        chunkWidth > 0x7FFFFFFFu || chunkHeight > 0x7FFFFFFFu)
        return Status::GenericError;
    *width = int(chunkWidth);
    *height = int(chunkHeight);
    return Status::Ok;
}

Status decodePng(const uint8_t *data, size_t size, Image *image)
{
    *image = Image();
    int declaredWidth = 0, declaredHeight = 0;
    if (const Status status = readPngSize(data, size, &declaredWidth, &declaredHeight);
        status != Status::Ok)
        return status;
    // The declared size is refused before libpng allocates anything for it.
    if (!isAcceptedSize(declaredWidth, declaredHeight))
        return Status::OutOfMemory;

    png_image png;
    // The simplified API needs a zeroed structure with its version set.
    std::memset(&png, 0, sizeof png);
    png.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&png, data, size)) {
        png_image_free(&png);
        return Status::GenericError;
    }
    // libpng's own reading of the size is checked again before the output is allocated.
    if (!isAcceptedSize(png.width, png.height)) {
        png_image_free(&png);
        return Status::OutOfMemory;
    }
    // libpng converts any input to 8-bit B, G, R, A with straight alpha, which the loop below
    // premultiplies.
    png.format = PNG_FORMAT_BGRA;
    if (const Status status = image->allocate(int(png.width), int(png.height));
        status != Status::Ok) {
        png_image_free(&png);
        return status;
    }
    if (!png_image_finish_read(&png, nullptr, image->pixels(), png_int_32(image->stride()),
                               nullptr)) {
        png_image_free(&png);
        *image = Image();
        return Status::GenericError;
    }
    png_image_free(&png);
    for (int y = 0; y < image->height(); ++y)
        premultiplyRow(image->row(y), image->width());
    return Status::Ok;
}

namespace {

void failWrite(png_structp png, png_const_charp)
{
    // libpng's error callback must not return; the jump lands at the setjmp in writePng.
    png_longjmp(png, 1);
}

void ignoreWarning(png_structp, png_const_charp) {}

void writeToSink(png_structp png, png_bytep data, png_size_t size)
{
    const auto *sink = static_cast<const ByteSink *>(png_get_io_ptr(png));
    // A refused write jumps back to the same setjmp, ending the encode with Win32Error.
    if (!(*sink)(data, size))
        png_longjmp(png, 1);
}

// The sink writes through, so there is nothing to flush.
void flushNothing(png_structp) {}

} // namespace

Status writePng(ConstPixelView pixels, const ByteSink &sink)
{
    if (pixels.isNull() || !sink)
        return Status::InvalidParameter;
    png_structp png =
        png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, failWrite, ignoreWarning);
    if (png == nullptr)
        return Status::OutOfMemory;
    png_infop info = png_create_info_struct(png);
    auto *row = static_cast<png_bytep>(std::malloc(size_t(pixels.width) * 3));
    if (info == nullptr || row == nullptr) {
        std::free(row);
        // When info could not be made, only the write struct is destroyed.
        png_destroy_write_struct(&png, info == nullptr ? nullptr : &info);
        return Status::OutOfMemory;
    }
    // rowBuffer is read after a longjmp, and volatile keeps its value defined there.
    png_bytep volatile rowBuffer = row;
    if (setjmp(png_jmpbuf(png))) {
        std::free(rowBuffer);
        png_destroy_write_struct(&png, &info);
        // Every libpng error, not only a refused write, ends here.
        return Status::Win32Error;
    }
    // The sink goes through libpng's void pointer, hence the const_cast; writeToSink casts it back
    // to const.
    png_set_write_fn(png, const_cast<ByteSink *>(&sink), writeToSink, flushNothing);
    png_set_IHDR(png, info, png_uint_32(pixels.width), png_uint_32(pixels.height), 8,
                 PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int y = 0; y < pixels.height; ++y) {
        const uint8_t *in = pixels.row(y);
        for (int x = 0; x < pixels.width; ++x) {
            uint8_t blue, green, red;
            // Pixels are held as premultiplied B, G, R, A; they are unpremultiplied and written
            // out in R, G, B order, with alpha dropped.
            unpremultiplyPixel(in + ptrdiff_t(x) * 4, &blue, &green, &red);
            rowBuffer[x * 3] = red;
            rowBuffer[x * 3 + 1] = green;
            rowBuffer[x * 3 + 2] = blue;
        }
        png_write_row(png, rowBuffer);
    }
    png_write_end(png, info);
    std::free(rowBuffer);
    png_destroy_write_struct(&png, &info);
    return Status::Ok;
}

} // namespace gfx
