// controls/picture: VxPict's design data. Values are stored under the property names with
// their defaults (the bag leaves defaults out); a restore applies them directly, without the
// range checks and effects of the property setters, and lays the control out once at the end.
#include "controls/picture/vx_pict.h"

#include "platform/forms/image_control.h"
#include "platform/forms/label.h"
#include "platform/forms/picture_box.h"
#include "platform/forms/property_bag.h"
#include "platform/forms/shape_control.h"

using namespace Qt::StringLiterals;

namespace {

constexpr base::OleColor buttonFace = 0x8000000Fu;

// Assigns a value the bag could read; one it could not leaves the target as it was.
template<typename Target, typename Value>
void assign(Target &target, const std::optional<Value> &value)
{
    if (value)
        target = Target(*value);
}

} // namespace

void VxPict::InitProperties()
{
    const forms::AmbientProperties ambient = Ambient();
    UserControl::setBackColor(ambient.BackColor);
    UserControl::setForeColor(ambient.ForeColor);
    UserControl::setBackStyle(1);
    UserControl::setEnabled(true);
    UserControl::setFont(ambient.Font);
    lbl_->setFont(ambient.Font);
    lbl_->setBackColor(ambient.BackColor);
    lbl_->setForeColor(ambient.ForeColor);
    lbl_->setCaption(QString());
    shp_->setVisible(false);
    shp_->setBorderColor(GetContrastTextColor());
    cont_->setBackColor(ambient.BackColor);
    cont_->setForeColor(buttonFace);
    ctlUseLng_ = 1;
    InitializeControl();
}

