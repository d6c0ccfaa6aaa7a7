// common: small helpers for list-like controls. The list-view helpers take the runtime's
// ListView (or its window, the widget that ListView::hWnd returns); SelectListItemByData reaches
// its list only through members by name (ListCount, ItemData, ListIndex, TopIndex), so it serves
// combo boxes, list boxes and the input-line control alike.
//
// Every helper takes a null control (or a window that shows no list view) as "nothing to do" and
// answers with its failure value.
#pragma once

#include <QString>
#include <QVariant>

#include <cstdint>

class QObject;
class QWidget;

namespace forms {
class ImageList;
class ListBox;
class ListView;
} // namespace forms

// The item fields of a list-view row update (the classic LVITEM): which fields apply (mask),
// the zero-based row (iItem) and sub item (iSubItem, only 0: the row itself), its state bits and
// the bits of stateMask that apply, and the zero-based image index (iImage) into the list
// view's image lists (the small icon and the icon of the row both take it).
struct LVITEM
{
    uint32_t mask = 0;
    int32_t iItem = 0;
    int32_t iSubItem = 0;
    uint32_t state = 0;
    uint32_t stateMask = 0;
    int32_t iImage = 0;
};

constexpr uint32_t LVIF_IMAGE = 0x2;
constexpr uint32_t LVIF_STATE = 0x8;
constexpr uint32_t LVIS_SELECTED = 0x2;
// The overlay bits of a row's state. A row's overlay is drawn into the image itself on this
// platform (the system image list hands out overlaid images of their own), so ListViewSetItem
// accepts and ignores these bits.
constexpr uint32_t LVIS_OVERLAYMASK = 0xF00;

// Image list kinds of ListViewSetImageList.
constexpr int32_t LVSIL_NORMAL = 0;
constexpr int32_t LVSIL_SMALL = 1;

constexpr int32_t LVS_EX_GRIDLINES = 0x1;
constexpr int32_t LVS_EX_FULLROWSELECT = 0x20;

// Goes through the entries 0 .. ListCount - 1 of the list and returns the first index whose
// ItemData equals itemData; that entry becomes the list's ListIndex and then its TopIndex
// (selected and scrolled to the top). -1, with nothing changed, when no entry matches or the
// list lacks ListCount or ItemData. A missing ListIndex or TopIndex is skipped.
int32_t SelectListItemByData(QObject *list, int32_t itemData);

// Removes every row of the list view.
void ClearListItems(forms::ListView *listView);

// Applies the fields of item that its mask names to the row item.iItem of the list view shown in
// window: LVIF_IMAGE sets the row's small icon and icon to the image item.iImage, LVIF_STATE the
// selection bit where stateMask has it. True when the row exists (and the sub item is 0).
bool ListViewSetItem(QWidget *window, const LVITEM &item);

// Makes imageList (nullptr: none) the list view's small (LVSIL_SMALL) or normal (LVSIL_NORMAL)
// image list and returns the list it had before. A list view whose image lists are locked keeps
// its lists. nullptr, and nothing changed, for another kind or a window without a list view.
forms::ImageList *ListViewSetImageList(QWidget *window, forms::ImageList *imageList, int32_t kind);

// The number of selected rows; 0 for no list view.
int32_t ListViewSelectedCount(const forms::ListView *listView);

// SetColumnWidth for the columns 1 to ColumnHeaders.Count in order.
void AutoSizeAllColumns(forms::ListView *listView, int32_t widthCode);

// Sizes the 1-based column, or every column for column -1, with SetColumnWidth while the list
// view is hidden, so it is drawn once with its new widths. A list view that was hidden stays
// hidden. The result is 1, or an empty value for no list view.
QVariant AutoSizeColumns(forms::ListView *listView, int32_t column, int32_t widthCode);

// Only in report view (View 3) and for 1 <= column <= ColumnHeaders.Count: sets the column's
// width to widthCode, a width in pixels or -1 (fit the contents) or -2 (fit the contents and the
// title; the last column also fills the rest of the list). Anything else is ignored.
void SetColumnWidth(forms::ListView *listView, int32_t column, int32_t widthCode);

// Sets (enable) or clears the style bits in the list view's extended style. The result is what
// the classic set message answered, the previous style: true when any extended style bit was
// set before the call, so the first call on a plain list view answers false although it sets
// the bits.
bool SetListViewExStyle(forms::ListView *listView, int32_t styleBits, bool enable);
// SetListViewExStyle with LVS_EX_GRIDLINES.
bool SetGridLines(forms::ListView *listView, bool enable);
// SetListViewExStyle with LVS_EX_FULLROWSELECT.
bool SetFullRowSelect(forms::ListView *listView, bool enable);

bool IsObjectSet(const QObject *object);
bool IsObjectNothing(const QObject *object);

// Adds text to the list box (in order when it is sorted) and returns the new entry's index;
// -1 (the list box error code) for no list box.
int32_t ListBoxAddString(forms::ListBox *listBox, const QString &text);
