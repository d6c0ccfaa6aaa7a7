// platform/gfx: reduced decoding of progressive JPEGs through the libjpeg API, fed only the
// scans that the reduced image needs.
#include "platform/gfx/jpeg_progressive.h"

#include "platform/gfx/jpeg_compact_decoder.h"
#include "platform/gfx/jpeg_library_decoder.h"
#include "platform/gfx/jpeg_scaled_transform.h"
#include "platform/gfx/jpeg_syntax.h"

#include <new>
#include <utility>

namespace gfx {

uint64_t coefficientsForTransformSize(int size)
{
    return lowFrequencyCorner(size, size);
}

std::vector<bool> chooseScans(const std::vector<JpegScan> &scans,
                              const std::vector<uint64_t> &neededPerComponent)
{
    std::vector<bool> read(scans.size(), false);
    bool skippedAny = false;
    for (size_t i = 0; i < scans.size(); ++i) {
        const JpegScan &scan = scans[i];
        if (scan.spectralStart == 0) {
            read[i] = true;
            continue;
        }
        const uint64_t band = jpegBandMask(scan.spectralStart, scan.spectralEnd);
        bool needed = false;
        for (int c = 0; c < scan.componentCount; ++c) {
            const size_t component = size_t(scan.components[size_t(c)]);
            if (component < neededPerComponent.size() && (neededPerComponent[component] & band))
                needed = true;
        }
        const bool refinement = scan.successiveHigh != 0;
        if (needed && !(refinement && skippedAny))
            read[i] = true;
        else
            skippedAny = true;
    }
    return read;
}

namespace {

std::optional<Status> decodeReduced(const uint8_t *data, size_t size, int eighths,
                                    ReducedJpeg *result)
{
    JpegLayout layout;
    if (const Status status = readJpegLayout(data, size, &layout); status != Status::Ok)
        return status;
    // A first scan that is not a DC scan breaks the progression; the ordinary decoder deals
    // with such files.
    if (!layout.progressive || layout.scans.front().spectralStart != 0)
        return std::nullopt;

    if (!jpegScansCoverFrame(layout))
        return Status::GenericError;

    // Up to the end of the first scan (always read) until the plan for the rest is made.
    std::vector<JpegByteRange> ranges{{0, layout.scans.front().end}};
    JpegLibraryDecoder decoder(data, &ranges);
    if (const Status status = decoder.readHeader(eighths, 8, JpegLibraryDecoder::Smoothing::None);
        status != Status::Ok)
        return status;
    if (!decoder.progressive() || decoder.componentCount() != layout.componentCount)
        return std::nullopt;

    std::vector<uint64_t> needed;
    for (int c = 0; c < decoder.componentCount(); ++c)
        needed.push_back(coefficientsForTransformSize(decoder.transformSize(c)));
    const std::vector<bool> read = chooseScans(layout.scans, needed);
    for (size_t i = 0; i < read.size(); ++i)
        (read[i] ? result->scansRead : result->scansSkipped)++;
    if (result->scansSkipped == 0)
        return std::nullopt;

    // The first range is in the decoder's hands already and must stay as it is.
    auto append = [&ranges](size_t from, size_t to) {
        if (from >= to)
            return;
        if (ranges.size() > 1 && ranges.back().second == from)
            ranges.back().second = to;
        else
            ranges.emplace_back(from, to);
    };
    for (size_t i = 1; i < layout.scans.size(); ++i) {
        // Tables and other segments between scans always go through.
        append(layout.scans[i - 1].end, layout.scans[i].start);
        if (read[i])
            append(layout.scans[i].start, layout.scans[i].end);
    }
    append(layout.scans.back().end, layout.end);

    result->cmyk = decoder.cmyk();
    return decoder.decode(&result->pixels);
}

} // namespace

std::optional<Status> decodeReducedProgressiveJpeg(const uint8_t *data, size_t size, int eighths,
                                                   ReducedJpeg *result)
{
    *result = ReducedJpeg();
    if (eighths < 1 || eighths > 7)
        return std::nullopt;
    if (std::optional<Status> status = decodeCompactProgressiveJpeg(data, size, eighths, result))
        return status;
    try {
        return decodeReduced(data, size, eighths, result);
    } catch (const std::bad_alloc &) {
        *result = ReducedJpeg();
        return Status::OutOfMemory;
    }
}

} // namespace gfx
