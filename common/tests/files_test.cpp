/*
 * Checks the file helpers from common/files.h against a real temporary folder: existence tests for
 * files and folders, creating nested folders, reading text or byte ranges, and replacing a file's
 * text. Every test runs in the FilesTest fixture, whose QTemporaryDir gives it a fresh folder that
 * is removed afterwards. The fixture's helpers build paths inside that folder and write or read
 * raw bytes with QFile, so each function is checked against contents written independently of it.
 * One test switches the file-system user while it reads, to reach a file that cannot be opened
 * even when the tests run as root.
 */
#include "common/files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/fsuid.h>
#include <unistd.h>

namespace {

class FilesTest : public ::testing::Test
{
protected:
    // ASSERT in SetUp stops the test before its body runs if the temporary folder could not be
    // created, so no test writes outside it.
    void SetUp() override { ASSERT_TRUE(folder.isValid()); }

    QString path(const QString &name) const { return folder.filePath(name); }

    // A failed ASSERT here ends only this helper, not the calling test; the failure is still
    // recorded.
    void writeBytes(const QString &name, const QByteArray &data) const
    {
        QFile file(path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(data), data.size());
    }

    QByteArray readBytes(const QString &name) const
    {
        QFile file(path(name));
        // A marker that no test writes is returned instead of an empty array, so a file that
        // cannot be opened is never mistaken for an empty one.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
    }

    void makeFolder(const QString &name) const { ASSERT_TRUE(QDir().mkpath(path(name))); }

    QTemporaryDir folder;
};

TEST_F(FilesTest, FileExistsIsAPlainExistenceTest)
{
    writeBytes("a.jpg", "x");
    makeFolder("sub");
    EXPECT_TRUE(FileExists(path("a.jpg")));
    EXPECT_TRUE(FileExists(path("sub")));
    // A trailing slash on a folder still counts as existing, while a path that runs through a
    // regular file does not.
    EXPECT_TRUE(FileExists(path("sub/")));
    EXPECT_FALSE(FileExists(path("b.jpg")));
    EXPECT_FALSE(FileExists(path("*.jpg"))); // a pattern is just a name that does not exist
    EXPECT_FALSE(FileExists(path("a.jpg/x")));
    // Neither an empty name nor "." counts as an existing file.
    EXPECT_FALSE(FileExists(""));
    EXPECT_FALSE(FileExists("."));

    // Once a file really carries these names, they are found literally: neither the asterisk nor
    // the backslash is treated specially.
    writeBytes("*.jpg", "y");
    EXPECT_TRUE(FileExists(path("*.jpg")));
    writeBytes("A\\B.JPG", "z");
    EXPECT_TRUE(FileExists(path("A\\B.JPG")));
    EXPECT_FALSE(FileExists(path("a\\b.jpg"))); // names are case-sensitive
}

TEST_F(FilesTest, FolderExistsOnlyForFolders)
{
    writeBytes("file", "x");
    makeFolder("sub");
    // The link to sub lets the checks below show that a folder reached through a symbolic link
    // counts as a folder.
    ASSERT_TRUE(QFile::link(path("sub"), path("link")));
    EXPECT_TRUE(FolderExists(path("sub")));
    EXPECT_TRUE(FolderExists(path("sub/")));
    EXPECT_TRUE(FolderExists(path("link")));
    EXPECT_TRUE(FolderExists("/"));
    EXPECT_FALSE(FolderExists(path("file")));
    // A trailing slash does not make a regular file pass as a folder.
    EXPECT_FALSE(FolderExists(path("file/")));
    EXPECT_FALSE(FolderExists(path("missing")));
    EXPECT_FALSE(FolderExists(path("s*")));
    EXPECT_FALSE(FolderExists(""));

    // IsExistingFolder agrees with FolderExists on these cases, the empty name included.
    EXPECT_TRUE(IsExistingFolder(path("sub")));
    EXPECT_FALSE(IsExistingFolder(path("file")));
    EXPECT_FALSE(IsExistingFolder(""));
}

TEST_F(FilesTest, CreateFolderPathCreatesEveryLevel)
{
    EXPECT_TRUE(CreateFolderPath(path("neu/a/b")));
    EXPECT_TRUE(QFileInfo(path("neu/a/b")).isDir());

    // A path that is already complete, even with a trailing slash, still reports success.
    EXPECT_TRUE(CreateFolderPath(path("neu/a/b/"))); // exists already
    // Surrounding spaces are trimmed before the folders are created, and a backslash stays part of
    // a folder name rather than separating levels.
    EXPECT_TRUE(CreateFolderPath(" " + path("trimmed/x") + " "));
    EXPECT_TRUE(QFileInfo(path("trimmed/x")).isDir());
    EXPECT_TRUE(CreateFolderPath(path("back\\slash/c")));
    EXPECT_TRUE(QFileInfo(path("back\\slash/c")).isDir());
    EXPECT_FALSE(CreateFolderPath(""));
}

TEST_F(FilesTest, CreateFolderPathCreatesTheFirstLevelOfARelativePath)
{
    const QString previous = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(folder.path()));
    // The result is captured and the working folder restored before any check, so later tests
    // resolve relative paths against the folder they started in.
    const bool created = CreateFolderPath("rel/b/c");
    QDir::setCurrent(previous);
    EXPECT_TRUE(created);
    EXPECT_TRUE(QFileInfo(path("rel/b/c")).isDir());
}

