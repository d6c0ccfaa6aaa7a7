// platform/forms: the column headers of a ListView.
#include "platform/forms/column_header.h"

#include "platform/forms/list_view.h"

#include <algorithm>

namespace forms {

ColumnHeader::ColumnHeader(ListView *owner, const QString &key, int subItemIndex)
    : owner_(owner)
    , key_(key)
    , subItemIndex_(subItemIndex)
{}

int ColumnHeader::Index() const
{
    // Asks the owner's list, which gives 0 for a column no longer in it.
    return owner_->ColumnHeaders().indexOf(this);
}

void ColumnHeader::setText(const QString &text)
{
    text_ = text;
    owner_->columnsChanged();
}

double ColumnHeader::Width() const
{
    // The list view stores widths by 0-based column, hence the -1.
    return owner_->columnWidthUnits(Index() - 1);
}

void ColumnHeader::setWidth(double width)
{
    owner_->setColumnWidthUnits(Index() - 1, width);
}

void ColumnHeader::setAlignment(int alignment)
{
    if (alignment < 0 || alignment > 2)
        return;
    alignment_ = alignment;
    owner_->columnsChanged();
}

ColumnHeaders::ColumnHeaders(ListView *owner)
    : owner_(owner)
{}

ColumnHeaders::~ColumnHeaders()
{
    // The collection owns its headers and deletes them.
    for (ColumnHeader *column : columns_)
        delete column;
}

ColumnHeader *ColumnHeaders::Item(int index) const
{
    if (index < 1 || index > Count())
        return nullptr;
    return columns_[size_t(index - 1)];
}

ColumnHeader *ColumnHeaders::Item(const QString &key) const
{
    if (key.isEmpty())
        return nullptr;
    const auto found = std::find_if(columns_.begin(), columns_.end(),
                                    [&key](const ColumnHeader *c) { return c->Key() == key; });
    return found == columns_.end() ? nullptr : *found;
}

ColumnHeader *ColumnHeaders::Add(int index, const QString &key, const QString &text, double width,
                                 int alignment)
{
    // Index 0 means append. Item returns nullptr for an empty key, so only non-empty keys are
    // checked for duplicates.
    if (index < 0 || index > Count() || Item(key))
        return nullptr;
    // A new column shows the next sub item not shown yet; the first one shows the Text.
    int subItemIndex = 0;
    // Takes one more than the largest sub item index in use, so freed indexes are not reused. With
    // columns 0, 1 and 2, removing 1 leaves 0 and 2, and the next column gets 3.
    for (const ColumnHeader *column : columns_)
        subItemIndex = std::max(subItemIndex, column->SubItemIndex() + 1);
    auto *column = new ColumnHeader(owner_, key, subItemIndex);
    column->text_ = text;
    if (alignment >= 0 && alignment <= 2)
        column->alignment_ = alignment;
    // Converts to a 0-based position: the end for index 0, otherwise the slot before the 1-based
    // index.
    const int position = index == 0 ? Count() : index - 1;
    columns_.insert(columns_.begin() + position, column);
    owner_->columnInserted(position, width);
    return column;
}

void ColumnHeaders::Remove(int index)
{
    if (index < 1 || index > Count())
        return;
    ColumnHeader *column = columns_[size_t(index - 1)];
    // The header is taken out of the list before the owner is told, and deleted only afterwards.
    columns_.erase(columns_.begin() + (index - 1));
    owner_->columnRemoved(index - 1);
    delete column;
}

void ColumnHeaders::Clear()
{
    // Removes from the end, so the remaining indexes never shift.
    while (Count() > 0)
        Remove(Count());
}

int ColumnHeaders::indexOf(const ColumnHeader *column) const
{
    const auto found = std::find(columns_.begin(), columns_.end(), column);
    // Gives 0 when the column is absent, otherwise its 1-based position.
    return found == columns_.end() ? 0 : int(found - columns_.begin()) + 1;
}

} // namespace forms
