// imaging: the JPEG header reader and the EXIF transfer.
#include "imaging/jpeg_header.h"

#include "imaging/jpeg_segments.h"
#include "platform/os/file_replacement.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QtEndian>

#include <algorithm>

namespace {

// Offsets (0-based) of the fields that the classification reads.
constexpr qint64 firstMarkerOffset = 2;
constexpr qint64 identifierOffset = 6;
constexpr qint64 identifierSize = 4;
constexpr qint64 tiffHeaderOffset = 12;
constexpr qint64 tiffHeaderSize = 8;
// An APP1 segment's length that still holds "Exif\0\0" and a whole TIFF header.
constexpr uint16_t minimumExifLength = 2 + 6 + tiffHeaderSize;

constexpr uint16_t littleEndianMark = 0x4949; // "II"
constexpr uint16_t bigEndianMark = 0x4D4D;    // "MM"
constexpr uint16_t tiffMagic = 42;

// Some writer appends a fixed 20609-byte trailer ending in "l" after the end marker; such files are
// complete and pass the end check.
constexpr qint64 knownTrailerSize = 20609;
constexpr char knownTrailerLastByte = 'l';

QString kindText(JpegKind kind)
{
    switch (kind) {
    case JpegKind::Jfif:
        return QStringLiteral("JFIF JPEG-Format");
    case JpegKind::Exif:
        return QStringLiteral("JEIDA Exif JPEG-Format");
    case JpegKind::Plain:
        return QStringLiteral("JPEG-Format");
    case JpegKind::NotAccepted:
        break;
    }
    return QString();
}

bool isFile(const QString &fileName)
{
    return !fileName.isEmpty() && QFileInfo(fileName).isFile();
}

// Reads the first segment's header under both layouts; what the file does not hold stays empty.
void readFirstSegment(QIODevice &file, JpegInfo &info)
{
    const uint16_t marker = jpeg::readBigEndian16(file, firstMarkerOffset).value_or(0);
    const uint16_t length = jpeg::readBigEndian16(file, firstMarkerOffset + 2).value_or(0);
    const QByteArray ident =
        jpeg::readBytes(file, identifierOffset, identifierSize).value_or(QByteArray());
    info.App0 = {marker, length, ident};
    info.App1 = {marker, length, ident};
}

JpegKind classify(const JpegInfo &info)
{
    if (info.App0.Marker == 0xFFE0)
        return info.App0.Ident == "JFIF" ? JpegKind::Jfif : JpegKind::NotAccepted;
    if (info.App1.Marker == 0xFFE1)
        return info.App1.Ident == "Exif" ? JpegKind::Exif : JpegKind::NotAccepted;
    const uint16_t marker = info.App0.Marker;
    if ((marker >> 8) == 0xFF && jpeg::isFrameMarker(uint8_t(marker & 0xFF)))
        return JpegKind::Plain;
    return JpegKind::NotAccepted;
}

// The end marker as the end check finds it: the last two bytes, or the two before a single
// trailing zero byte, or the two before the known trailer. 0 when those bytes are missing.
uint16_t readEndMarker(QIODevice &file)
{
    const qint64 size = file.size();
    const std::optional<QByteArray> last = jpeg::readBytes(file, size - 1, 1);
    if (!last)
        return 0;
    const char lastByte = last->at(0);
    const qint64 markerOffset = lastByte == 0 ? size - 3 : size - 2;
    uint16_t marker = jpeg::readBigEndian16(file, markerOffset).value_or(0);
    if (marker != jpeg::endOfImage && lastByte == knownTrailerLastByte)
        marker = jpeg::readBigEndian16(file, size - 2 - knownTrailerSize).value_or(0);
    return marker;
}

// The end marker followed by nothing but padding (zero or 0xFF bytes), as some cameras write.
bool endsWithPaddedEndMarker(QIODevice &file)
{
    constexpr qint64 chunkSize = 64 * 1024;
    qint64 end = file.size();
    while (end > 0) {
        const qint64 start = std::max<qint64>(0, end - chunkSize);
        const std::optional<QByteArray> chunk = jpeg::readBytes(file, start, end - start);
        if (!chunk)
            return false;
        for (qint64 i = chunk->size() - 1; i >= 0; --i) {
            const auto byte = uint8_t(chunk->at(i));
            if (byte == 0x00 || byte == 0xFF)
                continue;
            return byte == (jpeg::endOfImage & 0xFF) &&
                   jpeg::readBigEndian16(file, start + i - 1) == jpeg::endOfImage;
        }
        end = start;
    }
    return false;
}

// An APP1 segment (marker included) holding "Exif\0\0" and a valid TIFF header.
bool isExifSegment(const QByteArray &segment)
{
    constexpr qint64 identifierAt = 4, tiffAt = identifierAt + 6;
    if (segment.size() < tiffAt + tiffHeaderSize ||
        segment.mid(identifierAt, 6) != QByteArray("Exif\0\0", 6))
        return false;
    const char *data = segment.constData() + tiffAt;
    TiffHeader tiff;
    tiff.ByteOrder = qFromBigEndian<uint16_t>(data);
    tiff.Magic = qFromLittleEndian<uint16_t>(data + 2);
    tiff.IfdOffset = qFromLittleEndian<uint32_t>(data + 4);
    bool bigEndian = false;
    return CheckTiffHeader(tiff, bigEndian);
}

JpegSegmentHeader segmentHeader(const jpeg::Segment &segment)
{
    return {0xFF, segment.code, segment.length};
}

// The block InsertJpegHeader accepts: SOI followed by whole EXIF block segments and nothing else,
// so that nothing in it can disturb the target's own tables, frame or scan.
bool isExifBlock(const QByteArray &header)
{
    if (header.size() < 2 || uint8_t(header[0]) != 0xFF || uint8_t(header[1]) != 0xD8)
        return false;
    QBuffer buffer;
    buffer.setData(header);
    if (!buffer.open(QIODevice::ReadOnly))
        return false;
    qint64 offset = 2;
    while (offset < buffer.size()) {
        const std::optional<jpeg::Segment> segment = jpeg::readSegment(buffer, offset);
        if (!segment || !jpeg::isExifBlockSegment(segment->code))
            return false;
        offset = segment->end();
    }
    return true;
}

} // namespace

