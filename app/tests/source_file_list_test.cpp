/*
 * Tests the source file list of a form: adding pictures through the open dialog, a folder scan or
 * a drop, the size and dimension columns, sorting by column, removing entries, the preview that
 * follows clicks, and the lock that blocks changes. The fixture builds a list view on a form and
 * routes dialogs and message boxes through fake services that queue answers and record requests.
 * It also counts the count-change and engine-restart callbacks. Pictures are written as real JPEG
 * files into a temporary folder, so the graphics engine is started in SetUp and shut down again in
 * TearDown.
 */
#include "app/source_file_list.h"

#include "app/tests/image_fixtures.h"
#include "app/tests/preview_recorder.h"
#include "imaging/gdip.h"
#include "platform/forms/column_header.h"
#include "platform/forms/fake_services.h"
#include "platform/forms/form.h"
#include "platform/forms/list_item.h"
#include "platform/forms/list_view.h"
#include "platform/forms/message_box_codes.h"
#include "platform/testing/test_support.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using testing_support::writeWholeFile;

class SourceFileListTest : public ::testing::Test
{
protected:
    // Stops the test at once if the temporary folder or the graphics engine cannot be had. The
    // engine-restart callback counts each call and returns what GdipRestart returns, so a scan
    // still gets a working engine after every restart.
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        ASSERT_TRUE(GdipInit());
        lv->setView(3);
        lv->setMultiSelect(true);
        // The tests expect one count change per action that adds anything, not one per added file.
        list.setCountChanged([this] { ++countChanges; });
        list.setEngineRestart([this] {
            ++engineRestarts;
            return GdipRestart();
        });
        list.InitFileListColumns();
    }
    void TearDown() override { GdipTerminate(); }

    // Any missing parent folders are created first, so relative paths such as "scan/unter/Y.JPG"
    // work; the default picture is 8 by 6 pixels.
    QString image(const QString &relative, int width = 8, int height = 6)
    {
        const QString path = folder.filePath(relative);
        QDir().mkpath(QFileInfo(path).path());
        writeImage(path, width, height, "JPG");
        return path;
    }
    QString text(int row, int column) const
    {
        const forms::ListItem *item = lv->ListItems().Item(row);
        if (!item)
            return "<none>";
        return column == 0 ? item->Text() : item->SubItems(column);
    }
    // Reads column 0 of every row in display order, which is how the sorting tests see the result.
    QStringList names() const
    {
        QStringList result;
        for (int row = 1; row <= lv->ListItems().Count(); ++row)
            result.append(text(row, 0));
        return result;
    }
    // Builds a drag data object that holds only file paths and hands it to the list's drop
    // handler, as a drop onto the list would.
    void drop(const QStringList &files)
    {
        forms::DataObject data;
        data.Files = files;
        list.lv_OLEDragDrop(data);
    }

    // Declared first, so it is built before, and destroyed after, the form, list view and list
    // that use it.
    forms::ScopedServices<forms::FakeServices> services;
    QTemporaryDir folder;
    forms::Form form;
    forms::ListView *lv = new forms::ListView(&form, "lv");
    PreviewRecorder preview;
    // Member order matters: form, lv and preview are declared above and so exist before the list
    // is built from them.
    SourceFileList list{&form, lv, &preview};
    int countChanges = 0;
    int engineRestarts = 0;
};

TEST_F(SourceFileListTest, ColumnsAreFileSizeDimensionsAndAnEmptyOne)
{
    ASSERT_EQ(lv->ColumnHeaders().Count(), 4);
    // Headers are counted from 1; the fourth header has empty text.
    EXPECT_EQ(lv->ColumnHeaders().Item(1)->Text(), "Datei");
    EXPECT_EQ(lv->ColumnHeaders().Item(2)->Text(), "Größe");
    EXPECT_EQ(lv->ColumnHeaders().Item(2)->Alignment(), 1);
    EXPECT_EQ(lv->ColumnHeaders().Item(3)->Text(), "Abmessungen");
    EXPECT_EQ(lv->ColumnHeaders().Item(4)->Text(), "");
    EXPECT_TRUE(lv->FullRowSelect());
}

