/*
 * Tests the file and folder dialog helpers against a fake services object that records each dialog
 * request and replays queued answers, then checks a few against the real Qt dialogs. The fake
 * cases check several things: how description and extension lists turn into Qt name filters, which
 * filter is preselected, which default titles are written back, how dot names are dropped, and how
 * a multi-selection is split into a one-based list. ScopedServices puts a services object in place
 * for its scope. Each case therefore builds its own, so the request log it reads starts empty. The
 * Qt cases run the helpers while a timer drives the modal dialog from inside its own event loop.
 */
#include "common/dialogs.h"

#include "platform/forms/fake_services.h"
#include "platform/forms/qt_services.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace {

using forms::FakeServices;
using forms::ScopedServices;

// Separator of the null-separated filter, buffer and selection texts built below. As a QChar it
// stays inside QString concatenations, where a plain "\0" in a string literal would end the
// string.
const QChar null(u'\0');

// Runs SelectSaveFile with the fake (cancelled) and returns what the dialog was asked for.
forms::FileDialogRequest saveRequestFor(const QString &descriptions, const QString &extensions)
{
    // With a fresh fake for each call, the request log holds only this call. value(0) gives a
    // default request instead of reading past the end when the size check fails.
    ScopedServices<FakeServices> fake;
    QString title, folder, name;
    // No answer is queued, which the helper takes as a cancel, so its result is empty.
    EXPECT_EQ(SelectSaveFile(nullptr, descriptions, extensions, title, folder, name), "");
    EXPECT_EQ(fake->fileDialogRequests.size(), 1);
    return fake->fileDialogRequests.value(0);
}

// Descriptions and extensions are both split at "|". For "Bitmap"/"bmp" the filters are "Alle
// Dateien (*)" at index 0 and "Bitmap (*.bmp)" at 1, and 1 is selected. With no own entry, only
// the all-files entry remains and 0 is selected.
TEST(DialogFilters, AllFilesFirstThenOneEntryPerPairWithTheFirstOwnEntryPreselected)
{
    struct Case
    {
        QString descriptions, extensions;
        QStringList filters;
        int selected;
        QString defaultExtension;
    };
    // The third case shows that an extension without a description still sets the default
    // extension, though it adds no filter entry.
    const Case cases[] = {
        {"Bitmap", "bmp", {"Alle Dateien (*)", "Bitmap (*.bmp)"}, 1, "bmp"},
        {"", "", {"Alle Dateien (*)"}, 0, ""},
        {"", "bmp", {"Alle Dateien (*)"}, 0, "bmp"},
        // Lists of different length: only their first items.
        {"A|B", "a", {"Alle Dateien (*)", "A (*.a)"}, 1, "a"},
        // An extension item chains more patterns; Qt wants them separated by blanks.
        {"Bilddateien",
         "jpg;*.gif;*.bmp;*.png;*.tif",
         {"Alle Dateien (*)", "Bilddateien (*.jpg *.gif *.bmp *.png *.tif)"},
         1,
         "jpg"},
        // Items are trimmed; the default extension is the first item's, not "jpg|png".
        {" JPEG | PNG (verlustfrei) ",
         " jpg | png ",
         {"Alle Dateien (*)", "JPEG (*.jpg)", "PNG (verlustfrei) (*.png)"},
         1,
         "jpg"},
        // A wildcard is no extension to append.
        {"Alles", "*", {"Alle Dateien (*)", "Alles (*)"}, 1, ""},
    };
    for (const Case &c : cases) {
        // All cases share the same expectations, so the trace names the inputs of the case that
        // failed.
        SCOPED_TRACE(c.descriptions.toStdString() + " / " + c.extensions.toStdString());
        const forms::FileDialogRequest request = saveRequestFor(c.descriptions, c.extensions);
        EXPECT_EQ(request.filters, c.filters);
        EXPECT_EQ(request.selectedFilter, c.selected);
        EXPECT_EQ(request.defaultExtension, c.defaultExtension);
    }
}

