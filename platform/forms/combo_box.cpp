// platform/forms: the ComboBox control.
#include "platform/forms/combo_box.h"

#include "platform/forms/list_order.h"
#include "platform/forms/widget_colors.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>
#include <QSignalBlocker>

namespace forms {

namespace {

// Runs a hook just before the list opens, so DropDown handlers can still fill or change the
// entries that are about to be shown.
class DropDownCombo : public QComboBox
{
public:
    std::function<void()> aboutToShowPopup;
    void showPopup() override
    {
        if (aboutToShowPopup)
            aboutToShowPopup();
        QComboBox::showPopup();
    }
};

} // namespace

ComboBox::ComboBox(ControlContainer *container, const QString &name, int index)
    : Control(container, name, index)
{
    auto *combo = new DropDownCombo;
    combo->aboutToShowPopup = [this] { DropDown.raise(); };
    combo_ = combo;
    // NoInsert stops Enter in the edit part from adding the typed text as a new entry.
    combo_->setInsertPolicy(QComboBox::NoInsert);
    combo_->setMaxVisibleItems(8);
    // Only the user's pick is a Click here; code changes raise it in setListIndex.
    connect(combo_, &QComboBox::activated, this, [this](int) { Click.raise(); });
    setWidget(combo_);
    setStyle(0);
}

void ComboBox::setStyle(int style)
{
    if (style < 0 || style > 2)
        return;
    // Style 1 is stored as 0, so it behaves as the editable style. Only 0 and 2 are ever kept.
    style_ = style == 1 ? 0 : style;
    // The text is read before editability changes and written into the new edit afterwards, so the
    // shown text survives the switch.
    const QString text = Text();
    const QSignalBlocker blocker(combo_);
    combo_->setEditable(style_ == 0);
    if (QLineEdit *edit = combo_->lineEdit()) {
        edit->setText(text);
        // textEdited fires only for typing, not for setText, so code changes raise Change in
        // setText.
        connect(edit, &QLineEdit::textEdited, this, [this] { Change.raise(); });
        watchWidget(edit);
    }
    applyAppearance();
}

void ComboBox::applyAppearance()
{
    combo_->setFont(font_.toQFont());
    applyWidgetColors(combo_, backColor_, foreColor_);
    if (QLineEdit *edit = combo_->lineEdit())
        edit->setReadOnly(locked_);
}

QString ComboBox::Text() const
{
    return combo_->currentText();
}

void ComboBox::setText(const QString &text)
{
    const QSignalBlocker blocker(combo_);
    if (QLineEdit *edit = combo_->lineEdit()) {
        // Code setting the text of the edit part is a change, as the classic control raised it.
        if (edit->text() != text) {
            edit->setText(text);
            Change.raise();
        }
        return;
    }
    // A drop-down list can only show one of its entries.
    const int found = combo_->findText(text, Qt::MatchFixedString);
    if (found >= 0)
        setListIndex(found);
}

int ComboBox::ListIndex() const
{
    return combo_->currentIndex();
}

void ComboBox::setListIndex(int index)
{
    // The index must lie in -1..count-1, and the current index changes nothing. -1 unselects and
    // clears the edit text without raising Click.
    if (index < -1 || index >= combo_->count())
        return;
    if (index == combo_->currentIndex())
        return;
    {
        const QSignalBlocker blocker(combo_);
        combo_->setCurrentIndex(index);
        if (index < 0 && combo_->lineEdit())
            combo_->lineEdit()->clear();
    }
    if (index >= 0)
        Click.raise();
}

int ComboBox::ListCount() const
{
    return combo_->count();
}

void ComboBox::setTopIndex(int index)
{
    if (index < 0 || index >= combo_->count())
        return;
    topIndex_ = index;
    // Scrolls the drop-down view so the given entry is at the top, and remembers it.
    combo_->view()->scrollTo(combo_->model()->index(index, 0), QAbstractItemView::PositionAtTop);
}

void ComboBox::setLocked(bool locked)
{
    locked_ = locked;
    applyAppearance();
}

void ComboBox::setBackColor(uint color)
{
    backColor_ = color;
    applyAppearance();
}

void ComboBox::setForeColor(uint color)
{
    foreColor_ = color;
    applyAppearance();
}

void ComboBox::setFont(const forms::Font &font)
{
    font_ = font;
    applyAppearance();
}

void ComboBox::AddItem(const QString &item, int index)
{
    const int count = combo_->count();
    // An index past the end is ignored. A negative index means the sorted position when sorting is
    // on, otherwise the end.
    if (index > count)
        return;
    if (index < 0) {
        index = sorted_ ? sortedInsertIndex(
                              count, [this](int i) { return combo_->itemText(i); }, item)
                        : count;
    }
    const QSignalBlocker blocker(combo_);
    // The selection and text are saved before inserting so that an unselected list can be put back
    // to -1 with its typed text.
    const int selected = combo_->currentIndex();
    const QString text = combo_->currentText();
    combo_->insertItem(index, item);
    // Qt selects the first entry of an empty list on its own; the classic list stays unselected.
    if (selected < 0) {
        combo_->setCurrentIndex(-1);
        if (QLineEdit *edit = combo_->lineEdit())
            edit->setText(text);
    }
    // Remembers where the latest entry went.
    newIndex_ = index;
}

void ComboBox::RemoveItem(int index)
{
    if (index < 0 || index >= combo_->count())
        return;
    const QSignalBlocker blocker(combo_);
    const int selected = combo_->currentIndex();
    const QString text = combo_->currentText();
    combo_->removeItem(index);
    // Removing the selected entry unselects the list. The edit part keeps its typed text in the
    // editable style.
    if (selected == index) {
        combo_->setCurrentIndex(-1);
        if (QLineEdit *edit = combo_->lineEdit())
            edit->setText(style_ == 0 ? text : QString());
    }
}

void ComboBox::Clear()
{
    const QSignalBlocker blocker(combo_);
    combo_->clear();
    if (QLineEdit *edit = combo_->lineEdit())
        edit->clear();
    // Clear also forgets the last added position and the top entry.
    newIndex_ = -1;
    topIndex_ = 0;
}

QString ComboBox::List(int index) const
{
    return index >= 0 && index < combo_->count() ? combo_->itemText(index) : QString();
}

void ComboBox::setList(int index, const QString &text)
{
    if (index >= 0 && index < combo_->count()) {
        // Signals are blocked, so renaming an entry raises no events.
        const QSignalBlocker blocker(combo_);
        combo_->setItemText(index, text);
    }
}

int ComboBox::ItemData(int index) const
{
    // An index out of range gives 0, and the stored value is read back as an int.
    return index >= 0 && index < combo_->count() ? combo_->itemData(index).toInt() : 0;
}

void ComboBox::setItemData(int index, int data)
{
    if (index >= 0 && index < combo_->count())
        combo_->setItemData(index, data);
}

} // namespace forms
