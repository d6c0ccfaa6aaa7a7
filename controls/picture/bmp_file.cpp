// controls/picture: BMP files.
#include "controls/picture/bmp_file.h"

#include "platform/gfx/bmp_codec.h"
#include "platform/os/file_replacement.h"

#include <cstdint>
#include <vector>

// Returns false without writing on a null image or an empty name, and also when encoding fails;
// otherwise the result is that of os::replaceFileContents for the encoded bytes.
bool writeBmpFile(const QString &fileName, const QImage &image)
{
    if (image.isNull() || fileName.isEmpty())
        return false;
    // The encoder reads premultiplied B, G, R, A words: exactly this QImage format.
    const QImage pixels = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const gfx::ConstPixelView view(pixels.constBits(), pixels.width(), pixels.height(),
                                   pixels.bytesPerLine());
    std::vector<uint8_t> encoded;
    // The whole file is encoded into memory first, so nothing touches the disk unless encoding
    // succeeded.
    if (gfx::encodeBmp(view, &encoded) != gfx::Status::Ok)
        return false;
    const QByteArray bytes(reinterpret_cast<const char *>(encoded.data()),
                           qsizetype(encoded.size()));
    return os::replaceFileContents(fileName, bytes);
}
