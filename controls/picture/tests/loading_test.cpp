// How the viewer receives its picture: a file at once, a deferred file on the timer, Base64
// text, a picture handed in, a reload, a clear and a resize.
#include "picture_test_support.h"

#include "platform/forms/line_control.h"
#include "platform/forms/timer.h"

using namespace Qt::StringLiterals;
using picturetest::ViewerTest;

namespace {

struct LoadRecord
{
    int starts = 0;
    int done = 0;
    bool success = false;
    int32_t loadTime = -1;
    bool modified = true;
};

class Loading : public ViewerTest
{
protected:
    // The LoadStart handler advances the test clock by 7 ticks, and
    // FileNameLoadsAtOnceAndShowsThePicture expects LoadDone to report a loadTime of 7. So the
    // reported time covers ticks that pass after LoadStart has been raised.
    Loading()
    {
        viewer = createViewer();
        viewer->LoadStart.connect([this] {
            ++record.starts;
            services->advanceTickCount(7);
        });
        // LoadDone hands its values by reference. This handler only copies them into record.
        viewer->LoadDone.connect([this](bool &success, int32_t &loadTime, bool &modified) {
            ++record.done;
            record.success = success;
            record.loadTime = loadTime;
            record.modified = modified;
        });
    }

    VxPict *viewer = nullptr;
    LoadRecord record;
};

// setFileName loads synchronously: every expectation below is checked straight after the call,
// with no event processing in between.
TEST_F(Loading, FileNameLoadsAtOnceAndShowsThePicture)
{
    const QString path = writePng(picturetest::patternImage(30, 20));
    int shown = 0;
    viewer->PreviewSizeChanged.connect([&] { ++shown; });
    viewer->setFileName(path);

    EXPECT_EQ(viewer->FileName(), path);
    EXPECT_EQ(viewer->PictureWidth(), 30);
    EXPECT_EQ(viewer->PictureHeight(), 20);
    EXPECT_EQ(viewer->Picture().image(), picturetest::patternImage(30, 20));
    EXPECT_TRUE(viewer->partCont()->Visible());
    EXPECT_TRUE(viewer->partImg()->Visible());
    EXPECT_EQ(viewer->partImg()->Picture().image(), viewer->Picture().image());
    // PreviewSizeChanged is raised once for this load.
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(record.starts, 1);
    EXPECT_EQ(record.done, 1);
    EXPECT_TRUE(record.success);
    // A picture read straight from a file reports modified false.
    // ResizeCurrentImageStretchesAndMirrors shows a resize reporting true.
    EXPECT_FALSE(record.modified);
    EXPECT_EQ(record.loadTime, 7);
    // The hourglass for the length of the load, then the pointer as it was.
    EXPECT_EQ(services->mousePointerHistory, (QList<int>{11, 0}));
    EXPECT_EQ(services->mousePointer(), 0);
}

TEST_F(Loading, AMissingOrUnreadableFileLeavesNoPicture)
{
    // A valid picture is loaded first, so each failure case shows that a failed load clears the
    // earlier picture rather than leaving it in place.
    viewer->setFileName(writePng(picturetest::patternImage(8, 8)));
    const QString notAnImage = files.write("no picture at all", u"broken.png"_s);
    // Two kinds of failure: a path with no file behind it, and a .png file whose content is plain
    // text.
    for (const QString &name : {files.path(u"missing.png"_s), notAnImage}) {
        SCOPED_TRACE(name.toStdString());
        // Resetting record lets each iteration count only its own LoadDone.
        record = {};
        viewer->setFileName(name);
        EXPECT_EQ(record.done, 1);
        EXPECT_FALSE(record.success);
        EXPECT_TRUE(viewer->Picture().isNull());
        EXPECT_EQ(viewer->PictureWidth(), 0);
        EXPECT_FALSE(viewer->partCont()->Visible());
        // The mouse pointer is put back even when the load fails.
        EXPECT_EQ(services->mousePointer(), 0);
    }
}

TEST_F(Loading, ClsAndReloadFileName)
{
    const QString path = writePng(picturetest::patternImage(12, 9));
    viewer->setFileName(path);
    viewer->CLS();
    EXPECT_EQ(viewer->FileName(), QString());
    EXPECT_TRUE(viewer->Picture().isNull());
    EXPECT_FALSE(viewer->partCont()->Visible());
    // CLS raises LoadStart as well, so starts is 2: one for the load and one for the clear. It
    // also reports success false.
    EXPECT_EQ(record.starts, 2);
    EXPECT_FALSE(record.success);

    viewer->setFileName(path);
    // The negative width still gives a width of 24; the picture is mirrored, as
    // ResizeCurrentImageStretchesAndMirrors shows. ReloadFileName then reads the file again, and
    // the size returns to 12 x 9, dropping the in-memory resize.
    viewer->ResizeCurrentImage(-24, 5);
    ASSERT_EQ(viewer->PictureWidth(), 24);
    viewer->ReloadFileName();
    EXPECT_EQ(viewer->FileName(), path);
    EXPECT_EQ(viewer->PictureWidth(), 12);
    EXPECT_EQ(viewer->PictureHeight(), 9);
}

TEST_F(Loading, FileNameAsyncLoadsTheFirstRequestOnTheTimer)
{
    const QString first = writePng(picturetest::patternImage(10, 10), u"first.png"_s);
    const QString second = writePng(picturetest::patternImage(20, 20), u"second.png"_s);
    // Three deferred requests. Only the first is taken; the two for the second picture are dropped
    // rather than queued.
    viewer->setFileNameAsync(first);
    viewer->setFileNameAsync(second);
    viewer->setFileNameAsync(second);
    // Nothing happens before the timer runs.
    EXPECT_EQ(record.starts, 0);
    EXPECT_TRUE(viewer->partTimer1()->Enabled());
    // A deferred request only switches on the timer, at a 5 ms interval.
    EXPECT_EQ(viewer->partTimer1()->Interval(), 5);

    // processEventsUntil runs the event loop. ASSERT_TRUE ends the test if the load never reaches
    // LoadDone.
    ASSERT_TRUE(picturetest::processEventsUntil([&] { return record.done == 1; }));
    EXPECT_EQ(viewer->FileName(), first);
    EXPECT_EQ(viewer->PictureWidth(), 10);
    // The timer is the only way to a deferred load: with it off and the queue run, the two
    // requests for the second picture are gone.
    EXPECT_FALSE(viewer->partTimer1()->Enabled());
    // One more pass of the event queue gives any leftover request a chance to start; starts
    // staying at 1 proves none is left.
    QCoreApplication::processEvents();
    EXPECT_EQ(record.starts, 1);

    // Idle again: the next request is taken.
    viewer->setFileNameAsync(second);
    ASSERT_TRUE(picturetest::processEventsUntil([&] { return record.done == 2; }));
    EXPECT_EQ(viewer->FileName(), second);
}

TEST_F(Loading, AnEmptyDeferredRequestBlocksNothing)
{
    const QString path = writePng(picturetest::patternImage(10, 10));
    // If the empty request had been taken, FileName would stay empty. FileName equals path
    // instead, so the empty request leaves the slot free for the next one.
    viewer->setFileNameAsync(QString());
    viewer->setFileNameAsync(path);
    ASSERT_TRUE(picturetest::processEventsUntil([&] { return record.done == 1; }));
    EXPECT_EQ(viewer->FileName(), path);
    EXPECT_EQ(viewer->PictureWidth(), 10);
}

TEST_F(Loading, RequestsWhileTheDeferredLoadYieldsAreDropped)
{
    const QString first = writePng(picturetest::patternImage(10, 10), u"first.png"_s);
    const QString second = writePng(picturetest::patternImage(20, 20), u"second.png"_s);
    // This second request is made from inside LoadStart, while the deferred load of the first
    // picture is still running.
    viewer->LoadStart.connect([&] { viewer->setFileNameAsync(second); });
    viewer->setFileNameAsync(first);
    ASSERT_TRUE(picturetest::processEventsUntil([&] { return record.done == 1; }));
    EXPECT_FALSE(viewer->partTimer1()->Enabled());
    QCoreApplication::processEvents();
    // Even after the queue has run again, no second load happened.
    EXPECT_EQ(record.done, 1);
    EXPECT_EQ(viewer->FileName(), first);
}

TEST_F(Loading, Base64FromAFileAndFromABuffer)
{
    const QImage image = picturetest::patternImage(16, 11);
    const QByteArray base64 = picturetest::pngBytes(image).toBase64();
    // Coded text as it is often stored: in lines of 76 with CR LF between.
    QByteArray lines;
    // The text is cut into 76-character lines with CR LF between them but not after the last. For
    // 200 characters this gives 76 + 2 + 76 + 2 + 48 = 204 bytes.
    for (qsizetype at = 0; at < base64.size(); at += 76)
        lines += base64.mid(at, 76) + (at + 76 < base64.size() ? "\r\n" : "");
    const QString textFile = files.write("HEAD" + lines, u"picture.b64"_s);

    viewer->setFileName(writePng(picturetest::patternImage(4, 4)));
    record = {};
    // Position 5 begins right after the four bytes of "HEAD". The length is the whole coded block,
    // CR LF pairs included, so the decoder must accept the line breaks.
    viewer->FileNameB64(textFile, 5, int32_t(lines.size()));
    EXPECT_EQ(viewer->Picture().image(), image);
    EXPECT_EQ(viewer->FileName(), QString());
    EXPECT_TRUE(viewer->partCont()->Visible());
    // A Base64 load raises neither LoadStart nor LoadDone. It also clears FileName.
    EXPECT_EQ(record.starts, 0);
    EXPECT_EQ(record.done, 0);
    EXPECT_EQ(services->mousePointer(), 0);

    // Reading from the first byte takes "HEAD" as coded text: no picture.
    viewer->FileNameB64(textFile);
    EXPECT_TRUE(viewer->Picture().isNull());

    viewer->PictureB64Buffer(base64);
    EXPECT_EQ(viewer->Picture().image(), image);
    // Text that does not decode to a picture clears the picture and hides the container.
    viewer->PictureB64Buffer("not a picture");
    EXPECT_TRUE(viewer->Picture().isNull());
    EXPECT_FALSE(viewer->partCont()->Visible());

    // After a Base64 load there is no file to reload: the picture goes.
    viewer->PictureB64Buffer(base64);
    viewer->ReloadFileName();
    EXPECT_TRUE(viewer->Picture().isNull());
}

TEST_F(Loading, SetPictureAndThePictureProperty)
{
    const QString path = writePng(picturetest::patternImage(6, 6));
    viewer->setFileName(path);
    const forms::Picture handed(picturetest::plainImage(40, 30, qRgb(1, 2, 3)));
    // SetPicture replaces the picture but keeps FileName. DisplayWidth follows the new 40-pixel
    // width.
    viewer->SetPicture(handed);
    EXPECT_EQ(viewer->Picture().image(), handed.image());
    EXPECT_EQ(viewer->FileName(), path); // still the last file
    EXPECT_EQ(viewer->DisplayWidth(), 40);

    // With 1 as the second argument, a null picture leaves the 40 x 30 picture in place. With 0,
    // it clears the picture.
    viewer->SetPicture(forms::Picture(), 1);
    EXPECT_EQ(viewer->PictureWidth(), 40);
    viewer->SetPicture(forms::Picture(), 0);
    EXPECT_TRUE(viewer->Picture().isNull());
    EXPECT_FALSE(viewer->partCont()->Visible());

    form.clearDesignDataChanged();
    // The property setter setPicture marks the form's design data as changed.
    viewer->setPicture(handed);
    EXPECT_EQ(viewer->PictureHeight(), 30);
    EXPECT_TRUE(form.isDesignDataChanged());
}

TEST_F(Loading, ResizeCurrentImageStretchesAndMirrors)
{
    // A red 4 x 2 picture with one blue pixel at the top left, so that a mirror can be seen at
    // pixel (7, 0) after stretching to 8 x 4.
    QImage image = picturetest::plainImage(4, 2, qRgb(255, 0, 0));
    image.setPixel(0, 0, qRgb(0, 0, 255));
    viewer->SetPicture(forms::Picture(image));
    EXPECT_TRUE(viewer->ResizeCurrentImage(-8, 4));
    EXPECT_EQ(viewer->PictureWidth(), 8);
    EXPECT_EQ(viewer->PictureHeight(), 4);
    // Mirrored left to right: the blue corner is now top right.
    EXPECT_EQ(viewer->Picture().image().pixel(7, 0), qRgb(0, 0, 255));
    EXPECT_EQ(viewer->Picture().image().pixel(0, 0), qRgb(255, 0, 0));
    // A resize raises LoadDone with modified true.
    EXPECT_EQ(record.done, 1);
    EXPECT_TRUE(record.success);
    EXPECT_TRUE(record.modified);

    viewer->SetPicture(forms::Picture(), 0);
    // With no picture there is nothing to resize: the call returns false and LoadDone reports
    // failure.
    EXPECT_FALSE(viewer->ResizeCurrentImage(10, 10));
    EXPECT_FALSE(record.success);
}

TEST_F(Loading, SetFocusOnShowAndTheLoadOptions)
{
    form.show();
    form.activateWindow();
    // Focus can only move inside an active window, so the test waits until the form has been
    // activated.
    ASSERT_TRUE(picturetest::processEventsUntil([&] { return form.isActiveWindow(); }));
    viewer->setSetFocusOnShow(true);
    viewer->setDoEventsOnLoadPicture(false);
    viewer->setFileName(writePng(picturetest::patternImage(5, 5)));
    // With SetFocusOnShow on, the container widget takes focus once the picture is shown.
    EXPECT_EQ(QApplication::focusWidget(), viewer->partCont()->widget());
}

} // namespace
