// Reduced decoding of progressive JPEGs: which scans are read, how close the result stays to a
// full decode, and that damaged and hostile files still fail.
#include "engine_fixture.h"
#include "jpeg_test_files.h"

#include "platform/gfx/jpeg_codec.h"
#include "platform/gfx/jpeg_progressive.h"

#include <bit>
#include <optional>
#include <vector>

namespace {

using gfx::Status;
using gfxtest::cmykRedPixels;
using gfxtest::EngineTest;
using gfxtest::fullDecode;
using gfxtest::jpegFile;
using gfxtest::photoPixels;
using gfxtest::pixelAt;
using gfxtest::psnr;

std::vector<uint8_t> concatenated(std::vector<uint8_t> first, const std::vector<uint8_t> &second)
{
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

// A scan of the layout, by its header fields.
gfx::JpegScan scan(int component, int spectralStart, int spectralEnd, int high, int low,
                   int componentCount = 1)
{
    gfx::JpegScan result;
    result.componentCount = componentCount;
    for (int c = 0; c < componentCount; ++c)
        result.components[size_t(c)] = component + c;
    result.spectralStart = spectralStart;
    result.spectralEnd = spectralEnd;
    result.successiveHigh = high;
    result.successiveLow = low;
    return result;
}

// The numbers (from 1) of the scans read, for the transform size of each component.
std::vector<int> readScans(const std::vector<gfx::JpegScan> &scans,
                           const std::vector<int> &transformSizes)
{
    std::vector<uint64_t> needed;
    for (int size : transformSizes)
        needed.push_back(gfx::coefficientsForTransformSize(size));
    const std::vector<bool> read = gfx::chooseScans(scans, needed);
    std::vector<int> numbers;
    for (size_t i = 0; i < read.size(); ++i) {
        if (read[i])
            numbers.push_back(int(i) + 1);
    }
    return numbers;
}

TEST(JpegScanChoice, NeededCoefficientsAreTheLowFrequencyCorner)
{
    EXPECT_EQ(gfx::coefficientsForTransformSize(1), 0x1u);
    // Zig-zag 0, 1, 2 and 4: (0,0), (0,1), (1,0), (1,1); 3 is (2,0).
    EXPECT_EQ(gfx::coefficientsForTransformSize(2), 0x17u);
    EXPECT_EQ(gfx::coefficientsForTransformSize(8), ~uint64_t(0));
    // The 4x4 corner ends at zig-zag 24, (3,3).
    const uint64_t corner = gfx::coefficientsForTransformSize(4);
    EXPECT_EQ(std::popcount(corner), 16);
    EXPECT_TRUE(corner >> 24 & 1);
    EXPECT_FALSE(corner >> 25);
}

TEST(JpegScanChoice, RefinementsStopAtTheFirstSkippedScan)
{
    // libjpeg's standard script for YCbCr (one of the wallpapers uses it).
    const std::vector<gfx::JpegScan> standard = {
        scan(0, 0, 0, 0, 1, 3), scan(0, 1, 5, 0, 2),  scan(2, 1, 63, 0, 1),   scan(1, 1, 63, 0, 1),
        scan(0, 6, 63, 0, 2),   scan(0, 1, 63, 2, 1), scan(0, 0, 0, 1, 0, 3), scan(2, 1, 63, 1, 0),
        scan(1, 1, 63, 1, 0),   scan(0, 1, 63, 1, 0),
    };
    // Separate DC scans, a split luma band, chroma late (the other wallpaper).
    const std::vector<gfx::JpegScan> split = {
        scan(0, 0, 0, 0, 0),   scan(1, 0, 0, 0, 0),  scan(2, 0, 0, 0, 0),  scan(0, 1, 18, 0, 1),
        scan(0, 19, 63, 0, 1), scan(1, 1, 63, 0, 2), scan(2, 1, 63, 0, 2), scan(1, 1, 63, 2, 1),
        scan(2, 1, 63, 2, 1),  scan(0, 1, 63, 1, 0), scan(1, 1, 63, 1, 0), scan(2, 1, 63, 1, 0),
    };
    const std::vector<int> all = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
    struct Case
    {
        const std::vector<gfx::JpegScan> *scans;
        std::vector<int> transformSizes;
        std::vector<int> expected;
    };
    const Case cases[] = {
        // The DC refinement (7) is read after the first skipped scan, the AC refinements are
        // not.
        {&standard, {1, 1, 1}, {1, 7}},
        {&standard, {2, 2, 2}, {1, 2, 3, 4, 7}},
        // 4:2:0 at 1/8: the chroma is scaled up by a 2x2 transform and needs its first AC
        // scans, though the luma AC scan before them was skipped.
        {&standard, {1, 2, 2}, {1, 3, 4, 7}},
        {&standard, {3, 3, 3}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
        {&split, {1, 1, 1}, {1, 2, 3}},
        {&split, {2, 2, 2}, {1, 2, 3, 4, 6, 7}},
        {&split, {4, 4, 4}, all},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(readScans(*c.scans, c.transformSizes), c.expected)
            << (c.scans == &standard ? "standard " : "split ") << c.transformSizes[0] << ", "
            << c.transformSizes[1];
    }
}

TEST_F(EngineTest, ProgressiveJpegDecodesAtEveryScaleCloseToAFullDecode)
{
    const int width = 203, height = 157; // partial blocks at both edges
    for (int sampling : {1, 2}) {
        const std::vector<uint8_t> jpeg =
            jpegFile(photoPixels(width, height), width, height,
                     {.lumaHorizontal = sampling, .lumaVertical = sampling});
        for (int eighths = 1; eighths <= 8; ++eighths) {
            const int expectedWidth = (width * eighths + 7) / 8;
            const int expectedHeight = (height * eighths + 7) / 8;
            gfx::Image decoded;
            ASSERT_EQ(gfx::decodeJpeg(jpeg.data(), jpeg.size(), {expectedWidth, expectedHeight},
                                      &decoded),
                      Status::Ok);
            ASSERT_EQ(decoded.width(), expectedWidth) << eighths;
            ASSERT_EQ(decoded.height(), expectedHeight) << eighths;
            EXPECT_EQ(qAlpha(pixelAt(decoded, expectedWidth - 1, expectedHeight - 1)), 255);
            const gfx::Image full = fullDecode(jpeg, expectedWidth, expectedHeight);
            const double quality = psnr(decoded, full);
            EXPECT_GT(quality, 40) << "sampling " << sampling << ", scale " << eighths << "/8";

            gfx::ReducedJpeg reduced;
            const auto status =
                gfx::decodeReducedProgressiveJpeg(jpeg.data(), jpeg.size(), eighths, &reduced);
            if (eighths <= 2) {
                // These scales really skip scans; 1/8 needs only the DC, which ends exact.
                ASSERT_TRUE(status.has_value());
                EXPECT_GT(reduced.scansSkipped, 0);
                if (eighths == 1 && sampling == 1) {
                    EXPECT_EQ(quality, 99);
                }
            } else if (status.has_value()) {
                EXPECT_EQ(*status, Status::Ok);
            }
        }
    }
}

TEST_F(EngineTest, ProgressiveCmykJpegIsReducedAsInvertedInk)
{
    const int width = 32, height = 24;
    const std::vector<uint8_t> cmyk = cmykRedPixels(width, height);
    const std::vector<uint8_t> jpeg = jpegFile(cmyk, width, height, {.components = 4});
    gfx::ReducedJpeg reduced;
    ASSERT_EQ(gfx::decodeReducedProgressiveJpeg(jpeg.data(), jpeg.size(), 1, &reduced),
              std::optional<Status>(Status::Ok));
    gfx::Image decoded;
    ASSERT_EQ(gfx::decodeJpeg(jpeg.data(), jpeg.size(), {4, 3}, &decoded), Status::Ok);
    ASSERT_EQ(decoded.width(), 4);
    const QRgb pixel = pixelAt(decoded, 2, 1);
    EXPECT_GE(qRed(pixel), 250);
    EXPECT_LE(qGreen(pixel), 5);
    EXPECT_LE(qBlue(pixel), 5);
    EXPECT_EQ(qAlpha(pixel), 255);
}

TEST_F(EngineTest, DamagedProgressiveJpegFailsEvenWhereTheReducedImageSkipsTheData)
{
    const int width = 96, height = 64;
    const std::vector<uint8_t> jpeg = jpegFile(photoPixels(width, height), width, height,
                                               {.lumaHorizontal = 2, .lumaVertical = 2});
    gfx::JpegLayout layout;
    ASSERT_EQ(gfx::readJpegLayout(jpeg.data(), jpeg.size(), &layout), Status::Ok);
    ASSERT_EQ(layout.scans.size(), 10u);
    ASSERT_EQ(layout.end, jpeg.size());
    const gfx::JpegScan &last = layout.scans.back(); // never read at 1/8
    const gfx::JpegScan &second = layout.scans[1];   // never read at 1/8 either

    auto cut = [&jpeg](size_t length) {
        return std::vector<uint8_t>(jpeg.begin(), jpeg.begin() + ptrdiff_t(length));
    };
    std::vector<std::vector<uint8_t>> damaged = {
        cut(jpeg.size() - 2),                 // no end-of-image marker
        cut((last.start + last.end) / 2),     // cut inside the last scan
        cut((second.start + second.end) / 2), // cut inside an early skipped scan
        cut(layout.scans[0].end - 5),         // cut inside the first scan
        cut(layout.scans[0].start + 4),       // cut inside a scan header
    };
    // A skipped scan's header that libjpeg refuses: spectral start after its end.
    std::vector<uint8_t> badHeader = jpeg;
    const size_t parameters = last.start + 4 + 1 + 2 * size_t(last.componentCount);
    badHeader[parameters] = 40;
    badHeader[parameters + 1] = 10;
    damaged.push_back(badHeader);

    for (size_t i = 0; i < damaged.size(); ++i) {
        for (int minimumWidth : {12, 24, 0}) { // 1/8, 1/4, full size
            gfx::Image decoded;
            EXPECT_EQ(gfx::decodeJpeg(damaged[i].data(), damaged[i].size(),
                                      {minimumWidth, minimumWidth * 2 / 3}, &decoded),
                      Status::GenericError)
                << "case " << i << ", minimum width " << minimumWidth;
            EXPECT_TRUE(decoded.isNull());
        }
    }
}

TEST_F(EngineTest, ProgressiveJpegWithBytesBeforeAMarkerBetweenScansIsAccepted)
{
    const int width = 96, height = 64;
    std::vector<uint8_t> jpeg = jpegFile(photoPixels(width, height), width, height, {});
    gfx::JpegLayout layout;
    ASSERT_EQ(gfx::readJpegLayout(jpeg.data(), jpeg.size(), &layout), Status::Ok);
    // Before a scan that is read at 1/8 and before one that is skipped.
    for (size_t scanIndex : {size_t(9), size_t(6)})
        jpeg.insert(jpeg.begin() + ptrdiff_t(layout.scans[scanIndex].start), {0x00, 0x42, 0x17});
    gfx::Image decoded;
    ASSERT_EQ(gfx::decodeJpeg(jpeg.data(), jpeg.size(), {12, 8}, &decoded), Status::Ok);
    EXPECT_EQ(decoded.width(), 12);
}

TEST_F(EngineTest, ProgressiveJpegWithTooManyScansFails)
{
    const int width = 32, height = 16;
    const std::vector<uint8_t> jpeg = jpegFile(photoPixels(width, height), width, height, {});
    gfx::JpegLayout layout;
    ASSERT_EQ(gfx::readJpegLayout(jpeg.data(), jpeg.size(), &layout), Status::Ok);
    const gfx::JpegScan &last = layout.scans.back();
    const std::vector<uint8_t> head(jpeg.begin(), jpeg.begin() + ptrdiff_t(last.end));
    const std::vector<uint8_t> repeated(jpeg.begin() + ptrdiff_t(last.start),
                                        jpeg.begin() + ptrdiff_t(last.end));
    const std::vector<uint8_t> endOfImage = {0xFF, 0xD9};

    // Copies of the last scan (a refinement that no reduced image needs) and of the DC scan.
    // A refinement read again finds other coefficients non-zero and so reads its bits as other
    // codes: the full decode runs out of data there and fails whatever the scan count.
    const gfx::JpegScan &first = layout.scans.front();
    const std::vector<uint8_t> dc(jpeg.begin() + ptrdiff_t(first.start),
                                  jpeg.begin() + ptrdiff_t(first.end));
    struct Copy
    {
        const std::vector<uint8_t> *scan;
        bool fullDecodeFails;
    };
    for (const Copy copy : {Copy{&repeated, true}, Copy{&dc, false}}) {
        for (size_t total : {size_t(gfx::maximumJpegScans), size_t(gfx::maximumJpegScans) + 1}) {
            std::vector<uint8_t> hostile = head;
            for (size_t i = layout.scans.size(); i < total; ++i)
                hostile = concatenated(std::move(hostile), *copy.scan);
            hostile = concatenated(std::move(hostile), endOfImage);
            for (int minimumWidth : {4, 0}) { // 1/8, full size
                const bool fails = total > size_t(gfx::maximumJpegScans) ||
                                   (minimumWidth == 0 && copy.fullDecodeFails);
                gfx::Image decoded;
                EXPECT_EQ(gfx::decodeJpeg(hostile.data(), hostile.size(),
                                          {minimumWidth, minimumWidth / 2}, &decoded),
                          fails ? Status::GenericError : Status::Ok)
                    << total << " scans, minimum width " << minimumWidth;
            }
        }
    }
}

} // namespace
