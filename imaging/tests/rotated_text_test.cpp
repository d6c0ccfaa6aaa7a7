// Tests of rotated text: the font, the start point of each direction and where the pixels of
// the text colour land on a surface.
#include "imaging/rotated_text.h"

#include "platform/forms/fake_services.h"
#include "platform/forms/surface.h"

#include "platform/base/number.h"
#include "platform/forms/form.h"
#include "platform/forms/picture_box.h"
#include "platform/forms/twips.h"
#include <gtest/gtest.h>

namespace {

// Bounding box of the pixels that have exactly this colour.
QRect pixelsOfColour(const QImage &image, QRgb colour)
{
    // A default QRect is null, and uniting it with a rectangle yields that rectangle, so box grows
    // pixel by pixel and stays empty when no pixel matches.
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) == colour)
                box |= QRect(x, y, 1, 1);
    return box;
}

// Gives each test its own fake services, so a twips-per-pixel value set in one test does not reach
// the next.
class RotatedTextTest : public ::testing::Test
{
protected:
    forms::ScopedServices<forms::FakeServices> services;
};

TEST(RotatedTextEscapement, TenthsOfADegreePerDirection)
{
    const std::pair<int32_t, int32_t> cases[] = {{0, 0}, {1, 900}, {2, 1800}, {3, 2700},
                                                 {4, 0}, {-1, 0},  {7, 0}};
    for (auto [direction, escapement] : cases)
        EXPECT_EQ(RotatedTextEscapement(direction), escapement) << direction;
}

TEST_F(RotatedTextTest, FontHeightWeightAndFace)
{
    services->setTwipsPerPixel(15);
    QFont font = rotatedTextFont("Arial", 8, false);
    // 8 points are 160 twips at 20 twips per point; 160 / 15 = 10.67 rounds to 11.
    EXPECT_EQ(font.pixelSize(), 11); // 160 / 15 = 10.67
    EXPECT_EQ(font.weight(), QFont::Normal);
    EXPECT_EQ(font.family(), "Arial");
    EXPECT_EQ(font.styleStrategy() & QFont::NoAntialias, QFont::NoAntialias);

    // A bold request yields the Black weight, and the 40-character face is cut to 31 characters.
    font = rotatedTextFont(QString(40, u'F'), 10, true);
    EXPECT_EQ(font.pixelSize(), 13); // 200 / 15 = 13.33
    EXPECT_EQ(font.weight(), QFont::Black);
    EXPECT_EQ(font.family(), QString(31, u'F'));

    services->setTwipsPerPixel(12);
    // 9 points are 180 twips, and 180 / 12 is exactly 15.
    EXPECT_EQ(rotatedTextFont("Arial", 9, false).pixelSize(), 15); // 180 / 12
    // Halves go to even: 20 x 3 / 24 = 2.5.
    services->setTwipsPerPixel(24);
    EXPECT_EQ(rotatedTextFont("Arial", 3, false).pixelSize(), 2);
}

TEST(RotatedTextStart, PlacesTheTextAlongEachEdge)
{
    struct Case
    {
        int32_t direction;
        int32_t unit;
        int32_t margin;
        QPointF start;
    };
    // A 200 x 100 target, text 41 wide: centre offsets round(79.5) = 80 and round(29.5) = 30.
    const Case cases[] = {
        {0, 1, 0, {82, 0}},    {0, 1, 3, {82, 3}},    {1, 1, 0, {0, 73}},    {1, 1, 5, {5, 73}},
        {2, 1, 0, {123, 100}}, {2, 1, 4, {123, 96}},  {3, 1, 0, {200, 30}},  {3, 1, 6, {194, 30}},
        {7, 1, 9, {0, 0}},     {0, 15, 2, {110, 30}}, {3, 15, 2, {170, 30}},
    };
    // With unit 1: direction 0 starts at x = 80 + 2 = 82, y = margin; direction 1 at x = margin, y
    // = 30 + 41 + 2 = 73; direction 2 at x = 80 + 41 + 2 = 123, y = 100 - margin; direction 3 at x
    // = 200 - margin, y = 30. With unit 15, the gap 2 and the margin 2 both become 30, giving 110
    // and 200 - 30 = 170. Direction 7 gives the origin whatever the margin.
    for (const Case &c : cases)
        EXPECT_EQ(rotatedTextStart(c.direction, 200, 100, 41, c.unit, c.margin), c.start)
            << c.direction << " " << c.unit << " " << c.margin;
}

