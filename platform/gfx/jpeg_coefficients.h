// platform/gfx: the DCT coefficients of a progressive JPEG, decoded scan by scan into a store
// that keeps, per block, only the coefficients a reduced output reads.
//
// A whole-image coefficient buffer holds 64 coefficients for every block (88 MB for a
// 5120x2880 4:4:4 photograph), and every scan walks all of it: clearing and walking that
// memory costs more than the entropy decoding of the scans a reduced image needs. Here the DC
// values lie in a plane of their own and each block keeps only its chosen AC coefficients.
#pragma once

#include "platform/gfx/jpeg_huffman.h"
#include "platform/gfx/status.h"
#include "platform/gfx/zeroed_memory.h"

#include <array>
#include <cstdint>
#include <span>

namespace gfx {

struct ComponentCoefficients
{
    int horizontalSampling = 1;
    int verticalSampling = 1;
    // The component's own blocks, which a scan of this component alone walks.
    int blocksWide = 0;
    int blocksHigh = 0;
    // Rounded up to whole MCUs of an interleaved scan.
    int storedWide = 0;
    int storedHigh = 0;
    // Zig-zag index -> slot in a block's AC coefficients, -1 for coefficients not kept.
    std::array<int8_t, 64> slotOfCoefficient{};
    int slotCount = 0;

private:
    ZeroedMemory dcMemory_;
    ZeroedMemory acMemory_;

public:
    int16_t *dc = nullptr; // storedWide x storedHigh
    int16_t *ac = nullptr; // slotCount per block, blocks as dc

    // Keeps the coefficients of `keep` (bit k = zig-zag index k; the DC is always kept) and
    // takes zeroed memory for them. OutOfMemory when it cannot be had.
    Status allocate(uint64_t keep);
    int16_t *blockAc(int row, int column) const
    {
        return ac + (size_t(row) * size_t(storedWide) + size_t(column)) * size_t(slotCount);
    }
};

// One scan as decoded: where its entropy-coded data lies, its parameters and its tables.
struct CoefficientScan
{
    const uint8_t *data = nullptr;
    size_t begin = 0; // first byte after the scan header
    size_t end = 0;   // the marker after the data
    int restartInterval = 0;
    int componentCount = 0;
    std::array<int, 4> components{};
    int spectralStart = 0;
    int spectralEnd = 0;
    int successiveHigh = 0;
    int successiveLow = 0;
    std::array<const HuffmanTable *, 4> dcTables{}; // per scan component, DC first scans
    const HuffmanTable *acTable = nullptr;          // AC scans
};

// The MCU grid of interleaved scans.
struct McuGrid
{
    int across = 0;
    int down = 0;
};

// Decodes one DC scan (first or refinement, one or more components) into the DC planes.
// False for damaged data (a code no table has, a value outside its band, data that ends
// before the last block, a lost restart marker): the scan then stops where the damage is.
bool decodeDcScan(const CoefficientScan &scan, const McuGrid &grid,
                  std::span<ComponentCoefficients *const> components);

// Decodes one AC scan (first or refinement) of one component. A refinement's band must lie in
// the kept coefficients: which of its bits are corrections depends on which coefficients are
// already non-zero. False for damaged data, as above.
bool decodeAcScan(const CoefficientScan &scan, ComponentCoefficients *component);

} // namespace gfx
