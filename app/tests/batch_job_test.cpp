/*
 * Runs BatchJob end to end on real image files in a temporary folder, with FakeBatchHost in place
 * of the window and a StatusRecorder taking the status lines. Each test writes sources below
 * "Quelle", sets the batch and image parameters on the host and runs the job. run() sets
 * commonRoot from the listed sources first. The tests then check the exact status lines, the files
 * written below "Ziel", and what the host recorded: captions, count texts, progress values,
 * previews, yields and engine restarts, the last counted through the restart hook.
 */
#include "app/batch_job.h"

#include "app/picture_conversion.h"
#include "app/status_sink.h"
#include "app/target_paths.h"
#include "app/tests/fake_batch_host.h"
#include "app/tests/image_fixtures.h"
#include "app/tests/status_recorder.h"
#include "imaging/gdip.h"
#include "imaging/jpeg_header.h"
#include "platform/forms/fake_services.h"
#include "platform/os/file_times.h"
#include "platform/testing/test_support.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using Line = RecordedStatusLine;
using testing_support::readWholeFile;
using testing_support::writeWholeFile;

class BatchJobTest : public ::testing::Test
{
protected:
    // The engine is started for each test and stopped in TearDown; the restart hook counts each
    // call and still restarts the engine, so the images after it convert.
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        ASSERT_TRUE(GdipInit());
        sourceFolder = folder.filePath("Quelle");
        targetFolder = folder.filePath("Ziel");
        ASSERT_TRUE(QDir().mkpath(sourceFolder));
        host.batch.targetFolder = targetFolder;
        host.batch.mode = 0;
        host.batch.formatLetter = "J";
        // The first two fields are the target width and height (the same fields later set by
        // name): with mode 0 a 40 x 30 source becomes 20 x 15, and a 20 x 15 source already has
        // that size.
        host.image = {20, 15, 0, 0, false};
        job.setEngineRestart([this] {
            ++engineRestarts;
            return GdipRestart();
        });
    }
    void TearDown() override { GdipTerminate(); }

    // Creates any subfolder, writes a real image and lists it; sources are converted in the order
    // they were added.
    QString addSource(const QString &relative, int width, int height, const char *format)
    {
        const QString path = sourceFolder + "/" + relative;
        QDir().mkpath(QFileInfo(path).path());
        writeImage(path, width, height, format);
        host.sources.append(path);
        return path;
    }
    // The root is formed anew for each run, so a test that changes host.sources gets a root that
    // matches them.
    void run()
    {
        host.batch.commonRoot = GetCommonSourceFolder(host.sources);
        EXPECT_TRUE(job.RunBatchConversion());
    }
    QString target(const QString &relative) const { return targetFolder + "/" + relative; }

    QTemporaryDir folder;
    QString sourceFolder;
    QString targetFolder;
    FakeBatchHost host;
    StatusRecorder sink;
    PictureConversion conversion{sink};
    // job is built from host, sink and conversion; they are declared above it, so they are
    // constructed first.
    BatchJob job{host, sink, conversion, folder.filePath("vxresize.ini")};
    int engineRestarts = 0;
};