TEST(DialogFilters, FilterTextAndItsQtForm)
{
    // AddFilterEntry appends the description, a null, the patterns and a null, so nested calls
    // chain entries into one text.
    const QString filter = AddFilterEntry(AddFilterEntry("", "Alle Dateien (*.*)", "*.*"),
                                          "Bilder (*.jpg;*.png)", "*.jpg;*.png");
    EXPECT_EQ(filter, QString("Alle Dateien (*.*)") + null + "*.*" + null + "Bilder (*.jpg;*.png)" +
                          null + "*.jpg;*.png" + null);
    // In the Qt form a "(*.*)" description becomes "(*)", and the semicolons between patterns
    // become blanks.
    EXPECT_EQ(qtNameFilters(filter), QStringList({"Alle Dateien (*)", "Bilder (*.jpg *.png)"}));
    // A description without its patterns gets them; the list ends at an empty description.
    const QString bare =
        QString("Bilder") + null + "*.JPG; *.jpeg ;" + null + null + "X" + null + "*.x" + null;
    // The patterns appended to the bare "Bilder" are its pattern items, trimmed, with the empty
    // item after the last ";" left out. The double null is an empty description, so "X" is never
    // reached.
    EXPECT_EQ(qtNameFilters(bare), QStringList({"Bilder (*.JPG *.jpeg)"}));
    EXPECT_TRUE(qtNameFilters("").isEmpty());
}

// The count is the number of pairs taken. It is every item when both lists have the same length,
// only the first when they differ, and 0 for an empty description list. Filled outputs start with
// an empty element, so item i sits at index i.
TEST(DialogFilters, SplitFilterLists)
{
    QStringList descriptions{"keep"}, extensions{"keep"};
    EXPECT_EQ(SplitFilterLists("", "a|b", descriptions, extensions), 0);
    EXPECT_EQ(descriptions, QStringList{"keep"}); // left alone
    EXPECT_EQ(extensions, QStringList{"keep"});

    // The blank description item is trimmed to empty but still counts, which keeps the two lists
    // aligned index by index.
    EXPECT_EQ(SplitFilterLists("A| |C", "a||c", descriptions, extensions), 3);
    EXPECT_EQ(descriptions, QStringList({"", "A", "", "C"})); // empty items kept
    EXPECT_EQ(extensions, QStringList({"", "a", "", "c"}));

    // The outputs are replaced, not appended to: the four elements from the call before are gone.
    EXPECT_EQ(SplitFilterLists("A|B|C", "a|b", descriptions, extensions), 1);
    EXPECT_EQ(descriptions, QStringList({"", "A"}));
    EXPECT_EQ(extensions, QStringList({"", "a"}));
}

TEST(DialogFilters, TextBeforeSemicolonAndTrimDialogBuffer)
{
    // The result is the trimmed text up to the first ";". This is how a default extension is taken
    // from a chained item such as "jpg;*.gif".
    EXPECT_EQ(TextBeforeSemicolon(" jpg ;*.gif"), "jpg");
    EXPECT_EQ(TextBeforeSemicolon(" bmp "), "bmp");
    EXPECT_EQ(TextBeforeSemicolon(";x"), "");
    // Nulls, tabs and blanks go only at the two ends; the blank inside "/a b.jpg" stays.
    EXPECT_EQ(TrimDialogBuffer(QString(" \t") + null + "/a b.jpg" + null + "  \t"), "/a b.jpg");
    // A buffer of nothing but nulls trims to empty.
    EXPECT_EQ(TrimDialogBuffer(QString(3, null)), "");
    EXPECT_EQ(TrimDialogBuffer("\n/x\r"), "\n/x\r"); // only nulls, tabs and blanks
}

TEST(SelectOpenFile, FilterIndexPreselectsOnlyWithinTheEntries)
{
    struct Case
    {
        QString descriptions, extensions;
        int32_t filterIndex;
        int selected; // 0-based, as Qt takes it
    };
    // filterIndex is 1-based over the whole list, with "Alle Dateien (*)" as entry 1, so an index
    // in range maps to index - 1. Index 0, a negative index or one past the end falls back to the
    // first own entry, or to 0 when there is none. For example, "A|B" with 3 selects "B" at 2.
    const Case cases[] = {
        {"Bitmap", "bmp", 1, 0}, {"Bitmap", "bmp", 2, 1},  {"Bitmap", "bmp", 0, 1},
        {"Bitmap", "bmp", 3, 1}, {"Bitmap", "bmp", -1, 1}, {"A|B", "a|b", 3, 2},
        {"", "", 1, 0},          {"", "", 2, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.descriptions.toStdString() + " index " + std::to_string(c.filterIndex));
        ScopedServices<FakeServices> fake;
        QString title, folder, name;
        SelectOpenFile(nullptr, c.descriptions, c.extensions, title, folder, name, c.filterIndex);
        ASSERT_EQ(fake->fileDialogRequests.size(), 1);
        EXPECT_EQ(fake->fileDialogRequests[0].selectedFilter, c.selected);
        // Only the save dialog appends an extension.
        EXPECT_EQ(fake->fileDialogRequests[0].defaultExtension, "");
    }
}

