// The picture box as a drawing surface, checked on its pixels.
#include "platform/forms/form.h"
#include "platform/forms/picture_box.h"
#include "platform/forms/raster_operation.h"
#include "platform/forms/twips.h"

#include <gtest/gtest.h>

namespace {

using namespace forms;

constexpr uint32_t white = 0xFFFFFF;
constexpr uint32_t red = 0x0000FF; // OLE colours: red in the low byte
constexpr uint32_t blue = 0xFF0000;

class PictureBoxTest : public ::testing::Test
{
protected:
    PictureBoxTest()
        : box(&form, "pic")
    {
        // With no border, the drawing surface takes the full size given to Move.
        box.setBorderStyle(0);
        box.Move(0, 0, 20 * 15, 10 * 15); // 20 x 10 pixels
        // From here on, coordinates passed to PSet, Line and Point are pixels, not twips.
        box.setScaleMode(ScaleModeValue::Pixels);
        box.setBackColor(white);
    }
    uint32_t at(int x, int y) const { return uint32_t(box.Point(x, y)); }
    Form form;
    PictureBox box;
};

TEST_F(PictureBoxTest, SurfaceHasTheClientSizeAndClsFillsTheBackColor)
{
    EXPECT_EQ(box.hdc().size(), QSize(20, 10));
    EXPECT_DOUBLE_EQ(box.ScaleWidth(), 20.0);
    box.PSet(QPointF(3, 4), red);
    EXPECT_EQ(at(3, 4), red);
    box.Cls();
    EXPECT_EQ(at(3, 4), white);
    // x = 20 is one column past the last one of a 20-pixel-wide surface, so Point answers -1
    // instead of a colour.
    EXPECT_EQ(box.Point(20, 0), -1);
    // Cls also moves the current position back to the origin.
    EXPECT_DOUBLE_EQ(box.CurrentX(), 0.0);
}

TEST_F(PictureBoxTest, LineLeavesOutItsEndPointAndMovesTheCurrentPosition)
{
    // The line from x = 2 to x = 7 colours pixels 2 to 6. The end pixel stays background, and the
    // current position ends on the end point.
    box.Line(QPointF(2, 5), QPointF(7, 5), red);
    for (int x = 2; x < 7; ++x)
        EXPECT_EQ(at(x, 5), red) << x;
    EXPECT_EQ(at(7, 5), white);
    EXPECT_EQ(at(1, 5), white);
    EXPECT_DOUBLE_EQ(box.CurrentX(), 7.0);
    EXPECT_DOUBLE_EQ(box.CurrentY(), 5.0);
}

TEST_F(PictureBoxTest, BoxesIncludeBothCornersAndFillAsAsked)
{
    // A filled box covers both corner pixels, so (2,2) to (6,5) paints 5 x 4 pixels.
    box.Line(QPointF(2, 2), QPointF(6, 5), blue, LineShape::FilledBox);
    for (int y = 2; y <= 5; ++y)
        for (int x = 2; x <= 6; ++x)
            EXPECT_EQ(at(x, y), blue) << x << "," << y;
    EXPECT_EQ(at(7, 3), white);
    EXPECT_EQ(at(4, 6), white);

    box.Cls();
    // The fill colour, not the line colour, shows inside the box: (12,4) turns red while the
    // border pixels are blue.
    box.setFillStyle(0);
    box.setFillColor(red);
    box.Line(QPointF(10, 2), QPointF(15, 7), blue, LineShape::Box);
    EXPECT_EQ(at(10, 2), blue);
    EXPECT_EQ(at(15, 7), blue);
    EXPECT_EQ(at(12, 7), blue);
    EXPECT_EQ(at(12, 4), red);
    EXPECT_EQ(at(16, 4), white);
}

TEST_F(PictureBoxTest, NotXorDrawingTwiceRestoresThePixels)
{
    // Paints the whole surface first, so not-xor has a destination other than white to combine
    // with.
    box.Line(QPointF(0, 0), QPointF(19, 9), 0x336699, LineShape::FilledBox);
    // Draw mode 10 is the same not-xor that rasterOperation(10, ...) computes in the next test.
    box.setDrawMode(10);
    box.Line(QPointF(1, 1), QPointF(5, 5), red, LineShape::FilledBox);
    // not-xor: ~(pen ^ destination) on each channel
    EXPECT_EQ(at(3, 3), ~(uint32_t(red) ^ 0x336699u) & 0xFFFFFFu);
    // Pixels outside the box are left as they were.
    EXPECT_EQ(at(8, 8), 0x336699u);
    // Worked: red 0x0000FF ^ 0x336699 = 0x336666, and its complement in 24 bits is 0xCC9999.
    // Drawing again gives ~(0x0000FF ^ 0xCC9999) = 0x336699 back.
    box.Line(QPointF(1, 1), QPointF(5, 5), red, LineShape::FilledBox);
    EXPECT_EQ(at(3, 3), 0x336699u);
    // A white not-xor pen leaves everything as it is.
    box.Line(QPointF(0, 0), QPointF(19, 9), white, LineShape::FilledBox);
    EXPECT_EQ(at(3, 3), 0x336699u);
}

TEST(RasterOperation, TheSixteenModes)
{
    // Each byte of pen and destination holds a different bit mix, so every mode gives a distinct
    // result. For example xor (mode 7) gives 0x0FF0FF. Results are masked to 24 bits.
    const uint32_t pen = 0x00FF0F;
    const uint32_t destination = 0x0F0FF0;
    EXPECT_EQ(rasterOperation(1, pen, destination), 0u);
    EXPECT_EQ(rasterOperation(6, pen, destination), ~destination & 0xFFFFFFu);
    EXPECT_EQ(rasterOperation(7, pen, destination), pen ^ destination);
    EXPECT_EQ(rasterOperation(10, pen, destination), ~(pen ^ destination) & 0xFFFFFFu);
    EXPECT_EQ(rasterOperation(11, pen, destination), destination);
    EXPECT_EQ(rasterOperation(13, pen, destination), pen);
    EXPECT_EQ(rasterOperation(16, pen, destination), 0xFFFFFFu);
}

TEST_F(PictureBoxTest, UserScaleMapsDrawingCalls)
{
    box.Scale(0, 0, 2, 1); // 10 pixels per unit
    // At 10 pixels per unit the box spans pixels 5..15 across and 5..8 down. Point(1.0, 0.6) lands
    // on pixel (10,6), inside the box. Point(1.8, 0.6) lands on pixel (18,6), outside it.
    box.Line(QPointF(0.5, 0.5), QPointF(1.5, 0.8), red, LineShape::FilledBox);
    EXPECT_EQ(at(0, 0), white); // Point uses the user scale too: (0,0) is pixel 0,0
    EXPECT_EQ(uint32_t(box.Point(1.0, 0.6)), red);
    EXPECT_EQ(uint32_t(box.Point(1.8, 0.6)), white);
    EXPECT_DOUBLE_EQ(box.ScaleWidth(), 2.0);
}

TEST_F(PictureBoxTest, PrintDrawsTextAndMovesToTheNextLine)
{
    // Enlarges the surface to 200 x 60 pixels so a line of text fits. Cls then clears it to the
    // back colour.
    box.Move(0, 0, 200 * 15, 60 * 15);
    box.Cls();
    const double height = box.TextHeight("Ag");
    EXPECT_GT(height, 5.0);
    // The CR LF pair makes two lines, so the height doubles.
    EXPECT_DOUBLE_EQ(box.TextHeight("a\r\nb"), 2 * height);
    EXPECT_GT(box.TextWidth("WWW"), box.TextWidth("W"));
    box.setForeColor(0);
    box.Print("Wolke");
    // Print returns to the left edge and moves down exactly one line height.
    EXPECT_DOUBLE_EQ(box.CurrentX(), 0.0);
    EXPECT_DOUBLE_EQ(box.CurrentY(), height);
    // Looks for any non-white pixel in the rectangle the text occupies, because the exact glyph
    // pixels depend on the font.
    bool inked = false;
    for (int y = 0; y < int(height); ++y)
        for (int x = 0; x < int(box.TextWidth("Wolke")); ++x)
            inked = inked || at(x, y) != white;
    EXPECT_TRUE(inked);
    // Without a line break the position moves right by the text width and stays on the same line.
    box.PrintWithoutLineBreak("ab");
    EXPECT_DOUBLE_EQ(box.CurrentX(), box.TextWidth("ab"));
    EXPECT_DOUBLE_EQ(box.CurrentY(), height);
}

TEST_F(PictureBoxTest, PictureIsTheBackgroundAndImageTheDrawing)
{
    QImage source(4, 3, QImage::Format_RGB32);
    // QColor(0, 0, 255) is RGB blue, which is the OLE value in the blue constant.
    source.fill(QColor(0, 0, 255));
    box.PSet(QPointF(10, 5), red);
    box.setPicture(Picture(source));
    EXPECT_EQ(at(1, 1), blue); // setting the picture clears to it
    // (10,5) lies beyond the 4 x 3 picture. Setting the picture also wiped the earlier red pixel
    // there.
    EXPECT_EQ(at(10, 5), white);
    box.PSet(QPointF(10, 5), red);
    box.Cls();
    EXPECT_EQ(at(1, 1), blue); // Cls goes back to the picture
    box.Line(QPointF(0, 0), QPointF(1, 1), red, LineShape::FilledBox);
    // Image hands back the drawing at the full surface size in Qt RGB order. There, OLE red shows
    // as qRgb(255, 0, 0).
    const Picture drawn = box.Image();
    EXPECT_EQ(drawn.image().size(), QSize(20, 10));
    EXPECT_EQ(drawn.image().pixel(0, 0), qRgb(255, 0, 0));
    box.setPicture(drawn); // the imaging procedures' idiom
    EXPECT_EQ(at(0, 0), red);
    // The Picture property returns the very handle that was assigned.
    EXPECT_EQ(box.property("Picture").value<Picture>().handle(), drawn.handle());
}

TEST_F(PictureBoxTest, AutoSizeFollowsThePictureAndResizingKeepsTheDrawing)
{
    box.PSet(QPointF(1, 1), red);
    // Growing the box keeps the earlier drawing; the newly added area shows the back colour.
    box.Move(0, 0, 40 * 15, 30 * 15);
    EXPECT_EQ(box.hdc().size(), QSize(40, 30));
    EXPECT_EQ(at(1, 1), red);
    EXPECT_EQ(at(30, 20), white);
    // With border style 1, AutoSize makes the outer width the picture's 50 pixels plus 4 pixels of
    // border. That is (50 + 4) x 15 = 810 twips, while the surface stays 50 x 20.
    box.setBorderStyle(1);
    box.setAutoSize(true);
    box.setPicture(Picture(QImage(50, 20, QImage::Format_RGB32)));
    EXPECT_DOUBLE_EQ(box.Width(), (50 + 4) * 15.0);
    EXPECT_EQ(box.hdc().size(), QSize(50, 20));
}

} // namespace
