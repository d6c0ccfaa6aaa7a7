// platform/gfx: libjpeg decoding from byte ranges, with errors and data-losing warnings kept
// apart and the coefficient buffer taken from ZeroedMemory.
#include "platform/gfx/jpeg_library_decoder.h"

#include "platform/gfx/jpeg_layout.h"
#include "platform/gfx/zeroed_memory.h"

// jpeglib.h needs size_t and FILE declared first.
#include <cstdio>
#include <jerror.h>
#include <jpeglib.h>

#include <algorithm>
#include <csetjmp>
#include <cstdlib>
#include <cstring>
#include <new>

namespace gfx {

namespace {

// Serves the bytes of the file range by range, so that skipped scans never reach the decoder.
struct RangeSource
{
    jpeg_source_mgr manager; // first: libjpeg sees a pointer to it
    const uint8_t *data;
    // Kept as a pointer; each range is a pair of offsets into data, first inclusive and second
    // exclusive.
    const std::vector<JpegByteRange> *ranges;
    // Index of the next range fillInput serves; it only grows.
    size_t nextRange;
};

// No setup or teardown is needed: the ranges point into memory the caller already holds.
void initSource(j_decompress_ptr) {}
void termSource(j_decompress_ptr) {}

// Each call hands libjpeg one whole range, pointing straight into data without copying. Once the
// ranges run out, a two-byte end-of-image marker is served after a warning; that warning is not in
// losesNoData, so noteMessage marks the decode as having lost data.
boolean fillInput(j_decompress_ptr info)
{
    auto *source = reinterpret_cast<RangeSource *>(info->src);
    if (source->nextRange < source->ranges->size()) {
        const JpegByteRange range = (*source->ranges)[source->nextRange++];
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

// Moves across as many ranges as needed, refilling whenever the current buffer is used up; past
// the last range each refill serves two bytes, so remaining still shrinks and the loop ends.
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
    // The most rows one access may ask for, as libjpeg requested; accessCoefficients refuses more.
    JDIMENSION maximumAccess = 0;
    ZeroedMemory memory;
    // One pointer per row into memory, taken with calloc and freed in release.
    JBLOCKROW *rowPointers = nullptr;
};

// Image-pool requests beyond this many arrays are passed on to libjpeg's own manager.
constexpr int maximumCoefficientArrays = 10;

// Room for the padding blocks of small or oddly sampled frames on top of twice the output.
constexpr uint64_t coefficientMargin = 64u << 20;

// Sits between libjpeg and its memory manager: original keeps libjpeg's methods, so every call the
// store does not serve is passed on; limit caps the arrays' total size, and refused records that
// this cap, not the system, stopped the decode.
struct CoefficientStore
{
    jpeg_memory_mgr original;
    CoefficientArray arrays[maximumCoefficientArrays];
    int count = 0;
    uint64_t limit = 0;
    bool refused = false;

    // Frees each used array's row pointers and replaces the array with a fresh one, which also
    // replaces its ZeroedMemory.
    void release()
    {
        for (int i = 0; i < count; ++i) {
            std::free(arrays[i].rowPointers);
            arrays[i] = CoefficientArray();
        }
        count = 0;
    }
};

} // namespace

// The memsets give libjpeg zeroed C structures; created keeps the destructor from destroying a
// decompressor that was never created.
struct JpegLibraryDecoderState
{
    jpeg_decompress_struct info;
    jpeg_error_mgr errors;
    jpeg_progress_mgr progress;
    RangeSource source;
    std::jmp_buf jump;
    bool created = false;
    bool dataLost = false;
    CoefficientStore coefficients;