// An empty title is replaced by the dialog's default text, and that text is written into the
// caller's variable. A title of the caller's own is passed on untrimmed and left as it was.
TEST(FileDialogs, EmptyTitlesGetTheirDefaultTextWrittenBackOwnTitlesAreKept)
{
    ScopedServices<FakeServices> fake;
    QString folder, name;
    QStringList files;

    QString saveTitle, openTitle, filesTitle;
    SelectSaveFile(nullptr, "", "", saveTitle, folder, name);
    SelectOpenFile(nullptr, "", "", openTitle, folder, name, 0);
    SelectOpenFiles(nullptr, files, "", "", filesTitle, folder);
    EXPECT_EQ(saveTitle, "Datei speichern :");
    EXPECT_EQ(openTitle, "Datei öffnen :");
    EXPECT_EQ(filesTitle, "Dateien wählen :");

    QString own = " Bild wählen ";
    SelectOpenFile(nullptr, "", "", own, folder, name, 0);
    EXPECT_EQ(own, " Bild wählen ");

    ASSERT_EQ(fake->fileDialogRequests.size(), 4);
    EXPECT_EQ(fake->fileDialogRequests[0].title, "Datei speichern :");
    EXPECT_EQ(fake->fileDialogRequests[1].title, "Datei öffnen :");
    EXPECT_EQ(fake->fileDialogRequests[2].title, "Dateien wählen :");
    EXPECT_EQ(fake->fileDialogRequests[3].title, " Bild wählen ");
}

// Every case runs through both the save and the open front end. A folder or name that is exactly
// "." or ".." becomes empty, both in the request and in the variables written back. Anything else
// passes unchanged.
TEST(FileDialogs, DotNamesAreDroppedAndPathsPassUnchanged)
{
    struct Case
    {
        QString folder, name;
        QString expectedFolder, expectedName;
    };
    const Case cases[] = {
        {".", "..", "", ""},
        {"..", ".", "", ""},
        // Separators and letter case stay; a trailing "/" stays too.
        {"/home/Anna/Bilder 2014/", "IMG_0001.JPG", "/home/Anna/Bilder 2014/", "IMG_0001.JPG"},
        {"a\\b/../c", "..x", "a\\b/../c", "..x"},
    };
    using Front = QString (*)(const QString &, const QString &, QString &, QString &);
    // Captureless lambdas convert to the plain function pointer Front, so both front ends share
    // one loop. Each lambda holds its own title, which is not checked here.
    const Front fronts[] = {
        [](const QString &d, const QString &e, QString &folder, QString &name) {
            QString title;
            return SelectSaveFile(nullptr, d, e, title, folder, name);
        },
        [](const QString &d, const QString &e, QString &folder, QString &name) {
            QString title;
            return SelectOpenFile(nullptr, d, e, title, folder, name, 0);
        },
    };
    for (const Front front : fronts) {
        for (const Case &c : cases) {
            SCOPED_TRACE(c.folder.toStdString() + " | " + c.name.toStdString());
            ScopedServices<FakeServices> fake;
            QString folder = c.folder, name = c.name;
            EXPECT_EQ(front("Bitmap", "bmp", folder, name), "");
            EXPECT_EQ(folder, c.expectedFolder);
            EXPECT_EQ(name, c.expectedName);
            ASSERT_EQ(fake->fileDialogRequests.size(), 1);
            EXPECT_EQ(fake->fileDialogRequests[0].startFolder, c.expectedFolder);
            EXPECT_EQ(fake->fileDialogRequests[0].defaultName, c.expectedName);
        }
    }
}

