// imaging: the JPEG header reader and the EXIF transfer (unit L_JPG).
//
// A JPEG is classified by its first segment (JFIF, Exif or a plain frame), its frame marker
// (SOF0-SOF3) is found by walking the segments by their lengths, and its end marker is checked.
// The batch carries a converted image's EXIF data over with ReadExifHeader on the source and
// InsertJpegHeader on the target. File positions at this interface are 1-based, as the callers
// count them. Nothing here shows a message; every result is the real outcome.
#pragma once

#include <QByteArray>
#include <QIODevice>
#include <QString>

#include <cstdint>

enum class JpegKind : int16_t {
    NotAccepted = 0, // no JPEG that the reader accepts
    Jfif = 1,        // first segment APP0 "JFIF"
    Exif = 2,        // first segment APP1 "Exif"
    Plain = 3,       // first segment a SOF0-SOF3 frame header
};

// Marker values are the two file bytes read big-endian (FF E0 is 0xFFE0); lengths are the
// unsigned big-endian values as stored.
struct JpegApp0Header
{
    uint16_t Marker = 0;
    uint16_t Length = 0;
    QByteArray Ident; // 4 bytes, "JFIF" for kind 1
};

struct JpegApp1Header
{
    uint16_t Marker = 0;
    uint16_t Length = 0;
    QByteArray Ident; // 4 bytes, "Exif" for kind 2
};

struct TiffHeader
{
    uint16_t ByteOrder = 0; // 0x4949 "II" or 0x4D4D "MM"
    uint16_t Magic = 0;     // 42 once CheckTiffHeader has put it into host order
    uint32_t IfdOffset = 0;
};

struct JpegSegmentHeader
{
    uint8_t Prefix = 0; // FF
    uint8_t Code = 0;
    uint16_t Length = 0;
};

struct JpegInfo
{
    JpegKind Kind = JpegKind::NotAccepted;
    QString KindText;
    uint16_t SOI = 0;
    JpegApp0Header App0;   // read from position 3
    JpegApp1Header App1;   // the same bytes under the Exif layout
    TiffHeader Tiff;       // kind 2: the TIFF header at position 13
    JpegSegmentHeader Seg; // the last segment header the marker walk read
    uint16_t EOI = 0;
    bool BigEndian = false; // kind 2: the TIFF data is in "MM" order
    qint64 SofPos = 0;      // 1-based position of the frame marker's FF byte
};

enum class JpegEndCheck { NotChecked, Checked };
enum class FrameSearchStart { AtPosition, AfterFirstSegment };

// Fills info from the file. True when the file is of kind 1, 2 or 3, its frame marker is found
// (and, for kind 2, its TIFF header is valid) and, when checked, it ends with the end-of-image
// marker (optionally followed by one zero byte). A failed end check sets the kind to NotAccepted.
bool ReadJpegInfo(JpegInfo &info, const QString &fileName, JpegEndCheck checkEnd);

// The marker walk on an open device from the 1-based position pos, which it moves along. With
// AfterFirstSegment the segment at pos is stepped over first. Sets info.SofPos and info.Seg; pos
// becomes 0 when the frame marker is found.
bool FindJpegFrameMarker(QIODevice &file, JpegInfo &info, qint64 &pos, FrameSearchStart start);

// The Exif path of the classification: checks the TIFF header that follows the APP1 identifier at
// pos (3) and walks to the frame marker behind the APP1 segment.
bool ReadExifTiffInfo(QIODevice &file, JpegInfo &info, qint64 &pos);

// True for a TIFF header with byte order "II" or "MM" and magic 42; for "MM" swaps Magic and
// IfdOffset into host order. bigEndian tells which order it found.
bool CheckTiffHeader(TiffHeader &tiff, bool &bigEndian);

// header is emptied; for a JPEG with an EXIF block it becomes that block: SOI followed by the
// APP1-APP13, APP15 and COM segments before the frame marker. Such a JPEG is of kind Exif, or of
// kind Jfif with an APP1 "Exif" segment (with a valid TIFF header) before its frame (the JFIF
// segment stays out of the block); it passes the end check, or ends with the end marker followed
// by nothing but zero or 0xFF padding.
bool ReadExifHeader(const QString &fileName, QByteArray &header);

// Rewrites a JFIF or plain JPEG (passing ReadJpegInfo with the end check) as header followed by its
// own bytes from the third on, through a temporary file in the same folder that replaces it. header
// must be an EXIF block as ReadExifHeader returns it. False, with the file untouched, for any other
// header or file, or when the write or the replacement fails.
bool InsertJpegHeader(const QString &fileName, const QByteArray &header);