// a is resized, b is turned from PNG into JPEG in its subfolder, and c, already 20 x 15, is copied
// byte for byte. Captions show 1/3 as 33 % and 2/3 as 67 %, then the plain title; progress and the
// preview are reset at the end. Six yields for three images means two per image.
TEST_F(BatchJobTest, ConvertsEveryListedImageWithItsLinesProgressAndCaption)
{
    const QString a = addSource("a.jpg", 40, 30, "JPG");
    const QString b = addSource("sub/b.png", 40, 30, "PNG");
    const QString c = addSource("c.jpg", 20, 15, "JPG");
    run();

    const QList<Line> expected{
        {"Bearbeite 3 Bilder", StatusKindInfo, ""},
        {"Bearbeite Bild : a.jpg", StatusKindPicture, a},
        {"Bildgröße : 20x15", StatusKindInfo, ""},
        {"Dateiname : a.jpg", StatusKindInfo, target("a.jpg")},
        {"Bild erfolgreich bearbeitet", StatusKindSuccess, ""},
        {"Bearbeite Bild : b.png", StatusKindPicture, b},
        {"Bildgröße : 20x15", StatusKindInfo, ""},
        {"Dateiname : b.jpg", StatusKindInfo, target("sub/b.jpg")},
        {"Bild erfolgreich bearbeitet", StatusKindSuccess, ""},
        {"Bearbeite Bild : c.jpg", StatusKindPicture, c},
        {"Bildgröße : 20x15", StatusKindInfo, ""},
        {"Dateiname : c.jpg", StatusKindInfo, target("c.jpg")},
        {"Quelldatei hat bereits korrekte Größe (20x15)", StatusKindInfo, ""},
        {"Bild erfolgreich bearbeitet", StatusKindSuccess, ""},
        {"Bearbeitung abgeschlossen", StatusKindInfo, ""},
    };
    EXPECT_EQ(sink.lines, expected);

    EXPECT_EQ(imageSize(target("a.jpg")), QSize(20, 15));
    EXPECT_EQ(imageSize(target("sub/b.jpg")), QSize(20, 15));
    EXPECT_EQ(readWholeFile(target("c.jpg")), readWholeFile(c)); // copied unchanged

    EXPECT_EQ(host.captions,
              (QStringList{"Tamberlo - 33 %", "Tamberlo - 67 %", "Tamberlo - 100 %", "Tamberlo"}));
    EXPECT_EQ(host.countTexts, (QStringList{"1 von 3...", "2 von 3...", "3 von 3..."}));
    EXPECT_EQ(host.progress, (QList<int32_t>{1, 2, 3, 0}));
    EXPECT_EQ(host.previews, (QStringList{a, b, c, ""}));
    EXPECT_EQ(host.statusClears, 1);
    EXPECT_EQ(host.yields, 6);
    EXPECT_EQ(host.batchParameterReads, 1);
    EXPECT_EQ(host.imageParameterReads, 3);
    EXPECT_EQ(host.countLabelUpdates, 1);
    EXPECT_EQ(engineRestarts, 2);
}

// 1/8 is 12.5 % and goes to the even 12; 3/8 is 37.5 % and goes to 38.
TEST_F(BatchJobTest, CaptionPercentRoundsHalfToEven)
{
    EXPECT_EQ(BatchCaption("T", 1, 8), "T - 12 %");
    EXPECT_EQ(BatchCaption("T", 3, 8), "T - 38 %");
    EXPECT_EQ(BatchCaption("T", 8, 8), "T - 100 %");
    EXPECT_EQ(BatchCaption("T", 4, 10), "T - 40 %");
    EXPECT_EQ(BatchCountText(3, 10), "3 von 10...");
}

// The last caption with a percentage is 75 %, image 3 of 4, while progress stops at 2: image 3
// gets its caption and its target folder but no status line or file, and image 4 is never reached.
// The two engine restarts match the completed run.
TEST_F(BatchJobTest, StopIsSeenBetweenImagesAndEndsWithoutTheClosingLine)
{
    for (const char *name : {"eins", "zwei", "drei", "vier"})
        addSource(QString("%1/p.jpg").arg(name), 40, 30, "JPG");
    // Image 2's second yield: it is finished, image 3 gets as far as its target folders.
    host.onYield = [this](int yieldNumber) {
        if (yieldNumber == 4)
            host.stop = true;
    };
    run();

    ASSERT_GE(sink.lines.size(), 2);
    EXPECT_EQ(sink.lines.at(sink.lines.size() - 2),
              (Line{"Bild erfolgreich bearbeitet", StatusKindSuccess, ""}));
    EXPECT_EQ(sink.lines.last(), (Line{"Bearbeitung abgebrochen", StatusKindInfo, ""}));
    EXPECT_TRUE(QFileInfo::exists(target("zwei/p.jpg")));
    EXPECT_FALSE(QFileInfo::exists(target("drei/p.jpg")));
    EXPECT_TRUE(QFileInfo(target("drei")).isDir());
    EXPECT_FALSE(QFileInfo::exists(target("vier")));
    EXPECT_EQ(host.captions.mid(host.captions.size() - 2),
              (QStringList{"Tamberlo - 75 %", "Tamberlo"}));
    EXPECT_EQ(host.progress, (QList<int32_t>{1, 2, 0}));
    EXPECT_EQ(host.previews.last(), "");
    EXPECT_EQ(engineRestarts, 2);
}

