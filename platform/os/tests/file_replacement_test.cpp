/*
 * Tests whole-file replacement through os::replaceFileContents and os::ReplacingFile: the new
 * contents, the errno reported for each kind of failure, permission bits, owner, links and name
 * lengths. Each test works in its own QTemporaryDir. Where it matters, a test lists every entry of
 * that folder, hidden ones included, to show that nothing besides the target is left behind. The
 * Umask guard sets the process umask for one scope and restores it afterwards, so the mode checks
 * do not depend on the umask of whoever runs the tests.
 */
#include "platform/os/file_replacement.h"
#include "platform/os/replacing_file.h"
#include "platform/testing/file_size_limit.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QByteArray contentOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Gives only the permission and set-id bits (07777), so a check can compare against a plain mode
// such as 0640; mode_t(-1) marks a path that stat could not reach.
mode_t permissionsOf(const QString &path)
{
    struct stat status
    {
    };
    return ::stat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_mode & 07777
                                                                     : mode_t(-1);
}

// QDir::Hidden is needed because temporary names start with '.', and without it a leftover
// temporary file would not show in the list.
QStringList entriesOf(const QTemporaryDir &dir)
{
    return QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
}

// Sets the umask while it lives.
class Umask
{
public:
    // ::umask returns the mask it replaces, which is stored here so the destructor can put it
    // back.
    explicit Umask(mode_t mask)
        : previous_(::umask(mask))
    {}
    ~Umask() { ::umask(previous_); }
    Umask(const Umask &) = delete;
    Umask &operator=(const Umask &) = delete;

private:
    mode_t previous_;
};

TEST(ReplaceFileContents, ReplacesALongerFileCompletelyFromParts)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("f.bin");
    // The old file is 100 bytes and the new one 4, so the check at 385 fails if any old bytes
    // remain past the new end.
    ASSERT_TRUE(os::replaceFileContents(path, QByteArray(100, 'x')));
    ASSERT_TRUE(os::replaceFileContents(path, {QByteArrayView("ab"), QByteArrayView("cd")}));
    EXPECT_EQ(contentOf(path), "abcd");
    EXPECT_EQ(entriesOf(dir), QStringList{"f.bin"});
}

TEST(ReplaceFileContents, AShortWriteIsAFailureAndKeepsTheOldFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("f.bin");
    const QByteArray old(64, 'o');
    ASSERT_TRUE(os::replaceFileContents(path, old));
    bool replaced = true;
    int systemError = 0;
    {
        // The limit lives only inside the braces, so the reads and the listing below run without
        // it; 256 bytes cannot be written under a 64-byte limit.
        const FileSizeLimit limit(old.size());
        ASSERT_TRUE(limit.active());
        replaced = os::replaceFileContents(path, QByteArray(old.size() * 4, 'n'), &systemError);
    }
    EXPECT_FALSE(replaced);
    // The write that hits the limit must report EFBIG rather than a generic error, and the target
    // must still hold the 64 old bytes.
    EXPECT_EQ(systemError, EFBIG);
    EXPECT_EQ(contentOf(path), old);
    EXPECT_EQ(entriesOf(dir), QStringList{"f.bin"});
}

TEST(ReplaceFileContents, FailuresNameTheirCause)
{
    QTemporaryDir dir;
    const QString regular = dir.filePath("regular");
    ASSERT_TRUE(os::replaceFileContents(regular, QByteArray("x")));
    const struct
    {
        QString path;
        int systemError;
    } failures[] = {
        {regular + "/below", ENOTDIR},
        {dir.filePath("missing/file"), ENOENT},
        {dir.path(), EISDIR},
        {dir.path() + "/", EISDIR},
        {dir.filePath(QString(256, u'n')), ENAMETOOLONG},
        {QString(), ENOENT},
    };
    for (const auto &failure : failures) {
        int systemError = 0;
        EXPECT_FALSE(os::replaceFileContents(failure.path, QByteArray("y"), &systemError))
            << failure.path.toStdString();
        EXPECT_EQ(systemError, failure.systemError) << failure.path.toStdString();
    }
    EXPECT_EQ(contentOf(regular), "x");
    EXPECT_EQ(entriesOf(dir), QStringList{"regular"});
}

TEST(ReplaceFileContents, KeepsThePermissionBitsOfTheReplacedFile)
{
    QTemporaryDir dir;
    const Umask mask(022);
    // None of these modes is 0644, which is what umask 022 would give a new file, so a pass shows
    // that the old mode was copied; 0755 also carries execute bits that the 0666 creation mode
    // never sets.
    for (const mode_t mode : {mode_t(0640), mode_t(0600), mode_t(0755), mode_t(0604)}) {
        const QString path = dir.filePath(QString::number(mode, 8));
        ASSERT_TRUE(os::replaceFileContents(path, QByteArray("old")));
        ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), mode), 0);
        ASSERT_TRUE(os::replaceFileContents(path, QByteArray("new")));
        EXPECT_EQ(contentOf(path), "new");
        EXPECT_EQ(permissionsOf(path), mode) << std::oct << mode;
    }
}

