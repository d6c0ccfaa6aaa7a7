// imaging: bounds-checked reading of JPEG marker segments.
#include "imaging/jpeg_segments.h"

#include <QtEndian>

namespace jpeg {

std::optional<QByteArray> readBytes(QIODevice &device, qint64 offset, qint64 count)
{
    // Written so that no sum can overflow, whatever a hostile length made of offset.
    if (offset < 0 || count < 0 || offset > device.size() || count > device.size() - offset)
        return std::nullopt;
    if (!device.seek(offset))
        return std::nullopt;
    QByteArray bytes = device.read(count);
    if (bytes.size() != count)
        return std::nullopt;
    return bytes;
}

std::optional<uint16_t> readBigEndian16(QIODevice &device, qint64 offset)
{
    const std::optional<QByteArray> bytes = readBytes(device, offset, 2);
    if (!bytes)
        return std::nullopt;
    return qFromBigEndian<uint16_t>(bytes->constData());
}

namespace {

// Markers without a length: TEM, RST0-RST7, SOI and EOI. Codes below C0 are reserved and FF is a
// fill byte; none of them starts a segment that can be skipped by its length.
bool carriesLength(uint8_t code)
{
    return code >= 0xC0 && code != 0xFF && !(code >= 0xD0 && code <= 0xD9);
}

} // namespace

std::optional<Segment> readSegment(QIODevice &device, qint64 offset)
{
    const std::optional<QByteArray> header = readBytes(device, offset, 4);
    if (!header)
        return std::nullopt;
    const auto *bytes = reinterpret_cast<const uint8_t *>(header->constData());
    if (bytes[0] != 0xFF || !carriesLength(bytes[1]))
        return std::nullopt;
    Segment segment;
    segment.code = bytes[1];
    segment.offset = offset;
    segment.length = qFromBigEndian<uint16_t>(bytes + 2);
    if (segment.length < 2 || segment.end() > device.size())
        return std::nullopt;
    return segment;
}

std::optional<Segment> walkToFrameMarker(QIODevice &device, qint64 offset,
                                         const SegmentVisitor &visit)
{
    // Each step moves on by at least four bytes, so the walk ends at the device's end.
    for (;;) {
        const std::optional<Segment> segment = readSegment(device, offset);
        if (!segment || segment->code == startOfScanCode)
            return std::nullopt;
        if (isFrameMarker(segment->code))
            return segment;
        if (visit && !visit(*segment))
            return std::nullopt;
        offset = segment->end();
    }
}

} // namespace jpeg
