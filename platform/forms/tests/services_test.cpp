/*
 * Tests the two Services implementations. FakeServices records message boxes and dialog requests,
 * and answers them from queues that a test fills in advance. QtServices reads system colours from
 * the application palette and reports twips per pixel. ScopedServices installs a fake as the
 * process-wide services() for one scope and then puts the previous one back, so each test sees
 * only its own answers. The last test checks writableProgramFolder, which falls back to the XDG
 * configuration folder when the given folder cannot be written.
 */
#include "platform/forms/fake_services.h"
#include "platform/forms/message_box_codes.h"
#include "platform/forms/qt_services.h"

#include <QApplication>
#include <QDir>
#include <QPalette>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using namespace forms;

TEST(FakeServices, RecordsMessageBoxesAndAnswersFromTheQueue)
{
    ScopedServices<FakeServices> fake;
    // Only one answer is queued, so only the first MsgBox takes it and the other two fall back.
    fake->messageBoxAnswers.enqueue(MsgBoxResult::No);
    EXPECT_EQ(MsgBox("Wollen Sie?", MsgBoxStyle::YesNo | MsgBoxStyle::Question, "Titel"),
              MsgBoxResult::No);
    // An empty queue answers with the default button of the style.
    EXPECT_EQ(MsgBox("a", MsgBoxStyle::YesNoCancel | MsgBoxStyle::DefaultButton3),
              MsgBoxResult::Cancel);
    // With no default-button flag the first button answers, here Ok.
    EXPECT_EQ(MsgBox("b", MsgBoxStyle::OkCancel), MsgBoxResult::Ok);
    // Every call is recorded, including those answered without the queue.
    ASSERT_EQ(fake->messageBoxes.size(), 3);
    EXPECT_EQ(fake->messageBoxes[0].prompt, "Wollen Sie?");
    EXPECT_EQ(fake->messageBoxes[0].title, "Titel");
    // The style is kept as the plain number of the combined flags.
    EXPECT_EQ(fake->messageBoxes[0].style, 36);
}

TEST(FakeServices, ScopedInstallRestoresThePreviousServices)
{
    Services *outer = &services();
    {
        ScopedServices<FakeServices> inner;
        // &*inner is the installed FakeServices, and services() returns it while the scope lives.
        EXPECT_EQ(&services(), &*inner);
    }
    EXPECT_EQ(&services(), outer);
}

TEST(FakeServices, ClassicSystemColoursAndRange)
{
    FakeServices fake;
    EXPECT_EQ(fake.systemColor(15), 0xC0C0C0);
    EXPECT_EQ(fake.systemColor(20), 0xFFFFFF);
    EXPECT_EQ(fake.systemColor(16), 0x808080);
    EXPECT_EQ(fake.systemColor(21), 0);
    EXPECT_EQ(fake.systemColor(22), 0xDFDFDF);
    EXPECT_EQ(fake.systemColor(13), 0x800000); // navy: blue in the third byte
    // Indexes outside the known table, here 31 and -1, give -1 rather than a colour.
    EXPECT_EQ(fake.systemColor(31), -1);
    EXPECT_EQ(fake.systemColor(-1), -1);
}

TEST(FakeServices, DialogsAnswerFromQueuesAndRecordRequests)
{
    FakeServices fake;
    FileDialogRequest request;
    request.title = "Datei öffnen :";
    EXPECT_TRUE(fake.openFileName(request).isEmpty()); // empty queue: cancelled
    fake.fileDialogAnswers.enqueue({"/a.jpg", "/b.jpg"});
    EXPECT_EQ(fake.openFileNames(request), QStringList({"/a.jpg", "/b.jpg"}));
    // Both the single and the multiple file dialog record their request.
    EXPECT_EQ(fake.fileDialogRequests.size(), 2);
    fake.folderDialogAnswers.enqueue("/home");
    EXPECT_EQ(fake.existingFolder({}), "/home");
}

TEST(QtServices, SystemColoursFollowThePaletteAndRejectUnknownIndexes)
{
    QtServices qt;
    const QColor button = QApplication::palette().color(QPalette::Active, QPalette::Button);
    // Colours are packed with red in the low byte, green in the next byte and blue in the third.
    const int64_t expected = button.red() | (button.green() << 8) | (button.blue() << 16);
    EXPECT_EQ(qt.systemColor(15), expected);
    EXPECT_EQ(qt.systemColor(31), -1);
}

TEST(QtServices, TwipsPerPixelAtTheOffscreenResolution)
{
    QtServices qt;
    // The expectation assumes the screen the test runs on reports 15 twips per pixel.
    EXPECT_DOUBLE_EQ(qt.twipsPerPixelX(), 15.0);
    EXPECT_DOUBLE_EQ(qt.twipsPerPixelY(), 15.0);
}

TEST(QtServices, ProgramFolderFallsBackToTheConfigFolderWhenNotWritable)
{
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
    // A path through a regular file cannot be written, even by root.
    QFile regular(config.path() + "/regular");
    ASSERT_TRUE(regular.open(QIODevice::WriteOnly));
    // Each answer ends in a slash, whether it is the given folder or the fallback.
    EXPECT_EQ(writableProgramFolder(regular.fileName() + "/bin"), config.path() + "/");
    EXPECT_EQ(writableProgramFolder("/proc"), config.path() + "/");
    QTemporaryDir writable;
    EXPECT_EQ(writableProgramFolder(writable.path()), writable.path() + "/");
    // Unset so that later tests do not inherit the temporary configuration folder.
    qunsetenv("XDG_CONFIG_HOME");
}

} // namespace
