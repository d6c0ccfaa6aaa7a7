// ListView: keyed rows, 1-based collections, sub items in columns, sorting, hit testing, column
// widths, extended style bits, clicks and dropped files.
#include "platform/forms/control_factory.h"
#include "platform/forms/form.h"
#include "platform/forms/image_list.h"
#include "platform/forms/list_view.h"
#include "platform/forms/property_bag.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QJsonArray>
#include <QMimeData>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QUrl>

#include <gtest/gtest.h>

namespace {

using namespace forms;

// Collects the text, or the given sub item, of each row in 1-based ListItems order, which follows
// the list's current sort.
QStringList texts(ListView &list, int subItem = 0)
{
    QStringList result;
    for (int i = 1; i <= list.ListItems().Count(); ++i) {
        ListItem *item = list.ListItems().Item(i);
        result.append(subItem == 0 ? item->Text() : item->SubItems(subItem));
    }
    return result;
}

// A report-view list on a shown form, 300 x 200 pixels.
struct ReportList
{
    Form form;
    ListView list{&form, "lv"};

    // The form is resized so the 300 x 200 pixel list fits, given in twips at 15 per pixel. View 3
    // shows columns. The size column is added with alignment 1, which shows right-aligned. Showing
    // the form and processing events lays out the header before any geometry is read.
    ReportList()
    {
        form.resize(400, 300);
        list.Move(0, 0, 300 * 15, 200 * 15);
        list.setView(3);
        list.ColumnHeaders().Add(0, "name", "Datei");
        list.ColumnHeaders().Add(0, "size", "Größe", -1, 1);
        list.ColumnHeaders().Add(0, "dim", "Abmessungen");
        form.show();
        QApplication::processEvents();
    }

    ListItem *add(const QString &path, const QString &size, const QString &dimensions)
    {
        // The full path is the key, and the text after the last slash is the shown name. A path
        // already listed gives nullptr, so the sub items are set only for new rows.
        ListItem *item = list.ListItems().Add(0, path, path.section('/', -1));
        if (item) {
            item->setTag(path);
            item->setSubItems(1, size);
            item->setSubItems(2, dimensions);
        }
        return item;
    }

    // The centre of a row's cell in the control's units (twips).
    QPointF cellCentre(ListItem *item, int column)
    {
        QTreeWidget *tree = list.treeWidget();
        // The cell takes the row's vertical extent and the header section's left and width. The
        // centre is then mapped from viewport to tree coordinates and multiplied by 15 into twips.
        QRect cell = tree->visualItemRect(item->row());
        cell.setLeft(tree->header()->sectionViewportPosition(column));
        cell.setWidth(tree->header()->sectionSize(column));
        const QPoint inTree = tree->viewport()->mapTo(tree, cell.center());
        return QPointF(inTree) * 15.0;
    }
};

void sendMouse(QWidget *target, QEvent::Type type, QPoint position,
               Qt::MouseButton button = Qt::LeftButton)
{
    // A press carries the button in the held-buttons state, but a release carries none. sendEvent
    // delivers the event synchronously.
    QMouseEvent event(type, QPointF(position), target->mapToGlobal(QPointF(position)), button,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button),
                      Qt::NoModifier);
    QCoreApplication::sendEvent(target, &event);
}

