// A large JPEG shown small is decoded only as far as the display needs, and in full as soon as
// anything needs its own pixels; other pictures load whole as before.
#include "picture_test_support.h"

#include "imaging/gdip.h"
#include "platform/forms/property_bag.h"

#include <QFile>

#include <cmath>
#include <cstdlib>

using namespace Qt::StringLiterals;
using picturetest::ViewerTest;

// Sizes in failure messages as 400x300 rather than as bytes.
static void PrintTo(const QSize &size, std::ostream *stream)
{
    *stream << size.width() << "x" << size.height();
}

namespace {

// Red across, green down: any place of the picture tells where it came from, and a decode at a
// reduced scale stays close to the full one.
QImage gradientImage(int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < height; ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < width; ++x)
            line[x] = qRgb(x * 255 / (width - 1), y * 255 / (height - 1), 96);
    }
    return image;
}

// Whether the picture is the gradient of fileSize, read at its own scale.
::testing::AssertionResult showsGradient(const QImage &picture, QSize fileSize)
{
    const double scaleX = double(fileSize.width()) / picture.width();
    const double scaleY = double(fileSize.height()) / picture.height();
    for (int y = 0; y < picture.height(); y += 17) {
        for (int x = 0; x < picture.width(); x += 23) {
            const QRgb found = picture.pixel(x, y);
            const double fileX = (x + 0.5) * scaleX - 0.5;
            const double fileY = (y + 0.5) * scaleY - 0.5;
            const int red = int(std::lround(fileX * 255 / (fileSize.width() - 1)));
            const int green = int(std::lround(fileY * 255 / (fileSize.height() - 1)));
            if (std::abs(qRed(found) - red) > 8 || std::abs(qGreen(found) - green) > 8 ||
                std::abs(qBlue(found) - 96) > 8)
                return ::testing::AssertionFailure()
                       << "pixel " << x << "," << y << " is " << qRed(found) << "," << qGreen(found)
                       << "," << qBlue(found) << ", expected about " << red << "," << green
                       << ",96";
        }
    }
    return ::testing::AssertionSuccess();
}

class ReducedLoading : public ViewerTest
{
protected:
    ReducedLoading()
    {
        GdipInit();
        viewer = createViewer();
    }
    ~ReducedLoading() override { GdipTerminate(); }

    QString writeJpeg(QSize size, const QString &name = u"picture.jpg"_s)
    {
        const QString path = files.path(name);
        EXPECT_TRUE(
            GdipSaveJpeg(forms::Picture(gradientImage(size.width(), size.height())), path, 95));
        return path;
    }

    VxPict *viewer = nullptr;
};

// The work area of 400 x 300 shows a 4:3 picture 386 x 289.5 pixels large: a 4000 x 3000 JPEG
// needs no more than its eighth scale (500 x 375).
TEST_F(ReducedLoading, ALargeJpegShownSmallIsHeldAtTheScaleThatCoversTheDisplay)
{
    bool loaded = false;
    viewer->LoadDone.connect([&](bool &success, int32_t &, bool &) { loaded = success; });
    viewer->setShowPictureToolTip(1);
    viewer->setFileName(writeJpeg({4000, 3000}));

    EXPECT_TRUE(loaded);
    EXPECT_EQ(viewer->heldPictureSize(), QSize(500, 375));
    EXPECT_EQ(viewer->PictureWidth(), 4000);
    EXPECT_EQ(viewer->PictureHeight(), 3000);
    EXPECT_EQ(viewer->partImg()->ToolTipText(), u"4000x3000"_s);
    // Display and zoom are measured against the file's size, exactly as for a full decode.
    EXPECT_DOUBLE_EQ(viewer->partImg()->Width(), 386);
    EXPECT_DOUBLE_EQ(viewer->partImg()->Height(), 388 / double(4000.0f / 3000.0f) - 2);
    EXPECT_FLOAT_EQ(viewer->Zoomfaktor(), float(386.0 / 4000));
    EXPECT_EQ(viewer->PictureZoomFaktor(), 10);
    // The shown picture is the reduced decode, stretched like the full one, and shows the file.
    const forms::Picture shown = viewer->partImg()->Picture();
    EXPECT_EQ(shown.image().size(), QSize(500, 375));
    EXPECT_TRUE(viewer->partImg()->Stretch());
    EXPECT_TRUE(showsGradient(shown.image(), {4000, 3000}));
}

