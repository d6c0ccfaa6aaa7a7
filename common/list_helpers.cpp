// common: list and list-view helpers.
#include "common/list_helpers.h"

#include "platform/forms/by_name.h"
#include "platform/forms/list_box.h"
#include "platform/forms/list_view.h"

#include <QMetaMethod>
#include <QObject>

#include <optional>

namespace {

// The integer value of a member read by name, when there is one.
std::optional<qint64> integerValue(const QVariant &value)
{
    // An invalid value, such as a member that the object lacks, counts as no value.
    if (!value.isValid())
        return std::nullopt;
    bool ok = false;
    // The ok flag keeps a non-numeric value apart from a real 0.
    const qint64 result = value.toLongLong(&ok);
    return ok ? std::optional<qint64>(result) : std::nullopt;
}

// The list's ItemData(index) method, reached by name. Any one-argument ItemData that takes an
// integer and returns a value serves (the controls declare theirs with the integer types they
// like); an invalid method when the list has none.
QMetaMethod itemDataMethod(const QObject *list)
{
    const QMetaObject *meta = list->metaObject();
    // Searches from the last method index down. Qt lists a subclass's methods after its base
    // class's, so an ItemData declared in the most-derived class is found first.
    for (int i = meta->methodCount() - 1; i >= 0; --i) {
        const QMetaMethod method = meta->method(i);
        if (method.name() == "ItemData" && method.parameterCount() == 1 &&
            method.returnMetaType().isValid() && method.returnMetaType().id() != QMetaType::Void &&
            QMetaType::canConvert(QMetaType::fromType<int>(), method.parameterMetaType(0)))
            return method;
    }
    return {};
}

std::optional<qint64> callItemData(QObject *list, const QMetaMethod &method, int32_t index)
{
    // The index is converted to the method's own parameter type, so the type name handed to invoke
    // matches the data it points to. A failed conversion gives no value.
    QVariant argument(index);
    if (!argument.convert(method.parameterMetaType(0)))
        return std::nullopt;
    // Storage of the method's return type. invoke writes the result into it directly on the
    // calling thread.
    QVariant result(method.returnMetaType());
    const bool called =
        method.invoke(list, Qt::DirectConnection,
                      QGenericReturnArgument(method.returnMetaType().name(), result.data()),
                      QGenericArgument(method.parameterMetaType(0).name(), argument.constData()));
    return called ? integerValue(result) : std::nullopt;
}

forms::ListItem *rowAt(forms::ListView *listView, int32_t zeroBasedRow)
{
    // Rows are zero-based here and the items collection is 1-based, so row 0 is Item(1). A row
    // outside the list gives nullptr.
    if (zeroBasedRow < 0 || zeroBasedRow >= listView->ListItems().Count())
        return nullptr;
    return listView->ListItems().Item(zeroBasedRow + 1);
}

} // namespace

int32_t SelectListItemByData(QObject *list, int32_t itemData)
{
    if (!list)
        return -1;
    const std::optional<qint64> count = integerValue(forms::readMember(list, "ListCount"));
    if (!count)
        return -1;
    const QMetaMethod dataMethod = itemDataMethod(list);
    if (!dataMethod.isValid())
        return -1;
    // An entry whose ItemData cannot be read is skipped instead of ending the search. With
    // duplicate data, the lowest index wins.
    for (qint64 index = 0; index < *count; ++index) {
        const std::optional<qint64> data = callItemData(list, dataMethod, int32_t(index));
        if (!data || *data != itemData)
            continue;
        // ListIndex is written first, then TopIndex, both with the matched index.
        forms::writeMember(list, "ListIndex", int(index));
        forms::writeMember(list, "TopIndex", int(index));
        return int32_t(index);
    }
    return -1;
}

void ClearListItems(forms::ListView *listView)
{
    if (listView)
        listView->ListItems().Clear();
}