void VxPict::ReadProperties(const forms::PropertyBag &bag)
{
    const forms::AmbientProperties ambient = Ambient();
    if (const auto value = bag.readInt16(u"BackStyle"_s, 1))
        UserControl::setBackStyle(*value);
    if (const auto value = bag.readColor(u"BackColor"_s, ambient.BackColor))
        UserControl::setBackColor(*value);
    if (const auto value = bag.readColor(u"ForeColor"_s, ambient.ForeColor))
        UserControl::setForeColor(*value);
    if (const auto value = bag.readBool(u"Enabled"_s, true))
        UserControl::setEnabled(*value);
    if (const auto value = bag.readFont(u"Font"_s, ambient.Font))
        UserControl::setFont(*value);
    if (const auto value = bag.readFont(u"Font"_s, ambient.Font))
        lbl_->setFont(*value);
    if (const auto value = bag.readColor(u"BackColor"_s, ambient.BackColor))
        lbl_->setBackColor(*value);
    if (const auto value = bag.readColor(u"ForeColor"_s, ambient.ForeColor))
        lbl_->setForeColor(*value);
    if (const auto value = bag.readString(u"Caption"_s, QString()))
        lbl_->setCaption(*value);
    if (const auto value = bag.readColor(u"BackColor"_s, ambient.BackColor))
        cont_->setBackColor(*value);
    assign(frameInner_, bag.readBool(u"FrameInner"_s, true));
    assign(frameOuter_, bag.readBool(u"FrameOuter"_s, true));
    assign(borderWidth_, bag.readInt16(u"BorderWidth"_s, 0));
    assign(frameWidth_, bag.readInt16(u"FrameWidth"_s, 0));
    assign(borderStyle_, bag.readInt16(u"BorderStyle"_s, 16));
    assign(topOffset_, bag.readInt16(u"TopOffset"_s, 0));
    assign(workHeight_, bag.readInt16(u"WorkHeight"_s, 0));
    assign(outerOffset_, bag.readInt16(u"OuterOffset"_s, 0));
    assign(lightBorders_, bag.readBool(u"LightBorders"_s, false));
    if (const auto value = bag.readBool(u"ShowBorderShape"_s, false))
        shp_->setVisible(*value);
    shp_->setBorderColor(GetContrastTextColor());
    assign(pictureOffset_, bag.readInt16(u"PictureOffset"_s, 6));
    assign(showPictureFrame_, bag.readBool(u"ShowPictureFrame"_s, true));
    assign(previewSize_, bag.readInt16(u"PreviewSize"_s, 0));
    assign(thumbnailHeight_, bag.readInt16(u"ThumbnailHeight"_s, 110));
    if (const auto value = bag.readPicture(u"Picture"_s))
        setWorkingPicture(*value);
    assign(zoomfaktor_, bag.readFloat(u"Zoomfaktor"_s, 1.0));
    assign(usePopUpMenu_, bag.readBool(u"UsePopUpMenu"_s, true));
    assign(showPictureToolTip_, bag.readInt16(u"ShowPictureToolTip"_s, 0));
    assign(pictureAlignment_, bag.readInt16(u"PictureAlignment"_s, 4));
    assign(doEventsOnLoadPicture_, bag.readBool(u"DoEventsOnLoadPicture"_s, true));
    assign(useMaskColor_, bag.readBool(u"UseMaskColor"_s, false));
    assign(maskColor_, bag.readInt32(u"MaskColor"_s, 0xFF00FF));
    assign(setFocusOnShow_, bag.readBool(u"SetFocusOnShow"_s, false));
    assign(bitmapGrayScaleType_, bag.readInt16(u"BitmapGrayScaleType"_s, 1));
    assign(pictureOperationStyle_, bag.readInt16(u"PictureOperationStyle"_s, 0));
    assign(bitmapChannelType_, bag.readInt16(u"BitmapChannelType"_s, 0));
    assign(bitmapChannelColorPal_, bag.readInt16(u"BitmapChannelColorPal"_s, 1));
    assign(bitmapChannelDepth_, bag.readInt16(u"BitmapChannelDepth"_s, 1));
    assign(bitmapBrightness_, bag.readInt16(u"BitmapBrightness"_s, 0));
    assign(bitmapModifyR_, bag.readInt16(u"BitmapModifyR"_s, 0));
    assign(bitmapModifyG_, bag.readInt16(u"BitmapModifyG"_s, 0));
    assign(bitmapModifyB_, bag.readInt16(u"BitmapModifyB"_s, 0));
    assign(bitmapEmbossValue_, bag.readInt16(u"BitmapEmbossValue"_s, 100));
    assign(bitmapEmbossExtended_, bag.readBool(u"BitmapEmbossExtended"_s, true));
    assign(bitmapEmbossGray_, bag.readBool(u"BitmapEmbossGray"_s, true));
    assign(bitmapKillChannel_, bag.readInt16(u"BitmapKillChannel"_s, 0));
    assign(bitmapInvertChannel_, bag.readInt16(u"BitmapInvertChannel"_s, 0));
    assign(bitmapChangeChannel_, bag.readInt16(u"BitmapChangeChannel"_s, 0));
    assign(bitmapBlurFaktor_, bag.readInt16(u"BitmapBlurFaktor"_s, 3));
    assign(bitmapSharpenFaktor_, bag.readInt16(u"BitmapSharpenFaktor"_s, 50));
    assign(bitmapKontrast_, bag.readInt16(u"BitmapKontrast"_s, 15));
    assign(bitmapSourceColor_, bag.readColor(u"BitmapSourceColor"_s, buttonFace));
    assign(bitmapDestinationColor_, bag.readColor(u"BitmapDestinationColor"_s, buttonFace));
    assign(bitmapFilterTyp_, bag.readInt16(u"BitmapFilterTyp"_s, 0));
    assign(borderColor_, bag.readColor(u"BorderColor"_s, buttonFace));
    assign(pictureFrameFlat_, bag.readBool(u"PictureFrameFlat"_s, false));
    assign(multiplePictureOperations_, bag.readBool(u"MultiplePictureOperations"_s, false));
    assign(showPictureName_, bag.readBool(u"ShowPictureName"_s, false));
    if (const auto value = bag.readColor(u"PictureNameTextColor"_s, buttonFace))
        cont_->setForeColor(*value);
    assign(ctlUseLng_, bag.readInt32(u"CTLUseLng"_s, 1));
    InitializeControl();
}

