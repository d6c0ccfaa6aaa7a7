/*
 * Tests the target file helpers. IsSameFile is checked on paths that reach one file through dots,
 * doubled slashes, a symbolic link and a hard link. FileHasPictureFormat is checked on file
 * content against a format letter. CopyFileReplacing must report errno on failure, leave an
 * existing target unchanged when it fails, keep its permission bits and leave no extra files in
 * the folder. Each test works in its own temporary folder.
 */
#include "app/target_file.h"

#include "platform/testing/file_size_limit.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>
#include <unistd.h>

namespace {

class TargetFileTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(folder.isValid()); }

    QString path(const QString &name) const { return folder.filePath(name); }

    // Truncates, so a rewrite replaces the old content fully. A failing ASSERT returns only from
    // this helper, not from the calling test.
    void write(const QString &name, const QByteArray &data) const
    {
        QFile file(path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(file.write(data), data.size());
    }

    QByteArray read(const QString &name) const
    {
        QFile file(path(name));
        // A file that cannot be opened reads as "<unreadable>", so comparisons with it fail
        // visibly.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
    }

    QTemporaryDir folder;
};

TEST_F(TargetFileTest, SameFileThroughDotsLinksAndHardLinks)
{
    write("a.jpg", "a");
    write("b.jpg", "b");
    ASSERT_TRUE(QDir().mkpath(path("sub")));
    ASSERT_TRUE(QFile::link(path("a.jpg"), path("link.jpg")));
    // ::link makes a hard link: a second name for the same file, unlike the symbolic link made
    // above.
    ASSERT_EQ(::link(QFile::encodeName(path("a.jpg")).constData(),
                     QFile::encodeName(path("hard.jpg")).constData()),
              0);

    EXPECT_TRUE(IsSameFile(path("a.jpg"), path("a.jpg")));
    EXPECT_TRUE(IsSameFile(path("a.jpg"), path("sub/../a.jpg")));
    EXPECT_TRUE(IsSameFile(path("a.jpg"), path("sub//..//a.jpg")));
    EXPECT_TRUE(IsSameFile(path("link.jpg"), path("a.jpg")));
    EXPECT_TRUE(IsSameFile(path("a.jpg"), path("hard.jpg")));
    EXPECT_FALSE(IsSameFile(path("a.jpg"), path("b.jpg")));
    // A.jpg does not exist here, so the check fails. Two equal paths to a missing file are not the
    // same file either.
    EXPECT_FALSE(IsSameFile(path("a.jpg"), path("A.jpg"))); // names differ by case
    EXPECT_FALSE(IsSameFile(path("a.jpg"), path("missing.jpg")));
    EXPECT_FALSE(IsSameFile(path("missing.jpg"), path("missing.jpg")));
}

TEST_F(TargetFileTest, FormatComesFromTheContent)
{
    write("real.png", QByteArray("\x89PNG\r\n\x1A\n rest", 13));
    write("real.jpg", QByteArray("\xFF\xD8\xFF\xE0 rest", 8));
    write("png-named.jpg", QByteArray("\x89PNG\r\n\x1A\n", 8));
    write("short.jpg", QByteArray("\xFF\xD8", 2));
    // The letter is matched without regard to case, and the content decides, not the name:
    // png-named.jpg is no J. The two-byte file is too short, and an unknown letter, a missing path
    // and a folder all give false.
    EXPECT_TRUE(FileHasPictureFormat(path("real.png"), "P"));
    EXPECT_TRUE(FileHasPictureFormat(path("real.png"), "p"));
    EXPECT_FALSE(FileHasPictureFormat(path("real.png"), "J"));
    EXPECT_TRUE(FileHasPictureFormat(path("real.jpg"), "j"));
    EXPECT_FALSE(FileHasPictureFormat(path("png-named.jpg"), "J"));
    EXPECT_FALSE(FileHasPictureFormat(path("short.jpg"), "J"));
    EXPECT_FALSE(FileHasPictureFormat(path("real.jpg"), "X"));
    EXPECT_FALSE(FileHasPictureFormat(path("missing.jpg"), "J"));
    EXPECT_FALSE(FileHasPictureFormat(folder.path(), "J"));
}

