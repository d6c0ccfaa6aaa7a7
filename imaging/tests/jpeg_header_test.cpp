/*
 * Tests the JPEG header reader and the Exif transfer against hand-built byte fixtures and against
 * real images encoded and decoded with libjpeg-turbo. The builders at the top compose markers and
 * length-prefixed segments, and splitJpeg cuts encoder output back into segments so that tests can
 * reorder or replace them. Each test writes its bytes to a temporary file, calls ReadJpegInfo,
 * FindJpegFrameMarker, ReadExifTiffInfo, ReadExifHeader or InsertJpegHeader, and checks the
 * results and the file contents. Pixel-level comparisons through a strict decoder show that an
 * inserted header leaves the image data intact. The refusal tests also check that a failing call
 * leaves its target byte for byte unchanged.
 */
#include "imaging/jpeg_header.h"
#include "platform/testing/file_size_limit.h"
#include "platform/testing/test_support.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <turbojpeg.h>

#include <sys/resource.h>

#include <csignal>
#include <initializer_list>
#include <vector>

namespace {

// ---- Building JPEG bytes ----

using testing_support::bytes;

const QByteArray soi = bytes({0xFF, 0xD8});
const QByteArray eoi = bytes({0xFF, 0xD9});

// A segment header with any stored length, for fixtures that lie about their size.
QByteArray segmentHeader(int code, int length)
{
    // The stored length is split big-endian into two bytes, so 0x4D4D gives the bytes 4D 4D and
    // 200 gives 00 C8.
    return bytes({0xFF, code, (length >> 8) & 0xFF, length & 0xFF});
}

QByteArray segment(int code, const QByteArray &body)
{
    // JPEG segment lengths count their own two length bytes but not the marker. A 9-byte body is
    // therefore stored as length 11, and the whole segment is 13 bytes long.
    return segmentHeader(code, int(body.size()) + 2) + body;
}

QByteArray jfifSegment()
{
    // The body is 14 bytes, so the stored length is 16 and the segment is 18 bytes long. The tests
    // rely on that size when they compute positions.
    return segment(0xE0, QByteArray("JFIF\0\x01\x01\0\0\x01\0\x01\0\0", 14));
}

enum class ByteOrder { Motorola, Intel };

// "Exif\0\0" and a TIFF body with one IFD holding the orientation tag (value 6).
QByteArray exifSegment(ByteOrder order = ByteOrder::Motorola)
{
    QByteArray body("Exif\0\0", 6);
    if (order == ByteOrder::Motorola) {
        body += bytes({'M', 'M', 0, 42, 0, 0, 0, 8});
        body += bytes({0, 1, 0x01, 0x12, 0, 3, 0, 0, 0, 1, 0, 6, 0, 0, 0, 0, 0, 0});
    } else {
        body += bytes({'I', 'I', 42, 0, 8, 0, 0, 0});
        body += bytes({1, 0, 0x12, 0x01, 3, 0, 1, 0, 0, 0, 6, 0, 0, 0, 0, 0, 0, 0});
    }
    // The body is 6 + 8 + 18 = 32 bytes in both byte orders. The segment is therefore 36 bytes
    // long with a stored length of 34.
    return segment(0xE1, body);
}

QByteArray frameSegment(int code = 0xC0)
{
    // Every frame header built here has the same 9-byte body. The frame tests can therefore
    // compare Seg.Length with frameSegment().size() - 2 whatever marker code is used.
    return segment(code, bytes({8, 0, 8, 0, 8, 1, 1, 0x11, 0}));
}

// A scan header and a few entropy-coded bytes; enough for the header reader, not for a decoder.
QByteArray scanStub()
{
    // The FF 00 pair is a stuffed byte inside entropy-coded data. It gives an end check something
    // that looks like a marker but isn't one.
    return segment(0xDA, bytes({1, 1, 0, 0, 63, 0})) + bytes({0x12, 0x34, 0xFF, 0x00, 0x56});
}

QByteArray quantisationSegment()
{
    // The body is one precision/table byte followed by 64 table entries. The segment is 69 bytes
    // long.
    return segment(0xDB, QByteArray(1, 0) + QByteArray(64, 1));
}

// A minimal JPEG header structure around the given segments before the frame.
QByteArray syntheticJpeg(const QByteArray &headSegments, int frameCode = 0xC0)
{
    // The segments passed in sit between SOI and the frame header. With an empty head the frame
    // marker's code byte comes right after the two SOI bytes plus its own FF, which is why the
    // tests expect SofPos 3 for it.
    return soi + headSegments + frameSegment(frameCode) + scanStub() + eoi;
}

QByteArray encodeJpeg(int width, int height, int seed)
{
    // Pixels are packed RGB rows with no padding, so the pitch passed to tjCompress2 as 0 matches
    // width * 3.
    std::vector<unsigned char> pixels(size_t(width) * size_t(height) * 3);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            for (int channel = 0; channel < 3; ++channel)
                pixels[(size_t(y) * width + x) * 3 + channel] =
                    (unsigned char)((x * 7 + y * 13 + seed * 31 + channel * 50) & 0xFF);
    tjhandle handle = tjInitCompress();
    unsigned char *output = nullptr;
    unsigned long size = 0;
    // 4:2:0 subsampling at quality 90. A status other than 0 leaves the result empty, which
    // callers check with ASSERT_FALSE(target.isEmpty()).
    const int status = tjCompress2(handle, pixels.data(), width, 0, height, TJPF_RGB, &output,
                                   &size, TJSAMP_420, 90, 0);
    QByteArray result;
    if (status == 0)
        result = QByteArray(reinterpret_cast<const char *>(output), qsizetype(size));
    tjFree(output);
    tjDestroy(handle);
    return result;
}

// The result of decode. ok is true only when both the header read and the full decompression
// succeeded, and pixels is valid only then.
struct Decoded
{
    bool ok = false;
    int width = 0;
    int height = 0;
    std::vector<unsigned char> pixels;
};

// Strict: a warning (such as a missing restart marker) counts as a failure.
Decoded decode(const QByteArray &jpeg)
{
    Decoded decoded;
    tjhandle handle = tjInitDecompress();
    const auto *data = reinterpret_cast<const unsigned char *>(jpeg.constData());
    int subsampling = 0;
    int colourspace = 0;
    if (tjDecompressHeader3(handle, data, (unsigned long)jpeg.size(), &decoded.width,
                            &decoded.height, &subsampling, &colourspace) == 0) {
        // The buffer is sized from the dimensions in the header so that tjDecompress2 can write
        // width * height RGB triples.
        decoded.pixels.resize(size_t(decoded.width) * size_t(decoded.height) * 3);
        decoded.ok =
            tjDecompress2(handle, data, (unsigned long)jpeg.size(), decoded.pixels.data(),
                          decoded.width, 0, decoded.height, TJPF_RGB, TJFLAG_STOPONWARNING) == 0;
    }
    tjDestroy(handle);
    return decoded;
}

// The segments before the first scan, and the scan with everything after it.
struct JpegParts
{
    QList<QByteArray> segments;
    QByteArray scan;