TEST(ListViewItems, KeysTagsAndOneBasedIndexesFollowAddsAndRemovals)
{
    ReportList fixture;
    ListItems &items = fixture.list.ListItems();
    ListItem *first = fixture.add("/pics/a.jpg", "2 KB", "10 x 20");
    ListItem *second = fixture.add("/pics/B.jpg", "1 KB", "");
    // Keys compare with case, so B.jpg and b.jpg are two rows.
    ListItem *third = fixture.add("/pics/b.jpg", "9 KB", "5 x 5"); // another file: case counts
    ASSERT_TRUE(first && second && third);
    EXPECT_EQ(fixture.add("/pics/a.jpg", "x", "x"), nullptr); // already listed: skipped
    EXPECT_EQ(items.Count(), 3);
    EXPECT_EQ(items.Item(1), first);
    EXPECT_EQ(items.Item(3), third);
    EXPECT_EQ(items.Item(0), nullptr);
    EXPECT_EQ(items.Item(4), nullptr);
    EXPECT_EQ(items.Item("/pics/B.jpg"), second);
    EXPECT_EQ(third->Index(), 3);
    EXPECT_EQ(second->Tag(), "/pics/B.jpg");
    EXPECT_EQ(second->Text(), "B.jpg");
    EXPECT_EQ(first->SubItems(2), "10 x 20");
    // A sub item beyond the existing ones reads as empty text.
    EXPECT_EQ(first->SubItems(7), "");

    // The QPointer shows that Remove deletes the ListItem object itself.
    QPointer<ListItem> removed = second;
    items.Remove(2);
    EXPECT_TRUE(removed.isNull());
    // Removal renumbers later rows and frees the key.
    EXPECT_EQ(third->Index(), 2);
    EXPECT_EQ(items.Item("/pics/B.jpg"), nullptr);
    EXPECT_NE(fixture.add("/pics/B.jpg", "", ""), nullptr); // its key is free again

    ListItem *inserted = items.Add(1, "front", "front");
    EXPECT_EQ(inserted->Index(), 1);
    // Index 1 inserts at the front. Index 9 lies past the end of four rows and is refused.
    EXPECT_EQ(items.Add(9, "late", "late"), nullptr);
    items.Clear();
    EXPECT_EQ(items.Count(), 0);
    EXPECT_EQ(items.Item("front"), nullptr);
}

TEST(ListViewItems, SubItemsAreShownInTheirColumnsAlsoAfterAColumnIsRemoved)
{
    ReportList fixture;
    ListItem *item = fixture.add("/p/a.jpg", "2 KB", "10 x 20");
    QTreeWidgetItem *row = item->row();
    EXPECT_EQ(row->text(0), "a.jpg");
    EXPECT_EQ(row->text(1), "2 KB");
    EXPECT_EQ(row->text(2), "10 x 20");
    // Sub item n is shown in tree column n. The size column is right-aligned, and its header shows
    // the column text.
    EXPECT_TRUE(row->textAlignment(1) & Qt::AlignRight);
    EXPECT_EQ(fixture.list.treeWidget()->headerItem()->text(1), "Größe");

    fixture.list.ColumnHeaders().Remove(2);
    EXPECT_EQ(fixture.list.ColumnHeaders().Count(), 2);
    // After the size column is removed, the dim header moves to index 2. It keeps showing sub item
    // 2, so tree column 1 now reads "10 x 20", and a change to sub item 1 does not appear.
    EXPECT_EQ(fixture.list.ColumnHeaders().Item(2)->Text(), "Abmessungen");
    EXPECT_EQ(fixture.list.ColumnHeaders().Item("dim")->Index(), 2);
    EXPECT_EQ(row->text(1), "10 x 20"); // the column keeps showing its own sub item
    item->setSubItems(1, "3 KB");
    EXPECT_EQ(row->text(1), "10 x 20");
}

TEST(ListViewSorting, SortsByTheChosenColumnAsTextInEitherDirection)
{
    struct Case
    {
        int sortKey;
        int sortOrder;
        QStringList expected; // the names in the shown order
    };
    // Sorting compares text without case, not numbers. "10 KB" precedes "2 KB" because '1' < '2',
    // and "2 KB" precedes "20 KB" because the space sorts before '0'.
    const Case cases[] = {
        {0, 0, {"apple.jpg", "Banana.jpg", "cherry.jpg", "date.jpg"}}, // case does not count
        {0, 1, {"date.jpg", "cherry.jpg", "Banana.jpg", "apple.jpg"}},
        {1, 0, {"cherry.jpg", "apple.jpg", "date.jpg", "Banana.jpg"}}, // 10 KB before 9 KB
        {1, 1, {"Banana.jpg", "date.jpg", "apple.jpg", "cherry.jpg"}},
        {2, 0, {"cherry.jpg", "date.jpg", "Banana.jpg", "apple.jpg"}}, // equal texts keep order
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "SortKey " << c.sortKey << " SortOrder " << c.sortOrder);
        ReportList fixture;
        fixture.add("/p/cherry.jpg", "10 KB", "");
        fixture.add("/p/Banana.jpg", "9 KB", "800 x 600");
        fixture.add("/p/apple.jpg", "2 KB", "900 x 600");
        fixture.add("/p/date.jpg", "20 KB", "");
        fixture.list.setSortKey(c.sortKey);
        fixture.list.setSortOrder(c.sortOrder);
        fixture.list.setSorted(true);
        // The ListItems order and the tree's visible row order must agree.
        EXPECT_EQ(texts(fixture.list), c.expected);
        QStringList shown;
        for (int i = 0; i < fixture.list.treeWidget()->topLevelItemCount(); ++i)
            shown.append(fixture.list.treeWidget()->topLevelItem(i)->text(0));
        EXPECT_EQ(shown, c.expected);
    }
}