// The size is rounded to whole kilobytes, with 1 KB as the least value: 0 and 1023 give 1,
// 1600/1024 ≈ 1.56 gives 2, 2560/1024 = 2.5 gives 2 but 3584/1024 = 3.5 gives 4, so a half rounds
// to even. 1048576 bytes give 1024, shown with a dot as thousands separator.
TEST_F(SourceFileListTest, SizeTextIsKilobytesAtLeastOneWithGrouping)
{
    const QList<std::pair<qsizetype, QString>> cases{
        {0, "1 KB"},    {1023, "1 KB"}, {1600, "2 KB"},
        {2560, "2 KB"}, {3584, "4 KB"}, {1024 * 1024, "1.024 KB"},
    };
    for (const auto &[length, expected] : cases) {
        const QString path = folder.filePath(QString("f%1").arg(length));
        ASSERT_TRUE(writeWholeFile(path, QByteArray(length, 'x')));
        EXPECT_EQ(FileSizeText(path), expected) << length;
    }
    // A missing file and a folder both have no size text.
    EXPECT_EQ(FileSizeText(folder.filePath("fehlt")), "");
    EXPECT_EQ(FileSizeText(folder.path()), "");
}

TEST_F(SourceFileListTest, OpenDialogAddsTheChosenFilesWithTheirColumns)
{
    const QString a = image("a.jpg", 40, 30);
    const QString b = image("b.jpg", 12, 7);
    // The queued answer is taken by the next file dialog; with no answer queued, the dialog counts
    // as cancelled.
    services->fileDialogAnswers.enqueue({a, b});
    list.cmdOpen_Click();

    ASSERT_EQ(services->fileDialogRequests.size(), 1);
    EXPECT_EQ(services->fileDialogRequests.first().title, "Dateien wählen :");
    ASSERT_EQ(lv->ListItems().Count(), 2);
    EXPECT_EQ(text(1, 0), "a.jpg");
    EXPECT_EQ(text(1, 1), "1 KB");
    EXPECT_EQ(text(1, 2), "40 x 30");
    EXPECT_EQ(text(2, 2), "12 x 7");
    // Tag and key both hold the full path. The key being the path is what lets a later add find
    // files already listed.
    EXPECT_EQ(lv->ListItems().Item(1)->Tag(), a);
    EXPECT_EQ(lv->ListItems().Item(1)->Key(), a);
    EXPECT_TRUE(lv->ListItems().Item(1)->SmallIcon().isValid()); // the shell's icon of the file
    EXPECT_EQ(countChanges, 1);
    EXPECT_EQ(list.paths(), (QStringList{a, b}));

    list.cmdOpen_Click(); // cancelled: nothing added
    EXPECT_EQ(lv->ListItems().Count(), 2);
    EXPECT_EQ(countChanges, 1);
}

// The scan goes through all subfolders and matches the .jpg extension without regard to case. The
// .png file is not listed. Afterwards lastFolder holds the chosen folder with a trailing slash,
// and the mouse pointer is back at 0.
TEST_F(SourceFileListTest, FolderScanFindsJpegsInSubfoldersWhateverTheirCase)
{
    image("scan/x.jpg");
    image("scan/unter/Y.JPG");
    image("scan/unter/tiefer/z.jpg");
    ASSERT_TRUE(writeWholeFile(folder.filePath("scan/bild.png"), "png"));
    services->folderDialogAnswers.enqueue(folder.filePath("scan"));
    list.cmdOpenF_Click();

    ASSERT_EQ(services->folderDialogRequests.size(), 1);
    EXPECT_EQ(services->folderDialogRequests.first().title,
              "Verzeichnis für Konvertierung wählen (JPG) :");
    EXPECT_EQ(names(), (QStringList{"x.jpg", "Y.JPG", "z.jpg"}));
    EXPECT_EQ(list.lastFolder(), folder.filePath("scan") + "/");
    EXPECT_EQ(countChanges, 1);
    EXPECT_EQ(services->mousePointer(), 0);

    list.cmdOpenF_Click(); // cancelled
    // The next folder dialog starts in the last chosen folder, given without the trailing slash.
    EXPECT_EQ(services->folderDialogRequests.last().startFolder, folder.filePath("scan"));
    EXPECT_EQ(lv->ListItems().Count(), 3);
}

