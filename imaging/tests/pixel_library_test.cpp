// The pixel library path, with the test stand-in (tests/plugin) copied into a program folder.
#include "imaging/color_filters.h"
#include "imaging/pixel_blur.h"
#include "imaging/pixel_channels.h"
#include "imaging/pixel_orientation.h"
#include "imaging/pixel_point_operations.h"
#include "imaging/tests/pixel_test_support.h"

#include <QDir>
#include <QFile>

#include <cstring>
#include <unistd.h>

using namespace pixeltest;

namespace {

// The file name looked for in the program folder.
const QString libraryName = QStringLiteral("libVxPixOp.so");

class PixelLibrary : public PixelTest
{
protected:
    // Puts the stand-in into the program folder; the next operation loads it.
    void installLibrary(const QString &folderPath)
    {
        // Copies the library built for the tests from the VX_TEST_PIXEL_LIBRARY path. An ASSERT in
        // a helper only leaves the helper, so the test goes on after a failed copy.
        ASSERT_TRUE(QFile::copy(QStringLiteral(VX_TEST_PIXEL_LIBRARY),
                                QDir(folderPath).filePath(libraryName)));
    }

    // The loaded library writes the arguments it received into the pixel bytes. recorded copies
    // one back out with memcpy, since offsets such as 18 or 20 are not aligned for the type.
    template<typename Value>
    static Value recorded(const std::vector<uint8_t> &bits, size_t offset)
    {
        Value value;
        std::memcpy(&value, bits.data() + offset, sizeof value);
        return value;
    }
};

TEST_F(PixelLibrary, AnswerAboveZeroIsReturnedAndTheOwnLoopSkipped)
{
    installLibrary(folder.path());
    DibPixelBuffer buffer = makeBuffer(3, 2, grey(10));
    // A positive answer is returned as is. Every byte, padding included, holds the library's 0x5A,
    // where the own invert would have given 245.
    EXPECT_EQ(PixInvert(buffer.bits, buffer.size(), buffer.stride, 3, 2), 1);
    EXPECT_EQ(buffer.bits, std::vector<uint8_t>(buffer.bits.size(), 0x5A));
}

TEST_F(PixelLibrary, AnswerZeroOrBelowRunsTheOwnLoopOnTopOfIt)
{
    installLibrary(folder.path());
    DibPixelBuffer buffer = makeBuffer({{Pixel{0, 0, 255}, grey(1)}, {grey(2), grey(3)}});
    // Grey answers 0: the own loop adds one per row.
    EXPECT_EQ(PixGrey(buffer.bits, buffer.size(), buffer.stride, 2, 2), 2);
    // Red 255 alone comes out as grey 76, which shows that the own loop ran after the answer 0.
    EXPECT_EQ(pixelAt(buffer, 0, 0), grey(76));
    // FlipVert answers -1: the own loop still runs and counts from there.
    EXPECT_EQ(PixFlipVert(buffer.bits, buffer.size(), buffer.stride, 2, 2), 1);
    // FlipVert reverses the pixels in each row, moving that 76 to the right.
    EXPECT_EQ(pixelAt(buffer, 1, 0), grey(76));
}

TEST_F(PixelLibrary, MissingFunctionsFallBackToTheOwnLoop)
{
    installLibrary(folder.path());
    DibPixelBuffer buffer = makeBuffer(3, 4);
    setPixel(buffer, 1, 0, grey(90));
    EXPECT_EQ(PixBlur3(buffer.bits, buffer.size(), buffer.stride, 3, 4), 2);
    // The blur falls back and gives the same 10 then 1 as without the library.
    EXPECT_EQ(pixelAt(buffer, 1, 2), grey(1));

    // Rotate180 is missing, FlipVert answers -1 and runs its loop, FlipHorz is missing.
    DibPixelBuffer turned = makeBuffer({{grey(1), grey(2)}, {grey(3), grey(4)}});
    // The fallback still turns the picture, and 1 is the count Rotate180 gives for height 2
    // without the library.
    EXPECT_EQ(PixRotate180(turned.bits, turned.size(), turned.stride, 2, 2), 1);
    EXPECT_EQ(turned.bits, makeBuffer({{grey(4), grey(3)}, {grey(2), grey(1)}}).bits);
}

TEST_F(PixelLibrary, ArgumentsArriveInTheirWidths)
{
    installLibrary(folder.path());
    DibPixelBuffer buffer = makeBuffer(5, 3);
    // Stride 16 x height 3 gives size 48. The four 32-bit values come first, then the three deltas
    // as 16-bit values, so 300 and -255 arrive uncut.
    EXPECT_EQ(PixModifyChannels(buffer.bits, buffer.size(), buffer.stride, 5, 3, -255, 7, 300), 5);
    EXPECT_EQ(recorded<int32_t>(buffer.bits, 0), 48); // size
    EXPECT_EQ(recorded<int32_t>(buffer.bits, 4), 16); // stride
    EXPECT_EQ(recorded<int32_t>(buffer.bits, 8), 5);
    EXPECT_EQ(recorded<int32_t>(buffer.bits, 12), 3);
    EXPECT_EQ(recorded<int16_t>(buffer.bits, 16), -255);
    EXPECT_EQ(recorded<int16_t>(buffer.bits, 18), 7);
    EXPECT_EQ(recorded<int16_t>(buffer.bits, 20), 300);

    buffer = makeBuffer(5, 3);
    EXPECT_EQ(PixFilter(buffer.bits, buffer.size(), buffer.stride, 5, 3, 17, 2.5), 9);
    EXPECT_EQ(recorded<int32_t>(buffer.bits, 16), 17);
    // The filter number arrives as 32 bits at byte 16, with the factor as a double right after it.
    EXPECT_EQ(recorded<double>(buffer.bits, 20), 2.5);

    // Filter 0 is not offered to the library at all.
    buffer = makeBuffer(5, 3);
    EXPECT_EQ(PixFilter(buffer.bits, buffer.size(), buffer.stride, 5, 3, 0, 2.5), 0);
    EXPECT_EQ(buffer.bits, makeBuffer(5, 3).bits);
}

TEST_F(PixelLibrary, ChannelHandsOverTheCallersSizeVariable)
{
    installLibrary(folder.path());
    DibPixelBuffer buffer = makeBuffer(2, 2, grey(9));
    int32_t size = buffer.size();
    // PixChannel hands over the caller's size variable itself, so the library's write of 4321
    // shows up in size, while the pixels stay grey 9.
    EXPECT_EQ(PixChannel(buffer.bits, size, buffer.stride, 2, 2, 3, 0), 2);
    EXPECT_EQ(size, 4321);
    EXPECT_EQ(pixelAt(buffer, 0, 0), grey(9));
}

TEST_F(PixelLibrary, Rotate90TakesTheLibrarysOutputBuffer)
{
    installLibrary(folder.path());
    DibPixelBuffer buffer = makeBuffer(3, 2, grey(9));
    std::vector<uint8_t> bits = buffer.bits;
    // The library's output replaces bits wholesale: 24 bytes, which is 3 rotated rows of stride 8.
    EXPECT_EQ(PixRotate90(bits, buffer.size(), buffer.stride, 3, 2, 8, 2), 3);
    EXPECT_EQ(bits, std::vector<uint8_t>(24, 0x77));
}

TEST_F(PixelLibrary, LoadedOnceUntilForgotten)
{
    installLibrary(folder.path());
    DibPixelBuffer buffer = makeBuffer(1, 3, grey(10));
    EXPECT_EQ(PixInvert(buffer.bits, buffer.size(), buffer.stride, 1, 3), 1);

    // Another program folder does not matter to a library already loaded...
    QTemporaryDir empty;
    services->setProgramFolder(empty.path());
    buffer = makeBuffer(1, 3, grey(10));
    // This is still the library's 0x5A, though the new folder is empty.
    EXPECT_EQ(PixInvert(buffer.bits, buffer.size(), buffer.stride, 1, 3), 1);
    EXPECT_EQ(pixelAt(buffer, 0, 0), grey(0x5A));

    // ...and once forgotten, the empty folder has none.
    forgetPixelLibrary();
    buffer = makeBuffer(1, 3, grey(10));
    // After forgetPixelLibrary the next call looks again, finds nothing and inverts 10 to 245 over
    // all 3 rows.
    EXPECT_EQ(PixInvert(buffer.bits, buffer.size(), buffer.stride, 1, 3), 3);
    EXPECT_EQ(pixelAt(buffer, 0, 0), grey(245));
}

TEST_F(PixelLibrary, OnlyTheExecutableFolderCounts)
{
    // A library in the working directory is never loaded, and a relative folder is refused
    // rather than resolved against it.
    QTemporaryDir workingFolder;
    installLibrary(workingFolder.path());
    const QString previous = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(workingFolder.path()));

