// platform/gfx: progressive scan decoding (DC first and refinement, AC first and refinement)
// into the compact coefficient store.
#include "platform/gfx/jpeg_coefficients.h"

namespace gfx {

Status ComponentCoefficients::allocate(uint64_t keep)
{
    slotOfCoefficient.fill(-1);
    slotCount = 0;
    for (int k = 1; k < 64; ++k) {
        if (keep & (uint64_t(1) << k))
            slotOfCoefficient[size_t(k)] = int8_t(slotCount++);
    }
    const size_t blocks = size_t(storedWide) * size_t(storedHigh);
    if (!dcMemory_.allocate(blocks * sizeof(int16_t)) ||
        !acMemory_.allocate(blocks * size_t(slotCount) * sizeof(int16_t)))
        return Status::OutOfMemory;
    dc = static_cast<int16_t *>(dcMemory_.data());
    ac = slotCount > 0 ? static_cast<int16_t *>(acMemory_.data()) : nullptr;
    return Status::Ok;
}

namespace {

// Counts the MCUs of a restart interval; at its end the reader goes past the restart marker
// and damage found in the interval before is forgotten.
class RestartCounter
{
public:
    explicit RestartCounter(int interval)
        : interval_(interval)
        , left_(interval)
    {}

    // Called before each MCU. False when the MCU lies in a damaged stretch and is skipped.
    bool beginMcu(BitReader &reader)
    {
        if (interval_ > 0) {
            if (left_ == 0) {
                reader.restart();
                left_ = interval_;
                damaged_ = false;
                restarted_ = true;
            }
            --left_;
        }
        return !damaged_;
    }
    // True once after a restart: predictions and end-of-band runs start again.
    bool takeRestart()
    {
        const bool restarted = restarted_;
        restarted_ = false;
        return restarted;
    }
    void markDamaged() { damaged_ = true; }
    // Without restarts, nothing after damage can be read.
    bool hopeless() const { return damaged_ && interval_ == 0; }

private:
    int interval_;
    int left_;
    bool damaged_ = false;
    bool restarted_ = false;
};

int16_t shiftedValue(uint32_t value, int shift)
{
    return int16_t(value << shift); // wraps like the 16-bit store it is
}

void decodeAcFirst(const CoefficientScan &scan, ComponentCoefficients *component)
{
    BitReader reader(scan.data, scan.begin, scan.end);
    RestartCounter restarts(scan.restartInterval);
    const HuffmanTable &table = *scan.acTable;
    const int low = scan.successiveLow;
    const int8_t *slots = component->slotOfCoefficient.data();
    int endOfBandRun = 0;
    for (int row = 0; row < component->blocksHigh; ++row) {
        for (int column = 0; column < component->blocksWide; ++column) {
            const bool readable = restarts.beginMcu(reader);
            if (restarts.takeRestart())
                endOfBandRun = 0;
            if (!readable) {
                if (restarts.hopeless())
                    return;
                continue;
            }
            if (endOfBandRun > 0) {
                --endOfBandRun;
                continue;
            }
            int16_t *block = component->blockAc(row, column);
            for (int k = scan.spectralStart; k <= scan.spectralEnd;) {
                if (const int32_t known = reader.peekShortCoefficient(table); known != 0) {
                    reader.skip(known & 15);
                    k += (known >> 4) & 15;
                    if (k > scan.spectralEnd) {
                        restarts.markDamaged();
                        break;
                    }
                    if (slots[k] >= 0)
                        block[slots[k]] = shiftedValue(uint32_t(known >> 8), low);
                    ++k;
                    continue;
                }
                const int symbol = reader.decode(table);
                if (symbol < 0) {
                    restarts.markDamaged();
                    break;
                }
                const int run = symbol >> 4, size = symbol & 15;
                if (size != 0) {
                    k += run;
                    if (k > scan.spectralEnd) {
                        restarts.markDamaged();
                        break;
                    }
                    const int32_t value = reader.extended(size);
                    if (slots[k] >= 0)
                        block[slots[k]] = shiftedValue(uint32_t(value), low);
                    ++k;
                } else if (run == 15) {
                    k += 16;
                } else {
                    endOfBandRun = (1 << run) - 1 + int(reader.bits(run));
                    break;
                }
            }
        }
    }
}

void decodeAcRefinement(const CoefficientScan &scan, ComponentCoefficients *component)
{
    const int8_t *slots = component->slotOfCoefficient.data();
    for (int k = scan.spectralStart; k <= scan.spectralEnd; ++k) {
        if (slots[k] < 0)
            return; // the caller keeps every coefficient of a refined band
    }
    BitReader reader(scan.data, scan.begin, scan.end);
    RestartCounter restarts(scan.restartInterval);
    const HuffmanTable &table = *scan.acTable;
    const int16_t positive = int16_t(1 << scan.successiveLow);
    const int16_t negative = int16_t(-positive);
    auto refine = [&reader, positive, negative](int16_t &coefficient) {
        if (reader.bit() != 0 && (coefficient & positive) == 0)
            coefficient = int16_t(coefficient + (coefficient >= 0 ? positive : negative));
    };
    int endOfBandRun = 0;
    for (int row = 0; row < component->blocksHigh; ++row) {
        for (int column = 0; column < component->blocksWide; ++column) {
            const bool readable = restarts.beginMcu(reader);
            if (restarts.takeRestart())
                endOfBandRun = 0;
            if (!readable) {
                if (restarts.hopeless())
                    return;
                continue;
            }
            int16_t *block = component->blockAc(row, column);
            int k = scan.spectralStart;
            bool damaged = false;
            if (endOfBandRun == 0) {
                for (; k <= scan.spectralEnd; ++k) {
                    const int symbol = reader.decode(table);
                    if (symbol < 0) {
                        damaged = true;
                        break;
                    }
                    int run = symbol >> 4;
                    const int size = symbol & 15;
                    int16_t newValue = 0;
                    if (size != 0) {
                        newValue = reader.bit() != 0 ? positive : negative;
                    } else if (run != 15) {
                        endOfBandRun = (1 << run) + int(reader.bits(run));
                        break;
                    }
                    // Coefficients already non-zero get a correction bit; `run` zero ones are
                    // passed over before the new coefficient (or, after ZRL, 16 of them).
                    for (; k <= scan.spectralEnd; ++k) {
                        int16_t &coefficient = block[slots[k]];
                        if (coefficient != 0)
                            refine(coefficient);
                        else if (--run < 0)
                            break;
                    }
                    if (newValue != 0) {
                        if (k > scan.spectralEnd) {
                            damaged = true;
                            break;
                        }
                        block[slots[k]] = newValue;
                    }
                }
            }
            if (damaged) {
                restarts.markDamaged();
                continue;
            }
            if (endOfBandRun > 0) {
                for (; k <= scan.spectralEnd; ++k) {
                    int16_t &coefficient = block[slots[k]];
                    if (coefficient != 0)
                        refine(coefficient);
                }
                --endOfBandRun;
            }
        }
    }
}

} // namespace

void decodeDcScan(const CoefficientScan &scan, const McuGrid &grid,
                  ComponentCoefficients *components)
{
    BitReader reader(scan.data, scan.begin, scan.end);
    RestartCounter restarts(scan.restartInterval);
    const int low = scan.successiveLow;
    const bool first = scan.successiveHigh == 0;
    std::array<uint32_t, 4> predictions{};

    auto decodeBlock = [&](int index, int row, int column) {
        const ComponentCoefficients &component = components[scan.components[size_t(index)]];
        int16_t &dc = component.dc[size_t(row) * size_t(component.storedWide) + size_t(column)];
        if (!first) {
            if (reader.bit() != 0)
                dc = int16_t(dc | (1 << low));
            return true;
        }
        const int size = reader.decode(*scan.dcTables[size_t(index)]);
        if (size < 0 || size > 15)
            return false;
        predictions[size_t(index)] += uint32_t(reader.extended(size));
        dc = shiftedValue(predictions[size_t(index)], low);
        return true;
    };

    auto beginMcu = [&]() {
        const bool readable = restarts.beginMcu(reader);
        if (restarts.takeRestart())
            predictions.fill(0);
        return readable;
    };

    if (scan.componentCount == 1) {
        const ComponentCoefficients &component = components[scan.components[0]];
        for (int row = 0; row < component.blocksHigh; ++row) {
            for (int column = 0; column < component.blocksWide; ++column) {
                if (!beginMcu()) {
                    if (restarts.hopeless())
                        return;
                    continue;
                }
                if (!decodeBlock(0, row, column))
                    restarts.markDamaged();
            }
        }
        return;
    }
    for (int mcuRow = 0; mcuRow < grid.down; ++mcuRow) {
        for (int mcuColumn = 0; mcuColumn < grid.across; ++mcuColumn) {
            if (!beginMcu()) {
                if (restarts.hopeless())
                    return;
                continue;
            }
            bool intact = true;
            for (int index = 0; index < scan.componentCount && intact; ++index) {
                const ComponentCoefficients &component = components[scan.components[size_t(index)]];
                for (int v = 0; v < component.verticalSampling && intact; ++v) {
                    for (int h = 0; h < component.horizontalSampling && intact; ++h)
                        intact = decodeBlock(index, mcuRow * component.verticalSampling + v,
                                             mcuColumn * component.horizontalSampling + h);
                }
            }
            if (!intact)
                restarts.markDamaged();
        }
    }
}

void decodeAcScan(const CoefficientScan &scan, ComponentCoefficients *component)
{
    if (scan.successiveHigh == 0)
        decodeAcFirst(scan, component);
    else
        decodeAcRefinement(scan, component);
}

} // namespace gfx