TEST(FileDialogs, ChosenPathsComeBackUnchangedAndOwnerIsPassedOn)
{
    ScopedServices<FakeServices> fake;
    QWidget owner;
    QString title, folder = "/tmp", name = "alt.bmp";
    // A Linux name may end with a blank; it is not trimmed away.
    fake->fileDialogAnswers.enqueue({"/home/Anna/Neu .BMP"});
    // The fake hands back the queued list, and a one-element list is the single path chosen.
    EXPECT_EQ(SelectSaveFile(&owner, "Bitmap", "bmp", title, folder, name), "/home/Anna/Neu .BMP");
    fake->fileDialogAnswers.enqueue({"/x/Y.jpg"});
    // The first answer was used up by the save call, so this call gets the second.
    EXPECT_EQ(SelectOpenFile(&owner, "", "", title, folder, name, 0), "/x/Y.jpg");
    ASSERT_EQ(fake->fileDialogRequests.size(), 2);
    EXPECT_EQ(fake->fileDialogRequests[0].owner, &owner);
    EXPECT_EQ(fake->fileDialogRequests[1].owner, &owner);
    // Cancelled: an empty text, also when a default name was offered.
    EXPECT_EQ(SelectOpenFile(&owner, "", "", title, folder, name, 0), "");
}

// The wrappers return 1 on accept and 0 on cancel. On cancel, FileName holds the trimmed
// DefaultName and FilterIndex keeps its value. The same request is used again for the open calls.
TEST(FileDialogs, WrappersLeaveTheTrimmedDefaultNameWhenCancelled)
{
    ScopedServices<FakeServices> fake;
    FileDialogRequest request;
    request.DefaultName = "  bild.bmp ";
    request.Filter = AddFilterEntry("", "Alle Dateien (*.*)", "*.*");
    request.FilterIndex = 1;
    EXPECT_EQ(ShowSaveFileDialog(request), 0);
    EXPECT_EQ(request.FileName, "bild.bmp");
    EXPECT_EQ(request.FilterIndex, 1);
    EXPECT_EQ(ShowOpenFilesDialog(request), 0);
    EXPECT_EQ(request.FileName, "bild.bmp");

    fake->fileDialogAnswers.enqueue({"/a/b.bmp"});
    EXPECT_EQ(ShowOpenFileDialog(request), 1);
    // An accepted open dialog writes the chosen path over the name kept from before.
    EXPECT_EQ(request.FileName, "/a/b.bmp");
}

// saveFilterAnswers holds the 0-based filter the user ended on, and the wrapper writes it back
// 1-based. With nothing queued, the preselected filter counts as chosen.
TEST(FileDialogs, SaveWrapperWritesTheChosenFilterBack)
{
    ScopedServices<FakeServices> fake;
    FileDialogRequest request;
    request.Filter =
        AddFilterEntry(AddFilterEntry("", "Alle Dateien (*.*)", "*.*"), "Bitmap (*.bmp)", "*.bmp");
    request.FilterIndex = 2;
    fake->fileDialogAnswers.enqueue({"/a/b.bmp"});
    // Accepted with the preselected filter: the index stays.
    EXPECT_EQ(ShowSaveFileDialog(request), 1);
    EXPECT_EQ(request.FilterIndex, 2);
    fake->fileDialogAnswers.enqueue({"/a/b"});
    fake->saveFilterAnswers.enqueue(0); // the user switched to the first entry
    EXPECT_EQ(ShowSaveFileDialog(request), 1);
    EXPECT_EQ(request.FilterIndex, 1);
}