TEST_F(RotatedTextTest, TextLandsAlongTheEdgeOfItsDirection)
{
    const QRgb textColour = qRgb(0x12, 0x34, 0x56);
    for (int32_t direction = 0; direction <= 3; ++direction) {
        SCOPED_TRACE(direction);
        forms::Surface surface(QSize(240, 240), qRgb(255, 0, 0)); // cleared away
        surface.backColor = 0xFFFFFF;
        // Colours are given with red in the low byte, so 0x563412 is qRgb(0x12, 0x34, 0x56).
        surface.foreColor = 0x563412;
        PrintRotatedText(surface, "Ein Dateiname.jpg", direction, "Arial", 8, 0, false);
        const QRect text = pixelsOfColour(surface.image(), textColour);
        ASSERT_FALSE(text.isEmpty());
        EXPECT_TRUE(pixelsOfColour(surface.image(), qRgb(255, 0, 0)).isEmpty());
        const bool horizontal = direction == 0 || direction == 2;
        // An inked box more than twice as long as it is thick along the expected axis shows the
        // text ran in that direction.
        if (horizontal)
            EXPECT_GT(text.width(), 2 * text.height());
        else
            EXPECT_GT(text.height(), 2 * text.width());
        // Close to its edge and about centred along it.
        switch (direction) {
        case 0:
            EXPECT_LE(text.top(), 4);
            break;
        case 1:
            EXPECT_LE(text.left(), 4);
            break;
        case 2:
            EXPECT_GE(text.bottom(), 235);
            break;
        case 3:
            EXPECT_GE(text.right(), 235);
            break;
        }
        const QPoint centre = text.center();
        // 120 is the midpoint of the 240-pixel side the text runs along.
        EXPECT_NEAR(horizontal ? centre.x() : centre.y(), 120, 12);
    }
}

TEST_F(RotatedTextTest, MarginsCountInPixelsOnATwipScaledSurface)
{
    forms::Surface surface(QSize(200, 100));
    // 3000 by 1500 units over 200 by 100 pixels makes 15 units per pixel.
    surface.scale = QRectF(0, 0, 3000, 1500);
    surface.foreColor = 0;
    PrintRotatedText(surface, "Rechts", 3, "Arial", 8, 20, true);
    const QRect text = pixelsOfColour(surface.image(), qRgb(0, 0, 0));
    ASSERT_FALSE(text.isEmpty());
    // A right edge 20 to 30 pixels in from 200 shows the margin of 20 was taken as pixels.
    EXPECT_LE(text.right(), 180);
    EXPECT_GE(text.right(), 170);
}

TEST_F(RotatedTextTest, AnUnknownDirectionPrintsUnrotatedAtTheTopLeft)
{
    forms::Surface surface(QSize(200, 100));
    surface.foreColor = 0;
    // Direction 7 ignores the margin of 30: the text stays within a few pixels of the top left
    // corner.
    PrintRotatedText(surface, "Oben links", 7, "Arial", 8, 30, false);
    const QRect text = pixelsOfColour(surface.image(), qRgb(0, 0, 0));
    ASSERT_FALSE(text.isEmpty());
    EXPECT_LE(text.left(), 3);
    EXPECT_LE(text.top(), 4);
    EXPECT_GT(text.width(), 2 * text.height());
}

