// Drawing resized: the interpolation modes on small exact fixtures, pixel offset, clipping,
// mirroring and compositing.
#include "engine_fixture.h"

#include "platform/gfx/graphics.h"

#include <QList>

namespace {

using gfx::Status;
using gfxtest::EngineTest;
using gfxtest::pixelAt;

// One row of grey values as an opaque image.
gfx::Image greyRow(const QList<int> &values)
{
    // Blue, green and red all get the value and alpha is 255, so the premultiplied and straight
    // values are the same.
    gfx::Image image;
    EXPECT_EQ(image.allocate(int(values.size()), 1), Status::Ok);
    for (int x = 0; x < values.size(); ++x) {
        uint8_t *pixel = image.row(0) + x * 4;
        pixel[0] = pixel[1] = pixel[2] = uint8_t(values[x]);
        pixel[3] = 255;
    }
    return image;
}

// The colour must already be premultiplied; it is written in blue, green, red, alpha order. A
// value of 0 gives transparent black.
gfx::Image filled(int width, int height, QRgb premultiplied)
{
    gfx::Image image;
    EXPECT_EQ(image.allocate(width, height), Status::Ok);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            uint8_t *pixel = image.row(y) + x * 4;
            pixel[0] = uint8_t(qBlue(premultiplied));
            pixel[1] = uint8_t(qGreen(premultiplied));
            pixel[2] = uint8_t(qRed(premultiplied));
            pixel[3] = uint8_t(qAlpha(premultiplied));
        }
    return image;
}

// Every pixel its own value: red = x * 16 + y, so a picked pixel names its source.
gfx::Image numbered(int width, int height)
{
    gfx::Image image;
    EXPECT_EQ(image.allocate(width, height), Status::Ok);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            uint8_t *pixel = image.row(y) + x * 4;
            pixel[0] = 0;
            pixel[1] = 0;
            pixel[2] = uint8_t(x * 16 + y);
            pixel[3] = 255;
        }
    return image;
}

// Reads only green, which equals red and blue for greyRow sources and their resamples.
QList<int> greys(const gfx::Image &image, int y = 0)
{
    QList<int> values;
    for (int x = 0; x < image.width(); ++x)
        values.append(qGreen(pixelAt(image, x, y)));
    return values;
}

// These are raw integers, passed to the setters unchecked. Brace lists give them in field order:
// interpolation, pixel offset, compositing quality, compositing mode. Mode 1 copies the source
// over the target; mode 0 blends it.
struct Settings
{
    int interpolation = 0;
    int pixelOffset = 0;
    int compositingQuality = 0;
    int compositingMode = 1;
};

// A new Graphics is made for each draw. A failed ASSERT here only returns from this helper, so the
// calling test keeps running and its own checks then fail.
void draw(gfx::Image &target, const gfx::Image &source, float x, float y, float width, float height,
          Settings settings)
{
    std::unique_ptr<gfx::Graphics> graphics;
    ASSERT_EQ(gfx::Graphics::create(target.view(), &graphics), Status::Ok);
    ASSERT_EQ(graphics->setInterpolationMode(settings.interpolation), Status::Ok);
    ASSERT_EQ(graphics->setPixelOffsetMode(settings.pixelOffset), Status::Ok);
    ASSERT_EQ(graphics->setCompositingQuality(settings.compositingQuality), Status::Ok);
    ASSERT_EQ(graphics->setCompositingMode(settings.compositingMode), Status::Ok);
    ASSERT_EQ(graphics->drawImage(source.view(), x, y, width, height), Status::Ok);
}

TEST_F(EngineTest, SettingsOutsideTheirRangeAreRefusedAndKeepTheOldValue)
{
    gfx::Image target = filled(2, 2, 0);
    std::unique_ptr<gfx::Graphics> graphics;
    ASSERT_EQ(gfx::Graphics::create(target.view(), &graphics), Status::Ok);
    // Interpolation 5 reads back as NearestNeighbor and pixel offset 4 as Half, so a refused value
    // must leave those readings unchanged.
    ASSERT_EQ(graphics->setInterpolationMode(5), Status::Ok);
    EXPECT_EQ(graphics->setInterpolationMode(8), Status::InvalidParameter);
    EXPECT_EQ(graphics->setInterpolationMode(-1), Status::InvalidParameter);
    EXPECT_EQ(graphics->interpolationMode(), gfx::InterpolationMode::NearestNeighbor);
    ASSERT_EQ(graphics->setPixelOffsetMode(4), Status::Ok);
    EXPECT_EQ(graphics->setPixelOffsetMode(5), Status::InvalidParameter);
    EXPECT_EQ(graphics->pixelOffsetMode(), gfx::PixelOffsetMode::Half);
    EXPECT_EQ(graphics->setSmoothingMode(4), Status::Ok);
    EXPECT_EQ(graphics->setSmoothingMode(5), Status::InvalidParameter);
    EXPECT_EQ(graphics->setCompositingQuality(4), Status::Ok);
    EXPECT_EQ(graphics->setCompositingQuality(-1), Status::InvalidParameter);
    EXPECT_EQ(graphics->setCompositingMode(1), Status::Ok);
    EXPECT_EQ(graphics->setCompositingMode(2), Status::InvalidParameter);

    std::unique_ptr<gfx::Graphics> none;
    // An empty view and a NaN width are both refused rather than drawn.
    EXPECT_EQ(gfx::Graphics::create(gfx::PixelView(), &none), Status::InvalidParameter);
    EXPECT_EQ(graphics->drawImage(target.view(), 0, 0, std::nanf(""), 1), Status::InvalidParameter);
}