TEST(ReplaceFileContents, ANewFileGetsTheUmasksPermissions)
{
    QTemporaryDir dir;
    for (const mode_t mask : {mode_t(022), mode_t(077), mode_t(002)}) {
        const Umask umask(mask);
        const QString path = dir.filePath(QString::number(mask, 8));
        ASSERT_TRUE(os::replaceFileContents(path, QByteArray("new")));
        // Worked values: umask 022 gives 0644, 077 gives 0600 and 002 gives 0664.
        EXPECT_EQ(permissionsOf(path), 0666 & ~mask) << std::oct << mask;
    }
}

// The permission bits decide, for root too: a file that nobody may write is not replaced.
TEST(ReplaceFileContents, AnExistingFileWithoutWritePermissionIsRefused)
{
    QTemporaryDir dir;
    for (const mode_t mode : {mode_t(0444), mode_t(0400), mode_t(0000)}) {
        const QString path = dir.filePath(QString::number(mode, 8));
        ASSERT_TRUE(os::replaceFileContents(path, QByteArray("old")));
        ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), mode), 0);
        int systemError = 0;
        EXPECT_FALSE(os::replaceFileContents(path, QByteArray("new"), &systemError));
        EXPECT_EQ(systemError, EACCES);
        EXPECT_EQ(permissionsOf(path), mode);
        ::chmod(QFile::encodeName(path).constData(), 0600);
        // The chmod to 0600 just above is needed before reading, since under mode 0000 contentOf
        // would fail for a user who is not root and return an empty array.
        EXPECT_EQ(contentOf(path), "old");
    }
    // Three files and nothing else, so no refused attempt left a temporary file behind.
    EXPECT_EQ(entriesOf(dir).size(), 3);
}

// Temporary names have one short length, so the longest names the file system allows work.
TEST(ReplaceFileContents, NamesOfEveryLengthUpToTheLimit)
{
    QTemporaryDir dir;
    // ReplacingFile::temporaryNameLength is 15 whatever the target is called, so even the
    // 255-character name still gets a temporary name beside it that fits.
    for (const int length : {1, 241, 242, 250, 255}) {
        const QString name(length, QChar(u'a' + length % 26));
        const QString path = dir.filePath(name);
        ASSERT_TRUE(os::replaceFileContents(path, QByteArray("first"))) << length;
        ASSERT_TRUE(os::replaceFileContents(path, QByteArray("second"))) << length;
        EXPECT_EQ(contentOf(path), "second");
    }
    EXPECT_EQ(entriesOf(dir).size(), 5);
}

TEST(ReplaceFileContents, ALinkIsWrittenThroughAndStaysALink)
{
    QTemporaryDir dir;
    const QString real = dir.filePath("real.ini");
    const QString link = dir.filePath("link.ini");
    ASSERT_TRUE(os::replaceFileContents(real, QByteArray("old")));
    ASSERT_TRUE(QFile::link(real, link));
    // Writing through the link must reach real.ini while link.ini stays a symbolic link, which the
    // two checks below confirm.
    ASSERT_TRUE(os::replaceFileContents(link, QByteArray("new")));
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_EQ(contentOf(real), "new");
}

TEST(ReplaceFileContents, RootKeepsTheOwnerOfAReplacedFile)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "only root can hand a file to another user";
    QTemporaryDir dir;
    const QString path = dir.filePath("owned");
    ASSERT_TRUE(os::replaceFileContents(path, QByteArray("old")));
    // The owner and group are set to ids that differ from root's, so the checks below can only
    // pass if the replacement handed them on.
    ASSERT_EQ(::chown(QFile::encodeName(path).constData(), 4321, 4322), 0);
    ASSERT_TRUE(os::replaceFileContents(path, QByteArray("new")));
    struct stat status
    {
    };
    ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &status), 0);
    EXPECT_EQ(status.st_uid, 4321u);
    EXPECT_EQ(status.st_gid, 4322u);
}

TEST(ReplacingFile, DiscardingLeavesTheTargetAndNoTemporaryFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("target");
    ASSERT_TRUE(os::replaceFileContents(path, QByteArray("old")));
    {
        os::ReplacingFile file;
        // ReplacingFile takes a path in the local 8-bit encoding, hence QFile::encodeName.
        ASSERT_TRUE(file.open(QFile::encodeName(path).toStdString()));
        ASSERT_TRUE(file.write("new", 3));
        // While the file is open, the folder holds the target and one temporary file.
        EXPECT_EQ(entriesOf(dir).size(), 2);
        const QString temporary = entriesOf(dir).filter(QStringLiteral(".tmp")).value(0);
        // The temporary name is ".vx", eight hex digits and ".tmp", so it is 15 characters long
        // and starts with '.'.
        EXPECT_EQ(size_t(temporary.size()), os::ReplacingFile::temporaryNameLength);
        EXPECT_TRUE(temporary.startsWith(u'.'));
        // Dropped without a commit.
    }
    // Leaving the scope ran ~ReplacingFile, whose discard() unlinked the temporary file without
    // touching the target.
    EXPECT_EQ(contentOf(path), "old");
    EXPECT_EQ(entriesOf(dir), QStringList{"target"});
}

} // namespace
