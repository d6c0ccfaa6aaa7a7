// platform/gfx: canonical Huffman tables and the bit reader's refills.
#include "platform/gfx/jpeg_huffman.h"

namespace gfx {

// The table is reset first, so a build that returns false leaves defined unset, and planScans
// rejects any scan that uses it.
bool buildHuffmanTable(const uint8_t counts[16], const uint8_t *symbols, HuffmanTable *table)
{
    *table = HuffmanTable();
    int total = 0;
    for (int length = 1; length <= 16; ++length)
        total += counts[length - 1];
    if (total > 256)
        return false;
    for (int i = 0; i < total; ++i)
        table->values[i] = symbols[i];

    // Codes of one length are consecutive numbers; each length starts at twice the number
    // after the last code of the length before.
    int32_t code = 0;
    int index = 0;
    for (int length = 1; length <= 16; ++length) {
        const int count = counts[length - 1];
        // values[valueOffset + code] is the symbol. With three 2-bit codes (00, 01, 10), the 3-bit
        // codes start at 110 with index 3, so valueOffset[3] = 3 - 6 = -3.
        table->valueOffset[length] = index - code;
        table->maximumCode[length] = count > 0 ? code + count - 1 : -1;
        for (int i = 0; i < count; ++i, ++code, ++index) {
            // A code that needs more bits than its length means the counts over-fill the code
            // space.
            if (code >= (int32_t(1) << length))
                return false;
            if (length <= HuffmanTable::lookupBits) {
                const int spare = HuffmanTable::lookupBits - length;
                const uint16_t entry = uint16_t(length << 8 | table->values[index]);
                // Every lookup pattern that begins with the code maps to the same entry.
                for (int fill = 0; fill < (1 << spare); ++fill)
                    table->lookup[(code << spare) | fill] = entry;
            }
        }
        code <<= 1;
    }
    constexpr int bits = HuffmanTable::lookupBits;
    for (uint32_t pattern = 0; pattern < (1u << bits); ++pattern) {
        const int entry = table->lookup[pattern];
        const int length = entry >> 8, symbol = entry & 0xFF;
        const int run = symbol >> 4, size = symbol & 15;
        if (entry == 0 || size == 0 || length + size > bits)
            continue;
        // For example, a 3-bit code for symbol 0x12 (run 1, size 2) takes 5 bits in all. Value
        // bits 01 give raw 1, and the value is 1 - 4 + 1 = -2.
        const int32_t raw = int32_t(pattern >> (bits - length - size)) & ((1 << size) - 1);
        const int32_t value = raw < (1 << (size - 1)) ? raw - (1 << size) + 1 : raw;
        table->shortCoefficient[pattern] = value * 256 | run << 4 | (length + size);
    }
    table->defined = true;
    return true;
}

} // namespace gfx
