#include "platform/os/file_replacement.h"
#include "platform/testing/file_size_limit.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

QByteArray contentOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST(ReplaceFileContents, ReplacesALongerFileCompletelyFromParts)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("f.bin");
    ASSERT_TRUE(os::replaceFileContents(path, QByteArray(100, 'x')));
    ASSERT_TRUE(os::replaceFileContents(path, {QByteArrayView("ab"), QByteArrayView("cd")}));
    EXPECT_EQ(contentOf(path), "abcd");
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"f.bin"});
}

TEST(ReplaceFileContents, AShortWriteIsAFailureAndKeepsTheOldFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("f.bin");
    const QByteArray old(64, 'o');
    ASSERT_TRUE(os::replaceFileContents(path, old));
    bool replaced = true;
    {
        const FileSizeLimit limit(old.size());
        ASSERT_TRUE(limit.active());
        replaced = os::replaceFileContents(path, QByteArray(old.size() * 4, 'n'));
    }
    EXPECT_FALSE(replaced);
    EXPECT_EQ(contentOf(path), old);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"f.bin"});
}

TEST(ReplaceFileContents, FailsWhereNoFileCanBeCreated)
{
    QTemporaryDir dir;
    const QString regular = dir.filePath("regular");
    ASSERT_TRUE(os::replaceFileContents(regular, QByteArray("x")));
    EXPECT_FALSE(os::replaceFileContents(regular + "/below", QByteArray("y")));
    EXPECT_FALSE(os::replaceFileContents(dir.path(), QByteArray("y"))); // a folder
    EXPECT_FALSE(os::replaceFileContents(QString(), QByteArray("y")));
}

} // namespace
