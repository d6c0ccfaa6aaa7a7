// app: the list members of the combos on the main window, reached by name (ListIndex,
// ListCount, NewIndex, AddItem, ItemData, List), so the same code serves the input line's combos
// and the plain combo boxes.
#pragma once

#include <QString>

#include <cstdint>
#include <optional>

class QObject;

// Appends text (index -1) and gives the new entry its ItemData.
void AddListItemWithData(QObject *list, const QString &text, int32_t itemData);
// Appends text without ItemData.
void AddListItem(QObject *list, const QString &text);
int32_t ListItemCount(const QObject *list);
// -1 when nothing is selected (or the member is missing).
int32_t ListSelectedIndex(const QObject *list);
void SetListSelectedIndex(QObject *list, int32_t index);
// The ItemData / text of an entry; empty for an entry that does not exist.
std::optional<int32_t> ListItemData(QObject *list, int32_t index);
QString ListItemText(QObject *list, int32_t index);
// The ItemData of the selected entry; empty when none is selected.
std::optional<int32_t> SelectedItemData(QObject *list);
