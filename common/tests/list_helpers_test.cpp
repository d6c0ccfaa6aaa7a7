// List helpers: selecting by item data through members by name (combo box, list box, an
// input-line-like object, objects without the members), and the list-view helpers.
#include "common/list_helpers.h"

#include "platform/forms/combo_box.h"
#include "platform/forms/form.h"
#include "platform/forms/image_list.h"
#include "platform/forms/list_box.h"
#include "platform/forms/list_view.h"

#include <QApplication>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace forms;

// What the input-line control offers for SelectListItemByData: the list members by name, with
// its own integer types, and no widget behind them.
class LineInputLike : public QObject
{
    Q_OBJECT
    Q_PROPERTY(qint32 ListCount READ ListCount)
    Q_PROPERTY(qint32 ListIndex READ ListIndex WRITE setListIndex)
    Q_PROPERTY(qint32 TopIndex READ TopIndex WRITE setTopIndex)

public:
    // The item data the helper compares with; ListCount reports its size.
    std::vector<qint32> data;
    qint32 listIndex = -1;
    qint32 topIndex = 0;
    // Records the names of the properties written, in order, so a test can see ListIndex set
    // before TopIndex and no writes when nothing matches.
    std::vector<QString> writes;

    qint32 ListCount() const { return qint32(data.size()); }
    qint32 ListIndex() const { return listIndex; }
    void setListIndex(qint32 index)
    {
        listIndex = index;
        writes.push_back(QStringLiteral("ListIndex"));
    }
    qint32 TopIndex() const { return topIndex; }
    void setTopIndex(qint32 index)
    {
        topIndex = index;
        writes.push_back(QStringLiteral("TopIndex"));
    }
    // Q_INVOKABLE puts ItemData in the meta-object, so it can be called by name like the
    // properties above.
    Q_INVOKABLE qint32 ItemData(qint32 index) const { return data.at(size_t(index)); }
};

// Has ListCount but nothing to compare with.
class CountOnly : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int ListCount READ ListCount)

public:
    // A count with no ItemData gives the helper nothing to compare, so the result must be -1.
    int ListCount() const { return 3; }
};

// A shown form with a combo box and a short list box, both holding 30 entries whose item data
// are 5, 7, 7 and then 100, 101, ... so that an entry can be scrolled to the top.
struct Lists : ::testing::Test
{
    Form form;
    ComboBox combo{&form, "cbo"};
    ListBox list{&form, "lst"};

    void SetUp() override
    {
        form.resize(400, 300);
        // Sizes are written as pixel counts times 15. The list box is too short to show all 30
        // entries at once, so TopIndex can move.
        combo.Move(0, 0, 200 * 15, 25 * 15);
        combo.setStyle(2);
        list.Move(0, 40 * 15, 200 * 15, 80 * 15);
        const int data[] = {5, 7, 7};
        for (int i = 0; i < 30; ++i) {
            // Entries 0 to 2 get 5, 7, 7, and each entry i from 3 on gets 100 + i, so the data 120
            // sits at index 20.
            const int value = i < 3 ? data[i] : 100 + i;
            combo.AddItem(QStringLiteral("Eintrag %1").arg(i));
            combo.setItemData(combo.NewIndex(), value);
            list.AddItem(QStringLiteral("Eintrag %1").arg(i));
            list.setItemData(list.NewIndex(), value);
        }
        // The form is shown and pending events are handled so that the lists are laid out before
        // the tests scroll them.
        form.show();
        QApplication::processEvents();
    }
};

TEST_F(Lists, SelectsTheFirstMatchAndMakesItTheTopEntry)
{
    // The second 7 at index 2 is skipped: the first match wins and becomes the top entry.
    EXPECT_EQ(SelectListItemByData(&combo, 7), 1);
    EXPECT_EQ(combo.ListIndex(), 1);
    EXPECT_EQ(combo.TopIndex(), 1);

    EXPECT_EQ(SelectListItemByData(&list, 7), 1);
    EXPECT_EQ(list.ListIndex(), 1);
    EXPECT_EQ(list.TopIndex(), 1);

    EXPECT_EQ(SelectListItemByData(&combo, 120), 20);
    EXPECT_EQ(combo.ListIndex(), 20);
    EXPECT_EQ(combo.TopIndex(), 20);
    EXPECT_EQ(SelectListItemByData(&list, 120), 20);
    EXPECT_EQ(list.ListIndex(), 20);
    EXPECT_EQ(list.TopIndex(), 20);
}

