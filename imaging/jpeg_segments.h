// imaging: reading the marker segments at the head of a JPEG file, the ground the JPEG header
// reader stands on. Offsets here are 0-based. Every read is checked against the device's size, so
// a truncated or hostile file ends a walk with a failure instead of a read past its end.
#pragma once

#include <QByteArray>
#include <QIODevice>

#include <cstdint>
#include <functional>
#include <optional>

namespace jpeg {

inline constexpr uint16_t startOfImage = 0xFFD8;
inline constexpr uint16_t endOfImage = 0xFFD9;
inline constexpr uint8_t app0Code = 0xE0;
inline constexpr uint8_t app1Code = 0xE1;
inline constexpr uint8_t startOfScanCode = 0xDA;

// Exactly count bytes from offset, or nothing when the device does not hold them all.
std::optional<QByteArray> readBytes(QIODevice &device, qint64 offset, qint64 count);
std::optional<uint16_t> readBigEndian16(QIODevice &device, qint64 offset);

// SOF0 to SOF3: baseline, extended, progressive and lossless Huffman frames.
constexpr bool isFrameMarker(uint8_t code)
{
    return code >= 0xC0 && code <= 0xC3;
}

// The segments of an EXIF block: APP1 to APP13, APP15 and COM. APP0 and APP14 stay with the
// image they were written for (JFIF, and Adobe's colour transform, which would recolour another
// image), and the tables and restart interval belong to that image's scan.
constexpr bool isExifBlockSegment(uint8_t code)
{
    return (code >= 0xE1 && code <= 0xED) || code == 0xEF || code == 0xFE;
}

struct Segment
{
    uint8_t code = 0;
    qint64 offset = 0;   // of the marker's FF byte
    uint16_t length = 0; // as stored: counts itself and the body, not the marker

    qint64 end() const { return offset + 2 + length; }
    qint64 size() const { return 2 + qint64(length); }
};

// The segment whose marker starts at offset. Fails unless the bytes there are FF and a marker code
// that carries a length (not a stand-alone marker such as SOI, EOI or RSTn), the length is at least
// 2, and the whole segment lies within the device.
std::optional<Segment> readSegment(QIODevice &device, qint64 offset);

// Is told of every segment before the frame marker; returning false abandons the walk.
using SegmentVisitor = std::function<bool(const Segment &)>;

// Walks from offset from segment to segment by their lengths, so bytes inside a segment's body
// are never mistaken for a marker, and returns the first SOF0-SOF3 segment. Fails on a malformed
// segment, on a scan that starts before any such frame, or at the device's end.
std::optional<Segment> walkToFrameMarker(QIODevice &device, qint64 offset,
                                         const SegmentVisitor &visit = {});

} // namespace jpeg
