// platform/gfx: the marker walk shared by every JPEG reader of the engine, the layout of the
// scans and the check that the scans can cover the frame.
#include "platform/gfx/jpeg_layout.h"

#include "platform/gfx/jpeg_syntax.h"

#include <algorithm>
#include <cstring>
#include <new>

namespace gfx {

namespace {

// Bounds the frame's component count, so componentIds and layout->components hold at most ten
// entries and a frame header is at most 6 + 30 bytes long.
constexpr int maximumFrameComponents = 10; // as libjpeg accepts

enum : uint8_t {
    markerStartOfImage = 0xD8,
    markerEndOfImage = 0xD9,
    markerStartOfScan = 0xDA,
};

// The markers libjpeg reads a length for; any other marker that is not stand-alone makes it
// fail, so the walks here fail on it too.
bool isKnownSegmentMarker(uint8_t code)
{
    return (code >= 0xC0 && code <= 0xCF && code != 0xC8) || (code >= 0xDA && code <= 0xDD) ||
           (code >= 0xE0 && code <= 0xEF) || code == 0xFE;
}

// The scan header as libjpeg checks it; a header it would refuse fails here too, even in a
// scan that is then skipped.
bool parseScanHeader(const uint8_t *segment, size_t length, const std::vector<int> &componentIds,
                     bool progressive, JpegScan *scan)
{
    if (length < 1)
        return false;
    const int count = segment[0];
    // The header must be exactly the count byte, two bytes per component and three parameter
    // bytes: for three components that is 1 + 6 + 3 = 10 bytes, and any other length fails rather
    // than being read past or left partly unread.
    if (count < 1 || count > 4 || length != size_t(1 + 2 * count + 3))
        return false;
    scan->componentCount = count;
    for (int i = 0; i < count; ++i) {
        const int id = segment[1 + 2 * i];
        int index = -1;
        // The loop does not stop at the first match, so when the frame repeats an id the last
        // matching index is used.
        for (size_t c = 0; c < componentIds.size(); ++c) {
            if (componentIds[c] == id)
                index = int(c);
        }
        if (index < 0)
            return false;
        // A component named twice in one scan is refused.
        for (int j = 0; j < i; ++j) {
            if (scan->components[size_t(j)] == index)
                return false;
        }
        scan->components[size_t(i)] = index;
    }
    // The three parameter bytes follow the component pairs: spectral start, spectral end, and one
    // byte split into the high and low successive-approximation nibbles, so 0x21 gives high 2 and
    // low 1.
    const uint8_t *parameters = segment + 1 + 2 * count;
    scan->spectralStart = parameters[0];
    scan->spectralEnd = parameters[1];
    scan->successiveHigh = parameters[2] >> 4;
    scan->successiveLow = parameters[2] & 15;
    // Sequential scans keep their parameters unchecked; only progressive scans are held to the
    // rules below.
    if (!progressive)
        return true;
    // A DC scan (start 0) must also end at 0; an AC scan needs start <= end <= 63 and exactly one
    // component.
    if (scan->spectralStart == 0) {
        if (scan->spectralEnd != 0)
            return false;
    } else if (scan->spectralStart > scan->spectralEnd || scan->spectralEnd > 63 || count != 1) {
        return false;
    }
    // A refinement scan lowers the bit position by exactly one: high 3 requires low 2.
    if (scan->successiveHigh != 0 && scan->successiveLow != scan->successiveHigh - 1)
        return false;
    return scan->successiveLow <= 13;
}

// The offset of the marker that ends the entropy-coded data starting at `from`, or 0 when the
// data runs to the end of the file. Stuffed zeros and restart markers belong to the data.
size_t findScanEnd(const uint8_t *data, size_t size, size_t from)
{
    // memchr jumps from one 0xFF to the next; a 0xFF followed by 0x00 or a restart code is passed
    // over as a pair, so the first other 0xFF pair ends the data. A real end is never 0, because
    // the data starts after the start-of-image marker.
    size_t at = from;
    while (at < size) {
        const void *found = std::memchr(data + at, 0xFF, size - at);
        if (found == nullptr)
            return 0;
        const size_t position = size_t(static_cast<const uint8_t *>(found) - data);
        // A 0xFF in the last byte has no code after it, so the data counts as running to the end.
        if (position + 1 >= size)
            return 0;
        const uint8_t next = data[position + 1];
        if (next == 0x00 || isJpegRestartMarker(next)) {
            at = position + 2;
            continue;
        }
        return position;
    }
    return 0;
}

// Starts from an empty layout, so nothing of an earlier read survives a failure partway through.
// Each marker is found with nextJpegMarker, its segment bounds are checked, the segment is handed
// to visit, and it is then read if it is a frame or scan header; a scan's entropy-coded data is
// jumped over with findScanEnd. Only an end-of-image marker after a frame and at least one scan
// gives Ok.
Status readLayout(const uint8_t *data, size_t size, JpegLayout *layout,
                  const JpegSegmentVisitor &visit)
{
    *layout = JpegLayout();
    if (size < 4 || data[0] != 0xFF || data[1] != markerStartOfImage)
        return Status::GenericError;
    std::vector<int> componentIds;
    bool haveFrame = false;
    size_t at = 2;
    for (;;) {
        const std::optional<JpegMarker> found = nextJpegMarker(data, size, at);
        if (!found)
            return Status::GenericError;
        const size_t markerOffset = found->offset;
        const uint8_t marker = found->code;
        // at moves past the two marker bytes; for a segment it then points at the two-byte
        // big-endian length, which counts itself but not the marker.
        at = markerOffset + 2;
        if (marker == markerEndOfImage) {
            if (!haveFrame || layout->scans.empty())
                return Status::GenericError;
            layout->end = at;
            return Status::Ok;
        }
        // A second start-of-image marker inside the file is refused.
        if (marker == markerStartOfImage)
            return Status::GenericError;
        if (isStandaloneJpegMarker(marker))
            continue;
        if (!isKnownSegmentMarker(marker))
            return Status::GenericError;
        if (at + 2 > size)
            return Status::GenericError;
        const size_t length = size_t(data[at] << 8 | data[at + 1]);
        // A length below 2 cannot cover its own bytes, and one past the data would let segment +
        // segmentLength run beyond size.
        if (length < 2 || length > size - at)
            return Status::GenericError;
        const uint8_t *segment = data + at + 2;
        const size_t segmentLength = length - 2;
        at += length;
        // visit sees each segment before it is interpreted, so returning false stops the walk even
        // on a segment that would be accepted.
        if (visit && !visit(marker, segment, segmentLength))
            return Status::GenericError;
        if (isJpegFrameMarker(marker)) {
            // Only one frame header is accepted; bytes 1-2 are the height, 3-4 the width and 5 the
            // component count.
            if (haveFrame || segmentLength < 6)
                return Status::GenericError;
            const int count = segment[5];
            // Each component takes three bytes, id first and sampling second: three components
            // need 6 + 9 = 15 bytes.
            if (count < 1 || count > maximumFrameComponents ||
                segmentLength != size_t(6 + 3 * count))
                return Status::GenericError;
            for (int i = 0; i < count; ++i) {
                componentIds.push_back(segment[6 + 3 * i]);
                // The sampling byte holds the horizontal factor in its high nibble and the
                // vertical factor in its low one, so 0x21 is 2 x 1.
                layout->components.push_back({segment[7 + 3 * i] >> 4, segment[7 + 3 * i] & 15});
            }
            haveFrame = true;
            layout->progressive = isJpegProgressiveFrameMarker(marker);
            // Frame codes from 0xC9 up mark the layout arithmetic, which makes jpegScansCoverFrame
            // skip its bit count.
            layout->arithmetic = marker >= 0xC9;
            layout->height = segment[1] << 8 | segment[2];
            layout->width = segment[3] << 8 | segment[4];
            layout->componentCount = count;
        } else if (marker == markerStartOfScan) {
            // A scan needs the frame first, because its ids are looked up in the frame's list; the
            // count is checked before the push, so at most maximumJpegScans scans are stored.
            if (!haveFrame || int(layout->scans.size()) >= maximumJpegScans)
                return Status::GenericError;
            JpegScan scan;
            scan.start = markerOffset;
            scan.dataStart = at;
            if (!parseScanHeader(segment, segmentLength, componentIds, layout->progressive, &scan))
                return Status::GenericError;
            // The walk resumes at the marker that ends the data, so marker-like bytes inside the
            // data are never read as segments; data that runs to the end of the file has no
            // end-of-image marker and fails.
            scan.end = findScanEnd(data, size, at);
            if (scan.end == 0)
                return Status::GenericError;
            at = scan.end;
            layout->scans.push_back(scan);
        }
    }
}

// Needs a nonzero denominator; the callers here pass a maximum sampling factor times 8, so at
// least 8.
uint64_t divideRoundingUp(uint64_t numerator, uint64_t denominator)
{
    return (numerator + denominator - 1) / denominator;
}

} // namespace

bool isStandaloneJpegMarker(uint8_t code)
{
    return code == 0x01 || (code >= 0xD0 && code <= 0xD9);
}

// Finds the next 0xFF, then moves over any run of 0xFF fill bytes so that the marker is the last
// 0xFF of the run: FF FF FF E0 starting at offset 10 gives offset 12 and code 0xE0. A 0xFF 0x00
// pair is a stuffed zero, and the search goes on two bytes later.
std::optional<JpegMarker> nextJpegMarker(const uint8_t *data, size_t size, size_t from)
{
    size_t at = from;
    for (;;) {
        while (at < size && data[at] != 0xFF)
            ++at;
        while (at + 1 < size && data[at + 1] == 0xFF)
            ++at;
        // No 0xFF at all, or a 0xFF with no byte after it, ends the search.
        if (at + 1 >= size)
            return std::nullopt;
        if (data[at + 1] != 0x00)
            return JpegMarker{at, data[at + 1]};
        at += 2;
    }
}

size_t walkJpegHeader(const uint8_t *data, size_t size, const JpegSegmentVisitor &visit)
{
    if (size < 2 || data[0] != 0xFF || data[1] != markerStartOfImage)
        return 0;
    size_t at = 2;
    for (;;) {
        const std::optional<JpegMarker> found = nextJpegMarker(data, size, at);
        // An end-of-image or a second start-of-image marker before any scan counts as failure.
        if (!found || found->code == markerEndOfImage || found->code == markerStartOfImage)
            return 0;
        at = found->offset + 2;
        if (isStandaloneJpegMarker(found->code))
            continue;
        if (!isKnownSegmentMarker(found->code))
            return 0;
        if (at + 2 > size)
            return 0;
        const size_t length = size_t(data[at] << 8 | data[at + 1]);
        if (length < 2 || length > size - at)
            return 0;
        // The start-of-scan length is checked before returning, so the returned offset always has
        // a complete length field inside the data; that segment is not visited.
        if (found->code == markerStartOfScan)
            return found->offset;
        if (visit && !visit(found->code, data + at + 2, length - 2))
            return 0;
        at += length;
    }
}

Status readJpegLayout(const uint8_t *data, size_t size, JpegLayout *layout,
                      const JpegSegmentVisitor &visit)
{
    // readLayout can throw std::bad_alloc from its vector pushes; the catch empties the layout
    // again, so no partial layout comes back.
    try {
        return readLayout(data, size, layout, visit);
    } catch (const std::bad_alloc &) {
        *layout = JpegLayout();
        return Status::OutOfMemory;
    }
}

// Each scan that codes every block of its components must hold at least one bit per block it
// codes, and it marks those components covered; the result is true only if every frame component
// was marked.
bool jpegScansCoverFrame(const JpegLayout &layout)
{
    // A layout with no size or no components, such as one left empty by a failed read, covers
    // nothing.
    if (layout.width <= 0 || layout.height <= 0 || layout.components.empty())
        return false;
    uint64_t maximumHorizontal = 1, maximumVertical = 1;
    for (const JpegFrameComponent &component : layout.components) {
        if (component.horizontalSampling < 1 || component.horizontalSampling > 4 ||
            component.verticalSampling < 1 || component.verticalSampling > 4)
            return false; // as libjpeg refuses them
        maximumHorizontal = std::max<uint64_t>(maximumHorizontal, component.horizontalSampling);
        maximumVertical = std::max<uint64_t>(maximumVertical, component.verticalSampling);
    }
    const uint64_t width = uint64_t(layout.width), height = uint64_t(layout.height);
    std::vector<bool> covered(layout.components.size(), false);
    for (const JpegScan &scan : layout.scans) {
        // In a progressive file only a first DC scan codes every block; AC scans and refinements
        // are passed over and mark nothing.
        const bool codesEveryBlock =
            !layout.progressive || (scan.spectralStart == 0 && scan.successiveHigh == 0);
        if (!codesEveryBlock)
            continue;
        uint64_t blocks = 0;
        // Example: for a 100 x 50 frame with maximum sampling 2 x 2 and a 1 x 1 component,
        // ceil(100/16) * ceil(50/16) = 7 * 4 = 28 blocks.
        if (scan.componentCount == 1) {
            // A scan of one component walks that component's own blocks.
            const JpegFrameComponent &component = layout.components[size_t(scan.components[0])];
            blocks = divideRoundingUp(width * uint64_t(component.horizontalSampling),
                                      maximumHorizontal * 8) *
                     divideRoundingUp(height * uint64_t(component.verticalSampling),
                                      maximumVertical * 8);
        } else {
            // An interleaved scan walks whole MCUs, each holding horizontal x vertical blocks of
            // every component in it: 2 x 2 luma with two 1 x 1 chroma gives 6 blocks, and a 100 x
            // 50 frame has 7 x 4 MCUs, so 168 blocks.
            uint64_t blocksPerMcu = 0;
            for (int i = 0; i < scan.componentCount; ++i) {
                const JpegFrameComponent &component =
                    layout.components[size_t(scan.components[size_t(i)])];
                blocksPerMcu +=
                    uint64_t(component.horizontalSampling) * uint64_t(component.verticalSampling);
            }
            blocks = divideRoundingUp(width, maximumHorizontal * 8) *
                     divideRoundingUp(height, maximumVertical * 8) * blocksPerMcu;
        }
        // A stored scan's end is never before its dataStart, so this is the data's size in bits;
        // Huffman data needs at least one bit per block.
        const uint64_t bits = uint64_t(scan.end - scan.dataStart) * 8;
        if (!layout.arithmetic && bits < blocks)
            return false;
        for (int i = 0; i < scan.componentCount; ++i)
            covered[size_t(scan.components[size_t(i)])] = true;
    }
    return std::find(covered.begin(), covered.end(), false) == covered.end();
}

} // namespace gfx
