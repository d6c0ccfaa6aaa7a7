/*
 * Tests DeleteFileToRecycleBin against a trash below a fresh home, and SetFileDateTime through
 * stat calls on real files. The trash tests expect 0 when every path moved, 1 when any path
 * failed, and -1 for an empty path. They also check the files/ and info/ layout with its Path=
 * line. The date tests check which times each mask bit sets, how the mask is written back, and
 * that whole seconds survive daylight saving changes.
 */
#include "common/file_operations.h"
#include "platform/testing/test_support.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <ostream>

#include <ctime>
#include <optional>
#include <sys/stat.h>

namespace {

QString createFile(const QString &path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write("data");
    return path;
}

class DeleteToRecycleBin
    : public ::testing::Test
    , protected testing_support::FreshHome
{
protected:
    void SetUp() override { ASSERT_TRUE(isValid()); }

    // The tests expect the trash under the home's "data" folder, with moved items in files/ and
    // one info file per item in info/.
    QString trashFiles() const { return home.filePath("data/Trash/files/"); }
    QString infoText(const QString &name) const
    {
        QFile info(home.filePath("data/Trash/info/") + name + ".trashinfo");
        // A missing info file gives an empty text, so a contains() check on it fails instead of
        // erroring.
        return info.open(QIODevice::ReadOnly) ? QString::fromUtf8(info.readAll()) : QString();
    }
    QStringList workingFolderEntries() const
    {
        // Hidden entries are listed as well, to prove the call leaves nothing behind in the
        // working folder.
        return QDir(workingFolder.path())
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    }
};

TEST_F(DeleteToRecycleBin, EmptyPathTouchesNothing)
{
    EXPECT_EQ(DeleteFileToRecycleBin(QString(), true), -1);
    EXPECT_EQ(DeleteFileToRecycleBin(QString(), false), -1);
    // The empty path is refused before anything is made, not even the data folder.
    EXPECT_FALSE(QFileInfo::exists(home.filePath("data")));
}

TEST_F(DeleteToRecycleBin, MovesTheFileToTheTrash)
{
    const QString path = createFile(home.filePath("photo.jpg"));
    EXPECT_EQ(DeleteFileToRecycleBin(path, true), 0);
    EXPECT_FALSE(QFileInfo::exists(path));
    EXPECT_TRUE(QFileInfo::exists(trashFiles() + "photo.jpg"));
    // The info file records the original absolute path on a line of its own.
    EXPECT_TRUE(infoText("photo.jpg").contains("Path=" + path + "\n"));
    EXPECT_TRUE(workingFolderEntries().isEmpty());
}

TEST_F(DeleteToRecycleBin, RelativePathsAreTakenFromTheCurrentFolder)
{
    ASSERT_TRUE(QDir(home.path()).mkdir("pictures"));
    const QString path = createFile(home.filePath("pictures/photo.jpg"));
    ASSERT_TRUE(QDir::setCurrent(home.filePath("pictures")));

    EXPECT_EQ(DeleteFileToRecycleBin("photo.jpg", false), 0);
    EXPECT_FALSE(QFileInfo::exists(path));
    EXPECT_TRUE(QFileInfo::exists(trashFiles() + "photo.jpg"));
    // The relative name is resolved against the current folder, so Path= still holds the absolute
    // path.
    EXPECT_TRUE(infoText("photo.jpg").contains("Path=" + path + "\n"));
    EXPECT_EQ(QDir(home.filePath("pictures")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
              QStringList());
}

TEST_F(DeleteToRecycleBin, TrailingSlashNamesTheFolderItself)
{
    ASSERT_TRUE(QDir(home.path()).mkpath("album/inner"));
    createFile(home.filePath("album/inner/photo.jpg"));
    // The trailing "/" moves the whole folder, contents included.
    EXPECT_EQ(DeleteFileToRecycleBin(home.filePath("album") + "/", true), 0);
    EXPECT_FALSE(QFileInfo::exists(home.filePath("album")));
    EXPECT_TRUE(QFileInfo::exists(trashFiles() + "album/inner/photo.jpg"));
}

TEST_F(DeleteToRecycleBin, SeveralPathsSeparatedByNullCharacters)
{
    const QString first = createFile(home.filePath("one.jpg"));
    const QString second = createFile(home.filePath("two.jpg"));
    // The trailing null adds no failing empty item, yet a text that is only a null returns 1,
    // unlike the empty text's -1.
    EXPECT_EQ(DeleteFileToRecycleBin(first + QChar(0) + second + QChar(0), true), 0);
    EXPECT_FALSE(QFileInfo::exists(first));
    EXPECT_FALSE(QFileInfo::exists(second));

    // One path that cannot go makes the whole call fail; the others still go.
    const QString third = createFile(home.filePath("three.jpg"));
    EXPECT_EQ(DeleteFileToRecycleBin(home.filePath("missing.jpg") + QChar(0) + third, true), 1);
    EXPECT_FALSE(QFileInfo::exists(third));
    EXPECT_EQ(DeleteFileToRecycleBin(QString(QChar(0)), true), 1);
}

TEST_F(DeleteToRecycleBin, WhatCannotGoToTheTrashStays)
{
    EXPECT_EQ(DeleteFileToRecycleBin(home.filePath("missing.jpg"), true), 1);
    // The root is refused, and /usr is checked to make sure nothing below it was touched.
    EXPECT_EQ(DeleteFileToRecycleBin("/", true), 1);
    EXPECT_TRUE(QFileInfo::exists("/usr"));

    const QString path = createFile(home.filePath("photo.jpg"));
    createFile(home.filePath("plain"));
    // No trash can be made below a regular file, not even by root.
    const testing_support::ScopedEnvironmentVariable brokenDataHome(
        "XDG_DATA_HOME", QFile::encodeName(home.filePath("plain/data")));
    EXPECT_EQ(DeleteFileToRecycleBin(path, true), 1);
    EXPECT_TRUE(QFileInfo::exists(path));
    EXPECT_TRUE(workingFolderEntries().isEmpty());
}

TEST_F(DeleteToRecycleBin, AnInfoFolderThatTakesNoFileIsAFailure)
{
    // Nobody can create files below /proc; the call must fail at once and keep the file.
    ASSERT_TRUE(QDir().mkpath(home.filePath("data/Trash/files")));
    ASSERT_TRUE(QFile::link("/proc/self", home.filePath("data/Trash/info")));
    const QString path = createFile(home.filePath(QString(250, u'p')));
    // The file must stay and files/ must stay empty: an info file that cannot be written leaves
    // nothing moved.
    EXPECT_EQ(DeleteFileToRecycleBin(path, true), 1);
    EXPECT_TRUE(QFileInfo::exists(path));
    EXPECT_TRUE(QDir(trashFiles()).isEmpty());
}

struct stat statusOf(const QString &path)
{
    // Zero-initialized, so a failed stat is reported and yields zero times instead of garbage.
    struct stat status = {};
    EXPECT_EQ(::stat(QFile::encodeName(path).constData(), &status), 0) << path.toStdString();
    return status;
}

class FileDateTime : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        path = createFile(folder.filePath("target.jpg"));
        // Mask 6 sets the access and write times, so every test starts from known times.
        int32_t both = 6;
        ASSERT_TRUE(SetFileDateTime(path, before, both));
    }

