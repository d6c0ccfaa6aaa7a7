/*
 * Exercises the folder scanner from common/folder_scan.h on a fixed tree. The tree holds hidden
 * files, mixed-case names, a named pipe, a folder whose name matches the pattern, and two symbolic
 * links, one of them pointing back to the root. Results come as 1-based lists whose element 0 is
 * an empty string, and listOf builds the expected values in that layout. Besides matching and
 * ordering, the tests cover the name and date sorts, the abort flag, and what happens when the
 * event loop runs during a scan. A StatusControl records each text it is shown, and single-shot
 * timers start a second scan or destroy the caller's objects while a scan is in progress.
 */
#include "common/folder_scan.h"
#include "platform/testing/test_support.h"

#include <QDir>
#include <QDynamicPropertyChangeEvent>
#include <QFile>
#include <QPointer>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <ostream>

#include <algorithm>
#include <ctime>
#include <fcntl.h>
#include <functional>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Creates an empty file; when a time in seconds is given, utimensat sets both the access and the
// modification time to it.
void createFile(const QString &path, std::optional<qint64> modified = std::nullopt)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.close();
    if (modified) {
        const timespec times[2] = {{time_t(*modified), 0}, {time_t(*modified), 0}};
        ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0), 0);
    }
}

void createLink(const QString &target, const QString &path)
{
    ASSERT_EQ(::symlink(QFile::encodeName(target).constData(), QFile::encodeName(path).constData()),
              0);
}

// A status control as the scanner sees one: an object with a Text property (and a Tag), here
// recording what it was shown.
class StatusControl : public QObject
{
public:
    // Setting Text here also goes through event() and would be recorded, so shown is cleared to
    // start empty; a null tag leaves the object without any Tag property, unlike an empty tag.
    explicit StatusControl(const QByteArray &tag = QByteArray())
    {
        if (!tag.isNull())
            setProperty("Tag", QString::fromLatin1(tag));
        setProperty("Text", QString());
        shown.clear();
    }

    QStringList shown;
    std::function<void(const QString &)> onShow;

protected:
    bool event(QEvent *event) override
    {
        // Setting an undeclared property sends a DynamicPropertyChange event, so every Text the
        // scanner sets passes through here and is recorded before onShow may act on it.
        if (event->type() == QEvent::DynamicPropertyChange &&
            static_cast<QDynamicPropertyChangeEvent *>(event)->propertyName() == "Text") {
            const QString text = property("Text").toString();
            shown << text;
            if (onShow)
                onShow(text);
        }
        return QObject::event(event);
    }
};

// root/
//   .hidden.jpg  A.JPG  a.jpg  b.jpg  notes.txt  pipe.jpg (a pipe)  zz.txt
//   folder.jpg/inner.jpg
//   sub/c.jpg  sub/deeper/d.JPG  sub/loop -> root
//   sub-link -> sub
//   zz/e.jpg
class FolderScan : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        // root keeps its closing slash, so expected paths are plain concatenations.
        root = folder.path() + "/root/";
        QDir dir(folder.path());
        ASSERT_TRUE(dir.mkpath("root/folder.jpg") && dir.mkpath("root/sub/deeper") &&
                    dir.mkpath("root/zz"));
        for (const char *name :
             {".hidden.jpg", "A.JPG", "a.jpg", "b.jpg", "notes.txt", "zz.txt",
              "folder.jpg/inner.jpg", "sub/c.jpg", "sub/deeper/d.JPG", "zz/e.jpg"})
            createFile(root + name);
        // A named pipe whose name matches *.jpg; no expected list contains it, so the scanner must
        // pass it over.
        ASSERT_EQ(::mkfifo(QFile::encodeName(root + "pipe.jpg").constData(), 0600), 0);
        // sub/loop points back to root and sub-link points to sub; no expected file list contains
        // a file below either link, so the scan neither loops nor finds c.jpg twice.
        createLink(root, root + "sub/loop");
        createLink(root + "sub", root + "sub-link");
    }
    // Clears any abort flag a test left set.
    void TearDown() override { SetScanAbort(false); }

    // The classic list layout of n paths below root.
    QStringList listOf(const QStringList &names) const
    {
        // Element 0 is an empty string, matching the 1-based lists the scanner fills.
        QStringList list{QString()};
        for (const QString &name : names)
            list << root + name;
        return list;
    }

    QTemporaryDir folder;
    QString root;
};

