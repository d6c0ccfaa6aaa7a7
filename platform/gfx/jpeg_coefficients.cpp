// platform/gfx: progressive scan decoding (DC first and refinement, AC first and refinement)
// into the compact coefficient store.
#include "platform/gfx/jpeg_coefficients.h"

namespace gfx {

// Bit k of keep (k from 1 to 63) keeps AC coefficient k; kept indices get consecutive slots, and
// bit 0 is ignored because DC is stored apart. For example, keep bits 1, 2 and 5 map to slots 0, 1
// and 2, with slotCount 3.
Status ComponentCoefficients::allocate(uint64_t keep)
{
    slotOfCoefficient.fill(-1);
    slotCount = 0;
    for (int k = 1; k < 64; ++k) {
        if (keep & (uint64_t(1) << k))
            slotOfCoefficient[size_t(k)] = int8_t(slotCount++);
    }
    // Each stored block has one DC value and slotCount AC values, all int16_t.
    const size_t blocks = size_t(storedWide) * size_t(storedHigh);
    if (!dcMemory_.allocate(blocks * sizeof(int16_t)) ||
        !acMemory_.allocate(blocks * size_t(slotCount) * sizeof(int16_t)))
        return Status::OutOfMemory;
    dc = static_cast<int16_t *>(dcMemory_.data());
    // With no AC coefficient kept, ac stays null and no AC storage is used.
    ac = slotCount > 0 ? static_cast<int16_t *>(acMemory_.data()) : nullptr;
    return Status::Ok;
}

namespace {

// Walks `across` x `down` MCUs in order with the scan's restart intervals: at the end of each
// interval the reader goes on after the restart marker and onRestart() resets what the scan
// carries from one MCU to the next. decodeMcu(row, column) returns false for damaged data.
// False when an MCU was damaged or the reader ran past the data or lost a restart marker: the
// scan did not code every one of its blocks.
template<typename OnRestart, typename DecodeMcu>
bool walkMcus(const CoefficientScan &scan, int across, int down, BitReader &reader,
              OnRestart onRestart, DecodeMcu decodeMcu)
{
    // An interval of 0 means the scan has no restart markers. Otherwise left counts the MCUs
    // remaining in the current interval; with an interval of 4, the restart is taken just before
    // MCU 4, MCU 8 and so on.
    const int interval = scan.restartInterval;
    int left = interval;
    for (int row = 0; row < down; ++row) {
        for (int column = 0; column < across; ++column) {
            if (interval > 0) {
                if (left == 0) {
                    // A damaged reader cannot be resynchronised, so the scan fails instead of
                    // restarting.
                    if (reader.damaged())
                        return false;
                    reader.restart();
                    onRestart();
                    left = interval;
                }
                --left;
            }
            if (!decodeMcu(row, column))
                return false;
        }
    }
    // This catches damage found in the final interval, after which no restart check runs.
    return !reader.damaged();
}

int16_t shiftedValue(uint32_t value, int shift)
{
    // Shifting an unsigned value avoids undefined behaviour for negative coefficients; the cast
    // then keeps the low 16 bits.
    return int16_t(value << shift); // wraps like the 16-bit store it is
}

bool decodeAcFirst(const CoefficientScan &scan, ComponentCoefficients *component)
{
    BitReader reader(scan.data, scan.begin, scan.end);
    const HuffmanTable &table = *scan.acTable;
    const int low = scan.successiveLow;
    const int8_t *slots = component->slotOfCoefficient.data();
    int endOfBandRun = 0;
    auto decodeBlock = [&](int row, int column) {
        // Blocks inside an end-of-band run have no further coefficients in this band, so they
        // consume no bits.
        if (endOfBandRun > 0) {
            --endOfBandRun;
            return true;
        }
        int16_t *block = component->blockAc(row, column);
        for (int k = scan.spectralStart; k <= scan.spectralEnd;) {
            // A nonzero result packs a short code: the low 4 bits are the bits to skip, bits 4 to
            // 7 the zero run, and bits 8 and up the signed value. Zero sends the decode to the
            // general path below.
            if (const int32_t known = reader.peekShortCoefficient(table); known != 0) {
                reader.skip(known & 15);
                k += (known >> 4) & 15;
                if (k > scan.spectralEnd)
                    return false;
                // Coefficients without a slot are still decoded, to keep the bit position right,
                // but their values are dropped.
                if (slots[k] >= 0)
                    block[slots[k]] = shiftedValue(uint32_t(known >> 8), low);
                ++k;
                continue;
            }
            const int symbol = reader.decode(table);
            if (symbol < 0)
                return false;
            // A symbol with size 0 and run 15 is ZRL, meaning 16 zeros. Any other size-0 symbol
            // starts an end-of-band run.
            const int run = symbol >> 4, size = symbol & 15;
            if (size != 0) {
                k += run;
                if (k > scan.spectralEnd)
                    return false;
                const int32_t value = reader.extended(size);
                if (slots[k] >= 0)
                    block[slots[k]] = shiftedValue(uint32_t(value), low);
                ++k;
            } else if (run == 15) {
                k += 16;
            } else {
                // The run covers 2^run blocks plus the extra bits, minus this block. Run 2 with
                // extra bits 01 gives 4 + 1 - 1 = 4 later blocks skipped.
                endOfBandRun = (1 << run) - 1 + int(reader.bits(run));
                break;
            }
        }
        return true;
    };
    // AC scans hold one component and walk its own blocks; a restart clears the pending
    // end-of-band run.
    return walkMcus(
        scan, component->blocksWide, component->blocksHigh, reader,
        [&endOfBandRun] { endOfBandRun = 0; }, decodeBlock);
}

bool decodeAcRefinement(const CoefficientScan &scan, ComponentCoefficients *component)
{
    const int8_t *slots = component->slotOfCoefficient.data();
    for (int k = scan.spectralStart; k <= scan.spectralEnd; ++k) {
        // If any coefficient of the band has no slot, the scan is not read at all, and the result
        // reports success.
        if (slots[k] < 0)
            return true; // the caller keeps every coefficient of a refined band
    }
    BitReader reader(scan.data, scan.begin, scan.end);
    const HuffmanTable &table = *scan.acTable;
    // positive is the single bit this scan refines, for example 2 for successiveLow 1.
    const int16_t positive = int16_t(1 << scan.successiveLow);
    const int16_t negative = int16_t(-positive);
    auto refine = [&reader, positive, negative](int16_t &coefficient) {
        // A correction bit only matters for a coefficient that lacks this bit; it moves the
        // magnitude away from zero, so the sign is kept.
        if (reader.bit() != 0 && (coefficient & positive) == 0)
            coefficient = int16_t(coefficient + (coefficient >= 0 ? positive : negative));
    };
    int endOfBandRun = 0;
    auto decodeBlock = [&](int row, int column) {
        int16_t *block = component->blockAc(row, column);
        int k = scan.spectralStart;
        // Inside an end-of-band run the block reads no symbols; its nonzero coefficients only get
        // correction bits below.
        if (endOfBandRun == 0) {
            for (; k <= scan.spectralEnd; ++k) {
                const int symbol = reader.decode(table);
                if (symbol < 0)
                    return false;
                int run = symbol >> 4;
                const int size = symbol & 15;
                int16_t newValue = 0;
                if (size != 0) {
                    // A new coefficient always has magnitude 1 << successiveLow, and one bit gives
                    // its sign.
                    newValue = reader.bit() != 0 ? positive : negative;
                } else if (run != 15) {
                    // Unlike the first AC scan, this count still includes the current block; the
                    // decrement below consumes it.
                    endOfBandRun = (1 << run) + int(reader.bits(run));
                    break;
                }
                // Coefficients already non-zero get a correction bit; `run` zero ones are
                // passed over before the new coefficient (or, after ZRL, 16 of them).
                for (; k <= scan.spectralEnd; ++k) {
                    // The inner loop stops on the zero coefficient that receives the new value,
                    // after passing run zeros and correcting every nonzero coefficient on the way.
                    int16_t &coefficient = block[slots[k]];
                    if (coefficient != 0)
                        refine(coefficient);
                    else if (--run < 0)
                        break;
                }
                if (newValue != 0) {
                    // A new value past the end of the band means the data is damaged.
                    if (k > scan.spectralEnd)
                        return false;
                    block[slots[k]] = newValue;
                }
            }
        }
        // The rest of the band in this block, or all of it inside a run, gets correction bits for
        // its nonzero coefficients.
        if (endOfBandRun > 0) {
            for (; k <= scan.spectralEnd; ++k) {
                int16_t &coefficient = block[slots[k]];
                if (coefficient != 0)
                    refine(coefficient);
            }
            --endOfBandRun;
        }
        return true;
    };
    return walkMcus(
        scan, component->blocksWide, component->blocksHigh, reader,
        [&endOfBandRun] { endOfBandRun = 0; }, decodeBlock);
}

} // namespace

bool decodeDcScan(const CoefficientScan &scan, const McuGrid &grid,
                  std::span<ComponentCoefficients *const> components)
{
    BitReader reader(scan.data, scan.begin, scan.end);
    const int low = scan.successiveLow;
    // A successiveHigh of 0 marks the first DC scan; later scans each add one bit.
    const bool first = scan.successiveHigh == 0;
    // There is one DC predictor per component in the scan (at most four). Unsigned sums wrap
    // without undefined behaviour.
    std::array<uint32_t, 4> predictions{};

    auto decodeBlock = [&](int index, int row, int column) {
        const ComponentCoefficients &component =
            *components[size_t(scan.components[size_t(index)])];
        // DC values are stored row by row with storedWide entries per row.
        int16_t &dc = component.dc[size_t(row) * size_t(component.storedWide) + size_t(column)];
        if (!first) {
            // A refinement scan reads one bit per block and ORs it into bit successiveLow.
            if (reader.bit() != 0)
                dc = int16_t(dc | (1 << low));
            return true;
        }
        const int size = reader.decode(*scan.dcTables[size_t(index)]);
        // A DC difference size above 15 cannot be valid, so the block counts as damaged.
        if (size < 0 || size > 15)
            return false;
        // Each DC value is coded as a difference from the previous block of the same component in
        // this scan.
        predictions[size_t(index)] += uint32_t(reader.extended(size));
        dc = shiftedValue(predictions[size_t(index)], low);
        return true;
    };
    // At each restart the predictors return to zero.
    auto restart = [&predictions] { predictions.fill(0); };

    if (scan.componentCount == 1) {
        // A scan of one component walks that component's own blocks, one block an MCU.
        const ComponentCoefficients &component = *components[size_t(scan.components[0])];
        return walkMcus(scan, component.blocksWide, component.blocksHigh, reader, restart,
                        [&](int row, int column) { return decodeBlock(0, row, column); });
    }
    // Interleaved scans walk the frame's MCU grid; each MCU holds horizontalSampling x
    // verticalSampling blocks of each component in scan order. With 2x2 sampling, MCU (1, 3)
    // covers block rows 2 to 3 and columns 6 to 7.
    return walkMcus(scan, grid.across, grid.down, reader, restart, [&](int mcuRow, int mcuColumn) {
        for (int index = 0; index < scan.componentCount; ++index) {
            const ComponentCoefficients &component =
                *components[size_t(scan.components[size_t(index)])];
            for (int v = 0; v < component.verticalSampling; ++v) {
                for (int h = 0; h < component.horizontalSampling; ++h) {
                    if (!decodeBlock(index, mcuRow * component.verticalSampling + v,
                                     mcuColumn * component.horizontalSampling + h))
                        return false;
                }
            }
        }
        return true;
    });
}

bool decodeAcScan(const CoefficientScan &scan, ComponentCoefficients *component)
{
    // A successiveHigh of 0 marks the band's first scan; any other value marks a refinement that
    // adds one bit.
    if (scan.successiveHigh == 0)
        return decodeAcFirst(scan, component);
    return decodeAcRefinement(scan, component);
}

} // namespace gfx