// The window goes at the first yield; the job then returns false, and none of the per-image
// updates recorded by the host happen.
TEST_F(BatchJobTest, AWindowThatWentDuringAYieldIsNotTouchedAgain)
{
    addSource("a.jpg", 40, 30, "JPG");
    addSource("b.jpg", 40, 30, "JPG");
    host.onYield = [this](int) { host.windowGone = true; };
    host.batch.commonRoot = GetCommonSourceFolder(host.sources);
    EXPECT_FALSE(job.RunBatchConversion());
    EXPECT_TRUE(host.previews.isEmpty());
    EXPECT_TRUE(host.progress.isEmpty());
    EXPECT_EQ(host.countLabelUpdates, 0);
}

// With two yields per image, yield 2n-1 is the first yield of image n. The counts show a restart
// before image 15 and one before image 30, on top of the two that the three-image run also has.
// Tiny PNG images keep thirty conversions quick.
TEST_F(BatchJobTest, RestartsTheEngineBeforeEveryFifteenthImage)
{
    for (int i = 1; i <= 30; ++i)
        addSource(QString("p%1.png").arg(i, 2, 10, QChar('0')), 4, 3, "PNG");
    host.image = {2, 2, 0, 0, false};
    host.batch.formatLetter = "P";
    int restartsBeforeImage15 = -1;
    int restartsBeforeImage30 = -1;
    host.onYield = [&](int yieldNumber) {
        if (yieldNumber == 2 * 15 - 1)
            restartsBeforeImage15 = engineRestarts;
        if (yieldNumber == 2 * 30 - 1)
            restartsBeforeImage30 = engineRestarts;
    };
    run();
    EXPECT_EQ(restartsBeforeImage15, 2);
    EXPECT_EQ(restartsBeforeImage30, 3);
    EXPECT_EQ(engineRestarts, 4);
    EXPECT_EQ(sink.lines.last().text, "Bearbeitung abgeschlossen");
}

// The size line still appears because it is formed from the requested values; the bad content then
// fails the conversion. Neither deleteSource nor keepDate acts on a failed image, and no target
// file is left.
TEST_F(BatchJobTest, AFailedImageIsReportedAndKeptWhateverTheOptions)
{
    const QString bad = sourceFolder + "/kaputt.jpg";
    ASSERT_TRUE(writeWholeFile(bad, "kein Bild"));
    host.sources.append(bad);
    host.image.deleteSource = true;
    host.batch.keepDate = true;
    run();

    const QList<Line> expected{
        {"Bearbeite 1 Bilder", StatusKindInfo, ""},
        {"Bearbeite Bild : kaputt.jpg", StatusKindPicture, bad},
        {"Bildgröße : 20x15", StatusKindInfo, ""},
        {"Dateiname : kaputt.jpg", StatusKindInfo, target("kaputt.jpg")},
        {"Ungültiges Dateiformat (jpg)", StatusKindError, ""},
        {"Fehler beim Verarbeiten des Bildes", StatusKindError, ""},
        {"Bearbeitung abgeschlossen", StatusKindInfo, ""},
    };
    EXPECT_EQ(sink.lines, expected);
    EXPECT_TRUE(QFileInfo::exists(bad));
    EXPECT_FALSE(QFileInfo::exists(target("kaputt.jpg")));
}

