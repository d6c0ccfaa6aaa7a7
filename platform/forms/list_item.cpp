// platform/forms: the rows of a ListView.
#include "platform/forms/list_item.h"

#include "platform/forms/list_view.h"

#include <QTreeWidget>

namespace forms {

// The row is created here but joins the tree only when the owning list's itemAdded inserts it.
ListItem::ListItem(ListView *owner, const QString &key, const QString &text)
    : owner_(owner)
    , row_(new ListRow(this))
    , key_(key)
    , text_(text)
{}

// The key leaves the lookup first. Deleting the row takes it out of its tree if it is still in
// one.
ListItem::~ListItem()
{
    owner_->items_.forget(this);
    delete row_; // leaves the tree
}

int ListItem::Index() const
{
    owner_->ensureSorted();
    // A pending sort is applied first, so the number matches the order shown. A row not in the
    // tree gives 0.
    return owner_->tree_->indexOfTopLevelItem(row_) + 1;
}

void ListItem::setText(const QString &text)
{
    if (text == text_)
        return;
    text_ = text;
    owner_->itemTextChanged(this, 0);
}

QString ListItem::SubItems(int index) const
{
    return index >= 1 && index <= subItems_.size() ? subItems_.at(index - 1) : QString();
}

void ListItem::setSubItems(int index, const QString &text)
{
    // Sub items are 1-based, and the list is padded with empty strings up to the index. Example:
    // on an empty list, index 3 stores "", "", text. An unchanged text returns early, sparing the
    // refresh and re-sort.
    if (index < 1 || text == SubItems(index))
        return;
    while (subItems_.size() < index)
        subItems_.append(QString());
    subItems_[index - 1] = text;
    owner_->itemTextChanged(this, index);
}

void ListItem::setSmallIcon(const QVariant &indexOrKey)
{
    smallIcon_ = indexOrKey;
    owner_->refreshIcon(this);
}

void ListItem::setIcon(const QVariant &indexOrKey)
{
    icon_ = indexOrKey;
    owner_->refreshIcon(this);
}

bool ListItem::Selected() const
{
    return row_->isSelected();
}

void ListItem::setSelected(bool selected)
{
    // In a single-selection list, selecting goes through setSelectedItem, so the other rows are
    // deselected and this row becomes current.
    if (selected && !owner_->MultiSelect()) {
        owner_->setSelectedItem(this);
        return;
    }
    row_->setSelected(selected);
}

void ListItem::EnsureVisible()
{
    owner_->ensureSorted();
    owner_->tree_->scrollToItem(row_);
}

ListItems::ListItems(ListView *owner)
    : owner_(owner)
{}

ListItems::~ListItems()
{
    Clear();
}

int ListItems::Count() const
{
    return owner_->tree_->topLevelItemCount();
}

ListItem *ListItems::Item(int index) const
{
    owner_->ensureSorted();
    QTreeWidgetItem *row = owner_->tree_->topLevelItem(index - 1);
    return index >= 1 && row ? static_cast<ListRow *>(row)->owner() : nullptr;
}

ListItem *ListItems::Item(const QString &key) const
{
    return key.isEmpty() ? nullptr : keys_.value(key, nullptr);
}

ListItem *ListItems::Add(int index, const QString &key, const QString &text, const QVariant &icon,
                         const QVariant &smallIcon)
{
    // Index 0 means append, so Count()+1 is the highest index accepted. An empty key never
    // matches, so items without keys may repeat.
    if (index < 0 || index > Count() + 1 || Item(key))
        return nullptr;
    auto *item = new ListItem(owner_, key, text);
    if (!key.isEmpty())
        keys_.insert(key, item);
    item->icon_ = icon;
    item->smallIcon_ = smallIcon;
    owner_->itemAdded(item, index == 0 ? -1 : index - 1);
    return item;
}

void ListItems::Remove(int index)
{
    delete Item(index);
}

void ListItems::Remove(const QString &key)
{
    delete Item(key);
}

void ListItems::Clear()
{
    // Taking the rows out first spares every deletion a search through the tree.
    const QList<QTreeWidgetItem *> rows = owner_->tree_->invisibleRootItem()->takeChildren();
    // Each ListItem is deleted after its row has left the tree, so its destructor deletes a
    // detached row.
    for (QTreeWidgetItem *row : rows)
        delete static_cast<ListRow *>(row)->owner();
}

void ListItems::forget(ListItem *item)
{
    if (!item->Key().isEmpty())
        keys_.remove(item->Key());
}

} // namespace forms
