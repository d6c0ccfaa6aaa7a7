// platform/gfx: reduced decoding of progressive JPEGs through the libjpeg API, fed only the
// scans that the reduced image needs.
#include "platform/gfx/jpeg_progressive.h"

#include "platform/gfx/jpeg_compact_decoder.h"
#include "platform/gfx/jpeg_scaled_transform.h"
#include "platform/gfx/jpeg_syntax.h"
#include "platform/gfx/zeroed_memory.h"

// jpeglib.h needs size_t and FILE declared first.
#include <cstdio>
#include <jerror.h>
#include <jpeglib.h>

#include <algorithm>
#include <csetjmp>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>
#include <utility>

namespace gfx {

namespace {

constexpr int maximumFrameComponents = 10; // as libjpeg accepts

// The scan header as libjpeg checks it; a header it would refuse fails here too, even in a
// scan that is then skipped.
bool parseScanHeader(const uint8_t *segment, size_t length, const std::vector<int> &componentIds,
                     bool progressive, JpegScan *scan)
{
    if (length < 1)
        return false;
    const int count = segment[0];
    if (count < 1 || count > 4 || length != size_t(1 + 2 * count + 3))
        return false;
    scan->componentCount = count;
    for (int i = 0; i < count; ++i) {
        const int id = segment[1 + 2 * i];
        int index = -1;
        for (size_t c = 0; c < componentIds.size(); ++c) {
            if (componentIds[c] == id)
                index = int(c);
        }
        if (index < 0)
            return false;
        for (int j = 0; j < i; ++j) {
            if (scan->components[size_t(j)] == index)
                return false;
        }
        scan->components[size_t(i)] = index;
    }
    const uint8_t *parameters = segment + 1 + 2 * count;
    scan->spectralStart = parameters[0];
    scan->spectralEnd = parameters[1];
    scan->successiveHigh = parameters[2] >> 4;
    scan->successiveLow = parameters[2] & 15;
    if (!progressive)
        return true;
    if (scan->spectralStart == 0) {
        if (scan->spectralEnd != 0)
            return false;
    } else if (scan->spectralStart > scan->spectralEnd || scan->spectralEnd > 63 || count != 1) {
        return false;
    }
    if (scan->successiveHigh != 0 && scan->successiveLow != scan->successiveHigh - 1)
        return false;
    return scan->successiveLow <= 13;
}

// The offset of the marker that ends the entropy-coded data starting at `from`, or 0 when the
// data runs to the end of the file. Stuffed zeros and restart markers belong to the data.
size_t findScanEnd(const uint8_t *data, size_t size, size_t from)
{
    size_t at = from;
    while (at < size) {
        const void *found = std::memchr(data + at, 0xFF, size - at);
        if (found == nullptr)
            return 0;
        const size_t position = size_t(static_cast<const uint8_t *>(found) - data);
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

// ---- the libjpeg side ----------------------------------------------------------------------

using ByteRange = std::pair<size_t, size_t>;

// Serves the bytes of the file range by range, so that skipped scans never reach the decoder.
struct RangeSource
{
    jpeg_source_mgr manager; // first: libjpeg sees a pointer to it
    const uint8_t *data;
    const std::vector<ByteRange> *ranges;
    size_t nextRange;
};

void initSource(j_decompress_ptr) {}
void termSource(j_decompress_ptr) {}

boolean fillInput(j_decompress_ptr info)
{
    auto *source = reinterpret_cast<RangeSource *>(info->src);
    if (source->nextRange < source->ranges->size()) {
        const ByteRange range = (*source->ranges)[source->nextRange++];
        source->manager.next_input_byte = source->data + range.first;
        source->manager.bytes_in_buffer = range.second - range.first;
        return TRUE;
    }
    // As libjpeg's own memory source does: warn and end the image.
    static const JOCTET endOfImage[2] = {0xFF, JPEG_EOI};
    WARNMS(info, JWRN_JPEG_EOF);
    source->manager.next_input_byte = endOfImage;
    source->manager.bytes_in_buffer = 2;
    return TRUE;
}

void skipInput(j_decompress_ptr info, long count)
{
    jpeg_source_mgr *source = info->src;
    if (count <= 0)
        return;
    size_t remaining = size_t(count);
    while (remaining > source->bytes_in_buffer) {
        remaining -= source->bytes_in_buffer;
        fillInput(info);
    }
    source->next_input_byte += remaining;
    source->bytes_in_buffer -= remaining;
}

// The whole-image coefficient buffer of a progressive file (3 x 29 MB for 5120x2880 4:4:4) is
// taken over from libjpeg's memory manager, whose methods may be replaced. libjpeg takes it
// through malloc and clears it, one fault and two clears for every 4 KB page (fresh pages come
// cleared already); ZeroedMemory has it cleared only by the system. For a reduced decode that
// saves about a third of its time.
struct CoefficientArray
{
    JDIMENSION blocksPerRow = 0;
    JDIMENSION rows = 0;
    JDIMENSION maximumAccess = 0;
    ZeroedMemory memory;
    JBLOCKROW *rowPointers = nullptr;
};

constexpr int maximumCoefficientArrays = 10;

struct CoefficientStore
{
    jpeg_memory_mgr original;
    CoefficientArray arrays[maximumCoefficientArrays];
    int count = 0;

    void release()
    {
        for (int i = 0; i < count; ++i) {
            std::free(arrays[i].rowPointers);
            arrays[i] = CoefficientArray();
        }
        count = 0;
    }
};

struct Decoder
{
    jpeg_decompress_struct info;
    jpeg_error_mgr errors;
    jpeg_progress_mgr progress;
    RangeSource source;
    std::jmp_buf jump;
    bool created = false;
    bool prematureEnd = false;
    CoefficientStore coefficients;

    Decoder()
    {
        std::memset(&info, 0, sizeof info);
        std::memset(&progress, 0, sizeof progress);
        std::memset(&source, 0, sizeof source);
    }
    ~Decoder()
    {
        if (created)
            jpeg_destroy_decompress(&info);
        coefficients.release();
    }
    Decoder(const Decoder &) = delete;
    Decoder &operator=(const Decoder &) = delete;
};

Decoder *decoderOf(j_common_ptr info)
{
    return static_cast<Decoder *>(info->client_data);
}

[[noreturn]] void failDecoding(j_common_ptr info)
{
    std::longjmp(decoderOf(info)->jump, 1);
}

void noteMessage(j_common_ptr info, int level)
{
    if (level < 0 && info->err->msg_code == JWRN_JPEG_EOF)
        decoderOf(info)->prematureEnd = true;
}

void discardMessage(j_common_ptr) {}

// The same limit the ordinary decoder applies, checked as the scans come in.
void limitScans(j_common_ptr info)
{
    if (info->is_decompressor &&
        reinterpret_cast<j_decompress_ptr>(info)->input_scan_number > maximumJpegScans)
        failDecoding(info);
}

CoefficientArray *ownArray(Decoder *decoder, jvirt_barray_ptr array)
{
    CoefficientStore &store = decoder->coefficients;
    for (int i = 0; i < store.count; ++i) {
        if (reinterpret_cast<jvirt_barray_ptr>(&store.arrays[i]) == array)
            return &store.arrays[i];
    }
    return nullptr;
}

jvirt_barray_ptr requestCoefficients(j_common_ptr info, int pool, boolean preZero,
                                     JDIMENSION blocksPerRow, JDIMENSION rows,
                                     JDIMENSION maximumAccess)
{
    CoefficientStore &store = decoderOf(info)->coefficients;
    if (pool != JPOOL_IMAGE || store.count == maximumCoefficientArrays)
        return store.original.request_virt_barray(info, pool, preZero, blocksPerRow, rows,
                                                  maximumAccess);
    CoefficientArray &array = store.arrays[store.count++];
    array.blocksPerRow = blocksPerRow;
    array.rows = rows;
    array.maximumAccess = maximumAccess;
    return reinterpret_cast<jvirt_barray_ptr>(&array);
}

void realizeCoefficients(j_common_ptr info)
{
    CoefficientStore &store = decoderOf(info)->coefficients;
    store.original.realize_virt_arrays(info);
    for (int i = 0; i < store.count; ++i) {
        CoefficientArray &array = store.arrays[i];
        if (array.memory.data() != nullptr)
            continue;
        const size_t rowBytes = size_t(array.blocksPerRow) * sizeof(JBLOCK);
        array.rowPointers = static_cast<JBLOCKROW *>(
            std::calloc(std::max<size_t>(array.rows, 1), sizeof(JBLOCKROW)));
        if (!array.memory.allocate(rowBytes * array.rows) || array.rowPointers == nullptr)
            ERREXIT(info, JERR_OUT_OF_MEMORY);
        auto *memory = static_cast<uint8_t *>(array.memory.data());
        for (JDIMENSION row = 0; row < array.rows; ++row)
            array.rowPointers[row] = reinterpret_cast<JBLOCKROW>(memory + rowBytes * row);
    }
}

JBLOCKARRAY accessCoefficients(j_common_ptr info, jvirt_barray_ptr pointer, JDIMENSION startRow,
                               JDIMENSION rowCount, boolean writable)
{
    Decoder *decoder = decoderOf(info);
    CoefficientArray *array = ownArray(decoder, pointer);
    if (array == nullptr)
        return decoder->coefficients.original.access_virt_barray(info, pointer, startRow, rowCount,
                                                                 writable);
    if (array->rowPointers == nullptr || startRow > array->rows ||
        rowCount > array->rows - startRow || rowCount > array->maximumAccess)
        ERREXIT(info, JERR_BAD_VIRTUAL_ACCESS);
    return array->rowPointers + startRow;
}

void freeCoefficients(j_common_ptr info, int pool)
{
    CoefficientStore &store = decoderOf(info)->coefficients;
    if (pool == JPOOL_IMAGE)
        store.release();
    store.original.free_pool(info, pool);
}

void destroyCoefficients(j_common_ptr info)
{
    CoefficientStore &store = decoderOf(info)->coefficients;
    store.release();
    store.original.self_destruct(info);
}

// The two steps below hold nothing that needs destruction: a failure jumps back into them.

bool readHeader(Decoder &decoder, int eighths)
{
    if (setjmp(decoder.jump) != 0)
        return false;
    jpeg_decompress_struct &info = decoder.info;
    info.err = jpeg_std_error(&decoder.errors);
    decoder.errors.error_exit = failDecoding;
    decoder.errors.emit_message = noteMessage;
    decoder.errors.output_message = discardMessage;
    info.client_data = &decoder;
    jpeg_create_decompress(&info);
    decoder.created = true;
    decoder.coefficients.original = *info.mem;
    info.mem->request_virt_barray = requestCoefficients;
    info.mem->realize_virt_arrays = realizeCoefficients;
    info.mem->access_virt_barray = accessCoefficients;
    info.mem->free_pool = freeCoefficients;
    info.mem->self_destruct = destroyCoefficients;
    decoder.progress.progress_monitor = limitScans;
    info.progress = &decoder.progress;
    decoder.source.manager.init_source = initSource;
    decoder.source.manager.fill_input_buffer = fillInput;
    decoder.source.manager.skip_input_data = skipInput;
    decoder.source.manager.resync_to_restart = jpeg_resync_to_restart;
    decoder.source.manager.term_source = termSource;
    info.src = &decoder.source.manager;
    jpeg_read_header(&info, TRUE);
    if (!info.progressive_mode)
        return true;
    info.scale_num = unsigned(eighths);
    info.scale_denom = 8;
    const bool cmyk = info.jpeg_color_space == JCS_CMYK || info.jpeg_color_space == JCS_YCCK;
    info.out_color_space = cmyk ? JCS_CMYK : JCS_EXT_BGRA;
    // Smoothing guesses coefficients a partial file lacks; here the missing ones are missing
    // on purpose and the output must only use what the file holds.
    info.do_block_smoothing = FALSE;
    jpeg_calc_output_dimensions(&info);
    return true;
}

bool decodeRows(Decoder &decoder, Image &image)
{
    if (setjmp(decoder.jump) != 0)
        return false;
    jpeg_decompress_struct &info = decoder.info;
    jpeg_start_decompress(&info);
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = image.row(int(info.output_scanline));
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    return true;
}

Status readLayout(const uint8_t *data, size_t size, JpegLayout *layout,
                  const JpegSegmentVisitor &visit)
{
    *layout = JpegLayout();
    if (size < 4 || data[0] != 0xFF || data[1] != 0xD8)
        return Status::GenericError;
    std::vector<int> componentIds;
    bool haveFrame = false;
    size_t at = 2;
    for (;;) {
        // Anything up to the next 0xFF is skipped, then fill bytes, as decoders do.
        while (at < size && data[at] != 0xFF)
            ++at;
        while (at + 1 < size && data[at + 1] == 0xFF)
            ++at;
        if (at + 1 >= size)
            return Status::GenericError;
        const size_t markerOffset = at;
        const uint8_t marker = data[at + 1];
        at += 2;
        if (marker == 0xD9) {
            if (!haveFrame || layout->scans.empty())
                return Status::GenericError;
            layout->end = at;
            return Status::Ok;
        }
        if (marker == 0x00 || marker == 0x01 || isJpegRestartMarker(marker))
            continue;
        if (marker == 0xD8 || at + 2 > size)
            return Status::GenericError;
        const size_t length = size_t(data[at] << 8 | data[at + 1]);
        if (length < 2 || length > size - at)
            return Status::GenericError;
        const uint8_t *segment = data + at + 2;
        const size_t segmentLength = length - 2;
        at += length;
        if (visit && !visit(marker, segment, segmentLength))
            return Status::GenericError;
        if (isJpegFrameMarker(marker)) {
            if (haveFrame || segmentLength < 6)
                return Status::GenericError;
            const int count = segment[5];
            if (count < 1 || count > maximumFrameComponents ||
                segmentLength != size_t(6 + 3 * count))
                return Status::GenericError;
            for (int i = 0; i < count; ++i)
                componentIds.push_back(segment[6 + 3 * i]);
            haveFrame = true;
            layout->progressive = isJpegProgressiveFrameMarker(marker);
            layout->componentCount = count;
        } else if (marker == 0xDA) {
            if (!haveFrame || int(layout->scans.size()) >= maximumJpegScans)
                return Status::GenericError;
            JpegScan scan;
            scan.start = markerOffset;
            if (!parseScanHeader(segment, segmentLength, componentIds, layout->progressive, &scan))
                return Status::GenericError;
            scan.end = findScanEnd(data, size, at);
            if (scan.end == 0)
                return Status::GenericError;
            at = scan.end;
            layout->scans.push_back(scan);
        }
    }
}

} // namespace

Status readJpegLayout(const uint8_t *data, size_t size, JpegLayout *layout,
                      const JpegSegmentVisitor &visit)
{
    try {
        return readLayout(data, size, layout, visit);
    } catch (const std::bad_alloc &) {
        *layout = JpegLayout();
        return Status::OutOfMemory;
    }
}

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

    auto decoder = std::make_unique<Decoder>();
    // Up to the end of the first scan (always read) until the plan for the rest is made.
    std::vector<ByteRange> ranges{{0, layout.scans.front().end}};
    decoder->source.data = data;
    decoder->source.ranges = &ranges;
    if (!readHeader(*decoder, eighths))
        return Status::GenericError;
    jpeg_decompress_struct &info = decoder->info;
    if (!info.progressive_mode || info.num_components != layout.componentCount)
        return std::nullopt;

    std::vector<uint64_t> needed;
    for (int c = 0; c < info.num_components; ++c)
        needed.push_back(coefficientsForTransformSize(info.comp_info[c].DCT_scaled_size));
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

    if (const Status status =
            result->pixels.allocate(int(info.output_width), int(info.output_height));
        status != Status::Ok)
        return status;
    result->cmyk = info.out_color_space == JCS_CMYK;
    if (!decodeRows(*decoder, result->pixels) || decoder->prematureEnd) {
        result->pixels = Image();
        return Status::GenericError;
    }
    return Status::Ok;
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