// Any filter whose weights add up to one keeps a flat colour flat. The half-transparent colour
// checks that alpha and premultiplied channels are resampled together. The sizes both enlarge and
// shrink; 61x3 does both at once.
TEST_F(EngineTest, UniformImageStaysUniformInEveryModeAndSize)
{
    const QRgb colours[] = {qRgba(200, 100, 30, 255), qRgba(60, 20, 90, 128)};
    const QSize sizes[] = {{1, 1}, {3, 2}, {7, 5}, {20, 13}, {61, 3}};
    for (QRgb colour : colours) {
        const gfx::Image source = filled(7, 5, colour);
        for (int mode = 0; mode <= 7; ++mode) {
            for (int offset : {0, 2}) {
                for (QSize size : sizes) {
                    gfx::Image target = filled(size.width(), size.height(), 0);
                    draw(target, source, 0, 0, float(size.width()), float(size.height()),
                         {mode, offset, 0, 1});
                    for (int y = 0; y < size.height(); ++y)
                        for (int x = 0; x < size.width(); ++x)
                            ASSERT_EQ(pixelAt(target, x, y), colour)
                                << "mode " << mode << " offset " << offset << " size "
                                << size.width() << "x" << size.height() << " at " << x << "," << y;
                }
            }
        }
    }
}

// At scale 1, every mode and offset from 0 to 4 must copy the source exactly, without blur or
// shift.
TEST_F(EngineTest, UnscaledDrawReproducesTheSourceInEveryMode)
{
    const gfx::Image source = numbered(6, 4);
    for (int mode = 0; mode <= 7; ++mode) {
        for (int offset = 0; offset <= 4; ++offset) {
            gfx::Image target = filled(6, 4, 0);
            draw(target, source, 0, 0, 6, 4, {mode, offset, 0, 1});
            for (int y = 0; y < 4; ++y)
                for (int x = 0; x < 6; ++x)
                    ASSERT_EQ(pixelAt(target, x, y), pixelAt(source, x, y))
                        << "mode " << mode << " offset " << offset;
        }
    }
}

TEST_F(EngineTest, NearestNeighbourDrawnOneBeyondEachEdgePicksTheInnerPixels)
{
    // The batch draws at (-1, -1) with the target size plus 2: the outer ring falls outside.
    const gfx::Image source = numbered(6, 5);
    for (int offset : {0, 2, 4}) {
        gfx::Image target = filled(4, 3, 0);
        // The scale stays 6/6 by 5/5, so target (x, y) shows source (x + 1, y + 1) whatever the
        // offset.
        draw(target, source, -1, -1, 6, 5, {5, offset, 0, 1});
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < 4; ++x)
                EXPECT_EQ(pixelAt(target, x, y), pixelAt(source, x + 1, y + 1)) << offset;
    }
}

