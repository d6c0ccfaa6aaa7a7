// app: the two list-view settings both lists of the main window use: every column sized to its
// contents and title, and selection of whole rows.
#pragma once

namespace forms {
class ListView;
}

void FitAllColumns(forms::ListView *listView);
void EnableFullRowSelect(forms::ListView *listView);
