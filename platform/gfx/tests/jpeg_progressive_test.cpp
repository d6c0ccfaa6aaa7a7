// Reduced decoding of progressive JPEGs: which scans are read, how close the result stays to a
// full decode, and that damaged and hostile files still fail.
#include "engine_fixture.h"

#include "platform/gfx/jpeg_codec.h"
#include "platform/gfx/jpeg_progressive.h"

#include <turbojpeg.h>

// jpeglib.h needs size_t and FILE declared first.
#include <cstdio>
#include <jpeglib.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <vector>

namespace {

using gfx::Status;
using gfxtest::EngineTest;
using gfxtest::pixelAt;

// A photograph stand-in: smooth gradients, a soft pattern and a little noise.
std::vector<uint8_t> photoPixels(int width, int height)
{
    std::vector<uint8_t> rgb(size_t(width) * height * 3);
    uint32_t noise = 12345;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            noise = noise * 1103515245u + 12345u;
            const double wave = 30 * std::sin(x * 0.11) * std::cos(y * 0.07);
            const double jitter = double((noise >> 16) % 9) - 4;
            uint8_t *pixel = &rgb[(size_t(y) * width + x) * 3];
            pixel[0] = uint8_t(std::clamp(60 + x * 140.0 / width + wave + jitter, 0.0, 255.0));
            pixel[1] = uint8_t(std::clamp(40 + y * 160.0 / height - wave + jitter, 0.0, 255.0));
            pixel[2] =
                uint8_t(std::clamp(180 - (x + y) * 90.0 / (width + height) + jitter, 0.0, 255.0));
        }
    }
    return rgb;
}

// A progressive JPEG as libjpeg writes it with its standard scan script. components 3 takes
// RGB pixels; 4 takes CMYK written with an Adobe segment.
std::vector<uint8_t> progressiveJpeg(const std::vector<uint8_t> &pixels, int width, int height,
                                     int components, int samplingFactor)
{
    jpeg_compress_struct info;
    jpeg_error_mgr errors;
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    unsigned char *output = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&info, &output, &size);
    info.image_width = JDIMENSION(width);
    info.image_height = JDIMENSION(height);
    info.input_components = components;
    info.in_color_space = components == 4 ? JCS_CMYK : JCS_RGB;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, 90, TRUE);
    info.comp_info[0].h_samp_factor = samplingFactor;
    info.comp_info[0].v_samp_factor = samplingFactor;
    jpeg_simple_progression(&info);
    jpeg_start_compress(&info, TRUE);
    while (info.next_scanline < info.image_height) {
        JSAMPROW row =
            const_cast<uint8_t *>(&pixels[size_t(info.next_scanline) * width * components]);
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    std::vector<uint8_t> jpeg(output, output + size);
    free(output);
    return jpeg;
}

// The same file decoded in full (every scan) at the same DCT scale.
gfx::Image fullDecode(const std::vector<uint8_t> &jpeg, int width, int height)
{
    gfx::Image image;
    EXPECT_EQ(image.allocate(width, height), Status::Ok);
    tjhandle handle = tjInitDecompress();
    EXPECT_EQ(tjDecompress2(handle, jpeg.data(), jpeg.size(), image.pixels(), width,
                            int(image.stride()), height, TJPF_BGRA, 0),
              0)
        << tjGetErrorStr2(handle);
    tjDestroy(handle);
    return image;
}

double psnr(const gfx::Image &a, const gfx::Image &b)
{
    double squares = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            for (int channel = 0; channel < 3; ++channel) {
                const double difference = a.row(y)[x * 4 + channel] - b.row(y)[x * 4 + channel];
                squares += difference * difference;
            }
        }
    }
    if (squares == 0)
        return 99;
    return 10 * std::log10(255.0 * 255.0 * a.width() * a.height() * 3 / squares);
}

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
            progressiveJpeg(photoPixels(width, height), width, height, 3, sampling);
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
    std::vector<uint8_t> cmyk(size_t(width) * height * 4);
    for (size_t i = 0; i < cmyk.size(); i += 4) {
        cmyk[i] = 255;     // no cyan
        cmyk[i + 1] = 0;   // full magenta
        cmyk[i + 2] = 0;   // full yellow
        cmyk[i + 3] = 255; // no black
    }
    const std::vector<uint8_t> jpeg = progressiveJpeg(cmyk, width, height, 4, 1);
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
    const std::vector<uint8_t> jpeg =
        progressiveJpeg(photoPixels(width, height), width, height, 3, 2);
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
    std::vector<uint8_t> jpeg = progressiveJpeg(photoPixels(width, height), width, height, 3, 1);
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
    const std::vector<uint8_t> jpeg =
        progressiveJpeg(photoPixels(width, height), width, height, 3, 1);
    gfx::JpegLayout layout;
    ASSERT_EQ(gfx::readJpegLayout(jpeg.data(), jpeg.size(), &layout), Status::Ok);
    const gfx::JpegScan &last = layout.scans.back();
    const std::vector<uint8_t> head(jpeg.begin(), jpeg.begin() + ptrdiff_t(last.end));
    const std::vector<uint8_t> repeated(jpeg.begin() + ptrdiff_t(last.start),
                                        jpeg.begin() + ptrdiff_t(last.end));
    const std::vector<uint8_t> endOfImage = {0xFF, 0xD9};

    // Copies of the last scan (a refinement that no reduced image needs) and of the DC scan.
    const gfx::JpegScan &first = layout.scans.front();
    const std::vector<uint8_t> dc(jpeg.begin() + ptrdiff_t(first.start),
                                  jpeg.begin() + ptrdiff_t(first.end));
    for (const std::vector<uint8_t> *copy : {&repeated, &dc}) {
        for (size_t total : {size_t(gfx::maximumJpegScans), size_t(gfx::maximumJpegScans) + 1}) {
            std::vector<uint8_t> hostile = head;
            for (size_t i = layout.scans.size(); i < total; ++i)
                hostile = concatenated(std::move(hostile), *copy);
            hostile = concatenated(std::move(hostile), endOfImage);
            const Status expected =
                total > size_t(gfx::maximumJpegScans) ? Status::GenericError : Status::Ok;
            for (int minimumWidth : {4, 0}) { // 1/8, full size
                gfx::Image decoded;
                EXPECT_EQ(gfx::decodeJpeg(hostile.data(), hostile.size(),
                                          {minimumWidth, minimumWidth / 2}, &decoded),
                          expected)
                    << total << " scans, minimum width " << minimumWidth;
            }
        }
    }
}

} // namespace