TEST_F(FilesTest, CreateFolderPathFailsThroughARegularFile)
{
    writeBytes("file", "keep");
    // Neither a folder below a regular file nor one at the file's own path can be created, and the
    // file keeps its contents.
    EXPECT_FALSE(CreateFolderPath(path("file/sub")));
    EXPECT_FALSE(CreateFolderPath(path("file")));
    EXPECT_EQ(readBytes("file"), "keep");
}

TEST_F(FilesTest, ReadFileTextReadsUtf8)
{
    writeBytes("text.ini", "[Main]\r\nName=Größe\n");
    QString text = "old";
    // The count is in bytes: 8 for "[Main]" with CR LF, 5 for "Name=", 7 for "Größe" (ö and ß take
    // two UTF-8 bytes each) and 1 for the LF give 21, while the text holds 19 characters.
    EXPECT_EQ(ReadFileText(path("text.ini"), text), 21); // bytes, not characters
    EXPECT_EQ(text, QStringLiteral("[Main]\r\nName=Größe\n"));

    writeBytes("empty", "");
    // An existing empty file returns 0 and does clear the text, unlike the missing file in the
    // next test.
    EXPECT_EQ(ReadFileText(path("empty"), text), 0);
    EXPECT_EQ(text, "");
}

TEST_F(FilesTest, ReadFileTextOfAMissingFileLeavesTheText)
{
    QString text = "old";
    EXPECT_EQ(ReadFileText(path("missing"), text), 0);
    EXPECT_EQ(text, "old");
}

TEST_F(FilesTest, ReadFileTextOfAFolderGivesNothing)
{
    makeFolder("folder.ini");
    QString text = "old";
    // A folder is treated like an empty file: 0 comes back and the text is cleared.
    EXPECT_EQ(ReadFileText(path("folder.ini"), text), 0);
    EXPECT_EQ(text, "");
}

TEST_F(FilesTest, ReadFileBytesReadsTheWholeFileOrAPart)
{
    writeBytes("data", QByteArray("\x00\x01\x02\x03\x04\x05", 6));
    QByteArray bytes;
    qint32 length = 0;
    // startPos is 1-based and a length of 0 asks for the whole file: reading starts at the first
    // byte, and the file's size, 6, is written back into length.
    EXPECT_EQ(ReadFileBytes(path("data"), bytes, 1, length), 6);
    EXPECT_EQ(length, 6);
    EXPECT_EQ(bytes, QByteArray("\x00\x01\x02\x03\x04\x05", 6));

    length = 2;
    // Position 3 with length 2 reads the third and fourth bytes, 0x02 and 0x03.
    EXPECT_EQ(ReadFileBytes(path("data"), bytes, 3, length), 2);
    EXPECT_EQ(bytes, QByteArray("\x02\x03", 2));

    length = 4; // past the end: the missing bytes are zero
    // Position 5 leaves only the two real bytes 0x04 and 0x05, yet the array and the return value
    // still have the requested length 4.
    EXPECT_EQ(ReadFileBytes(path("data"), bytes, 5, length), 4);
    EXPECT_EQ(bytes, QByteArray("\x04\x05\x00\x00", 4));

    length = 2;
    // A start far past the end gives nothing but zeros, still of the requested length.
    EXPECT_EQ(ReadFileBytes(path("data"), bytes, 100, length), 2);
    EXPECT_EQ(bytes, QByteArray(2, '\0'));
}

TEST_F(FilesTest, ReadFileBytesFailuresChangeNothing)
{
    writeBytes("data", "abc");
    writeBytes("empty", "");
    makeFolder("folder.jpg");
    struct Case
    {
        QString name;
        qint32 startPos;
        qint32 length;
    };
    // Each case must return 0 and leave both bytes and length as passed: a missing file, an empty
    // file with or without a length, a folder, a start of 0 or below, or a negative length.
    const Case cases[] = {
        {"missing", 1, 0},    {"empty", 1, 0}, {"empty", 1, 4}, {"folder.jpg", 1, 0},
        {"folder.jpg", 1, 4}, {"data", 0, 2},  {"data", -5, 0}, {"data", 1, -1},
    };
    for (const Case &c : cases) {
        QByteArray bytes = "old";
        qint32 length = c.length;
        EXPECT_EQ(ReadFileBytes(path(c.name), bytes, c.startPos, length), 0)
            << c.name.toStdString() << " at " << c.startPos << " length " << c.length;
        EXPECT_EQ(bytes, "old") << c.name.toStdString();
        EXPECT_EQ(length, c.length) << c.name.toStdString();
    }
}

