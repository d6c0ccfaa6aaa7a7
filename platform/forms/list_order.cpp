// platform/forms: sorted lists.
#include "platform/forms/list_order.h"

namespace forms {

// Binary search for the first entry that sorts after text, ignoring case; equal entries stay
// before it. Example: A, b, B, c with b gives 3.
int sortedInsertIndex(int count, const std::function<QString(int)> &itemText, const QString &text)
{
    int low = 0;
    int high = count;
    while (low < high) {
        const int middle = (low + high) / 2;
        if (QString::compare(itemText(middle), text, Qt::CaseInsensitive) <= 0)
            low = middle + 1;
        else
            high = middle;
    }
    return low;
}

} // namespace forms
