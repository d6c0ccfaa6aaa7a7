#include "app/status_list.h"

#include "common/list_helpers.h"
#include "platform/forms/column_header.h"
#include "platform/forms/list_item.h"
#include "platform/forms/list_view.h"

QString StatusIconKey(int32_t kind)
{
    switch (kind) {
    case StatusKindPicture:
        return QStringLiteral("PIC");
    case StatusKindSuccess:
        return QStringLiteral("POK");
    case StatusKindError:
        return QStringLiteral("ERR");
    case StatusKindInfo:
        return QStringLiteral("INF");
    default:
        return QStringLiteral("EPY");
    }
}

StatusList::StatusList(forms::ListView *lvStat)
    : lvStat_(lvStat)
{}

void StatusList::InitStatusListColumns()
{
    if (!lvStat_)
        return;
    lvStat_->ColumnHeaders().Clear();
    lvStat_->ColumnHeaders().Add(0, QString(), QStringLiteral("Status"));
    AutoSizeColumns(lvStat_, -1, forms::ListViewStyle::FitContentsAndTitle);
    fittedSpace_ = -1;
    SetFullRowSelect(lvStat_, true);
}

void StatusList::AddStatusLine(const QString &text, int32_t kind, const QString &tag)
{
    if (!lvStat_)
        return;
    forms::ListItem *row =
        lvStat_->ListItems().Add(0, QString(), text, QVariant(), StatusIconKey(kind));
    if (!row)
        return;
    row->setTag(tag);
    lvStat_->setSelectedItem(row);
    row->EnsureVisible();
    fitColumnAfterAdding(row);
    lvStat_->Refresh();
}

// A fit measures up to a thousand rows, and a batch adds thousands of lines. After a new line
// the fit can only come out wider when that line needs more room than the column has, or
// differently when the room for the column changed (the scroll bar came); only then is it
// done again. The slack covers what the cell's own measure leaves out (indentation, margins).
void StatusList::fitColumnAfterAdding(forms::ListItem *row)
{
    constexpr int slack = 64;
    const int space = lvStat_->columnSpace();
    if (lvStat_->ListItems().Count() == 1 || space != fittedSpace_ ||
        lvStat_->itemWidth(row, 0) + slack > lvStat_->columnWidth(0)) {
        AutoSizeColumns(lvStat_, -1, forms::ListViewStyle::FitContentsAndTitle);
        fittedSpace_ = space;
    }
}

void StatusList::Clear()
{
    if (lvStat_)
        lvStat_->ListItems().Clear();
    fittedSpace_ = -1;
}