// The file list gets an empty element 0 and the paths from 1 on, and the count is the number of
// paths taken. Every case also checks the request: the start folder is passed as is, there is no
// default name, and the first own filter is preselected.
TEST(SelectOpenFiles, ReturnsTheCountAndOneBasedFullPaths)
{
    struct Case
    {
        QStringList chosen;
        QStringList expected; // empty: the chosen paths
    };
    const Case cases[] = {
        {{"/home/Anna/Bilder/a.jpg", "/home/Anna/Bilder/b.JPG"}, {}},
        {{"/home/Anna/Bilder/a.jpg"}, {}},
        {{"/a.jpg", "/b.jpg", "/c.jpg"}, {}},             // the root keeps its single "/"
        {{"/x/ab.jpg", "/x/ac.jpg"}, {}},                 // shared text is not a shared folder
        {{"/x/a.jpg", "/y/z/b.jpg"}, {}},                 // different folders
        {{"/x/;a.jpg", "/x/b.jpg"}, {"/x/b.jpg"}},        // a name beginning with ";" is dropped
        {{"rel/a.jpg", "other/b.jpg"}, {}},               // no shared folder at all
        {{"/x/a\\b.jpg", "/x/ b.jpg ", "/x/b.jpg"}, {}}, // backslashes and blanks belong to names
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.chosen.join(", ").toStdString());
        ScopedServices<FakeServices> fake;
        fake->fileDialogAnswers.enqueue(c.chosen);
        QStringList files;
        QString title;
        const int32_t count =
            SelectOpenFiles(nullptr, files, "Bilddateien", "jpg;*.png", title, "/home/Anna/");
        // An empty expected list stands for the chosen paths exactly as they are.
        const QStringList expected = c.expected.isEmpty() ? c.chosen : c.expected;
        EXPECT_EQ(count, expected.size());
        EXPECT_EQ(files, QStringList{QString()} + expected);
        ASSERT_EQ(fake->fileDialogRequests.size(), 1);
        EXPECT_EQ(fake->fileDialogRequests[0].startFolder, "/home/Anna/");
        EXPECT_EQ(fake->fileDialogRequests[0].defaultName, "");
        EXPECT_EQ(fake->fileDialogRequests[0].filters,
                  QStringList({"Alle Dateien (*)", "Bilddateien (*.jpg *.png)"}));
        EXPECT_EQ(fake->fileDialogRequests[0].selectedFilter, 1);
    }
}

TEST(SelectOpenFiles, CancelledLeavesFilesUntouched)
{
    ScopedServices<FakeServices> fake;
    QStringList files{"", "/old.jpg"};
    QString title;
    // A cancel returns 0 without touching the list.
    EXPECT_EQ(SelectOpenFiles(nullptr, files, "", "", title, "."), 0);
    EXPECT_EQ(files, QStringList({"", "/old.jpg"}));
    EXPECT_EQ(fake->fileDialogRequests.value(0).startFolder, "."); // no dot rule here
}

// A result whose first item is a folder followed by names joins each name to the folder with one
// "/", and the root "/" is not doubled. A single item followed only by nulls is a full path. An
// empty first item leaves the names as they are, and an empty item between names is skipped rather
// than ending the list.
TEST(SplitMultiSelection, FolderAndNamesOrOneFullPath)
{
    struct Case
    {
        QString result;
        QStringList files; // elements 1..n
    };
    const Case cases[] = {
        {QString("/Bilder") + null + "a.jpg" + null + "b.jpg" + null + null,
         {"/Bilder/a.jpg", "/Bilder/b.jpg"}},
        {QString("/") + null + "a.jpg" + null + "b.jpg", {"/a.jpg", "/b.jpg"}},
        {QString("/Bilder/a.jpg") + null + null, {"/Bilder/a.jpg"}},
        // Names beginning with ";" are dropped, as from every null-separated list.
        {QString("/B") + null + null + "a" + null + ";c", {"/B/a"}},
        {QString("/B") + null + ";a" + null + "b", {"/B/b"}},
        {QString(null) + "x/a" + null + "y/b", {"x/a", "y/b"}},
        {"x", {"x"}},
    };
    for (const Case &c : cases) {
        // The list starts with a stale element to show that filling it replaces the old contents.
        QStringList files{"old"};
        EXPECT_EQ(SplitMultiSelection(c.result, files), c.files.size());
        EXPECT_EQ(files, QStringList{QString()} + c.files);
    }
    QStringList files{"", "old"};
    // Empty and null-only results give 0 and leave the list as it was.
    EXPECT_EQ(SplitMultiSelection("", files), 0);
    EXPECT_EQ(SplitMultiSelection(QString(2, null), files), 0);
    // Every name dropped: nothing chosen, and the folder is not taken for a file.
    EXPECT_EQ(SplitMultiSelection(QString("/B") + null + ";a" + null + ";b", files), 0);
    EXPECT_EQ(files, QStringList({"", "old"}));
}

// Builds a real folder tree under a temporary directory so that folder answers can be checked on
// disk. It holds a nested folder whose name has a blank, and a regular file. QTemporaryDir removes
// the tree when the fixture is destroyed.
class BrowseForFolderTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp keeps the test body from running.
        ASSERT_TRUE(temporary.isValid());
        root = temporary.path();
        ASSERT_TRUE(QDir(root).mkpath("Bilder Alt/Urlaub"));
        QFile file(root + "/Datei.txt");
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }

    QTemporaryDir temporary;
    QString root;
};

