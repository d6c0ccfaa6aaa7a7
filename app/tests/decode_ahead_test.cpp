// Decoding the next pictures of a batch ahead of their turn: the batch writes and reports exactly
// what it writes and reports without it, and a decode whose file or step-2 values changed by its
// turn is not drawn.
#include "app/decode_ahead.h"

#include "app/batch_job.h"
#include "app/picture_conversion.h"
#include "app/target_paths.h"
#include "app/tests/fake_batch_host.h"
#include "app/tests/image_fixtures.h"
#include "app/tests/status_recorder.h"
#include "imaging/gdip.h"
#include "platform/gfx/startup.h"
#include "platform/testing/test_support.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>

namespace {

using testing_support::readWholeFile;
using testing_support::writeWholeFile;

// The threads of this process, from the kernel's list.
int threadCount()
{
    return int(QDir("/proc/self/task").entryList(QDir::Dirs | QDir::NoDotAndDotDot).size());
}

class DecodeAheadBatchTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        ASSERT_TRUE(GdipInit());
        sourceFolder = folder.filePath("Quelle");
        ASSERT_TRUE(QDir().mkpath(sourceFolder));
    }
    void TearDown() override
    {
        GdipTerminate();
        EXPECT_FALSE(gfx::isStarted()) << "a worker kept its engine start-up";
    }

    QString addSource(const QString &name, int width, int height, const char *format)
    {
        const QString path = sourceFolder + "/" + name;
        writeImage(path, width, height, format);
        sources.append(path);
        return path;
    }

    struct Run
    {
        QList<RecordedStatusLine> lines;
        QMap<QString, QByteArray> targets; // by file name
        int used = 0;
        int dropped = 0;
    };
    // One batch over the sources into "Ziel"; what it wrote is moved away afterwards, so the
    // next run starts from the same folder state and reports the same paths.
    Run runBatch(int picturesAhead, const std::function<void(FakeBatchHost &, int)> &onYield = {})
    {
        FakeBatchHost host;
        host.sources = sources;
        host.batch.targetFolder = folder.filePath("Ziel");
        host.batch.mode = 0;
        host.batch.formatLetter = "J";
        host.batch.commonRoot = GetCommonSourceFolder(sources);
        host.image = {160, 120, 0, 0, false};
        host.onYield = [&host, &onYield](int yieldNumber) {
            if (onYield)
                onYield(host, yieldNumber);
        };
        StatusRecorder sink;
        PictureConversion conversion{sink};
        BatchJob job{host, sink, conversion, folder.filePath("vxresize.ini")};
        job.setPicturesAhead(picturesAhead);
        EXPECT_TRUE(job.RunBatchConversion());

        Run run;
        run.lines = sink.lines;
        run.used = job.decodesUsedAhead();
        run.dropped = job.decodesDroppedAhead();
        QDir targets(host.batch.targetFolder);
        for (const QString &name : targets.entryList(QDir::Files))
            run.targets.insert(name, readWholeFile(targets.filePath(name)));
        EXPECT_TRUE(targets.removeRecursively());
        return run;
    }

    QTemporaryDir folder;
    QString sourceFolder;
    QStringList sources;
};

TEST_F(DecodeAheadBatchTest, WritesAndReportsTheSameAsOnePictureAfterTheOther)
{
    // Reduced and full decodes, a copy, a PNG, a damaged file and a missing one, and more than
    // fifteen pictures, so the engine is restarted while workers decode.
    for (int i = 1; i <= 14; ++i)
        addSource(QString("p%1.jpg").arg(i, 2, 10, QChar('0')), 320 + 16 * i, 240 + 8 * i, "JPG");
    addSource("genau.jpg", 160, 120, "JPG");
    addSource("bild.png", 400, 300, "PNG");
    ASSERT_TRUE(writeWholeFile(sourceFolder + "/kaputt.jpg", "\xFF\xD8\xFF\xDB\x00\x05\x01\x02"));
    sources.append(sourceFolder + "/kaputt.jpg");
    sources.append(sourceFolder + "/fehlt.jpg");
    // Its header reads, its data ends early.
    const QString cut = addSource("abgeschnitten.jpg", 640, 480, "JPG");
    const QByteArray whole = readWholeFile(cut);
    ASSERT_TRUE(writeWholeFile(cut, whole.left(whole.size() / 3)));
    addSource("p99.jpg", 800, 600, "JPG");

    const Run sequential = runBatch(0);
    const Run ahead = runBatch(2);
    EXPECT_EQ(ahead.lines, sequential.lines);
    EXPECT_EQ(ahead.targets.keys(), sequential.targets.keys());
    for (const QString &name : sequential.targets.keys())
        EXPECT_TRUE(ahead.targets.value(name) == sequential.targets.value(name)) << name.toStdString();
    EXPECT_EQ(sequential.targets.size(), 17);
    EXPECT_EQ(sequential.used, 0);
    // Every drawn picture but the first comes from a worker; the cut one failed there and was
    // read again at its turn, to fail with the same lines.
    EXPECT_EQ(ahead.used, 15);
    EXPECT_EQ(ahead.dropped, 1);
}

