// Tests of the transparent copies: key-coloured pixels leave the target, the rest is copied,
// stretched or 1:1 by the mask method.
#include "imaging/transparent_drawing.h"

#include "platform/forms/surface.h"

#include "platform/forms/form.h"
#include "platform/forms/picture_box.h"
#include "platform/forms/twips.h"
#include <gtest/gtest.h>

namespace {

// Magenta is symmetric, so keyRgb means the same colour whether red sits in the low or the high
// byte. targetColour is 0x1E140A in the red-in-low-byte form used for backColor.
constexpr QRgb key = qRgb(255, 0, 255);
constexpr uint32_t keyRgb = 0xFF00FF;
constexpr QRgb targetColour = qRgb(10, 20, 30);

// 4 x 2: the key colour at (1, 0) and (2, 1), other pixels distinct.
forms::Surface sourceSurface()
{
    forms::Surface source(QSize(4, 2));
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 4; ++x)
            source.image().setPixel(x, y, qRgb(40 * x, 100 * y, 7));
    source.image().setPixel(1, 0, key);
    source.image().setPixel(2, 1, key);
    return source;
}

TEST(TransparentCopy, KeyColouredPixelsKeepTheTarget)
{
    const forms::Surface source = sourceSurface();
    forms::Surface target(QSize(4, 2), targetColour);
    transparentCopy(source, target, keyRgb);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 4; ++x) {
            const QRgb original = source.image().pixel(x, y);
            EXPECT_EQ(target.image().pixel(x, y), original == key ? targetColour : original)
                << x << "," << y;
        }
    // A key that is no RGB value matches nothing.
    forms::Surface all(QSize(4, 2), targetColour);
    // Setting the high bit makes the key no RGB value, so no pixel is transparent and the target
    // becomes an exact copy of the source.
    transparentCopy(source, all, 0x80000000u | keyRgb);
    EXPECT_EQ(all.image(), source.image());
}

TEST(TransparentCopy, StretchesByNearestNeighbour)
{
    const forms::Surface source = sourceSurface();
    forms::Surface target(QSize(8, 6), targetColour);
    TransparentBltPicture(source, target, keyRgb, -1);
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 8; ++x) {
            // Stretching 4 by 2 to 8 by 6 repeats each source column twice and each source row
            // three times.
            const QRgb original = source.image().pixel(x / 2, y / 3);
            EXPECT_EQ(target.image().pixel(x, y), original == key ? targetColour : original)
                << x << "," << y;
        }
    // Shrinking takes the pixel under each target pixel's centre.
    forms::Surface small(QSize(2, 1), targetColour);
    transparentCopy(source, small, keyRgb);
    // The centre of target pixel 0 is at 0.5; scaled by 2 it lands on source column 1 and row 1.
    // Target pixel 1 has its centre at 1.5, which gives column 3.
    EXPECT_EQ(small.image().pixel(0, 0), source.image().pixel(1, 1));
    EXPECT_EQ(small.image().pixel(1, 0), source.image().pixel(3, 1));
}

TEST(TransparentBltMask, ClearsTheTargetAndCopiesOneToOne)
{
    forms::Surface source = sourceSurface();
    const QImage sourceBefore = source.image();
    forms::Surface target(QSize(3, 3), qRgb(1, 1, 1));
    target.backColor = 0x1E140A; // targetColour as RGB
    // The target is first cleared from qRgb(1, 1, 1) to its backColor. The source is then copied
    // without scaling, so row 2, below the source's two rows, keeps the cleared colour. The source
    // itself must come out unchanged.
    TransparentBltMask(source, target, keyRgb, 1);
    EXPECT_EQ(source.image(), sourceBefore);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x) {
            const QRgb expected = y >= 2 || source.image().pixel(x, y) == key
                                      ? targetColour
                                      : source.image().pixel(x, y);
            EXPECT_EQ(target.image().pixel(x, y), expected) << x << "," << y;
        }
}

TEST(TransparentBltMask, ModeZeroCopiesOnlyTheKeyColour)
{
    const forms::Surface source = sourceSurface();
    forms::Surface target(QSize(4, 2));
    target.backColor = 0x1E140A;
    // Mode 0 reverses the selection: only key-coloured source pixels are copied, and all others
    // show the cleared back colour.
    TransparentBltMask(source, target, keyRgb, 0);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 4; ++x) {
            const bool isKey = source.image().pixel(x, y) == key;
            EXPECT_EQ(target.image().pixel(x, y), isKey ? key : targetColour) << x << "," << y;
        }
}

TEST(TransparentCopy, NullSurfacesAreLeftAlone)
{
    forms::Surface empty;
    forms::Surface target(QSize(2, 2), targetColour);
    // A null source leaves the target untouched.
    transparentCopy(empty, target, keyRgb);
    transparentMaskCopy(empty, target, keyRgb, 1);
    EXPECT_EQ(target.image().pixel(0, 0), targetColour);
    transparentCopy(sourceSurface(), empty, keyRgb);
    // A null target stays null and gains no pixels.
    EXPECT_TRUE(empty.isNull());
}

TEST(TransparentBltPicture, CopiesBetweenPictureBoxesAndSetsThePicture)
{
    forms::Form form;
    form.setScaleMode(forms::ScaleModeValue::Pixels);
    forms::PictureBox source(&form, "source");
    forms::PictureBox target(&form, "target");
    source.setBorderStyle(0);
    target.setBorderStyle(0);
    source.Move(0, 0, 4, 2);
    target.Move(0, 0, 8, 4);
    // Puts the test picture straight into the source box's drawing surface.
    source.hdc().image() = sourceSurface().image();
    target.setBackColor(0x1E140A);
    TransparentBltPicture(source, target, keyRgb, -1);
    // The stretched copy is read back from the target's Picture, so the call must also set it.
    // Doubling 4 by 2 to 8 by 4 maps each target pixel to source (x / 2, y / 2).
    const QImage result = target.Picture().image();
    ASSERT_EQ(result.size(), QSize(8, 4));
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 8; ++x) {
            const QRgb original = source.hdc().image().pixel(x / 2, y / 2);
            EXPECT_EQ(result.pixel(x, y), original == key ? targetColour : original)
                << x << "," << y;
        }

    // The mask method clears the target first and leaves its Picture alone.
    target.PSet(QPointF(5, 3), 0x00FF00);
    TransparentBltMask(source, target, keyRgb, 1);
    EXPECT_EQ(target.hdc().image().pixel(1, 0), result.pixel(1, 0)); // key: Cls showed the Picture
    EXPECT_EQ(target.hdc().image().pixel(5, 3), result.pixel(5, 3)); // cleared to the Picture
    EXPECT_EQ(target.hdc().image().pixel(0, 0), source.hdc().image().pixel(0, 0));
}

} // namespace