bool CheckTiffHeader(TiffHeader &tiff, bool &bigEndian)
{
    if (tiff.ByteOrder == littleEndianMark) {
        bigEndian = false;
    } else if (tiff.ByteOrder == bigEndianMark) {
        bigEndian = true;
        tiff.Magic = qbswap(tiff.Magic);
        tiff.IfdOffset = qbswap(tiff.IfdOffset);
    } else {
        return false;
    }
    return tiff.Magic == tiffMagic;
}

bool FindJpegFrameMarker(QIODevice &file, JpegInfo &info, qint64 &pos, FrameSearchStart start)
{
    qint64 offset = pos - 1;
    if (start == FrameSearchStart::AfterFirstSegment) {
        const std::optional<jpeg::Segment> first = jpeg::readSegment(file, offset);
        if (!first)
            return false;
        info.Seg = segmentHeader(*first);
        offset = first->end();
        pos = offset + 1;
    }
    const std::optional<jpeg::Segment> frame =
        jpeg::walkToFrameMarker(file, offset, [&](const jpeg::Segment &segment) {
            info.Seg = segmentHeader(segment);
            pos = segment.end() + 1;
            return true;
        });
    if (!frame)
        return false;
    info.Seg = segmentHeader(*frame);
    info.SofPos = frame->offset + 1;
    // The walk is over: the frame's position is in SofPos, the caller's position is spent.
    pos = 0;
    return true;
}

bool ReadExifTiffInfo(QIODevice &file, JpegInfo &info, qint64 &pos)
{
    // The TIFF header has to lie inside the APP1 segment, not in whatever follows a short one.
    if (info.App1.Length < minimumExifLength)
        return false;
    pos += tiffHeaderOffset - firstMarkerOffset; // 3 -> 13, the TIFF header
    const std::optional<QByteArray> bytes = jpeg::readBytes(file, pos - 1, tiffHeaderSize);
    if (!bytes)
        return false;
    const char *data = bytes->constData();
    // Read as stored, low byte first; CheckTiffHeader turns "MM" fields around.
    info.Tiff.ByteOrder = qFromBigEndian<uint16_t>(data);
    info.Tiff.Magic = qFromLittleEndian<uint16_t>(data + 2);
    info.Tiff.IfdOffset = qFromLittleEndian<uint32_t>(data + 4);
    if (!CheckTiffHeader(info.Tiff, info.BigEndian))
        return false;
    pos = firstMarkerOffset + 1;
    return FindJpegFrameMarker(file, info, pos, FrameSearchStart::AfterFirstSegment);
}

