// platform/forms: the ListBox control (single selection). A selection, by the user or by setting
// ListIndex, raises Click once.
#pragma once

#include "platform/forms/control.h"
#include "platform/forms/font.h"

class QListWidget;

namespace forms {

// A QListWidget in single-selection mode, wrapped as a form control. Its Q_PROPERTY and
// Q_INVOKABLE members are reachable by name through Qt's meta-object system.
class ListBox : public Control
{
    Q_OBJECT
    Q_CLASSINFO("ControlType", "ListBox")
    Q_PROPERTY(bool Sorted READ Sorted WRITE setSorted)
    Q_PROPERTY(QString Text READ Text)
    Q_PROPERTY(int ListIndex READ ListIndex WRITE setListIndex STORED false)
    Q_PROPERTY(int ListCount READ ListCount)
    Q_PROPERTY(int NewIndex READ NewIndex)
    Q_PROPERTY(int TopIndex READ TopIndex WRITE setTopIndex STORED false)
    Q_PROPERTY(uint BackColor READ BackColor WRITE setBackColor)
    Q_PROPERTY(uint ForeColor READ ForeColor WRITE setForeColor)
    Q_PROPERTY(forms::Font Font READ Font WRITE setFont)

public:
    ListBox(ControlContainer *container, const QString &name, int index = -1);

    bool Sorted() const { return sorted_; }
    // Only stored. It decides where later AddItem calls without an index go and does not reorder
    // rows already in the list.
    void setSorted(bool sorted) { sorted_ = sorted; }
    QString Text() const;
    int ListIndex() const;
    void setListIndex(int index);
    int ListCount() const;
    int NewIndex() const { return newIndex_; }
    int TopIndex() const;
    void setTopIndex(int index);
    uint BackColor() const { return backColor_; }
    void setBackColor(uint color);
    uint ForeColor() const { return foreColor_; }
    void setForeColor(uint color);
    forms::Font Font() const { return font_; }
    void setFont(const forms::Font &font);

    Q_INVOKABLE void AddItem(const QString &item, int index = -1);
    Q_INVOKABLE void RemoveItem(int index);
    Q_INVOKABLE void Clear();
    Q_INVOKABLE QString List(int index) const;
    Q_INVOKABLE void setList(int index, const QString &text);
    Q_INVOKABLE int ItemData(int index) const;
    Q_INVOKABLE void setItemData(int index, int data);

    QListWidget *listWidget() const { return list_; }

private:
    void applyAppearance();

    QListWidget *list_;
    bool sorted_ = false;
    // The index used by the last AddItem; -1 before any add and after Clear.
    int newIndex_ = -1;
    // True while the class changes rows itself, so the currentRowChanged handler does not raise
    // Click.
    bool settingFromCode_ = false;
    // Kept as given and passed to applyWidgetColors, together with the font, whenever any of the
    // three changes.
    uint backColor_ = 0x80000005u;
    uint foreColor_ = 0x80000008u;
    forms::Font font_;
};

} // namespace forms
