// app: the status list of wizard step 3: one row per event of the batch, with an icon for its
// kind and the file path a click on the row previews. Rows stay until the next batch clears them.
#pragma once

#include "app/status_sink.h"

#include "platform/forms/list_view.h"

#include <QPointer>
#include <QString>

#include <cstdint>

namespace forms {
class ListView;
}

// The key of the small icon in the window's image list for a status kind: "PIC", "POK", "ERR",
// "INF", and "EPY" for any other number.
QString StatusIconKey(int32_t kind);

class StatusList : public StatusSink
{
public:
    // The list view (lvStat) is held weakly: a list that went takes no more lines.
    explicit StatusList(forms::ListView *lvStat);

    // One column "Status" (the rows are left alone), sized to its contents, full-row selection.
    void InitStatusListColumns();
    // Appends the row, selects it, sizes the column and repaints at once: the batch does not
    // yield between lines, so each must be visible before the caller goes on.
    void AddStatusLine(const QString &text, int32_t kind, const QString &tag) override;
    void Clear();

    forms::ListView *listView() const { return lvStat_; }

private:
    void fitColumnAfterAdding(forms::ListItem *row);

    QPointer<forms::ListView> lvStat_;
    // The room the column had at its last fit; -1 before the first.
    int fittedSpace_ = -1;
};