TEST_F(RotatedTextTest, ASurfaceWithoutPixelsIsLeftAlone)
{
    forms::Surface surface;
    PrintRotatedText(surface, "x", 1, "Arial", 8, 0, false);
    // A surface without pixels gets none from the call.
    EXPECT_TRUE(surface.isNull());
}

class RotatedTextOnABox : public RotatedTextTest
{
protected:
    // Pixel scale modes and no border make the box's drawing area exactly 200 by 160 pixels,
    // addressed in pixels. A fore colour of 0x000080 inks qRgb(0x80, 0, 0).
    RotatedTextOnABox()
        : box(&form, "box")
    {
        form.setScaleMode(forms::ScaleModeValue::Pixels);
        box.setBorderStyle(0);
        box.Move(0, 0, 200, 160);
        box.setScaleMode(forms::ScaleModeValue::Pixels);
        box.setBackColor(0xFFFFFF);
        box.setForeColor(0x000080);
    }
    forms::Form form;
    forms::PictureBox box;
};

TEST_F(RotatedTextOnABox, DirectionOneRisesFromTheCentreOfTheLeftEdge)
{
    box.PSet(QPointF(100, 80), 0x00FF00); // cleared away
    const QString text = "Ein Dateiname.jpg";
    PrintRotatedText(box, text, 1, "Arial", 8, 0, false);
    const QRect inked = pixelsOfColour(box.hdc().image(), qRgb(0x80, 0, 0));
    ASSERT_FALSE(inked.isEmpty());
    // The green point is gone, so the box was cleared to its back colour before drawing.
    EXPECT_EQ(box.Point(100, 80), 0xFFFFFF);
    const double width = base::roundHalfEven(box.TextWidth(text));
    // This repeats rotatedTextStart's direction 1 start y: the rounded centring offset plus the
    // text width plus the gap of 2. The text rises from there, so its lowest inked row must lie
    // within 4 pixels above it.
    const double lowerEnd = base::roundHalfEven((160 - width) / 2) + width + 2;
    EXPECT_LE(inked.left(), 3);
    EXPECT_LE(inked.bottom(), lowerEnd);
    EXPECT_GE(inked.bottom(), lowerEnd - 4);
    EXPECT_GT(inked.height(), 2 * inked.width());
}

TEST_F(RotatedTextOnABox, EachDirectionWritesAlongItsEdge)
{
    for (int32_t direction = 0; direction <= 3; ++direction) {
        SCOPED_TRACE(direction);
        PrintRotatedText(box, "Kante", direction, "Arial", 8, 2, true);
        const QRect inked = pixelsOfColour(box.hdc().image(), qRgb(0x80, 0, 0));
        ASSERT_FALSE(inked.isEmpty());
        // Strips 20 pixels deep along the top, left, bottom and right edges, indexed by direction.
        // Each call clears the box first, so only the current direction's ink is measured.
        const QRect edges[] = {QRect(0, 0, 200, 20), QRect(0, 0, 20, 160), QRect(0, 140, 200, 20),
                               QRect(180, 0, 20, 160)};
        EXPECT_TRUE(edges[direction].contains(inked))
            << inked.x() << "," << inked.y() << " " << inked.width() << "x" << inked.height();
    }
}

TEST_F(RotatedTextOnABox, ATwipScaledBoxCountsMarginAndGapInTwips)
{
    box.setScaleMode(forms::ScaleModeValue::Twips);
    PrintRotatedText(box, "Rechts", 3, "Arial", 8, 10, false);
    const QRect inked = pixelsOfColour(box.hdc().image(), qRgb(0x80, 0, 0));
    ASSERT_FALSE(inked.isEmpty());
    // In twip scale, the inked right edge must still fall 10 to 20 pixels inside the 200-pixel
    // width.
    EXPECT_LE(inked.right(), 190);
    EXPECT_GE(inked.right(), 180);
}

} // namespace