TEST_F(BrowseForFolderTest, ReturnsTheFolderWithATrailingSlashInItsOwnCase)
{
    // The result is the same for both keepCase values: the chosen folder with one "/" appended.
    for (const bool keepCase : {false, true}) {
        ScopedServices<FakeServices> fake;
        QWidget owner;
        QString start = root + "/Bilder Alt/";
        fake->folderDialogAnswers.enqueue(root + "/Bilder Alt/Urlaub");
        EXPECT_EQ(BrowseForFolder(&owner, "  Verzeichnis wählen : ", start, 0, keepCase, true),
                  root + "/Bilder Alt/Urlaub/");
        EXPECT_EQ(start, root + "/Bilder Alt"); // one trailing "/" gone, written back
        ASSERT_EQ(fake->folderDialogRequests.size(), 1);
        EXPECT_EQ(fake->folderDialogRequests[0].startFolder, root + "/Bilder Alt");
        // The title reaches the dialog trimmed at both ends.
        EXPECT_EQ(fake->folderDialogRequests[0].title, "Verzeichnis wählen :");
        EXPECT_EQ(fake->folderDialogRequests[0].owner, &owner);
    }
}

TEST_F(BrowseForFolderTest, StartFolderLosesOnlyOneTrailingSlash)
{
    struct Case
    {
        QString start, expected;
    };
    // Only one trailing "/" goes: "/a//" keeps one, and the bare root stays "/". A backslash is
    // not treated as a separator, and an empty start stays empty.
    const Case cases[] = {{"/", "/"}, {"/a//", "/a/"}, {"", ""}, {"/a\\", "/a\\"}};
    for (const Case &c : cases) {
        ScopedServices<FakeServices> fake;
        QString start = c.start;
        EXPECT_EQ(BrowseForFolder(nullptr, "", start, 1, false, false), ""); // cancelled
        EXPECT_EQ(start, c.expected);
        EXPECT_EQ(fake->folderDialogRequests.value(0).startFolder, c.expected);
    }
}

// Each answer is checked on disk, and a regular file or a missing path gives an empty text.
TEST_F(BrowseForFolderTest, AnswersThatAreNoFolderGiveAnEmptyText)
{
    ScopedServices<FakeServices> fake;
    QString start;
    fake->folderDialogAnswers.enqueue(root + "/Datei.txt");
    EXPECT_EQ(BrowseForFolder(nullptr, "", start, 0, true, true), "");
    fake->folderDialogAnswers.enqueue(root + "/fehlt");
    EXPECT_EQ(BrowseForFolder(nullptr, "", start, 0, true, true), "");
    fake->folderDialogAnswers.enqueue("/");
    // The root answer comes back as "/", without a second slash.
    EXPECT_EQ(BrowseForFolder(nullptr, "", start, 0, true, true), "/");
}

// The real Qt dialogs, driven from inside their own event loop.

bool waitFor(const std::function<bool()> &condition)
{
    // Polls the condition, handling events in 20 ms slices with a short sleep between. This lets
    // the dialog's listing fill while the test waits. It gives up and returns false after 20
    // seconds.
    QDeadlineTimer deadline(20000);
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(5);
    }
    return true;
}

// Calls drive with the file dialog once it shows; drive closes it.
void whenDialogShows(std::function<void(QFileDialog &)> drive)
{
    // The helper under test blocks in the dialog's modal loop, so the timer fires from inside that
    // loop. It is created on the heap and stops and deletes itself the first time a visible file
    // dialog is active, so drive runs once. If drive leaves the dialog open, reject closes it so
    // the call can return.
    auto *timer = new QTimer;
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [timer, drive] {
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        if (dialog == nullptr || !dialog->isVisible())
            return;
        timer->stop();
        timer->deleteLater();
        drive(*dialog);
        if (dialog->isVisible())
            dialog->reject();
    });
    timer->start();
}

// QFileDialog::accept is protected; through the base it runs the file dialog's own checks.
void accept(QDialog &dialog)
{
    dialog.accept();
}

// As the user types it (selectFile leaves a focused name field alone).
void typeName(QFileDialog &dialog, const QString &name)
{
    // The name field is found by its object name. If it is missing, ASSERT_NE fails the test and
    // returns only from this helper.
    auto *edit = dialog.findChild<QLineEdit *>("fileNameEdit");
    ASSERT_NE(edit, nullptr);
    edit->setText(name);
}