TEST_F(Lists, NoMatchChangesNothing)
{
    combo.setListIndex(4);
    list.setListIndex(4);
    list.setTopIndex(3);
    // Counting clicks shows that a search without a match fires none.
    int clicks = 0;
    combo.Click.connect([&clicks] { ++clicks; });
    list.Click.connect([&clicks] { ++clicks; });

    EXPECT_EQ(SelectListItemByData(&combo, 9), -1);
    EXPECT_EQ(SelectListItemByData(&list, 9), -1);
    EXPECT_EQ(combo.ListIndex(), 4);
    EXPECT_EQ(list.ListIndex(), 4);
    EXPECT_EQ(list.TopIndex(), 3);
    EXPECT_EQ(clicks, 0);
}

TEST_F(Lists, EmptyListGivesMinusOne)
{
    combo.Clear();
    EXPECT_EQ(SelectListItemByData(&combo, 5), -1);
}

TEST(SelectListItemByData, ReachesAnyObjectWithTheMembersByName)
{
    LineInputLike line;
    line.data = {5, 7, 7, -3};
    // -3 sits at index 3; the helper sets ListIndex first and then TopIndex, all through the
    // properties.
    EXPECT_EQ(SelectListItemByData(&line, -3), 3);
    EXPECT_EQ(line.listIndex, 3);
    EXPECT_EQ(line.topIndex, 3);
    EXPECT_EQ(line.writes, (std::vector<QString>{"ListIndex", "TopIndex"}));

    line.writes.clear();
    EXPECT_EQ(SelectListItemByData(&line, 9), -1);
    EXPECT_TRUE(line.writes.empty());
}

TEST(SelectListItemByData, ObjectsWithoutTheMembersGiveMinusOne)
{
    QObject plain;
    CountOnly countOnly;
    EXPECT_EQ(SelectListItemByData(&plain, 0), -1);
    EXPECT_EQ(SelectListItemByData(&countOnly, 0), -1);
    EXPECT_EQ(SelectListItemByData(nullptr, 0), -1);
}

// A report-view list on a shown form with three narrow columns.
struct Report : ::testing::Test
{
    Form form;
    ListView view{&form, "lv"};

    void SetUp() override
    {
        form.resize(600, 300);
        view.Move(0, 0, 500 * 15, 200 * 15);
        // View 3 is the report view the column helpers act on; a later test shows that view 0 is
        // ignored.
        view.setView(3);
        view.ColumnHeaders().Add(0, "name", "Datei", 20 * 15);
        view.ColumnHeaders().Add(0, "size", "Größe", 20 * 15);
        view.ColumnHeaders().Add(0, "dim", "Abmessungen der Bilder", 20 * 15);
        form.show();
        QApplication::processEvents();
    }

    void addRow(const QString &name, const QString &size, const QString &dimensions)
    {
        // Key and text are both the name; the size and the dimensions go into sub-items 1 and 2.
        ListItem *item = view.ListItems().Add(0, name, name);
        item->setSubItems(1, size);
        item->setSubItems(2, dimensions);
    }

    std::vector<int> widths()
    {
        std::vector<int> result;
        // columnWidth counts columns from 0, while AutoSizeColumns numbers them from 1, as the
        // tests below show.
        for (int column = 0; column < view.ColumnHeaders().Count(); ++column)
            result.push_back(view.columnWidth(column));
        return result;
    }
};

