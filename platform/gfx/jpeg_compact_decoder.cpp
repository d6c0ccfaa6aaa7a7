// platform/gfx: reduced progressive decoding with the compact coefficient store, the scans of
// each component on a thread of their own and the output in parallel bands.
#include "platform/gfx/jpeg_compact_decoder.h"

#include "platform/gfx/jpeg_coefficients.h"
#include "platform/gfx/jpeg_huffman.h"
#include "platform/gfx/jpeg_scaled_transform.h"
#include "platform/gfx/jpeg_syntax.h"
#include "platform/gfx/parallel_bands.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>
#include <new>
#include <vector>

namespace gfx {

namespace {

// takesFile compares the frame marker with this value. Any other frame type is declined with
// nullopt rather than failed.
constexpr uint8_t progressiveHuffmanFrame = 0xC2;

struct FrameComponent
{
    int id = 0;
    int horizontalSampling = 1;
    int verticalSampling = 1;
    int quantizationTable = 0;
    // Set at the component's first scan. After that, a later DQT segment for the same table index
    // no longer changes quantization.
    bool quantizationLatched = false;
    std::array<uint16_t, 64> quantization{};
};

// The tables and restart interval in force at one scan.
struct ScanSetting
{
    int restartInterval = 0;
    std::vector<HuffmanTable> tables; // the DC tables by scan component, or the AC table
};

// What the segments before and between the scans define, collected during the layout walk.
class HeaderReader
{
public:
    // readJpegLayout calls this for every segment in file order, and false fails the walk. The
    // cases are the DHT, DQT, DRI, APP0, APP14 and SOS markers; all other segments are accepted
    // unread.
    bool visit(uint8_t marker, const uint8_t *segment, size_t length)
    {
        if (isJpegFrameMarker(marker))
            return readFrame(marker, segment, length);
        switch (marker) {
        case 0xC4:
            return readHuffmanTables(segment, length);
        case 0xDB:
            return readQuantizationTables(segment, length);
        case 0xDD:
            if (length != 2)
                return false;
            // The interval is big-endian. It is copied into each later scan's setting, so a DRI
            // between scans changes only the scans after it.
            restartInterval_ = segment[0] << 8 | segment[1];
            return true;
        // The colour space is settled by the segments before the first scan, as libjpeg
        // settles it when it reads the header; later ones change nothing.
        case 0xE0:
            // The five compared bytes include the identifier's terminating zero.
            if (scans.empty() && length >= 14 && std::memcmp(segment, "JFIF", 5) == 0)
                sawJfif = true;
            return true;
        case 0xEE:
            if (scans.empty() && length >= 12 && std::memcmp(segment, "Adobe", 5) == 0) {
                sawAdobe = true;
                // segment[11] is the transform byte of the Adobe segment, and the length check
                // makes sure it exists.
                adobeTransform = segment[11];
            }
            return true;
        case 0xDA:
            return readScanHeader(segment, length);
        default:
            return true;
        }
    }

    uint8_t frameMarker = 0;
    int precision = 0;
    int width = 0;
    int height = 0;
    std::vector<FrameComponent> components;
    bool sawJfif = false;
    bool sawAdobe = false;
    int adobeTransform = 0;
    bool quantizationMissing = false;
    // A setting is pushed for every scan header, valid or not, so scans[i] belongs to
    // layout.scans[i]. decodeCompact declines the file when the two counts differ.
    std::vector<ScanSetting> scans;

private:
    bool readFrame(uint8_t marker, const uint8_t *segment, size_t length)
    {
        // The layout walk has checked the component count against the length.
        if (length < 6)
            return false;
        frameMarker = marker;
        precision = segment[0];
        height = segment[1] << 8 | segment[2];
        width = segment[3] << 8 | segment[4];
        const int count = segment[5];
        if (length < size_t(6 + 3 * count))
            return false;
        for (int i = 0; i < count; ++i) {
            FrameComponent component;
            component.id = segment[6 + 3 * i];
            // Each sampling byte holds the horizontal factor in its high nibble and the vertical
            // factor in its low nibble. takesFile checks their range later.
            component.horizontalSampling = segment[7 + 3 * i] >> 4;
            component.verticalSampling = segment[7 + 3 * i] & 15;
            component.quantizationTable = segment[8 + 3 * i];
            components.push_back(component);
        }
        return true;
    }