TEST_F(FolderScan, RecursivePatternScanFindsEachFolderOnceInNameOrder)
{
    QStringList files;
    const QStringList expected =
        listOf({".hidden.jpg", "A.JPG", "a.jpg", "b.jpg", "folder.jpg/inner.jpg", "sub/c.jpg",
                "sub/deeper/d.JPG", "zz/e.jpg"});
    // Eight matches: the pattern ignores case (A.JPG, d.JPG), the hidden file is included, and
    // folder.jpg is entered but not listed as a file; the count leaves out element 0, and even
    // unsorted the entries come in code-unit name order.
    EXPECT_EQ(GetFileList(root, "*.jpg", files, true, false, false), 8);
    EXPECT_EQ(files, expected);

    // A folder without its closing "/" is searched as if it had one.
    QStringList again;
    // Dropping the closing slash and writing the pattern in upper case gives the same list.
    root.chop(1);
    EXPECT_EQ(GetFileList(root, "*.JPG", again, true, false, false), 8);
    EXPECT_EQ(again, expected);
}

TEST_F(FolderScan, EveryNamePatternDeliversEachSubfolderRightAfterItsEntry)
{
    QStringList files;
    // Ten files: a subfolder's files come where its own name falls among the entries, so
    // folder.jpg's content lies between b.jpg and notes.txt, and zz/e.jpg comes before zz.txt.
    EXPECT_EQ(GetFileList(root, "*.*", files, true, false, false), 10);
    EXPECT_EQ(files, listOf({".hidden.jpg", "A.JPG", "a.jpg", "b.jpg", "folder.jpg/inner.jpg",
                             "notes.txt", "sub/c.jpg", "sub/deeper/d.JPG", "zz/e.jpg", "zz.txt"}));
}

TEST_F(FolderScan, WithoutRecursionOnlyTheFolderItself)
{
    QStringList files;
    EXPECT_EQ(GetFileList(root, "*.jpg", files, false, false, false), 4);
    EXPECT_EQ(files, listOf({".hidden.jpg", "A.JPG", "a.jpg", "b.jpg"}));

    QStringList folders;
    // In this call files gets bare names without the folder, while folders gets full paths with a
    // closing slash, the linked sub-link included; both lists keep the empty element 0.
    ASSERT_TRUE(ScanFiles(root, "*", "a", false, files, folders, nullptr, true, 39));
    EXPECT_EQ(files,
              (QStringList{"", ".hidden.jpg", "A.JPG", "a.jpg", "b.jpg", "notes.txt", "zz.txt"}));
    EXPECT_EQ(folders, listOf({"folder.jpg/", "sub/", "sub-link/", "zz/"}));
}

TEST_F(FolderScan, NothingFoundLeavesTheListAlone)
{
    QStringList files{"kept", "as", "passed"};
    // No match, a missing folder and a regular file given as the folder all return 0 and leave the
    // passed list as it was rather than clearing it.
    EXPECT_EQ(GetFileList(root, "*.png", files, true, true, false), 0);
    EXPECT_EQ(GetFileList(root + "missing", "*.*", files, true, false, false), 0);
    EXPECT_EQ(GetFileList(root + "notes.txt", "*.*", files, true, false, false), 0);
    EXPECT_EQ(files, (QStringList{"kept", "as", "passed"}));

    QStringList folders;
    // This ScanFiles call returns false and likewise leaves files untouched.
    EXPECT_FALSE(ScanFiles(root, "*.*", "L", true, files, folders, nullptr, false, 39));
    EXPECT_EQ(files, (QStringList{"kept", "as", "passed"}));
}

TEST_F(FolderScan, SortsByNameWithTheClassicExchanges)
{
    QStringList files;
    // Sorting puts a.jpg before A.JPG: both have the key A.JPG, and their final order comes from
    // the exchanges, not from any stability.
    EXPECT_EQ(GetFileList(root, "*.jpg", files, true, true, false), 8);
    EXPECT_EQ(files, listOf({".hidden.jpg", "a.jpg", "A.JPG", "b.jpg", "folder.jpg/inner.jpg",
                             "sub/c.jpg", "sub/deeper/d.JPG", "zz/e.jpg"}));
}

TEST(SortFileList, ByUpperCasedNameCodeUnitByCodeUnit)
{
    struct Case
    {
        QStringList input;
        QStringList sorted;
    };
    // In the second case upper-casing gives the keys 1.JPG, Z.JPG, _.JPG and Ä.JPG, ordered
    // because '1' (0x31) < 'Z' (0x5A) < '_' (0x5F) < 'Ä' (0xC4).
    const Case cases[] = {
        // Equal keys come back in the order the exchanges give.
        {{"", "b.jpg", "A.jpg", "a.JPG"}, {"", "a.JPG", "A.jpg", "b.jpg"}},
        // Digits before letters, umlauts after Z.
        {{"", "\u00e4.jpg", "z.jpg", "1.jpg", "_.jpg"},
         {"", "1.jpg", "z.jpg", "_.jpg", "\u00e4.jpg"}},
        // A single file, or none, is never sorted; element 0 never takes part.
        {{"z", "y"}, {"z", "y"}},
        {{}, {}},
        {{"z", "c", "b", "a"}, {"z", "a", "b", "c"}},
    };
    for (const Case &c : cases) {
        QStringList files = c.input;
        SortFileListByName(files);
        EXPECT_EQ(files, c.sorted) << c.input.join(',').toStdString();
    }
}

