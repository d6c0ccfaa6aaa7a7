// controls/lineinput: a newly placed VxLineIn, and reading and writing its stored properties in
// the orders the control has always used. The properties themselves, with their keys, defaults
// and the parts they go to, are described in line_stored_properties.cpp; what lies between two
// reads (the caption label's size, the input parts' colours) and the finishing layout is here.
#include "controls/lineinput/vx_line_in.h"

#include "platform/base/number.h"
#include "platform/forms/check_box.h"
#include "platform/forms/combo_box.h"
#include "platform/forms/label.h"
#include "platform/forms/picture_box.h"
#include "platform/forms/property_bag.h"
#include "platform/forms/stored_properties.h"
#include "platform/forms/text_box.h"
#include "platform/forms/twips.h"

void VxLineIn::applyTextColours()
{
    // Every input part takes the stored colours, also where the bag held no usable value.
    for (forms::TextBox *part : textParts()) {
        part->setForeColor(textForeColor_);
        part->setBackColor(textBackColor_);
    }
    con_->setBackColor(textBackColor_);
    anz_->setForeColor(textForeColor_);
    anz_->setBackColor(textBackColor_);
    for (forms::ComboBox *part : comboParts()) {
        part->setForeColor(textForeColor_);
        part->setBackColor(textBackColor_);
    }
}

void VxLineIn::applyFinishingSteps()
{
    ReparentButton();
    ApplyComboStyle();
    SetComboDropHeight();
    ApplyEnabledToParts();
    propertiesApplied_ = true;
    if (resizePending_) {
        resizePending_ = false;
        UserControl_Resize();
    }
}

void VxLineIn::InitProperties()
{
    const forms::StoredProperties<VxLineIn> &properties = storedProperties();
    const forms::AmbientProperties ambient = Ambient();
    activeCombo_ = cmb0_;
    // A new button is 384 twips wide in the screen's pixels, whereas data without a stored width
    // gives the stored default.
    buttonWidth_ = base::toInt32(384.0 / forms::twipsPerPixelX()).value_or(buttonWidth_);
    properties.initialiseAll(*this, ambient);
    // A new caption keeps its trailing blank in the label until it is stored.
    const QString caption = properties.defaultOf<QString>("Caption", ambient);
    lbl_->setCaption(caption);
    chk_->setCaption(caption);
    fitCaptionLabel();
    applyTextColours();
    applyFinishingSteps();
}

void VxLineIn::ReadProperties(const forms::PropertyBag &bag)
{
    const forms::StoredProperties<VxLineIn> &properties = storedProperties();
    const forms::AmbientProperties ambient = Ambient();
    properties.readFromTo(bag, *this, ambient, "ButtonWidth", "AllowDDMultiFiles");

    // The caption label and the check box.
    properties.readOnly(bag, *this, ambient,
                        {"Caption", "LabelForeColor", "BackColor", "LabelFont", "Enabled"});
    if (bag.contains(QStringLiteral("LabelAlignment")))
        properties.readOnly(bag, *this, ambient, {"LabelAlignment"});
    properties.readOnly(bag, *this, ambient, {"LabelToolTip", "CheckboxShow", "Value"});
    fitCaptionLabel();

    // The input parts.
    properties.readOnly(bag, *this, ambient, {"TextForeColor", "TextBackColor"});
    applyTextColours();
    properties.readOnly(bag, *this, ambient, {"ButtonClickOnEnter", "Text"});
    properties.readFromTo(bag, *this, ambient, "Font", "UseMnemonic");

    // The button, the surface and the rest.
    properties.readFromTo(bag, *this, ambient, "ButtonCaption", "ButtonUseMaskColor");
    properties.readOnly(bag, *this, ambient,
                        {"ForeColor", "CTLUseLng", "ButtonToolTip", "ButtonPicture",
                         "DlgFolderStyle", "DlgFolderNamesAsis"});
    properties.readFromTo(bag, *this, ambient, "ComboLines", "LinePicture");

    applyFinishingSteps();
}

void VxLineIn::WriteProperties(forms::PropertyBag &bag) const
{
    storedProperties().writeAll(bag, *this, Ambient());
}