    // A DHT segment may hold several tables. Each is a class/index byte, 16 code counts and then
    // that many symbols, so counts adding up to 12 make an entry of 29 bytes.
    bool readHuffmanTables(const uint8_t *segment, size_t length)
    {
        size_t at = 0;
        while (at < length) {
            // This is checked before the counts are read, so a truncated entry fails the walk
            // instead of reading past the segment.
            if (length - at < 17)
                return false;
            // Class 0 is DC and class 1 is AC. A later table with the same class and index
            // replaces the earlier one for the scans after it.
            const int tableClass = segment[at] >> 4, index = segment[at] & 15;
            if (tableClass > 1 || index > 3)
                return false;
            const uint8_t *counts = segment + at + 1;
            size_t total = 0;
            for (int i = 0; i < 16; ++i)
                total += counts[i];
            if (total > 256 || length - at - 17 < total)
                return false;
            HuffmanTable &table =
                tableClass == 0 ? dcTables_[size_t(index)] : acTables_[size_t(index)];
            // A table that cannot be built stays undefined: a scan that uses it fails.
            buildHuffmanTable(counts, segment + at + 17, &table);
            at += 17 + total;
        }
        return true;
    }

    // Each entry is one precision/index byte followed by 64 values, one byte each for precision 0
    // or two big-endian bytes each for precision 1. Values are kept in segment order.
    bool readQuantizationTables(const uint8_t *segment, size_t length)
    {
        size_t at = 0;
        while (at < length) {
            const int wide = segment[at] >> 4, index = segment[at] & 15;
            if (wide > 1 || index > 3)
                return false;
            const size_t bytes = wide ? 128 : 64;
            // at is below length here, so length - at - 1 cannot wrap.
            if (length - at - 1 < bytes)
                return false;
            std::array<uint16_t, 64> &table = quantization_[size_t(index)];
            for (size_t k = 0; k < 64; ++k)
                table[k] = wide ? uint16_t(segment[at + 1 + 2 * k] << 8 | segment[at + 2 + 2 * k])
                                : segment[at + 1 + k];
            quantizationDefined_[size_t(index)] = true;
            at += 1 + bytes;
        }
        return true;
    }

    bool readScanHeader(const uint8_t *segment, size_t length)
    {
        ScanSetting setting;
        setting.restartInterval = restartInterval_;
        // An invalid header fails the layout walk right after this.
        if (length < 1 || length < size_t(1 + 2 * segment[0] + 3) || segment[0] > 4) {
            scans.push_back(std::move(setting));
            return true;
        }
        const int count = segment[0];
        const uint8_t *parameters = segment + 1 + 2 * count;
        // parameters holds Ss, Se and the Ah/Al byte. A DC first scan has Ss 0 and Ah 0, a DC
        // refinement has Ss 0 and no tables here, and an AC scan (Ss non-zero) takes only its
        // first component's AC table.
        const bool dcFirst = parameters[0] == 0 && (parameters[2] >> 4) == 0;
        const bool ac = parameters[0] != 0;
        for (int i = 0; i < count; ++i) {
            const int id = segment[1 + 2 * i];
            for (FrameComponent &component : components) {
                if (component.id != id || component.quantizationLatched)
                    continue;
                // As decoders do: a component's table is taken at its first scan.
                const int table = component.quantizationTable;
                if (table > 3 || !quantizationDefined_[size_t(table)]) {
                    // This is not an error yet. The flag is checked only after takesFile, so a
                    // file this decoder declines is still left to libjpeg.
                    quantizationMissing = true;
                } else {
                    component.quantization = quantization_[size_t(table)];
                    component.quantizationLatched = true;
                }
            }
            const int dcIndex = segment[2 + 2 * i] >> 4, acIndex = segment[2 + 2 * i] & 15;
            // A table index above 3 maps to this undefined table, which planScans rejects if the
            // scan is to be read.
            const HuffmanTable undefined;
            if (dcFirst)
                setting.tables.push_back(dcIndex <= 3 ? dcTables_[size_t(dcIndex)] : undefined);
            if (ac && i == 0)
                setting.tables.push_back(acIndex <= 3 ? acTables_[size_t(acIndex)] : undefined);
        }
        scans.push_back(std::move(setting));
        return true;
    }