    // Rebuilds a file by writing SOI again, because splitJpeg starts cutting at offset 2 and never
    // stores those two bytes.
    QByteArray joined() const
    {
        QByteArray result = soi;
        for (const QByteArray &part : segments)
            result += part;
        return result + scan;
    }
    QList<int> codes() const
    {
        QList<int> result;
        for (const QByteArray &part : segments)
            result.append(uint8_t(part[1]));
        return result;
    }
};

// The walk assumes every segment starts exactly where the previous one ended, with no fill bytes
// in between. It stops at the first scan marker (0xDA) or when fewer than 4 bytes are left.
// Everything from that point on goes into scan, including the entropy data and EOI.
JpegParts splitJpeg(const QByteArray &jpeg)
{
    JpegParts parts;
    qsizetype at = 2;
    while (at + 4 <= jpeg.size() && uint8_t(jpeg[at + 1]) != 0xDA) {
        // A segment is its stored length plus the 2 marker bytes. For an 18-byte JFIF segment, at
        // moves from 2 to 20.
        const int length = (uint8_t(jpeg[at + 2]) << 8) | uint8_t(jpeg[at + 3]);
        parts.segments.append(jpeg.mid(at, length + 2));
        at += length + 2;
    }
    parts.scan = jpeg.mid(at);
    return parts;
}

QByteArray pngBytes()
{
    QImage image(4, 4, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return data;
}

// ---- Files ----

QString writeFile(const QTemporaryDir &dir, const QString &name, const QByteArray &content)
{
    // Only EXPECT checks are used, so a failed write is reported but the path is still returned,
    // and the test goes on against whatever is on disk.
    const QString path = dir.filePath(name);
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    EXPECT_EQ(file.write(content), content.size());
    return path;
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    // A file that can't be opened reads as an empty array. Comparing it with the expected content
    // then fails instead of crashing.
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.readAll();
}

// A shortcut for tests that only look at the JpegInfo fields. The end check is on by default.
JpegInfo infoOf(const QString &path, JpegEndCheck checkEnd = JpegEndCheck::Checked)
{
    JpegInfo info;
    ReadJpegInfo(info, path, checkEnd);
    return info;
}

// ---- Classification ----

TEST(ReadJpegInfo, ClassifiesByTheFirstSegment)
{
    struct Case
    {
        const char *name;
        QByteArray content;
        bool accepted;
        JpegKind kind;
        QString kindText;
        qint64 sofPos;
    };
    const QByteArray jfxx = segment(0xE0, QByteArray("JFXX\0\x10", 6));
    const QByteArray exifLowerCase = segment(0xE1, QByteArray("exif\0\0MM\0\x2A\0\0\0\x08", 14));
    const QByteArray exifMagic43 = segment(0xE1, QByteArray("Exif\0\0MM\0\x2B\0\0\0\x08", 14));
    const QString jfifText = "JFIF JPEG-Format";
    const QString exifText = "JEIDA Exif JPEG-Format";
    // SofPos is expected at the frame marker's code byte: 2 SOI bytes, then the head segments,
    // then 1 for the FF. With JFIF this is 2 + 18 + 1 = 21, and with Exif it is 2 + 36 + 1 = 39.
    const qint64 afterJfif = 3 + jfifSegment().size();
    const qint64 afterExif = 3 + exifSegment().size();
    const Case cases[] = {
        {"JFIF", syntheticJpeg(jfifSegment()), true, JpegKind::Jfif, jfifText, afterJfif},
        {"JFXX in APP0", syntheticJpeg(jfxx), false, JpegKind::NotAccepted, "", 0},
        {"Exif", syntheticJpeg(exifSegment()), true, JpegKind::Exif, exifText, afterExif},
        {"lower-case exif", syntheticJpeg(exifLowerCase), false, JpegKind::NotAccepted, "", 0},
        {"TIFF magic 43", syntheticJpeg(exifMagic43), false, JpegKind::Exif, exifText, 0},
        {"SOF0 first", syntheticJpeg(""), true, JpegKind::Plain, "JPEG-Format", 3},
        {"SOF2 first", syntheticJpeg("", 0xC2), true, JpegKind::Plain, "JPEG-Format", 3},
        {"DQT first", syntheticJpeg(quantisationSegment()), false, JpegKind::NotAccepted, "", 0},
        {"PNG", pngBytes(), false, JpegKind::NotAccepted, "", 0},
        {"empty file", QByteArray(), false, JpegKind::NotAccepted, "", 0},
    };
    QTemporaryDir dir;
    // All cases reuse the same file name. writeFile opens the file WriteOnly, which truncates it,
    // so no bytes are left over from an earlier case.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        JpegInfo info;
        EXPECT_EQ(ReadJpegInfo(info, writeFile(dir, "a.jpg", c.content), JpegEndCheck::Checked),
                  c.accepted);
        EXPECT_EQ(info.Kind, c.kind);
        EXPECT_EQ(info.KindText, c.kindText);
        EXPECT_EQ(info.SofPos, c.sofPos);
    }
}

TEST(ReadJpegInfo, ReadsTheTiffByteOrderOfExifFiles)
{
    QTemporaryDir dir;
    const JpegInfo motorola =
        infoOf(writeFile(dir, "mm.jpg", syntheticJpeg(exifSegment(ByteOrder::Motorola))));
    EXPECT_EQ(motorola.Kind, JpegKind::Exif);
    EXPECT_TRUE(motorola.BigEndian);
    EXPECT_EQ(motorola.Tiff.Magic, 42);
    // The IFD offset read must be 8 in both orders. This shows that the reader converts the four
    // offset bytes using the byte order it detected.
    EXPECT_EQ(motorola.Tiff.IfdOffset, 8u);

    const JpegInfo intel =
        infoOf(writeFile(dir, "ii.jpg", syntheticJpeg(exifSegment(ByteOrder::Intel))));
    EXPECT_EQ(intel.Kind, JpegKind::Exif);
    EXPECT_FALSE(intel.BigEndian);
    EXPECT_EQ(intel.Tiff.Magic, 42);
    EXPECT_EQ(intel.Tiff.IfdOffset, 8u);
}

TEST(ReadJpegInfo, MissingFilesAndFoldersAreNoJpegs)
{
    QTemporaryDir dir;
    const QString file = writeFile(dir, "plain.jpg", syntheticJpeg(jfifSegment()));
    QDir(dir.path()).mkdir("folder.jpg");
    // Covers a path that doesn't exist, a directory, a path that treats a regular file as a
    // directory, and an empty path.
    for (const QString &path : {dir.filePath("missing.jpg"), dir.filePath("folder.jpg"),
                                file + "/inside.jpg", QString()}) {
        SCOPED_TRACE(path.toStdString());
        JpegInfo info;
        // The fields are filled with stale values first, so the expectations below prove that a
        // failed read resets Kind and KindText instead of leaving them as they were.
        info.Kind = JpegKind::Jfif;
        info.KindText = "stale";
        EXPECT_FALSE(ReadJpegInfo(info, path, JpegEndCheck::NotChecked));
        EXPECT_EQ(info.Kind, JpegKind::NotAccepted);
        EXPECT_EQ(info.KindText, "");
    }
}

// ---- Frame marker ----

TEST(ReadJpegInfo, FindsTheFrameMarkerByWalkingTheSegments)
{
    // A comment whose body looks like a frame header must be stepped over by its length.
    const QByteArray fakeFrame =
        segment(0xFE, bytes({'x', 0xFF, 0xC0, 0, 17, 8, 0, 8, 0, 8, 0xFF, 0xC1}));
    const QByteArray huffman = segment(0xC4, QByteArray(1, 0) + QByteArray(16, 0));
    const QByteArray exifWithMarkerBytes =
        segment(0xE1, QByteArray("Exif\0\0MM\0\x2A\0\0\0\x08\xFF\xC0\0\x11", 18));
    struct Case
    {
        const char *name;
        QByteArray head;
        int frameCode;
    };
    const Case cases[] = {
        {"progressive after tables", jfifSegment() + quantisationSegment(), 0xC2},
        {"marker bytes in a comment", jfifSegment() + fakeFrame, 0xC1},
        {"marker bytes in the Exif body", exifWithMarkerBytes + fakeFrame, 0xC0},
        {"Huffman table is no frame", jfifSegment() + huffman, 0xC3},
    };
    QTemporaryDir dir;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        JpegInfo info;
        const QString path = writeFile(dir, "a.jpg", syntheticJpeg(c.head, c.frameCode));
        ASSERT_TRUE(ReadJpegInfo(info, path, JpegEndCheck::Checked));
        // 3 + head size is the frame's code byte, worked out the same way as in the classification
        // test. For example, JFIF plus the 69-byte DQT puts a C2 frame at 3 + 87 = 90.
        EXPECT_EQ(info.SofPos, 3 + c.head.size());
        EXPECT_EQ(info.Seg.Prefix, 0xFF);
        EXPECT_EQ(info.Seg.Code, c.frameCode);
        EXPECT_EQ(info.Seg.Length, frameSegment().size() - 2);
    }
}