QStringList listedNames(QFileDialog &dialog)
{
    QStringList names;
    // An empty list comes back when there is no list view. Sorting is case-sensitive, so "X.JPG"
    // sorts before "ohne".
    auto *view = dialog.findChild<QAbstractItemView *>("listView");
    if (view == nullptr)
        return names;
    const QModelIndex root = view->rootIndex();
    for (int row = 0; row < view->model()->rowCount(root); ++row)
        names.append(view->model()->index(row, 0, root).data().toString());
    names.sort();
    return names;
}

bool listsExactly(QFileDialog &dialog, const QStringList &names)
{
    // The view may fill only some time after a folder or filter change, so the comparison is
    // polled rather than made once.
    return waitFor([&] { return listedNames(dialog) == names; });
}

TEST(QtFileDialogs, PatternsIgnoreCaseAndAllFilesMeansEveryName)
{
    QTemporaryDir temporary;
    ASSERT_TRUE(temporary.isValid());
    const QString folder = temporary.path();
    for (const char *name : {"X.JPG", "y.jpg", "z.Png", "ohne"}) {
        QFile file(folder + '/' + name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    // With QtServices in place, the helpers open real Qt dialogs instead of recording requests.
    ScopedServices<forms::QtServices> qt;
    bool driven = false;
    // driven turns true only if the dialog showed and was driven before SelectOpenFile returned.
    whenDialogShows([&](QFileDialog &dialog) {
        EXPECT_EQ(QDir(dialog.directory()).absolutePath(), QDir(folder).absolutePath());
        EXPECT_EQ(dialog.windowTitle(), "Datei öffnen :");
        EXPECT_TRUE(listsExactly(dialog, {"X.JPG", "y.jpg", "z.Png"})) << "Bilder";
        // Name filter 0 is the all-files entry, 1 is "Bilder" (preselected) and 2 is "JPEG". Each
        // pattern matches regardless of letter case.
        dialog.selectNameFilter(dialog.nameFilters().at(2));
        EXPECT_TRUE(listsExactly(dialog, {"X.JPG", "y.jpg"})) << "JPEG";
        dialog.selectNameFilter(dialog.nameFilters().at(0));
        EXPECT_TRUE(listsExactly(dialog, {"X.JPG", "ohne", "y.jpg", "z.Png"})) << "Alle Dateien";
        typeName(dialog, "ohne");
        accept(dialog);
        driven = true;
    });
    QString title, start = folder, name;
    EXPECT_EQ(SelectOpenFile(nullptr, "Bilder|JPEG", "jpg;*.png|jpg", title, start, name, 0),
              folder + "/ohne");
    EXPECT_TRUE(driven);
}

TEST(QtFileDialogs, SaveAppendsTheDefaultExtensionAndFolderKeepsItsCase)
{
    QTemporaryDir temporary;
    ASSERT_TRUE(temporary.isValid());
    const QString folder = temporary.path();
    ASSERT_TRUE(QDir(folder).mkdir("Mixed Case"));
    ScopedServices<forms::QtServices> qt;

    whenDialogShows([](QFileDialog &dialog) {
        EXPECT_EQ(dialog.windowTitle(), "Datei speichern :");
        accept(dialog); // with the offered default name
    });
    QString title, start = folder, name = "bild";
    // The offered name "bild" has no extension, so accepting it adds ".bmp" from the first own
    // extension.
    EXPECT_EQ(SelectSaveFile(nullptr, "Bitmap", "bmp", title, start, name), folder + "/bild.bmp");

    whenDialogShows([](QFileDialog &dialog) { accept(dialog); }); // the start folder itself
    QString startFolder = folder + "/Mixed Case/";
    // Accepting at the start folder returns it in its own case, with the one trailing "/" the
    // helper adds.
    EXPECT_EQ(BrowseForFolder(nullptr, "Ordner", startFolder, 0, false, true),
              folder + "/Mixed Case/");

    whenDialogShows([](QFileDialog &dialog) { dialog.reject(); });
    QStringList files{"", "/bleibt"};
    EXPECT_EQ(SelectOpenFiles(nullptr, files, "", "", title, folder), 0);
    EXPECT_EQ(files, QStringList({"", "/bleibt"}));
}

} // namespace
