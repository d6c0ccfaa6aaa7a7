// controls/cards: VxActCtrl's card lists, properties, lookups and persistence. Switching and
// placing the cards is in vx_act_ctrl_switching.cpp.
#include "controls/cards/vx_act_ctrl.h"

#include "controls/cards/card_face.h"
#include "controls/frame/control_about.h"
#include "controls/frame/control_protocol.h"
#include "controls/frame/control_type_name.h"
#include "platform/base/number.h"
#include "platform/forms/by_name.h"
#include "platform/forms/picture_box.h"
#include "platform/forms/property_bag.h"

namespace {

int32_t roundedGeometry(double value)
{
    return base::toInt32(value).value_or(0);
}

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

void VxActCtrl::InitProperties()
{
    activeIndex_ = 0;
    controlCount_ = 0;
    ctlNames_.clear();
    ctlDisplays_.clear();
    ctlKeys_.clear();
    ctlWidth_.clear();
    ctlHeight_.clear();
    parseCardLists();
    cardInvisibleTop_ = defaultCardInvisibleTop;
    cardInvisibleLeft_ = defaultCardInvisibleLeft;
    cardOffset_ = defaultCardOffset;
    containerTop_ = defaultContainerTop;
    containerLeft_ = defaultContainerLeft;
    containerWidth_ = 0;
    containerHeight_ = 0;
    InitializeControl();
}

void VxActCtrl::ReadProperties(const forms::PropertyBag &bag)
{
    // Restores the active index only: the host shows its first card itself.
    if (const auto value = bag.readInt32("ActiveControl", 0))
        activeIndex_ = *value;
    if (const auto value = bag.readInt32("ControlCount", 0))
        controlCount_ = *value;
    if (const auto value = bag.readString("CTLNames", QString()))
        ctlNames_ = *value;
    if (const auto value = bag.readString("CTLDisplays", QString()))
        ctlDisplays_ = *value;
    if (const auto value = bag.readString("CTLKeys", QString()))
        ctlKeys_ = *value;
    if (const auto value = bag.readString("CTLWidth", QString()))
        ctlWidth_ = *value;
    if (const auto value = bag.readString("CTLHeight", QString()))
        ctlHeight_ = *value;
    parseCardLists();
    if (const auto value = bag.readInt32("CardInvisibleTop", defaultCardInvisibleTop))
        cardInvisibleTop_ = *value;
    if (const auto value = bag.readInt32("CardInvisibleLeft", defaultCardInvisibleLeft))
        cardInvisibleLeft_ = *value;
    if (const auto value = bag.readInt32("CardOffset", defaultCardOffset))
        cardOffset_ = *value;
    if (const auto value = bag.readInt32("ContainerTop", defaultContainerTop))
        containerTop_ = *value;
    if (const auto value = bag.readInt32("ContainerLeft", defaultContainerLeft))
        containerLeft_ = *value;
    if (const auto value = bag.readInt32("ContainerWidth", 0))
        containerWidth_ = *value;
    if (const auto value = bag.readInt32("ContainerHeight", 0))
        containerHeight_ = *value;
    InitializeControl();
}

void VxActCtrl::WriteProperties(forms::PropertyBag &bag) const
{
    bag.writeInt32("ActiveControl", activeIndex_, 0);
    bag.writeInt32("ControlCount", controlCount_, 0);
    bag.writeString("CTLNames", ctlNames_, QString());
    bag.writeString("CTLDisplays", ctlDisplays_, QString());
    bag.writeString("CTLKeys", ctlKeys_, QString());
    bag.writeString("CTLWidth", ctlWidth_, QString());
    bag.writeString("CTLHeight", ctlHeight_, QString());
    // Saving the design data brings the parsed lists in step with the texts, as a read would.
    const_cast<VxActCtrl *>(this)->parseCardLists();
    bag.writeInt32("CardInvisibleTop", cardInvisibleTop_, defaultCardInvisibleTop);
    bag.writeInt32("CardInvisibleLeft", cardInvisibleLeft_, defaultCardInvisibleLeft);
    bag.writeInt32("CardOffset", cardOffset_, defaultCardOffset);
    bag.writeInt32("ContainerTop", containerTop_, defaultContainerTop);
    bag.writeInt32("ContainerLeft", containerLeft_, defaultContainerLeft);
    bag.writeInt32("ContainerWidth", containerWidth_, 0);
    bag.writeInt32("ContainerHeight", containerHeight_, 0);
}

void VxActCtrl::UserControl_Resize()
{
    // The control always keeps the size of its face picture.
    if (sizing_)
        return;
    sizing_ = true;
    zDummy_->Move(0, 0);
    const forms::ControlContainer *owner = container();
    const double widthPixels = unitsToPixelsX(zDummy_->Width());
    const double heightPixels = unitsToPixelsY(zDummy_->Height());
    const double width = owner ? owner->pixelsToUnitsX(widthPixels) : zDummy_->Width();
    const double height = owner ? owner->pixelsToUnitsY(heightPixels) : zDummy_->Height();
    if (Width() != width || Height() != height)
        Move(Left(), Top(), width, height);
    sizing_ = false;
}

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

void VxActCtrl::setCTLUpdate(int)
{
    parseCardLists();
}

void VxActCtrl::AboutBox()
{
    ShowControlAbout(CTLClassName());
}

QObject *VxActCtrl::ActCtrl() const
{
    return GetControl(activeIndex_);
}

QString VxActCtrl::ActiveControlByKey() const
{
    return ControlKey(activeIndex_);
}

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

void VxActCtrl::setGeometryValue(int32_t &field, int32_t value, const char *propertyName)
{
    field = value;
    arrangeCards();
    PropertyChanged(QLatin1String(propertyName));
}

QString VxActCtrl::GetControlDisplay(const QString &ct, int idx) const
{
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
    refCtrl_ = control;
}

void VxActCtrl::TerminateControl()
{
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