TEST(ReadJpegInfo, OnlySof0ToSof3CountAsFrameMarker)
{
    // An arithmetic-coded frame (SOF9) is not one the reader accepts; the walk stops at the scan
    // instead of running on into entropy-coded data.
    QTemporaryDir dir;
    JpegInfo info;
    const QString path = writeFile(dir, "a.jpg", syntheticJpeg(jfifSegment(), 0xC9));
    EXPECT_FALSE(ReadJpegInfo(info, path, JpegEndCheck::Checked));
    // No frame marker was accepted, so SofPos keeps its default of 0.
    EXPECT_EQ(info.SofPos, 0);
}

TEST(FindJpegFrameMarker, WalksAnOpenDeviceFromAPosition)
{
    QByteArray content = syntheticJpeg(jfifSegment() + quantisationSegment());
    QBuffer buffer(&content);
    ASSERT_TRUE(buffer.open(QIODevice::ReadOnly));
    // Positions passed to and returned by FindJpegFrameMarker count the same way as SofPos.
    // Position 3 points at the APP0 code byte right after SOI.
    const qint64 frame = 3 + jfifSegment().size() + quantisationSegment().size();

    JpegInfo info;
    qint64 pos = 3;
    EXPECT_TRUE(FindJpegFrameMarker(buffer, info, pos, FrameSearchStart::AfterFirstSegment));
    EXPECT_EQ(info.SofPos, frame);
    EXPECT_EQ(pos, 0); // the walk ends by spending the position

    JpegInfo fromTables;
    pos = 3 + jfifSegment().size();
    // AtPosition begins the walk at the given marker instead of first stepping over the segment
    // there. The walk starts at the DQT here and still finds the same frame.
    EXPECT_TRUE(FindJpegFrameMarker(buffer, fromTables, pos, FrameSearchStart::AtPosition));
    EXPECT_EQ(fromTables.SofPos, frame);
    EXPECT_EQ(pos, 0);

    JpegInfo insideSegment;
    // Offset 4 holds 00 10, the JFIF length. Read as a marker it has no FF prefix, so the walk is
    // expected to fail.
    pos = 5; // the APP0 length bytes, not a marker
    EXPECT_FALSE(FindJpegFrameMarker(buffer, insideSegment, pos, FrameSearchStart::AtPosition));
}