TEST_F(SourceFileListTest, ScanOfFortyFilesRestartsTheEngineBeforeTheFifteenthAndThirtieth)
{
    // Forty 2 by 2 pictures, named p00 to p39, are spread over the subfolders 0, 1 and 2 in turn
    // (i % 3).
    for (int i = 0; i < 40; ++i)
        image(QString("viele/%1/p%2.jpg").arg(i % 3).arg(i, 2, 10, QChar('0')), 2, 2);
    services->folderDialogAnswers.enqueue(folder.filePath("viele"));
    list.cmdOpenF_Click();
    EXPECT_EQ(lv->ListItems().Count(), 40);
    EXPECT_EQ(engineRestarts, 3);
}

// Paths already in the list are skipped, both within one drop (a twice) and across drops (b
// again). Each of the two drops added something, so the count changes twice.
TEST_F(SourceFileListTest, DropSkipsPathsAlreadyListed)
{
    const QString a = image("a.jpg", 10, 10);
    const QString b = image("b.jpg", 20, 10);
    const QString c = image("c.jpg", 30, 10);
    drop({a, b, a});
    drop({c, b});
    EXPECT_EQ(names(), (QStringList{"a.jpg", "b.jpg", "c.jpg"}));
    EXPECT_EQ(text(1, 2), "10 x 10");
    EXPECT_EQ(text(2, 2), "20 x 10");
    EXPECT_EQ(countChanges, 2);

    forms::DataObject textOnly;
    textOnly.text = "kein Dateiname";
    textOnly.hasText = true;
    // A drop that carries only text adds nothing and fires no count change.
    list.lv_OLEDragDrop(textOnly);
    EXPECT_EQ(countChanges, 2);
}

// A .jpg file whose content is no picture is still listed, with its size but empty dimensions. The
// folder path was never created, yet it is listed too, with an empty size.
TEST_F(SourceFileListTest, AFileThatIsNoImageIsListedWithoutDimensions)
{
    const QString note = folder.filePath("notiz.jpg");
    ASSERT_TRUE(writeWholeFile(note, "kein Bild"));
    drop({note, folder.filePath("Unterordner")});
    ASSERT_EQ(lv->ListItems().Count(), 2);
    EXPECT_EQ(text(1, 1), "1 KB");
    EXPECT_EQ(text(1, 2), "");
    EXPECT_EQ(text(2, 1), ""); // no length to read
    // One box from the engine, naming the file.
    ASSERT_EQ(services->messageBoxes.size(), 1);
    EXPECT_TRUE(services->messageBoxes.first().prompt.endsWith("\n" + note));
}

// Each click on the same column flips the direction, starting with ascending. path(1) follows the
// sorted order and returns the path of the row now on top.
TEST_F(SourceFileListTest, ColumnClicksAlternateTheDirectionPerColumn)
{
    drop({image("b.jpg"), image("c.jpg"), image("a.jpg")});
    forms::ColumnHeader *name = lv->ColumnHeaders().Item(1);
    list.lv_ColumnClick(name);
    EXPECT_EQ(names(), (QStringList{"a.jpg", "b.jpg", "c.jpg"}));
    list.lv_ColumnClick(name);
    EXPECT_EQ(names(), (QStringList{"c.jpg", "b.jpg", "a.jpg"}));
    list.lv_ColumnClick(name);
    EXPECT_EQ(names(), (QStringList{"a.jpg", "b.jpg", "c.jpg"}));
    EXPECT_EQ(list.path(1), folder.filePath("a.jpg"));

    list.lv_ColumnClick(lv->ColumnHeaders().Item(3)); // its own first click: ascending
    // A click on another column starts ascending again on that column; SortKey is 0-based, so
    // header 3 gives 2.
    EXPECT_EQ(lv->SortKey(), 2);
    EXPECT_EQ(lv->SortOrder(), 0);
}