bool ReadJpegInfo(JpegInfo &info, const QString &fileName, JpegEndCheck checkEnd)
{
    info = JpegInfo();
    QFile file(fileName);
    if (!isFile(fileName) || !file.open(QIODevice::ReadOnly))
        return false;

    info.SOI = jpeg::readBigEndian16(file, 0).value_or(0);
    if (info.SOI != jpeg::startOfImage)
        return false;

    readFirstSegment(file, info);
    info.Kind = classify(info);
    bool accepted = false;
    qint64 pos = firstMarkerOffset + 1;
    switch (info.Kind) {
    case JpegKind::Jfif:
        accepted = FindJpegFrameMarker(file, info, pos, FrameSearchStart::AfterFirstSegment);
        break;
    case JpegKind::Exif:
        accepted = ReadExifTiffInfo(file, info, pos);
        break;
    case JpegKind::Plain:
        accepted = FindJpegFrameMarker(file, info, pos, FrameSearchStart::AtPosition);
        break;
    case JpegKind::NotAccepted:
        break;
    }

    if (checkEnd == JpegEndCheck::Checked) {
        info.EOI = readEndMarker(file);
        if (info.EOI != jpeg::endOfImage) {
            info.Kind = JpegKind::NotAccepted;
            accepted = false;
        }
    } else {
        info.EOI = jpeg::endOfImage;
    }
    info.KindText = kindText(info.Kind);
    return accepted;
}

bool ReadExifHeader(const QString &fileName, QByteArray &header)
{
    header.clear();
    // Files of cameras and editors often carry a JFIF segment before the Exif one, and some
    // cameras pad the file after its end marker: both are complete files with an EXIF block.
    JpegInfo info;
    if (!ReadJpegInfo(info, fileName, JpegEndCheck::NotChecked) ||
        (info.Kind != JpegKind::Exif && info.Kind != JpegKind::Jfif))
        return false;

    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly) ||
        (readEndMarker(file) != jpeg::endOfImage && !endsWithPaddedEndMarker(file)))
        return false;
    QByteArray block("\xFF\xD8", 2);
    bool exifFound = false;
    const std::optional<jpeg::Segment> frame =
        jpeg::walkToFrameMarker(file, 2, [&](const jpeg::Segment &segment) {
            if (!jpeg::isExifBlockSegment(segment.code))
                return true;
            const std::optional<QByteArray> bytes =
                jpeg::readBytes(file, segment.offset, segment.size());
            if (!bytes)
                return false;
            if (segment.code == jpeg::app1Code && isExifSegment(*bytes))
                exifFound = true;
            block.append(*bytes);
            return true;
        });
    // A file changed since it was classified yields nothing rather than a mixed block.
    if (!frame || frame->offset + 1 != info.SofPos || !exifFound)
        return false;
    header = block;
    return true;
}

bool InsertJpegHeader(const QString &fileName, const QByteArray &header)
{
    if (!isExifBlock(header))
        return false;
    JpegInfo info;
    if (!ReadJpegInfo(info, fileName, JpegEndCheck::Checked) ||
        (info.Kind != JpegKind::Jfif && info.Kind != JpegKind::Plain))
        return false;

    QFile source(fileName);
    if (!source.open(QIODevice::ReadOnly))
        return false;
    const QByteArray content = source.readAll();
    source.close();
    if (content.size() < 2 || uint8_t(content[0]) != 0xFF || uint8_t(content[1]) != 0xD8)
        return false;

    return os::replaceFileContents(fileName,
                                   {QByteArrayView(header), QByteArrayView(content).sliced(2)});
}
