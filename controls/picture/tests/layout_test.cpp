// The viewer's layout: caption, frame and work area, the range rules, the preview sizes and the
// zoom, and the picture's place in its container.
#include "picture_test_support.h"

#include "controls/picture/display_size.h"
#include "platform/forms/label.h"
#include "platform/forms/line_control.h"
#include "platform/forms/menu.h"
#include "platform/forms/message_box_codes.h"
#include "platform/forms/shape_control.h"

#include <cmath>

using namespace Qt::StringLiterals;
using picturetest::ViewerTest;

namespace {

class Layout : public ViewerTest
{
protected:
    // The picture's shown rectangle in its container.
    static QRectF shown(const VxPict &viewer)
    {
        // The image part's position and size, in container coordinates.
        const forms::Image *img = viewer.partImg();
        return {img->Left(), img->Top(), img->Width(), img->Height()};
    }
};

TEST_F(Layout, WorkAreaFollowsFrameAndOffsets)
{
    VxPict *viewer = createViewer();
    // Style 16 has ring distance 1, which the work area takes as 2.
    EXPECT_EQ(viewer->MLeft(), 2);
    EXPECT_EQ(viewer->MTop(), 2);
    EXPECT_EQ(viewer->MWidth(), 400);
    EXPECT_EQ(viewer->MHeight(), 300);
    // With no caption the label is hidden.
    EXPECT_FALSE(viewer->partLbl()->Visible());
    const forms::Shape *shp = viewer->partShp();
    // The outline shape covers the work area exactly, though it stays hidden until ShowBorderShape
    // is set.
    EXPECT_EQ(QRectF(shp->Left(), shp->Top(), shp->Width(), shp->Height()), QRectF(2, 2, 400, 300));
    EXPECT_FALSE(viewer->ShowBorderShape());

    int16_t borderWidth = 3;
    viewer->setBorderWidth(borderWidth);
    viewer->setTopOffset(4);
    int16_t outerOffset = 5;
    viewer->setOuterOffset(outerOffset);
    // The left edge adds OuterOffset 5, BorderWidth 3 and 2 for the ring; the top edge adds
    // TopOffset 4 as well.
    EXPECT_EQ(viewer->MLeft(), 5 + 3 + 2);
    EXPECT_EQ(viewer->MTop(), 2 + 3 + 4 + 5);
    // The width loses 10 on each side, giving 384; the height loses 10 on each side and 4 at the
    // top, giving 280.
    EXPECT_EQ(viewer->MWidth(), 404 - 2 * 10);
    EXPECT_EQ(viewer->MHeight(), 304 - 2 * (2 + 3 + 5) - 4);

    // A style without ring distance.
    viewer->setBorderStyle(3);
    // Without the ring the edge is 5 + 3 = 8.
    EXPECT_EQ(viewer->MLeft(), 5 + 3);

    // WorkHeight shortens the work area only when it is smaller than what is there.
    viewer->setWorkHeight(100);
    EXPECT_EQ(viewer->MHeight(), 100);
    // -3 is not taken, and the work area returns to the full 304 - 16 - 4 = 284.
    viewer->setWorkHeight(-3);
    EXPECT_EQ(viewer->MHeight(), 304 - 2 * (3 + 5) - 4);
}

TEST_F(Layout, ACaptionMovesTheFrameDownByHalfItsHeight)
{
    VxPict *viewer = createViewer();
    int redraws = 0;
    viewer->BeforeRedraw.connect([&] { ++redraws; });
    viewer->AfterRedraw.connect([&] { ++redraws; });
    viewer->setCaption(u"Vorschau"_s);
    // One caption change fires the two redraw events twice in all.
    EXPECT_EQ(redraws, 2);
    const forms::Label *lbl = viewer->partLbl();
    ASSERT_TRUE(lbl->Visible());
    // The caption label sits at x 9 and at the top edge.
    EXPECT_EQ(lbl->Left(), 9);
    EXPECT_EQ(lbl->Top(), 0);
    const int32_t half = int32_t(std::nearbyint(lbl->Height() / 2));
    EXPECT_GT(half, 0);
    // The top line of the frame runs at the middle of the caption.
    EXPECT_EQ(viewer->partF(2)->Y1(), half);
    // The work area starts below the whole caption (twice the half) plus the 2 for the ring. The
    // height loses the caption's height at the top and 2 * 2 for the ring.
    EXPECT_EQ(viewer->MTop(), 2 * half + 2);
    EXPECT_EQ(viewer->MHeight(), 304 - half - half - 2 * 2);
    // Six pixels wider than the text.
    const double width = lbl->Width();
    // Setting the same caption again leaves the label's width unchanged, so the six pixels are not
    // added twice.
    viewer->setCaption(u"Vorschau"_s);
    EXPECT_EQ(lbl->Width(), width);
    // An empty caption hides the label.
    viewer->setCaption(QString());
    EXPECT_FALSE(lbl->Visible());
}

TEST_F(Layout, RangeRulesReplaceAndWriteBack)
{
    struct Case
    {
        const char *property;
        int16_t value;
        int16_t replacement;
        const char16_t *message;
    };
    // PictureOffset is replaced by 6, the offset the layout tests assume; the other properties are
    // replaced by 0.
    const Case cases[] = {
        {"OuterOffset", 17, 0, u"Die 'OuterOffset' Eigenschaft muß zwischen 0 und 16 liegen !"},
        {"OuterOffset", -1, 0, u"Die 'OuterOffset' Eigenschaft muß zwischen 0 und 16 liegen !"},
        {"BorderWidth", 33, 0, u"Die 'BorderWidth' Eigenschaft muß zwischen 0 und 32 liegen !"},
        {"PictureOffset", 40, 6, u"Die 'PictureOffset' Eigenschaft muß zwischen 0 und 32 liegen !"},
        {"FrameWidth", 20, 0, u"Die 'FrameWidth' Eigenschaft muß zwischen 0 und 16 liegen !"},
    };
    // Both modes replace the value. Only design time shows the Critical message box titled VxPict.
    for (const bool designTime : {true, false}) {
        form.setUserMode(!designTime);
        VxPict *viewer = createViewer(404, 304, designTime ? u"design"_s : u"run"_s);
        for (const Case &test : cases) {
            SCOPED_TRACE(std::string(test.property) + (designTime ? " design" : " run"));
            services->messageBoxes.clear();
            // The setter takes its value by reference and writes the replacement back into this
            // variable, as the next check shows.
            int16_t value = test.value;
            const QString name = QString::fromLatin1(test.property);
            if (name == u"OuterOffset")
                viewer->setOuterOffset(value);
            else if (name == u"BorderWidth")
                viewer->setBorderWidth(value);
            else if (name == u"PictureOffset")
                viewer->setPictureOffset(value);
            else
                viewer->setFrameWidth(value);
            EXPECT_EQ(value, test.replacement);
            // The replacement is also what the property reports when read by name.
            EXPECT_EQ(viewer->property(test.property).toInt(), test.replacement);
            if (designTime) {
                ASSERT_EQ(services->messageBoxes.size(), 1);
                EXPECT_EQ(services->messageBoxes[0].prompt, QString::fromUtf16(test.message));
                EXPECT_EQ(services->messageBoxes[0].style, forms::MsgBoxStyle::Critical);
                EXPECT_EQ(services->messageBoxes[0].title, u"VxPict"_s);
            } else {
                EXPECT_TRUE(services->messageBoxes.isEmpty());
            }
        }
    }
}

TEST_F(Layout, SixteenBitPropertiesKeepTheirValueOutsideTheRange)
{
    VxPict *viewer = createViewer();
    viewer->setBitmapFilterTyp(5);
    form.clearDesignDataChanged();
    // 70000 does not fit 16 bits, so the old value 5 stays. The design data is still marked
    // changed.
    viewer->setBitmapFilterTyp(70000);
    EXPECT_EQ(viewer->BitmapFilterTyp(), 5);
    EXPECT_TRUE(form.isDesignDataChanged()); // reported all the same
    viewer->setPreviewSize(3);
    // PreviewSize keeps its value the same way when given a value that does not fit.
    viewer->setPreviewSize(100000);
    EXPECT_EQ(viewer->PreviewSize(), 3);
}

TEST_F(Layout, PreviewModesSizeThePicture)
{
    struct Case
    {
        int mode;
        int pictureWidth;
        int pictureHeight;
        double width;
        double height;
        bool stretch;
    };
    // Work area 400 x 300, offset 6 (388 x 288 available), thumbnail height 110.
    const Case cases[] = {
        {0, 300, 200, 300, 200, false},
        {0, 800, 600, 386, 388 / (800.0f / 600.0f) - 2, true},
        {0, 200, 600, 288 * double(200.0f / 600.0f) - 2, 286, true},
        {1, 300, 200, 386, 388 / 1.5 - 2, true},
        {2, 640, 480, 640, 480, true},
        {3, 30, 20, 60, 40, true},
        {4, 30, 20, 90, 60, true},
        {5, 30, 20, 120, 80, true},
        {6, 30, 20, 150, 100, true},
        {7, 640, 480, 480, 360, true},
        {8, 640, 480, 320, 240, true},
        {9, 640, 480, 160, 120, true},
        {10, 640, 480, 64, 48, true},
        {11, 400, 100, 275, 68.75, true},
        {11, 250, 100, 275, 110, true},
        {11, 100, 200, 55, 110, true},
    };
    for (const Case &test : cases) {
        SCOPED_TRACE(test.mode);
        // The arguments are mode, picture width and height, work width and height, offset,
        // thumbnail height and zoom factor.
        const std::optional<PictureDisplaySize> size = previewDisplaySize(
            test.mode, test.pictureWidth, test.pictureHeight, 400, 300, 6, 110, 1.0f);
        ASSERT_TRUE(size);
        EXPECT_NEAR(size->width, test.width, 1e-4);
        EXPECT_NEAR(size->height, test.height, 1e-4);
        EXPECT_EQ(size->stretch, test.stretch);
    }
    // Mode 13 gives no size at all.
    EXPECT_FALSE(previewDisplaySize(13, 10, 10, 400, 300, 6, 110, 1.0f));

    // Through the viewer: the shown size, the zoom factor it leaves and its percent view.
    VxPict *viewer = createViewer();
    viewer->SetPicture(forms::Picture(picturetest::patternImage(800, 600)));
    EXPECT_EQ(viewer->DisplayWidth(), 386);
    EXPECT_EQ(viewer->DisplayHeight(), 289);
    EXPECT_FLOAT_EQ(viewer->Zoomfaktor(), 386.0f / 800.0f);
    // The factor 386 / 800 = 0.4825 shows as the whole percent 48.
    EXPECT_EQ(viewer->PictureZoomFaktor(), 48);
    EXPECT_TRUE(viewer->partImg()->Stretch());
    viewer->setPreviewSize(8);
    // Mode 8 is 50 %: 800 x 600 becomes 400 x 300, and the percent view is 50.
    EXPECT_EQ(viewer->DisplayWidth(), 400);
    EXPECT_EQ(viewer->DisplayHeight(), 300);
    EXPECT_EQ(viewer->PictureZoomFaktor(), 50);
    // A mode without a size keeps the last one.
    viewer->setPreviewSize(13);
    EXPECT_EQ(viewer->DisplayWidth(), 400);
}

TEST_F(Layout, ASideThatComesOutNegativeKeepsItsSize)
{
    VxPict *viewer = createViewer();
    viewer->SetPicture(forms::Picture(picturetest::patternImage(800, 600)));
    viewer->setPreviewSize(12);
    viewer->setZoomfaktor(0.5f);
    ASSERT_EQ(viewer->DisplayWidth(), 400);
    // A negative zoom factor gives negative sides, and the shown size stays 400 x 300.
    viewer->setZoomfaktor(-2.0f);
    EXPECT_EQ(viewer->DisplayWidth(), 400);
    EXPECT_EQ(viewer->DisplayHeight(), 300);

    // Fitted into a work area smaller than its offsets: the fitted size stays.
    viewer->setPreviewSize(1);
    ASSERT_EQ(viewer->DisplayWidth(), 386);
    ASSERT_EQ(viewer->DisplayHeight(), 289);
    // 12 x 12 pixels (the move takes 15 units per pixel) is smaller than the offsets, so the
    // fitted sides come out negative and the last size stays.
    viewer->Move(0, 0, 12 * 15.0, 12 * 15.0); // the resize shows the picture anew
    EXPECT_EQ(viewer->DisplayWidth(), 386);
    EXPECT_EQ(viewer->DisplayHeight(), 289);
}

TEST_F(Layout, FreeZoomAndZoomSteps)
{
    VxPict *viewer = createViewer();
    viewer->SetPicture(forms::Picture(picturetest::patternImage(640, 480)));
    viewer->setPreviewSize(12);
    viewer->setZoomfaktor(0.5f);
    EXPECT_EQ(viewer->DisplayWidth(), 320);
    EXPECT_EQ(viewer->DisplayHeight(), 240);
    EXPECT_FLOAT_EQ(viewer->Zoomfaktor(), 0.5f);

    viewer->setPreviewSize(2);
    ASSERT_TRUE(viewer->partMnuSiz(20)->Checked());
    int shown = 0;
    viewer->PreviewSizeChanged.connect([&] { ++shown; });
    // A zoom step from mode 2 switches to free zoom, mode 12. The own-size factor 1.0 steps to
    // 1.5, giving 960 x 720, and PreviewSizeChanged fires once.
    viewer->setZoomIncrease(1);
    EXPECT_EQ(viewer->PreviewSize(), 12);
    EXPECT_FLOAT_EQ(viewer->Zoomfaktor(), 1.5f);
    EXPECT_EQ(viewer->DisplayWidth(), 960);
    EXPECT_EQ(viewer->DisplayHeight(), 720);
    EXPECT_EQ(shown, 1);
    // Centred in the container, also when larger than it.
    EXPECT_EQ(viewer->partImg()->Left(), (388 - 960) / 2.0);
    EXPECT_EQ(viewer->partImg()->Top(), (288 - 720) / 2.0);
    // The menu mark stays where it was.
    EXPECT_TRUE(viewer->partMnuSiz(20)->Checked());

    struct Step
    {
        float from;
        int16_t direction;
        float to;
    };
    // Steps go to the next value up or down the scale: 0.4537 gives 0.5 up and 0.3 down. At 10 the
    // step up stays at 10, at 0.05 the step down stays at 0.05, and 12 steps down to 10.
    const Step steps[] = {{0.4537f, 1, 0.5f}, {0.4537f, 0, 0.3f}, {1.0f, 1, 1.5f},
                          {1.0f, 0, 0.7f},    {10.0f, 1, 10.0f},  {10.0f, 0, 7.0f},
                          {0.05f, 0, 0.05f},  {12.0f, 0, 10.0f}};
    for (const Step &step : steps) {
        SCOPED_TRACE(step.from);
        EXPECT_FLOAT_EQ(nextZoomStep(step.from, step.direction == 1), step.to);
        // The same steps through the viewer: the factor is set first, then setZoomIncrease with 1
        // for up and 0 for down.
        viewer->setZoomfaktor(step.from);
        viewer->setZoomIncrease(step.direction);
        EXPECT_FLOAT_EQ(viewer->Zoomfaktor(), step.to);
    }
}

TEST_F(Layout, AlignmentPlacesASmallPictureInItsContainer)
{
    VxPict *viewer = createViewer();
    // 300 x 200 in the 388 x 288 container.
    viewer->SetPicture(forms::Picture(picturetest::patternImage(300, 200)));
    const forms::PictureBox *cont = viewer->partCont();
    // The container starts at 2 for the ring plus the offset 6, and is 400 - 2 * 6 by 300 - 2 * 6.
    EXPECT_EQ(QRectF(cont->Left(), cont->Top(), cont->Width(), cont->Height()),
              QRectF(8, 8, 388, 288));
    struct Case
    {
        int alignment;
        double x;
        double y;
    };
    // The alignment's remainder by 3 picks the column and its quotient picks the row. For 300 x
    // 200 the columns are 1, 1 + (388 - 300) / 2 = 45 and 388 - 300 = 88; the rows are 1, 45 and
    // 288 - 200 = 88.
    const Case cases[] = {
        {0, 1, 1},
        {1, 45, 1},
        {2, 88, 1},
        {3, 1, 45},
        {4, 45, 45},
        {5, 88, 45},
        {6, 1, 88},
        {7, 45, 88},
        {8, 88, 88},
        // Outside 0-8: the parts outside 0-2 leave their coordinate at 0.
        {9, 1, 0},
    };
    for (const Case &test : cases) {
        SCOPED_TRACE(test.alignment);
        viewer->setPictureAlignment(test.alignment);
        EXPECT_EQ(shown(*viewer).topLeft(), QPointF(test.x, test.y));
    }

    // The frame round the picture, right aligned at the bottom: c is held at the container's
    // width, d at its height less one.
    viewer->setPictureAlignment(8);
    // With the picture at 88, 88 the frame lines start one pixel outside it, at 87.
    EXPECT_EQ(viewer->partFr(0)->X1(), 87);
    EXPECT_EQ(viewer->partFr(0)->Y1(), 87);
    EXPECT_EQ(viewer->partFr(0)->X2(), 388);
    EXPECT_EQ(viewer->partFr(2)->Y1(), 287);
    EXPECT_EQ(viewer->partFr(3)->X1(), 387);
    EXPECT_EQ(viewer->partFr(2)->BorderColor(), 0xFFFFFFu);
    EXPECT_EQ(viewer->partFr(1)->BorderColor(), 0x404040u);

    viewer->setPictureAlignment(0);
    bool flat = true;
    viewer->setPictureFrameFlat(flat);
    // At alignment 0 the bottom line sits at 1 + 200 = 201, and in the flat style it takes the
    // dark grey too.
    EXPECT_EQ(viewer->partFr(2)->Y1(), 201);
    EXPECT_EQ(viewer->partFr(2)->BorderColor(), 0x404040u);
    viewer->setShowPictureFrame(false);
    for (int index = 0; index < 4; ++index)
        EXPECT_FALSE(viewer->partFr(index)->Visible());

    // A picture 2 pixels narrower than its container counts as not narrower.
    viewer->setPictureAlignment(4);
    viewer->SetPicture(forms::Picture(picturetest::patternImage(386, 100)));
    // 386 is 388 - 2, so the picture is placed at 1 instead of being centred at 2.
    EXPECT_EQ(shown(*viewer).left(), 1);
    EXPECT_EQ(viewer->nameTextDirection(), 0);
    viewer->SetPicture(forms::Picture(picturetest::patternImage(100, 287)));
    EXPECT_EQ(viewer->nameTextDirection(), 1);
    // 287 is one less than the container's 288 and switches the name text direction to 1. The
    // width 100 is centred at 1 + (388 - 100) / 2 = 145.
    EXPECT_EQ(shown(*viewer).left(), 145);
}

TEST_F(Layout, BackColorAndTheOutlineContrast)
{
    VxPict *viewer = createViewer();
    viewer->setBackColor(0x202020u);
    // The dark back colour 0x202020 gives a white outline, and the container takes the back
    // colour.
    EXPECT_EQ(viewer->partShp()->BorderColor(), 0xFFFFFFu);
    EXPECT_EQ(viewer->partCont()->BackColor(), 0x202020u);
    // The light system button-face colour gives a black outline.
    viewer->setBackColor(0x8000000Fu); // light button face
    EXPECT_EQ(viewer->partShp()->BorderColor(), 0x000000u);
    viewer->setShowBorderShape(true);
    EXPECT_TRUE(viewer->partShp()->Visible());
}

TEST_F(Layout, HousekeepingMembers)
{
    // The control's name is anyName, yet CTLClassName still reports VxPict.
    VxPict *viewer = createViewer(404, 304, u"anyName"_s);
    EXPECT_EQ(viewer->property("CTLClassName").toString(), u"VxPict"_s);
    EXPECT_EQ(viewer->property("CTLGetLngPropertyType").toInt(), 0);
    EXPECT_EQ(viewer->property("ScaleMode").toInt(), 1);
    EXPECT_EQ(viewer->PForm(), &form);
    // AboutBox shows a single message box titled VxPict.
    viewer->AboutBox();
    ASSERT_EQ(services->messageBoxes.size(), 1);
    EXPECT_EQ(services->messageBoxes[0].title, u"VxPict"_s);
    EXPECT_TRUE(services->messageBoxes[0].prompt.startsWith(
        u"VxPict - Bildbetrachtungs Control mit Zoom funktionen !"_s));
}

} // namespace
