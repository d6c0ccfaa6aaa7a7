// The test stand-in for libVxPixOp.so. Each function answers differently:
//   VxPixOpInvertA          fills the whole buffer with 0x5A and answers 1 (done)
//   VxPixOpGreyA            answers 0 (declines)
//   VxPixOpFlipVertA        answers -1 (fails)
//   VxPixOpChannelA         writes 4321 into the caller's size variable and answers 2
//   VxPixOpModifyChannelsA  records its arguments at the start of the buffer and answers 5
//   VxPixOpFilterA          records its arguments at the start of the buffer and answers 9
//   VxPixOpRotate90A        fills the output buffer with 0x77 and answers 3
// Every other function is missing.
#include <cstdint>
#include <cstring>

namespace {

// Appends a value's bytes at the cursor.
template<typename Value>
void record(uint8_t *&cursor, Value value)
{
    std::memcpy(cursor, &value, sizeof value);
    cursor += sizeof value;
}

} // namespace

extern "C" {

int32_t VxPixOpInvertA(uint8_t *bits, int32_t *size, int32_t, int32_t, int32_t)
{
    std::memset(bits, 0x5A, size_t(*size));
    return 1;
}

int32_t VxPixOpGreyA(uint8_t *, int32_t *, int32_t, int32_t, int32_t)
{
    return 0;
}

int32_t VxPixOpFlipVertA(uint8_t *, int32_t *, int32_t, int32_t, int32_t)
{
    return -1;
}

int32_t VxPixOpChannelA(uint8_t *, int32_t *size, int32_t, int32_t, int32_t, int16_t, int16_t)
{
    *size = 4321;
    return 2;
}

int32_t VxPixOpModifyChannelsA(uint8_t *bits, int32_t *size, int32_t stride, int32_t width,
                               int32_t height, int16_t deltaR, int16_t deltaG, int16_t deltaB)
{
    uint8_t *cursor = bits;
    record(cursor, *size);
    record(cursor, stride);
    record(cursor, width);
    record(cursor, height);
    record(cursor, deltaR);
    record(cursor, deltaG);
    record(cursor, deltaB);
    return 5;
}

int32_t VxPixOpFilterA(uint8_t *bits, int32_t *size, int32_t stride, int32_t width, int32_t height,
                       int32_t filterNo, double factor)
{
    uint8_t *cursor = bits;
    record(cursor, *size);
    record(cursor, stride);
    record(cursor, width);
    record(cursor, height);
    record(cursor, filterNo);
    record(cursor, factor);
    return 9;
}

int32_t VxPixOpRotate90A(uint8_t *, int32_t *, int32_t, int32_t width, int32_t, int32_t newStride,
                         int16_t, uint8_t *output)
{
    std::memset(output, 0x77, size_t(width) * size_t(newStride));
    return 3;
}

} // extern "C"
