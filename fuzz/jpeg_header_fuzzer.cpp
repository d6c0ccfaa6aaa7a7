// Fuzzes the JPEG header reader and the EXIF transfer on bytes written to a temporary file:
// ReadJpegInfo with and without the end check, ReadExifHeader, and InsertJpegHeader both with
// the fuzzed file as the target and with the block read from it (or the fuzzed bytes
// themselves) as the header. A refused insert must leave its target as it was; an accepted
// one must put the block in front of the target's own bytes.
#include "imaging/jpeg_header.h"

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

void check(bool condition)
{
    if (!condition)
        std::abort();
}

QByteArray bytes(std::initializer_list<int> values)
{
    QByteArray result;
    for (int value : values)
        result.append(char(value));
    return result;
}

// A JFIF target the transfer accepts (the header reader does not decode it).
const QByteArray jfifTarget =
    bytes({0xFF, 0xD8, 0xFF, 0xE0, 0,    16,   'J', 'F', 'I', 'F', 0, 1,    1,    0,    0,   1,
           0,    1,    0,    0,    0xFF, 0xC0, 0,   11,  8,   0,   8, 0,    8,    1,    1,   0x11,
           0,    0xFF, 0xDA, 0,    8,    1,    1,   0,   0,   63,  0, 0x12, 0x34, 0xFF, 0xD9});
// An EXIF block as ReadExifHeader returns it.
const QByteArray exifBlock =
    bytes({0xFF, 0xD8, 0xFF, 0xE1, 0, 16, 'E', 'x', 'i', 'f', 0, 0, 'M', 'M', 0, 42, 0, 0, 0, 8});

void write(const QString &path, const QByteArray &content)
{
    QFile file(path);
    check(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    check(file.write(content) == content.size());
}

QByteArray read(const QString &path)
{
    QFile file(path);
    check(file.open(QIODevice::ReadOnly));
    return file.readAll();
}

void insertInto(const QString &path, const QByteArray &target, const QByteArray &header)
{
    write(path, target);
    if (InsertJpegHeader(path, header))
        check(read(path) == header + target.mid(2));
    else
        check(read(path) == target);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static QTemporaryDir folder;
    check(folder.isValid());
    const QString source = folder.filePath("source.jpg");
    const QString target = folder.filePath("target.jpg");
    const QByteArray input(reinterpret_cast<const char *>(data), qsizetype(size));
    write(source, input);

    JpegInfo info;
    ReadJpegInfo(info, source, JpegEndCheck::Checked);
    ReadJpegInfo(info, source, JpegEndCheck::NotChecked);

    QByteArray header;
    if (ReadExifHeader(source, header)) {
        check(header.startsWith(QByteArray("\xFF\xD8", 2)));
        insertInto(target, jfifTarget, header);
    } else {
        check(header.isEmpty());
    }
    insertInto(target, input, exifBlock);
    insertInto(target, jfifTarget, input);
    return 0;
}
