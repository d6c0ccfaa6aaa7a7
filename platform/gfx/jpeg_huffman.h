// platform/gfx: Huffman tables and the bit reader of JPEG entropy-coded data, for the decoder
// that reads progressive files reduced.
#pragma once

#include "platform/gfx/jpeg_syntax.h"

#include <cstddef>
#include <cstdint>
#include <cstring>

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
    // For AC tables: a coefficient whose code and value bits fit in lookupBits together, as
    // (value << 8) | (run << 4) | total length; 0 when they do not.
    int32_t shortCoefficient[1 << lookupBits] = {};
};

// Builds the table from the 16 code counts and the symbols of a DHT entry. False when the
// counts add up to more than 256 symbols or more codes than the lengths can hold.
bool buildHuffmanTable(const uint8_t counts[16], const uint8_t *symbols, HuffmanTable *table);

// Reads the entropy-coded bytes [begin, end) most significant bit first, taking out the stuffed
// zero after each 0xFF. At a marker (a restart marker, or the end) it supplies zero bits, so
// that looking ahead never fails; a read that takes any of them has run past the data, which
// damaged() then reports, as it reports restart markers out of order. restart() goes on after
// a restart marker.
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

    // The table's shortCoefficient entry for the next bits; skip() its length when it is used.
    int32_t peekShortCoefficient(const HuffmanTable &table)
    {
        ensure(16);
        return table.shortCoefficient[uint32_t(buffer_ >> (64 - HuffmanTable::lookupBits))];
    }
    void skip(int n) { consume(n); }

    // Whether a read took bits past the data, or a restart marker was missing or out of order.
    bool damaged() const { return damaged_; }

    // Drops the bits left before a restart marker and goes on after the next one. Without one
    // the rest of the scan reads as zeros.
    void restart()
    {
        buffer_ = 0;
        bitCount_ = 0;
        paddingBits_ = 0;
        // Normally the reader stopped right at the restart marker; after damaged data, look for
        // the next one.
        while (position_ + 1 < end_) {
            if (data_[position_] == 0xFF) {
                const uint8_t next = data_[position_ + 1];
                if (isJpegRestartMarker(next)) {
                    if (unsigned(next - 0xD0) != (restartCount_ & 7))
                        damaged_ = true;
                    ++restartCount_;
                    position_ += 2;
                    atMarker_ = false;
                    return;
                }
                position_ += next == 0xFF ? 1 : 2;
            } else {
                ++position_;
            }
        }
        position_ = end_;
        atMarker_ = true;
        damaged_ = true;
    }

private:
    void ensure(int n)
    {
        if (bitCount_ >= n)
            return;
        // Most of the time the next eight bytes hold no 0xFF: take whole bytes at once.
        if (!atMarker_ && end_ - position_ >= 8) {
            uint64_t word;
            std::memcpy(&word, data_ + position_, sizeof word);
            constexpr uint64_t ones = 0x0101010101010101u, highs = 0x8080808080808080u;
            const uint64_t inverted = ~word;
            if (((inverted - ones) & ~inverted & highs) == 0) {
                word = __builtin_bswap64(word);
                const int bytes = (64 - bitCount_) >> 3;
                buffer_ |= (word >> (64 - 8 * bytes)) << (64 - 8 * bytes - bitCount_);
                bitCount_ += 8 * bytes;
                position_ += size_t(bytes);
                return;
            }
        }
        refill();
    }
    void consume(int n)
    {
        buffer_ <<= n;
        bitCount_ -= n;
        if (bitCount_ < paddingBits_) {
            damaged_ = true;
            paddingBits_ = bitCount_;
        }
    }
    void refill()
    {
        while (bitCount_ <= 56) {
            uint64_t byte = 0;
            bool padding = true;
            if (!atMarker_ && position_ < end_) {
                byte = data_[position_];
                padding = false;
                if (byte != 0xFF) {
                    ++position_;
                } else if (position_ + 1 < end_ && data_[position_ + 1] == 0x00) {
                    position_ += 2;
                } else {
                    // A marker: the data of this interval ends here.
                    atMarker_ = true;
                    byte = 0;
                    padding = true;
                }
            }
            if (padding)
                paddingBits_ += 8;
            buffer_ |= byte << (56 - bitCount_);
            bitCount_ += 8;
        }
    }

    const uint8_t *data_;
    size_t position_;
    size_t end_;
    uint64_t buffer_ = 0; // bits left-aligned
    int bitCount_ = 0;
    int paddingBits_ = 0; // the zero bits at the end of buffer_ that are no data
    unsigned restartCount_ = 0;
    bool atMarker_ = false;
    bool damaged_ = false;
};

} // namespace gfx