    int restartInterval_ = 0;
    std::array<HuffmanTable, 4> dcTables_{};
    std::array<HuffmanTable, 4> acTables_{};
    std::array<std::array<uint16_t, 64>, 4> quantization_{};
    std::array<bool, 4> quantizationDefined_{};
};

// For non-negative values: 5120 by 16 gives 320 and 5121 by 16 gives 321.
int divideRoundingUp(int numerator, int denominator)
{
    return (numerator + denominator - 1) / denominator;
}

bool takesFile(const HeaderReader &header, int eighths)
{
    // eighths is the output scale in eighths, so 1, 2 and 4 give 1/8, 1/4 and 1/2.
    if (eighths != 1 && eighths != 2 && eighths != 4)
        return false;
    if (header.frameMarker != progressiveHuffmanFrame || header.precision != 8)
        return false;
    // A single component is taken whatever its sampling factors, because geometryOf and
    // componentsOf treat it as one block per MCU.
    if (header.components.size() == 1)
        return true;
    if (header.components.size() != 3)
        return false;
    // Three components hold YCbCr unless, without JFIF, an Adobe segment says otherwise or
    // (without either) they are named R, G, B.
    if (!header.sawJfif) {
        if (header.sawAdobe && header.adobeTransform != 1)
            return false;
        if (!header.sawAdobe && header.components[0].id == 'R' && header.components[1].id == 'G' &&
            header.components[2].id == 'B')
            return false;
    }
    // For example, 4:2:0 sampling (Y at 2x2, Cb and Cr at 1x1) gives 4 + 1 + 1 = 6 blocks.
    int blocksPerMcu = 0;
    for (const FrameComponent &component : header.components) {
        if (component.horizontalSampling < 1 || component.horizontalSampling > 2 ||
            component.verticalSampling < 1 || component.verticalSampling > 2)
            return false;
        blocksPerMcu += component.horizontalSampling * component.verticalSampling;
    }
    // The format allows at most ten blocks in an MCU; libjpeg refuses more.
    return blocksPerMcu <= 10;
}

// A component with the size of its reduced transform, which for a component sampled more
// coarsely is larger, so that every plane comes out at the size of the output.
struct Component
{
    // Each block of this component yields transformColumns by transformRows pixels. At eighths 4
    // with 4:2:0, a luma block gives 4x4 and a chroma block gives 4*2/1 = 8 by 8, because a chroma
    // block covers twice the image width and height.
    ComponentCoefficients coefficients;
    int transformColumns = 0;
    int transformRows = 0;
};

struct Geometry
{
    McuGrid grid;
    int maximumHorizontal = 1;
    int maximumVertical = 1;
};

Geometry geometryOf(const HeaderReader &header)
{
    int maximumHorizontal = 1, maximumVertical = 1;
    // One component alone has one block an MCU, whatever its factors say.
    if (header.components.size() > 1) {
        for (const FrameComponent &component : header.components) {
            maximumHorizontal = std::max(maximumHorizontal, component.horizontalSampling);
            maximumVertical = std::max(maximumVertical, component.verticalSampling);
        }
    }
    // An MCU covers 8 times the largest factors in pixels. 5120x2880 gives 320x180 MCUs at 4:2:0
    // and 640x360 at 4:4:4.
    return {{divideRoundingUp(header.width, 8 * maximumHorizontal),
             divideRoundingUp(header.height, 8 * maximumVertical)},
            maximumHorizontal,
            maximumVertical};
}

std::vector<Component> componentsOf(const HeaderReader &header, int eighths)
{
    const Geometry geometry = geometryOf(header);
    const bool interleaved = header.components.size() > 1;
    const int maximumHorizontal = geometry.maximumHorizontal;
    const int maximumVertical = geometry.maximumVertical;

    std::vector<Component> components(header.components.size());
    for (size_t c = 0; c < components.size(); ++c) {
        const FrameComponent &frame = header.components[c];
        const int horizontal = interleaved ? frame.horizontalSampling : 1;
        const int vertical = interleaved ? frame.verticalSampling : 1;
        ComponentCoefficients &coefficients = components[c].coefficients;
        coefficients.horizontalSampling = horizontal;
        coefficients.verticalSampling = vertical;
        // blocksWide counts the blocks holding image data, while storedWide counts every block of
        // the MCU grid. For width 5121 at 4:2:0, chroma has ceil(ceil(5121/2)/8) = 321 blocks and
        // 321 stored; luma has 641 blocks and 642 stored.
        coefficients.blocksWide =
            divideRoundingUp(divideRoundingUp(header.width * horizontal, maximumHorizontal), 8);
        coefficients.blocksHigh =
            divideRoundingUp(divideRoundingUp(header.height * vertical, maximumVertical), 8);
        coefficients.storedWide = geometry.grid.across * horizontal;
        coefficients.storedHigh = geometry.grid.down * vertical;
        // The division is exact because the factors are 1 or 2 and never above the maximum. So an
        // MCU yields eighths times the maximum pixels in each direction in every plane.
        components[c].transformColumns = eighths * maximumHorizontal / horizontal;
        components[c].transformRows = eighths * maximumVertical / vertical;
    }
    return components;
}

struct ScanPlan
{
    std::vector<CoefficientScan> dcScans;
    std::vector<std::vector<CoefficientScan>> acScans; // by component
    std::vector<uint64_t> keep;                        // the coefficients to keep, by component
};

// The scans to decode, with their tables, and the coefficients they fill that the transforms
// read. GenericError when a scan to decode lacks a table.
Status planScans(const uint8_t *data, const JpegLayout &layout, const HeaderReader &header,
                 const std::vector<Component> &components, ScanPlan *plan, ReducedJpeg *result)
{
    // This builds one mask per component from its transform size. chooseScans turns these masks
    // into one read flag per scan of the layout.
    std::vector<uint64_t> needed;
    for (const Component &component : components)
        needed.push_back(lowFrequencyCorner(component.transformColumns, component.transformRows));
    const std::vector<bool> read = chooseScans(layout.scans, needed);

    plan->acScans.resize(components.size());
    plan->keep.assign(components.size(), 0);
    std::vector<uint64_t> refined(components.size(), 0);
    for (size_t i = 0; i < layout.scans.size(); ++i) {
        (read[i] ? result->scansRead : result->scansSkipped)++;
        if (!read[i])
            continue;
        const JpegScan &scan = layout.scans[i];
        const ScanSetting &setting = header.scans[i];
        // Only scans to be read need their tables, so an undefined table in a skipped scan does no
        // harm.
        for (const HuffmanTable &table : setting.tables) {
            if (!table.defined)
                return Status::GenericError;
        }
        CoefficientScan decoded;
        decoded.data = data;
        decoded.begin = scan.dataStart;
        decoded.end = scan.end;
        decoded.restartInterval = setting.restartInterval;
        decoded.componentCount = scan.componentCount;
        decoded.components = scan.components;
        decoded.spectralStart = scan.spectralStart;
        decoded.spectralEnd = scan.spectralEnd;
        decoded.successiveHigh = scan.successiveHigh;
        decoded.successiveLow = scan.successiveLow;
        if (scan.spectralStart == 0) {
            if (scan.successiveHigh == 0) {
                for (int c = 0; c < scan.componentCount; ++c)
                    decoded.dcTables[size_t(c)] = &setting.tables[size_t(c)];
            }
            plan->dcScans.push_back(decoded);
            continue;
        }
        decoded.acTable = &setting.tables[0];
        // A progressive AC scan has one component; its entry is used here as an index into
        // components.
        const size_t component = size_t(scan.components[0]);
        const uint64_t band = jpegBandMask(scan.spectralStart, scan.spectralEnd);
        plan->keep[component] |= band;
        // A refinement needs to know which coefficients of its whole band are non-zero.
        if (scan.successiveHigh != 0)
            refined[component] |= band;
        plan->acScans[component].push_back(decoded);
    }
    // Bits of first scans beyond what the transform reads are dropped, but refinement bands stay
    // whole. If a first scan and a refinement both cover 1..5 and the transform reads 1..2, all of
    // 1..5 is kept; without the refinement only 1..2 would be.
    for (size_t c = 0; c < components.size(); ++c)
        plan->keep[c] =
            (plan->keep[c] & coefficientsReadByScaledTransform(components[c].transformColumns,
                                                               components[c].transformRows)) |
            refined[c];
    return Status::Ok;
}

// The DC scans on one thread, the AC scans of each component on another. False when a scan
// was damaged: its blocks then hold no data from the file.
bool decodeScans(const ScanPlan &plan, const McuGrid &grid, std::vector<Component> &components)
{
    std::vector<ComponentCoefficients *> coefficients;
    for (Component &component : components)
        coefficients.push_back(&component.coefficients);
    // One flag per task, held as char rather than in a vector<bool>. The packed bits of a
    // vector<bool> would make concurrent writes to different flags touch the same byte.
    std::vector<char> damaged(components.size() + 1, 0);
    // Task 0 takes every DC scan and task c+1 takes the AC scans of component c. Within a task the
    // scans run in file order, so a refinement follows the scans it refines.
    runInBands(int(components.size()) + 1, 1, [&](int begin, int end) {
        for (int task = begin; task < end; ++task) {
            if (task == 0) {
                for (const CoefficientScan &scan : plan.dcScans) {
                    if (!decodeDcScan(scan, grid, coefficients)) {
                        damaged[0] = 1;
                        // Later scans of the same task are skipped, while the other tasks still
                        // run to their end.
                        break;
                    }
                }
            } else {
                for (const CoefficientScan &scan : plan.acScans[size_t(task - 1)]) {
                    if (!decodeAcScan(scan, &components[size_t(task - 1)].coefficients)) {
                        damaged[size_t(task)] = 1;
                        break;
                    }
                }
            }
        }
        return true;
    });
    return std::find(damaged.begin(), damaged.end(), 1) == damaged.end();
}

struct Plane
{
    // These are one component's pixels at its transform size: storedWide*transformColumns wide and
    // storedHigh*transformRows high.
    std::unique_ptr<uint8_t[]> pixels;
    ptrdiff_t stride = 0;
};

// Transforms and converts bands of MCU rows in parallel.
Status writeImage(const HeaderReader &header, int eighths, const std::vector<Component> &components,
                  Image *image)
{
    const Geometry geometry = geometryOf(header);
    const int outputWidth = divideRoundingUp(header.width * eighths, 8);
    const int outputHeight = divideRoundingUp(header.height * eighths, 8);
    if (const Status status = image->allocate(outputWidth, outputHeight); status != Status::Ok)
        return status;
    std::vector<ScaledTransform> transforms;
    std::vector<Plane> planes(components.size());
    for (size_t c = 0; c < components.size(); ++c) {
        const Component &component = components[c];
        const ComponentCoefficients &coefficients = component.coefficients;
        transforms.emplace_back(component.transformColumns, component.transformRows,
                                header.components[c].quantization, coefficients.slotOfCoefficient,
                                coefficients.slotCount);
        Plane &plane = planes[c];
        // For 5120x2880 at 4:2:0 and eighths 4, luma gives 640 blocks times 4 and chroma gives 320
        // times 8, both 2560, which is the output width. Whole-MCU padding makes a plane wider
        // only when the width is not a multiple of the MCU.
        plane.stride = ptrdiff_t(coefficients.storedWide) * component.transformColumns;
        plane.pixels.reset(new (std::nothrow)
                               uint8_t[size_t(plane.stride) * size_t(coefficients.storedHigh) *
                                       size_t(component.transformRows)]);
        if (!plane.pixels)
            return Status::OutOfMemory;
    }

    const YCbCrToBgra colors;
    const int rowsPerMcu = eighths * geometry.maximumVertical;
    // Each band gets at least about 64K output pixels. For example, output width 2560 with 8 rows
    // per MCU gives 20480 pixels per MCU row, so a band has at least 3 MCU rows.
    const int minimumMcuRows = std::max(1, (64 * 1024) / std::max(1, outputWidth * rowsPerMcu));
    auto planeRow = [&planes](size_t c, int y) {
        return planes[c].pixels.get() + ptrdiff_t(y) * planes[c].stride;
    };
    // MCU row m covers block rows m*v up to m*v+v-1 of a component, which land on plane rows
    // m*rowsPerMcu up to (m+1)*rowsPerMcu in every plane. So a band converts only rows it
    // transformed itself, and no two bands share a row.
    runInBands(geometry.grid.down, minimumMcuRows, [&](int begin, int end) {
        for (size_t c = 0; c < components.size(); ++c) {
            const ComponentCoefficients &coefficients = components[c].coefficients;
            const ScaledTransform &transform = transforms[c];
            for (int row = begin * coefficients.verticalSampling;
                 row < end * coefficients.verticalSampling; ++row) {
                const int16_t *dc = coefficients.dc + ptrdiff_t(row) * coefficients.storedWide;
                uint8_t *output = planeRow(c, row * transform.rows());
                for (int column = 0; column < coefficients.storedWide; ++column)
                    transform.apply(
                        dc[column],
                        coefficients.slotCount > 0 ? coefficients.blockAc(row, column) : nullptr,
                        output + ptrdiff_t(column) * transform.columns(), planes[c].stride);
            }
        }
        // The last MCU row can reach below the image. Its padding rows are transformed but not
        // converted.
        const int lastRow = std::min(outputHeight, end * rowsPerMcu);
        for (int y = begin * rowsPerMcu; y < lastRow; ++y) {
            if (components.size() == 1)
                grayToBgraRow(planeRow(0, y), outputWidth, image->row(y));
            else
                colors.convertRow(planeRow(0, y), planeRow(1, y), planeRow(2, y), outputWidth,
                                  image->row(y));
        }
        return true;
    });
    return Status::Ok;
}

std::optional<Status> decodeCompact(const uint8_t *data, size_t size, int eighths,
                                    ReducedJpeg *result)
{
    HeaderReader header;
    JpegLayout layout;
    // The walk's callbacks fill header, so every check below sees the segments of the whole file.
    const Status walked = readJpegLayout(
        data, size, &layout, [&header](uint8_t marker, const uint8_t *segment, size_t length) {
            return header.visit(marker, segment, length);
        });
    if (walked != Status::Ok)
        return walked;
    // This runs before the decline tests, so a file whose scans do not cover the frame fails even
    // when this decoder would not take it.
    if (!jpegScansCoverFrame(layout))
        return Status::GenericError;
    // nullopt hands the file back to the caller. A first scan that is not a DC scan, or scan
    // headers that do not pair one to one with the layout's scans, are declined the same way.
    if (!takesFile(header, eighths) || !layout.progressive ||
        layout.scans.front().spectralStart != 0 || header.scans.size() != layout.scans.size())
        return std::nullopt;
    // Only now, for a file this decoder takes, is an undefined quantization table an error.
    if (header.quantizationMissing)
        return Status::GenericError;

    std::vector<Component> components = componentsOf(header, eighths);
    ScanPlan plan;
    if (const Status status = planScans(data, layout, header, components, &plan, result);
        status != Status::Ok)
        return status;
    // Allocation follows planning because keep decides how many AC slots each block holds.
    for (size_t c = 0; c < components.size(); ++c) {
        if (const Status status = components[c].coefficients.allocate(plan.keep[c]);
            status != Status::Ok)
            return status;
    }
    // A damaged scan fails the whole decode, and no partial image is written.
    if (!decodeScans(plan, geometryOf(header).grid, components))
        return Status::GenericError;
    return writeImage(header, eighths, components, &result->pixels);
}

} // namespace

std::optional<Status> decodeCompactProgressiveJpeg(const uint8_t *data, size_t size, int eighths,
                                                   ReducedJpeg *result)
{
    *result = ReducedJpeg();
    // Throwing allocations, such as vector growth, end as OutOfMemory with the result cleared.
    // Plane buffers use nothrow new and report OutOfMemory themselves.
    try {
        const std::optional<Status> status = decodeCompact(data, size, eighths, result);
        // A declined file leaves the result as new, scan counts included, for whatever decoder
        // runs next. A failed one keeps the counts but drops the pixels.
        if (!status)
            *result = ReducedJpeg();
        else if (*status != Status::Ok)
            result->pixels = Image();
        return status;
    } catch (const std::bad_alloc &) {
        *result = ReducedJpeg();
        return Status::OutOfMemory;
    }
}

} // namespace gfx