TEST(ReadExifTiffInfo, MovesThePositionToTheTiffHeaderAndSpendsItOnTheFrame)
{
    QByteArray valid = syntheticJpeg(exifSegment());
    QBuffer validBuffer(&valid);
    ASSERT_TRUE(validBuffer.open(QIODevice::ReadOnly));
    JpegInfo info;
    // ReadExifTiffInfo takes the APP1 length from info instead of reading it again, so the test
    // has to set the stored length 34 itself.
    info.App1.Length = uint16_t(exifSegment().size() - 2);
    qint64 pos = 3;
    EXPECT_TRUE(ReadExifTiffInfo(validBuffer, info, pos));
    EXPECT_EQ(info.SofPos, 3 + exifSegment().size());
    EXPECT_EQ(pos, 0);

    QByteArray badMagic = valid;
    // Offset 12 is the start of the TIFF header: 2 SOI, 2 marker, 2 length and 6 identifier bytes.
    // "MM" takes offsets 12 and 13, so offset 15 is the low byte of the magic number.
    badMagic[12 + 3] = 43; // "MM" 00 2B
    QBuffer badBuffer(&badMagic);
    ASSERT_TRUE(badBuffer.open(QIODevice::ReadOnly));
    JpegInfo refused;
    refused.App1.Length = info.App1.Length;
    pos = 3;
    EXPECT_FALSE(ReadExifTiffInfo(badBuffer, refused, pos));
    // The position is expected to stop at the TIFF header, at offset 12 counted the same way as
    // SofPos, which gives 13.
    EXPECT_EQ(pos, 13); // where the TIFF header was read
}

// ---- End check ----

