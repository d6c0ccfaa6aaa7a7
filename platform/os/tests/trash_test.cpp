#include "platform/os/trash.h"
#include "platform/testing/file_size_limit.h"
#include "platform/testing/test_support.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <future>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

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
    QStringList trashEntries(const QString &folder) const
    {
        return QDir(dataHome() + "/Trash/" + folder)
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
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

// Moves to the trash on another thread: a move that loops for ever fails the test instead of
// hanging it (the bound is a safety net, not a measurement).
bool moveToTrashOrGiveUp(const QString &path, QString *pathInTrash = nullptr)
{
    auto move = std::async(std::launch::async, [&] { return os::moveToTrash(path, pathInTrash); });
    if (move.wait_for(std::chrono::seconds(30)) != std::future_status::ready) {
        ADD_FAILURE() << "moving to the trash does not end: " << path.toStdString();
        std::fflush(nullptr);
        ::_exit(1);
    }
    return move.get();
}

// Names up to NAME_MAX go to the trash: the trashed name (and with it the info file's name,
// 10 bytes longer) is shortened without cutting a character, the extension kept, while the
// Path line records the original name in full.
TEST_F(Trash, LongNamesAreShortenedInTheTrashAndRecordedInFull)
{
    const QString umlauts = QString(125, QChar(0xE4)) + ".jpg"; // 254 bytes in UTF-8
    const QString names[] = {QString(246, u'a'), QString(250, u'b') + ".jpg", QString(255, u'c'),
                             umlauts, umlauts};
    QStringList trashed;
    for (const QString &name : names) {
        const QString path = createFile(name);
        QString pathInTrash;
        ASSERT_TRUE(moveToTrashOrGiveUp(path, &pathInTrash)) << name.size();
        EXPECT_FALSE(QFileInfo::exists(path));
        const QString trashedName = QFileInfo(pathInTrash).fileName();
        EXPECT_LE(QFile::encodeName(trashedName).size(), 245);
        EXPECT_EQ(QString::fromUtf8(QFile::encodeName(trashedName)), trashedName);
        if (name.endsWith(".jpg")) {
            EXPECT_TRUE(trashedName.endsWith(".jpg")) << trashedName.toStdString();
        }
        QFile info(dataHome() + "/Trash/info/" + trashedName + ".trashinfo");
        ASSERT_TRUE(info.open(QIODevice::ReadOnly)) << trashedName.toStdString();
        EXPECT_TRUE(info.readAll().contains(
            "\nPath=" + QFile::encodeName(path).toPercentEncoding("/") + "\n"));
        trashed << trashedName;
    }
    // The second file of the same long name got a name of its own.
    EXPECT_EQ(trashEntries("files").size(), 5);
    EXPECT_EQ(trashEntries("info").size(), 5);
    EXPECT_NE(trashed[3], trashed[4]);
}

TEST_F(Trash, ThePathLineIsPercentEncoded)
{
    const QString path = createFile("Urlaub 100% ä#?.jpg");
    ASSERT_TRUE(moveToTrashOrGiveUp(path));
    QFile info(dataHome() + "/Trash/info/Urlaub 100% ä#?.jpg.trashinfo");
    ASSERT_TRUE(info.open(QIODevice::ReadOnly));
    const QByteArray folder = QFile::encodeName(home.filePath("pictures"));
    EXPECT_TRUE(info.readAll().contains("\nPath=" + folder.toPercentEncoding("/") +
                                        "/Urlaub%20100%25%20%C3%A4%23%3F.jpg\n"));
}

// Whatever keeps the info file or the file itself from its place in the trash, the move ends at
// once, the file stays where it was and no info file is left behind. These hold for root too.
TEST_F(Trash, EveryFailureEndsAtOnceAndLeavesTheSource)
{
    enum class Setup { InfoIsAFile, InfoCannotTakeFiles, FilesOnAnotherDevice, FileSystemFull };
    for (const Setup setup : {Setup::InfoIsAFile, Setup::InfoCannotTakeFiles,
                              Setup::FilesOnAnotherDevice, Setup::FileSystemFull}) {
        SCOPED_TRACE(int(setup));
        QDir(dataHome() + "/Trash").removeRecursively();
        ASSERT_TRUE(QDir().mkpath(dataHome() + "/Trash/files"));
        ASSERT_TRUE(QDir().mkpath(dataHome() + "/Trash/info"));
        const QString path = createFile("photo.jpg");
        std::optional<FileSizeLimit> limit;
        switch (setup) {
        case Setup::InfoIsAFile:
            ASSERT_TRUE(QDir(dataHome() + "/Trash/info").removeRecursively());
            ASSERT_TRUE(QFile(dataHome() + "/Trash/info").open(QIODevice::WriteOnly));
            break;
        case Setup::InfoCannotTakeFiles:
            // No one can create files below /proc, as in an info folder the user may not write.
            ASSERT_TRUE(QDir(dataHome() + "/Trash/info").removeRecursively());
            ASSERT_TRUE(QFile::link("/proc/self", dataHome() + "/Trash/info"));
            break;
        case Setup::FilesOnAnotherDevice:
            ASSERT_TRUE(QDir(dataHome() + "/Trash/files").removeRecursively());
            ASSERT_TRUE(QFile::link("/proc/self", dataHome() + "/Trash/files"));
            break;
        case Setup::FileSystemFull:
            // The info file's first bytes are refused, as on a full disk.
            limit.emplace(8);
            ASSERT_TRUE(limit->active());
            break;
        }
        QString pathInTrash = "untouched";
        EXPECT_FALSE(moveToTrashOrGiveUp(path, &pathInTrash));
        limit.reset();
        EXPECT_EQ(pathInTrash, "untouched");
        EXPECT_TRUE(QFileInfo::exists(path));
        if (setup != Setup::InfoIsAFile && setup != Setup::InfoCannotTakeFiles) {
            EXPECT_EQ(trashEntries("info"), QStringList());
        }
        EXPECT_TRUE(workingFolderIsEmpty());
    }
}

// A file on another file system goes to that file system's own trash, with its path recorded
// below the top folder.
TEST_F(Trash, AFileOnAnotherFileSystemGoesToItsOwnTrash)
{
    struct stat shared = {}, homeStatus = {};
    const QByteArray homePath = QFile::encodeName(home.path());
    if (::stat("/dev/shm", &shared) != 0 || ::stat(homePath.constData(), &homeStatus) != 0 ||
        shared.st_dev == homeStatus.st_dev || ::access("/dev/shm", W_OK) != 0) {
        GTEST_SKIP() << "no writable file system besides the home's";
    }
    const QString trash = "/dev/shm/.Trash-" + QString::number(::getuid());
    const bool trashExisted = QFileInfo::exists(trash);
    QTemporaryDir folder("/dev/shm/vx-trash-test-XXXXXX");
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath("photo.jpg");
    ASSERT_TRUE(QFile(path).open(QIODevice::WriteOnly));

    QString pathInTrash;
    const bool moved = moveToTrashOrGiveUp(path, &pathInTrash);
    const QString trashedName = QFileInfo(pathInTrash).fileName();
    const QByteArray info =
        testing_support::readWholeFile(trash + "/info/" + trashedName + ".trashinfo");
    // Only what this test put there goes again.
    QFile::remove(pathInTrash);
    QFile::remove(trash + "/info/" + trashedName + ".trashinfo");
    if (!trashExisted)
        QDir(trash).removeRecursively();

    ASSERT_TRUE(moved);
    EXPECT_EQ(QFileInfo(pathInTrash).path(), trash + "/files");
    EXPECT_FALSE(QFileInfo::exists(path));
    EXPECT_TRUE(info.contains("\nPath=" + QFile::encodeName(path).mid(9) + "\n")) << info.data();
    EXPECT_EQ(trashEntries("files"), QStringList());
}

} // namespace