// With keepPath the whole absolute source path, minus its leading "/", is rebuilt below the target
// folder.
TEST_F(BatchJobTest, KeepPathPutsTheWholeSourcePathBelowTheTarget)
{
    const QString a = addSource("x/a.jpg", 40, 30, "JPG");
    host.batch.keepPath = true;
    run();
    QString relative = a;
    relative.remove(0, 1); // the leading "/"
    EXPECT_EQ(imageSize(target(relative)), QSize(20, 15));
}

// The single source's own folder is the common root, so the target lands directly in the target
// folder; "img_" matches "IMG_" ignoring case, and only the title is changed.
TEST_F(BatchJobTest, NameReplacementIgnoresCaseInTheFileTitleOnly)
{
    addSource("img_dir/IMG_0001.jpg", 40, 30, "JPG");
    host.batch.searchText = "img_";
    host.batch.replacement = "Urlaub_";
    run();
    EXPECT_TRUE(QFileInfo::exists(target("Urlaub_0001.jpg")));
}

// The second run converts only the JPEG source, this time to PNG, and the EXIF block is not
// carried into it.
TEST_F(BatchJobTest, ExifBlockGoesOnlyIntoAConvertedJpeg)
{
    const QString jpeg = addSource("e.jpg", 40, 30, "JPG");
    ASSERT_TRUE(writeWholeFile(jpeg, withExif(readWholeFile(jpeg))));
    const QString png = addSource("f.png", 40, 30, "PNG");
    host.batch.transferExif = true;
    run();

    QByteArray header;
    EXPECT_TRUE(ReadExifHeader(target("e.jpg"), header));
    EXPECT_TRUE(header.contains("Exif"));
    EXPECT_EQ(imageSize(target("e.jpg")), QSize(20, 15));

    host.batch.formatLetter = "P";
    host.sources = {jpeg};
    run();
    const QByteArray pngTarget = readWholeFile(target("e.png"));
    EXPECT_TRUE(pngTarget.startsWith("\x89PNG"));
    EXPECT_FALSE(pngTarget.contains("Exif"));
    Q_UNUSED(png);
}

TEST_F(BatchJobTest, WithoutTheOptionNoExifBlockIsCarried)
{
    const QString jpeg = addSource("e.jpg", 40, 30, "JPG");
    ASSERT_TRUE(writeWholeFile(jpeg, withExif(readWholeFile(jpeg))));
    run();
    QByteArray header;
    EXPECT_FALSE(ReadExifHeader(target("e.jpg"), header));
}

TEST_F(BatchJobTest, ATargetThatIsAnotherSourceUnderAnotherNameIsNotWritten)
{
    addSource("p.png", 40, 30, "PNG");
    const QString other = addSource("q.jpg", 40, 30, "JPG");
    const QByteArray otherBytes = readWholeFile(other);
    ASSERT_TRUE(QDir().mkpath(targetFolder));
    ASSERT_TRUE(QFile::link(other, target("p.jpg")));
    run();

    EXPECT_EQ(sink.lines.mid(4, 2),
              (QList<Line>{{"Zieldatei ist eine andere Quelldatei", StatusKindError, ""},
                           {"Fehler beim Verarbeiten des Bildes", StatusKindError, ""}}));
    EXPECT_EQ(readWholeFile(other), otherBytes);
    EXPECT_TRUE(QFileInfo(target("p.jpg")).isSymLink());
    EXPECT_EQ(imageSize(target("q.jpg")), QSize(20, 15));
}

// The second run asks for 16 x 12, so the existing 20 x 15 target must be replaced, not kept.
TEST_F(BatchJobTest, ATargetLeftByAnEarlierBatchIsReplaced)
{
    addSource("a.jpg", 40, 30, "JPG");
    run();
    ASSERT_EQ(imageSize(target("a.jpg")), QSize(20, 15));
    sink.lines.clear();
    host.image.width = 16;
    host.image.height = 12;
    run();
    EXPECT_EQ(imageSize(target("a.jpg")), QSize(16, 12));
    EXPECT_EQ(sink.lines.at(sink.lines.size() - 2),
              (Line{"Bild erfolgreich bearbeitet", StatusKindSuccess, ""}));
}