TEST(ReadJpegInfo, EndCheckWantsTheEndMarkerLast)
{
    const QByteArray body = soi + jfifSegment() + frameSegment() + scanStub();
    // Builds a trailer of the given total size that ends in 'l', for the cases below that test
    // exact sizes.
    auto trailer = [](int size) { return QByteArray(size - 1, 'x') + 'l'; };
    struct Case
    {
        const char *name;
        QByteArray content;
        bool accepted;
    };
    const Case cases[] = {
        {"end marker last", body + eoi, true},
        {"one zero byte after it", body + eoi + QByteArray(1, 0), true},
        {"two zero bytes after it", body + eoi + QByteArray(2, 0), false},
        {"cut short before it", body, false},
        {"other bytes after it", body + eoi + "xy", false},
        {"known 20609-byte trailer", body + eoi + trailer(20609), true},
        {"20608-byte trailer", body + eoi + trailer(20608), false},
        {"20610-byte trailer", body + eoi + trailer(20610), false},
        {"short file ending in l", soi + frameSegment() + "l", false},
    };
    QTemporaryDir dir;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = writeFile(dir, "a.jpg", c.content);
        JpegInfo info;
        EXPECT_EQ(ReadJpegInfo(info, path, JpegEndCheck::Checked), c.accepted);
        EXPECT_EQ(info.Kind, c.accepted ? JpegKind::Jfif : JpegKind::NotAccepted);
        // EOI holds 0xFFD9 only when the end check accepted the file. A refused file must not keep
        // that value.
        EXPECT_EQ(info.EOI == 0xFFD9, c.accepted);
        EXPECT_EQ(info.KindText, c.accepted ? "JFIF JPEG-Format" : "");
    }
}

TEST(ReadJpegInfo, WithoutTheEndCheckATruncatedFileStillPasses)
{
    QTemporaryDir dir;
    const QString path = writeFile(dir, "cut.jpg", soi + jfifSegment() + frameSegment());
    JpegInfo info;
    EXPECT_TRUE(ReadJpegInfo(info, path, JpegEndCheck::NotChecked));
    EXPECT_EQ(info.Kind, JpegKind::Jfif);
    // EOI is expected to be 0xFFD9 even though this file has no end marker, because the unchecked
    // mode is expected to set it without reading one.
    EXPECT_EQ(info.EOI, 0xFFD9);
}

// ---- Truncated and hostile files ----

TEST(JpegHeader, TruncatedAndHostileFilesFailCleanly)
{
    const QByteArray tiffInNextSegment = [] {
        // The APP1 segment ends after "Exif"; the bytes where its TIFF header would stand belong
        // to the next segment and happen to read "MM", 42.
        QByteArray body = bytes({0, 0x2A, 0, 0, 0, 8});
        // The padding makes the comment body 0x4D4D - 2 bytes, so the comment's stored length ends
        // exactly at the frame. The file is valid as a walk, and the only fault is the APP1 being
        // too short for a TIFF header.
        body += QByteArray(0x4D4D - 2 - body.size(), 0);
        return soi + segmentHeader(0xE1, 6) + "Exif" + segmentHeader(0xFE, 0x4D4D) + body +
               frameSegment() + scanStub() + eoi;
    }();
    struct Case
    {
        const char *name;
        QByteArray content;
    };
    const Case cases[] = {
        {"only SOI", soi},
        {"SOI and half a marker", soi + bytes({0xFF})},
        {"JFIF segment longer than the file", soi + segmentHeader(0xE0, 200) + "JFIF" + eoi},
        {"Exif segment longer than the file",
         soi + segmentHeader(0xE1, 0xFFFF) + QByteArray("Exif\0\0MM\0\x2A\0\0\0\x08", 14) + eoi},
        {"first segment length 0", soi + segmentHeader(0xE0, 0) + "JFIF" + frameSegment() + eoi},
        {"segment length 0", syntheticJpeg(jfifSegment() + segmentHeader(0xFE, 0))},
        {"segment length 1", syntheticJpeg(jfifSegment() + segmentHeader(0xFE, 1))},
        {"length out of step", syntheticJpeg(jfifSegment() + segmentHeader(0xFE, 4) + "abcd")},
        // The short comment makes the walk land on "x E1 00 04", a segment in all but its FF.
        {"walk lands off a marker", syntheticJpeg(exifSegment() + segmentHeader(0xFE, 4) + "ab" +
                                                  bytes({'x', 0xE1, 0, 4}) + "zz")},
        {"no frame marker", soi + jfifSegment() + segment(0xFE, "text") + eoi},
        {"Exif without frame marker", soi + exifSegment() + segment(0xFE, "text") + eoi},
        {"scan before the frame",
         soi + jfifSegment() + segment(0xDA, bytes({1, 1, 0, 0, 63, 0})) + frameSegment() + eoi},
        {"frame header longer than the file", soi + jfifSegment() + segmentHeader(0xC0, 500) + eoi},
        {"Exif cut in its TIFF header",
         soi + segmentHeader(0xE1, 16) + QByteArray("Exif\0\0MM", 8)},
        {"APP1 too short for a TIFF header", tiffInNextSegment},
        {"Exif cut before the end marker", soi + exifSegment() + frameSegment() + scanStub()},
    };
    QTemporaryDir dir;
    // One valid Exif block, used to check that InsertJpegHeader refuses every broken target.
    // readFile afterwards confirms that the target bytes were not touched.
    const QByteArray block = soi + exifSegment();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = writeFile(dir, "a.jpg", c.content);
        JpegInfo info;
        EXPECT_FALSE(ReadJpegInfo(info, path, JpegEndCheck::Checked));
        QByteArray header = "stale";
        EXPECT_FALSE(ReadExifHeader(path, header));
        // A failed read must clear the output, so the "stale" placeholder must not survive.
        EXPECT_TRUE(header.isEmpty());
        EXPECT_FALSE(InsertJpegHeader(path, block));
        EXPECT_EQ(readFile(path), c.content);
    }
}

