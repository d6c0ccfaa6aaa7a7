// platform/gfx: bounds-checked reading of file bytes. Every read past the end fails instead of
// touching memory that is not there; parsers check ok() (or the result) and give up.
#pragma once

#include <cstddef>
#include <cstdint>

namespace gfx {

// A read cursor over a buffer it does not own. After any failed read or move, ok() stays false for
// good, even if a later seek moves the cursor back, so a parser may do several reads and check
// ok() once.
class ByteReader
{
public:
    ByteReader(const uint8_t *data, size_t size)
        : data_(data)
        , size_(size)
    {}

    size_t position() const { return position_; }
    size_t size() const { return size_; }
    size_t remaining() const { return size_ - position_; }
    bool ok() const { return ok_; }
    const uint8_t *current() const { return data_ + position_; }

    bool seek(size_t position)
    {
        // Seeking to exactly size() is allowed and leaves nothing to read.
        if (position > size_)
            return fail();
        position_ = position;
        return true;
    }
    bool skip(size_t count)
    {
        if (count > remaining())
            return fail();
        position_ += count;
        return true;
    }
    // Only asks; unlike the reads it never fails the reader.
    bool has(size_t count) const { return count <= remaining(); }

    uint8_t u8()
    {
        if (!has(1))
            return fail(), 0;
        return data_[position_++];
    }
    uint16_t u16be()
    {
        if (!has(2))
            return fail(), 0;
        // Big-endian: the first byte is the high one, so bytes 12 34 give 0x1234.
        const uint16_t value = uint16_t(data_[position_] << 8 | data_[position_ + 1]);
        position_ += 2;
        return value;
    }
    uint32_t u32be()
    {
        // The high half is stored first so that the two reads happen in file order; bytes 12 34 56
        // 78 give 0x12345678.
        const uint32_t high = u16be();
        return high << 16 | u16be();
    }
    uint16_t u16le()
    {
        if (!has(2))
            return fail(), 0;
        const uint16_t value = uint16_t(data_[position_] | data_[position_ + 1] << 8);
        position_ += 2;
        return value;
    }
    uint32_t u32le()
    {
        const uint32_t low = u16le();
        // The second half is widened to uint32_t before the shift, so its top bit never lands in a
        // signed int.
        return low | uint32_t(u16le()) << 16;
    }
    // Two's complement, so bytes FF FF FF FF give -1.
    int32_t s32le() { return static_cast<int32_t>(u32le()); }

private:
    // Moves to the end so remaining() is 0 and returns false, which lets callers write `return
    // fail()` or `fail(), 0`.
    bool fail()
    {
        ok_ = false;
        position_ = size_;
        return false;
    }

    const uint8_t *data_;
    size_t size_;
    size_t position_ = 0;
    bool ok_ = true;
};

} // namespace gfx
