// System image lists on a list view: attaching and detaching (with and without subclassing),
// icon indexes by file type, folders, links with their overlay, and row updates.
#include "common/system_image_lists.h"

#include "common/list_helpers.h"
#include "common/shell_file_info.h"
#include "common/subclassing.h"

#include "platform/forms/form.h"
#include "platform/forms/image_list.h"
#include "platform/forms/list_view.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using namespace forms;

// Each test gets a form with one list view and one column, plus a temporary folder for real files
// and links. The system image lists are shared by the whole process, so their entries and indexes
// carry over between tests.
struct SystemLists : ::testing::Test
{
    Form form;
    ListView view{&form, "lv"};
    QTemporaryDir folder;

    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        view.Move(0, 0, 300 * 15, 200 * 15);
        view.setView(3);
        view.ColumnHeaders().Add(0, "name", "Datei");
    }

    // Writes a real file for tests that need an existing path, such as link targets and
    // folder-check lookups. The content defaults to a few bytes so the file is not empty.
    QString makeFile(const QString &name, const QByteArray &content = "data")
    {
        const QString path = folder.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
        return path;
    }

    // Key and text are the same string. Rows go only to this fixture's view, which the foreign-row
    // test relies on.
    ListItem *addRow(const QString &key) { return view.ListItems().Add(0, key, key); }

    // Each size has one list. Repeated calls return the same pointer, which the tests compare with
    // the view's lists.
    static ImageList *small() { return GetSystemImageList(SHGFI_SMALLICON); }
    static ImageList *large() { return GetSystemImageList(SHGFI_LARGEICON); }

    // The key of the system image that a row shows.
    static QString shownKey(const ListItem *item)
    {
        // A row's icon holds a 1-based position in the image list, so its SmallIcon value is used
        // directly as the Item index. A missing entry gives an empty key.
        const ListImage *image = small()->ListImages().Item(item->SmallIcon().toInt());
        return image ? image->Key() : QString();
    }
};

TEST_F(SystemLists, TheTwoListsHoldTheSameIconsInTwoSizes)
{
    ASSERT_NE(small(), nullptr);
    ASSERT_NE(large(), nullptr);
    EXPECT_NE(small(), large());
    EXPECT_EQ(small()->ImageWidth(), 16);
    EXPECT_EQ(large()->ImageWidth(), 32);
    // The lists belong to the application object, not to a form, so they survive every view and
    // form the tests destroy.
    EXPECT_EQ(small()->parent(), QCoreApplication::instance());

    // One lookup per size adds entries. The comparison after it shows that an entry added through
    // either size appears in both lists at the same position.
    GetFileIconIndex("x.png", SHGFI_SMALLICON, false);
    GetFileIconIndex(folder.path(), SHGFI_LARGEICON, true);
    ASSERT_EQ(small()->ListImages().Count(), large()->ListImages().Count());
    // ListImages is 1-based, so the loop runs from 1 to Count.
    for (int i = 1; i <= small()->ListImages().Count(); ++i) {
        EXPECT_EQ(small()->ListImages().Item(i)->Key(), large()->ListImages().Item(i)->Key());
        EXPECT_EQ(small()->ListImages().Item(i)->Picture().width(), 16);
        EXPECT_EQ(large()->ListImages().Item(i)->Picture().width(), 32);
    }
}

TEST_F(SystemLists, AttachGivesBothListsAndDetachRemovesThem)
{
    EXPECT_TRUE(AttachSystemImageList(view.hWnd(), false));
    EXPECT_EQ(view.SmallIcons(), small());
    EXPECT_EQ(view.Icons(), large());
    // Attaching with false sets both lists without subclassing the view.
    EXPECT_FALSE(isSubclassed(view.hWnd()));

    EXPECT_TRUE(DetachSystemImageList(view.hWnd(), false));
    EXPECT_EQ(view.SmallIcons(), nullptr);
    EXPECT_EQ(view.Icons(), nullptr);
    // The lists belong to the shell and outlive the detach.
    EXPECT_NE(small(), nullptr);

    QWidget plain;
    // A widget that is not a list view cannot take the lists, and null fails. Detaching from null
    // still reports true.
    EXPECT_FALSE(AttachSystemImageList(&plain, false));
    EXPECT_FALSE(AttachSystemImageList(nullptr, true));
    EXPECT_TRUE(DetachSystemImageList(nullptr, true));
}

