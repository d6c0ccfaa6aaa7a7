// controls/cards: VxActCtrl's stored properties and the procedures that create, read and write
// them.
#include "controls/cards/vx_act_ctrl.h"

#include "platform/forms/property_bag.h"

// Every entry fills the member itself, not the public setter: reading neither shows nor moves a
// card (ActiveControl restores the index only) and reports no change, and the card lists stay
// texts until they are parsed.
const forms::StoredProperties<VxActCtrl> &VxActCtrl::storedProperties()
{
    static const auto properties =
        forms::StoredProperties<VxActCtrl>()
            .int32("ActiveControl", 0, &VxActCtrl::activeIndex_)
            .int32("ControlCount", 0, &VxActCtrl::controlCount_)
            .text("CTLNames", QString(), &VxActCtrl::ctlNames_)
            .text("CTLDisplays", QString(), &VxActCtrl::ctlDisplays_)
            .text("CTLKeys", QString(), &VxActCtrl::ctlKeys_)
            .text("CTLWidth", QString(), &VxActCtrl::ctlWidth_)
            .text("CTLHeight", QString(), &VxActCtrl::ctlHeight_)
            .int32("CardInvisibleTop", 260, &VxActCtrl::cardInvisibleTop_)
            .int32("CardInvisibleLeft", 4500, &VxActCtrl::cardInvisibleLeft_)
            .int32("CardOffset", 420, &VxActCtrl::cardOffset_)
            .int32("ContainerTop", 60, &VxActCtrl::containerTop_)
            .int32("ContainerLeft", 60, &VxActCtrl::containerLeft_)
            .int32("ContainerWidth", 0, &VxActCtrl::containerWidth_)
            .int32("ContainerHeight", 0, &VxActCtrl::containerHeight_);
    return properties;
}

void VxActCtrl::InitProperties()
{
    const auto &properties = storedProperties();
    properties.initialiseFromTo(*this, Ambient(), "ActiveControl", "CTLHeight");
    parseCardLists();
    properties.initialiseFromTo(*this, Ambient(), "CardInvisibleTop", "ContainerHeight");
    InitializeControl();
}

void VxActCtrl::ReadProperties(const forms::PropertyBag &bag)
{
    const auto &properties = storedProperties();
    properties.readFromTo(bag, *this, Ambient(), "ActiveControl", "CTLHeight");
    parseCardLists();
    properties.readFromTo(bag, *this, Ambient(), "CardInvisibleTop", "ContainerHeight");
    InitializeControl();
}

void VxActCtrl::WriteProperties(forms::PropertyBag &bag) const
{
    const auto &properties = storedProperties();
    properties.writeFromTo(bag, *this, Ambient(), "ActiveControl", "CTLHeight");
    // Saving the design data brings the parsed lists in step with the texts, as a read would.
    const_cast<VxActCtrl *>(this)->parseCardLists();
    properties.writeFromTo(bag, *this, Ambient(), "CardInvisibleTop", "ContainerHeight");
}
