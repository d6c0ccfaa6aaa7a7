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
    AutoSizeColumns(lvStat_, -1, forms::ListViewStyle::FitContentsAndTitle);
    lvStat_->Refresh();
}

void StatusList::Clear()
{
    if (lvStat_)
        lvStat_->ListItems().Clear();
}
