// platform/gfx: Huffman tables and the bit reader of JPEG entropy-coded data, for the decoder
// that reads progressive files reduced.
#pragma once

#include <cstddef>
#include <cstdint>

namespace gfx {

// A table as a DHT segment defines it. Codes up to lookupBits long are found with one look-up;
// longer ones (rare in photographs) by their canonical order.
struct HuffmanTable
{
    static constexpr int lookupBits = 9;
    bool defined = false;
    // (code length << 8) | symbol, or 0 for a prefix of a longer code.
    uint16_t lookup[1 << lookupBits] = {};
    // Largest code of each length (-1: none) and the offset from a code to its symbol.
    int32_t maximumCode[17] = {};
    int32_t valueOffset[17] = {};
    uint8_t values[256] = {};
};

// Builds the table from the 16 code counts and the symbols of a DHT entry. False when the
// counts add up to more than 256 symbols or more codes than the lengths can hold.
bool buildHuffmanTable(const uint8_t counts[16], const uint8_t *symbols, HuffmanTable *table);

// Reads the entropy-coded bytes [begin, end) most significant bit first, taking out the stuffed
// zero after each 0xFF. At a marker (a restart marker, or the end) it supplies zero bits, as
// decoders do for data that ends early; restart() goes on after a restart marker.
class BitReader
{
public:
    BitReader(const uint8_t *data, size_t begin, size_t end)
        : data_(data)
        , position_(begin)
        , end_(end)
    {}

    // n in 0..16.
    uint32_t bits(int n)
    {
        if (n == 0)
            return 0;
        ensure(n);
        const uint32_t value = uint32_t(buffer_ >> (64 - n));
        consume(n);
        return value;
    }
    uint32_t bit() { return bits(1); }

    // The value of an n-bit magnitude category (n in 0..16), sign extended as JPEG codes it.
    int32_t extended(int n)
    {
        if (n == 0)
            return 0;
        const int32_t value = int32_t(bits(n));
        return value < (int32_t(1) << (n - 1)) ? value - (int32_t(1) << n) + 1 : value;
    }

    // The next symbol, or -1 when the bits are no code of the table (corrupt data).
    int decode(const HuffmanTable &table)
    {
        ensure(16);
        const uint16_t entry = table.lookup[uint32_t(buffer_ >> (64 - HuffmanTable::lookupBits))];
        if (entry != 0) {
            consume(entry >> 8);
            return entry & 0xFF;
        }
        const uint32_t next16 = uint32_t(buffer_ >> 48);
        for (int length = HuffmanTable::lookupBits + 1; length <= 16; ++length) {
            const int32_t code = int32_t(next16 >> (16 - length));
            if (code <= table.maximumCode[length]) {
                consume(length);
                return table.values[table.valueOffset[length] + code];
            }
        }
        return -1;
    }

    // Drops the bits left before a restart marker and goes on after the next one. Without one
    // the rest of the scan reads as zeros.
    void restart();

private:
    void ensure(int n)
    {
        if (bitCount_ < n)
            refill();
    }
    void consume(int n)
    {
        buffer_ <<= n;
        bitCount_ -= n;
    }
    void refill();

    const uint8_t *data_;
    size_t position_;
    size_t end_;
    uint64_t buffer_ = 0; // bits left-aligned
    int bitCount_ = 0;
    bool atMarker_ = false;
};

} // namespace gfx
