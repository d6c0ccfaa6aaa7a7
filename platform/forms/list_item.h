// platform/forms: the rows of a ListView. ListItems is 1-based and follows the order the list
// shows (a sorted list keeps its rows sorted). A removed item is deleted: code that keeps an
// item beyond the handler it got it in holds a QPointer<ListItem>.
#pragma once

#include <QHash>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTreeWidgetItem>
#include <QVariant>

namespace forms {

class ListItem;
class ListView;

// The row widget item that shows a ListItem.
class ListRow : public QTreeWidgetItem
{
public:
    explicit ListRow(ListItem *owner)
        : owner_(owner)
    {}
    ListItem *owner() const { return owner_; }

private:
    ListItem *owner_;
};

class ListItem : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int Index READ Index)
    Q_PROPERTY(QString Key READ Key)
    Q_PROPERTY(QString Tag READ Tag WRITE setTag)
    Q_PROPERTY(QString Text READ Text WRITE setText)
    Q_PROPERTY(QVariant SmallIcon READ SmallIcon WRITE setSmallIcon)
    Q_PROPERTY(QVariant Icon READ Icon WRITE setIcon)
    Q_PROPERTY(bool Selected READ Selected WRITE setSelected)

public:
    ListItem(ListView *owner, const QString &key, const QString &text);
    ~ListItem() override;

    // The 1-based position in the list as shown.
    int Index() const;
    QString Key() const { return key_; }
    QString Tag() const { return tag_; }
    void setTag(const QString &tag) { tag_ = tag; }
    QString Text() const { return text_; }
    void setText(const QString &text);
    // Sub item 1 is the second column's text (for the default column order); "" when never set.
    Q_INVOKABLE QString SubItems(int index) const;
    // Ignored for an index below 1.
    Q_INVOKABLE void setSubItems(int index, const QString &text);
    // A 1-based index or a key of the list view's SmallIcons (report view) or Icons image list;
    // an empty value shows no icon.
    QVariant SmallIcon() const { return smallIcon_; }
    void setSmallIcon(const QVariant &indexOrKey);
    QVariant Icon() const { return icon_; }
    void setIcon(const QVariant &indexOrKey);
    bool Selected() const;
    void setSelected(bool selected);
    // Scrolls the list so that the row is visible.
    Q_INVOKABLE void EnsureVisible();

    ListView *listView() const { return owner_; }
    ListRow *row() const { return row_; }

private:
    friend class ListItems;
    ListView *owner_;
    ListRow *row_;
    QString key_;
    QString tag_;
    QString text_;
    QStringList subItems_;
    QVariant smallIcon_;
    QVariant icon_;
};

class ListItems : public QObject
{
    Q_OBJECT

public:
    explicit ListItems(ListView *owner);
    ~ListItems() override;

    Q_INVOKABLE int Count() const;
    // nullptr when there is no such item.
    ListItem *Item(int index) const;
    // Keys are compared exactly (they are often paths, and paths differ by case).
    ListItem *Item(const QString &key) const;
    // Inserts before the 1-based index (0: at the end; a sorted list then puts it in order).
    // nullptr, and nothing added, for an index out of range or a key already in use, which is
    // how a list keyed by path skips a path it holds.
    ListItem *Add(int index = 0, const QString &key = {}, const QString &text = {},
                  const QVariant &icon = {}, const QVariant &smallIcon = {});
    Q_INVOKABLE void Remove(int index);
    void Remove(const QString &key);
    Q_INVOKABLE void Clear();

private:
    friend class ListItem;
    void forget(ListItem *item);

    ListView *owner_;
    QHash<QString, ListItem *> keys_;
};

} // namespace forms