// ---- ReadExifHeader ----

TEST(ReadExifHeader, TakesOnlyTheExifBlockSegmentsBeforeTheFrame)
{
    const QByteArray exif = exifSegment();
    const QByteArray app2 = segment(0xE2, QByteArray("ICC_PROFILE\0\x01\x01", 14) + "profile");
    const QByteArray app13 = segment(0xED, QByteArray("Photoshop 3.0\0", 14));
    const QByteArray app15 = segment(0xEF, "fifteen");
    const QByteArray comment = segment(0xFE, "written by a camera");
    const QByteArray laterApp0 = segment(0xE0, QByteArray("JFXX\0\x10", 6));
    const QByteArray restartInterval = segment(0xDD, bytes({0, 4}));
    const QByteArray adobe = segment(0xEE, QByteArray("Adobe\0\x64\0\0\0\0\0", 12));
    const QByteArray huffman = segment(0xC4, QByteArray(1, 0) + QByteArray(16, 0));
    const QByteArray afterFrame = segment(0xE3, "after the frame");

    // The segments are interleaved so that the expected result picks out exactly which ones are
    // kept. Exif, APP2, APP13, APP15 and the comment are kept. The later APP0, the restart
    // interval, Adobe APP14, DQT, DHT and the APP3 after the frame are dropped.
    const QByteArray source = soi + exif + laterApp0 + restartInterval + app2 + adobe + app13 +
                              quantisationSegment() + app15 + huffman + comment + frameSegment() +
                              afterFrame + scanStub() + eoi;
    QTemporaryDir dir;
    const QString path = writeFile(dir, "source.jpg", source);
    QByteArray header = "stale";
    ASSERT_TRUE(ReadExifHeader(path, header));
    // The segments kept keep their order from the source and are copied byte for byte after a
    // fresh SOI.
    EXPECT_EQ(header, soi + exif + app2 + app13 + app15 + comment);
}

TEST(ReadExifHeader, TakesTheBlockBehindAJfifSegmentAndBeforePadding)
{
    const QByteArray exif = exifSegment(ByteOrder::Intel);
    const QByteArray comment = segment(0xFE, "comment");
    struct Case
    {
        const char *name;
        QByteArray content;
    };
    const Case cases[] = {
        {"JFIF before Exif", syntheticJpeg(jfifSegment() + exif + comment)},
        {"JFIF, a comment, then Exif", syntheticJpeg(jfifSegment() + comment + exif)},
        {"Exif with zero padding after the end marker",
         syntheticJpeg(exif + comment) + QByteArray(70000, 0)},
        {"Exif with 0xFF padding after the end marker",
         syntheticJpeg(exif + comment) + QByteArray(300, char(0xFF))},
        {"JFIF before Exif, padded",
         syntheticJpeg(jfifSegment() + exif + comment) + QByteArray(2, 0)},
    };
    QTemporaryDir dir;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QByteArray header = "stale";
        ASSERT_TRUE(ReadExifHeader(writeFile(dir, "a.jpg", c.content), header));
        // The expected header keeps the source order of the comment and the Exif segment. The JFIF
        // segment is never part of it.
        const bool commentFirst = c.content.indexOf(comment) < c.content.indexOf(exif);
        EXPECT_EQ(header, soi + (commentFirst ? comment + exif : exif + comment));
    }
}

TEST(ExifTransfer, CarriesTheBlockOfAJfifAndExifSourceIntoAConvertedJpeg)
{
    // As phones and editors write them: JFIF, then Exif, then the image.
    const QByteArray exif = exifSegment(ByteOrder::Motorola);
    JpegParts parts = splitJpeg(encodeJpeg(40, 30, 4));
    // Index 1 puts the Exif segment right after the encoder's APP0, which is the first segment.
    // The 16 zero bytes added to the source below test the padding case on a real image.
    parts.segments.insert(1, exif);
    QTemporaryDir dir;
    const QString sourcePath = writeFile(dir, "phone.jpg", parts.joined() + QByteArray(16, 0));
    const QByteArray target = encodeJpeg(32, 24, 5);
    const QString targetPath = writeFile(dir, "target.jpg", target);

    QByteArray header;
    ASSERT_TRUE(ReadExifHeader(sourcePath, header));
    EXPECT_EQ(header, soi + exif);
    ASSERT_TRUE(InsertJpegHeader(targetPath, header));
    const QByteArray result = readFile(targetPath);
    // The result is the header followed by the target with its own 2-byte SOI removed. The
    // target's JFIF APP0 therefore stays behind the inserted Exif segment.
    EXPECT_EQ(result, soi + exif + target.mid(2));
    EXPECT_EQ(infoOf(targetPath).Kind, JpegKind::Exif);
    // The decoded pixels must match the original target's pixels. Inserting APP segments must not
    // disturb the image data.
    EXPECT_EQ(decode(result).pixels, decode(target).pixels);
}

