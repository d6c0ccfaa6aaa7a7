/*
 * Tests folder listing, folder identity and wildcard matching from os. folderEntries is checked
 * for its order (case ignored, bytes breaking ties), for the kind it gives each entry once links
 * are followed, and for skipping names that are not UTF-8. It is also checked for reporting
 * unreadable paths through its ok flag. folderIdentity must give one value for every path to the
 * same folder, and matchesFilePattern is driven by a table of names and patterns.
 */
#include "platform/os/folder_enumeration.h"
#include "platform/testing/test_support.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <ostream>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Opening for writing creates an empty file; the QFile closes it when it goes out of scope.
void touch(const QString &path)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
}

QStringList namesOf(const QList<os::FolderEntry> &entries)
{
    QStringList names;
    for (const os::FolderEntry &entry : entries)
        names << entry.name;
    return names;
}

// A name that is missing is reported as a failure of its own, so a missing entry also fails when
// Other is what the test expects.
os::EntryKind kindOf(const QList<os::FolderEntry> &entries, const QString &name)
{
    for (const os::FolderEntry &entry : entries) {
        if (entry.name == name)
            return entry.kind;
    }
    ADD_FAILURE() << "no entry " << name.toStdString();
    return os::EntryKind::Other;
}

TEST(FolderEntries, NameOrderIgnoresCaseAndBreaksTiesByBytes)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // The order checked below puts ".hidden" first and "10.jpg" before "9.jpg", because characters
    // decide and not numbers; "Zebra" follows "b.jpg" because case is ignored, and the name that
    // starts with a multi-byte UTF-8 sequence comes last.
    for (const char *name : {"b.jpg", "a.jpg", "A.jpg", "a.JPG", ".hidden", "Zebra", "\xc3\xa4rger",
                             "10.jpg", "9.jpg"})
        touch(folder.filePath(QString::fromUtf8(name)));

    bool ok = false;
    const QList<os::FolderEntry> entries = os::folderEntries(folder.path(), &ok);
    EXPECT_TRUE(ok);
    // "A.jpg", "a.JPG" and "a.jpg" are equal without regard to case: their bytes decide.
    EXPECT_EQ(namesOf(entries),
              (QStringList{".hidden", "10.jpg", "9.jpg", "A.jpg", "a.JPG", "a.jpg", "b.jpg",
                           "Zebra", QString::fromUtf8("\xc3\xa4rger")}));
}

TEST(FolderEntries, KindsFollowLinksAndSetAsideWhatCannotBeOpened)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    touch(folder.filePath("file"));
    ASSERT_TRUE(QDir(folder.path()).mkdir("sub"));
    ASSERT_EQ(::symlink("sub", QFile::encodeName(folder.filePath("link-to-sub")).constData()), 0);
    ASSERT_EQ(::symlink("file", QFile::encodeName(folder.filePath("link-to-file")).constData()), 0);
    ASSERT_EQ(::symlink("gone", QFile::encodeName(folder.filePath("dangling")).constData()), 0);
    ASSERT_EQ(::mkfifo(QFile::encodeName(folder.filePath("pipe")).constData(), 0600), 0);

    // Six entries, so "." and ".." are not listed and the dangling link is still an entry.
    const QList<os::FolderEntry> entries = os::folderEntries(folder.path());
    ASSERT_EQ(entries.size(), 6);
    EXPECT_EQ(kindOf(entries, "file"), os::EntryKind::File);
    EXPECT_EQ(kindOf(entries, "sub"), os::EntryKind::Folder);
    EXPECT_EQ(kindOf(entries, "link-to-sub"), os::EntryKind::Folder);
    EXPECT_EQ(kindOf(entries, "link-to-file"), os::EntryKind::File);
    // A link whose target is gone and a pipe both count as Other, next to links that resolve to
    // their target's kind.
    EXPECT_EQ(kindOf(entries, "dangling"), os::EntryKind::Other);
    EXPECT_EQ(kindOf(entries, "pipe"), os::EntryKind::Other);
}

