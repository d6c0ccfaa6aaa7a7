// imaging: BMP files built in memory.
#include "imaging/bmp_in_memory.h"

BitmapFileHeader BmpInMemory::fileHeader() const
{
    BitmapFileHeader header;
    // 19778 is 0x4D42, which is stored little-endian as the bytes 'B' then 'M'.
    header.bfType = 19778; // "BM"
    // For example, an 8-bit result gives 54 + 1024 = 1078.
    header.bfOffBits = uint32_t(bitmapFileHeaderSize + bitmapInfoHeaderSize + palette.size());
    header.bfSize = header.bfOffBits + uint32_t(pixels.size());
    return header;
}

QByteArray BmpInMemory::toBytes() const
{
    // The parts are joined in the same order that bfOffBits assumes.
    QByteArray bytes = BmpFileHeaderToStr(fileHeader());
    bytes += BmpInfoHeaderToStr(infoHeader);
    bytes += palette;
    bytes.append(reinterpret_cast<const char *>(pixels.data()), qsizetype(pixels.size()));
    return bytes;
}