TEST(ListViewSorting, HeaderClicksSortAscendingDescendingAscendingAndKeepTheSelection)
{
    ReportList fixture;
    ListView &list = fixture.list;
    list.setMultiSelect(true);
    fixture.add("/p/b.jpg", "1 KB", "");
    ListItem *a = fixture.add("/p/a.jpg", "3 KB", "");
    ListItem *c = fixture.add("/p/c.jpg", "2 KB", "");
    a->setSelected(true);
    c->setSelected(true);
    // The main window's handler: each column alternates its direction, starting ascending.
    int columnSortOrder[65] = {};
    list.ColumnClick.connect([&](ColumnHeader *header) {
        const int column = header->Index() - 1;
        list.setSortOrder(columnSortOrder[column]);
        list.setSortKey(column);
        list.setSorted(true);
        columnSortOrder[column] = 1 - columnSortOrder[column];
    });
    QHeaderView *header = list.treeWidget()->header();
    const auto clickColumn = [header](int column) {
        // Pressing 5 pixels into the section, at half the header's height, lands on that column's
        // header.
        const QPoint at(header->sectionViewportPosition(column) + 5, header->height() / 2);
        sendMouse(header->viewport(), QEvent::MouseButtonPress, at);
        sendMouse(header->viewport(), QEvent::MouseButtonRelease, at);
    };
    clickColumn(0);
    EXPECT_EQ(texts(list), QStringList({"a.jpg", "b.jpg", "c.jpg"}));
    clickColumn(0);
    EXPECT_EQ(texts(list), QStringList({"c.jpg", "b.jpg", "a.jpg"}));
    clickColumn(0);
    EXPECT_EQ(texts(list), QStringList({"a.jpg", "b.jpg", "c.jpg"}));
    clickColumn(1);
    // Sorting by size as text gives 1 KB (b), 2 KB (c), 3 KB (a). The two selected rows stay
    // selected through the reordering.
    EXPECT_EQ(texts(list), QStringList({"b.jpg", "c.jpg", "a.jpg"}));
    EXPECT_EQ(list.selectedCount(), 2);
    EXPECT_TRUE(a->Selected());
    EXPECT_TRUE(c->Selected());

    // A sorted list keeps its order as rows come and texts change.
    fixture.add("/p/0.jpg", "", "");
    // The new row's empty size sorts ahead of "1 KB". Setting "99 KB" re-sorts it to the end,
    // because '9' sorts after '3'.
    EXPECT_EQ(list.ListItems().Item(1)->Text(), "0.jpg");
    list.ListItems().Item("/p/0.jpg")->setSubItems(1, "99 KB");
    EXPECT_EQ(texts(list), QStringList({"b.jpg", "c.jpg", "a.jpg", "0.jpg"}));
}