TEST_F(Report, AutoSizeAllColumnsFitsTheContents)
{
    addRow("ein_recht_langer_dateiname_fuer_die_spalte.jpg", "1", "x");
    // Column -1 sizes every column, mode -1 fits the contents only, and the helper returns 1.
    const QVariant result = AutoSizeColumns(&view, -1, -1);
    EXPECT_EQ(result, QVariant(1));
    const std::vector<int> fitted = widths();
    EXPECT_GT(fitted[0], 200); // the long name
    EXPECT_LT(fitted[1], 40);  // "1"
    EXPECT_LT(fitted[2], 40);  // "x", its long title does not count with -1

    // -2 also fits the titles; the last column takes the rest of the list.
    AutoSizeColumns(&view, -1, -2);
    const std::vector<int> withTitles = widths();
    EXPECT_EQ(withTitles[0], fitted[0]);
    EXPECT_GT(withTitles[1], fitted[1]);
    // With -2 the last column is at least as wide as the viewport left over after the first two
    // columns.
    EXPECT_GE(withTitles[2],
              view.treeWidget()->viewport()->width() - withTitles[0] - withTitles[1]);
    EXPECT_TRUE(view.Visible());

    // Longer content makes the column wider again.
    addRow("b.jpg", "12345678901234567890", "y");
    // Column number 2 is columnWidth(1); the first column keeps its width.
    AutoSizeColumns(&view, 2, -1);
    EXPECT_GT(view.columnWidth(1), withTitles[1]);
    EXPECT_EQ(view.columnWidth(0), withTitles[0]);
}

TEST_F(Report, AutoSizeColumnsIgnoresOtherViewsAndColumnsAndKeepsAHiddenListHidden)
{
    addRow("ein_recht_langer_dateiname_fuer_die_spalte.jpg", "1", "x");
    const std::vector<int> before = widths();
    // 0, 4 and -5 name no column, so no width changes.
    for (const int column : {0, 4, -5}) {
        AutoSizeColumns(&view, column, -1);
        EXPECT_EQ(widths(), before) << column;
    }
    view.setView(0);
    AutoSizeColumns(&view, -1, -1);
    view.setView(3);
    EXPECT_EQ(widths(), before);

    view.setVisible(false);
    // A hidden list still has its columns sized and gets 1 back, but it is not made visible.
    EXPECT_EQ(AutoSizeColumns(&view, 1, -1), QVariant(1));
    EXPECT_FALSE(view.Visible());
    EXPECT_GT(view.columnWidth(0), before[0]);

    EXPECT_FALSE(AutoSizeColumns(nullptr, -1, -2).isValid());
}

TEST_F(Report, ExtendedStyleAnswersWhetherAnyBitWasSetBefore)
{
    struct Step
    {
        bool (*helper)(ListView *, bool);
        bool enable;
        bool expectedResult;
        int styleAfter;
    };
    // Each result says whether the style had any bit set before the call. With full-row select as
    // 0x20 and grid lines as 0x01, clearing full-row select from 0x21 still answers true.
    const Step steps[] = {
        {SetFullRowSelect, true, false, 0x20}, // sets the bit, but the style was 0
        {SetFullRowSelect, true, true, 0x20},  {SetGridLines, true, true, 0x21},
        {SetFullRowSelect, false, true, 0x01}, {SetGridLines, false, true, 0x00},
        {SetGridLines, false, false, 0x00},
    };
    for (size_t i = 0; i < std::size(steps); ++i) {
        EXPECT_EQ(steps[i].helper(&view, steps[i].enable), steps[i].expectedResult) << i;
        EXPECT_EQ(view.extendedStyle(), steps[i].styleAfter) << i;
    }
    EXPECT_TRUE(view.FullRowSelect() == false && view.GridLines() == false);
    EXPECT_FALSE(SetGridLines(nullptr, true));
}

TEST_F(Report, SelectedCountAndClearing)
{
    view.setMultiSelect(true);
    for (int i = 0; i < 4; ++i)
        addRow(QStringLiteral("%1.jpg").arg(i), "1", "x");
    EXPECT_EQ(ListViewSelectedCount(&view), 0);
    // ListItems counts from 1: items 2 and 4 are the second and fourth rows.
    view.ListItems().Item(2)->setSelected(true);
    view.ListItems().Item(4)->setSelected(true);
    EXPECT_EQ(ListViewSelectedCount(&view), 2);

    ClearListItems(&view);
    EXPECT_EQ(view.ListItems().Count(), 0);
    EXPECT_EQ(ListViewSelectedCount(&view), 0);
    ClearListItems(nullptr);
    EXPECT_EQ(ListViewSelectedCount(nullptr), 0);
}

