// The twenty picture operations a file load runs, each compared with the imaging front procedure
// run directly on the same picture, and the picture as loaded kept for comparison.
#include "picture_test_support.h"

#include "imaging/picture_operations.h"

#include <QMouseEvent>

using namespace Qt::StringLiterals;
using picturetest::ViewerTest;

namespace {

using Setup = std::function<void(VxPict &)>;
using FrontProcedure = std::function<void(forms::PictureBox &, forms::PictureBox &)>;

// One case in the comparison: the PictureOperationStyle value to set, the viewer parameters it
// needs, and the front procedure with the arguments the viewer is expected to pass on.
struct OperationCase
{
    int style;
    Setup setup;
    FrontProcedure expected;
};

class Operations : public ViewerTest
{
protected:
    // Counts BeforePictureOperation and PictureOperationDone, and keeps the modified flag from the
    // latest Done. The source is written to a PNG file once for all tests.
    Operations()
    {
        viewer = createViewer();
        viewer->BeforePictureOperation.connect([this] { ++before; });
        viewer->PictureOperationDone.connect([this](bool &modified) {
            ++done;
            lastModified = modified;
        });
        path = writePng(source);
    }

    // What the front procedure makes of the source picture.
    QImage expectedResult(const FrontProcedure &procedure)
    {
        // Two PictureBoxes on the form: the procedure reads the source from "from" and draws into
        // "to". If the procedure builds nothing, the returned image is null.
        forms::PictureBox from(&form, u"from"_s);
        forms::PictureBox to(&form, u"to"_s);
        from.setPicture(forms::Picture(source));
        procedure(from, to);
        return to.Picture().image();
    }

