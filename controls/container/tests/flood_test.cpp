// The flood bar of styles 3 and 4: percents, the four looks, repaints and timing.
#include "vx_cont_fixture.h"

#include "common/colors.h"
#include "platform/forms/picture_box.h"

namespace {

class FloodTest : public VxContTest
{
protected:
    void SetUp() override
    {
        VxContTest::SetUp();
        // A bar box of 190 x 20 pixels at 5,5.
        resizePixels(200, 30);
        cont->setBackColor(0xFFFFFF);
        cont->setFloodColor(0xFF0000); // blue
        cont->setControlStyle(ContControlStyle::FloodPercent);
    }

    void setPercent(int32_t percent) { cont->setFloodPercent(percent); }
    void setValue(int32_t value) { cont->setValue(value); }
    const QImage &bar() { return cont->floodPart()->hdc().image(); }
    QRgb barPixel(int x, int y) { return bar().pixel(x, y) | 0xFF000000; }

    static constexpr QRgb white = 0xFFFFFFFF;
    static constexpr QRgb blue = 0xFF0000FF;
};

TEST_F(FloodTest, TheBarBoxLiesInsideTheFrame)
{
    EXPECT_EQ(cont->floodPart()->pixelGeometry(), QRectF(5, 5, 190, 20));
    EXPECT_EQ(bar().size(), QSize(190, 20));
}

TEST_F(FloodTest, PlainBarFillsThePercentAndErasesWhenItFalls)
{
    setPercent(50);
    EXPECT_EQ(barPixel(10, 10), blue);
    EXPECT_EQ(barPixel(90, 10), blue);
    EXPECT_EQ(barPixel(100, 10), white);
    setPercent(20);
    EXPECT_EQ(barPixel(30, 10), blue);
    EXPECT_EQ(barPixel(60, 10), white);
    setPercent(0);
    EXPECT_EQ(barPixel(10, 10), white);

    // FloodOffset insets the bar vertically.
    int32_t offset = 4;
    cont->setFloodOffset(offset);
    setPercent(100);
    EXPECT_EQ(barPixel(100, 2), white);
    EXPECT_EQ(barPixel(100, 4), blue);
    EXPECT_EQ(barPixel(100, 15), blue);
    EXPECT_EQ(barPixel(100, 17), white);
}

TEST_F(FloodTest, PercentTextIsCentredAndInvertedUnderTheBar)
{
    cont->setFloodBarType(ContFloodBarType::BarWithPercent);
    auto countIn = [this](int from, int to, QRgb colour) {
        int count = 0;
        for (int y = 0; y < bar().height(); ++y)
            for (int x = from; x < to; ++x)
                count += barPixel(x, y) == colour;
        return count;
    };
    setPercent(0);
    EXPECT_EQ(countIn(0, 190, white), 190 * 20); // no text at 0 percent
    setPercent(1);
    // The digit and "%" around the middle, in the flood colour on the background.
    EXPECT_GT(countIn(80, 110, white), 0);
    EXPECT_LT(countIn(80, 110, white), 30 * 20);
    EXPECT_EQ(countIn(0, 60, white) + countIn(0, 60, blue), 60 * 20);
    EXPECT_EQ(countIn(130, 190, white), 60 * 20);
    setPercent(100);
    // Filled all over; the text shows in the background colour.
    EXPECT_EQ(countIn(0, 60, blue), 60 * 20);
    EXPECT_GT(countIn(80, 110, white), 0);
    EXPECT_EQ(cont->floodPart()->FillColor(), ColorForDrawMode(0xFFFFFF, 0xFF0000, 10));

    // A new background keeps the bar in the flood colour.
    cont->setBackColor(0x00FFFF); // yellow
    EXPECT_EQ(countIn(0, 60, blue), 60 * 20);
}

TEST_F(FloodTest, RasterCutsGapsBetweenBlocks)
{
    cont->setFloodBarType(ContFloodBarType::Raster);
    setPercent(100);
    // Height 20 and factor 1.7: blocks of 12 pixels from x 1, gaps of 2 (13-14, 27-28 ...).
    EXPECT_EQ(barPixel(0, 10), white);
    EXPECT_EQ(barPixel(1, 10), blue);
    EXPECT_EQ(barPixel(12, 10), blue);
    EXPECT_EQ(barPixel(13, 10), white);
    EXPECT_EQ(barPixel(14, 10), white);
    EXPECT_EQ(barPixel(15, 10), blue);
    EXPECT_EQ(barPixel(27, 10), white);
    EXPECT_EQ(barPixel(5, 0), white); // one pixel of air above and below
    EXPECT_EQ(barPixel(5, 19), white);
    setPercent(50);
    // e = 95 - 2 = 93; the rest is erased.
    EXPECT_EQ(barPixel(90, 10), blue);
    EXPECT_EQ(barPixel(120, 10), white);
}

TEST_F(FloodTest, RasterOnALowBarEnds)
{
    // A bar of 0 pixels' height with the smallest factor: the block width is negative, and the
    // gap loop must not run backwards for ever.
    float factor = 0.1f;
    cont->setRasterFaktor(factor);
    cont->setFloodBarType(ContFloodBarType::Raster);
    resizePixels(200, 10);
    setPercent(80);
    EXPECT_EQ(cont->FloodPercent(), 80);
}

TEST_F(FloodTest, ImageRevealsThePictureFromTheLeft)
{
    QImage picture(100, 10, QImage::Format_RGB32);
    picture.fill(qRgb(255, 0, 0));
    for (int y = 0; y < 10; ++y)
        for (int x = 50; x < 100; ++x)
            picture.setPixel(x, y, qRgb(0, 255, 0));
    forms::Picture image(picture);
    cont->setFloodBackImage(image);
    cont->setFloodBarType(ContFloodBarType::FloodImage);
    setPercent(50);
    // The left half of the picture (red) stretched over the left half of the bar.
    EXPECT_EQ(barPixel(10, 10), qRgb(255, 0, 0));
    EXPECT_EQ(barPixel(90, 10), qRgb(255, 0, 0));
    EXPECT_EQ(barPixel(120, 10), white);
    setPercent(100);
    EXPECT_EQ(barPixel(180, 10), qRgb(0, 255, 0));
}

TEST_F(FloodTest, MinMaxPercentRoundsHalvesToEven)
{
    cont->setControlStyle(ContControlStyle::FloodMinMax);
    int32_t max = 200;
    cont->setMax(max);
    setValue(5);
    EXPECT_EQ(cont->FloodPercent(), 2); // 2.5
    setValue(7);
    EXPECT_EQ(cont->FloodPercent(), 4); // 3.5
    setValue(200);
    EXPECT_EQ(cont->FloodPercent(), 100);
    setValue(0);
    EXPECT_EQ(cont->FloodPercent(), 0);

    int32_t min = 50;
    cont->setMin(min);
    EXPECT_EQ(cont->FloodPercent(), 0); // Value 0 stays 0 whatever Min says
    max = 50;
    cont->setMax(max);
    EXPECT_EQ(cont->FloodPercent(), 0); // Min = Max
}

TEST_F(FloodTest, AnUnchangedPercentLeavesTheBarUntilARedraw)
{
    cont->setControlStyle(ContControlStyle::FloodMinMax);
    int32_t max = 1000;
    cont->setMax(max);
    setValue(500);
    cont->floodPart()->hdc().image().setPixel(150, 10, qRgb(0, 0, 0));
    setValue(502); // still 50 percent
    EXPECT_EQ(barPixel(150, 10), qRgb(0, 0, 0));
    cont->RedrawControl();
    EXPECT_EQ(barPixel(150, 10), white);
}

TEST_F(FloodTest, OtherStylesRecordNothing)
{
    cont->setControlStyle(ContControlStyle::Container);
    const float before = cont->AktualFloodTime();
    services->advanceTickCount(7000);
    int32_t percent = 40;
    cont->setFloodPercent(percent);
    EXPECT_EQ(cont->FloodPercent(), 40);
    EXPECT_EQ(cont->AktualFloodTime(), before);
}

TEST_F(FloodTest, ElapsedAndRemainingTimeFollowTheUpdates)
{
    services->setTickCount(5000);
    setPercent(10);
    // Before the timing was started: the time of the last update.
    EXPECT_FLOAT_EQ(cont->AktualFloodTime(), 5.0f);
    services->setTickCount(20000);
    cont->InitFloodStartTime();
    EXPECT_FLOAT_EQ(cont->AktualFloodTime(), -20.0f);
    services->advanceTickCount(10000);
    setPercent(50);
    EXPECT_FLOAT_EQ(cont->AktualFloodTime(), 10.0f);
    EXPECT_FLOAT_EQ(cont->AktualFloodRemainingTime(), 10.0f);
    // The time moves with the updates, not with the clock.
    services->advanceTickCount(5000);
    EXPECT_FLOAT_EQ(cont->AktualFloodTime(), 10.0f);
    setPercent(100);
    EXPECT_FLOAT_EQ(cont->AktualFloodTime(), 15.0f);
    EXPECT_FLOAT_EQ(cont->AktualFloodRemainingTime(), 0.0f);

    // Across the wrap of the tick count.
    services->setTickCount(0xFFFFF000u);
    cont->InitFloodStartTime();
    services->setTickCount(0x00001000u);
    setPercent(20);
    EXPECT_FLOAT_EQ(cont->AktualFloodTime(), 8.192f);
}

TEST_F(FloodTest, RemainingTimeWithoutAPercentIsZero)
{
    cont->InitFloodStartTime();
    services->advanceTickCount(3000);
    setPercent(0);
    EXPECT_EQ(cont->AktualFloodRemainingTime(), 0.0f);
}

} // namespace