// Names collate in German: umlauts sort with their base letters and case is ignored, so "bild"
// equals "Bild" and "BAUM" sorts after "ast". Sizes compare as numbers, with either "," or "." as
// thousands separator, so 1,337 KB sorts after 294 KB. Dimensions compare by width, then by
// height. An empty text sorts first in both value columns.
TEST(FileListSorting, NamesCollateInGermanSizesAndDimensionsByValue)
{
    struct Case
    {
        int column;
        QString first;
        QString second;
        int expected; // sign
    };
    const Case cases[] = {
        {0, "Ähre.jpg", "Zebra.jpg", -1},    {0, "Über.jpg", "Zug.jpg", -1},
        {0, "apfel.jpg", "Ärger.jpg", -1},   {0, "BAUM.jpg", "ast.jpg", 1},
        {0, "bild.jpg", "Bild.jpg", 0},      {1, "294 KB", "1,337 KB", -1},
        {1, "1.337 KB", "294 KB", 1},        {1, "9 KB", "10 KB", -1},
        {1, "", "1 KB", -1},                 {1, "2 KB", "2 KB", 0},
        {2, "800 x 600", "1024 x 768", -1},  {2, "1024 x 768", "1024 x 1000", -1},
        {2, "", "1 x 1", -1},                {2, "640 x 480", "640 x 480", 0},
    };
    for (const Case &entry : cases) {
        SCOPED_TRACE(testing::Message() << entry.column << ": " << entry.first.toStdString()
                                        << " / " << entry.second.toStdString());
        const int compared = CompareFileListTexts(entry.column, entry.first, entry.second);
        // (c > 0) - (c < 0) turns any result into -1, 0 or 1, since the comparer may return any
        // size. Checking the reversed pair as well shows that the order is antisymmetric.
        EXPECT_EQ((compared > 0) - (compared < 0), entry.expected);
        const int reversed = CompareFileListTexts(entry.column, entry.second, entry.first);
        EXPECT_EQ((reversed > 0) - (reversed < 0), -entry.expected);
    }
}

TEST_F(SourceFileListTest, ColumnClicksSortSizesAndDimensionsByValue)
{
    // Items are added straight to the view, with no file behind them, so any size or dimension
    // text can be set.
    const auto add = [this](const QString &name, const QString &size, const QString &dimensions) {
        forms::ListItem *item = lv->ListItems().Add(0, "/p/" + name, name);
        item->setSubItems(1, size);
        item->setSubItems(2, dimensions);
    };
    add("Zebra.jpg", "1,337 KB", "1024 x 768");
    add("Ähre.jpg", "294 KB", "800 x 600");
    add("baum.jpg", "3 KB", "4000 x 3000");
    // Sizes ascending: 3 < 294 < 1337 KB gives baum, Ähre, Zebra. Dimensions by width: 800 < 1024
    // < 4000 gives Ähre, Zebra, baum. Names: Ähre, baum, Zebra.
    list.lv_ColumnClick(lv->ColumnHeaders().Item(2));
    EXPECT_EQ(names(), (QStringList{"baum.jpg", "Ähre.jpg", "Zebra.jpg"}));
    list.lv_ColumnClick(lv->ColumnHeaders().Item(3));
    EXPECT_EQ(names(), (QStringList{"Ähre.jpg", "Zebra.jpg", "baum.jpg"}));
    list.lv_ColumnClick(lv->ColumnHeaders().Item(1));
    EXPECT_EQ(names(), (QStringList{"Ähre.jpg", "baum.jpg", "Zebra.jpg"}));
}

TEST_F(SourceFileListTest, RemoveTakesTheSelectedEntriesAndClearsThePreview)
{
    QStringList files;
    for (const char *name : {"1.jpg", "2.jpg", "3.jpg", "4.jpg", "5.jpg"})
        files.append(image(name));
    drop(files);
    lv->ListItems().Item(2)->setSelected(true);
    lv->ListItems().Item(4)->setSelected(true);
    // The click previews item 4. Removal then takes both selected rows, leaves no selected item
    // and clears the preview exactly once.
    list.lv_ItemClick(lv->ListItems().Item(4));
    list.cmdRemove_Click();
    EXPECT_EQ(names(), (QStringList{"1.jpg", "3.jpg", "5.jpg"}));
    EXPECT_EQ(list.selectedItem(), nullptr);
    EXPECT_EQ(preview.clears, 1);
}