TEST(FolderEntries, SkipsNamesThatAreNotUtf8)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    touch(folder.filePath("good.jpg"));
    // The name is made with ::open on raw bytes so that it holds 0xff, a byte that never occurs in
    // UTF-8 text.
    const QByteArray badName = QFile::encodeName(folder.path()) + "/bad\xff.jpg";
    const int descriptor = ::open(badName.constData(), O_CREAT | O_WRONLY, 0600);
    ASSERT_GE(descriptor, 0);
    ::close(descriptor);

    EXPECT_EQ(namesOf(os::folderEntries(folder.path())), QStringList{"good.jpg"});
}

TEST(FolderEntries, UnreadableFoldersGiveNothing)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    touch(folder.filePath("plain"));
    // A regular file, a path below it and a missing path; ok starts as true so that each call is
    // seen to clear it.
    for (const QString &path :
         {folder.filePath("plain"), folder.filePath("plain/below"), folder.filePath("missing")}) {
        bool ok = true;
        EXPECT_TRUE(os::folderEntries(path, &ok).isEmpty()) << path.toStdString();
        EXPECT_FALSE(ok) << path.toStdString();
    }
}

TEST(FolderIdentity, IsTheSameThroughEveryPath)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    ASSERT_TRUE(QDir(folder.path()).mkpath("sub/deeper"));
    // The link "up" inside sub/deeper points at "..", which is sub itself.
    ASSERT_EQ(::symlink("..", QFile::encodeName(folder.filePath("sub/deeper/up")).constData()), 0);
    touch(folder.filePath("file"));

    const auto sub = os::folderIdentity(folder.filePath("sub"));
    ASSERT_TRUE(sub);
    EXPECT_EQ(os::folderIdentity(folder.filePath("sub/deeper/up")), sub);
    // A trailing slash after ".." still names sub; sub/deeper is a different folder and must
    // differ.
    EXPECT_EQ(os::folderIdentity(folder.filePath("sub/deeper/../")), sub);
    EXPECT_NE(os::folderIdentity(folder.filePath("sub/deeper")), sub);
    // A regular file has no folder identity.
    EXPECT_FALSE(os::folderIdentity(folder.filePath("file")));
    EXPECT_FALSE(os::folderIdentity(folder.filePath("missing")));
}

TEST(MatchesFilePattern, WildcardsWithoutRegardToCase)
{
    struct Case
    {
        const char *name;
        const char *pattern;
        bool matches;
    };
    // Case is ignored throughout, "*.*" matches a name with no dot, "*" matches the empty name,
    // and an empty pattern matches nothing; each "?" stands for exactly one character.
    const Case cases[] = {
        {"photo.JPG", "*.jpg", true},
        {"photo.jpg", "*.JPG", true},
        {"photo.jpeg", "*.jpg", false},
        {"photo.jpg.txt", "*.jpg", false},
        {".jpg", "*.jpg", true},
        {"no-dot", "*.*", true},
        {"no-dot", "*", true},
        {"", "*", true},
        {"a", "", false},
        {"img_01.jpg", "img_??.jpg", true},
        {"img_1.jpg", "img_??.jpg", false},
        {"\xc3\x84RGER.jpg", "\xc3\xa4rger.*", true},
        {"\xf0\x9f\x98\x80.png", "?.png", true}, // one character, two UTF-16 code units
        {"aXbXc", "*b*c", true},
        {"aaaaaaaaaaaaaaaaaaaaaaaaaaaaab", "*a*a*a*a*a*a*a*a*c", false},
        {"star", "s*r", true},
    };
    for (const Case &c : cases)
        EXPECT_EQ(os::matchesFilePattern(QString::fromUtf8(c.name), QString::fromUtf8(c.pattern)),
                  c.matches)
            << c.name << " / " << c.pattern;
}

} // namespace
