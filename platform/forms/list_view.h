// platform/forms: the ListView control of the common controls, a thin wrapper over a QTreeWidget
// that shows the report view (View 3; the other views show the items' texts in one column).
//
// Rows are ListItems (1-based, in the order shown), columns ColumnHeaders. A sorted list
// (Sorted, SortKey = the sub item index to sort by, SortOrder 0 ascending / 1 descending) keeps
// its rows in order as they are added or their texts change; texts compare as texts, without
// regard to case, and rows with equal texts keep their order. Icons come from the image lists
// SmallIcons (report view) and Icons.
//
// The members the list helpers reach through the classic window messages are extendedStyle /
// setExtendedStyle (LVS_EX_GRIDLINES 1, LVS_EX_FULLROWSELECT 0x20), setColumnWidth with a width
// in pixels or the codes -1 (fit the contents) and -2 (fit contents and title; the last column
// also fills the rest of the list), and selectedCount.
#pragma once

#include "platform/forms/column_header.h"
#include "platform/forms/control.h"
#include "platform/forms/font.h"
#include "platform/forms/list_item.h"

#include <QPointer>
#include <QStringList>

#include <cstdint>
#include <functional>

class QTreeWidget;

namespace forms {

class ImageList;

// What a drop brings (the classic DataObject): a list of files, a text, or both.
struct DataObject
{
    static constexpr int FormatText = 1;
    static constexpr int FormatFiles = 15;

    QStringList Files; // local paths, in the order dropped
    QString text;
    bool hasText = false;

    bool GetFormat(int format) const
    {
        return (format == FormatFiles && !Files.isEmpty()) || (format == FormatText && hasText);
    }
};

namespace ListViewStyle {
constexpr int GridLines = 0x1;
constexpr int FullRowSelect = 0x20;
constexpr int FitContents = -1;         // LVSCW_AUTOSIZE
constexpr int FitContentsAndTitle = -2; // LVSCW_AUTOSIZE_USEHEADER
} // namespace ListViewStyle

class ListView : public Control
{
    Q_OBJECT
    Q_CLASSINFO("ControlType", "ListView")
    Q_PROPERTY(int View READ View WRITE setView)
    Q_PROPERTY(bool Sorted READ Sorted WRITE setSorted)
    Q_PROPERTY(int SortKey READ SortKey WRITE setSortKey)
    Q_PROPERTY(int SortOrder READ SortOrder WRITE setSortOrder)
    Q_PROPERTY(bool MultiSelect READ MultiSelect WRITE setMultiSelect)
    Q_PROPERTY(bool GridLines READ GridLines WRITE setGridLines)
    Q_PROPERTY(bool FullRowSelect READ FullRowSelect WRITE setFullRowSelect)
    Q_PROPERTY(bool HideColumnHeaders READ HideColumnHeaders WRITE setHideColumnHeaders)
    Q_PROPERTY(int OLEDropMode READ OLEDropMode WRITE setOLEDropMode)
    Q_PROPERTY(uint BackColor READ BackColor WRITE setBackColor)
    Q_PROPERTY(uint ForeColor READ ForeColor WRITE setForeColor)
    Q_PROPERTY(forms::Font Font READ Font WRITE setFont)
    Q_PROPERTY(QObject *ListItems READ listItemsObject)
    Q_PROPERTY(QObject *ColumnHeaders READ columnHeadersObject)
    Q_PROPERTY(QObject *SelectedItem READ selectedItemObject)
    Q_PROPERTY(QObject *SmallIcons READ smallIconsObject)
    Q_PROPERTY(QObject *Icons READ iconsObject)

public:
    ListView(ControlContainer *container, const QString &name, int index = -1);
    ~ListView() override;

    // The list view that shows itself in a widget (its hWnd), or nullptr.
    static ListView *fromWindow(const QWidget *window);

    // 0 icon, 1 small icon, 2 list, 3 report.
    int View() const { return view_; }
    void setView(int view);
    bool Sorted() const { return sorted_; }
    void setSorted(bool sorted);
    int SortKey() const { return sortKey_; }
    void setSortKey(int key);
    int SortOrder() const { return sortOrder_; }
    void setSortOrder(int order);
    // How two texts of a column compare in a sort (less than, equal to or greater than 0);
    // without one, texts compare as texts without regard to case.
    using SortComparison = std::function<int(int column, const QString &, const QString &)>;
    void setSortComparison(SortComparison comparison);
    bool MultiSelect() const { return multiSelect_; }
    void setMultiSelect(bool multiSelect);
    bool GridLines() const { return (extendedStyle_ & ListViewStyle::GridLines) != 0; }
    void setGridLines(bool on);
    bool FullRowSelect() const { return (extendedStyle_ & ListViewStyle::FullRowSelect) != 0; }
    void setFullRowSelect(bool on);
    bool HideColumnHeaders() const { return hideColumnHeaders_; }
    void setHideColumnHeaders(bool hide);
    // 0 none, 1 manual: drops raise OLEDragDrop.
    int OLEDropMode() const { return oleDropMode_; }
    void setOLEDropMode(int mode);
    uint BackColor() const { return backColor_; }
    void setBackColor(uint color);
    uint ForeColor() const { return foreColor_; }
    void setForeColor(uint color);
    forms::Font Font() const { return font_; }
    void setFont(const forms::Font &font);