    QTemporaryDir folder;
    QString path;
    const QDateTime before = QDateTime::fromSecsSinceEpoch(1000000000);
    const QDateTime date = QDateTime::fromSecsSinceEpoch(1600000000);
};

TEST_F(FileDateTime, MaskChoosesTheTimes)
{
    struct Case
    {
        int32_t mask;
        bool result;
        int32_t maskAfter;
        bool accessSet;
        bool writeSet;
    };
    // Bit 2 is the access time and bit 4 the write time, and bit 1 alone fails. So 5 sets only the
    // write time, and 7 sets both. A mask of 0 acts like 4 and is written back as 4, while 8 fails
    // and stays 8.
    const Case cases[] = {
        {4, true, 4, false, true},   {2, true, 2, true, false}, {7, true, 7, true, true},
        {6, true, 6, true, true},    {0, true, 4, false, true}, {5, true, 5, false, true},
        {1, false, 1, false, false}, // the creation time alone: nothing Linux can set
        {8, false, 8, false, false},
    };
    for (const Case &c : cases) {
        int32_t both = 6;
        // Times are reset to before, since the previous case changed them.
        ASSERT_TRUE(SetFileDateTime(path, before, both));
        int32_t mask = c.mask;
        EXPECT_EQ(SetFileDateTime(path, date, mask), c.result) << c.mask;
        EXPECT_EQ(mask, c.maskAfter) << c.mask;
        const struct stat status = statusOf(path);
        EXPECT_EQ(status.st_atim.tv_sec, (c.accessSet ? date : before).toSecsSinceEpoch())
            << c.mask;
        EXPECT_EQ(status.st_mtim.tv_sec, (c.writeSet ? date : before).toSecsSinceEpoch()) << c.mask;
    }
}

