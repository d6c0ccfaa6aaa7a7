// platform/forms: the ComboBox control, style 0 (drop-down combo with an edit part) and 2
// (drop-down list). A selection, by the user or by setting ListIndex, raises Click exactly once
// and no Change; Change comes only from text typed into the edit part.
#pragma once

#include "platform/forms/control.h"
#include "platform/forms/font.h"

class QComboBox;

namespace forms {

class ComboBox : public Control
{
    Q_OBJECT
    Q_CLASSINFO("ControlType", "ComboBox")
    Q_PROPERTY(int Style READ Style WRITE setStyle)
    Q_PROPERTY(bool Sorted READ Sorted WRITE setSorted)
    Q_PROPERTY(QString Text READ Text WRITE setText)
    Q_PROPERTY(int ListIndex READ ListIndex WRITE setListIndex STORED false)
    Q_PROPERTY(int ListCount READ ListCount)
    Q_PROPERTY(int NewIndex READ NewIndex)
    Q_PROPERTY(int TopIndex READ TopIndex WRITE setTopIndex STORED false)
    Q_PROPERTY(bool Locked READ Locked WRITE setLocked)
    Q_PROPERTY(uint BackColor READ BackColor WRITE setBackColor)
    Q_PROPERTY(uint ForeColor READ ForeColor WRITE setForeColor)
    Q_PROPERTY(forms::Font Font READ Font WRITE setFont)

public:
    ComboBox(ControlContainer *container, const QString &name, int index = -1);

    // 0 drop-down combo, 2 drop-down list (1, the simple combo, is shown as 0).
    int Style() const { return style_; }
    void setStyle(int style);
    bool Sorted() const { return sorted_; }
    void setSorted(bool sorted) { sorted_ = sorted; }
    QString Text() const;
    void setText(const QString &text);
    int ListIndex() const;
    void setListIndex(int index);
    int ListCount() const;
    int NewIndex() const { return newIndex_; }
    int TopIndex() const { return topIndex_; }
    void setTopIndex(int index);
    bool Locked() const { return locked_; }
    void setLocked(bool locked);
    uint BackColor() const { return backColor_; }
    void setBackColor(uint color);
    uint ForeColor() const { return foreColor_; }
    void setForeColor(uint color);
    forms::Font Font() const { return font_; }
    void setFont(const forms::Font &font);

    // index -1 appends (or, when Sorted, inserts in order). NewIndex tells where it went.
    Q_INVOKABLE void AddItem(const QString &item, int index = -1);
    Q_INVOKABLE void RemoveItem(int index);
    Q_INVOKABLE void Clear();
    Q_INVOKABLE QString List(int index) const;
    Q_INVOKABLE void setList(int index, const QString &text);
    Q_INVOKABLE int ItemData(int index) const;
    Q_INVOKABLE void setItemData(int index, int data);

    QComboBox *comboBox() const { return combo_; }

    Event<> Change;
    Event<> DropDown;

private:
    void applyAppearance();

    QComboBox *combo_;
    int style_ = 0;
    bool sorted_ = false;
    int newIndex_ = -1;
    int topIndex_ = 0;
    bool locked_ = false;
    uint backColor_ = 0x80000005u;
    uint foreColor_ = 0x80000008u;
    forms::Font font_;
};

} // namespace forms
