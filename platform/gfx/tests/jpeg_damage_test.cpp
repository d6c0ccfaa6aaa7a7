// Damaged and hostile JPEGs: a decode fills every row from the file's data or fails, at every
// scale and on every path; the size reader agrees with the decoder; files whose data cannot
// cover the frame they declare are refused before anything of its size is allocated.
#include "engine_fixture.h"
#include "jpeg_test_files.h"

#include "platform/gfx/image_file.h"
#include "platform/gfx/jpeg_codec.h"
#include "platform/gfx/jpeg_layout.h"

#include <string>
#include <vector>

namespace {

using gfx::Status;
using gfxtest::EngineTest;
using gfxtest::JpegDamage;
using gfxtest::jpegFile;
using gfxtest::JpegSettings;
using gfxtest::photoPixels;

std::vector<uint8_t> cmykPhotoPixels(int width, int height)
{
    const std::vector<uint8_t> rgb = photoPixels(width, height);
    std::vector<uint8_t> cmyk;
    for (size_t i = 0; i < rgb.size(); i += 3)
        cmyk.insert(cmyk.end(), {rgb[i], rgb[i + 1], rgb[i + 2], uint8_t(255 - rgb[i] / 4)});
    return cmyk;
}

struct JpegKind
{
    std::string name;
    std::vector<uint8_t> jpeg;
};

// Files that take each decoding path: libjpeg fed the whole file for baseline files and
// full-size decodes, the compact decoder for progressive YCbCr and grey at 1/2, 1/4 and 1/8, and
// libjpeg fed the needed scans for the other reduced progressive decodes.
std::vector<JpegKind> jpegKinds(int width, int height)
{
    const std::vector<uint8_t> photo = photoPixels(width, height);
    return {
        {"baseline 4:2:0",
         jpegFile(photo, width, height,
                  {.lumaHorizontal = 2, .lumaVertical = 2, .progressive = false})},
        {"baseline with restarts",
         jpegFile(photo, width, height, {.progressive = false, .restartInterval = 3})},
        {"progressive 4:2:0",
         jpegFile(photo, width, height, {.lumaHorizontal = 2, .lumaVertical = 2})},
        {"progressive grey",
         jpegFile(gfxtest::greyPixels(photo), width, height, {.components = 1})},
        {"progressive CMYK",
         jpegFile(cmykPhotoPixels(width, height), width, height, {.components = 4})},
    };
}

gfx::Image decoded(const std::vector<uint8_t> &jpeg, int minimumWidth, Status *status)
{
    gfx::Image image;
    *status = gfx::decodeJpeg(jpeg.data(), jpeg.size(), {minimumWidth, minimumWidth}, &image);
    return image;
}

TEST_F(EngineTest, DamagedJpegFailsOnEveryPathAndStrayBytesAreAccepted)
{
    const int width = 160, height = 120;
    struct Damage
    {
        std::string name;
        JpegDamage damage;
        Status expected;
    };
    const Damage damages[] = {
        {"scan data cut short", JpegDamage::ScanCutShort, Status::GenericError},
        {"bad Huffman code", JpegDamage::BadHuffmanCode, Status::GenericError},
        {"fatal error after a warning", JpegDamage::FatalErrorAfterWarning, Status::GenericError},
        {"stray bytes before a marker", JpegDamage::BytesBeforeMarker, Status::Ok},
    };
    // Full size, 1/8, 3/8 and 1/2 (of 120 lines: 15, 45, 60).
    const int minimumSizes[] = {0, 15, 45, 60};
    for (const JpegKind &kind : jpegKinds(width, height)) {
        for (const Damage &damage : damages) {
            const std::vector<uint8_t> file = gfxtest::damagedJpeg(kind.jpeg, damage.damage);
            for (int minimum : minimumSizes) {
                SCOPED_TRACE(kind.name + ", " + damage.name + ", minimum " +
                             std::to_string(minimum));
                Status intactStatus, status;
                const gfx::Image intact = decoded(kind.jpeg, minimum, &intactStatus);
                ASSERT_EQ(intactStatus, Status::Ok);
                const gfx::Image image = decoded(file, minimum, &status);
                EXPECT_EQ(status, damage.expected);
                if (damage.expected == Status::Ok)
                    EXPECT_TRUE(gfx::haveSamePixels(image, intact));
                else
                    EXPECT_TRUE(image.isNull());
            }
        }
    }
}

TEST_F(EngineTest, DamagedJpegIsRefusedThroughTheFileEntryPoint)
{
    const std::vector<uint8_t> jpeg = jpegKinds(64, 48).front().jpeg;
    gfx::DecodedImage image;
    const std::string cut =
        writeFile("cut.jpg", gfxtest::damagedJpeg(jpeg, JpegDamage::ScanCutShort));
    EXPECT_EQ(gfx::loadImageFile(cut, {}, &image), Status::GenericError);
    EXPECT_TRUE(image.pixels.isNull());
    const std::string stray =
        writeFile("stray.jpg", gfxtest::damagedJpeg(jpeg, JpegDamage::BytesBeforeMarker));
    EXPECT_EQ(gfx::loadImageFile(stray, {}, &image), Status::Ok);
    EXPECT_EQ(image.width, 64);
}

TEST_F(EngineTest, StrayStuffedZerosDoNotMisleadTheSizeReader)
{
    // Before the first segment: FF 00 and bytes that a walk taking FF 00 for a segment with a
    // length reads as its length, landing on a frame header of 4000 x 3000 that lies inside
    // an APP3 segment for libjpeg, which discards FF 00 and skips the APP3 whole.
    const std::vector<uint8_t> stray = {0xFF, 0x00, 0x00, 0x04, 0xFF, 0xE3, 0x00, 0x0D, 0xFF, 0xC0,
                                        0x00, 0x0B, 0x08, 0x0B, 0xB8, 0x0F, 0xA0, 0x01, 0x01};
    std::vector<uint8_t> jpeg = jpegKinds(37, 29).front().jpeg;
    jpeg.insert(jpeg.begin() + 2, stray.begin(), stray.end());

    gfx::DecodedImage image;
    const std::string file = writeFile("stuffed.jpg", jpeg);
    ASSERT_EQ(gfx::loadImageFile(file, {}, &image), Status::Ok);
    EXPECT_EQ(image.pixels.width(), 37);
    EXPECT_EQ(image.pixels.height(), 29);
    int width = 0, height = 0;
    ASSERT_EQ(gfx::readImageFileSize(file, &width, &height), Status::Ok);
    EXPECT_EQ(width, 37);
    EXPECT_EQ(height, 29);
    EXPECT_EQ(image.width, 37);
}

// The file with its frame header declaring another size.
std::vector<uint8_t> declaring(std::vector<uint8_t> jpeg, int width, int height)
{
    gfx::walkJpegHeader(jpeg.data(), jpeg.size(),
                        [&](uint8_t marker, const uint8_t *segment, size_t) {
                            if (!(marker >= 0xC0 && marker <= 0xC2))
                                return true;
                            auto *frame = const_cast<uint8_t *>(segment);
                            frame[1] = uint8_t(height >> 8), frame[2] = uint8_t(height);
                            frame[3] = uint8_t(width >> 8), frame[4] = uint8_t(width);
                            return false;
                        });
    return jpeg;
}

TEST_F(EngineTest, JpegWhoseDataCannotCoverItsFrameFailsBeforeAllocating)
{
    const int width = 32, height = 16;
    const std::vector<uint8_t> photo = photoPixels(width, height);
    std::vector<uint8_t> manyScans = jpegFile(photo, width, height, {});
    {
        // Up to the scan limit with copies of the DC scan.
        gfx::JpegLayout layout;
        ASSERT_EQ(gfx::readJpegLayout(manyScans.data(), manyScans.size(), &layout), Status::Ok);
        const gfx::JpegScan dc = layout.scans.front();
        const std::vector<uint8_t> copy(manyScans.begin() + ptrdiff_t(dc.start),
                                        manyScans.begin() + ptrdiff_t(dc.end));
        const size_t scans = layout.scans.size();
        for (size_t i = scans; i < size_t(gfx::maximumJpegScans); ++i)
            manyScans.insert(manyScans.end() - 2, copy.begin(), copy.end());
    }
    const JpegKind kinds[] = {
        {"baseline", jpegFile(photo, width, height, {.progressive = false})},
        {"progressive", jpegFile(photo, width, height, {})},
        {"progressive grey",
         jpegFile(gfxtest::greyPixels(photo), width, height, {.components = 1})},
        {"500 scans", manyScans},
    };
    for (const JpegKind &kind : kinds) {
        const std::vector<uint8_t> huge = declaring(kind.jpeg, 16384, 16384);
        for (int minimum : {0, 2048, 4096}) { // full size, 1/8, 1/4
            SCOPED_TRACE(kind.name + ", minimum " + std::to_string(minimum));
            gfx::Image image;
            EXPECT_EQ(gfx::decodeJpeg(huge.data(), huge.size(), {minimum, minimum}, &image),
                      Status::GenericError);
            EXPECT_TRUE(image.isNull());
        }
        // The size read still reports what the file declares.
        int declaredWidth = 0, declaredHeight = 0;
        EXPECT_EQ(gfx::readJpegSize(huge.data(), huge.size(), &declaredWidth, &declaredHeight),
                  Status::Ok);
        EXPECT_EQ(declaredWidth, 16384);
    }
}

TEST_F(EngineTest, JpegWithTheLeastDataABlockCanHaveDecodes)
{
    // A uniform picture: after the first block every DC difference is zero and the optimal
    // table codes that in one bit, the least the coverage rule allows. In arithmetic coding a
    // block costs a fraction of a bit, below the Huffman rule, which therefore spares it.
    const int width = 1024, height = 768;
    const std::vector<uint8_t> grey(size_t(width) * height, 128);
    const std::vector<uint8_t> rgb(size_t(width) * height * 3, 128);
    const JpegKind kinds[] = {
        {"progressive grey", jpegFile(grey, width, height, {.components = 1})},
        {"progressive 4:2:0",
         jpegFile(rgb, width, height, {.lumaHorizontal = 2, .lumaVertical = 2})},
        {"baseline grey", jpegFile(grey, width, height, {.components = 1, .progressive = false})},
        {"arithmetic grey", jpegFile(grey, width, height, {.components = 1, .arithmetic = true})},
    };
    for (const JpegKind &kind : kinds) {
        for (int minimum : {0, 128}) {
            SCOPED_TRACE(kind.name + ", minimum " + std::to_string(minimum));
            gfx::Image image;
            ASSERT_EQ(
                gfx::decodeJpeg(kind.jpeg.data(), kind.jpeg.size(), {minimum, minimum}, &image),
                Status::Ok);
            EXPECT_EQ(image.row(image.height() - 1)[0], 128);
        }
    }
    const size_t blocks = size_t(width / 8) * size_t(height / 8);
    EXPECT_LT(kinds[3].jpeg.size() * 8, blocks) << "the arithmetic file is below the rule";
}

TEST_F(EngineTest, JpegWithAComponentNoScanCodesFails)
{
    // Each component in a DC scan of its own; then the scans of the last one are dropped.
    const int width = 48, height = 32;
    std::vector<jpeg_scan_info> script;
    for (int c = 0; c < 3; ++c)
        script.push_back({1, {c}, 0, 0, 0, 0});
    for (int c = 0; c < 3; ++c)
        script.push_back({1, {c}, 1, 63, 0, 0});
    const std::vector<uint8_t> jpeg =
        jpegFile(photoPixels(width, height), width, height, {.scans = script});
    gfx::JpegLayout layout;
    ASSERT_EQ(gfx::readJpegLayout(jpeg.data(), jpeg.size(), &layout), Status::Ok);
    // The tables before each scan stay.
    std::vector<uint8_t> withoutCr;
    size_t from = 0;
    for (const gfx::JpegScan &scan : layout.scans) {
        const size_t to = scan.components[0] == 2 ? scan.start : scan.end;
        withoutCr.insert(withoutCr.end(), jpeg.begin() + ptrdiff_t(from),
                         jpeg.begin() + ptrdiff_t(to));
        from = scan.end;
    }
    withoutCr.insert(withoutCr.end(), {0xFF, 0xD9});
    for (int minimum : {0, 6, 18}) { // full size, 1/8 (compact), 3/8 (libjpeg)
        gfx::Image image;
        EXPECT_EQ(gfx::decodeJpeg(jpeg.data(), jpeg.size(), {minimum, minimum}, &image),
                  Status::Ok);
        EXPECT_EQ(gfx::decodeJpeg(withoutCr.data(), withoutCr.size(), {minimum, minimum}, &image),
                  Status::GenericError)
            << minimum;
    }
}

} // namespace
