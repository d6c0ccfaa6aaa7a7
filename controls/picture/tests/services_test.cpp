// The viewer's smaller services: tooltip, colour average, clipboard, saving as BMP, captions.
#include "picture_test_support.h"

#include "imaging/gdip.h"

#include <QDir>

using namespace Qt::StringLiterals;
using picturetest::ViewerTest;

namespace {

// Each test gets one viewer of the default 404 x 304 pixels, created through the factory and
// initialised as a newly placed control before the test body runs.
class Services : public ViewerTest
{
protected:
    Services() { viewer = createViewer(); }

    VxPict *viewer = nullptr;
};

TEST_F(Services, TooltipModes)
{
    const QString path = writePng(picturetest::patternImage(64, 48));
    viewer->setFileName(path);
    const forms::Image *img = viewer->partImg();
    struct Case
    {
        int mode;
        QString text;
    };
    const Case cases[] = {
        {0, QString()}, {1, u"64x48"_s}, {2, path}, {3, path + u" - 64x48"_s}, {4, QString()}};
    for (const Case &test : cases) {
        viewer->setShowPictureToolTip(test.mode);
        EXPECT_EQ(img->ToolTipText(), test.text) << test.mode;
    }
    // Without a picture: mode 3 names the file alone, mode 1 keeps what the tooltip said.
    viewer->setShowPictureToolTip(3);
    // Clearing the viewer while mode 3 is set leaves no tooltip text, as checked next.
    viewer->CLS();
    EXPECT_EQ(img->ToolTipText(), QString());
    viewer->SetPicture(forms::Picture(picturetest::patternImage(5, 4)));
    viewer->setShowPictureToolTip(1);
    EXPECT_EQ(img->ToolTipText(), u"5x4"_s);
    // An empty picture with nodel 0: setting mode 1 again keeps the 5x4 text of the picture
    // before.
    viewer->SetPicture(forms::Picture());
    viewer->setShowPictureToolTip(1);
    EXPECT_EQ(img->ToolTipText(), u"5x4"_s);
}

TEST_F(Services, ColourAverageOfAKnownPicture)
{
    // With no picture loaded the result is -1, unlike the 0 of an area without pixels further
    // down.
    EXPECT_EQ(viewer->GetColorAverage(0, 0, 0, 0), -1);

    // Left half pure red, right half white, grey (128, 128, 128) below.
    QImage image = picturetest::plainImage(20, 20, qRgb(128, 128, 128));
    for (int y = 0; y < 10; ++y) {
        for (int x = 0; x < 20; ++x)
            image.setPixel(x, y, x < 10 ? qRgb(255, 0, 0) : qRgb(255, 255, 255));
    }
    // Preview size 2 shows the picture at zoom 1.0, so the coordinates below are picture pixels;
    // the ASSERT stops the test before any average relies on a different zoom.
    viewer->setPreviewSize(2);
    viewer->SetPicture(forms::Picture(image));
    ASSERT_FLOAT_EQ(viewer->Zoomfaktor(), 1.0f);
    EXPECT_EQ(viewer->GetColorAverage(0, 0, 0, 0), 76); // 0.3 x 255 = 76.5
    // Uniform quadrants: white gives 255 and grey with three equal channels gives its own 128.
    EXPECT_EQ(viewer->GetColorAverage(10, 0, 19, 9), 255);
    EXPECT_EQ(viewer->GetColorAverage(0, 10, 9, 19), 128);
    // (10 x 76.5 rounded + 10 x 255) / 20 per row.
    EXPECT_EQ(viewer->GetColorAverage(0, 0, 19, 0), 166);
    // Beyond the shown picture pixels read as white.
    EXPECT_EQ(viewer->GetColorAverage(30, 30, 39, 39), 255);
    // An area without a pixel.
    EXPECT_EQ(viewer->GetColorAverage(5, 5, 4, 4), 0);

    // At twice the size the corners are scaled.
    viewer->setPreviewSize(3);
    // At 200 % the same coordinates still fall inside the same uniform quadrants, so the values
    // stay 255 and 128.
    EXPECT_EQ(viewer->GetColorAverage(0, 10, 9, 19), 128);
    EXPECT_EQ(viewer->GetColorAverage(10, 0, 19, 9), 255);
}

TEST_F(Services, CopyToClipPutsTheShownPictureAtItsOwnSize)
{
    const QImage image = picturetest::patternImage(30, 20);
    // The picture is shown at 200 %, yet the clipboard must get the 30x20 pixels unchanged; the
    // old clipboard text is cleared.
    viewer->setPreviewSize(3);
    viewer->SetPicture(forms::Picture(image));
    services->setClipboardText(u"old"_s);
    viewer->CopyToClip();
    EXPECT_EQ(services->clipboardImage, image);
    EXPECT_EQ(services->clipboardText(), QString());
}

TEST_F(Services, SaveBitmapFileWritesAReadableBmp)
{
    QString none = files.path(u"none.bmp"_s);
    // With no picture loaded the save fails without creating the file and without opening a
    // dialog.
    EXPECT_FALSE(viewer->SaveBitmapFile(none));
    EXPECT_FALSE(QFile::exists(none));
    EXPECT_TRUE(services->fileDialogRequests.isEmpty());

    const QImage image = picturetest::patternImage(13, 7);
    const QString path = writePng(image, u"bild.png"_s);
    viewer->setFileName(path);
    QString target = files.path(u"saved.bmp"_s);
    ASSERT_TRUE(viewer->SaveBitmapFile(target));
    EXPECT_EQ(testing_support::readWholeFile(target).left(2), QByteArray("BM"));
    // Reading the BMP back gives exactly the opaque pattern, so the save loses no pixel.
    EXPECT_EQ(LoadPictureGdip(target).image(), image);

    // A path through a regular file cannot be written, whatever exists there already.
    QString impossible = path + u"/saved.bmp"_s;
    // The PNG file is used as if it were a folder.
    EXPECT_FALSE(viewer->SaveBitmapFile(impossible));
    QString folder = files.folder.path();
    // The folder itself already exists as a directory, so no file can be written there.
    EXPECT_FALSE(viewer->SaveBitmapFile(folder));
}

TEST_F(Services, SaveBitmapFileAsksForTheName)
{
    const QString path = writePng(picturetest::patternImage(4, 4), u"bild.png"_s);
    viewer->setFileName(path);
    const QString chosen = files.path(u"chosen.bmp"_s);
    // Only one answer is queued; the cancel case below relies on the next dialog getting none.
    services->fileDialogAnswers.enqueue({chosen});
    QString name;
    EXPECT_TRUE(viewer->SaveBitmapFile(name));
    EXPECT_EQ(name, chosen);
    ASSERT_EQ(services->fileDialogRequests.size(), 1);
    const forms::FileDialogRequest &request = services->fileDialogRequests[0];
    EXPECT_EQ(request.title, u"Bitmap speichern unter :"_s);
    EXPECT_EQ(request.startFolder, files.folder.path());
    // The default name is the loaded file's base name with .bmp, and the start folder is that
    // file's folder.
    EXPECT_EQ(request.defaultName, u"bild.bmp"_s);
    EXPECT_TRUE(QFile::exists(chosen));

    // Cancelled: nothing written, the name stays empty.
    QString cancelled;
    EXPECT_FALSE(viewer->SaveBitmapFile(cancelled));
    EXPECT_EQ(cancelled, QString());

    // After a Base64 load there is no file: no folder, and the name is ".bmp" alone.
    viewer->PictureB64Buffer(picturetest::pngBytes(picturetest::patternImage(4, 4)).toBase64());
    viewer->SaveBitmapFile();
    // Three requests: the chosen name, the cancelled one and this one.
    ASSERT_EQ(services->fileDialogRequests.size(), 3);
    EXPECT_EQ(services->fileDialogRequests[2].defaultName, u".bmp"_s);
    EXPECT_EQ(services->fileDialogRequests[2].startFolder, QString());
}

TEST_F(Services, CaptionsComeFromTheCaptionFile)
{
    services->setExecutableName(u"vxresize"_s);
    // The caption file is named after the executable and lies in the program folder, which the
    // fixture set to the test's own folder; the entry is the value of the ctl.VxPict key in
    // [Names].
    files.write("[Names]\r\nctl.VxPict=Bildvorschau|Zoom\r\nctl.VxCont=Rahmen\r\n",
                u"vxresize.vbppjs"_s);
    viewer->CTLEnumAllCaptionsInUCtl();
    EXPECT_EQ(viewer->captionNamesEntry(), u"Bildvorschau|Zoom"_s);
    viewer->CTLSetUserControlLanguage();

    QFile::remove(files.path(u"vxresize.vbppjs"_s));
    // Once the file is gone, a new read clears the entry instead of keeping the one read before.
    viewer->CTLEnumAllCaptionsInUCtl();
    EXPECT_EQ(viewer->captionNamesEntry(), QString());
}

} // namespace