// Each of these needs the picture's own pixels, so each ends the reduced hold: afterwards the
// control holds the file decoded in full, as it did before reduced loading existed.
TEST_F(ReducedLoading, WhatNeedsTheOwnPixelsDecodesTheFullPicture)
{
    // 1600 x 1200 in the 386 x 289.5 display: held at its quarter scale, 400 x 300.
    const QSize fileSize(1600, 1200);
    struct Case
    {
        const char *name;
        std::function<void(VxPict &)> action;
    };
    const Case cases[] = {
        {"reading Picture", [](VxPict &v) { (void)v.Picture(); }},
        {"the original size", [](VxPict &v) { v.setPreviewSize(2); }},
        {"zooming beyond the held pixels",
         [](VxPict &v) {
             // From the fitted 0.24: out to 0.2 (320 x 240), then in to 0.3 (480 x 360).
             v.setZoomIncrease(0);
             EXPECT_EQ(v.heldPictureSize(), QSize(400, 300));
             v.setZoomIncrease(1);
         }},
        {"a larger viewer", [](VxPict &v) { v.Move(0, 0, 904 * 15.0, 704 * 15.0); }},
        {"an operation", [](VxPict &v) { v.setPictureOperationStyle(3); }},
        {"an operation on the picture held",
         [](VxPict &v) {
             // A repeat load with accumulating operations works on the picture already held.
             v.setMultiplePictureOperations(true);
             v.setPictureOperationStyle(4);
         }},
        {"the clipboard", [](VxPict &v) { v.CopyToClip(); }},
        {"saving",
         [this](VxPict &v) {
             QString name = files.path(u"saved.bmp"_s);
             EXPECT_TRUE(v.SaveBitmapFile(name));
         }},
        {"the colour average", [](VxPict &v) { v.GetColorAverage(1, 1, 5, 5); }},
        {"resizing the picture", [](VxPict &v) { EXPECT_TRUE(v.ResizeCurrentImage(1000, 700)); }},
        {"writing the properties",
         [](VxPict &v) {
             forms::PropertyBag bag;
             v.writeProperties(bag);
             const auto written = bag.readPicture(u"Picture"_s);
             ASSERT_TRUE(written);
             EXPECT_EQ(written->image().size(), QSize(1600, 1200));
         }},
    };
    for (const Case &test : cases) {
        SCOPED_TRACE(test.name);
        viewer = createViewer(404, 304, QString::fromLatin1(test.name).remove(u' '));
        viewer->setFileName(writeJpeg(fileSize));
        ASSERT_EQ(viewer->heldPictureSize(), QSize(400, 300));

        test.action(*viewer);

        const QSize held = viewer->heldPictureSize();
        EXPECT_TRUE(held == fileSize || held == QSize(1000, 700)) << ::testing::PrintToString(held);
        // Nothing that still shows the reduced decode once the full picture is there.
        EXPECT_NE(viewer->partImg()->Picture().image().size(), QSize(400, 300));
    }
    // The clipboard got the full picture, not the shown decode.
    EXPECT_EQ(services->clipboardImage.size(), fileSize);
    QFile saved(files.path(u"saved.bmp"_s));
    EXPECT_GT(saved.size(), 1600 * 1200 * 3);
}

TEST_F(ReducedLoading, TheFullPictureIsTheFileDecodedInFull)
{
    const QString path = writeJpeg({1600, 1200});
    viewer->setFileName(path);
    ASSERT_EQ(viewer->heldPictureSize(), QSize(400, 300));
    const forms::Picture full = viewer->Picture();
    EXPECT_EQ(full.image(), LoadPictureGdip(path).image());
    EXPECT_EQ(viewer->heldPictureSize(), QSize(1600, 1200));
    // The shown picture became the full one as well, at the size it had.
    EXPECT_EQ(viewer->partImg()->Picture().handle(), full.handle());
    EXPECT_DOUBLE_EQ(viewer->partImg()->Width(), 386);
}

// What loads whole, as before: formats without reduced decoding, JPEGs shown at or above their
// size, and any load that an operation will work on.
TEST_F(ReducedLoading, PicturesTheDisplayNeedsWholeLoadWhole)
{
    struct Case
    {
        const char *name;
        QSize size;
        bool png;
        int previewSize;
        int operation;
    };
    const Case cases[] = {
        {"a large PNG", {1600, 1200}, true, 0, 0},
        {"a JPEG that fits", {300, 200}, false, 0, 0},
        {"a small JPEG enlarged to fit", {300, 200}, false, 1, 0},
        {"a JPEG at its original size", {1600, 1200}, false, 2, 0},
        {"a JPEG at 200 %", {1600, 1200}, false, 3, 0},
        {"a JPEG an operation works on", {1600, 1200}, false, 0, 2},
    };
    for (const Case &test : cases) {
        SCOPED_TRACE(test.name);
        viewer = createViewer(404, 304, QString::fromLatin1(test.name).remove(u' '));
        viewer->setPreviewSize(test.previewSize);
        viewer->setPictureOperationStyle(test.operation);
        const QString path = test.png
                                 ? writePng(gradientImage(test.size.width(), test.size.height()))
                                 : writeJpeg(test.size);
        viewer->setFileName(path);
        EXPECT_EQ(viewer->heldPictureSize(), test.size);
        EXPECT_EQ(viewer->PictureWidth(), test.size.width());
        EXPECT_EQ(viewer->PictureHeight(), test.size.height());
    }
}

TEST_F(ReducedLoading, AFileGoneBeforeItsFullDecodeKeepsTheHeldPicture)
{
    const QString path = writeJpeg({1600, 1200});
    viewer->setFileName(path);
    ASSERT_EQ(viewer->heldPictureSize(), QSize(400, 300));
    ASSERT_TRUE(QFile::remove(path));

    const forms::Picture picture = viewer->Picture();
    EXPECT_EQ(picture.image().size(), QSize(400, 300));
    EXPECT_TRUE(showsGradient(picture.image(), {1600, 1200}));
    EXPECT_TRUE(services->messageBoxes.isEmpty());
}

TEST_F(ReducedLoading, TheNextLoadEndsTheHold)
{
    viewer->setFileName(writeJpeg({1600, 1200}));
    ASSERT_EQ(viewer->heldPictureSize(), QSize(400, 300));

    viewer->CLS();
    EXPECT_EQ(viewer->heldPictureSize(), QSize(0, 0));
    EXPECT_EQ(viewer->PictureWidth(), 0);
    EXPECT_FALSE(viewer->partCont()->Visible());

    viewer->setFileName(writeJpeg({1600, 1200}, u"second.jpg"_s));
    viewer->SetPicture(forms::Picture(picturetest::patternImage(30, 20)));
    EXPECT_EQ(viewer->heldPictureSize(), QSize(30, 20));
    EXPECT_EQ(viewer->PictureWidth(), 30);
}

} // namespace