TEST(ReadExifHeader, OtherFilesGiveAnEmptyHeader)
{
    struct Case
    {
        const char *name;
        QByteArray content;
    };
    const Case cases[] = {
        {"JFIF", syntheticJpeg(jfifSegment())},
        {"JFIF before an APP1 that is no Exif",
         syntheticJpeg(jfifSegment() + segment(0xE1, "http://ns.adobe.com/xap/1.0/"))},
        {"JFIF before an Exif APP1 without TIFF header",
         syntheticJpeg(jfifSegment() + segment(0xE1, QByteArray("Exif\0\0XX", 8)))},
        {"Exif padded with other bytes", syntheticJpeg(exifSegment()) + "pad"},
        {"Exif padded before the end marker",
         soi + exifSegment() + frameSegment() + scanStub() + QByteArray(4, 0) + eoi.left(1)},
        {"plain", syntheticJpeg("")},
        {"PNG", pngBytes()},
    };
    QTemporaryDir dir;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QByteArray header = "stale";
        EXPECT_FALSE(ReadExifHeader(writeFile(dir, "a.jpg", c.content), header));
        EXPECT_TRUE(header.isEmpty());
    }
    // A missing file must clear the header as well.
    QByteArray header = "stale";
    EXPECT_FALSE(ReadExifHeader(dir.filePath("missing.jpg"), header));
    EXPECT_TRUE(header.isEmpty());
}

// ---- The transfer on real images ----

struct TransferFixture
{
    // The Intel byte order is used so that real-image transfers also cover a little-endian TIFF
    // header.
    QByteArray exif = exifSegment(ByteOrder::Intel);
    QByteArray restartInterval = segment(0xDD, bytes({0, 2}));
    QByteArray comment = segment(0xFE, "kept comment");
    QByteArray source;

    TransferFixture()
    {
        // A camera-like file: the encoder's JFIF APP0 replaced by Exif, a restart interval and a
        // comment in front of its own tables.
        JpegParts parts = splitJpeg(encodeJpeg(40, 30, 1));
        // Drops the encoder's first segment, its APP0, so that the source starts with Exif like a
        // camera file. The order of the tables is unchanged.
        parts.segments.removeFirst();
        parts.segments = QList<QByteArray>{exif, restartInterval, comment} + parts.segments;
        source = parts.joined();
    }
};

TEST(ExifTransfer, CarriesTheExifBlockIntoAConvertedJpeg)
{
    const TransferFixture fixture;
    const QByteArray target = encodeJpeg(64, 48, 2);
    ASSERT_FALSE(target.isEmpty());
    // The later expectations, result = header + target.mid(2) and Exif as the kind, depend on this
    // target starting with APP0.
    ASSERT_EQ(splitJpeg(target).codes().first(), 0xE0);
    QTemporaryDir dir;
    const QString sourcePath = writeFile(dir, "source.jpg", fixture.source);
    const QString targetPath = writeFile(dir, "target.jpg", target);

    QByteArray header;
    ASSERT_TRUE(ReadExifHeader(sourcePath, header));
    EXPECT_EQ(header, soi + fixture.exif + fixture.comment);
    ASSERT_TRUE(InsertJpegHeader(targetPath, header));

    const QByteArray result = readFile(targetPath);
    EXPECT_EQ(result, header + target.mid(2));
    const JpegParts parts = splitJpeg(result);
    EXPECT_EQ(parts.segments.first(), fixture.exif);
    // The source's restart interval must not be carried over. The decode check at the end shows
    // why.
    EXPECT_FALSE(parts.codes().contains(0xDD));
    EXPECT_EQ(infoOf(targetPath).Kind, JpegKind::Exif);

    const Decoded decoded = decode(result);
    const Decoded original = decode(target);
    ASSERT_TRUE(original.ok);
    EXPECT_TRUE(decoded.ok);
    // The dimensions come from the target's frame header. The source was 40x30, so 64x48 shows the
    // frame was not taken from the source.
    EXPECT_EQ(decoded.width, 64);
    EXPECT_EQ(decoded.height, 48);
    EXPECT_EQ(decoded.pixels, original.pixels);

    // What the check above guards against: the source's restart interval in the target breaks it.
    JpegParts withRestart = parts;
    // The source's interval of 2 is put into the target, whose scan has no restart markers. The
    // strict decoder then stops on the warning.
    withRestart.segments.insert(1, fixture.restartInterval);
    EXPECT_FALSE(decode(withRestart.joined()).ok);
}

