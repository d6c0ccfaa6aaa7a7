// controls/cards: VxActCtrl's card lists, properties and lookups. Switching and placing the cards
// is in vx_act_ctrl_switching.cpp, the stored properties in vx_act_ctrl_stored_properties.cpp.
#include "controls/cards/vx_act_ctrl.h"

#include "controls/cards/card_face.h"
#include "controls/frame/control_about.h"
#include "controls/frame/control_protocol.h"
#include "controls/frame/control_type_name.h"
#include "platform/base/number.h"
#include "platform/forms/by_name.h"
#include "platform/forms/picture_box.h"

namespace {

// Converts with base::toInt32. A value it cannot represent gives 0, the same result as a card that
// is not found.
int32_t roundedGeometry(double value)
{
    return base::toInt32(value).value_or(0);
}

// Gives an empty string when the member cannot be read as text, so GetControlDisplay moves on to
// the next member.
QString memberText(const QObject *object, const char *name)
{
    const QVariant value = forms::readMember(object, name);
    return value.canConvert<QString>() ? value.toString() : QString();
}

} // namespace

VxActCtrl::VxActCtrl(forms::ControlContainer *container, const QString &name, int index)
    : forms::UserControl(container, name, index)
    , zDummy_(new forms::PictureBox(this, QStringLiteral("ZDummy")))
{
    // Every member holds its default before parseCardLists runs, so lists_ starts from the default
    // texts. zDummy_ is sized to the face picture in the control's own units before
    // UserControl_Resize fits the control around it.
    storedProperties().initialiseAll(*this, Ambient());
    const forms::Picture face = cardManagerFacePicture();
    zDummy_->Move(0, 0, pixelsToUnitsX(face.width()), pixelsToUnitsY(face.height()));
    zDummy_->setPicture(face);
    parseCardLists();
    UserControl_Resize();
}

VxActCtrl::~VxActCtrl()
{
    TerminateControl();
}

// sizing_ turns any call that happens during the Move below into a no-op.
void VxActCtrl::UserControl_Resize()
{
    // The control always keeps the size of its face picture.
    if (sizing_)
        return;
    sizing_ = true;
    zDummy_->Move(0, 0);
    const forms::ControlContainer *owner = container();
    // ZDummy's size goes from the control's units to pixels and then to the owner's units, because
    // Move takes the owner's units. Without an owner, ZDummy's size is used unchanged.
    const double widthPixels = unitsToPixelsX(zDummy_->Width());
    const double heightPixels = unitsToPixelsY(zDummy_->Height());
    const double width = owner ? owner->pixelsToUnitsX(widthPixels) : zDummy_->Width();
    const double height = owner ? owner->pixelsToUnitsY(heightPixels) : zDummy_->Height();
    // Moves only when the size differs, keeping Left and Top.
    if (Width() != width || Height() != height)
        Move(Left(), Top(), width, height);
    sizing_ = false;
}

// The setters only store the texts, so lists_ changes only here. Every lookup by index reads
// lists_, not the texts.
void VxActCtrl::parseCardLists()
{
    lists_ = ParseCardLists(ctlNames_, ctlDisplays_, ctlKeys_, ctlWidth_, ctlHeight_);
}

bool VxActCtrl::isDesignTime() const
{
    return !Ambient().UserMode;
}

void VxActCtrl::setControlCount(int32_t count)
{
    controlCount_ = count;
    PropertyChanged(QStringLiteral("ControlCount"));
}

QString VxActCtrl::ControlName(int idx) const
{
    return cardListEntry(lists_.names, idx);
}

QString VxActCtrl::ControlDisplay(int idx) const
{
    return cardListEntry(lists_.displays, idx);
}

QString VxActCtrl::ControlKey(int idx) const
{
    return cardListEntry(lists_.keys, idx);
}

int VxActCtrl::ControlWidth(int idx) const
{
    return cardListNumber(lists_.widths, idx);
}

int VxActCtrl::ControlHeight(int idx) const
{
    return cardListNumber(lists_.heights, idx);
}

void VxActCtrl::setCTLNames(const QString &text)
{
    ctlNames_ = text;
    PropertyChanged(QStringLiteral("CTLNames"));
}

void VxActCtrl::setCTLDisplays(const QString &text)
{
    ctlDisplays_ = text;
    PropertyChanged(QStringLiteral("CTLDisplays"));
}

void VxActCtrl::setCTLKeys(const QString &text)
{
    ctlKeys_ = text;
    PropertyChanged(QStringLiteral("CTLKeys"));
}

void VxActCtrl::setCTLWidth(const QString &text)
{
    ctlWidth_ = text;
    PropertyChanged(QStringLiteral("CTLWidth"));
}

void VxActCtrl::setCTLHeight(const QString &text)
{
    ctlHeight_ = text;
    PropertyChanged(QStringLiteral("CTLHeight"));
}

// The value is ignored; after setting a list text, setting this makes ControlName and the other
// lookups see the new entries.
void VxActCtrl::setCTLUpdate(int)
{
    parseCardLists();
}

