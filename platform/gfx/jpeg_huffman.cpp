// platform/gfx: canonical Huffman tables and the bit reader's refills.
#include "platform/gfx/jpeg_huffman.h"

namespace gfx {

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
        table->valueOffset[length] = index - code;
        table->maximumCode[length] = count > 0 ? code + count - 1 : -1;
        for (int i = 0; i < count; ++i, ++code, ++index) {
            if (code >= (int32_t(1) << length))
                return false;
            if (length <= HuffmanTable::lookupBits) {
                const int spare = HuffmanTable::lookupBits - length;
                const uint16_t entry = uint16_t(length << 8 | table->values[index]);
                for (int fill = 0; fill < (1 << spare); ++fill)
                    table->lookup[(code << spare) | fill] = entry;
            }
        }
        code <<= 1;
    }
    table->defined = true;
    return true;
}

void BitReader::refill()
{
    while (bitCount_ <= 56) {
        uint64_t byte = 0;
        if (!atMarker_ && position_ < end_) {
            byte = data_[position_];
            if (byte != 0xFF) {
                ++position_;
            } else if (position_ + 1 < end_ && data_[position_ + 1] == 0x00) {
                position_ += 2;
            } else {
                // A marker: the data of this interval ends here.
                atMarker_ = true;
                byte = 0;
            }
        }
        buffer_ |= byte << (56 - bitCount_);
        bitCount_ += 8;
    }
}

void BitReader::restart()
{
    buffer_ = 0;
    bitCount_ = 0;
    // Normally the reader stopped right at the restart marker; after damaged data, look for
    // the next one.
    while (position_ + 1 < end_) {
        if (data_[position_] == 0xFF) {
            const uint8_t next = data_[position_ + 1];
            if (next >= 0xD0 && next <= 0xD7) {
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
}

} // namespace gfx