bool ListViewSetItem(QWidget *window, const LVITEM &item)
{
    forms::ListView *listView = forms::ListView::fromWindow(window);
    if (!listView || item.iSubItem != 0)
        return false;
    forms::ListItem *row = rowAt(listView, item.iItem);
    if (!row)
        return false;
    if (item.mask & LVIF_IMAGE) {
        // Image lists are 1-based in the object model; a negative index shows no image.
        const QVariant image = item.iImage >= 0 ? QVariant(item.iImage + 1) : QVariant();
        row->setSmallIcon(image);
        row->setIcon(image);
    }
    // The selection changes only when the mask names the state and stateMask holds the selected
    // bit. All other state bits, overlays included, are ignored.
    if ((item.mask & LVIF_STATE) && (item.stateMask & LVIS_SELECTED))
        row->setSelected((item.state & LVIS_SELECTED) != 0);
    return true;
}

forms::ImageList *ListViewSetImageList(QWidget *window, forms::ImageList *imageList, int32_t kind)
{
    forms::ListView *listView = forms::ListView::fromWindow(window);
    if (!listView)
        return nullptr;
    // Returns the replaced list, so the caller can put it back later.
    if (kind == LVSIL_SMALL) {
        forms::ImageList *previous = listView->SmallIcons();
        listView->setSmallIcons(imageList);
        return previous;
    }
    if (kind == LVSIL_NORMAL) {
        forms::ImageList *previous = listView->Icons();
        listView->setIcons(imageList);
        return previous;
    }
    return nullptr;
}

int32_t ListViewSelectedCount(const forms::ListView *listView)
{
    return listView ? listView->selectedCount() : 0;
}

void AutoSizeAllColumns(forms::ListView *listView, int32_t widthCode)
{
    if (!listView)
        return;
    // The column count is read again on each round.
    for (int column = 1; column <= listView->ColumnHeaders().Count(); ++column)
        SetColumnWidth(listView, column, widthCode);
}

QVariant AutoSizeColumns(forms::ListView *listView, int32_t column, int32_t widthCode)
{
    if (!listView)
        return {};
    // The visibility is saved before hiding and restored afterwards, so a list view that was
    // hidden stays hidden.
    const bool wasVisible = listView->Visible();
    listView->setVisible(false);
    if (column == -1)
        AutoSizeAllColumns(listView, widthCode);
    else
        SetColumnWidth(listView, column, widthCode);
    listView->setVisible(wasVisible);
    return 1;
}

void SetColumnWidth(forms::ListView *listView, int32_t column, int32_t widthCode)
{
    if (!listView || listView->View() != 3)
        return;
    if (column < 1 || column > listView->ColumnHeaders().Count())
        return;
    // Turns the 1-based column into the 0-based index that setColumnWidth takes. widthCode is
    // passed on unchanged.
    listView->setColumnWidth(column - 1, widthCode);
}

bool SetListViewExStyle(forms::ListView *listView, int32_t styleBits, bool enable)
{
    if (!listView)
        return false;
    // Read-modify-write: with current 0x1, enabling 0x20 gives 0x21, and disabling 0x1 from 0x21
    // gives 0x20.
    const int current = listView->extendedStyle();
    const int wanted = enable ? (current | styleBits) : (current & ~styleBits);
    // The number that setExtendedStyle returns is turned into the boolean result, true for any
    // nonzero value.
    return listView->setExtendedStyle(wanted, 0) != 0;
}

bool SetGridLines(forms::ListView *listView, bool enable)
{
    return SetListViewExStyle(listView, LVS_EX_GRIDLINES, enable);
}

bool SetFullRowSelect(forms::ListView *listView, bool enable)
{
    return SetListViewExStyle(listView, LVS_EX_FULLROWSELECT, enable);
}

bool IsObjectSet(const QObject *object)
{
    return object != nullptr;
}

bool IsObjectNothing(const QObject *object)
{
    return object == nullptr;
}

int32_t ListBoxAddString(forms::ListBox *listBox, const QString &text)
{
    if (!listBox)
        return -1;
    listBox->AddItem(text);
    // NewIndex is read right after AddItem, so it names the entry just added.
    return listBox->NewIndex();
}
