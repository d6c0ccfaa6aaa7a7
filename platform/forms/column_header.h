// platform/forms: the columns of a ListView in report view. ColumnHeaders is 1-based; column 1
// always shows the items' Text, every further column the sub item of its SubItemIndex.
#pragma once

#include <QObject>
#include <QString>

#include <vector>

namespace forms {

class ListView;

class ColumnHeader : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int Index READ Index)
    Q_PROPERTY(QString Key READ Key)
    Q_PROPERTY(QString Tag READ Tag WRITE setTag)
    Q_PROPERTY(QString Text READ Text WRITE setText)
    Q_PROPERTY(double Width READ Width WRITE setWidth)
    Q_PROPERTY(int Alignment READ Alignment WRITE setAlignment)
    Q_PROPERTY(int SubItemIndex READ SubItemIndex)

public:
    ColumnHeader(ListView *owner, const QString &key, int subItemIndex);

    // The 1-based position in ColumnHeaders.
    int Index() const;
    QString Key() const { return key_; }
    QString Tag() const { return tag_; }
    void setTag(const QString &tag) { tag_ = tag; }
    QString Text() const { return text_; }
    void setText(const QString &text);
    // In the list view's container units (twips on a form).
    double Width() const;
    void setWidth(double width);
    // 0 left, 1 right, 2 centre. The first column is always left-aligned.
    int Alignment() const { return alignment_; }
    void setAlignment(int alignment);
    int SubItemIndex() const { return subItemIndex_; }

private:
    friend class ColumnHeaders;
    ListView *owner_;
    QString key_;
    QString tag_;
    QString text_;
    int alignment_ = 0;
    int subItemIndex_;
};

class ColumnHeaders : public QObject
{
    Q_OBJECT

public:
    explicit ColumnHeaders(ListView *owner);
    ~ColumnHeaders() override;

    Q_INVOKABLE int Count() const { return int(columns_.size()); }
    // nullptr when there is no such column.
    ColumnHeader *Item(int index) const;
    ColumnHeader *Item(const QString &key) const;
    // Inserts before the 1-based index (0: at the end). A negative width takes the default
    // width. nullptr, and nothing added, for an index out of range or a key already in use.
    ColumnHeader *Add(int index = 0, const QString &key = {}, const QString &text = {},
                      double width = -1, int alignment = 0);
    Q_INVOKABLE void Remove(int index);
    Q_INVOKABLE void Clear();

    int indexOf(const ColumnHeader *column) const;

private:
    ListView *owner_;
    std::vector<ColumnHeader *> columns_;
};

} // namespace forms
