// platform/gfx: the marker structure of a JPEG file, walked the way libjpeg walks it, and the
// checks that refuse a file before anything picture-sized is allocated for it.
//
// Every reader of the engine (the size read, the Adobe check, the layout of the scans) finds
// markers with nextJpegMarker, so that none of them sees a segment where the decoder sees
// none: bytes up to the next 0xFF are passed over, fill bytes too, and 0xFF 0x00 outside a scan
// is a stuffed zero that libjpeg discards, never a marker with a length.
#pragma once

#include "platform/gfx/status.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace gfx {

// Files with more scans are refused, as libjpeg is told to refuse them: every scan of a
// multi-scan file is a pass over the whole coefficient buffer.
constexpr int maximumJpegScans = 500;

struct JpegMarker
{
    size_t offset = 0; // of the 0xFF
    uint8_t code = 0;
};

// The next marker at or after `from`, as libjpeg finds it; nullopt at the end of the data.
std::optional<JpegMarker> nextJpegMarker(const uint8_t *data, size_t size, size_t from);

// Markers without a length: TEM, RST0-RST7, SOI and EOI.
bool isStandaloneJpegMarker(uint8_t code);

// Calls visit(marker, segment, length) for each segment from the start-of-image marker up to
// the first scan, which it does not visit; visit returns false to stop. Returns the offset of
// the first start-of-scan marker, or 0 when the walk stopped or failed before one (a broken
// segment, an end-of-image marker, a marker libjpeg does not know).
using JpegSegmentVisitor =
    std::function<bool(uint8_t marker, const uint8_t *segment, size_t length)>;
size_t walkJpegHeader(const uint8_t *data, size_t size, const JpegSegmentVisitor &visit);

struct JpegScan
{
    size_t start = 0;     // offset of the start-of-scan marker
    size_t dataStart = 0; // of the entropy-coded data after the scan header
    size_t end = 0;       // offset of the marker after the entropy-coded data
    int componentCount = 0;
    std::array<int, 4> components{}; // indexes into the frame's component list
    int spectralStart = 0;
    int spectralEnd = 0;
    int successiveHigh = 0;
    int successiveLow = 0;
};

struct JpegFrameComponent
{
    int horizontalSampling = 1;
    int verticalSampling = 1;
};

struct JpegLayout
{
    bool progressive = false;
    bool arithmetic = false;
    int width = 0;
    int height = 0;
    int componentCount = 0;
    std::vector<JpegFrameComponent> components;
    std::vector<JpegScan> scans;
    size_t end = 0; // just past the end-of-image marker
};

// Walks the whole file by its markers and segment lengths, and through the entropy-coded data
// of every scan to the marker after it, without decoding. GenericError when the structure is
// broken (no frame, a segment or scan cut off, no end-of-image marker, an invalid scan header)
// or there are more than maximumJpegScans scans; OutOfMemory when the scan list cannot be had.
// visit, when given, sees every marker segment in file order (a scan's header before the scan
// is added); returning false ends the walk with GenericError.
Status readJpegLayout(const uint8_t *data, size_t size, JpegLayout *layout,
                      const JpegSegmentVisitor &visit = {});

// Whether the scans can have coded every block of every component the frame declares. Each
// component must be coded by a scan that codes every block of it (a sequential scan, or a
// progressive DC scan that is not a refinement), and in Huffman coding such a scan spends at
// least one bit on every block it codes: the DC difference is a Huffman code, and no code is
// shorter than one bit. Stuffed zeros, restart markers and padding only add bytes, so a file
// that fails this lacks data, whatever it is. A 914-byte file that declares 16384 x 16384
// would need half a megabyte of DC data. Arithmetic coding can code a block in a small
// fraction of a bit, so there only the coverage is checked.
bool jpegScansCoverFrame(const JpegLayout &layout);

} // namespace gfx