TEST_F(Report, SetItemAndImageListsThroughTheWindow)
{
    ImageList images{&form, "img"};
    QImage red(16, 16, QImage::Format_ARGB32_Premultiplied);
    red.fill(Qt::red);
    images.ListImages().Add(Picture(red));
    images.ListImages().Add(Picture(red));
    addRow("a.jpg", "1", "x");
    addRow("b.jpg", "1", "x");

    // ListViewSetImageList returns the list it replaces: none the first time, then the one set
    // before.
    EXPECT_EQ(ListViewSetImageList(view.hWnd(), &images, LVSIL_SMALL), nullptr);
    EXPECT_EQ(ListViewSetImageList(view.hWnd(), nullptr, LVSIL_SMALL), &images);
    EXPECT_EQ(view.SmallIcons(), nullptr);
    EXPECT_EQ(ListViewSetImageList(view.hWnd(), &images, 2), nullptr);
    // While the image lists are locked, setting the normal list has no effect.
    view.setImageListsLocked(true);
    ListViewSetImageList(view.hWnd(), &images, LVSIL_NORMAL);
    EXPECT_EQ(view.Icons(), nullptr);
    view.setImageListsLocked(false);

    LVITEM item;
    item.mask = LVIF_IMAGE | LVIF_STATE;
    item.iItem = 1;
    item.iImage = 1;
    item.stateMask = LVIS_SELECTED;
    item.state = LVIS_SELECTED;
    // LVITEM counts from 0 and ListItems from 1. iItem 1 reaches Item(2), and iImage 1 becomes
    // icon 2 for both the small and the normal icon; the state mask selects only that item.
    EXPECT_TRUE(ListViewSetItem(view.hWnd(), item));
    EXPECT_EQ(view.ListItems().Item(2)->SmallIcon(), QVariant(2));
    EXPECT_EQ(view.ListItems().Item(2)->Icon(), QVariant(2));
    EXPECT_TRUE(view.ListItems().Item(2)->Selected());
    EXPECT_FALSE(view.ListItems().Item(1)->Selected());

    item.iItem = 2;
    // With two rows, 2 and -1 are out of range. A null window or a widget that is no list view
    // also gives false.
    EXPECT_FALSE(ListViewSetItem(view.hWnd(), item));
    item.iItem = -1;
    EXPECT_FALSE(ListViewSetItem(view.hWnd(), item));
    item.iItem = 0;
    EXPECT_FALSE(ListViewSetItem(nullptr, item));
    QWidget plain;
    EXPECT_FALSE(ListViewSetItem(&plain, item));
}

TEST(ListBoxAddString, ReturnsTheNewEntrysPosition)
{
    Form form;
    ListBox list{&form, "lst"};
    // In a sorted list the result is the sorted position: "Anfang" goes before "Mitte" at 0, and
    // "Zuletzt" lands at 2.
    list.setSorted(true);
    EXPECT_EQ(ListBoxAddString(&list, "Mitte"), 0);
    EXPECT_EQ(ListBoxAddString(&list, "Anfang"), 0);
    EXPECT_EQ(ListBoxAddString(&list, "Zuletzt"), 2);
    EXPECT_EQ(list.List(1), "Mitte");
    EXPECT_EQ(ListBoxAddString(nullptr, "x"), -1);
}

TEST(ObjectTests, SetAndNothing)
{
    QObject object;
    EXPECT_TRUE(IsObjectSet(&object));
    EXPECT_FALSE(IsObjectNothing(&object));
    EXPECT_FALSE(IsObjectSet(nullptr));
    EXPECT_TRUE(IsObjectNothing(nullptr));
}

} // namespace

#include "list_helpers_test.moc"