    forms::ListItems &ListItems() { return items_; }
    forms::ColumnHeaders &ColumnHeaders() { return columns_; }

    // The focused row when it is selected, else the first selected row; nullptr when none is.
    ListItem *SelectedItem() const;
    // Selects the row alone and gives it the focus; nullptr clears the selection.
    void setSelectedItem(ListItem *item);

    ImageList *SmallIcons() const;
    void setSmallIcons(ImageList *images);
    ImageList *Icons() const;
    void setIcons(ImageList *images);
    // While locked, assigning image lists has no effect (shared lists stay attached).
    void setImageListsLocked(bool locked) { imageListsLocked_ = locked; }
    bool imageListsLocked() const { return imageListsLocked_; }

    // The row at a position in the control's units (as the mouse events give them), or nullptr.
    // Without full-row select only the first column hits.
    Q_INVOKABLE ListItem *HitTest(double x, double y);
    // Paints the list at once.
    Q_INVOKABLE void Refresh();

    QWidget *hWnd() const { return widget(); }
    QTreeWidget *treeWidget() const { return tree_; }

    // The extended-style bits. setExtendedStyle sets the bits of mask (0: all bits) to those of
    // style and returns the previous bits.
    int extendedStyle() const { return extendedStyle_; }
    int setExtendedStyle(int style, int mask = 0);
    // A zero-based column's width in pixels, or a fit code. False for a column that does not exist.
    bool setColumnWidth(int column, int width);
    int columnWidth(int column) const;
    // Widens every column that is too narrow for the item's texts (none is narrowed), and lets
    // the last column fill what the others leave: a list that grows row by row shows each value
    // whole before its columns are fitted again.
    void widenColumnsFor(ListItem *item);
    // The width the item's cell needs in a zero-based column (text and icon), in pixels.
    int itemWidth(ListItem *item, int column) const;
    // The width the columns have without a horizontal scroll bar.
    int columnSpace() const;
    int selectedCount() const;

    // Design data: the plain properties, SmallIcons / Icons as the names of image lists of the
    // same host, and ColumnHeaders as an array of {Text, Width, Alignment, Key, Tag}.
    void readProperties(const PropertyBag &bag) override;

    Event<ListItem *> ItemClick;
    Event<ColumnHeader *> ColumnClick;
    // Data, Effect (in: copy 1; a handler may change it), Button, Shift, X, Y.
    Event<const DataObject &, int32_t &, int16_t, int16_t, float, float> OLEDragDrop;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    friend class forms::ListItem;
    friend class forms::ListItems;
    friend class forms::ColumnHeader;
    friend class forms::ColumnHeaders;
    class Delegate;

    QObject *listItemsObject() { return &items_; }
    QObject *columnHeadersObject() { return &columns_; }
    QObject *selectedItemObject() const { return SelectedItem(); }
    QObject *smallIconsObject() const;
    QObject *iconsObject() const;

    // Calls from the items and columns.
    void itemAdded(ListItem *item, int position);
    void itemTextChanged(ListItem *item, int subItemIndex);
    void refreshIcon(ListItem *item);
    void columnsChanged();
    void columnInserted(int position, double width);
    void columnRemoved(int position);
    double columnWidthUnits(int column) const;
    void setColumnWidthUnits(int column, double width);
    // Puts the rows in order when a sort is due (the collection's order is the shown order).
    void ensureSorted();

    void refreshRow(ListItem *item);
    void refreshAllRows();
    void applyColumns(const QList<int> &widths);
    void applyView();
    void applyAppearance();
    void watchImageList(QPointer<ImageList> &slot, ImageList *images);
    void requestSort();
    void sortNow();
    bool handleDrop(QEvent *event);
    QString sortText(const ListItem *item) const;

    QTreeWidget *tree_;
    forms::ListItems items_;
    forms::ColumnHeaders columns_;
    QPointer<ImageList> smallIcons_;
    QPointer<ImageList> icons_;
    QString smallIconsName_;
    QString iconsName_;
    bool imageListsLocked_ = false;
    int view_ = 0;
    bool sorted_ = false;
    int sortKey_ = 0;
    int sortOrder_ = 0;
    SortComparison sortComparison_;
    bool sortDue_ = false;
    bool multiSelect_ = false;
    bool hideColumnHeaders_ = false;
    int extendedStyle_ = 0;
    int oleDropMode_ = 0;
    uint backColor_ = 0x80000005u;
    uint foreColor_ = 0x80000008u;
    forms::Font font_;
};

} // namespace forms
