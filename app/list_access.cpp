/*
 * Drives any list-bearing object through its member names alone. Entries are appended with
 * AddItem, the count, the selection and the new entry's index are read or written as properties,
 * and item text and data come back from the List and ItemData calls. A missing member reads as 0
 * for the count and -1 for the selection. Both lookups check the index against ListItemCount
 * first, so an out-of-range index never reaches the object.
 */
#include "app/list_access.h"

#include "platform/forms/by_name.h"

#include <QMetaObject>
#include <QObject>

void AddListItem(QObject *list, const QString &text)
{
    if (list)
        QMetaObject::invokeMethod(list, "AddItem", Q_ARG(QString, text), Q_ARG(int, -1));
}

void AddListItemWithData(QObject *list, const QString &text, int32_t itemData)
{
    if (!list)
        return;
    AddListItem(list, text);
    // NewIndex is the position the object reports for the entry just appended; an invalid or
    // negative value leaves nothing to tag, so the data is dropped.
    const QVariant newIndex = forms::readMember(list, "NewIndex");
    if (!newIndex.isValid() || newIndex.toInt() < 0)
        return;
    QMetaObject::invokeMethod(list, "setItemData", Q_ARG(int, newIndex.toInt()),
                              Q_ARG(int, itemData));
}

int32_t ListItemCount(const QObject *list)
{
    const QVariant count = forms::readMember(list, "ListCount");
    return count.isValid() ? count.toInt() : 0;
}

int32_t ListSelectedIndex(const QObject *list)
{
    const QVariant index = forms::readMember(list, "ListIndex");
    return index.isValid() ? index.toInt() : -1;
}

void SetListSelectedIndex(QObject *list, int32_t index)
{
    forms::writeMember(list, "ListIndex", index);
}

std::optional<int32_t> ListItemData(QObject *list, int32_t index)
{
    if (!list || index < 0 || index >= ListItemCount(list))
        return std::nullopt;
    int data = 0;
    if (!QMetaObject::invokeMethod(list, "ItemData", Q_RETURN_ARG(int, data), Q_ARG(int, index)))
        return std::nullopt;
    return data;
}

QString ListItemText(QObject *list, int32_t index)
{
    if (!list || index < 0 || index >= ListItemCount(list))
        return QString();
    QString text;
    if (!QMetaObject::invokeMethod(list, "List", Q_RETURN_ARG(QString, text), Q_ARG(int, index)))
        return QString();
    return text;
}

std::optional<int32_t> SelectedItemData(QObject *list)
{
    return ListItemData(list, ListSelectedIndex(list));
}