TEST_F(SourceFileListTest, RemoveAllAsksAndAnsweringNoStillClearsThePreview)
{
    // With no rows there is nothing to ask, so no message box is shown.
    list.cmdRemoveAll_Click(); // empty list: no question
    EXPECT_TRUE(services->messageBoxes.isEmpty());

    drop({image("a.jpg"), image("b.jpg")});
    list.lv_ItemClick(lv->ListItems().Item(1));
    ASSERT_EQ(preview.FileName(), folder.filePath("a.jpg"));

    // Answering No keeps both rows but still clears the preview; answering Yes empties the list.
    services->messageBoxAnswers.enqueue(forms::MsgBoxResult::No);
    list.cmdRemoveAll_Click();
    ASSERT_EQ(services->messageBoxes.size(), 1);
    EXPECT_EQ(services->messageBoxes.first().prompt,
              "Wollen Sie alle Bilder aus der Auswahl entfernen ?");
    EXPECT_EQ(services->messageBoxes.first().title, "Entfernen");
    EXPECT_EQ(services->messageBoxes.first().style,
              forms::MsgBoxStyle::YesNo + forms::MsgBoxStyle::Question);
    EXPECT_EQ(lv->ListItems().Count(), 2);
    EXPECT_EQ(preview.FileName(), "");

    services->messageBoxAnswers.enqueue(forms::MsgBoxResult::Yes);
    list.cmdRemoveAll_Click();
    EXPECT_EQ(lv->ListItems().Count(), 0);
}

TEST_F(SourceFileListTest, ClicksPreviewAndAMissOnTheListClearsIt)
{
    const QString a = image("a.jpg");
    const QString b = image("b.jpg");
    drop({a, b});
    list.lv_ItemClick(lv->ListItems().Item(2));
    EXPECT_EQ(preview.loads, (QStringList{b}));
    // The click is ignored while the previewed file is already loaded, so loads keeps one entry.
    list.lv_ItemClick(lv->ListItems().Item(2)); // the same file is not loaded again
    EXPECT_EQ(preview.loads, (QStringList{b}));

    // Extending a multiple selection leaves the preview alone.
    lv->ListItems().Item(1)->setSelected(true);
    lv->ListItems().Item(2)->setSelected(true);
    list.lv_ItemClick(lv->ListItems().Item(1));
    EXPECT_EQ(preview.FileName(), b);

    // A mouse-down that hits no row clears the selected item and the preview.
    list.lv_MouseDown(1, 0, 1, 100000);
    EXPECT_EQ(list.selectedItem(), nullptr);
    EXPECT_EQ(preview.clears, 1);
}

TEST_F(SourceFileListTest, NothingChangesTheListWhileItIsLocked)
{
    bool locked = true;
    // The lock callback is asked at each action. While it returns true, a drop adds nothing and
    // the open dialog is not even shown.
    list.setLocked([&] { return locked; });
    const QString a = image("a.jpg");
    drop({a});
    services->fileDialogAnswers.enqueue({a});
    list.cmdOpen_Click();
    EXPECT_EQ(lv->ListItems().Count(), 0);
    EXPECT_TRUE(services->fileDialogRequests.isEmpty());

    locked = false;
    drop({a});
    locked = true;
    // With one row listed and the lock back on, remove-all, remove of a selected row and a column
    // click all leave the row, and the list stays unsorted.
    list.cmdRemoveAll_Click();
    lv->ListItems().Item(1)->setSelected(true);
    list.cmdRemove_Click();
    list.lv_ColumnClick(lv->ColumnHeaders().Item(1));
    EXPECT_EQ(lv->ListItems().Count(), 1);
    EXPECT_FALSE(lv->Sorted());
}

} // namespace
