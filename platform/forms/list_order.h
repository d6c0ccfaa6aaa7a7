// platform/forms: where a sorted list box or combo box puts a new entry.
#pragma once

#include <QString>

#include <functional>

namespace forms {

// The index at which text goes into a sorted list of count entries (itemText gives them): after
// every entry that does not sort after it, compared without regard to case.
int sortedInsertIndex(int count, const std::function<QString(int)> &itemText, const QString &text);

} // namespace forms