void VxPict::WriteProperties(forms::PropertyBag &bag) const
{
    const forms::AmbientProperties ambient = Ambient();
    bag.writeColor(u"BackColor"_s, UserControl::BackColor(), ambient.BackColor);
    bag.writeInt16(u"BackStyle"_s, int16_t(UserControl::BackStyle()), 1);
    bag.writeInt16(u"BorderStyle"_s, borderStyle_, 16);
    bag.writeInt16(u"BorderWidth"_s, borderWidth_, 0);
    bag.writeString(u"Caption"_s, lbl_->Caption(), QString());
    bag.writeBool(u"Enabled"_s, Enabled(), true);
    bag.writeFont(u"Font"_s, lbl_->Font(), ambient.Font);
    bag.writeColor(u"ForeColor"_s, lbl_->ForeColor(), ambient.ForeColor);
    bag.writeBool(u"FrameInner"_s, frameInner_, true);
    bag.writeBool(u"FrameOuter"_s, frameOuter_, true);
    bag.writeInt16(u"FrameWidth"_s, frameWidth_, 0);
    bag.writeBool(u"ShowBorderShape"_s, shp_->Visible(), false);
    bag.writeInt16(u"TopOffset"_s, topOffset_, 0);
    bag.writeInt16(u"WorkHeight"_s, workHeight_, 0);
    bag.writeInt16(u"OuterOffset"_s, outerOffset_, 0);
    bag.writeBool(u"LightBorders"_s, lightBorders_, false);
    bag.writeInt16(u"PictureOffset"_s, pictureOffset_, 6);
    bag.writeBool(u"ShowPictureFrame"_s, showPictureFrame_, true);
    bag.writeInt16(u"PreviewSize"_s, previewSize_, 0);
    bag.writeInt16(u"ThumbnailHeight"_s, thumbnailHeight_, 110);
    bag.writePicture(u"Picture"_s, workingPicture());
    bag.writeFloat(u"Zoomfaktor"_s, zoomfaktor_, 1.0);
    bag.writeBool(u"UsePopUpMenu"_s, usePopUpMenu_, true);
    bag.writeInt16(u"ShowPictureToolTip"_s, showPictureToolTip_, 0);
    bag.writeInt16(u"PictureAlignment"_s, pictureAlignment_, 4);
    bag.writeBool(u"DoEventsOnLoadPicture"_s, doEventsOnLoadPicture_, true);
    bag.writeBool(u"UseMaskColor"_s, useMaskColor_, false);
    bag.writeInt32(u"MaskColor"_s, int32_t(maskColor_), 0xFF00FF);
    bag.writeBool(u"SetFocusOnShow"_s, setFocusOnShow_, false);
    bag.writeInt16(u"BitmapGrayScaleType"_s, bitmapGrayScaleType_, 1);
    bag.writeInt16(u"PictureOperationStyle"_s, pictureOperationStyle_, 0);
    bag.writeInt16(u"BitmapChannelType"_s, bitmapChannelType_, 0);
    bag.writeInt16(u"BitmapChannelColorPal"_s, bitmapChannelColorPal_, 1);
    bag.writeInt16(u"BitmapChannelDepth"_s, bitmapChannelDepth_, 1);
    bag.writeInt16(u"BitmapBrightness"_s, bitmapBrightness_, 0);
    bag.writeInt16(u"BitmapModifyR"_s, bitmapModifyR_, 0);
    bag.writeInt16(u"BitmapModifyG"_s, bitmapModifyG_, 0);
    bag.writeInt16(u"BitmapModifyB"_s, bitmapModifyB_, 0);
    bag.writeInt16(u"BitmapEmbossValue"_s, bitmapEmbossValue_, 100);
    bag.writeBool(u"BitmapEmbossExtended"_s, bitmapEmbossExtended_, true);
    bag.writeBool(u"BitmapEmbossGray"_s, bitmapEmbossGray_, true);
    bag.writeInt16(u"BitmapKillChannel"_s, bitmapKillChannel_, 0);
    bag.writeInt16(u"BitmapInvertChannel"_s, bitmapInvertChannel_, 0);
    bag.writeInt16(u"BitmapChangeChannel"_s, bitmapChangeChannel_, 0);
    bag.writeInt16(u"BitmapBlurFaktor"_s, bitmapBlurFaktor_, 3);
    bag.writeInt16(u"BitmapSharpenFaktor"_s, bitmapSharpenFaktor_, 50);
    bag.writeInt16(u"BitmapKontrast"_s, bitmapKontrast_, 15);
    bag.writeBool(u"MultiplePictureOperations"_s, multiplePictureOperations_, false);
    bag.writeColor(u"BitmapSourceColor"_s, bitmapSourceColor_, buttonFace);
    bag.writeColor(u"BitmapDestinationColor"_s, bitmapDestinationColor_, buttonFace);
    bag.writeInt16(u"BitmapFilterTyp"_s, bitmapFilterTyp_, 0);
    bag.writeBool(u"ShowPictureName"_s, showPictureName_, false);
    bag.writeColor(u"PictureNameTextColor"_s, cont_->ForeColor(), buttonFace);
    bag.writeColor(u"BorderColor"_s, borderColor_, buttonFace);
    bag.writeBool(u"PictureFrameFlat"_s, pictureFrameFlat_, false);
    bag.writeInt32(u"CTLUseLng"_s, ctlUseLng_, 1);
}