TEST_F(FileDateTime, KeepsTheInstantAcrossDaylightSavingChanges)
{
    // Central European time: summer time from the last Sunday of March to the last of October.
    const testing_support::ScopedEnvironmentVariable zone("TZ", "CET-1CEST,M3.5.0,M10.5.0/3");
    const qint64 instants[] = {
        1698539400, // 2023-10-29 02:30 CEST, the first pass through the repeated hour
        1698543000, // 2023-10-29 02:30 CET, the second pass
        1679794200, // 2023-03-26 03:30 CEST, just after the skipped hour
        1688212800, // 2023-07-01, summer
        1673784000, // 2023-01-15, winter
    };
    const QString other = createFile(folder.filePath("other.jpg"));
    for (qint64 instant : instants) {
        int32_t mask = 7;
        // Mask 7 includes the creation bit but still succeeds, setting both times.
        ASSERT_TRUE(SetFileDateTime(path, QDateTime::fromSecsSinceEpoch(instant), mask));
        EXPECT_EQ(statusOf(path).st_mtim.tv_sec, instant);
        EXPECT_EQ(statusOf(path).st_atim.tv_sec, instant);

        // What the batch does with its keep-date option: read the source's date, set it on the
        // target.
        const QDateTime sourceDate = QDateTime::fromSecsSinceEpoch(statusOf(path).st_mtim.tv_sec);
        // A mask of 0 means the write time.
        int32_t writeOnly = 0;
        ASSERT_TRUE(SetFileDateTime(other, sourceDate, writeOnly));
        EXPECT_EQ(statusOf(other).st_mtim.tv_sec, instant);
    }
}

TEST_F(FileDateTime, WholeSecondsOnly)
{
    int32_t mask = 4;
    // The 750 ms are dropped, leaving the nanosecond part at zero.
    ASSERT_TRUE(SetFileDateTime(path, date.addMSecs(750), mask));
    EXPECT_EQ(statusOf(path).st_mtim.tv_sec, date.toSecsSinceEpoch());
    EXPECT_EQ(statusOf(path).st_mtim.tv_nsec, 0);
}

TEST_F(FileDateTime, FoldersToo)
{
    int32_t mask = 4;
    ASSERT_TRUE(SetFileDateTime(folder.path(), date, mask));
    EXPECT_EQ(statusOf(folder.path()).st_mtim.tv_sec, date.toSecsSinceEpoch());
}

TEST_F(FileDateTime, FailsForWhatItCannotSet)
{
    for (const QString &bad : {folder.filePath("missing.jpg"), path + "/below", QString()}) {
        int32_t mask = 0;
        EXPECT_FALSE(SetFileDateTime(bad, date, mask)) << bad.toStdString();
        // A failing call still writes 0 back as 4.
        EXPECT_EQ(mask, 4) << bad.toStdString();
    }
    int32_t mask = 4;
    // An invalid QDateTime fails and leaves the file's write time untouched.
    EXPECT_FALSE(SetFileDateTime(path, QDateTime(), mask));
    EXPECT_EQ(statusOf(path).st_mtim.tv_sec, before.toSecsSinceEpoch());
}

} // namespace