TEST(ListViewHitTest, FindsTheRowUnderAPositionInTheControlsUnits)
{
    ReportList fixture;
    fixture.add("/p/a.jpg", "1 KB", "1 x 1");
    ListItem *second = fixture.add("/p/b.jpg", "2 KB", "2 x 2");
    fixture.add("/p/c.jpg", "3 KB", "3 x 3");
    ListView &list = fixture.list;
    list.setFullRowSelect(true);
    // HitTest takes twips, the same units cellCentre returns.
    EXPECT_EQ(list.HitTest(fixture.cellCentre(second, 0).x(), fixture.cellCentre(second, 0).y()),
              second);
    const QPointF sizeCell = fixture.cellCentre(second, 2);
    EXPECT_EQ(list.HitTest(sizeCell.x(), sizeCell.y()), second);
    // 190 pixels (in twips) lies below the three rows. A negative x lies left of the control.
    EXPECT_EQ(list.HitTest(sizeCell.x(), 190 * 15), nullptr); // below the last row
    EXPECT_EQ(list.HitTest(-30, sizeCell.y()), nullptr);
    list.setFullRowSelect(false);
    EXPECT_EQ(list.HitTest(sizeCell.x(), sizeCell.y()), nullptr); // only the first column hits
}

TEST(ListViewEvents, MouseDownComesBeforeItemClickAndTheClickSelects)
{
    ReportList fixture;
    fixture.add("/p/a.jpg", "", "");
    ListItem *second = fixture.add("/p/b.jpg", "", "");
    ListView &list = fixture.list;
    list.setFullRowSelect(true);
    QStringList order;
    ListItem *hit = nullptr;
    // MouseDown passes its coordinates in the control's units, so HitTest on them finds the row
    // under the pointer.
    list.MouseDown.connect([&](int16_t &, int16_t &, float &x, float &y) {
        order.append("MouseDown");
        hit = list.HitTest(x, y);
    });
    list.ItemClick.connect([&](ListItem *item) { order.append("ItemClick " + item->Text()); });
    list.Click.connect([&] { order.append("Click"); });
    QTreeWidget *tree = list.treeWidget();
    const QPoint at = tree->visualItemRect(second->row()).center();
    sendMouse(tree->viewport(), QEvent::MouseButtonPress, at);
    sendMouse(tree->viewport(), QEvent::MouseButtonRelease, at);
    // Events come in this order: MouseDown first, then ItemClick with the row, then Click. The
    // click also makes the row the only selection.
    EXPECT_EQ(order, QStringList({"MouseDown", "ItemClick b.jpg", "Click"}));
    EXPECT_EQ(hit, second);
    EXPECT_EQ(list.SelectedItem(), second);
    EXPECT_EQ(list.selectedCount(), 1);

    // Setting nullptr clears the whole selection.
    list.setSelectedItem(nullptr);
    EXPECT_EQ(list.SelectedItem(), nullptr);
    EXPECT_EQ(list.selectedCount(), 0);
}

TEST(ListViewEvents, SelectionMovedWithTheKeysRaisesItemClick)
{
    ReportList fixture;
    ListView &list = fixture.list;
    list.setFullRowSelect(true);
    ListItem *first = fixture.add("/p/a.jpg", "", "");
    ListItem *second = fixture.add("/p/b.jpg", "", "");
    fixture.add("/p/c.jpg", "", "");
    QStringList clicked;
    list.ItemClick.connect([&](ListItem *item) { clicked.append(item->Text()); });
    QTreeWidget *tree = list.treeWidget();
    tree->setFocus();
    tree->setCurrentItem(first->row());
    // Making a row current from code raises no ItemClick.
    clicked.clear(); // made current by code: no click
    const auto press = [tree](int key) {
        QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier);
        QCoreApplication::sendEvent(tree, &event);
    };
    press(Qt::Key_Down);
    press(Qt::Key_Down);
    press(Qt::Key_Down); // at the end: nothing moves
    press(Qt::Key_Home);
    // Each key that moves the current row raises ItemClick. The third Down at the last row moves
    // nothing and adds no entry. Home returns to a.jpg.
    EXPECT_EQ(clicked, QStringList({"b.jpg", "c.jpg", "a.jpg"}));
    EXPECT_EQ(list.SelectedItem(), first);

    clicked.clear();
    list.setSelectedItem(second);
    // Selecting from code stays silent here too.
    EXPECT_TRUE(clicked.isEmpty());
}

