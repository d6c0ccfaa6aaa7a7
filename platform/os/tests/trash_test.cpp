#include "platform/os/trash.h"
#include "platform/testing/test_support.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <optional>
#include <sys/stat.h>

namespace {

class Trash
    : public ::testing::Test
    , protected testing_support::FreshHome
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(isValid());
        ASSERT_TRUE(QDir(home.path()).mkdir("pictures"));
    }

    QString dataHome() const { return home.filePath("data"); }
    QString createFile(const QString &name)
    {
        const QString path = home.filePath("pictures/" + name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("picture");
        return path;
    }
    bool workingFolderIsEmpty() const
    {
        return QDir(workingFolder.path())
            .isEmpty(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    }
};

TEST_F(Trash, MovesTheFileIntoTheHomeTrashWithItsInfo)
{
    const QString path = createFile("photo.jpg");
    QString pathInTrash;
    ASSERT_TRUE(os::moveToTrash(path, &pathInTrash));

    EXPECT_FALSE(QFileInfo::exists(path));
    EXPECT_EQ(pathInTrash, dataHome() + "/Trash/files/photo.jpg");
    QFile trashed(pathInTrash);
    ASSERT_TRUE(trashed.open(QIODevice::ReadOnly));
    EXPECT_EQ(trashed.readAll(), "picture");
    QFile info(dataHome() + "/Trash/info/photo.jpg.trashinfo");
    ASSERT_TRUE(info.open(QIODevice::ReadOnly));
    const QByteArray infoText = info.readAll();
    EXPECT_TRUE(infoText.contains("[Trash Info]"));
    EXPECT_TRUE(infoText.contains("Path=" + QFile::encodeName(path) + "\n")) << infoText.data();
    EXPECT_TRUE(workingFolderIsEmpty());

    // Created for the user alone, as the freedesktop.org trash standard asks.
    for (const QString &folder : {dataHome(), dataHome() + "/Trash", dataHome() + "/Trash/files",
                                  dataHome() + "/Trash/info"}) {
        struct stat status = {};
        ASSERT_EQ(::stat(QFile::encodeName(folder).constData(), &status), 0);
        EXPECT_EQ(status.st_mode & 0777, 0700u) << folder.toStdString();
    }
}

TEST_F(Trash, MovesFoldersAndKeepsSameNamesApart)
{
    ASSERT_TRUE(QDir(home.path()).mkpath("pictures/album"));
    const QString first = createFile("album/photo.jpg");
    ASSERT_TRUE(os::moveToTrash(first));
    const QString second = createFile("photo.jpg");
    ASSERT_TRUE(os::moveToTrash(second));
    QString folderInTrash;
    ASSERT_TRUE(os::moveToTrash(home.filePath("pictures/album"), &folderInTrash));

    EXPECT_FALSE(QFileInfo::exists(home.filePath("pictures/album")));
    EXPECT_EQ(folderInTrash, dataHome() + "/Trash/files/album");
    EXPECT_TRUE(QFileInfo::exists(dataHome() + "/Trash/files/photo.jpg"));
    EXPECT_EQ(QDir(dataHome() + "/Trash/files").entryList(QDir::Files).size(), 2);
    EXPECT_TRUE(workingFolderIsEmpty());
}

TEST_F(Trash, AFileThatCannotGoToTheTrashStays)
{
    const QString path = createFile("photo.jpg");
    QFile plain(home.filePath("plain"));
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.close();
    // The data home lies below a regular file: no trash can be made there, not even by root.
    const testing_support::ScopedEnvironmentVariable brokenDataHome(
        "XDG_DATA_HOME", QFile::encodeName(home.filePath("plain/data")));

    QString pathInTrash = "untouched";
    EXPECT_FALSE(os::moveToTrash(path, &pathInTrash));
    EXPECT_EQ(pathInTrash, "untouched");
    EXPECT_TRUE(QFileInfo::exists(path));
    EXPECT_TRUE(workingFolderIsEmpty());
}

TEST_F(Trash, MissingPathsFail)
{
    EXPECT_FALSE(os::moveToTrash(home.filePath("pictures/missing.jpg")));
    EXPECT_FALSE(os::moveToTrash(QString()));
    EXPECT_TRUE(workingFolderIsEmpty());
}

TEST_F(Trash, RecognisesTrashFoldersOnly)
{
    const QString path = createFile("photo.jpg");
    ASSERT_TRUE(QDir().mkpath(dataHome() + "/Trash/files"));
    ASSERT_TRUE(QDir(workingFolder.path()).mkdir("files"));
    QFile(home.filePath("pictures/stray")).open(QIODevice::WriteOnly);

    EXPECT_TRUE(os::isInTrashFolder(dataHome() + "/Trash/files/photo.jpg", path));
    // Where Qt puts a file when it cannot set up the home trash: the working directory.
    EXPECT_FALSE(os::isInTrashFolder(workingFolder.filePath("files/photo.jpg"), path));
    EXPECT_FALSE(os::isInTrashFolder(dataHome() + "/Trash/photo.jpg", path));
    EXPECT_FALSE(os::isInTrashFolder(home.filePath("pictures/stray"), path));
}

} // namespace
