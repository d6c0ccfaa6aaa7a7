// The decoder for progressive JPEGs reduced to 1/2, 1/4 and 1/8 that keeps only the
// coefficients it reads: sampling layouts and restart intervals against a full decode,
// refinement scans read at a scale that skips others, damaged and hostile data, the files it
// leaves to libjpeg, and the Huffman decoding under it.
#include "engine_fixture.h"
#include "jpeg_test_files.h"

#include "platform/gfx/jpeg_codec.h"
#include "platform/gfx/jpeg_compact_decoder.h"
#include "platform/gfx/jpeg_huffman.h"
#include "platform/gfx/jpeg_progressive.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

namespace {

using gfx::Status;
using gfxtest::EngineTest;
using gfxtest::fullDecode;
using gfxtest::greyPixels;
using gfxtest::jpegFile;
using gfxtest::JpegSettings;
using gfxtest::photoPixels;
using gfxtest::psnr;

int scaled(int size, int eighths)
{
    return (size * eighths + 7) / 8;
}

std::vector<uint8_t> photoJpeg(int width, int height, const JpegSettings &settings)
{
    const std::vector<uint8_t> rgb = photoPixels(width, height);
    return jpegFile(settings.components == 1 ? greyPixels(rgb) : rgb, width, height, settings);
}

gfx::JpegLayout layoutOf(const std::vector<uint8_t> &jpeg)
{
    gfx::JpegLayout layout;
    EXPECT_EQ(gfx::readJpegLayout(jpeg.data(), jpeg.size(), &layout), Status::Ok);
    return layout;
}

// The offset of the first entropy-coded byte of a scan.
size_t dataStart(const std::vector<uint8_t> &jpeg, const gfx::JpegScan &scan)
{
    return scan.start + 2 + size_t(jpeg[scan.start + 2] << 8 | jpeg[scan.start + 3]);
}

// The entropy-coded data of a scan split at its restart markers: [begin, end) of each interval.
std::vector<std::pair<size_t, size_t>> restartIntervals(const std::vector<uint8_t> &jpeg,
                                                        const gfx::JpegScan &scan)
{
    std::vector<std::pair<size_t, size_t>> intervals;
    size_t begin = dataStart(jpeg, scan);
    for (size_t at = begin; at + 1 < scan.end; ++at) {
        if (jpeg[at] == 0xFF && jpeg[at + 1] >= 0xD0 && jpeg[at + 1] <= 0xD7) {
            intervals.emplace_back(begin, at);
            begin = at + 2;
        }
    }
    intervals.emplace_back(begin, scan.end);
    return intervals;
}

// The file without the scans [first, last].
std::vector<uint8_t> withoutScans(const std::vector<uint8_t> &jpeg, const gfx::JpegLayout &layout,
                                  size_t first, size_t last)
{
    std::vector<uint8_t> result = jpeg;
    result.erase(result.begin() + ptrdiff_t(layout.scans[first].start),
                 result.begin() + ptrdiff_t(layout.scans[last].end));
    return result;
}

TEST(CompactProgressiveJpeg, DecodesEveryLayoutCloseToAFullDecode)
{
    struct Case
    {
        std::string name;
        JpegSettings settings;
        int width;
        int height;
        // At 1/8, 1/4 and 1/2. At 1/2 every scan of the standard script is read, refinements
        // included, so only rounding differs; at 1/4 the luma bands beyond the corner are
        // skipped. For 4:2:2 and 4:4:0, libjpeg scales the chroma block by the luma's factor
        // and upsamples it in one direction with its triangle filter, where this decoder
        // scales the block up with a wider transform: at 1/8 that filter spreads a single DC
        // value over 16 pixels.
        std::array<double, 3> minimumPsnr;
    };
    // Each DC scan on its own, chroma first, the luma DC refined at the end.
    const std::vector<jpeg_scan_info> separateDc = {
        {1, {2}, 0, 0, 0, 0},  {1, {1}, 0, 0, 0, 0},  {1, {0}, 0, 0, 0, 1}, {1, {0}, 1, 63, 0, 0},
        {1, {1}, 1, 63, 0, 0}, {1, {2}, 1, 63, 0, 0}, {1, {0}, 0, 0, 1, 0},
    };
    const Case cases[] = {
        {"4:2:2, a restart every MCU row",
         {.lumaHorizontal = 2, .restartRows = 1},
         203,
         157,
         {30, 40, 47}},
        {"4:4:0, a restart every 7 MCUs",
         {.lumaVertical = 2, .restartInterval = 7},
         203,
         157,
         {33, 42, 47}},
        {"grey", {.components = 1}, 203, 157, {90, 47, 60}},
        // Some writers give a single component a sampling factor of 2; it means nothing.
        {"grey sampled 2x2, a restart every 5 blocks",
         {.components = 1, .lumaHorizontal = 2, .lumaVertical = 2, .restartInterval = 5},
         45,
         77,
         {90, 47, 60}},
        {"4:2:0, a restart every 3 MCUs",
         {.lumaHorizontal = 2, .lumaVertical = 2, .restartInterval = 3},
         197,
         131,
         {45, 42, 60}},
        {"4:2:0, separate DC scans",
         {.lumaHorizontal = 2, .lumaVertical = 2, .scans = separateDc},
         197,
         131,
         {58, 58, 60}},
        {"4:2:0 smaller than one MCU",
         {.lumaHorizontal = 2, .lumaVertical = 2},
         13,
         9,
         {44, 38, 55}},
    };
    for (const Case &c : cases) {
        const std::vector<uint8_t> jpeg = photoJpeg(c.width, c.height, c.settings);
        for (int scale = 0; scale < 3; ++scale) {
            const int eighths = 1 << scale;
            SCOPED_TRACE(c.name + " at " + std::to_string(eighths) + "/8");
            gfx::ReducedJpeg reduced;
            ASSERT_EQ(
                gfx::decodeCompactProgressiveJpeg(jpeg.data(), jpeg.size(), eighths, &reduced),
                std::optional<Status>(Status::Ok));
            const int width = scaled(c.width, eighths), height = scaled(c.height, eighths);
            ASSERT_EQ(reduced.pixels.width(), width);
            ASSERT_EQ(reduced.pixels.height(), height);
            EXPECT_EQ(reduced.pixels.row(height - 1)[(width - 1) * 4 + 3], 255);
            EXPECT_GT(psnr(reduced.pixels, fullDecode(jpeg, width, height)),
                      c.minimumPsnr[size_t(scale)]);
        }
    }
}

TEST(CompactProgressiveJpeg, ReadsRefinementsOfALowBandBeforeTheFirstSkippedScan)
{
    // The three lowest bits of luma band 1-5 come late, in three refinements; at 1/4 the luma
    // needs that band but not 6-63.
    const std::vector<jpeg_scan_info> script = {
        {3, {0, 1, 2}, 0, 0, 0, 0}, {1, {0}, 1, 5, 0, 3},  {1, {0}, 1, 5, 3, 2},
        {1, {0}, 1, 5, 2, 1},       {1, {0}, 1, 5, 1, 0},  {1, {1}, 1, 63, 0, 0},
        {1, {2}, 1, 63, 0, 0},      {1, {0}, 6, 63, 0, 0},
    };
    const int width = 203, height = 157, eighths = 2;
    const std::vector<uint8_t> jpeg = photoJpeg(width, height, {.scans = script});
    const gfx::Image full = fullDecode(jpeg, scaled(width, eighths), scaled(height, eighths));

    gfx::ReducedJpeg refined;
    ASSERT_EQ(gfx::decodeCompactProgressiveJpeg(jpeg.data(), jpeg.size(), eighths, &refined),
              std::optional<Status>(Status::Ok));
    EXPECT_EQ(refined.scansRead, 7);
    EXPECT_EQ(refined.scansSkipped, 1);
    const double refinedPsnr = psnr(refined.pixels, full);
    EXPECT_GT(refinedPsnr, 52);

    // Without the refinements the same band is three bits coarser.
    const std::vector<uint8_t> coarse = withoutScans(jpeg, layoutOf(jpeg), 2, 4);
    gfx::ReducedJpeg unrefined;
    ASSERT_EQ(gfx::decodeCompactProgressiveJpeg(coarse.data(), coarse.size(), eighths, &unrefined),
              std::optional<Status>(Status::Ok));
    EXPECT_LT(psnr(unrefined.pixels, full), refinedPsnr - 5);
}

TEST(CompactProgressiveJpeg, DamageInOneRestartIntervalFailsTheDecode)
{
    // 4:2:0 with a restart every MCU row. Damage confined to one interval of a scan leaves
    // that interval's blocks without data from the file, so the decode fails rather than
    // hand out rows that were not decoded.
    const int width = 160, height = 128;
    const std::vector<uint8_t> jpeg =
        photoJpeg(width, height, {.lumaHorizontal = 2, .lumaVertical = 2, .restartRows = 1});
    const gfx::JpegLayout layout = layoutOf(jpeg);
    for (size_t scanIndex : {size_t(0), size_t(1)}) { // the DC scan, the first luma AC scan
        const gfx::JpegScan &scan = layout.scans[scanIndex];
        std::vector<uint8_t> damaged = jpeg;
        const auto [begin, end] = restartIntervals(jpeg, scan)[2];
        ASSERT_LT(begin + 4, end);
        // Ones where a code should start are no code of any table libjpeg writes.
        for (size_t at = begin; at + 1 < end; at += 2) {
            damaged[at] = 0xFF;
            damaged[at + 1] = 0x00;
        }
        for (int eighths : {1, 2, 4}) {
            SCOPED_TRACE("scan " + std::to_string(scanIndex) + " at " + std::to_string(eighths) +
                         "/8");
            gfx::ReducedJpeg intact, spoiled;
            ASSERT_EQ(gfx::decodeCompactProgressiveJpeg(jpeg.data(), jpeg.size(), eighths, &intact),
                      std::optional<Status>(Status::Ok));
            const std::optional<Status> status = gfx::decodeCompactProgressiveJpeg(
                damaged.data(), damaged.size(), eighths, &spoiled);
            // The first luma AC scan (coefficients 1-5) is read at 1/4 and 1/2 only.
            const bool read = scanIndex == 0 || eighths > 1;
            EXPECT_EQ(status, std::optional<Status>(read ? Status::GenericError : Status::Ok));
            EXPECT_EQ(spoiled.pixels.isNull(), read);
        }
    }
}

TEST(CompactProgressiveJpeg, GarbageInTheScansDecodesOrFailsButNeverCrashes)
{
    const int width = 37, height = 29;
    const std::vector<std::vector<uint8_t>> files = {
        photoJpeg(width, height, {.lumaHorizontal = 2, .lumaVertical = 2, .restartInterval = 2}),
        photoJpeg(width, height, {.components = 1}),
    };
    for (const std::vector<uint8_t> &jpeg : files) {
        const gfx::JpegLayout layout = layoutOf(jpeg);
        auto inEntropyCodedData = [&](size_t at) {
            for (const gfx::JpegScan &scan : layout.scans) {
                if (at >= dataStart(jpeg, scan) && at < scan.end)
                    return true;
            }
            return false;
        };
        // Every byte of every scan and of the segments between them.
        for (size_t at = layout.scans.front().start + 2; at < layout.scans.back().end; ++at) {
            std::vector<uint8_t> garbled = jpeg;
            garbled[at] ^= uint8_t(at % 3 == 0 ? 0xFF : at % 3 == 1 ? 0x10 : 0x83);
            // Damage that leaves every marker where it was: the file still ends properly.
            const bool markersKept = inEntropyCodedData(at) && jpeg[at - 1] != 0xFF &&
                                     jpeg[at] != 0xFF && garbled[at] != 0xFF;
            for (int eighths : {1, 2, 4}) {
                gfx::ReducedJpeg reduced;
                const std::optional<Status> status = gfx::decodeCompactProgressiveJpeg(
                    garbled.data(), garbled.size(), eighths, &reduced);
                const std::string where =
                    "byte " + std::to_string(at) + " at " + std::to_string(eighths) + "/8";
                if (markersKept) {
                    // Damage is found or, where the bits still form valid codes, not.
                    ASSERT_TRUE(status == std::optional<Status>(Status::Ok) ||
                                status == std::optional<Status>(Status::GenericError))
                        << where;
                } else if (!status) {
                    continue; // the first scan is no DC scan any more
                } else {
                    ASSERT_TRUE(*status == Status::Ok || *status == Status::GenericError)
                        << where << ": " << int(*status);
                }
                if (*status == Status::Ok) {
                    EXPECT_EQ(reduced.pixels.width(), scaled(width, eighths)) << where;
                    EXPECT_EQ(reduced.pixels.height(), scaled(height, eighths)) << where;
                } else {
                    EXPECT_TRUE(reduced.pixels.isNull()) << where;
                }
            }
        }
    }
}

// Component identifiers 1, 2, 3 in the frame and the scans, as YCbCr files have them.
std::vector<uint8_t> withNumberedComponents(std::vector<uint8_t> jpeg)
{
    size_t at = 2;
    while (at + 4 <= jpeg.size() && jpeg[at] == 0xFF && jpeg[at + 1] != 0xD9) {
        const uint8_t marker = jpeg[at + 1];
        const size_t length = size_t(jpeg[at + 2] << 8 | jpeg[at + 3]);
        uint8_t *segment = jpeg.data() + at + 4;
        const auto renumber = [](uint8_t &id) { id = uint8_t(id == 'R' ? 1 : id == 'G' ? 2 : 3); };
        if (marker == 0xC2) {
            for (int i = 0; i < segment[5]; ++i)
                renumber(segment[6 + 3 * i]);
        } else if (marker == 0xDA) {
            for (int i = 0; i < segment[0]; ++i)
                renumber(segment[1 + 2 * i]);
        }
        at += 2 + length;
        if (marker == 0xDA) {
            // Past the entropy-coded data to the next marker.
            while (at + 1 < jpeg.size() && (jpeg[at] != 0xFF || jpeg[at + 1] == 0x00 ||
                                            (jpeg[at + 1] >= 0xD0 && jpeg[at + 1] <= 0xD7)))
                ++at;
        }
    }
    return jpeg;
}

std::vector<uint8_t> withoutSegment(std::vector<uint8_t> jpeg, uint8_t marker)
{
    size_t at = 2;
    while (at + 4 <= jpeg.size() && jpeg[at] == 0xFF && jpeg[at + 1] != 0xDA) {
        const size_t length = size_t(jpeg[at + 2] << 8 | jpeg[at + 3]);
        if (jpeg[at + 1] == marker) {
            jpeg.erase(jpeg.begin() + ptrdiff_t(at), jpeg.begin() + ptrdiff_t(at + 2 + length));
            return jpeg;
        }
        at += 2 + length;
    }
    ADD_FAILURE() << "no segment " << int(marker);
    return jpeg;
}

std::vector<uint8_t> withJfifAfterTheFirstScan(std::vector<uint8_t> jpeg)
{
    const std::vector<uint8_t> jfif = {0xFF, 0xE0, 0x00, 0x10, 'J',  'F',  'I',  'F',  0x00,
                                       0x01, 0x01, 0x00, 0x00, 0x01, 0x00, 0x01, 0x00, 0x00};
    const size_t secondScan = layoutOf(jpeg).scans.at(1).start;
    jpeg.insert(jpeg.begin() + ptrdiff_t(secondScan), jfif.begin(), jfif.end());
    return jpeg;
}

TEST_F(EngineTest, FilesTheCompactDecoderLeavesToLibjpegStillDecode)
{
    const int width = 120, height = 88;
    struct Case
    {
        std::string name;
        std::vector<uint8_t> jpeg;
        bool comparable; // TurboJPEG decodes it to BGRA
    };
    const std::vector<uint8_t> rgb =
        jpegFile(photoPixels(width, height), width, height, {.rgbWithoutTransform = true});
    std::vector<uint8_t> cmykPixels(size_t(width) * height * 4, 0);
    for (size_t i = 0; i < cmykPixels.size(); ++i)
        cmykPixels[i] = uint8_t(i * 7 % 251);
    const Case cases[] = {
        {"RGB named R, G, B", rgb, true},
        {"RGB named R, G, B without an Adobe segment", withoutSegment(rgb, 0xEE), true},
        // Only the Adobe segment's transform 0 says that these are not YCbCr.
        {"RGB numbered 1, 2, 3", withNumberedComponents(rgb), true},
        // The colour space is settled by the segments before the first scan.
        {"RGB with a JFIF segment after its first scan", withJfifAfterTheFirstScan(rgb), true},
        {"CMYK", jpegFile(cmykPixels, width, height, {.components = 4}), false},
        {"4:1:1", photoJpeg(width, height, {.lumaHorizontal = 4}), true},
        {"arithmetic coding", photoJpeg(width, height, {.arithmetic = true}), true},
        {"baseline", photoJpeg(width, height, {.progressive = false}), true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_GT(c.jpeg.size(), 100u);
        for (int eighths : {1, 2, 4}) {
            gfx::ReducedJpeg reduced;
            EXPECT_EQ(
                gfx::decodeCompactProgressiveJpeg(c.jpeg.data(), c.jpeg.size(), eighths, &reduced),
                std::nullopt)
                << eighths << "/8";
            EXPECT_TRUE(reduced.pixels.isNull());
        }
        const int eighths = 2;
        gfx::Image decoded;
        ASSERT_EQ(gfx::decodeJpeg(c.jpeg.data(), c.jpeg.size(),
                                  {scaled(width, eighths), scaled(height, eighths)}, &decoded),
                  Status::Ok);
        ASSERT_EQ(decoded.width(), scaled(width, eighths));
        if (c.comparable) {
            EXPECT_GT(psnr(decoded, fullDecode(c.jpeg, decoded.width(), decoded.height())), 40);
        }
    }

    // Scales other than 1/2, 1/4 and 1/8 of a file it takes.
    const std::vector<uint8_t> ycbcr = photoJpeg(width, height, {});
    for (int eighths : {0, 3, 5, 6, 7, 8, 16}) {
        gfx::ReducedJpeg reduced;
        EXPECT_EQ(gfx::decodeCompactProgressiveJpeg(ycbcr.data(), ycbcr.size(), eighths, &reduced),
                  std::nullopt)
            << eighths << "/8";
    }
}

TEST(CompactProgressiveJpeg, UndefinedTablesOfAReadScanFail)
{
    // 4:4:4 with the standard script: scan 1 is the interleaved DC, scan 2 luma 1-5.
    const std::vector<uint8_t> jpeg = photoJpeg(64, 48, {});
    const gfx::JpegLayout layout = layoutOf(jpeg);
    const gfx::JpegScan &dc = layout.scans[0], &luma = layout.scans[1];
    ASSERT_EQ(luma.spectralStart, 1);
    ASSERT_EQ(luma.successiveHigh, 0);
    size_t frame = 0;
    while (jpeg[frame] != 0xFF || jpeg[frame + 1] != 0xC2)
        ++frame;
    // The last table definition before the luma scan defines its AC table.
    size_t lumaTable = luma.start;
    while (jpeg[lumaTable] != 0xFF || jpeg[lumaTable + 1] != 0xC4)
        --lumaTable;
    ASSERT_EQ(jpeg[lumaTable + 4] >> 4, 1);
    ASSERT_EQ(jpeg[lumaTable + 4] & 15, jpeg[luma.start + 6] & 15);

    auto changed = [&jpeg](size_t offset, uint8_t value) {
        std::vector<uint8_t> result = jpeg;
        result[offset] = value;
        return result;
    };
    // Three of the codes moved to length 1, the segment's size unchanged.
    std::vector<uint8_t> overSubscribed = jpeg;
    uint8_t *counts = &overSubscribed[lumaTable + 5];
    int moved = 0;
    for (int length = 16; length > 1; --length) {
        for (; counts[length - 1] > 0 && moved < 3; ++moved)
            --counts[length - 1];
    }
    ASSERT_EQ(moved, 3);
    counts[0] = uint8_t(counts[0] + 3);

    struct Case
    {
        std::string name;
        std::vector<uint8_t> jpeg;
        int eighths;
    };
    const Case cases[] = {
        {"DC table 3 in the DC scan", changed(dc.start + 6, 0x30), 1},
        {"AC table 3 in a luma scan", changed(luma.start + 6, 0x03), 2},
        {"an over-subscribed AC table", overSubscribed, 2},
        {"quantization table 3 for the luma", changed(frame + 12, 3), 1},
    };
    for (const Case &c : cases) {
        gfx::ReducedJpeg reduced;
        EXPECT_EQ(
            gfx::decodeCompactProgressiveJpeg(c.jpeg.data(), c.jpeg.size(), c.eighths, &reduced),
            std::optional<Status>(Status::GenericError))
            << c.name;
        EXPECT_TRUE(reduced.pixels.isNull()) << c.name;
    }
}

// ---- Huffman tables and the bit reader --------------------------------------------------

// Code counts are given by length, from 1 bit.
using CodeCounts = std::array<uint8_t, 16>;

TEST(JpegHuffmanTable, RefusesCountsThatNoPrefixCodeHas)
{
    const std::array<uint8_t, 256> symbols{};
    struct Case
    {
        std::string name;
        CodeCounts counts;
        bool valid;
    };
    const Case cases[] = {
        {"two codes of length 1", {2}, true},
        {"three codes of length 1", {3}, false},
        {"one of length 1, three of length 2", {1, 3}, false},
        {"lengths 1-15 once, 16 twice", {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 2}, true},
        {"lengths 1-15 once, 16 three times",
         {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 3},
         false},
        {"257 symbols", {0, 0, 0, 0, 0, 0, 0, 0, 255, 2}, false},
    };
    for (const Case &c : cases) {
        gfx::HuffmanTable table;
        EXPECT_EQ(gfx::buildHuffmanTable(c.counts.data(), symbols.data(), &table), c.valid)
            << c.name;
        EXPECT_EQ(table.defined, c.valid) << c.name;
    }
}

// Entropy-coded bytes from bits: a zero stuffed after each 0xFF, the last byte padded with ones.
std::vector<uint8_t> entropyCoded(const std::string &bits)
{
    std::vector<uint8_t> bytes;
    for (size_t at = 0; at < bits.size(); at += 8) {
        std::string byte = bits.substr(at, 8);
        byte.resize(8, '1');
        bytes.push_back(uint8_t(std::stoi(byte, nullptr, 2)));
        if (bytes.back() == 0xFF)
            bytes.push_back(0x00);
    }
    return bytes;
}

TEST(JpegBitReader, DecodesCodesOfEveryLengthAndTheirValues)
{
    // One code of each length 1-11 (0, 10, 110, ...), two of length 12; symbol = length, and
    // 0x2C for the second code of length 12.
    const CodeCounts counts = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 2};
    const uint8_t symbols[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 0x2C};
    gfx::HuffmanTable table;
    ASSERT_TRUE(gfx::buildHuffmanTable(counts.data(), symbols, &table));
    auto code = [](int length) { return std::string(size_t(length - 1), '1') + "0"; };

    // Symbols with a 3-bit value after some of them (011 is -4, 100 is 4).
    const std::string bits = code(12) + "011" + code(1) + code(10) + "100" + code(9) + code(8) +
                             "111111111111" + code(11) + code(2) + "000";
    const std::vector<uint8_t> data = entropyCoded(bits);
    ASSERT_NE(std::find(data.begin(), data.end(), 0xFF), data.end()); // a stuffed byte is read
    gfx::BitReader reader(data.data(), 0, data.size());
    EXPECT_EQ(reader.decode(table), 12);
    EXPECT_EQ(reader.extended(3), -4);
    EXPECT_EQ(reader.decode(table), 1);
    EXPECT_EQ(reader.decode(table), 10);
    EXPECT_EQ(reader.extended(3), 4);
    EXPECT_EQ(reader.decode(table), 9);
    EXPECT_EQ(reader.decode(table), 8);
    EXPECT_EQ(reader.decode(table), 0x2C);
    EXPECT_EQ(reader.decode(table), 11);
    EXPECT_EQ(reader.decode(table), 2);
    EXPECT_EQ(reader.bits(3), 0u);

    // Bits that are no code: a table whose codes leave 11... free.
    const CodeCounts sparse = {1, 1};
    gfx::HuffmanTable partial;
    ASSERT_TRUE(gfx::buildHuffmanTable(sparse.data(), symbols, &partial));
    const std::vector<uint8_t> ones = {0xFE, 0x00};
    gfx::BitReader unknown(ones.data(), 0, ones.size());
    EXPECT_EQ(unknown.decode(partial), -1);
}

TEST(JpegBitReader, TakesStuffedBytesStopsAtMarkersAndRestarts)
{
    struct Case
    {
        std::string name;
        std::vector<uint8_t> data;
        int bitsBefore;       // read before the restart (or before the check without one)
        uint32_t valueBefore; // what they read
        bool restart;
        uint32_t next16; // the 16 bits read after
        bool damaged;    // a read went past the data, or a restart marker was not the next
    };
    const std::vector<uint8_t> longInterval = {0x11, 0x22, 0x33, 0x44, 0x55, 0x66, 0x77, 0x88,
                                               0x99, 0xFF, 0x00, 0xAA, 0xFF, 0xD0, 0x3C, 0x5A};
    const Case cases[] = {
        {"a stuffed 0xFF", {0xFF, 0x00, 0x12, 0x34}, 8, 0xFF, false, 0x1234, false},
        {"a marker ends the data", {0xA5, 0xFF, 0xD0, 0x3C, 0x5A}, 8, 0xA5, false, 0, true},
        {"reads up to the marker", {0xA5, 0x5A, 0xC3, 0xFF, 0xD9}, 8, 0xA5, false, 0x5AC3, false},
        {"restart at the marker", {0xA5, 0xFF, 0xD0, 0x3C, 0x5A}, 3, 5, true, 0x3C5A, false},
        {"restart after fill bytes",
         {0xA5, 0xFF, 0xFF, 0xD0, 0x3C, 0x5A},
         3,
         5,
         true,
         0x3C5A,
         false},
        {"restart marker out of order", {0xA5, 0xFF, 0xD3, 0x3C, 0x5A}, 3, 5, true, 0x3C5A, true},
        // The rest of a damaged interval, stuffed bytes included, is passed over.
        {"restart before the end of the interval", longInterval, 4, 1, true, 0x3C5A, false},
        {"restart without a restart marker", {0xA5, 0xFF, 0xD9, 0x3C, 0x5A}, 3, 5, true, 0, true},
    };
    for (const Case &c : cases) {
        gfx::BitReader reader(c.data.data(), 0, c.data.size());
        EXPECT_EQ(reader.bits(c.bitsBefore), c.valueBefore) << c.name;
        if (c.restart)
            reader.restart();
        EXPECT_EQ(reader.bits(16), c.next16) << c.name;
        EXPECT_EQ(reader.damaged(), c.damaged) << c.name;
    }
}

} // namespace

TEST_F(EngineTest, MoreThanTenBlocksAnMcuAreRefused)
{
    // Chroma declared 2x2 like the luma: twelve blocks an MCU, which the format forbids.
    std::vector<uint8_t> jpeg = photoJpeg(64, 48, {.lumaHorizontal = 2, .lumaVertical = 2});
    size_t frame = 0;
    while (jpeg[frame] != 0xFF || jpeg[frame + 1] != 0xC2)
        ++frame;
    ASSERT_EQ(jpeg[frame + 9], 3); // components
    ASSERT_EQ(jpeg[frame + 11], 0x22);
    jpeg[frame + 14] = 0x22;
    jpeg[frame + 17] = 0x22;

    gfx::ReducedJpeg reduced;
    EXPECT_EQ(gfx::decodeCompactProgressiveJpeg(jpeg.data(), jpeg.size(), 2, &reduced),
              std::nullopt);
    gfx::Image decoded;
    EXPECT_EQ(gfx::decodeJpeg(jpeg.data(), jpeg.size(), {16, 12}, &decoded), Status::GenericError);
    EXPECT_TRUE(decoded.isNull());
}
