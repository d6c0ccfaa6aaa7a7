// controls/container: VxCont's design data: a new panel's values, and the reading and writing of
// its stored properties (vx_cont_stored_properties.cpp) with the steps that lie between the
// reads. Reads skip the range checks of the properties (a stored BorderWidth of 20 comes back as
// 20); an entry that cannot be used is skipped and the property keeps its value.
#include "controls/container/vx_cont.h"

#include "platform/forms/image_control.h"
#include "platform/forms/label.h"
#include "platform/forms/picture_box.h"
#include "platform/forms/property_bag.h"
#include "platform/forms/stored_properties.h"

void VxCont::InitProperties()
{
    const forms::StoredProperties<VxCont> &properties = storedProperties();
    const forms::AmbientProperties ambient = Ambient();

    properties.initialiseAll(*this, ambient);
    // The frame caption stands on the panel's background.
    tit_->setBackColor(UserControl::BackColor());
    InitBorderLines();
    properties.initialiseOnly(*this, ambient, {"FloodColor"});
}

void VxCont::ReadProperties(const forms::PropertyBag &bag)
{
    const forms::StoredProperties<VxCont> &properties = storedProperties();
    const forms::AmbientProperties ambient = Ambient();

    // The order of the reads is that of the design data saved so far; a run of entries is named
    // by its first and last entry in the description.
    properties.readFromTo(bag, *this, ambient, "ControlStyle", "Enabled");
    // The bar colour is worked out against the bar's background, so it waits for the end.
    const std::optional<base::OleColor> floodColor =
        properties.value<base::OleColor>(bag, "FloodColor", ambient);
    properties.readFromTo(bag, *this, ambient, "BackColor", "UseMnemonic");
    const std::optional<QString> toolTip = properties.value<QString>(bag, "ToolTip", ambient);
    if (toolTip)
        lbl_->setToolTipText(*toolTip);
    if (const auto backColor = properties.value<base::OleColor>(bag, "BackColor", ambient))
        tit_->setBackColor(*backColor);
    properties.readFromTo(bag, *this, ambient, "BackStyle", "WorkHeight");
    properties.readFromTo(bag, *this, ambient, "WindowColor", "ShadowSize");
    properties.readFromTo(bag, *this, ambient, "CaptionText", "FontText");
    properties.readOnly(bag, *this, ambient, {"Picture"});
    if (toolTip)
        img_->setToolTipText(*toolTip);
    properties.readOnly(bag, *this, ambient, {"RasterDistance", "RasterFaktor", "SeperatorOffset"});
    properties.readFromTo(bag, *this, ambient, "CABorderStyle", "CTLUseLng");

    InitBorderLines();

    // The bar selection of older design data, never written again; it redraws in every case.
    constexpr int32_t noLegacyFloodType = -1;
    ApplyFloodType(
        bag.readInt32(QStringLiteral("FloodType"), noLegacyFloodType).value_or(noLegacyFloodType));

    SetFloodColor(flood_,
                  floodColor.value_or(properties.defaultOf<base::OleColor>("FloodColor", ambient)));
}

void VxCont::WriteProperties(forms::PropertyBag &bag) const
{
    storedProperties().writeAll(bag, *this, Ambient());
}