TEST_F(EngineTest, NearestNeighbourPicksPerPixelOffset)
{
    struct Case
    {
        int sourceWidth;
        int targetWidth;
        int offset;
        QList<int> picked;
    };
    // The picks fit source = centre times the scale. With offset 2 for 4 to 8, target 1 gives
    // (1.5) / 2 = 0.75, which picks 0. With offset 0, target 1 gives 0.5, which picks 1, and
    // target 7 gives 3.5, which is held at 3. In the last case target x sits at drawing position x
    // + 1, so target 0 gives (1.5) * 0.75 = 1.125, which picks 1, and target 5 gives 4.875, which
    // picks 4.
    const Case cases[] = {
        // Pixel centres at +0.5: the picks are centred.
        {4, 8, 2, {0, 0, 1, 1, 2, 2, 3, 3}},
        {8, 4, 2, {1, 3, 5, 7}},
        {8, 4, 4, {1, 3, 5, 7}},
        // Pixel centres on whole numbers: the picture shifts by half a source pixel.
        {4, 8, 0, {0, 1, 1, 2, 2, 3, 3, 3}},
        {8, 4, 0, {0, 2, 4, 6}},
        {8, 4, 3, {0, 2, 4, 6}},
        // Drawn at (-1) with two extra pixels: the inner pixels at scale 6/8.
        {6, 6, 2, {1, 1, 2, 3, 4, 4}},
    };
    for (const Case &c : cases) {
        gfx::Image part = numbered(c.sourceWidth, 1);
        gfx::Image target = filled(c.targetWidth, 1, 0);
        // Only the last case lists six picks, so its size marks the draw at -1 with width 8.
        const bool beyond = c.picked.size() == 6;
        draw(target, part, beyond ? -1 : 0, 0, beyond ? 8 : float(c.targetWidth), 1,
             {5, c.offset, 0, 1});
        QList<int> picked;
        for (int x = 0; x < c.targetWidth; ++x)
            picked.append(qRed(pixelAt(target, x, 0)) / 16);
        EXPECT_EQ(picked, c.picked)
            << c.sourceWidth << " -> " << c.targetWidth << " offset " << c.offset;
    }
}

TEST_F(EngineTest, BilinearInterpolatesBetweenNeighbours)
{
    const gfx::Image source = greyRow({0, 255});
    gfx::Image target = filled(4, 1, 0);
    draw(target, source, 0, 0, 4, 1, {3, 2, 0, 1});
    // Half-pixel centres map target x to (x + 0.5) / 2 - 0.5 in the source. That gives -0.25, held
    // at 0, then 0.25 of 255 = 63.75, which rounds to 64, then 0.75 of 255 = 191.25, which gives
    // 191, then 1.25, held at 255.
    EXPECT_EQ(greys(target), QList<int>({0, 64, 191, 255}));
}

TEST_F(EngineTest, PlainModesAliasWhileHighQualityModesAverage)
{
    // Alternating black and white, halved with centres on whole numbers: the plain filters hit
    // the black pixels only; the widened ones see both.
    QList<int> stripes;
    for (int x = 0; x < 16; ++x)
        stripes.append(x % 2 == 0 ? 0 : 255);
    const gfx::Image source = greyRow(stripes);
    for (int mode : {0, 1, 3, 4, 5}) {
        gfx::Image target = filled(8, 1, 0);
        // With offset 0, target x samples source 2x, which is always an even, black column.
        draw(target, source, 0, 0, 8, 1, {mode, 0, 0, 1});
        EXPECT_EQ(greys(target), QList<int>(8, 0)) << mode;
    }
    for (int mode : {2, 6, 7}) {
        gfx::Image target = filled(8, 1, 0);
        draw(target, source, 0, 0, 8, 1, {mode, 0, 0, 1});
        const QList<int> values = greys(target);
        // The middle columns must come out near the mean of 0 and 255.
        for (int x = 2; x < 6; ++x) // away from the clamped edges
            EXPECT_NEAR(values[x], 128, 2) << "mode " << mode << " at " << x;
    }
}

TEST_F(EngineTest, BicubicOvershootIsClampedAndStaysPremultiplied)
{
    // The first two pixels are transparent and the last two are half-transparent grey, so the edge
    // between them makes bicubic weights undershoot and overshoot.
    gfx::Image source = filled(4, 1, 0);
    for (int x = 2; x < 4; ++x)
        std::memcpy(source.row(0) + x * 4, "\xC8\xC8\xC8\xC8", 4); // 200 grey at alpha 200
    gfx::Image target = filled(16, 1, 0);
    draw(target, source, 0, 0, 16, 1, {4, 2, 0, 1});
    for (int x = 0; x < 16; ++x) {
        const QRgb pixel = pixelAt(target, x, 0);
        // Premultiplied data needs each colour at or below alpha; an overshoot left unclamped in
        // one channel would break this.
        EXPECT_LE(qRed(pixel), qAlpha(pixel)) << x;
        EXPECT_LE(qAlpha(pixel), 255);
    }
    // The ends lie beyond the reach of the edge, so they keep their source alpha: 0 on the left
    // and 200 on the right.
    EXPECT_EQ(qAlpha(pixelAt(target, 0, 0)), 0);
    EXPECT_EQ(qAlpha(pixelAt(target, 15, 0)), 200);
}

