// Helpers of the pixel operation tests: small buffers with sentinel padding, pixel access by
// picture coordinates, and a fixture whose program folder holds no pixel library.
#pragma once

#include "imaging/dib_pixel_buffer.h"
#include "imaging/pixel_library.h"
#include "platform/forms/fake_services.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <random>
#include <vector>

namespace pixeltest {

// Padding bytes hold this, so a test sees any write into them.
constexpr uint8_t paddingSentinel = 0xEE;

struct Pixel
{
    uint8_t blue = 0;
    uint8_t green = 0;
    uint8_t red = 0;
    friend bool operator==(const Pixel &, const Pixel &) = default;
    friend std::ostream &operator<<(std::ostream &out, const Pixel &pixel)
    {
        return out << "(b " << int(pixel.blue) << ", g " << int(pixel.green) << ", r "
                   << int(pixel.red) << ")";
    }
};

inline Pixel grey(uint8_t value)
{
    return {value, value, value};
}

// A buffer of this size filled with one pixel, padding set to the sentinel.
inline DibPixelBuffer makeBuffer(int32_t width, int32_t height, Pixel fill = {})
{
    DibPixelBuffer buffer = *DibPixelBuffer::create(width, height);
    for (int32_t y = 0; y < height; ++y) {
        uint8_t *row = buffer.bits.data() + int64_t(y) * buffer.stride;
        for (int32_t x = 0; x < width; ++x) {
            row[3 * x] = fill.blue;
            row[3 * x + 1] = fill.green;
            row[3 * x + 2] = fill.red;
        }
        for (int32_t i = 3 * width; i < buffer.stride; ++i)
            row[i] = paddingSentinel;
    }
    return buffer;
}

// Buffer rows given bottom row first (buffer row 0 first), each a list of pixels.
inline DibPixelBuffer makeBuffer(const std::vector<std::vector<Pixel>> &rows)
{
    DibPixelBuffer buffer = makeBuffer(int32_t(rows.front().size()), int32_t(rows.size()));
    for (size_t y = 0; y < rows.size(); ++y)
        for (size_t x = 0; x < rows[y].size(); ++x) {
            uint8_t *p = buffer.bits.data() + buffer.pixelIndex(int32_t(x), int32_t(y));
            p[0] = rows[y][x].blue;
            p[1] = rows[y][x].green;
            p[2] = rows[y][x].red;
        }
    return buffer;
}

// Pixels from a fixed seed, padding set to the sentinel.
inline DibPixelBuffer randomBuffer(int32_t width, int32_t height, uint32_t seed)
{
    DibPixelBuffer buffer = makeBuffer(width, height);
    std::mt19937 engine(seed);
    for (int32_t y = 0; y < height; ++y)
        for (int32_t i = 0; i < 3 * width; ++i)
            buffer.bits[size_t(int64_t(y) * buffer.stride + i)] = uint8_t(engine());
    return buffer;
}

inline Pixel pixelAt(const DibPixelBuffer &buffer, int32_t x, int32_t y)
{
    const uint8_t *p = buffer.bits.data() + buffer.pixelIndex(x, y);
    return {p[0], p[1], p[2]};
}

inline void setPixel(DibPixelBuffer &buffer, int32_t x, int32_t y, Pixel pixel)
{
    uint8_t *p = buffer.bits.data() + buffer.pixelIndex(x, y);
    p[0] = pixel.blue;
    p[1] = pixel.green;
    p[2] = pixel.red;
}

inline bool paddingIntact(const DibPixelBuffer &buffer)
{
    for (int32_t y = 0; y < buffer.height; ++y)
        for (int32_t i = 3 * buffer.width; i < buffer.stride; ++i)
            if (buffer.bits[size_t(int64_t(y) * buffer.stride + i)] != paddingSentinel)
                return false;
    return true;
}

// Every test runs on its own services whose program folder is an empty temporary folder, so no
// pixel library is found, and the random generator starts from its initial state.
class PixelTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        services->setProgramFolder(folder.path());
        forgetPixelLibrary();
    }
    void TearDown() override { forgetPixelLibrary(); }

    forms::ScopedServices<forms::FakeServices> services;
    QTemporaryDir folder;
};

} // namespace pixeltest