    JpegLibraryDecoderState()
    {
        std::memset(&info, 0, sizeof info);
        std::memset(&progress, 0, sizeof progress);
        std::memset(&source, 0, sizeof source);
    }
    ~JpegLibraryDecoderState()
    {
        // jpeg_destroy_decompress reaches destroyCoefficients through the replaced self_destruct,
        // so the release after it finds count already 0.
        if (created)
            jpeg_destroy_decompress(&info);
        coefficients.release();
    }
};

namespace {

using Decoder = JpegLibraryDecoderState;

// client_data is set to the state before jpeg_create_decompress, so every callback below finds its
// decoder through it.
Decoder *decoderOf(j_common_ptr info)
{
    return static_cast<Decoder *>(info->client_data);
}

// Replaces the standard error_exit, which ends the process, with a jump back into whichever
// guarded step last called setjmp.
[[noreturn]] void failDecoding(j_common_ptr info)
{
    std::longjmp(decoderOf(info)->jump, 1);
}

// The warnings after which every row still comes from the file's data. An inconsistent
// progression (a scan repeated, or refining bits that no scan coded first) is decoded as it
// stands, every block from the file's data, as progressive files may leave coefficients out.
bool losesNoData(int code)
{
    switch (code) {
    case JWRN_BOGUS_PROGRESSION:
    case JWRN_EXTRANEOUS_DATA:
    case JWRN_ADOBE_XFORM:
    case JWRN_JFIF_MAJOR:
    case JWRN_NOT_SEQUENTIAL:
    case JWRN_BOGUS_ICC:
        return true;
    default:
        return false;
    }
}

void noteMessage(j_common_ptr info, int level)
{
    // Warnings come with a negative level; any warning not in losesNoData marks the decode as
    // losing data. Trace messages are ignored, and nothing is printed.
    if (level < 0 && !losesNoData(info->err->msg_code))
        decoderOf(info)->dataLost = true;
}

void discardMessage(j_common_ptr) {}

// Checked as the scans come in.
void limitScans(j_common_ptr info)
{
    // Once the input scan number passes maximumJpegScans, the decode fails through the error jump.
    if (info->is_decompressor &&
        reinterpret_cast<j_decompress_ptr>(info)->input_scan_number > maximumJpegScans)
        failDecoding(info);
}

CoefficientArray *ownArray(Decoder *decoder, jvirt_barray_ptr array)
{
    CoefficientStore &store = decoder->coefficients;
    for (int i = 0; i < store.count; ++i) {
        // A handle belongs to the store only when it is the address of one of its arrays; any
        // other came from libjpeg's own manager.
        if (reinterpret_cast<jvirt_barray_ptr>(&store.arrays[i]) == array)
            return &store.arrays[i];
    }
    return nullptr;
}

// The handle returned is a CoefficientArray's address cast to libjpeg's type, which libjpeg only
// passes back to these methods. Nothing is allocated until realize, and preZero is not kept, since
// ZeroedMemory comes cleared.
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
    // libjpeg's own arrays are realized first; then the store's total is checked against limit
    // before anything is taken. For a 1000 x 1000 frame the limit is 2 * 1000 * 1000 * 4 bytes, 8
    // MB, plus the 64 MB margin.
    store.original.realize_virt_arrays(info);
    uint64_t total = 0;
    for (int i = 0; i < store.count; ++i)
        total += uint64_t(store.arrays[i].blocksPerRow) * store.arrays[i].rows * sizeof(JBLOCK);
    if (total > store.limit) {
        store.refused = true;
        ERREXIT(info, JERR_OUT_OF_MEMORY);
    }
    for (int i = 0; i < store.count; ++i) {
        CoefficientArray &array = store.arrays[i];
        // Arrays that already hold memory are skipped, so a later call takes only the new ones.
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
    // The rows asked for must lie inside the array and be no more than libjpeg's stated access
    // height; writable is ignored because the rows are plain memory.
    if (array->rowPointers == nullptr || startRow > array->rows ||
        rowCount > array->rows - startRow || rowCount > array->maximumAccess)
        ERREXIT(info, JERR_BAD_VIRTUAL_ACCESS);
    return array->rowPointers + startRow;
}

void freeCoefficients(j_common_ptr info, int pool)
{
    CoefficientStore &store = decoderOf(info)->coefficients;
    // Freeing the image pool also releases the store's arrays before libjpeg frees its own pool.
    if (pool == JPOOL_IMAGE)
        store.release();
    store.original.free_pool(info, pool);
}

// Reached through self_destruct when jpeg_destroy_decompress runs.
void destroyCoefficients(j_common_ptr info)
{
    CoefficientStore &store = decoderOf(info)->coefficients;
    store.release();
    store.original.self_destruct(info);
}

// The two steps below hold nothing that needs destruction: a failure jumps back into them.

bool readHeaderGuarded(Decoder &decoder, int numerator, int denominator, bool smoothing)
{
    // setjmp returns nonzero when a libjpeg error jumps back here; created may already be set by
    // then, so the destructor still destroys what was created.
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
    // libjpeg's methods are copied before they are replaced, and the replacements forward to the
    // copy; the swap happens before jpeg_read_header, so every coefficient request passes through
    // the store.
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
    // Set only after the header, once the declared frame size is known: four bytes per pixel,
    // doubled, plus the margin.
    decoder.coefficients.limit =
        2 * uint64_t(info.image_width) * info.image_height * 4 + coefficientMargin;
    info.scale_num = unsigned(numerator);
    info.scale_denom = unsigned(denominator);
    const bool cmyk = info.jpeg_color_space == JCS_CMYK || info.jpeg_color_space == JCS_YCCK;
    // CMYK and YCCK files decode to CMYK; every other colour space decodes to BGRA.
    info.out_color_space = cmyk ? JCS_CMYK : JCS_EXT_BGRA;
    if (!smoothing)
        info.do_block_smoothing = FALSE;
    // Fills output_width and output_height for the chosen scale; decode sizes its image from them.
    jpeg_calc_output_dimensions(&info);
    return true;
}

bool decodeRowsGuarded(Decoder &decoder, JSAMPROW *rows)
{
    if (setjmp(decoder.jump) != 0)
        return false;
    jpeg_decompress_struct &info = decoder.info;
    jpeg_start_decompress(&info);
    // rows must hold output_height row pointers; each read asks for all remaining rows, and the
    // loop repeats until libjpeg has produced them all.
    while (info.output_scanline < info.output_height)
        jpeg_read_scanlines(&info, rows + info.output_scanline,
                            info.output_height - info.output_scanline);
    jpeg_finish_decompress(&info);
    return true;
}

} // namespace

// data and ranges are kept as pointers, so both must stay valid until decoding ends.
JpegLibraryDecoder::JpegLibraryDecoder(const uint8_t *data,
                                       const std::vector<JpegByteRange> *ranges)
    : state_(std::make_unique<JpegLibraryDecoderState>())
{
    state_->source.data = data;
    state_->source.ranges = ranges;
}

JpegLibraryDecoder::~JpegLibraryDecoder() = default;

Status JpegLibraryDecoder::readHeader(int numerator, int denominator, Smoothing smoothing)
{
    // A header that was read but warned of lost data is still refused.
    if (!readHeaderGuarded(*state_, numerator, denominator, smoothing == Smoothing::AsLibjpeg) ||
        state_->dataLost)
        return Status::GenericError;
    return Status::Ok;
}

bool JpegLibraryDecoder::progressive() const
{
    return state_->info.progressive_mode;
}

bool JpegLibraryDecoder::cmyk() const
{
    return state_->info.out_color_space == JCS_CMYK;
}

int JpegLibraryDecoder::componentCount() const
{
    return state_->info.num_components;
}

int JpegLibraryDecoder::transformSize(int component) const
{
    return state_->info.comp_info[component].DCT_scaled_size;
}

int JpegLibraryDecoder::outputWidth() const
{
    return int(state_->info.output_width);
}

int JpegLibraryDecoder::outputHeight() const
{
    return int(state_->info.output_height);
}

// Needs a successful readHeader, whose output dimensions size the image; every failure leaves the
// image empty.
Status JpegLibraryDecoder::decode(Image *image)
{
    *image = Image();
    if (const Status status = image->allocate(outputWidth(), outputHeight()); status != Status::Ok)
        return status;
    std::vector<JSAMPROW> rows;
    try {
        rows.resize(size_t(image->height()));
    } catch (const std::bad_alloc &) {
        *image = Image();
        return Status::OutOfMemory;
    }
    for (int y = 0; y < image->height(); ++y)
        rows[size_t(y)] = image->row(y);
    const bool decoded = decodeRowsGuarded(*state_, rows.data());
    if (decoded && !state_->dataLost)
        return Status::Ok;
    *image = Image();
    // OutOfMemory when the store's limit refused the coefficients or libjpeg ended on an
    // out-of-memory error; other failures and lost data give GenericError.
    if (state_->coefficients.refused || (!decoded && state_->errors.msg_code == JERR_OUT_OF_MEMORY))
        return Status::OutOfMemory;
    return Status::GenericError;
}

} // namespace gfx