TEST(ListViewColumns, RowsWidenTheirColumnsAndTheLastFillsTheRestWithoutAScrollBar)
{
    ReportList fixture;
    ListView &list = fixture.list;
    // An empty fourth column is added so that the last column can fill the remaining width.
    list.ColumnHeaders().Add(0, "", "");
    for (int column = 0; column < 4; ++column)
        list.setColumnWidth(column, ListViewStyle::FitContentsAndTitle);
    QTreeWidget *tree = list.treeWidget();
    const int narrowSize = list.columnWidth(1);
    // Enough rows for the vertical scroll bar, each widening the size column a little.
    ListItem *widest = nullptr;
    for (int row = 0; row < 30; ++row) {
        // The size text grows with each row: "1,30 KB", "1,31000 KB", up to "1,329000 KB" at row
        // 29. Thirty rows overflow the 200 pixel height.
        widest = fixture.add(QString("/p/%1.jpg").arg(row), QString("1,3%1 KB").arg(row * 1000),
                             "800 x 600");
        list.widenColumnsFor(widest);
    }
    QApplication::processEvents();
    EXPECT_GT(list.columnWidth(1), narrowSize);
    EXPECT_GE(list.columnWidth(1), tree->fontMetrics().horizontalAdvance(widest->SubItems(1)));
    EXPECT_TRUE(tree->verticalScrollBar()->isVisible());
    EXPECT_FALSE(tree->horizontalScrollBar()->isVisible());
    int total = 0;
    for (int column = 0; column < 4; ++column)
        total += list.columnWidth(column);
    // The last column takes exactly what the others leave, so the widths sum to the viewport width
    // with no horizontal scroll bar.
    EXPECT_EQ(total, tree->viewport()->width());

    // Fitted again once filled, the columns still leave no horizontal scroll bar.
    for (int column = 0; column < 4; ++column)
        list.setColumnWidth(column, ListViewStyle::FitContentsAndTitle);
    QApplication::processEvents();
    EXPECT_FALSE(tree->horizontalScrollBar()->isVisible());
}

TEST(ListViewColumns, WidthCodesFitContentsOrContentsAndTitle)
{
    ReportList fixture;
    ListView &list = fixture.list;
    list.ColumnHeaders().Add(0, "", "");
    list.ColumnHeaders().Item(2)->setText("A rather long column title");
    fixture.add("/p/a-file-with-a-long-name-indeed.jpg", "1", "1 x 1");
    const QFontMetrics metrics(list.treeWidget()->font());

    ASSERT_TRUE(list.setColumnWidth(0, ListViewStyle::FitContents));
    EXPECT_GE(list.columnWidth(0), metrics.horizontalAdvance("a-file-with-a-long-name-indeed.jpg"));
    ASSERT_TRUE(list.setColumnWidth(1, ListViewStyle::FitContents));
    const int contentOnly = list.columnWidth(1);
    // FitContents measures only the cells, so the column stays narrower than its long title.
    // FitContentsAndTitle also fits the title.
    EXPECT_LT(contentOnly, metrics.horizontalAdvance("A rather long column title"));
    ASSERT_TRUE(list.setColumnWidth(1, ListViewStyle::FitContentsAndTitle));
    EXPECT_GE(list.columnWidth(1), metrics.horizontalAdvance("A rather long column title"));
    ASSERT_TRUE(list.setColumnWidth(2, 40));
    EXPECT_EQ(list.columnWidth(2), 40);
    // A plain width is in pixels: 40 pixels read back as 600 twips on the header.
    EXPECT_DOUBLE_EQ(list.ColumnHeaders().Item(3)->Width(), 600.0); // twips

    // The last column fills what the others leave.
    ASSERT_TRUE(list.setColumnWidth(3, ListViewStyle::FitContentsAndTitle));
    int total = 0;
    for (int column = 0; column < 4; ++column)
        total += list.columnWidth(column);
    // The fitted last column leaves the total at least the contents width minus the vertical
    // scroll bar.
    EXPECT_GE(total, list.treeWidget()->contentsRect().width() -
                         list.treeWidget()->verticalScrollBar()->width());

    // Column 4 does not exist, and -1 is refused as a column. A width of -3 is also refused.
    EXPECT_FALSE(list.setColumnWidth(4, 50));
    EXPECT_FALSE(list.setColumnWidth(-1, 50));
    EXPECT_FALSE(list.setColumnWidth(0, -3));
    list.ColumnHeaders().Item(1)->setWidth(1500);
    // A header width of 1500 twips is 100 pixels.
    EXPECT_EQ(list.columnWidth(0), 100);
}

