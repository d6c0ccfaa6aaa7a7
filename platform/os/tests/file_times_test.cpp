/*
 * Tests os::setFileTimes and os::FileDateTime on a file the fixture creates empty in its own
 * temporary folder. setFileTimes takes a set of os::FileTime flags naming which times to set. The
 * tests read the results back through stat, and also through FileDateTime, which the tests compare
 * with the modification time. They cover setting one time at a time, cutting to whole seconds
 * before and after 1970, folders, and failures that must leave both times as they were.
 */
#include "platform/os/file_times.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>

namespace {

// EXPECT rather than ASSERT lets the helper return a value; on failure it returns the zeroed
// struct, so later comparisons fail too.
struct stat statusOf(const QString &path)
{
    struct stat status = {};
    EXPECT_EQ(::stat(QFile::encodeName(path).constData(), &status), 0) << path.toStdString();
    return status;
}

class FileTimes : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        path = folder.filePath("file");
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }

    QTemporaryDir folder;
    QString path;
    // Both instants are whole seconds, so comparisons with stat's tv_sec are exact.
    const QDateTime first = QDateTime::fromSecsSinceEpoch(1000000000);
    const QDateTime second = QDateTime::fromSecsSinceEpoch(1200000000);
};

TEST_F(FileTimes, SetsOnlyTheChosenTimes)
{
    ASSERT_TRUE(os::setFileTimes(path, first, os::FileTime::Access | os::FileTime::Modification));
    // Setting only the access time must leave the modification time from the call at 580.
    ASSERT_TRUE(os::setFileTimes(path, second, os::FileTime::Access));
    EXPECT_EQ(statusOf(path).st_atim.tv_sec, second.toSecsSinceEpoch());
    EXPECT_EQ(statusOf(path).st_mtim.tv_sec, first.toSecsSinceEpoch());

    ASSERT_TRUE(os::setFileTimes(path, second, os::FileTime::Modification));
    EXPECT_EQ(statusOf(path).st_mtim.tv_sec, second.toSecsSinceEpoch());
    EXPECT_EQ(os::FileDateTime(path), second);
}

TEST_F(FileTimes, CutsToTheWholeSecond)
{
    struct Case
    {
        qint64 milliseconds;
        qint64 second;
    };
    // Before 1970 the whole second lies below the instant, not toward zero.
    const Case cases[] = {{1000000000999, 1000000000}, {-1500, -2}, {-1000, -1}};
    for (const Case &c : cases) {
        ASSERT_TRUE(os::setFileTimes(path, QDateTime::fromMSecsSinceEpoch(c.milliseconds),
                                     os::FileTime::Modification));
        const struct stat status = statusOf(path);
        EXPECT_EQ(status.st_mtim.tv_sec, c.second) << c.milliseconds;
        EXPECT_EQ(status.st_mtim.tv_nsec, 0) << c.milliseconds;
        EXPECT_EQ(os::FileDateTime(path).toSecsSinceEpoch(), c.second);
    }
}

TEST_F(FileTimes, FileDateTimeDropsFractions)
{
    // UTIME_OMIT leaves the access time alone; the modification time gets 999999999 ns past the
    // second, which FileDateTime must drop to give 1000000000000 ms.
    const timespec times[2] = {{0, UTIME_OMIT}, {1000000000, 999999999}};
    ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0), 0);
    EXPECT_EQ(os::FileDateTime(path).toMSecsSinceEpoch(), 1000000000000);
}

TEST_F(FileTimes, FoldersToo)
{
    ASSERT_TRUE(os::setFileTimes(folder.path(), first, os::FileTime::Modification));
    EXPECT_EQ(os::FileDateTime(folder.path()), first);
}

TEST_F(FileTimes, FailuresChangeNothing)
{
    ASSERT_TRUE(os::setFileTimes(path, first, os::FileTime::Access | os::FileTime::Modification));
    // A missing file, a path below a regular file and an empty path must all fail and read as an
    // invalid QDateTime.
    for (const QString &bad : {folder.filePath("missing"), path + "/below", QString()}) {
        EXPECT_FALSE(os::setFileTimes(bad, second, os::FileTime::Modification))
            << bad.toStdString();
        EXPECT_FALSE(os::FileDateTime(bad).isValid()) << bad.toStdString();
    }
    // An invalid QDateTime and an empty flag set are refused too, and both times still hold the
    // first instant afterwards.
    EXPECT_FALSE(os::setFileTimes(path, QDateTime(), os::FileTime::Modification));
    EXPECT_FALSE(os::setFileTimes(path, second, os::FileTimes()));
    EXPECT_EQ(statusOf(path).st_mtim.tv_sec, first.toSecsSinceEpoch());
    EXPECT_EQ(statusOf(path).st_atim.tv_sec, first.toSecsSinceEpoch());
}

} // namespace