TEST(SortFileList, QuickSortSortsOnlyItsRange)
{
    QStringList files{"", "d", "c", "b", "a"};
    // Bounds are inclusive indices: 2..3 sorts only c and b, and d and a stay in place.
    QuickSortByName(files, 2, 3);
    EXPECT_EQ(files, (QStringList{"", "d", "b", "c", "a"}));
    // A negative low, a high at or past the list size, or a low above high make the call do
    // nothing.
    for (const auto &[low, high] : {std::pair<qsizetype, qsizetype>{-1, 3}, {1, 5}, {3, 1}}) {
        QuickSortByName(files, low, high);
        EXPECT_EQ(files, (QStringList{"", "d", "b", "c", "a"}));
    }
}

TEST(SortFileList, LargeListsWithManyEqualKeys)
{
    // A fixed seed keeps the list reproducible, and only 600 distinct values spread over 5000
    // entries force many equal keys.
    QRandomGenerator random(7);
    QStringList files{QString()};
    for (int index = 0; index < 5000; ++index)
        files << QString::number(random.bounded(300)) + (random.bounded(2) ? "a" : "A");
    QStringList expected = files.mid(1);
    std::sort(expected.begin(), expected.end(), [](const QString &left, const QString &right) {
        return left.toUpper() < right.toUpper();
    });

    SortFileListByName(files);
    QStringList keys = files.mid(1);
    for (QString &key : keys)
        key = key.toUpper();
    // Equal keys may end in any order, so the check compares the sequence of keys and then,
    // separately, the sorted contents.
    QStringList expectedKeys = expected;
    for (QString &key : expectedKeys)
        key = key.toUpper();
    EXPECT_EQ(keys, expectedKeys);
    QStringList sortedFiles = files.mid(1);
    std::sort(sortedFiles.begin(), sortedFiles.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(sortedFiles, expected); // the same elements, none lost or doubled

    // Already sorted and reversed input.
    QStringList ordered{QString()};
    // Zero padding to six digits makes code-unit order equal numeric order, so ordered is exactly
    // the expected result for its reversed copy.
    for (int index = 0; index < 100000; ++index)
        ordered << QString::asprintf("%06d", index);
    QStringList reversed{QString()};
    for (qsizetype index = ordered.size() - 1; index >= 1; --index)
        reversed << ordered.at(index);
    SortFileListByName(reversed);
    EXPECT_EQ(reversed, ordered);
}

// Central European time, so two files can lie in the hour that is passed twice in October.
class ScopedTimeZone
{
public:
    explicit ScopedTimeZone(const QByteArray &zone)
    {
        // An unset TZ is told apart from an empty one, so the destructor restores exactly the
        // previous state.
        if (qEnvironmentVariableIsSet("TZ"))
            previous_ = qgetenv("TZ");
        qputenv("TZ", zone);
        // tzset makes the C library reread TZ; without it, local-time conversions could keep using
        // the old zone.
        tzset();
    }
    ~ScopedTimeZone()
    {
        if (previous_)
            qputenv("TZ", *previous_);
        else
            qunsetenv("TZ");
        tzset();
    }

private:
    std::optional<QByteArray> previous_;
};

TEST(SortFileListByDate, OldestFirstByInstant)
{
    const ScopedTimeZone zone("CET-1CEST,M3.5.0,M10.5.0/3");
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString base = folder.path() + "/";
    createFile(base + "newest", 1700000000);
    createFile(base + "oldest", 1000000000);
    // 02:30 summer time, then 02:10 winter time 40 minutes later: later, though the clock reads
    // less.
    createFile(base + "first-pass", 1698539400);
    // The two times differ by 2400 seconds, the 40 minutes of the comment above.
    createFile(base + "second-pass", 1698541800);
    createFile(base + "middle", 1500000000);

    QStringList files{"",
                      base + "newest",
                      base + "second-pass",
                      base + "oldest",
                      base + "missing",
                      base + "first-pass",
                      base + "middle"};
    // The file that does not exist comes first, ahead of the oldest real file, and the rest follow
    // by instant, so second-pass follows first-pass though its local clock time is earlier.
    SortFileListByDate(files);
    EXPECT_EQ(files, (QStringList{"", base + "missing", base + "oldest", base + "middle",
                                  base + "first-pass", base + "second-pass", base + "newest"}));

    QStringList found;
    // With both sorting and date order requested, scanning the folder gives the same five files in
    // the same order.
    EXPECT_EQ(GetFileList(base, "*", found, false, true, true), 5);
    EXPECT_EQ(found, (QStringList{"", base + "oldest", base + "middle", base + "first-pass",
                                  base + "second-pass", base + "newest"}));
}

TEST_F(FolderScan, AStaleAbortFlagDoesNotStopTheNextScan)
{
    // The abort is raised before the scan starts, yet all eight files come back.
    SetScanAbort(true);
    QStringList files;
    EXPECT_EQ(GetFileList(root, "*.jpg", files, true, false, false), 8);
}

TEST_F(FolderScan, ASecondScanDuringTheYieldsReturnsAtOnce)
{
    int innerResult = -1;
    bool innerScanRan = true;
    QStringList innerFiles{"untouched"};
    QStringList innerFolders{"untouched"};
    // The zero-delay timer can fire only when the outer scan lets the event loop run, so both
    // inner calls happen while that scan is in progress.
    QTimer::singleShot(0, [&] {
        innerResult = GetFileList(root, "*.*", innerFiles, true, true, false);
        innerScanRan =
            ScanFiles(root, "*.*", "A", true, innerFiles, innerFolders, nullptr, false, 39);
    });

    QStringList files;
    EXPECT_EQ(GetFileList(root, "*.jpg", files, true, false, false), 8);
    // The inner calls return at once, with 0 and false and their lists untouched, while the outer
    // scan completes with its 8 files plus element 0.
    EXPECT_EQ(innerResult, 0);
    EXPECT_FALSE(innerScanRan);
    EXPECT_EQ(innerFiles, QStringList{"untouched"});
    EXPECT_EQ(innerFolders, QStringList{"untouched"});
    EXPECT_EQ(files.size(), 9);

    // Once the scan has unwound, scans run again.
    EXPECT_EQ(GetFileList(root, "*.jpg", files, false, false, false), 4);
}

TEST_F(FolderScan, AbortEntersNoFurtherFolderButFinishesTheOpenOnes)
{
    StatusControl status;
    // Raising the abort the moment sub/c.jpg is shown stops the scan partway down sub.
    status.onShow = [&](const QString &text) {
        if (text == root + "sub/c.jpg")
            SetScanAbort(true);
    };
    QStringList files;
    QStringList folders;
    ASSERT_TRUE(ScanFiles(root, "*.*", "A", true, files, folders, &status, false, 39));
    // sub/deeper and zz are not entered; what the open folders still hold is delivered.
    EXPECT_EQ(files, listOf({".hidden.jpg", "A.JPG", "a.jpg", "b.jpg", "folder.jpg/inner.jpg",
                             "notes.txt", "sub/c.jpg", "zz.txt"}));
    // Folders seen before the abort, sub/deeper, sub/loop and zz among them, are still listed even
    // though they are not entered.
    EXPECT_EQ(folders,
              listOf({"folder.jpg/", "sub/", "sub/deeper/", "sub/loop/", "sub-link/", "zz/"}));
    EXPECT_FALSE(status.shown.contains(root + "zz/e.jpg"));
}

TEST_F(FolderScan, StatusControlShowsFoldersAndWithTag11NoFiles)
{
    StatusControl everything;
    StatusControl foldersOnly("11");
    QStringList files;
    QStringList folders;
    ASSERT_TRUE(ScanFiles(root + "zz", "*.*", "A", false, files, folders, &everything, false, 39));
    // Without a tag, the control shows the folder with its closing slash and then each file; with
    // tag 11 it shows only the folder.
    EXPECT_EQ(everything.shown, (QStringList{root + "zz/", root + "zz/e.jpg"}));
    ASSERT_TRUE(ScanFiles(root + "zz", "*.*", "A", false, files, folders, &foldersOnly, false, 39));
    EXPECT_EQ(foldersOnly.shown, (QStringList{root + "zz/"}));
}

TEST_F(FolderScan, TheCallersWindowMayCloseDuringTheYields)
{
    // The window that started the scan owns the folder text, the pattern and the status control;
    // it is destroyed in the first yield.
    struct Window
    {
        QString folder;
        QString pattern = "*.jpg";
        StatusControl status;
    };
    // window is captured by reference, so the timer can both delete it and set the test's pointer
    // to null, and the later check confirms this happened during the scan.
    auto *window = new Window;
    window->folder = root;
    QTimer::singleShot(0, [&window] {
        delete window;
        window = nullptr;
    });
    QStringList files;
    QStringList folders;
    // The folder string, pattern and status control passed here are destroyed in the first yield,
    // yet the scan must still finish with all 8 files.
    ASSERT_TRUE(ScanFiles(window->folder, window->pattern, "A", true, files, folders,
                          &window->status, false, 39));
    EXPECT_EQ(window, nullptr);
    EXPECT_EQ(files.size(), 9);
}

} // namespace
