// platform/gfx: BMP reading and writing. Every offset and length comes from the file, so every
// one is checked against the bytes that are really there.
#include "platform/gfx/bmp_codec.h"

#include "platform/gfx/byte_reader.h"

#include <bit>
#include <cstring>
#include <new>

namespace gfx {

namespace {

// The codes stored in the info header's compression field.
enum Compression : uint32_t {
    compressionRgb = 0,
    compressionRle8 = 1,
    compressionRle4 = 2,
    compressionBitFields = 3,
    compressionAlphaBitFields = 6,
};

struct BmpHeader
{
    uint32_t pixelOffset = 0;
    uint32_t headerSize = 0;
    // 64-bit, so negating a top-down height cannot overflow.
    int64_t width = 0;
    int64_t height = 0; // negative: top-down
    int bitsPerPixel = 0;
    uint32_t compression = compressionRgb;
    uint32_t colorsUsed = 0;
    uint32_t masks[4] = {0, 0, 0, 0}; // red, green, blue, alpha
};

Status readHeader(const uint8_t *data, size_t size, BmpHeader *header)
{
    ByteReader reader(data, size);
    // The file header is 14 bytes: the signature, 8 skipped bytes and the pixel offset; the info
    // header's size follows at offset 14.
    if (reader.u8() != 'B' || reader.u8() != 'M')
        return Status::UnknownImageFormat;
    reader.skip(8); // file size and reserved fields: often wrong, never needed
    header->pixelOffset = reader.u32le();
    header->headerSize = reader.u32le();
    if (!reader.ok())
        return Status::GenericError;
    // A 12-byte core header holds unsigned 16-bit sizes, so its picture is always bottom-up, and
    // it has no compression or masks.
    if (header->headerSize == 12) {
        header->width = reader.u16le();
        header->height = reader.u16le();
        reader.u16le(); // planes
        header->bitsPerPixel = reader.u16le();
    } else if (header->headerSize >= 40 && header->headerSize <= 1024) {
        // Header sizes 40 to 1024 are read by their common first 40 bytes.
        header->width = reader.s32le();
        header->height = reader.s32le();
        reader.u16le();
        header->bitsPerPixel = reader.u16le();
        header->compression = reader.u32le();
        reader.skip(12); // image size, resolution
        header->colorsUsed = reader.u32le();
        reader.u32le(); // important colours
        // A header of 52 bytes or more holds the three colour masks and one of 56 or more the
        // alpha mask too; after a 40-byte header the masks come right after it, where the reader
        // already stands.
        const bool masksInHeader = header->headerSize >= 52;
        if (header->compression == compressionBitFields ||
            header->compression == compressionAlphaBitFields || masksInHeader) {
            // Masks follow the 40-byte header, inside a larger header or after the small one.
            header->masks[0] = reader.u32le();
            header->masks[1] = reader.u32le();
            header->masks[2] = reader.u32le();
            if (header->headerSize >= 56 || header->compression == compressionAlphaBitFields)
                header->masks[3] = reader.u32le();
        }
    } else {
        return Status::UnknownImageFormat;
    }
    if (!reader.ok())
        return Status::GenericError;
    // INT32_MIN is refused because its negation, the row count, does not fit in 32 bits.
    if (header->width <= 0 || header->height == 0 || header->height == INT32_MIN)
        return Status::GenericError;
    return Status::Ok;
}

struct Palette
{
    uint32_t colors[256] = {}; // opaque premultiplied BGRA as little-endian words
    uint32_t count = 0;
};

Status readPalette(const uint8_t *data, size_t size, const BmpHeader &header, Palette *palette)
{
    // Caps the count at what the bit depth can index: a 4-bit file declaring 300 colours gets 16.
    // Called only for 8 bits or fewer.
    const uint32_t available = 1u << header.bitsPerPixel;
    uint32_t count = header.colorsUsed == 0 ? available : header.colorsUsed;
    if (count > available)
        count = available;
    // Core-header entries are blue, green, red triples; later ones add a fourth, unused byte.
    const size_t entrySize = header.headerSize == 12 ? 3 : 4;
    ByteReader reader(data, size);
    if (!reader.seek(14 + size_t(header.headerSize)))
        return Status::GenericError;
    // Skips the three masks that follow a 40-byte bit-fields header.
    if (header.compression == compressionBitFields && header.headerSize == 40)
        reader.skip(12);
    for (uint32_t i = 0; i < count; ++i) {
        const uint8_t blue = reader.u8(), green = reader.u8(), red = reader.u8();
        if (entrySize == 4)
            reader.u8();
        // Entry bytes 10 20 30 (blue, green, red) become 0xFF302010.
        palette->colors[i] = 0xFF000000u | uint32_t(red) << 16 | uint32_t(green) << 8 | blue;
    }
    if (!reader.ok())
        return Status::GenericError;
    // Set only after every entry was read, so a short file leaves the count at 0.
    palette->count = count;
    return Status::Ok;
}

// Little-endian order puts the ARGB word in memory as blue, green, red, alpha.
void storePixel(uint8_t *target, uint32_t argb)
{
    target[0] = uint8_t(argb);
    target[1] = uint8_t(argb >> 8);
    target[2] = uint8_t(argb >> 16);
    target[3] = uint8_t(argb >> 24);
}

// One channel out of a bit-field pixel, scaled to 0-255.
struct Channel
{
    uint32_t mask = 0;
    int shift = 0;
    uint32_t maximum = 0;