TEST_F(SystemLists, ASubclassedListViewKeepsItsListsUntilUnsubclassed)
{
    ImageList other{&form, "other"};
    // With true the view is also subclassed, and the replacement then keeps the system lists in
    // place.
    ASSERT_TRUE(AttachSystemImageList(view.hWnd(), true));
    EXPECT_TRUE(isSubclassed(view.hWnd()));

    // The form property and the list-view call are both overridden while the view is subclassed.
    view.setSmallIcons(&other);
    ListViewSetImageList(view.hWnd(), &other, LVSIL_NORMAL);
    EXPECT_EQ(view.SmallIcons(), small());
    EXPECT_EQ(view.Icons(), large());

    // Detaching without unsubclassing cannot take them away either.
    EXPECT_TRUE(DetachSystemImageList(view.hWnd(), false));
    EXPECT_EQ(view.SmallIcons(), small());

    // Only a detach that also unsubclasses frees the view. After it, other lists can be set again.
    EXPECT_TRUE(DetachSystemImageList(view.hWnd(), true));
    EXPECT_FALSE(isSubclassed(view.hWnd()));
    EXPECT_EQ(view.SmallIcons(), nullptr);
    EXPECT_EQ(view.Icons(), nullptr);
    view.setSmallIcons(&other);
    EXPECT_EQ(view.SmallIcons(), &other);
    // Clears the pointer before `other`, declared in this test, goes out of scope while the
    // fixture's view lives on.
    view.setSmallIcons(nullptr);
}

TEST_F(SystemLists, DestroyingASubclassedListViewLeavesNoTrace)
{
    // Created on the heap so it can be deleted mid-test while subclassed. Its window pointer is
    // only compared after the delete.
    auto *doomed = new ListView(&form, "doomed");
    QWidget *window = doomed->hWnd();
    ASSERT_TRUE(AttachSystemImageList(window, true));
    ASSERT_TRUE(subclassedWindows().contains(window));
    delete doomed;
    // Deleting a subclassed view removes its window from the list without any unsubclass call, and
    // the shared lists remain.
    EXPECT_FALSE(subclassedWindows().contains(window));
    EXPECT_NE(small(), nullptr);
}

TEST_F(SystemLists, OneEntryPerFileTypeNotPerFile)
{
    // A bare extension is accepted as a name. Its index is the reference for every jpeg name
    // below.
    const int32_t jpeg = GetFileIconIndex(".jpg", SHGFI_SMALLICON, false);
    ASSERT_GE(jpeg, 0);
    const int count = small()->ListImages().Count();
    // Letter case, a missing directory in the path and the .jpeg spelling all map to the same
    // entry as .jpg.
    const QString names[] = {"a.jpg", "/nirgends/b.JPG", "c.jpeg", "d.jpg"};
    for (const QString &name : names)
        EXPECT_EQ(GetFileIconIndex(name, SHGFI_SMALLICON, false), jpeg) << name.toStdString();
    // Fifty more distinct file names add no entries, because entries are kept per type.
    for (int i = 0; i < 50; ++i)
        GetFileIconIndex(QStringLiteral("bild%1.jpg").arg(i), SHGFI_SMALLICON, false);
    EXPECT_EQ(small()->ListImages().Count(), count);
    // Small and large kinds share their positions.
    EXPECT_EQ(GetFileIconIndex("e.jpg", SHGFI_LARGEICON, false), jpeg);
}

TEST_F(SystemLists, FoldersFilesAndTypesDiffer)
{
    const int32_t jpeg = GetFileIconIndex("a.jpg", SHGFI_SMALLICON, false);
    const int32_t unknown = GetFileIconIndex("a.unbekannt", SHGFI_SMALLICON, false);
    const int32_t folderIcon = GetFileIconIndex(folder.path(), SHGFI_SMALLICON, true);
    // SHGFI_OPENICON gives a different entry from the closed folder icon.
    const int32_t openFolder = GetFileIconIndex(folder.path(), SHGFI_OPENICON, true);
    EXPECT_NE(jpeg, unknown);
    EXPECT_NE(folderIcon, jpeg);
    EXPECT_NE(folderIcon, unknown);
    EXPECT_NE(openFolder, folderIcon);
    // Without the folder check only the name counts, and a folder name is a plain name.
    EXPECT_NE(GetFileIconIndex(folder.path(), SHGFI_SMALLICON, false), folderIcon);
    // A file given with the folder check is still a file.
    EXPECT_EQ(GetFileIconIndex(makeFile("x.jpg"), SHGFI_SMALLICON, true), jpeg);
    // By name only: a missing file gets its type's icon.
    EXPECT_EQ(GetFileIconIndex(folder.filePath("fehlt.jpg"), SHGFI_SMALLICON, true), jpeg);
}