TEST(ExifTransfer, APlainTargetTakesTheBlockToo)
{
    const TransferFixture fixture;
    // The encoder's output without APP0 and with the frame header first.
    JpegParts plainParts = splitJpeg(encodeJpeg(16, 16, 3));
    plainParts.segments.removeFirst();
    const qsizetype frameIndex = plainParts.codes().indexOf(0xC0);
    ASSERT_GE(frameIndex, 0);
    // Moves the frame header to the front, so that the file's first segment is SOF0. That is the
    // only layout ReadJpegInfo classifies as Plain, since a DQT first is refused.
    plainParts.segments.move(frameIndex, 0);
    const QByteArray plain = plainParts.joined();
    // Proves that the reordered file still decodes, so a later pixel mismatch can only come from
    // the insertion.
    ASSERT_TRUE(decode(plain).ok);

    QTemporaryDir dir;
    const QString targetPath = writeFile(dir, "plain.jpg", plain);
    ASSERT_EQ(infoOf(targetPath).Kind, JpegKind::Plain);
    QByteArray header;
    ASSERT_TRUE(ReadExifHeader(writeFile(dir, "source.jpg", fixture.source), header));
    ASSERT_TRUE(InsertJpegHeader(targetPath, header));

    const QByteArray result = readFile(targetPath);
    EXPECT_EQ(result, header + plain.mid(2));
    EXPECT_EQ(infoOf(targetPath).Kind, JpegKind::Exif);
    EXPECT_EQ(decode(result).pixels, decode(plain).pixels);
}

// ---- InsertJpegHeader refusals ----

TEST(InsertJpegHeader, RefusesHeadersThatAreNoExifBlock)
{
    const QByteArray exif = exifSegment();
    struct Case
    {
        const char *name;
        QByteArray header;
    };
    const Case cases[] = {
        {"empty", QByteArray()},
        {"without SOI", exif},
        {"SOI cut short", bytes({0xFF})},
        {"with a restart interval", soi + exif + segment(0xDD, bytes({0, 4}))},
        {"with a quantisation table", soi + exif + quantisationSegment()},
        {"with APP0", soi + jfifSegment() + exif},
        {"with Adobe APP14", soi + exif + segment(0xEE, "Adobe")},
        {"with a frame header", soi + exif + frameSegment()},
        {"with a cut segment", soi + exif.left(exif.size() - 1)},
        {"with trailing bytes", soi + exif + "x"},
        {"with an end marker", soi + exif + eoi},
    };
    QTemporaryDir dir;
    const QByteArray target = encodeJpeg(8, 8, 4);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = writeFile(dir, "target.jpg", target);
        EXPECT_FALSE(InsertJpegHeader(path, c.header));
        // Each case writes the target again, so an insertion that wrongly went through in one case
        // can't affect the next.
        EXPECT_EQ(readFile(path), target);
    }
}

TEST(InsertJpegHeader, LeavesUnsuitableTargetsUnchanged)
{
    const TransferFixture fixture;
    const QByteArray header = soi + fixture.exif;
    const QByteArray jfif = encodeJpeg(8, 8, 5);
    struct Case
    {
        const char *name;
        QByteArray content;
    };
    const Case cases[] = {
        {"Exif target", fixture.source},
        {"PNG target", pngBytes()},
        {"JFIF target cut short", jfif.left(jfif.size() - 10)},
        {"tables before the frame, no APP0", syntheticJpeg(quantisationSegment())},
    };
    QTemporaryDir dir;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = writeFile(dir, "target.jpg", c.content);
        EXPECT_FALSE(InsertJpegHeader(path, header));
        EXPECT_EQ(readFile(path), c.content);
    }

    EXPECT_FALSE(InsertJpegHeader(dir.filePath("missing.jpg"), header));
    // A failed insert on a missing path must not create the file.
    EXPECT_FALSE(QFile::exists(dir.filePath("missing.jpg")));
    ASSERT_TRUE(QDir(dir.path()).mkdir("folder.jpg"));
    EXPECT_FALSE(InsertJpegHeader(dir.filePath("folder.jpg"), header));
    EXPECT_TRUE(QFileInfo(dir.filePath("folder.jpg")).isDir());
}

TEST(InsertJpegHeader, KeepsThePermissionsOfTheTarget)
{
    QTemporaryDir dir;
    const QString path = writeFile(dir, "target.jpg", encodeJpeg(8, 8, 6));
    const QFile::Permissions permissions = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup;
    ASSERT_TRUE(QFile::setPermissions(path, permissions));
    ASSERT_TRUE(InsertJpegHeader(path, soi + exifSegment()));
    // The User flags describe this process's access; the Owner, Group and Other ones the file.
    const QFile::Permissions userFlags = QFile::ReadUser | QFile::WriteUser | QFile::ExeUser;
    EXPECT_EQ(QFile::permissions(path) & ~userFlags, permissions);
    // Only target.jpg may remain in the directory, so no temporary file from writing the result is
    // left behind.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"target.jpg"});
}

TEST(InsertJpegHeader, AFailedWriteReportsFailureAndKeepsTheTarget)
{
    QTemporaryDir dir;
    const QByteArray target = encodeJpeg(16, 16, 7);
    const QString path = writeFile(dir, "target.jpg", target);
    bool inserted = true;
    {
        // The file size limit is the target's own size. The result is the header plus the target
        // without its SOI, which is bigger than that, so writing it has to fail. The limit is
        // lifted when the object leaves the inner block.
        const FileSizeLimit limit(rlim_t(target.size()));
        ASSERT_TRUE(limit.active());
        inserted = InsertJpegHeader(path, soi + exifSegment());
    }
    EXPECT_FALSE(inserted);
    EXPECT_EQ(readFile(path), target);
    // The original target and no other file must remain after the failed write.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"target.jpg"});
}

} // namespace