TEST_F(TargetFileTest, CopyReplacesOnlyWhenItSucceeds)
{
    // 3 MiB plus 17 bytes, so the copy does not end on a round block boundary.
    QByteArray large(3 * 1024 * 1024 + 17, 'x');
    large[0] = '\xFF';
    write("source.jpg", large);
    write("target.jpg", "old");
    EXPECT_TRUE(CopyFileReplacing(path("source.jpg"), path("target.jpg")));
    EXPECT_EQ(read("target.jpg"), large);
    EXPECT_TRUE(CopyFileReplacing(path("source.jpg"), path("new.jpg")));
    EXPECT_EQ(read("new.jpg"), large);

    write("target.jpg", "old");
    ASSERT_TRUE(QDir().mkpath(path("dir.jpg")));
    // Each failure names its cause: a missing or folder source, a folder where the target
    // should be, a path through a regular file.
    const struct
    {
        const char *source;
        const char *target;
        int systemError;
    } failures[] = {
        {"missing.jpg", "target.jpg", ENOENT},
        {"", "target.jpg", EISDIR},
        {"source.jpg", "dir.jpg", EISDIR},
        {"source.jpg", "target.jpg/x.jpg", ENOTDIR},
    };
    for (const auto &failure : failures) {
        int systemError = -1;
        EXPECT_FALSE(CopyFileReplacing(path(failure.source), path(failure.target), &systemError))
            << failure.source << " " << failure.target;
        EXPECT_EQ(systemError, failure.systemError) << failure.source << " " << failure.target;
    }
    // After all failures, the folder target is still a folder and target.jpg still holds "old".
    EXPECT_TRUE(QFileInfo(path("dir.jpg")).isDir());
    EXPECT_EQ(read("target.jpg"), "old");
    // Counting hidden files too shows that no temporary file is left: only source.jpg, target.jpg
    // and new.jpg remain.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden).size(), 3);
}

TEST_F(TargetFileTest, CopyFollowsTheFileReplacementRules)
{
    write("source.jpg", "picture");
    // 251 characters plus ".jpg" make a name of 255, the usual limit for one name on Linux;
    // copying onto it twice shows that an existing target of that length can be replaced.
    const QString longest = QString(251, u'c') + ".jpg";
    EXPECT_TRUE(CopyFileReplacing(path("source.jpg"), path(longest)));
    EXPECT_TRUE(CopyFileReplacing(path("source.jpg"), path(longest)));
    EXPECT_EQ(read(longest), "picture");

    // A read-only target is refused, for root too, and stays as it was.
    write("read-only.jpg", "old");
    ASSERT_TRUE(QFile::setPermissions(path("read-only.jpg"), QFile::ReadOwner | QFile::ReadGroup));
    int systemError = 0;
    EXPECT_FALSE(CopyFileReplacing(path("source.jpg"), path("read-only.jpg"), &systemError));
    EXPECT_EQ(systemError, EACCES);
    EXPECT_EQ(read("read-only.jpg"), "old");

    write("shared.jpg", "old");
    const QFile::Permissions shared = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup;
    ASSERT_TRUE(QFile::setPermissions(path("shared.jpg"), shared));
    EXPECT_TRUE(CopyFileReplacing(path("source.jpg"), path("shared.jpg")));
    EXPECT_EQ(read("shared.jpg"), "picture");
    const QFile::Permissions userBits = QFile::ReadUser | QFile::WriteUser | QFile::ExeUser;
    // Only the user bits are masked out, so the group read bit is shown to survive the
    // replacement.
    EXPECT_EQ(QFile::permissions(path("shared.jpg")) & ~userBits, shared);
    // Four files: source, the long name, read-only.jpg and shared.jpg, so no temporary file is
    // left.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden).size(), 4);
}

TEST_F(TargetFileTest, CopyThatDoesNotFitLeavesTheOldTarget)
{
    write("source.jpg", QByteArray(2 * 1024 * 1024, 'y'));
    write("target.jpg", "old");
    {
        // The limit holds only inside this block, so it is lifted again before the target is read
        // back.
        FileSizeLimit limit(1024 * 1024);
        ASSERT_TRUE(limit.active());
        int systemError = 0;
        EXPECT_FALSE(CopyFileReplacing(path("source.jpg"), path("target.jpg"), &systemError));
        EXPECT_EQ(systemError, EFBIG);
    }
    EXPECT_EQ(read("target.jpg"), "old");
    // Only source.jpg and target.jpg remain, so the failed copy left no partial file.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden).size(), 2);
}

} // namespace