// The time is set on the source before the run; without the option a second run leaves the target
// with its own write time.
TEST_F(BatchJobTest, KeepDateGivesTheTargetTheSourcesModificationTime)
{
    const QString a = addSource("a.jpg", 40, 30, "JPG");
    const QDateTime instant = QDateTime::fromSecsSinceEpoch(1'400'000'000);
    ASSERT_TRUE(os::setFileTimes(a, instant, os::FileTime::Access | os::FileTime::Modification));
    host.batch.keepDate = true;
    run();
    EXPECT_EQ(os::FileDateTime(target("a.jpg")).toSecsSinceEpoch(), instant.toSecsSinceEpoch());

    host.batch.keepDate = false;
    run();
    EXPECT_NE(os::FileDateTime(target("a.jpg")).toSecsSinceEpoch(), instant.toSecsSinceEpoch());
}

// HOME and XDG_DATA_HOME point into a temporary folder, so trashed files land in its
// data/Trash/files, where the tests look for them.
class BatchDeleteTest : public BatchJobTest
{
protected:
    QString trashed(const QString &name) const { return home.filePath("data/Trash/files/" + name); }

    QTemporaryDir home;
    testing_support::ScopedEnvironmentVariable homeVariable{"HOME", QFile::encodeName(home.path())};
    testing_support::ScopedEnvironmentVariable dataVariable{
        "XDG_DATA_HOME", QFile::encodeName(home.filePath("data"))};
};

// Deletion is reported by its own line after the file name line; the converted source a and the
// copied source c both move to the trash, and c's trashed bytes equal those of its unchanged copy.
TEST_F(BatchDeleteTest, ConvertedAndCopiedSourcesGoToTheTrash)
{
    const QString a = addSource("a.jpg", 40, 30, "JPG");
    const QString c = addSource("c.jpg", 20, 15, "JPG");
    const QByteArray cBytes = readWholeFile(c);
    host.image.deleteSource = true;
    run();

    const QList<Line> linesOfA{
        {"Bearbeite Bild : a.jpg", StatusKindPicture, a},
        {"Bildgröße : 20x15", StatusKindInfo, ""},
        {"Dateiname : a.jpg", StatusKindInfo, target("a.jpg")},
        {"Quelldatei wird gelöscht...", StatusKindInfo, ""},
        {"Bild erfolgreich bearbeitet", StatusKindSuccess, ""},
    };
    EXPECT_EQ(sink.lines.mid(1, 5), linesOfA);
    EXPECT_FALSE(QFileInfo::exists(a));
    EXPECT_FALSE(QFileInfo::exists(c));
    EXPECT_TRUE(QFileInfo::exists(trashed("a.jpg")));
    EXPECT_EQ(readWholeFile(trashed("c.jpg")), cBytes);
    EXPECT_EQ(readWholeFile(target("c.jpg")), cBytes);
}

// With the source folder as the target folder, a.jpg would be its own target; it is neither
// rewritten nor trashed, and the image ends with the error line.
TEST_F(BatchDeleteTest, ASourceThatWouldBeItsOwnTargetIsNeitherWrittenNorDeleted)
{
    const QString a = addSource("a.jpg", 40, 30, "JPG");
    const QByteArray before = readWholeFile(a);
    host.batch.targetFolder = sourceFolder;
    host.image.deleteSource = true;
    run();
    EXPECT_EQ(readWholeFile(a), before);
    EXPECT_FALSE(QFileInfo::exists(trashed("a.jpg")));
    EXPECT_EQ(sink.lines.at(sink.lines.size() - 2),
              (Line{"Fehler beim Verarbeiten des Bildes", StatusKindError, ""}));
}

} // namespace