void VxActCtrl::AboutBox()
{
    ShowControlAbout(CTLClassName());
}

// The card is looked up by name on every call, so a card that was renamed or removed gives
// nullptr.
QObject *VxActCtrl::ActCtrl() const
{
    return GetControl(activeIndex_);
}

QString VxActCtrl::ActiveControlByKey() const
{
    return ControlKey(activeIndex_);
}

// Linear search, so with duplicate keys the lowest index wins. When ky is empty, a card whose key
// entry is missing or empty matches.
int VxActCtrl::GetControlIndexByKey(const QString &ky) const
{
    for (int32_t i = 1; i <= controlCount_; ++i) {
        if (ControlKey(i) == ky)
            return i;
    }
    return 0;
}

int VxActCtrl::GetControlWD(int idx) const
{
    // Reads the card's live geometry, not the CTLWidth or CTLHeight lists.
    const forms::Control *card = findCard(idx);
    return card ? roundedGeometry(card->Width()) : 0;
}

int VxActCtrl::GetControlHG(int idx) const
{
    const forms::Control *card = findCard(idx);
    return card ? roundedGeometry(card->Height()) : 0;
}

int VxActCtrl::GetControlLF(int idx) const
{
    const forms::Control *card = findCard(idx);
    return card ? roundedGeometry(card->Left()) : 0;
}

int VxActCtrl::GetControlTP(int idx) const
{
    const forms::Control *card = findCard(idx);
    return card ? roundedGeometry(card->Top()) : 0;
}

void VxActCtrl::setContainerTop(int32_t value)
{
    setGeometryValue(containerTop_, value, "ContainerTop");
}

void VxActCtrl::setContainerLeft(int32_t value)
{
    setGeometryValue(containerLeft_, value, "ContainerLeft");
}

void VxActCtrl::setContainerWidth(int32_t value)
{
    setGeometryValue(containerWidth_, value, "ContainerWidth");
}

void VxActCtrl::setContainerHeight(int32_t value)
{
    setGeometryValue(containerHeight_, value, "ContainerHeight");
}

void VxActCtrl::setCardInvisibleTop(int32_t value)
{
    setGeometryValue(cardInvisibleTop_, value, "CardInvisibleTop");
}

void VxActCtrl::setCardInvisibleLeft(int32_t value)
{
    setGeometryValue(cardInvisibleLeft_, value, "CardInvisibleLeft");
}

void VxActCtrl::setCardOffset(int32_t value)
{
    setGeometryValue(cardOffset_, value, "CardOffset");
}

// The field is stored before arrangeCards reads it, and the rearrangement runs even when the value
// is unchanged. PropertyChanged is raised last, after the cards have moved.
void VxActCtrl::setGeometryValue(int32_t &field, int32_t value, const char *propertyName)
{
    field = value;
    arrangeCards();
    PropertyChanged(QLatin1String(propertyName));
}

QString VxActCtrl::GetControlDisplay(const QString &ct, int idx) const
{
    // Parses ct as a whole-text entry, while findCard parses a leading number. The first non-empty
    // Caption, CaptionStored or Tag wins; otherwise idx 3 gives "Steuerelement " followed by two
    // digits.
    const forms::Control *control =
        findNamedControl(ParseCardNameEntry(ct, ElementIndexParsing::WholeText));
    for (const char *member : {"Caption", "CaptionStored", "Tag"}) {
        const QString text = memberText(control, member);
        if (!text.isEmpty())
            return text;
    }
    return QStringLiteral("Steuerelement ") + twoDigitNumber(idx);
}

void VxActCtrl::setRefCtrl(QObject *control)
{
    // Held in a QPointer, so a reference control that is destroyed reads back as nullptr.
    refCtrl_ = control;
}

void VxActCtrl::TerminateControl()
{
    // Only clears the reference; the destructor calls it as well.
    refCtrl_.clear();
}

QObject *VxActCtrl::GetControl(int idx) const
{
    return findCard(idx);
}

forms::Control *VxActCtrl::findCard(int32_t idx) const
{
    return findNamedControl(
        ParseCardNameEntry(ControlName(idx), ElementIndexParsing::LeadingNumber));
}

forms::Control *VxActCtrl::findNamedControl(const CardNameEntry &entry) const
{
    const forms::ControlHost *window = host();
    // Returns nullptr without a host window or with an empty name, for example an index outside
    // the names list. With an element index, the lookup looks for that element of a control array.
    if (!window || entry.name.isEmpty())
        return nullptr;
    return entry.elementIndex ? window->control(entry.name, *entry.elementIndex)
                              : window->control(entry.name);
}

QString VxActCtrl::ThisControlTypeName(int idx) const
{
    return GetControlTypeName(GetControl(idx));
}

int VxActCtrl::CTLGetLngPropertyType() const
{
    return LngPropertyType::UCTL_LNG_PROP_NONE;
}
