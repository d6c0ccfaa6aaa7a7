// platform/forms: the ListBox control.
#include "platform/forms/list_box.h"

#include "platform/forms/list_order.h"
#include "platform/forms/widget_colors.h"

#include <QListWidget>
#include <QSignalBlocker>

namespace forms {

// The list allows one selected row. Click is raised from currentRowChanged only for a real row
// (the row is -1 when nothing is current) and only while settingFromCode_ is false; code that sets
// the flag raises Click itself or not at all.
ListBox::ListBox(ControlContainer *container, const QString &name, int index)
    : Control(container, name, index)
    , list_(new QListWidget)
{
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    connect(list_, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row >= 0 && !settingFromCode_)
            Click.raise();
    });
    setWidget(list_);
    applyAppearance();
}

void ListBox::applyAppearance()
{
    list_->setFont(font_.toQFont());
    applyWidgetColors(list_, backColor_, foreColor_);
}

QString ListBox::Text() const
{
    const QListWidgetItem *item = list_->currentItem();
    return item ? item->text() : QString();
}

int ListBox::ListIndex() const
{
    return list_->currentRow();
}

void ListBox::setListIndex(int index)
{
    // Accepts -1 through count-1. An out-of-range index, or the row already current, changes
    // nothing and raises no Click.
    if (index < -1 || index >= list_->count() || index == list_->currentRow())
        return;
    // The flag keeps the signal handler quiet, so Click is raised once, after the change. -1
    // clears the selection and raises none. Example: with 3 rows, 3 is ignored, while 2 selects
    // the last row and raises Click once.
    settingFromCode_ = true;
    list_->setCurrentRow(index);
    if (index < 0)
        list_->clearSelection();
    settingFromCode_ = false;
    if (index >= 0)
        Click.raise();
}

int ListBox::ListCount() const
{
    return list_->count();
}

int ListBox::TopIndex() const
{
    // The row under the viewport's top-left pixel is the topmost row shown; an empty list gives 0.
    const QModelIndex top = list_->indexAt(QPoint(1, 1));
    return top.isValid() ? top.row() : 0;
}

void ListBox::setTopIndex(int index)
{
    if (index >= 0 && index < list_->count())
        list_->scrollToItem(list_->item(index), QAbstractItemView::PositionAtTop);
}

void ListBox::setBackColor(uint color)
{
    backColor_ = color;
    applyAppearance();
}

void ListBox::setForeColor(uint color)
{
    foreColor_ = color;
    applyAppearance();
}

void ListBox::setFont(const forms::Font &font)
{
    font_ = font;
    applyAppearance();
}

void ListBox::AddItem(const QString &item, int index)
{
    const int count = list_->count();
    if (index > count)
        return;
    // A negative index appends, or in a sorted box finds the place among the current texts. An
    // in-range index is used as given, even when sorted. Example: a sorted "apple", "Cherry" puts
    // "banana" at 1.
    if (index < 0) {
        index = sorted_ ? sortedInsertIndex(
                              count, [this](int i) { return list_->item(i)->text(); }, item)
                        : count;
    }
    settingFromCode_ = true;
    list_->insertItem(index, item);
    settingFromCode_ = false;
    newIndex_ = index;
}

void ListBox::RemoveItem(int index)
{
    if (index < 0 || index >= list_->count())
        return;
    // The flag is set before takeItem, so a current-row change caused by the removal raises no
    // Click. Removing the current row leaves no row current or selected.
    settingFromCode_ = true;
    const bool wasSelected = list_->currentRow() == index;
    delete list_->takeItem(index);
    if (wasSelected) {
        list_->setCurrentRow(-1);
        list_->clearSelection();
    }
    settingFromCode_ = false;
}

void ListBox::Clear()
{
    settingFromCode_ = true;
    list_->clear();
    settingFromCode_ = false;
    // The index of the last AddItem no longer exists, so NewIndex reads -1 again.
    newIndex_ = -1;
}

QString ListBox::List(int index) const
{
    return index >= 0 && index < list_->count() ? list_->item(index)->text() : QString();
}

void ListBox::setList(int index, const QString &text)
{
    if (index >= 0 && index < list_->count())
        list_->item(index)->setText(text);
}

int ListBox::ItemData(int index) const
{
    // An index out of range, or a row whose data was never set, reads 0.
    return index >= 0 && index < list_->count() ? list_->item(index)->data(Qt::UserRole).toInt()
                                                : 0;
}

void ListBox::setItemData(int index, int data)
{
    if (index >= 0 && index < list_->count())
        list_->item(index)->setData(Qt::UserRole, data);
}

} // namespace forms