TEST_F(DecodeAheadBatchTest, AStepTwoValueChangedDuringTheBatchDropsTheDecodesMadeBefore)
{
    for (int i = 1; i <= 5; ++i)
        addSource(QString("p%1.jpg").arg(i), 640, 480, "JPG");
    // Yield 3 comes before the second picture reads its values: the second and third pictures
    // were started with the old width.
    const auto narrower = [](FakeBatchHost &host, int yieldNumber) {
        if (yieldNumber == 3)
            host.image.width = 90;
    };
    const Run sequential = runBatch(0, narrower);
    const Run ahead = runBatch(2, narrower);
    EXPECT_EQ(ahead.lines, sequential.lines);
    EXPECT_TRUE(ahead.targets == sequential.targets);
    EXPECT_EQ(imageSize(sourceFolder + "/p1.jpg"), QSize(640, 480));
    EXPECT_EQ(ahead.dropped, 2);
    EXPECT_EQ(ahead.used, 2);
}

TEST_F(DecodeAheadBatchTest, AbbruchLeavesNoWorkerRunning)
{
    for (int i = 1; i <= 6; ++i)
        addSource(QString("p%1.jpg").arg(i), 1600, 1200, "JPG");
    const int threadsBefore = threadCount();
    // Stopped when the second picture's turn comes: the third and fourth are being decoded.
    const Run stopped = runBatch(2, [](FakeBatchHost &host, int yieldNumber) {
        if (yieldNumber == 3)
            host.stop = true;
    });
    EXPECT_EQ(stopped.lines.last().text, "Bearbeitung abgebrochen");
    EXPECT_EQ(stopped.targets.size(), 1);
    EXPECT_EQ(threadCount(), threadsBefore);
}

class DecodeAheadTest : public DecodeAheadBatchTest
{
protected:
    const DecodeAheadParameters parameters{160, 120, 0, 0, 0, 7};
    // What the conversion asks for at the picture's turn with these values.
    gfx::DecodeRequest requestFor(const QString &source) const
    {
        const QSize size = imageSize(source);
        EXPECT_EQ(size, QSize(640, 480));
        return GdipDecodeRequest(7, 160 + 2, 120 + 2);
    }
};

TEST_F(DecodeAheadTest, HandsOverTheReducedDecodeOfTheUnchangedFile)
{
    const QString source = addSource("a.jpg", 640, 480, "JPG");
    DecodeAhead ahead(2);
    ahead.start(source, parameters);
    std::optional<gfx::DecodedImage> decoded = ahead.take(source, requestFor(source));
    ASSERT_TRUE(decoded.has_value());
    gfx::DecodedImage direct;
    ASSERT_EQ(GdipDecodeFile(source, requestFor(source), direct), 0);
    EXPECT_EQ(decoded->pixels.width(), direct.pixels.width());
    EXPECT_LT(decoded->pixels.width(), 640);
    EXPECT_EQ(decoded->width, 640);
    EXPECT_EQ(ahead.used(), 1);
    EXPECT_EQ(ahead.held(), 0);
    EXPECT_FALSE(ahead.take(source, requestFor(source)).has_value());
}

TEST_F(DecodeAheadTest, ASourceReplacedAfterItsDecodeIsReadAgain)
{
    struct Case
    {
        const char *name;
        // Replaces the file by another picture under the same name.
        std::function<void(const QString &)> replace;
    };
    const Case cases[] = {
        {"other size of file",
         [](const QString &path) {
             writeImage(path + ".neu", 320, 200, "PNG");
             ASSERT_EQ(::rename(QFile::encodeName(path + ".neu"), QFile::encodeName(path)), 0);
         }},
        {"same size and time, new file",
         [](const QString &path) {
             QByteArray bytes = readWholeFile(path);
             bytes[bytes.size() - 3] = char(bytes[bytes.size() - 3] ^ 0x55);
             ASSERT_TRUE(writeWholeFile(path + ".neu", bytes));
             struct stat status {};
             ASSERT_EQ(::stat(QFile::encodeName(path), &status), 0);
             const timespec times[2] = {status.st_atim, status.st_mtim};
             ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(path + ".neu"), times, 0), 0);
             ASSERT_EQ(::rename(QFile::encodeName(path + ".neu"), QFile::encodeName(path)), 0);
         }},
        {"rewritten in place",
         [](const QString &path) {
             QFile file(path);
             ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Append));
             file.write("\0", 1);
         }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QString source = addSource(QString("%1.jpg").arg(sources.size()), 640, 480, "JPG");
        const gfx::DecodeRequest request = requestFor(source);
        DecodeAhead ahead(2);
        ahead.start(source, parameters);
        // Lets the worker finish with the old file first.
        ahead.waitForRunning();
        c.replace(source);
        EXPECT_FALSE(ahead.take(source, request).has_value());
        EXPECT_EQ(ahead.dropped(), 1);
    }
}

TEST_F(DecodeAheadTest, HoldsNoMoreThanItsLimit)
{
    for (int i = 1; i <= 4; ++i)
        addSource(QString("p%1.jpg").arg(i), 640, 480, "JPG");
    DecodeAhead ahead(2);
    for (const QString &source : sources)
        ahead.start(source, parameters);
    ahead.start(sources[0], parameters);
    EXPECT_EQ(ahead.held(), 2);
    EXPECT_FALSE(ahead.take(sources[2], requestFor(sources[2])).has_value());
    EXPECT_TRUE(ahead.take(sources[1], requestFor(sources[1])).has_value());
    ahead.keepOnly({sources[3]});
    EXPECT_EQ(ahead.held(), 0);
}

} // namespace