TEST_F(SystemLists, ShellAttributesAndInfo)
{
    const QString file = makeFile("bild.png");
    const QString link = folder.filePath("verweis.png");
    // The second link points at a name that was never created, yet both are reported as links
    // below.
    ASSERT_TRUE(QFile::link(file, link));
    const QString dangling = folder.filePath("tot.png");
    ASSERT_TRUE(QFile::link(folder.filePath("gibt-es-nicht"), dangling));

    // Attributes are bit flags. Each existing or linked path carries SFGAO_FILESYSTEM, with LINK,
    // FOLDER or HIDDEN added, and a name starting with a dot counts as hidden. A missing path or
    // an empty string gives 0.
    EXPECT_EQ(GetShellAttributes(file), SFGAO_FILESYSTEM);
    EXPECT_EQ(GetShellAttributes(link), SFGAO_FILESYSTEM | SFGAO_LINK);
    EXPECT_EQ(GetShellAttributes(dangling), SFGAO_FILESYSTEM | SFGAO_LINK);
    EXPECT_EQ(GetShellAttributes(folder.path()), SFGAO_FILESYSTEM | SFGAO_FOLDER);
    EXPECT_EQ(GetShellAttributes(makeFile(".versteckt")), SFGAO_FILESYSTEM | SFGAO_HIDDEN);
    EXPECT_EQ(GetShellAttributes(folder.filePath("fehlt")), 0u);
    EXPECT_EQ(GetShellAttributes(""), 0u);

    SHFILEINFO info;
    // Several request flags combine in one call, and each fills its own field of info.
    ASSERT_TRUE(ShellGetFileInfo(
        file, SHGFI_DISPLAYNAME | SHGFI_TYPENAME | SHGFI_ATTRIBUTES | SHGFI_ICON | SHGFI_SMALLICON,
        info));
    EXPECT_EQ(info.szDisplayName, "bild.png");
    EXPECT_FALSE(info.szTypeName.isEmpty());
    EXPECT_EQ(info.dwAttributes, SFGAO_FILESYSTEM);
    EXPECT_FALSE(info.hIcon.isNull());
    // The icon index equals that of any other .png name, because icons are kept per type.
    EXPECT_EQ(info.iIcon, GetFileIconIndex("x.png", SHGFI_SMALLICON, false));

    // Without SHGFI_USEFILEATTRIBUTES the path must exist.
    SHFILEINFO missing;
    EXPECT_FALSE(ShellGetFileInfo(folder.filePath("fehlt.png"), SHGFI_SYSICONINDEX, missing));
    // On failure the icon index is -1.
    EXPECT_EQ(missing.iIcon, -1);
}

TEST_F(SystemLists, SetItemSystemIconGivesTheRowItsIconAndWritesTheIndexBack)
{
    ASSERT_TRUE(AttachSystemImageList(view.hWnd(), false));
    ListItem *bare = addRow("bare");
    ListItem *real = addRow("real");
    const int32_t jpeg = GetFileIconIndex(".jpg", SHGFI_SMALLICON, false);

    // The index starts at 99 so the test can tell that it was written.
    int32_t index = 99;
    // The call returns -1 when the row is updated. Mode 0 writes the found index back and sets
    // both row icons to index + 1, the 1-based list position.
    EXPECT_EQ(SetItemSystemIcon(view.hWnd(), bare, "jpg", 0, false, index), -1);
    EXPECT_EQ(index, jpeg);
    EXPECT_EQ(bare->SmallIcon(), QVariant(jpeg + 1));
    EXPECT_EQ(bare->Icon(), QVariant(jpeg + 1));
    EXPECT_FALSE(bare->row()->icon(0).isNull());

    index = 99;
    // A real file of the same type gets the same entry and index with mode 1.
    EXPECT_EQ(SetItemSystemIcon(view.hWnd(), real, makeFile("foto.jpg"), 1, false, index), -1);
    EXPECT_EQ(index, jpeg);
    EXPECT_EQ(real->SmallIcon(), QVariant(jpeg + 1));

    // The open icon of a folder, with the folder check.
    index = 99;
    // Mode 2 with the folder check takes the folder's open icon, and writes that index back.
    EXPECT_EQ(SetItemSystemIcon(view.hWnd(), real, folder.path(), 2, true, index), -1);
    EXPECT_EQ(index, GetFileIconIndex(folder.path(), SHGFI_OPENICON, true));
    EXPECT_NE(index, jpeg);
}

