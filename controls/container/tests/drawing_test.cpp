// What each ControlStyle draws on the panel's face.
#include "vx_cont_fixture.h"

#include "common/colors.h"
#include "platform/forms/line_control.h"
#include "platform/forms/picture_box.h"
#include "platform/forms/shape_control.h"

namespace {

QRgb rgbOf(base::OleColor color)
{
    const int32_t rgb = TranslateOleColor(color);
    return qRgb(rgb & 0xFF, (rgb >> 8) & 0xFF, (rgb >> 16) & 0xFF);
}

TEST_F(VxContTest, ContainerDrawsItsFrameLinesInTheirColours)
{
    const QImage face = grabFace();
    // Outer ring left (L1) at x 0 and inner ring left (L5) at x 4, both from top to bottom.
    const forms::Line *outerLeft = cont->framePart(1);
    const forms::Line *innerLeft = cont->framePart(5);
    ASSERT_TRUE(outerLeft->Visible());
    ASSERT_TRUE(innerLeft->Visible());
    EXPECT_EQ(outerLeft->X1(), 0.0);
    EXPECT_EQ(innerLeft->X1() / twips, 4.0);
    EXPECT_EQ(face.pixel(0, 50), rgbOf(outerLeft->BorderColor()));
    EXPECT_EQ(face.pixel(4, 50), rgbOf(innerLeft->BorderColor()));
    EXPECT_NE(rgbOf(outerLeft->BorderColor()), buttonFaceRgb);
    // Between the rings and in the work area: the back colour.
    EXPECT_EQ(face.pixel(2, 50), buttonFaceRgb);
    EXPECT_EQ(face.pixel(100, 50), buttonFaceRgb);
}

TEST_F(VxContTest, ShadowControlDrawsWindowAndShadow)
{
    cont->setWindowColor(0xFFFFFF);
    cont->setShadowColor(0x000080); // dark red
    cont->setControlStyle(ContControlStyle::ShadowControl);
    const QImage face = grabFace();
    EXPECT_EQ(face.pixel(100, 50), qRgb(255, 255, 255)); // the window
    EXPECT_EQ(face.pixel(100, 98), qRgb(128, 0, 0));     // the bottom shadow
    EXPECT_EQ(face.pixel(198, 50), qRgb(128, 0, 0));     // the right shadow
    EXPECT_EQ(face.pixel(3, 98), buttonFaceRgb);         // left of the shadow's offset
    EXPECT_EQ(face.pixel(198, 3), buttonFaceRgb);        // above it
}

TEST_F(VxContTest, ProgramInfoDrawsItsPicture)
{
    QImage picture(50, 50, QImage::Format_RGB32);
    picture.fill(qRgb(0, 0, 255));
    cont->setPicture(forms::Picture(picture));
    cont->setControlStyle(ContControlStyle::ProgramInfo);
    const QImage face = grabFace();
    // 90 x 90 centred in the 190 wide work area at its top.
    EXPECT_EQ(face.pixel(100, 40), qRgb(0, 0, 255));
    EXPECT_EQ(face.pixel(52, 40), buttonFaceRgb);
}

TEST_F(VxContTest, ColourAreaFillsTheWorkArea)
{
    cont->setCAColor(0x00FF00);
    cont->setCABorderColor(0x0000FF);
    cont->setControlStyle(ContControlStyle::ColorArea);
    QImage face = grabFace();
    EXPECT_EQ(face.pixel(100, 50), qRgb(0, 255, 0));
    EXPECT_EQ(face.pixel(5, 50), qRgb(0, 255, 0)); // no outline
    cont->setCABorderStyle(true);
    face = grabFace();
    EXPECT_EQ(face.pixel(5, 50), qRgb(255, 0, 0));
    EXPECT_EQ(face.pixel(100, 50), qRgb(0, 255, 0));
}

TEST_F(VxContTest, SeparatorsDrawTwoOpenParts)
{
    int32_t offset = 10;
    cont->setSeperatorOffset(offset);
    cont->setControlStyle(ContControlStyle::SeparatorVertical);
    QImage face = grabFace();
    // The side of the left part at x 10 and of the right part at x 189; nothing in the middle.
    EXPECT_EQ(face.pixel(10, 50), rgbOf(cont->framePart(4)->BorderColor()));
    EXPECT_EQ(face.pixel(189, 50), rgbOf(cont->framePart(1)->BorderColor()));
    EXPECT_EQ(face.pixel(100, 50), buttonFaceRgb);
    EXPECT_EQ(face.pixel(0, 50), buttonFaceRgb); // open at the edge

    cont->setControlStyle(ContControlStyle::SeparatorHorizontal);
    face = grabFace();
    EXPECT_EQ(face.pixel(100, 10), rgbOf(cont->framePart(3)->BorderColor()));
    EXPECT_EQ(face.pixel(100, 50), buttonFaceRgb);
    EXPECT_EQ(face.pixel(100, 0), buttonFaceRgb);
}

TEST_F(VxContTest, ProgressBarsShowTheFloodBox)
{
    cont->setControlStyle(ContControlStyle::FloodPercent);
    int32_t percent = 50;
    cont->setFloodPercent(percent);
    const QImage face = grabFace();
    // The box at 5,5 is 190 wide: the left half in the flood colour (dark blue of the fake).
    EXPECT_EQ(face.pixel(50, 50), rgbOf(0x80000002u));
    EXPECT_EQ(face.pixel(150, 50), buttonFaceRgb);
}

} // namespace
