// controls/picture: VxPict's design data. Values are stored under the property names with
// their defaults (the bag leaves defaults out), as the stored-property list gives them; a restore
// applies them directly, without the range checks and effects of the property setters, and lays
// the control out once at the end.
#include "controls/picture/vx_pict.h"

#include "platform/forms/label.h"
#include "platform/forms/picture_box.h"
#include "platform/forms/property_bag.h"
#include "platform/forms/shape_control.h"
#include "platform/forms/stored_properties.h"

void VxPict::InitProperties()
{
    const forms::AmbientProperties ambient = Ambient();
    const auto &properties = storedProperties();
    properties.initialiseAll(*this, ambient);
    // The host's fore colour and font go to the surface as well as to the caption, its back
    // colour to the caption and the picture area as well as to the surface.
    UserControl::setForeColor(properties.defaultOf<base::OleColor>("ForeColor", ambient));
    UserControl::setFont(properties.defaultOf<forms::Font>("Font", ambient));
    lbl_->setBackColor(properties.defaultOf<base::OleColor>("BackColor", ambient));
    cont_->setBackColor(properties.defaultOf<base::OleColor>("BackColor", ambient));
    shp_->setBorderColor(GetContrastTextColor());
    InitializeControl();
}

void VxPict::ReadProperties(const forms::PropertyBag &bag)
{
    const forms::AmbientProperties ambient = Ambient();
    const auto &properties = storedProperties();
    // The surface, the caption and the picture area each read the colours and the font they
    // share again, in the order the design data has always been read.
    properties.readOnly(bag, *this, ambient, {"BackStyle", "BackColor"});
    if (const auto color = properties.value<base::OleColor>(bag, "ForeColor", ambient))
        UserControl::setForeColor(*color);
    properties.readOnly(bag, *this, ambient, {"Enabled"});
    if (const auto font = properties.value<forms::Font>(bag, "Font", ambient))
        UserControl::setFont(*font);
    properties.readOnly(bag, *this, ambient, {"Font"});
    if (const auto color = properties.value<base::OleColor>(bag, "BackColor", ambient))
        lbl_->setBackColor(*color);
    properties.readOnly(bag, *this, ambient, {"ForeColor", "Caption"});
    if (const auto color = properties.value<base::OleColor>(bag, "BackColor", ambient))
        cont_->setBackColor(*color);
    properties.readOnly(bag, *this, ambient,
                        {"FrameInner", "FrameOuter", "BorderWidth", "FrameWidth", "BorderStyle",
                         "TopOffset", "WorkHeight", "OuterOffset", "LightBorders",
                         "ShowBorderShape"});
    shp_->setBorderColor(GetContrastTextColor());
    properties.readFromTo(bag, *this, ambient, "PictureOffset", "BitmapKontrast");
    properties.readOnly(bag, *this, ambient,
                        {"BitmapSourceColor", "BitmapDestinationColor", "BitmapFilterTyp",
                         "BorderColor", "PictureFrameFlat", "MultiplePictureOperations",
                         "ShowPictureName", "PictureNameTextColor", "CTLUseLng"});
    InitializeControl();
}

void VxPict::WriteProperties(forms::PropertyBag &bag) const
{
    storedProperties().writeAll(bag, *this, Ambient());
}