    explicit Channel(uint32_t channelMask)
        : mask(channelMask)
    {
        if (mask != 0) {
            // shift is the mask's lowest set bit and maximum the largest value of its set bits:
            // 0x7C00 gives shift 10, 5 bits, maximum 31.
            shift = std::countr_zero(mask);
            const int bits = std::popcount(mask >> shift);
            maximum = bits >= 32 ? 0xFFFFFFFFu : (1u << bits) - 1;
        }
    }
    uint8_t operator()(uint32_t pixel) const
    {
        if (mask == 0)
            return 0;
        const uint64_t value = (pixel & mask) >> shift;
        // Scaled with rounding: 31 gives (7905 + 15) / 31 = 255 and 16 gives 4095 / 31 = 132.
        // 64-bit because value * 255 overflows 32 bits for wide masks.
        return uint8_t((value * 255 + maximum / 2) / maximum);
    }
};

// A run codes at most 255 pixels in two bytes. Skip codes (delta, end of line, end of bitmap)
// may leave pixels unset, but a picture larger than its data could have filled with runs is
// refused before it is allocated: otherwise a few bytes declaring 16384 x 16384 cost a gigabyte.
// Pictures up to this many pixels cost too little to matter and are always accepted, so that a
// small file skipping most of its picture still reads.
constexpr int64_t pixelsAlwaysAcceptedForRle = int64_t(1) << 20;

bool rleDataCanCover(size_t dataBytes, int64_t width, int64_t height)
{
    const int64_t pixels = width * height;
    if (pixels <= pixelsAlwaysAcceptedForRle)
        return true;
    // Each 2-byte run covers at most 255 pixels, so 2000 x 1000 needs at least 7844 runs, that is
    // 15,688 bytes after the pixel offset.
    return pixels <= int64_t(dataBytes / 2) * 255;
}

// Walks an RLE stream. Every run and every skip is checked against the picture before anything
// is stored (positions in 64 bits, so no counter can wrap); one that would leave it fails the
// decode. With no image the stream is only checked, so a damaged one fails before the picture
// is allocated.
Status walkRle(const uint8_t *data, size_t size, const BmpHeader &header, const Palette &palette,
               int64_t width, int64_t height, Image *image)
{
    const bool fourBit = header.compression == compressionRle4;
    ByteReader reader(data, size);
    if (!reader.seek(header.pixelOffset))
        return Status::GenericError;
    int64_t x = 0;
    int64_t line = 0; // counted from the bottom; always below height inside the loop
    auto store = [&](uint32_t index) {
        // Indexes past the palette store opaque black.
        const uint32_t color = index < palette.count ? palette.colors[index] : 0xFF000000u;
        storePixel(image->row(int(height - 1 - line)) + ptrdiff_t(x) * 4, color);
        ++x;
    };
    while (true) {
        const uint8_t count = reader.u8();
        const uint8_t value = reader.u8();
        if (!reader.ok())
            return Status::GenericError;
        if (count > 0) {
            // width - x is never negative, so a run that would pass the right edge fails before
            // any pixel is stored.
            if (count > width - x)
                return Status::GenericError;
            if (!image) {
                x += count;
                continue;
            }
            // In 4-bit data even pixels take the high nibble and odd ones the low nibble of the
            // same byte.
            for (int i = 0; i < count; ++i)
                store(fourBit ? ((i & 1) ? value & 0x0F : value >> 4) : value);
            continue;
        }
        if (value == 0) { // end of line
            x = 0;
            ++line;
        } else if (value == 1) { // end of bitmap
            return Status::Ok;
        } else if (value == 2) { // delta: right and up
            const uint8_t right = reader.u8();
            const uint8_t up = reader.u8();
            // A delta may reach x == width or line == height; the latter ends the walk below, and
            // any later run at the right edge fails.
            if (!reader.ok() || right > width - x || up > height - line)
                return Status::GenericError;
            x += right;
            line += up;
        } else { // absolute run of `value` pixels, padded to a 16-bit boundary
            // Absolute runs have value 3 to 255; 4-bit data packs two pixels a byte, so 5 pixels
            // take 3 bytes, padded to 4.
            const size_t bytes = fourBit ? (size_t(value) + 1) / 2 : value;
            if (value > width - x || !reader.has(bytes + (bytes & 1)))
                return Status::GenericError;
            const uint8_t *run = reader.current();
            if (image) {
                for (int i = 0; i < value; ++i)
                    store(fourBit ? ((i & 1) ? run[i / 2] & 0x0F : run[i / 2] >> 4) : run[i]);
            } else {
                x += value;
            }
            reader.skip(bytes + (bytes & 1));
        }
        // Ends the walk with success once every row has been passed, even without an end-of-bitmap
        // code.
        if (line >= height)
            return Status::Ok;
    }
}

} // namespace

Status readBmpSize(const uint8_t *data, size_t size, int *width, int *height)
{
    BmpHeader header;
    if (const Status status = readHeader(data, size, &header); status != Status::Ok)
        return status;
    // A negative height marks a top-down picture; the row count is its magnitude.
    const int64_t rows = header.height < 0 ? -header.height : header.height;
    if (header.width > INT32_MAX || rows > INT32_MAX)
        return Status::GenericError;
    *width = int(header.width);
    *height = int(rows);
    return Status::Ok;
}

Status decodeBmp(const uint8_t *data, size_t size, Image *image)
{
    *image = Image();
    // The image was emptied first, so every failure return leaves it empty.
    BmpHeader header;
    if (const Status status = readHeader(data, size, &header); status != Status::Ok)
        return status;
    const bool topDown = header.height < 0;
    const int64_t rows = topDown ? -header.height : header.height;
    // Sizes that isAcceptedSize refuses are reported as OutOfMemory.
    if (!isAcceptedSize(header.width, rows))
        return Status::OutOfMemory;
    const int width = int(header.width);
    const int height = int(rows);
    const int bits = header.bitsPerPixel;

    const bool rle = header.compression == compressionRle8 || header.compression == compressionRle4;
    if (rle) {
        // RLE8 needs 8 bits and RLE4 needs 4, and neither may be top-down.
        if ((header.compression == compressionRle8 && bits != 8) ||
            (header.compression == compressionRle4 && bits != 4) || topDown)
            return Status::GenericError;
    } else if (header.compression != compressionRgb && header.compression != compressionBitFields &&
               header.compression != compressionAlphaBitFields) {
        return Status::UnknownImageFormat;
    }
    if (bits != 1 && bits != 4 && bits != 8 && bits != 16 && bits != 24 && bits != 32)
        return Status::GenericError;

    Palette palette;
    if (bits <= 8) {
        if (const Status status = readPalette(data, size, header, &palette); status != Status::Ok)
            return status;
    }
    if (rle) {
        // The offset check comes first so size - pixelOffset cannot wrap.
        if (header.pixelOffset > size ||
            !rleDataCanCover(size - header.pixelOffset, header.width, rows))
            return Status::GenericError;
        // A first pass with no image checks the whole stream, so damaged data fails before the
        // allocation; the second pass stores pixels and empties the image if it fails.
        if (const Status status = walkRle(data, size, header, palette, width, height, nullptr);
            status != Status::Ok)
            return status;
        if (const Status status = image->allocate(width, height); status != Status::Ok)
            return status;
        const Status status = walkRle(data, size, header, palette, width, height, image);
        if (status != Status::Ok)
            *image = Image();
        return status;
    }

    // Every row must be there before anything is allocated.
    const uint64_t stride = (uint64_t(width) * uint64_t(bits) + 31) / 32 * 4;
    // Rows are padded to 4 bytes: 3 pixels at 24 bits give (72 + 31) / 32 * 4 = 12 bytes, and 10
    // pixels at 1 bit give 4. The product is taken in 64 bits against the bytes after the offset.
    if (header.pixelOffset > size || stride * uint64_t(height) > size - header.pixelOffset)
        return Status::GenericError;
    if (const Status status = image->allocate(width, height); status != Status::Ok)
        return status;

    uint32_t masks[4] = {header.masks[0], header.masks[1], header.masks[2], header.masks[3]};
    const bool bitFields = header.compression != compressionRgb;
    // Uncompressed 16-bit pixels are 5-5-5 and 32-bit ones 8-8-8 with the top byte ignored; masks
    // in the header are not used then.
    if (!bitFields) {
        masks[3] = 0;
        if (bits == 16) {
            masks[0] = 0x7C00;
            masks[1] = 0x03E0;
            masks[2] = 0x001F;
        } else if (bits == 32) {
            masks[0] = 0x00FF0000;
            masks[1] = 0x0000FF00;
            masks[2] = 0x000000FF;
        }
    }
    const Channel red(masks[0]), green(masks[1]), blue(masks[2]), alpha(masks[3]);
    bool anyAlpha = false;

    for (int line = 0; line < height; ++line) {
        const uint8_t *in = data + header.pixelOffset + stride * uint64_t(line);
        // A bottom-up file's first stored row becomes the picture's last.
        uint8_t *out = image->row(topDown ? line : height - 1 - line);
        for (int x = 0; x < width; ++x) {
            uint8_t *pixel = out + ptrdiff_t(x) * 4;
            switch (bits) {
            case 1:
            case 4:
            case 8: {
                const int perByte = 8 / bits;
                // The leftmost pixel sits in the highest bits: at 4 bits, x = 3 has shift 0, the
                // low nibble of byte 1; at 1 bit, x = 0 has shift 7.
                const int shift = 8 - bits - (x % perByte) * bits;
                const uint32_t index = (in[x / perByte] >> shift) & ((1u << bits) - 1);
                storePixel(pixel, index < palette.count ? palette.colors[index] : 0xFF000000u);
                break;
            }
            case 24:
                // 24-bit data is already blue, green, red, so it is copied and made opaque.
                pixel[0] = in[x * 3];
                pixel[1] = in[x * 3 + 1];
                pixel[2] = in[x * 3 + 2];
                pixel[3] = 255;
                break;
            // Only 16 and 32 bits reach here; their pixels are little-endian words.
            default: {
                const uint32_t value =
                    bits == 16 ? uint32_t(in[x * 2] | in[x * 2 + 1] << 8)
                               : uint32_t(in[x * 4]) | uint32_t(in[x * 4 + 1]) << 8 |
                                     uint32_t(in[x * 4 + 2]) << 16 | uint32_t(in[x * 4 + 3]) << 24;
                pixel[0] = blue(value);
                pixel[1] = green(value);
                pixel[2] = red(value);
                pixel[3] = masks[3] != 0 ? alpha(value) : 255;
                // This flag matters only with an alpha mask; without one alpha was set to 255.
                anyAlpha = anyAlpha || pixel[3] != 0;
                break;
            }
            }
        }
    }
    if (masks[3] != 0) {
        // Many writers declare an alpha mask and leave it zero: such a file is opaque.
        for (int y = 0; y < height; ++y) {
            uint8_t *row = image->row(y);
            if (!anyAlpha) {
                for (int x = 0; x < width; ++x)
                    row[ptrdiff_t(x) * 4 + 3] = 255;
            } else {
                // Rows of a picture with any non-zero alpha go through premultiplyRow.
                premultiplyRow(row, width);
            }
        }
    }
    return Status::Ok;
}

Status encodeBmp(ConstPixelView pixels, std::vector<uint8_t> *encoded)
{
    encoded->clear();
    if (pixels.isNull())
        return Status::InvalidParameter;
    // Output is always 24-bit and bottom-up with rows padded to 4 bytes: width 5 gives 15 bytes,
    // padded to 16.
    const uint64_t stride = (uint64_t(pixels.width) * 3 + 3) / 4 * 4;
    const uint64_t imageBytes = stride * uint64_t(pixels.height);
    const uint64_t fileBytes = 14 + 40 + imageBytes;
    // The file size has to fit the 32-bit field written at offset 2.
    if (fileBytes > 0xFFFFFFFFu)
        return Status::InvalidParameter;
    try {
        // Zero-filled, so row padding and the header fields not written below (compression RGB,
        // colour counts) are 0.
        encoded->assign(size_t(fileBytes), 0);
    } catch (const std::bad_alloc &) {
        return Status::OutOfMemory;
    }
    uint8_t *out = encoded->data();
    auto put16 = [](uint8_t *at, uint32_t value) {
        at[0] = uint8_t(value);
        at[1] = uint8_t(value >> 8);
    };
    auto put32 = [](uint8_t *at, uint32_t value) {
        for (int i = 0; i < 4; ++i)
            at[i] = uint8_t(value >> (8 * i));
    };
    out[0] = 'B';
    out[1] = 'M';
    put32(out + 2, uint32_t(fileBytes));
    // Pixel data starts after the 14-byte file header and the 40-byte info header.
    put32(out + 10, 54);
    put32(out + 14, 40);
    put32(out + 18, uint32_t(pixels.width));
    // A positive height declares bottom-up rows.
    put32(out + 22, uint32_t(pixels.height));
    put16(out + 26, 1);
    put16(out + 28, 24);
    put32(out + 34, uint32_t(imageBytes));
    put32(out + 38, 3780); // 96 dpi
    put32(out + 42, 3780);
    for (int y = 0; y < pixels.height; ++y) {
        const uint8_t *in = pixels.row(y);
        // Picture row y is written at file row height - 1 - y.
        uint8_t *row = out + 54 + stride * uint64_t(pixels.height - 1 - y);
        for (int x = 0; x < pixels.width; ++x)
            unpremultiplyPixel(in + ptrdiff_t(x) * 4, row + x * 3, row + x * 3 + 1,
                               row + x * 3 + 2);
    }
    return Status::Ok;
}

} // namespace gfx
