// controls/lineinput: VxLineIn's list members, which forward to the active combo box, and the
// item tags: a tag of any type per entry, kept in slots whose number is the entry's ItemData.
#include "controls/lineinput/vx_line_in.h"

#include "common/text.h"
#include "platform/base/number.h"
#include "platform/forms/combo_box.h"
#include "platform/forms/label.h"
#include "platform/forms/text_box.h"

namespace {

// Indices reach the combo box as 16-bit numbers; others do nothing.
std::optional<int> comboIndex(int index)
{
    // An index outside the 16-bit range gives no value, and the caller then skips the combo call.
    const auto narrowed = base::toInt16(index);
    return narrowed ? std::optional<int>(*narrowed) : std::nullopt;
}

// Upper case per character, so the length never changes.
QString upperCasedPerCharacter(const QString &text)
{
    // Converting each character separately keeps the string's length unchanged.
    QString result = text;
    for (QChar &character : result)
        character = character.toUpper();
    return result;
}

bool isNumber(const QVariant &value)
{
    // Bool counts as a number here, so ListFocusItemTag never matches boolean tags.
    switch (value.metaType().id()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Bool:
        return true;
    default:
        return false;
    }
}

} // namespace

// Index goes to the combo as given, without the 16-bit check the other members use.
void VxLineIn::AddItem(const QString &Item, int Index)
{
    if (activeCombo_)
        activeCombo_->AddItem(Item, Index);
}

void VxLineIn::RemoveItem(int Index)
{
    const auto index = comboIndex(Index);
    // Negative indexes are ignored.
    if (activeCombo_ && index && *index > -1)
        activeCombo_->RemoveItem(*index);
}

void VxLineIn::Clear()
{
    // silentTextUpdate_ stays set while the parts are emptied; if the control is destroyed during
    // that, the method returns without resetting it.
    silentTextUpdate_ = true;
    QPointer<VxLineIn> self(this);
    txt_->setText(QString());
    txi_->setText(QString());
    mem_->setText(QString());
    anz_->setCaption(QString());
    cmb0_->Clear();
    cmb2_->Clear();
    if (!self)
        return;
    // Slot 0 holds an empty tag and stands for "no tag", because a zero ItemData means no slot has
    // been assigned.
    itemTagList_ = QVariantList{QVariant()};
    edited_ = false;
    silentTextUpdate_ = false;
}

QString VxLineIn::List(int Index) const
{
    const auto index = comboIndex(Index);
    return activeCombo_ && index ? activeCombo_->List(*index) : QString();
}

int VxLineIn::ListCount() const
{
    return activeCombo_ ? activeCombo_->ListCount() : 0;
}

int VxLineIn::ListIndex() const
{
    // Returns 0, not -1, when there is no active combo.
    return activeCombo_ ? activeCombo_->ListIndex() : 0;
}

void VxLineIn::setListIndex(int value)
{
    QPointer<VxLineIn> self(this);
    if (const auto index = comboIndex(value); activeCombo_ && index)
        activeCombo_->setListIndex(*index);
    if (self)
        PropertyChanged(QStringLiteral("ListIndex"));
}

int VxLineIn::NewIndex() const
{
    return activeCombo_ ? activeCombo_->NewIndex() : 0;
}

int VxLineIn::ItemData(int Index) const
{
    const auto index = comboIndex(Index);
    return activeCombo_ && index ? activeCombo_->ItemData(*index) : 0;
}

void VxLineIn::setItemData(int Index, int value)
{
    if (const auto index = comboIndex(Index); activeCombo_ && index)
        activeCombo_->setItemData(*index, value);
    PropertyChanged(QStringLiteral("ItemData"));
}

QVariant VxLineIn::ItemTag(int Index) const
{
    if (!activeCombo_ || !comboIndex(Index))
        return QVariant();
    // The entry's ItemData is its slot number, so an entry without a tag reads the empty slot 0.
    const int slot = ItemData(Index);
    if (slot < 0 || slot >= itemTagList_.size())
        return QVariant();
    return itemTagList_.at(slot);
}

void VxLineIn::setItemTag(int Index, const QVariant &value)
{
    const auto index = comboIndex(Index);
    if (!activeCombo_ || !index)
        return;
    int slot = ItemData(Index);
    // The new slot goes right after the last one. After Clear the list holds one slot, so the
    // first tag gets slot 1, resizes the list to 2 and stores 1 as the entry's ItemData.
    if (slot == 0) {
        // A new slot behind the last one; slots are never handed out twice, so a removed
        // entry's tag stays where it was.
        slot = std::max<int>(1, int(itemTagList_.size()));
        itemTagList_.resize(slot + 1);
        activeCombo_->setItemData(*index, slot);
    }
    if (slot > 0 && slot < itemTagList_.size())
        itemTagList_[slot] = value;
    PropertyChanged(QStringLiteral("ItemTag"));
}

int VxLineIn::TopIndex() const
{
    return activeCombo_ ? activeCombo_->TopIndex() : 0;
}

void VxLineIn::setTopIndex(int value)
{
    if (const auto index = comboIndex(value); activeCombo_ && index)
        activeCombo_->setTopIndex(*index);
    PropertyChanged(QStringLiteral("TopIndex"));
}

int VxLineIn::cid() const
{
    if (controlStyle_ != LineControlStyle::Combo || !activeCombo_)
        return 0;
    // 0 when nothing is selected; otherwise the selected entry's ItemData, which is its tag slot.
    const int selected = activeCombo_->ListIndex();
    return selected < 0 ? 0 : activeCombo_->ItemData(selected);
}

QVariant VxLineIn::SelectByItemTag(const QString &TG)
{
    // TG is upper-cased but not trimmed, while each tag is both trimmed and upper-cased. A TG with
    // surrounding blanks therefore never matches.
    const QString wanted = upperCasedPerCharacter(TG);
    const int count = ListCount();
    for (int i = 0; i < count; ++i) {
        const QString tag = trimmedOfBlanks(ItemTag(i).toString());
        if (upperCasedPerCharacter(tag) == wanted) {
            // Only the first matching entry is selected. Without a match the selection stays, and
            // the return value is always an empty QVariant.
            setListIndex(i);
            break;
        }
    }
    return QVariant();
}

void VxLineIn::ListFocusItemTag(const QString &TG)
{
    const int count = ListCount();
    for (int i = 0; i < count; ++i) {
        const QVariant tag = ItemTag(i);
        bool matches = false;
        // A missing or null tag matches only an empty TG. A numeric tag never matches, and any
        // other tag is compared with TG exactly, including case.
        if (!tag.isValid() || tag.isNull())
            matches = TG.isEmpty();
        else if (!isNumber(tag))
            matches = tag.toString() == TG;
        if (matches) {
            setListIndex(i);
            return;
        }
    }
}
