// VxCont's layout: the frame caption, the frame rings, the work area and the parts of each style.
#include "vx_cont_fixture.h"

#include "platform/forms/image_control.h"
#include "platform/forms/label.h"
#include "platform/forms/line_control.h"
#include "platform/forms/picture_box.h"
#include "platform/forms/shape_control.h"

#include <QLabel>

#include <cmath>

namespace {

struct WorkArea
{
    int left, top, width, height;
    friend bool operator==(const WorkArea &, const WorkArea &) = default;
};

void PrintTo(const WorkArea &area, std::ostream *stream)
{
    *stream << area.left << "," << area.top << " " << area.width << "x" << area.height;
}

WorkArea workArea(const VxCont &cont)
{
    return {cont.MLeft(), cont.MTop(), cont.MWidth(), cont.MHeight()};
}

QRectF pixels(const forms::Control *part)
{
    return part->pixelGeometry();
}

TEST_F(VxContTest, WorkAreaFollowsRingsOffsetsAndWorkHeight)
{
    // Style 0 "Threed Inner": ring distance FrameWidth 4 enters as 5.
    cont->RedrawControl();
    EXPECT_EQ(workArea(*cont), (WorkArea{5, 5, 190, 90}));

    // "No Border": the whole surface.
    cont->setBorderStyle(8);
    EXPECT_EQ(workArea(*cont), (WorkArea{0, 0, 200, 100}));

    // Ring distance 1 enters as 2.
    cont->setBorderStyle(16);
    EXPECT_EQ(workArea(*cont), (WorkArea{2, 2, 196, 96}));

    int32_t outer = 3, border = 4, top = 7;
    cont->setOuterOffset(outer);
    cont->setBorderWidth(border);
    cont->setTopOffset(top);
    // MLeft 3 + 4 + 2; MTop 2 + 4 + 7 + 3; height 100 - 2 * 9 - 7.
    EXPECT_EQ(workArea(*cont), (WorkArea{9, 16, 182, 75}));

    int32_t workHeight = 40;
    cont->setWorkHeight(workHeight);
    EXPECT_EQ(cont->MHeight(), 40);
    workHeight = 75; // not smaller than the available height
    cont->setWorkHeight(workHeight);
    EXPECT_EQ(cont->MHeight(), 75);
    workHeight = -10;
    cont->setWorkHeight(workHeight);
    EXPECT_EQ(cont->MHeight(), 75);

    // The outline of the work area lies on it.
    EXPECT_EQ(pixels(cont->workAreaShapePart()), QRectF(9, 16, 182, 75));
}

TEST_F(VxContTest, FrameCaptionMovesTheTopLineAndTheWorkArea)
{
    cont->setBorderStyle(8);
    QString caption = "Quelldateien";
    cont->setCaptionFrame(caption);
    const forms::Label *title = cont->frameCaptionPart();
    ASSERT_TRUE(title->Visible());
    const QRectF placed = pixels(title);
    EXPECT_EQ(placed.topLeft(), QPointF(9, 0));
    const int c = int(std::nearbyint(placed.height() / 2)); // halves to even
    EXPECT_GT(c, 0);
    EXPECT_EQ(cont->MTop(), 2 * c);
    EXPECT_EQ(cont->MHeight(), 100 - 2 * c);
    // The title is wider than its text by the air on both sides.
    EXPECT_GT(placed.width(), title->label()->sizeHint().width());

    // With a frame the top line sits at half the caption's height.
    cont->setBorderStyle(0);
    EXPECT_EQ(cont->framePart(2)->Y1() / twips, c);
    caption.clear();
    cont->setCaptionFrame(caption);
    EXPECT_FALSE(title->Visible());
    EXPECT_EQ(cont->framePart(2)->Y1(), 0.0);
    EXPECT_EQ(cont->MTop(), 5);
}

TEST_F(VxContTest, CaptionIsPlacedByVerticalAlignment)
{
    cont->setBorderStyle(8);
    QString caption = "Mitte";
    cont->setCaption(caption);
    const forms::Label *label = cont->captionPart();
    const double height = pixels(label).height();
    ASSERT_GT(height, 0);
    EXPECT_EQ(pixels(label).left(), 0);
    EXPECT_EQ(pixels(label).width(), 200);
    // One pixel above the exact middle.
    EXPECT_DOUBLE_EQ(pixels(label).top(), (100 - height) / 2 - 1);
    cont->setAlignmentVertical(0);
    EXPECT_EQ(pixels(label).top(), 0);
    cont->setAlignmentVertical(2);
    EXPECT_DOUBLE_EQ(pixels(label).top(), 100 - height);
}

TEST_F(VxContTest, ShadowStyleNarrowsTheFrameAndPlacesTheShadows)
{
    cont->setControlStyle(ContControlStyle::ShadowControl);
    // Frame 195 x 95 at 0,0; the work area loses ShadowSize - 1 in both directions.
    EXPECT_EQ(workArea(*cont), (WorkArea{5, 5, 185, 85}));
    EXPECT_TRUE(cont->windowPart()->Visible());
    EXPECT_EQ(pixels(cont->windowPart()), QRectF(0, 0, 195, 95));
    EXPECT_EQ(pixels(cont->bottomShadowPart()), QRectF(6, 95, 195, 6));
    EXPECT_EQ(pixels(cont->rightShadowPart()), QRectF(195, 6, 6, 95));

    int32_t size = 0;
    cont->setShadowSize(size);
    EXPECT_EQ(workArea(*cont), (WorkArea{5, 5, 191, 91}));
}

TEST_F(VxContTest, EachStyleShowsItsParts)
{
    struct Expectation
    {
        int32_t style;
        bool backPicture, caption, window, infoText, bar, colorArea;
    };
    const Expectation table[] = {
        {0, true, true, false, false, false, false},
        {1, false, true, true, false, false, false},
        {2, false, true, false, true, false, false},
        {3, false, false, false, false, true, false},
        {4, false, false, false, false, true, false},
        {5, false, false, false, false, false, true},
        {6, false, false, false, false, false, false},
        {7, false, false, false, false, false, false},
    };
    QString text = "Info";
    cont->setCaptionText(text);
    for (const Expectation &row : table) {
        cont->setControlStyle(row.style);
        SCOPED_TRACE(row.style);
        EXPECT_EQ(cont->backPicturePart()->Visible(), row.backPicture);
        EXPECT_EQ(cont->captionPart()->Visible(), row.caption);
        EXPECT_EQ(cont->windowPart()->Visible(), row.window);
        EXPECT_EQ(cont->bottomShadowPart()->Visible(), row.window);
        EXPECT_EQ(cont->infoTextPart()->Visible(), row.infoText);
        EXPECT_EQ(cont->floodPart()->Visible(), row.bar);
        EXPECT_EQ(cont->colorAreaPart()->Visible(), row.colorArea);
    }
    // A style outside 0-7 keeps the visibility it found and frames as a panel.
    cont->setControlStyle(3);
    cont->setControlStyle(9);
    EXPECT_TRUE(cont->floodPart()->Visible());
    EXPECT_EQ(cont->MLeft(), 5);
}

TEST_F(VxContTest, ProgramInfoFitsThePictureAndStacksTheTexts)
{
    cont->setBorderStyle(8);
    cont->setControlStyle(ContControlStyle::ProgramInfo);
    // Without a picture the caption starts two gaps below the top.
    int32_t gap = 3;
    cont->setBorderWidth(gap);
    QString caption = "Programm";
    cont->setCaption(caption);
    EXPECT_FALSE(cont->infoPicturePart()->Visible());
    EXPECT_EQ(pixels(cont->captionPart()).top(), 3 + 6);

    QImage wide(40, 20, QImage::Format_RGB32);
    wide.fill(Qt::red);
    cont->setPicture(forms::Picture(wide));
    // Aspect 2 in a 194 x 94 area: the full width would be 97 high, so the height limits it.
    EXPECT_TRUE(cont->infoPicturePart()->Visible());
    EXPECT_EQ(pixels(cont->infoPicturePart()), QRectF(3 + (194 - 188) / 2.0, 3, 188, 94));
    resizePixels(400, 100);
    // In a 394 x 94 area the height limits it as well; the picture is centred.
    EXPECT_EQ(pixels(cont->infoPicturePart()), QRectF(3 + (394 - 188) / 2.0, 3, 188, 94));
    resizePixels(200, 200);
    EXPECT_EQ(pixels(cont->infoPicturePart()), QRectF(3, 3, 194, 97));
    resizePixels(200, 100);

    QImage tall(10, 40, QImage::Format_RGB32);
    tall.fill(Qt::blue);
    cont->setPicture(forms::Picture(tall));
    EXPECT_EQ(pixels(cont->infoPicturePart()), QRectF(3 + (194 - 23.5) / 2, 3, 23.5, 94));
    EXPECT_EQ(cont->Picture().width(), 10);

    // A text that would end below the work area is hidden, not cut.
    cont->setCaptionText(QString("Zeile ").repeated(200));
    EXPECT_FALSE(cont->infoTextPart()->Visible());
    cont->setPicture(forms::Picture());
    cont->setCaptionText("Kurz");
    EXPECT_TRUE(cont->infoTextPart()->Visible());
    EXPECT_DOUBLE_EQ(pixels(cont->infoTextPart()).top(), pixels(cont->captionPart()).bottom() + 6);
}

TEST_F(VxContTest, BackPictureIsCentredAtTheNextRedraw)
{
    QImage image(20, 10, QImage::Format_RGB32);
    image.fill(Qt::green);
    forms::Picture picture(image);
    cont->setPictureBack(picture);
    cont->RedrawControl();
    EXPECT_EQ(pixels(cont->backPicturePart()), QRectF(5 + 85, 5 + 40, 20, 10));
    QImage larger(40, 30, QImage::Format_RGB32);
    larger.fill(Qt::green);
    forms::Picture second(larger);
    cont->setPictureBack(second);
    EXPECT_EQ(pixels(cont->backPicturePart()).topLeft(), QPointF(90, 45));
    cont->RedrawControl();
    EXPECT_EQ(pixels(cont->backPicturePart()).topLeft(), QPointF(80, 35));
}

TEST_F(VxContTest, SeparatorOffsetZeroTakesThePaintersValue)
{
    VxCont fresh(form.get(), "neu");
    fresh.initializeNew();
    EXPECT_EQ(fresh.SeperatorOffset(), 0);
    fresh.Move(0, 0, 3000, 1500);
    EXPECT_EQ(fresh.SeperatorOffset(), 5); // ring distance 4 raised to a multiple of 5

    // The vertical separator: two parts SeperatorOffset wide, open at the left and right edges.
    cont->setControlStyle(ContControlStyle::SeparatorVertical);
    int32_t offset = 30;
    cont->setSeperatorOffset(offset);
    EXPECT_EQ(cont->framePart(4)->X1() / twips, 30);
    EXPECT_EQ(cont->framePart(1)->X1() / twips, 200 - 1 - 30);
    EXPECT_TRUE(cont->framePart(9)->Visible());
    EXPECT_EQ(cont->framePart(9)->X2() / twips, 200);
    cont->setControlStyle(ContControlStyle::SeparatorHorizontal);
    EXPECT_EQ(cont->framePart(3)->Y1() / twips, 30);
}

TEST_F(VxContTest, IndexBadgeAtDesignTimeOnly)
{
    auto *element = new VxCont(form.get(), "pnl", 10);
    element->initializeNew();
    element->Move(0, 3000, 3000, 1500);
    EXPECT_TRUE(element->indexBadgePart()->Visible());
    EXPECT_EQ(element->indexBadgePart()->Caption(), "10");
    EXPECT_EQ(element->indexBadgePart()->pixelGeometry().topLeft(), QPointF(10, 10));
    int32_t style = ContIndexDisplayStyle::DecimalAndCode;
    element->setDesignIndexDisplayStyle(style);
    EXPECT_EQ(element->indexBadgePart()->Caption(), "10 / A");
    EXPECT_EQ(element->GetIndexDisplay(7), "7");
    EXPECT_EQ(element->GetIndexDisplay(56), "56");
    style = ContIndexDisplayStyle::Code;
    element->setDesignIndexDisplayStyle(style);
    EXPECT_EQ(element->GetIndexDisplay(11), "B");
    style = ContIndexDisplayStyle::None;
    element->setDesignIndexDisplayStyle(style);
    EXPECT_FALSE(element->indexBadgePart()->Visible());

    // A panel that is no array element shows none; neither does a bar.
    cont->RedrawControl();
    EXPECT_FALSE(cont->indexBadgePart()->Visible());
    style = 1;
    element->setDesignIndexDisplayStyle(style);
    element->setControlStyle(ContControlStyle::FloodPercent);
    EXPECT_FALSE(element->indexBadgePart()->Visible());

    form->setUserMode(true);
    element->setControlStyle(ContControlStyle::Container);
    EXPECT_FALSE(element->indexBadgePart()->Visible());
}

} // namespace