TEST_F(EngineTest, DrawingIsClippedToTheTarget)
{
    const gfx::Image source = numbered(4, 4);
    gfx::Image target = filled(6, 6, qRgb(1, 2, 3));
    // Same size as the source, so target (x, y) gets source (x - 3, y + 2). Only x from 3 and y
    // below 2 fall inside; every other pixel keeps (1, 2, 3).
    draw(target, source, 3, -2, 4, 4, {5, 0, 0, 1});
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 6; ++x) {
            const bool inside = x >= 3 && y < 2;
            const QRgb expected = inside ? pixelAt(source, x - 3, y + 2) : qRgb(1, 2, 3);
            EXPECT_EQ(pixelAt(target, x, y), expected) << x << "," << y;
        }
    // Entirely outside, or of no size: nothing changes.
    draw(target, source, 100, 100, 4, 4, {5, 0, 0, 1});
    draw(target, source, 0, 0, 0, 4, {5, 0, 0, 1});
    // Only one pixel is checked after the two draws that should change nothing.
    EXPECT_EQ(pixelAt(target, 0, 5), qRgb(1, 2, 3));
}

TEST_F(EngineTest, NegativeSizeMirrors)
{
    const gfx::Image source = numbered(4, 1);
    gfx::Image target = filled(4, 1, 0);
    // The span starts at 4 and runs back to 0, so target x shows source 3 - x.
    draw(target, source, 4, 0, -4, 1, {5, 2, 0, 1});
    for (int x = 0; x < 4; ++x)
        EXPECT_EQ(qRed(pixelAt(target, x, 0)) / 16, 3 - x);
}

TEST_F(EngineTest, CompositingModesAndGammaCorrectedQuality)
{
    const gfx::Image halfRed = filled(2, 2, qRgba(128, 0, 0, 128)); // premultiplied
    gfx::Image copied = filled(2, 2, qRgb(255, 255, 255));
    draw(copied, halfRed, 0, 0, 2, 2, {5, 0, 0, 1});
    // Copy mode writes the half-transparent pixel unchanged, so the white under it is gone.
    EXPECT_EQ(pixelAt(copied, 1, 1), qRgba(128, 0, 0, 128));

    gfx::Image over = filled(2, 2, qRgb(255, 255, 255));
    draw(over, halfRed, 0, 0, 2, 2, {5, 0, 0, 0});
    const QRgb plain = pixelAt(over, 1, 1);
    EXPECT_EQ(qRed(plain), 255);
    // Blending over: green = 0 + 255 * (1 - 128/255) = 127 and red = 128 + 127 = 255, with alpha
    // becoming opaque.
    EXPECT_NEAR(qGreen(plain), 127, 1);
    EXPECT_EQ(qAlpha(plain), 255);

    gfx::Image linear = filled(2, 2, qRgb(255, 255, 255));
    // Quality 3 blends in linear light. Scaling white's light by about 0.5 and encoding it again
    // gives about 188, not 127.
    draw(linear, halfRed, 0, 0, 2, 2, {5, 0, 3, 0});
    const QRgb gamma = pixelAt(linear, 1, 1);
    EXPECT_EQ(qRed(gamma), 255);
    EXPECT_NEAR(qGreen(gamma), 188, 1); // half of white's light, not half of its code value
    EXPECT_EQ(qAlpha(gamma), 255);
}

TEST_F(EngineTest, LargeDrawsSplitIntoBandsMatchTheExpectedPicture)
{
    // Large enough to run on several threads: every row and column must land in its place.
    const int width = 700, height = 600;
    gfx::Image source;
    ASSERT_EQ(source.allocate(width, height), Status::Ok);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            uint8_t *pixel = source.row(y) + x * 4;
            pixel[0] = uint8_t(x);
            pixel[1] = uint8_t(y);
            // Shifts bind tighter than |, so red holds x >> 8 in its low four bits and y >> 8 in
            // its high four bits. With blue = x and green = y, every pixel below 4096 by 4096 is
            // unique.
            pixel[2] = uint8_t(x >> 8 | y >> 8 << 4);
            pixel[3] = 255;
        }
    gfx::Image target = filled(width, height, 0);
    // The source is opaque and the size is unchanged, so blending with quality 2 must still give
    // back each source pixel.
    draw(target, source, 0, 0, width, height, {7, 2, 2, 0});
    // Only every seventh row and fifth column is checked.
    for (int y = 0; y < height; y += 7)
        for (int x = 0; x < width; x += 5)
            ASSERT_EQ(pixelAt(target, x, y), pixelAt(source, x, y)) << x << "," << y;

    gfx::Image half = filled(width / 2, height / 2, 0);
    draw(half, source, 0, 0, width / 2, height / 2, {5, 2, 0, 1});
    // With half-pixel centres at scale 2, target x maps to (x + 0.5) * 2 = 2x + 1. Nearest
    // neighbour must therefore return source (2x + 1, 2y + 1) in every band.
    for (int y = 0; y < height / 2; y += 3)
        for (int x = 0; x < width / 2; x += 3)
            ASSERT_EQ(pixelAt(half, x, y), pixelAt(source, 2 * x + 1, 2 * y + 1)) << x << "," << y;
}

} // namespace