TEST(ListViewStyle, ExtendedStyleBitsReturnThePreviousBitsAndDriveTheProperties)
{
    Form form;
    ListView list(&form, "lv");
    EXPECT_EQ(list.extendedStyle(), 0);
    // Setting full-row select on a list without extended styles reports the previous 0.
    EXPECT_EQ(list.setExtendedStyle(list.extendedStyle() | ListViewStyle::FullRowSelect), 0);
    // The return value is the bits before the call, so the second call reports the FullRowSelect
    // set by the first.
    EXPECT_EQ(list.setExtendedStyle(list.extendedStyle() | ListViewStyle::FullRowSelect),
              ListViewStyle::FullRowSelect);
    EXPECT_TRUE(list.FullRowSelect());
    list.setGridLines(true);
    EXPECT_EQ(list.extendedStyle(), ListViewStyle::FullRowSelect | ListViewStyle::GridLines);
    // The second argument limits which bits change: only GridLines is cleared, FullRowSelect
    // stays, and the return holds both previous bits.
    EXPECT_EQ(list.setExtendedStyle(0, ListViewStyle::GridLines), 0x21);
    EXPECT_FALSE(list.GridLines());
    EXPECT_TRUE(list.FullRowSelect());
    // Without a limit, all bits are replaced, so FullRowSelect goes.
    list.setExtendedStyle(0x4); // bits without a meaning here are kept
    EXPECT_EQ(list.extendedStyle(), 0x4);
    EXPECT_FALSE(list.FullRowSelect());
}