    DibPixelBuffer buffer = makeBuffer(1, 3, grey(10));
    EXPECT_EQ(PixInvert(buffer.bits, buffer.size(), buffer.stride, 1, 3), 3);
    EXPECT_EQ(pixelAt(buffer, 0, 0), grey(245));

    forgetPixelLibrary();
    // This is set after forgetPixelLibrary, so the next call searches anew. The relative folder is
    // refused, and the own loop runs again.
    services->setProgramFolder(QStringLiteral("."));
    buffer = makeBuffer(1, 3, grey(10));
    EXPECT_EQ(PixInvert(buffer.bits, buffer.size(), buffer.stride, 1, 3), 3);
    EXPECT_EQ(pixelAt(buffer, 0, 0), grey(245));

    ASSERT_TRUE(QDir::setCurrent(previous));
}

TEST_F(PixelLibrary, AFolderNamedLikeTheLibraryIsNoLibrary)
{
    // A directory with the library's file name is not loaded, so the own invert runs.
    ASSERT_TRUE(QDir(folder.path()).mkdir(libraryName));
    DibPixelBuffer buffer = makeBuffer(1, 3, grey(10));
    EXPECT_EQ(PixInvert(buffer.bits, buffer.size(), buffer.stride, 1, 3), 3);
    EXPECT_EQ(pixelAt(buffer, 0, 0), grey(245));
}

} // namespace
