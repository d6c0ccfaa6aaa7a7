/*
 * Sizes each column of a list view to its contents and title and turns on whole-row selection; a
 * null view is ignored.
 */
#include "app/list_view_layout.h"

#include "platform/forms/list_view.h"

void FitAllColumns(forms::ListView *listView)
{
    if (!listView)
        return;
    for (int column = 0; column < listView->ColumnHeaders().Count(); ++column)
        listView->setColumnWidth(column, forms::ListViewStyle::FitContentsAndTitle);
}

void EnableFullRowSelect(forms::ListView *listView)
{
    if (listView)
        listView->setFullRowSelect(true);
}