TEST_F(SystemLists, ALinkShowsTheOverlayAndReportsThePlainIcon)
{
    ASSERT_TRUE(AttachSystemImageList(view.hWnd(), false));
    const QString target = makeFile("ziel.jpg");
    const QString link = folder.filePath("verknuepfung.jpg");
    ASSERT_TRUE(QFile::link(target, link));
    ListItem *plainRow = addRow("plain");
    ListItem *linkRow = addRow("link");

    int32_t plainIndex = -5;
    int32_t linkIndex = -5;
    ASSERT_EQ(SetItemSystemIcon(view.hWnd(), plainRow, target, 0, false, plainIndex), -1);
    ASSERT_EQ(SetItemSystemIcon(view.hWnd(), linkRow, link, 0, false, linkIndex), -1);
    // The link reports the plain icon's index, while its row shows a different entry.
    EXPECT_EQ(linkIndex, plainIndex);
    EXPECT_EQ(plainRow->SmallIcon(), QVariant(plainIndex + 1));
    EXPECT_NE(linkRow->SmallIcon(), plainRow->SmallIcon());
    // The overlaid entry's key is the plain key followed by |link, and its picture differs from
    // the plain one.
    EXPECT_EQ(shownKey(linkRow), shownKey(plainRow) + "|link");
    const QImage plainImage =
        small()->ListImages().Item(plainRow->SmallIcon().toInt())->Picture().image();
    const QImage linkImage =
        small()->ListImages().Item(linkRow->SmallIcon().toInt())->Picture().image();
    EXPECT_NE(plainImage, linkImage);
    // The large list has the overlaid entry at the same position, 32 pixels wide.
    const QImage largeLink =
        large()->ListImages().Item(linkRow->SmallIcon().toInt())->Picture().image();
    EXPECT_EQ(largeLink.width(), 32);

    // A second link of the same type reuses the overlaid entry.
    const int count = small()->ListImages().Count();
    const QString secondLink = folder.filePath("zweite.jpg");
    ASSERT_TRUE(QFile::link(target, secondLink));
    ListItem *secondRow = addRow("second");
    ASSERT_EQ(SetItemSystemIcon(view.hWnd(), secondRow, secondLink, 0, false, linkIndex), -1);
    EXPECT_EQ(secondRow->SmallIcon(), linkRow->SmallIcon());
    // The count is unchanged, so no new entry was made.
    EXPECT_EQ(small()->ListImages().Count(), count);
}

TEST_F(SystemLists, OtherIconKindsKeepTheCallersIndex)
{
    ASSERT_TRUE(AttachSystemImageList(view.hWnd(), false));
    GetFileIconIndex("a.jpg", SHGFI_SMALLICON, false);
    GetFileIconIndex("a.png", SHGFI_SMALLICON, false);
    ListItem *row = addRow("row");

    // Mode 5 leaves the given index untouched and uses it to pick the image.
    struct Case
    {
        int32_t given;
        int expectedImage; // 1-based, as the row holds it
    };
    // A given 1 shows position 2, which is index + 1. Zero and negative values fall back to
    // position 1.
    for (const Case &test : {Case{1, 2}, Case{-7, 1}, Case{0, 1}}) {
        int32_t index = test.given;
        // jpg is passed as a bare type. The two earlier lookups make sure the list holds at least
        // two entries, so position 2 exists.
        EXPECT_EQ(SetItemSystemIcon(view.hWnd(), row, "jpg", 5, false, index), -1);
        EXPECT_EQ(index, test.given);
        EXPECT_EQ(row->SmallIcon(), QVariant(test.expectedImage)) << test.given;
    }
}

TEST_F(SystemLists, ARowOfAnotherListIsNotUpdatedButTheIndexIsWritten)
{
    ListView otherView{&form, "other"};
    ListItem *foreign = otherView.ListItems().Add(0, "x", "x");
    int32_t index = 99;
    // A row of another view is left as it is and the call returns 0. The index is still looked up
    // and written.
    EXPECT_EQ(SetItemSystemIcon(view.hWnd(), foreign, "jpg", 0, false, index), 0);
    EXPECT_EQ(index, GetFileIconIndex(".jpg", SHGFI_SMALLICON, false));
    EXPECT_FALSE(foreign->SmallIcon().isValid());

    index = 99;
    // A null row or a null window also returns 0.
    EXPECT_EQ(SetItemSystemIcon(view.hWnd(), nullptr, "jpg", 0, false, index), 0);
    EXPECT_EQ(SetItemSystemIcon(nullptr, foreign, "jpg", 0, false, index), 0);
}

} // namespace