// While it lives, files are opened as a user other than root (root reads every file whatever
// its permissions); for any other user it changes nothing.
class OtherUserScope
{
public:
    OtherUserScope()
    {
        if (geteuid() == 0) {
            // Only the file-system uid changes, so file permission checks use the other id while
            // the effective uid stays root and the destructor can switch back.
            previous_ = setfsuid(65534);
            changed_ = true;
        }
    }
    ~OtherUserScope()
    {
        if (changed_)
            setfsuid(previous_);
    }
    // Copying is deleted so that exactly one object restores the saved uid.
    OtherUserScope(const OtherUserScope &) = delete;
    OtherUserScope &operator=(const OtherUserScope &) = delete;

private:
    int previous_ = 0;
    bool changed_ = false;
};

TEST_F(FilesTest, ReadFileBytesOfAFileThatCannotBeOpenedGivesZerosOfItsLength)
{
    // With every permission bit removed, a user other than root cannot open the file; the folder
    // stays readable and searchable for others, so that user still sees the file's size.
    writeBytes("locked", "abcdef");
    ASSERT_TRUE(QFile::setPermissions(path("locked"), QFile::Permissions()));
    // The folder stays searchable, so the file is seen but not opened.
    ASSERT_TRUE(QFile::setPermissions(folder.path(), QFile::ReadOwner | QFile::WriteOwner |
                                                         QFile::ExeOwner | QFile::ReadGroup |
                                                         QFile::ExeGroup | QFile::ReadOther |
                                                         QFile::ExeOther));
    QByteArray bytes = "old";
    qint32 length = 0;
    qint32 result = -1;
    {
        OtherUserScope otherUser;
        QFile probe(path("locked"));
        // The probe shows the file really is unopenable under the current identity, so the call
        // below takes its cannot-open path and not a normal read.
        ASSERT_FALSE(probe.open(QIODevice::ReadOnly));
        result = ReadFileBytes(path("locked"), bytes, 1, length);
    }
    // The file's size still comes through: 6 is returned and written into length, and the buffer
    // holds six zero bytes.
    EXPECT_EQ(result, 6);
    EXPECT_EQ(length, 6);
    EXPECT_EQ(bytes, QByteArray(6, '\0'));

    length = 3; // a length of the caller's is kept
    {
        OtherUserScope otherUser;
        // With the caller's length of 3 from position 2, the result is three zeros rather than the
        // file's size.
        result = ReadFileBytes(path("locked"), bytes, 2, length);
    }
    EXPECT_EQ(result, 3);
    EXPECT_EQ(bytes, QByteArray(3, '\0'));
    QFile::setPermissions(path("locked"), QFile::ReadOwner | QFile::WriteOwner);
}

TEST_F(FilesTest, WriteFileTextReplacesALongerFileCompletely)
{
    // The 5000 bytes of old contents are far longer than the new text, so any leftover tail would
    // show in the comparison below.
    writeBytes("a.ini", QByteArray(5000, 'x'));
    ASSERT_TRUE(QFile::setPermissions(path("a.ini"), QFile::ReadOwner | QFile::WriteOwner));
    const QFileDevice::Permissions permissions = QFile::permissions(path("a.ini"));
    EXPECT_TRUE(WriteFileText(path("a.ini"), QStringLiteral("[Neu]\nGröße=1\n")));
    EXPECT_EQ(readBytes("a.ini"), QStringLiteral("[Neu]\nGröße=1\n").toUtf8());
    // The replacement keeps the owner-only permissions set above, and afterwards the folder holds
    // nothing but a.ini, with no temporary or backup file beside it.
    EXPECT_EQ(QFile::permissions(path("a.ini")), permissions);
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"a.ini"});

    QString text;
    // Reading back gives 16 bytes: 5 for "[Neu]", 1 for LF, 7 for "Größe", 2 for "=1" and 1 for
    // the final LF.
    EXPECT_EQ(ReadFileText(path("a.ini"), text), 16);
    EXPECT_EQ(text, QStringLiteral("[Neu]\nGröße=1\n"));
}

TEST_F(FilesTest, WriteFileTextCreatesAndEmptiesFiles)
{
    EXPECT_TRUE(WriteFileText(path("new.txt"), "abc"));
    EXPECT_EQ(readBytes("new.txt"), "abc");
    // Writing empty text keeps the file in place with zero bytes rather than deleting it.
    EXPECT_TRUE(WriteFileText(path("new.txt"), ""));
    EXPECT_TRUE(FileExists(path("new.txt")));
    EXPECT_EQ(readBytes("new.txt"), "");
}

TEST_F(FilesTest, WriteFileTextReportsFailures)
{
    makeFolder("folder.ini");
    writeBytes("file", "keep");
    // A folder at the target path is refused and stays a folder; a parent that is a regular file,
    // a missing parent folder and an empty name are refused too.
    EXPECT_FALSE(WriteFileText(path("folder.ini"), "text"));
    EXPECT_TRUE(QFileInfo(path("folder.ini")).isDir());
    EXPECT_FALSE(WriteFileText(path("file/x.ini"), "text"));
    EXPECT_FALSE(WriteFileText(path("missing/x.ini"), "text"));
    EXPECT_FALSE(WriteFileText("", "text"));
    EXPECT_EQ(readBytes("file"), "keep");
    // No temporary file is left behind.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              (QStringList{"file", "folder.ini"}));
}

} // namespace