TEST(ListViewDrop, DroppedFilesRaiseOLEDragDropWithTheirPathsInOrder)
{
    ReportList fixture;
    ListView &list = fixture.list;
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // The two file names are never created, and the directory is listed too. Whether a URL is
    // listed depends on it being local, not on the file existing.
    const QStringList paths = {dir.filePath("z.jpg"), dir.filePath("a b.png"), dir.path()};
    QList<QUrl> urls;
    for (const QString &path : paths)
        urls.append(QUrl::fromLocalFile(path));
    urls.append(QUrl("https://example.invalid/remote.jpg")); // no local file: not listed

    int drops = 0;
    DataObject received;
    float dropX = -1;
    list.OLEDragDrop.connect(
        [&](const DataObject &data, int32_t &effect, int16_t, int16_t, float x, float) {
            ++drops;
            received = data;
            dropX = x;
            EXPECT_EQ(effect, 1);
        });
    const auto drop = [&list](QMimeData *mime) {
        QWidget *viewport = list.treeWidget()->viewport();
        const QPointF at(20, 10);
        // The enter event is sent before the drop, as in a real drag, and its acceptance shows
        // whether the list takes drops.
        QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, mime, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(viewport, &enter);
        QDropEvent event(at, Qt::CopyAction, mime, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(viewport, &event);
        return enter.isAccepted();
    };
    QMimeData files;
    files.setUrls(urls);

    // In drop mode 0, the enter is refused and OLEDragDrop does not fire.
    EXPECT_FALSE(drop(&files)); // OLEDropMode 0 takes no drops
    EXPECT_EQ(drops, 0);

    list.setOLEDropMode(1);
    EXPECT_TRUE(drop(&files));
    ASSERT_EQ(drops, 1);
    EXPECT_TRUE(received.GetFormat(DataObject::FormatFiles));
    // The paths arrive in URL order and without the remote URL. The effect passed to the handler
    // is 1.
    EXPECT_EQ(received.Files, paths);
    const QWidget *viewport = list.treeWidget()->viewport();
    // The drop x is the viewport point mapped to tree coordinates, in twips.
    EXPECT_FLOAT_EQ(dropX, float(viewport->mapTo(list.treeWidget(), QPoint(20, 10)).x() * 15));

    QMimeData text;
    text.setText("no files here");
    // A drop without URLs still raises the event, carrying text and no files.
    drop(&text);
    ASSERT_EQ(drops, 2);
    EXPECT_FALSE(received.GetFormat(DataObject::FormatFiles));
    EXPECT_TRUE(received.GetFormat(DataObject::FormatText));
}

TEST(ListViewIcons, RowsShowTheirImagesFromTheSmallIconsList)
{
    ReportList fixture;
    ListView &list = fixture.list;
    Form &form = fixture.form;
    ImageList images(&form, "img");
    QImage red(16, 16, QImage::Format_ARGB32_Premultiplied);
    red.fill(Qt::red);
    images.ListImages().Add(Picture(red), "PIC");
    images.ListImages().Add(Picture(red), "ERR");
    list.setSmallIcons(&images);
    // A row's icon is looked up by key in the small icons list. A row given no icon has none.
    ListItem *line = list.ListItems().Add(0, "", "Bearbeite Bild : a.jpg", {}, "PIC");
    ListItem *plain = list.ListItems().Add(0, "", "no icon");
    // An int picks the image by 1-based index, here ERR.
    ListItem *byIndex = list.ListItems().Add(0, "", "by index", {}, 2);
    EXPECT_FALSE(line->row()->icon(0).isNull());
    EXPECT_TRUE(plain->row()->icon(0).isNull());
    EXPECT_FALSE(byIndex->row()->icon(0).isNull());
    // An unknown key leaves the row without an icon.
    plain->setSmallIcon("missing");
    EXPECT_TRUE(plain->row()->icon(0).isNull());
    EXPECT_EQ(list.SmallIcons(), &images);

    // Locked lists stay attached.
    ImageList other(&form, "other");
    list.setImageListsLocked(true);
    // While the image lists are locked, assigning another list is ignored.
    list.setSmallIcons(&other);
    EXPECT_EQ(list.SmallIcons(), &images);
    list.setImageListsLocked(false);
    // Detaching the list clears the icons already shown on rows.
    list.setSmallIcons(nullptr);
    EXPECT_TRUE(line->row()->icon(0).isNull());
    // fromWindow maps the native handle back to the ListView.
    EXPECT_EQ(ListView::fromWindow(list.hWnd()), &list);
}

TEST(ListViewDesign, FormFileCreatesTheListWithItsColumnsAndImageList)
{
    Form form;
    // createControl builds a control from its type name on the form, as loading a form file would.
    ImageList *images =
        qobject_cast<ImageList *>(createControl("ImageList", nullptr, &form, "img"));
    ASSERT_NE(images, nullptr);
    QImage blue(16, 16, QImage::Format_ARGB32_Premultiplied);
    blue.fill(Qt::blue);
    images->ListImages().Add(Picture(blue), "INF");
    auto *list = qobject_cast<ListView *>(createControl("ListView", nullptr, &form, "lvStat"));
    ASSERT_NE(list, nullptr);
    QJsonObject design{
        {"View", 3},
        {"FullRowSelect", true},
        {"SmallIcons", "img"},
        {"ColumnHeaders", QJsonArray{QJsonObject{{"Text", "Status"}, {"Width", 1500}}}}};
    // "img" in the design data is resolved by name to the form's ImageList. The column width of
    // 1500 twips becomes 100 pixels.
    list->readProperties(PropertyBag(design));
    EXPECT_EQ(list->View(), 3);
    EXPECT_TRUE(list->FullRowSelect());
    ASSERT_EQ(list->ColumnHeaders().Count(), 1);
    EXPECT_EQ(list->ColumnHeaders().Item(1)->Text(), "Status");
    EXPECT_EQ(list->columnWidth(0), 100);
    EXPECT_EQ(list->SmallIcons(), images);
    ListItem *line = list->ListItems().Add(0, "", "Bearbeitung abgeschlossen", {}, "INF");
    EXPECT_FALSE(line->row()->icon(0).isNull());
    // The same state is reachable through the meta-object, as a property, a collection object and
    // an invokable Clear.
    EXPECT_EQ(list->property("View").toInt(), 3);
    EXPECT_EQ(list->property("ListItems").value<QObject *>(), &list->ListItems());
    EXPECT_TRUE(QMetaObject::invokeMethod(&list->ListItems(), "Clear"));
    EXPECT_EQ(list->ListItems().Count(), 0);
}

} // namespace