    // 9 x 6 is not square, so a 90-degree turn shows up as a 6 x 9 size.
    QImage source = picturetest::patternImage(9, 6);
    QString path;
    VxPict *viewer = nullptr;
    int before = 0;
    int done = 0;
    bool lastModified = false;
};

TEST_F(Operations, EachOperationMatchesItsFrontProcedure)
{
    using B = forms::PictureBox;
    // Cases without setup rely on defaults. Style 2 gets grey type 1 from the loop's reset. Style
    // 16 uses contrast 15, which matches the BitmapKontrast default. Style 20 uses 64, which
    // matches FilterParamGet(5) for filter 5.
    const OperationCase cases[] = {
        {2, [](VxPict &v) { v.setBitmapGrayScaleType(0); },
         [](B &s, B &t) { BmpGreyScale(s, t, 0); }},
        {2, [](VxPict &) {}, [](B &s, B &t) { BmpGreyScale(s, t, 1); }},
        {3, [](VxPict &) {}, [](B &s, B &t) { BmpInvert(s, t, 3); }},
        {4, [](VxPict &) {}, [](B &s, B &t) { BmpFlipVert(s, t); }},
        {5, [](VxPict &) {}, [](B &s, B &t) { BmpFlipHorz(s, t); }},
        {6, [](VxPict &) {}, [](B &s, B &t) { BmpRotate180(s, t); }},
        {7, [](VxPict &v) { v.setBitmapKillChannel(2); },
         [](B &s, B &t) { BmpKillChannel(s, t, u"2"_s); }},
        {8,
         [](VxPict &v) {
             v.setBitmapChannelType(1);
             v.setBitmapChannelColorPal(0);
             v.setBitmapChannelDepth(0);
         },
         [](B &s, B &t) { BmpChannel(s, t, u"1"_s, 0, 0); }},
        {8, [](VxPict &v) { v.setBitmapChannelType(2); },
         [](B &s, B &t) { BmpChannel(s, t, u"2"_s, 1, 1); }},
        {9, [](VxPict &v) { v.setBitmapChangeChannel(4); },
         [](B &s, B &t) { BmpSwapChannels(s, t, u"4"_s); }},
        {10, [](VxPict &v) { v.setBitmapBrightness(30); },
         [](B &s, B &t) { BmpBrightness(s, t, 30); }},
        {11,
         [](VxPict &v) {
             v.setBitmapModifyR(40);
             v.setBitmapModifyG(-20);
             v.setBitmapModifyB(5);
         },
         [](B &s, B &t) { BmpModifyChannels(s, t, 40, -20, 5); }},
        {12, [](VxPict &v) { v.setBitmapEmbossExtended(false); },
         [](B &s, B &t) { BmpEmboss(s, t, 100, 0, 1); }},
        {13, [](VxPict &v) { v.setBitmapInvertChannel(1); },
         [](B &s, B &t) { BmpInvert(s, t, 1); }},
        {14, [](VxPict &) {}, [](B &s, B &t) { BmpSharpen(s, t, 50); }},
        {15, [](VxPict &v) { v.setBitmapBlurFaktor(5); }, [](B &s, B &t) { BmpBlur(s, t, 5); }},
        {16, [](VxPict &) {}, [](B &s, B &t) { BmpContrast(s, t, 15); }},
        {17, [](VxPict &) {}, [](B &s, B &t) { BmpRotate90(s, t, 1); }},
        {18, [](VxPict &) {}, [](B &s, B &t) { BmpRotate90(s, t, 2); }},
        {19,
         [this](VxPict &v) {
             const QRgb corner = source.pixel(0, 0);
             v.setBitmapSourceColor(base::rgbColor(uint8_t(qRed(corner)), uint8_t(qGreen(corner)),
                                                   uint8_t(qBlue(corner))));
             v.setBitmapDestinationColor(0x00FF00u);
         },
         [this](B &s, B &t) {
             const QRgb corner = source.pixel(0, 0);
             BmpReplaceColor(s, t,
                             base::rgbColor(uint8_t(qRed(corner)), uint8_t(qGreen(corner)),
                                            uint8_t(qBlue(corner))),
                             0x00FF00u);
         }},
        {20, [](VxPict &v) { v.setBitmapFilterTyp(5); },
         [](B &s, B &t) { BmpFilter(s, t, 5, 64); }},
    };
    for (const OperationCase &test : cases) {
        SCOPED_TRACE(test.style);
        // CLS clears the previous case's picture. Because the previous style is still set, CLS
        // runs that operation too, which is why the counters are reset only further down.
        viewer->CLS();
        // These four settings undo what earlier cases changed. The grey and channel cases expect
        // grey type 1, channel type 0, palette 1 and depth 1 unless their setup says otherwise;
        // for example, style 8 with type 2 ends up with palette 1 and depth 1.
        viewer->setBitmapGrayScaleType(1);
        viewer->setBitmapChannelType(0);
        viewer->setBitmapChannelColorPal(1);
        viewer->setBitmapChannelDepth(1);
        viewer->setPictureOperationStyle(test.style);
        test.setup(*viewer);
        before = done = 0;
        // The filters draw random numbers: both runs start from the same state.
        services->random().setState(327680);
        // Loading the file applies the operation exactly once: one Before, one Done, and modified
        // true.
        viewer->setFileName(path);
        EXPECT_EQ(before, 1);
        EXPECT_EQ(done, 1);
        EXPECT_TRUE(lastModified);
        services->random().setState(327680);
        const QImage expected = expectedResult(test.expected);
        // Without this guard, two null images would compare equal and the case would pass.
        ASSERT_FALSE(expected.isNull());
        EXPECT_EQ(viewer->Picture().image(), expected);
        // Each operation must actually change the pattern; otherwise a viewer that skipped the
        // operation would still pass.
        EXPECT_NE(viewer->Picture().image(), source);
        // The picture as loaded is kept for comparison.
        EXPECT_EQ(viewer->PictureOrg().image(), source);
    }
}

TEST_F(Operations, MirrorStylesTurnThePictureAsTheirNamesSay)
{
    struct Case
    {
        int style;
        const char *name;
        bool leftToRight;
        bool topToBottom;
    };
    // Style 4 must match QImage::mirrored with the horizontal flag set, and style 5 with the
    // vertical flag. Both images are converted to RGB32 so that only the pixels are compared, not
    // the pixel format.
    for (const Case &entry :
         {Case{4, "left to right", true, false}, Case{5, "top to bottom", false, true}}) {
        SCOPED_TRACE(entry.name);
        viewer->CLS();
        viewer->setPictureOperationStyle(entry.style);
        viewer->setFileName(path);
        const QImage expected = source.mirrored(entry.leftToRight, entry.topToBottom)
                                    .convertToFormat(QImage::Format_RGB32);
        EXPECT_EQ(viewer->Picture().image().convertToFormat(QImage::Format_RGB32), expected);
    }
}

TEST_F(Operations, NoOperationKeepsNothingForComparison)
{
    // No style is set here. PictureOperationDone still fires once, with modified false, but
    // BeforePictureOperation does not. The picture shown stays the source.
    viewer->setFileName(path);
    EXPECT_EQ(before, 0);
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(lastModified);
    EXPECT_TRUE(viewer->PictureOrg().isNull());
    viewer->DisplayOrgPicture();
    EXPECT_EQ(viewer->partImg()->Picture().image(), source);
}

TEST_F(Operations, SettingTheStyleReloadsButParametersWaitForTheNextLoad)
{
    viewer->setFileName(path);
    // Setting the style reloads the file at once with the new operation.
    viewer->setPictureOperationStyle(4);
    EXPECT_EQ(
        viewer->Picture().image(),
        expectedResult([](forms::PictureBox &s, forms::PictureBox &t) { BmpFlipVert(s, t); }));
    viewer->setPictureOperationStyle(10);
    const QImage brighter = viewer->Picture().image();
    // Changing a parameter alone does not reload the file. The next ReloadFileName applies the new
    // brightness.
    viewer->setBitmapBrightness(50);
    EXPECT_EQ(viewer->Picture().image(), brighter);
    viewer->ReloadFileName();
    EXPECT_NE(viewer->Picture().image(), brighter);
}

TEST_F(Operations, MultipleOperationsAccumulateOnReloads)
{
    viewer->setPictureOperationStyle(17);
    viewer->setFileName(path);
    const QImage once = viewer->Picture().image();
    // Style 17 turns the 9 x 6 source into 6 x 9. A plain reload reads the file again, so the
    // result is turned only once.
    EXPECT_EQ(once.size(), QSize(6, 9));
    viewer->ReloadFileName();
    EXPECT_EQ(viewer->Picture().image(), once); // read again, turned once

    viewer->setMultiplePictureOperations(true);
    bool success = false;
    viewer->LoadDone.connect([&](bool &ok, int32_t &, bool &) { success = ok; });
    // The same name in other letters: no file of that name exists, and none is read.
    viewer->setFileName(path.toUpper());
    // With MultiplePictureOperations on, the operation is applied to the 6 x 9 picture already in
    // hand, which brings it back to 9 x 6. The load reports success, and PictureOrg still holds
    // the source as first read.
    EXPECT_EQ(viewer->Picture().image().size(), QSize(9, 6)); // turned twice
    EXPECT_TRUE(success);
    EXPECT_EQ(viewer->PictureOrg().image(), source);
}

TEST_F(Operations, AnOperationThatBuildsNothingLeavesNoPicture)
{
    viewer->setPictureOperationStyle(2);
    // Grey type 2 makes the operation return no picture. The load then reports modified true with
    // a null picture and hides the container.
    viewer->setBitmapGrayScaleType(2);
    bool modified = false;
    viewer->LoadDone.connect([&](bool &, int32_t &, bool &changed) { modified = changed; });
    viewer->setFileName(path);
    EXPECT_TRUE(viewer->Picture().isNull());
    EXPECT_TRUE(modified);
    EXPECT_FALSE(viewer->partCont()->Visible());

    // Clearing with an operation set still runs it.
    before = done = 0;
    viewer->CLS();
    EXPECT_EQ(before, 1);
    EXPECT_EQ(done, 1);
}

TEST_F(Operations, MaskColourShowsTheBackColour)
{
    QImage masked = source;
    // (255, 0, 255) is the default MaskColor 0xFF00FF. Style 1 replaces that pixel with the back
    // colour (0, 255, 0), while PictureOrg keeps the magenta pixel.
    masked.setPixel(2, 3, qRgb(255, 0, 255));
    const QString maskedPath = writePng(masked, u"masked.png"_s);
    viewer->setBackColor(0x00FF00u); // green
    viewer->setPictureOperationStyle(1);
    viewer->setFileName(maskedPath);
    QImage expected = masked;
    expected.setPixel(2, 3, qRgb(0, 255, 0));
    EXPECT_EQ(viewer->Picture().image(), expected);
    EXPECT_EQ(viewer->PictureOrg().image(), masked);

    // The same colour again reports nothing; another one with UseMaskColor off only stores.
    form.clearDesignDataChanged();
    // The same mask colour again reports no design change. A different colour reports one but does
    // not reload.
    viewer->setMaskColor(0xFF00FFu);
    EXPECT_FALSE(form.isDesignDataChanged());
    viewer->setMaskColor(0x123456u);
    EXPECT_TRUE(form.isDesignDataChanged());
    EXPECT_EQ(viewer->Picture().image(), expected);
    viewer->setUseMaskColor(true);
    // The reload uses mask 0x123456, which matches no pixel, so the magenta pixel stays.
    EXPECT_EQ(viewer->Picture().image(), masked); // reloaded with the new mask colour
}

TEST_F(Operations, FilterParameters)
{
    // Index 5 starts at 64 and the other indexes shown start at 0.
    EXPECT_EQ(viewer->FilterParamGet(0), 0);
    EXPECT_EQ(viewer->FilterParamGet(5), 64);
    EXPECT_EQ(viewer->FilterParamGet(19), 0);
    EXPECT_EQ(viewer->FilterParamGet(20), 0);
    viewer->FilterParamSet(5, 12);
    // Setting at index -1 or 20 changes nothing visible: both indexes still read 0.
    viewer->FilterParamSet(-1, 99);
    viewer->FilterParamSet(20, 99);
    EXPECT_EQ(viewer->FilterParamGet(5), 12);
    EXPECT_EQ(viewer->FilterParamGet(-1), 0);
    // InitializeControl puts index 5 back to 64.
    viewer->InitializeControl();
    EXPECT_EQ(viewer->FilterParamGet(5), 64);
}

TEST_F(Operations, HoldingTheLeftButtonOnTheContainerShowsThePictureAsLoaded)
{
    // Style 3 inverts the picture, so the picture shown differs from the source until the button
    // is held.
    viewer->setPictureOperationStyle(3);
    viewer->setFileName(path);
    QWidget *client = viewer->partCont()->hWnd();
    // The corner of the container, beside the centred picture.
    const QPointF corner(2, 2);
    QStringList order;
    viewer->MouseDown.connect([&](int16_t &, int16_t &, float &, float &) {
        order << u"MouseDown"_s
              << (viewer->partImg()->Picture().image() == source ? u"org"_s : u"col"_s);
    });
    viewer->ContainerMouseUp.connect([&](int16_t &, int16_t &, float &, float &) {
        order << u"ContainerMouseUp"_s
              << (viewer->partImg()->Picture().image() == source ? u"org"_s : u"col"_s);
    });
    QMouseEvent press(QEvent::MouseButtonPress, corner, client->mapToGlobal(corner), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(client, &press);
    // While the button is down, the picture part shows the picture as loaded.
    EXPECT_EQ(viewer->partImg()->Picture().image(), source);
    QMouseEvent release(QEvent::MouseButtonRelease, corner, client->mapToGlobal(corner),
                        Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(client, &release);
    EXPECT_EQ(viewer->partImg()->Picture().image(), viewer->Picture().image());
    // MouseDown still sees the operated picture, so the swap to the original happens after that
    // event. ContainerMouseUp still sees the original, so it is raised before the picture is
    // restored.
    EXPECT_EQ(order, (QStringList{u"MouseDown"_s, u"col"_s, u"ContainerMouseUp"_s, u"org"_s}));
}

} // namespace
