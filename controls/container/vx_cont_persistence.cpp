// controls/container: VxCont's design data: the defaults of a new panel, and its 52 entries read
// from and written to the property bag. Reads skip the range checks of the properties (a stored
// BorderWidth of 20 comes back as 20); an entry that cannot be used is skipped and the property
// keeps its value.
#include "controls/container/vx_cont.h"

#include "platform/forms/image_control.h"
#include "platform/forms/label.h"
#include "platform/forms/picture_box.h"
#include "platform/forms/property_bag.h"
#include "platform/forms/shape_control.h"

namespace {

constexpr base::OleColor buttonFace = 0x8000000Fu;
constexpr base::OleColor buttonText = 0x80000012u;
constexpr base::OleColor buttonShadow = 0x80000010u;
constexpr base::OleColor activeTitle = 0x80000002u;
constexpr base::OleColor white = 0xFFFFFFu;
constexpr double rasterFaktorDefault = 1.7;

} // namespace

void VxCont::InitProperties()
{
    const forms::Font ambientFont = Ambient().Font;

    floodBarType_ = ContFloodBarType::Bar;
    frameOuter_ = true;
    frameInner_ = true;
    frameWidth_ = 4;
    borderStyle_ = 0;

    lbl_->setAlignment(2);
    lbl_->setForeColor(buttonText);
    lbl_->setCaption(QString());
    lbl_->setFont(ambientFont);
    flood_->setFont(ambientFont);

    alignmentVertical_ = 1;
    floodPercent_ = 0;
    value_ = 0;
    min_ = 0;
    max_ = 0;

    UserControl::setBackColor(buttonFace);
    UserControl::setEnabled(true);
    flood_->setBackColor(buttonFace);

    lbl_->setWordWrap(true);
    lbl_->setUseMnemonic(false);

    captionStored_.clear();
    controlStyle_ = ContControlStyle::Container;
    outerOffset_ = 0;
    lightBorders_ = false;

    tit_->setBackColor(buttonFace);
    tit_->setFont(ambientFont);
    tit_->setForeColor(buttonText);
    tit_->setCaption(QString());

    UserControl::setBackStyle(1);
    topOffset_ = 0;
    workHeight_ = 0;
    shp_->setVisible(false);

    pMain_->setFillColor(buttonFace);
    pSw_->setFillColor(buttonShadow);
    pSs_->setFillColor(buttonShadow);

    borderWidth_ = 0;
    shadowOffset_ = 6;
    shadowSize_ = 6;
    seperatorOffset_ = 0;
    rasterDistance_ = 2;
    rasterFaktor_ = float(rasterFaktorDefault);
    caBorderStyle_ = false;

    shpca_->setBorderColor(buttonText);
    shpca_->setFillColor(white);

    designIndexDisplayStyle_ = ContIndexDisplayStyle::Decimal;
    floodOffset_ = 0;
    fimg_->setPicture(forms::Picture());
    ctlUseLng_ = 1;

    // The program-information text starts as the bag's defaults would restore it.
    lblT_->setForeColor(buttonText);
    lblT_->setFont(ambientFont);

    InitBorderLines();
    SetFloodColor(flood_, activeTitle);
}

void VxCont::ReadProperties(const forms::PropertyBag &bag)
{
    const forms::Font ambientFont = Ambient().Font;
    auto readInt = [&bag](const char *name, int32_t defaultValue, int32_t &target) {
        if (const auto value = bag.readInt32(QLatin1String(name), defaultValue))
            target = *value;
    };
    auto readFlag = [&bag](const char *name, bool defaultValue, bool &target) {
        if (const auto value = bag.readBool(QLatin1String(name), defaultValue))
            target = *value;
    };

    readInt("ControlStyle", 0, controlStyle_);
    readFlag("FrameOuter", true, frameOuter_);
    readFlag("FrameInner", true, frameInner_);
    readInt("FrameWidth", 4, frameWidth_);
    readInt("BorderStyle", 0, borderStyle_);
    readInt("BorderWidth", 0, borderWidth_);
    readInt("OuterOffset", 0, outerOffset_);
    readFlag("LightBorders", false, lightBorders_);

    if (const auto value = bag.readString(QStringLiteral("Caption"), QString()))
        lbl_->setCaption(*value);
    if (const auto value = bag.readString(QStringLiteral("CaptionStored"), QString()))
        captionStored_ = *value;
    if (const auto value = bag.readInt16(QStringLiteral("Alignment"), 2))
        lbl_->setAlignment(*value);
    if (const auto value = bag.readFont(QStringLiteral("Font"), ambientFont))
        lbl_->setFont(*value);
    if (const auto value = bag.readFont(QStringLiteral("FontFlood"), ambientFont))
        flood_->setFont(*value);
    if (const auto value = bag.readColor(QStringLiteral("ForeColor"), buttonText))
        lbl_->setForeColor(*value);

    readInt("AlignmentVertical", 1, alignmentVertical_);
    readInt("FloodPercent", 0, floodPercent_);
    readInt("Value", 0, value_);
    readInt("Min", 0, min_);
    readInt("Max", 0, max_);

    if (const auto value = bag.readBool(QStringLiteral("Enabled"), true))
        UserControl::setEnabled(*value);
    base::OleColor floodColor = activeTitle;
    if (const auto value = bag.readColor(QStringLiteral("FloodColor"), activeTitle))
        floodColor = *value;
    if (const auto value = bag.readColor(QStringLiteral("BackColor"), buttonFace)) {
        UserControl::setBackColor(*value);
        flood_->setBackColor(*value);
    }
    readInt("FloodBarType", 0, floodBarType_);

    if (const auto value = bag.readBool(QStringLiteral("WordWrap"), true))
        lbl_->setWordWrap(*value);
    if (const auto value = bag.readBool(QStringLiteral("UseMnemonic"), false))
        lbl_->setUseMnemonic(*value);
    const std::optional<QString> toolTip = bag.readString(QStringLiteral("ToolTip"), QString());
    if (toolTip)
        lbl_->setToolTipText(*toolTip);
    if (const auto value = bag.readColor(QStringLiteral("BackColor"), buttonFace))
        tit_->setBackColor(*value);
    if (const auto value = bag.readInt16(QStringLiteral("BackStyle"), 1))
        UserControl::setBackStyle(*value);

    if (const auto value = bag.readString(QStringLiteral("CaptionFrame"), QString()))
        tit_->setCaption(*value);
    if (const auto value = bag.readFont(QStringLiteral("FontFrame"), ambientFont))
        tit_->setFont(*value);
    if (const auto value = bag.readColor(QStringLiteral("FrameForeColor"), buttonText))
        tit_->setForeColor(*value);
    if (const auto value = bag.readBool(QStringLiteral("ShowBorderShape"), false))
        shp_->setVisible(*value);
    readInt("TopOffset", 0, topOffset_);
    readInt("WorkHeight", 0, workHeight_);

    if (const auto value = bag.readColor(QStringLiteral("WindowColor"), buttonFace))
        pMain_->setFillColor(*value);
    if (const auto value = bag.readColor(QStringLiteral("ShadowColor"), buttonShadow)) {
        pSw_->setFillColor(*value);
        pSs_->setFillColor(*value);
    }
    readInt("ShadowOffset", 6, shadowOffset_);
    readInt("ShadowSize", 6, shadowSize_);

    if (const auto value = bag.readString(QStringLiteral("CaptionText"), QString()))
        lblT_->setCaption(*value);
    if (const auto value = bag.readColor(QStringLiteral("ForeColorText"), buttonText))
        lblT_->setForeColor(*value);
    if (const auto value = bag.readFont(QStringLiteral("FontText"), ambientFont))
        lblT_->setFont(*value);
    if (const auto value = bag.readPicture(QStringLiteral("Picture"))) {
        tmp_->setPicture(*value);
        img_->setPicture(*value);
    }
    if (toolTip)
        img_->setToolTipText(*toolTip);

    readInt("RasterDistance", 2, rasterDistance_);
    if (const auto value = bag.readFloat(QStringLiteral("RasterFaktor"), rasterFaktorDefault))
        rasterFaktor_ = *value;
    readInt("SeperatorOffset", 0, seperatorOffset_);
    readFlag("CABorderStyle", false, caBorderStyle_);
    if (const auto value = bag.readColor(QStringLiteral("CABorderColor"), buttonText))
        shpca_->setBorderColor(*value);
    if (const auto value = bag.readColor(QStringLiteral("CAColor"), white))
        shpca_->setFillColor(*value);
    readInt("DesignIndexDisplayStyle", 1, designIndexDisplayStyle_);
    readInt("FloodOffset", 0, floodOffset_);
    if (const auto value = bag.readPicture(QStringLiteral("PictureBack")))
        bPic_->setPicture(*value);
    if (const auto value = bag.readPicture(QStringLiteral("FloodBackImage")))
        fimg_->setPicture(*value);
    readInt("CTLUseLng", 1, ctlUseLng_);

    InitBorderLines();

    // The bar selection of older design data; it redraws in every case.
    int32_t legacyFloodType = -1;
    readInt("FloodType", -1, legacyFloodType);
    ApplyFloodType(legacyFloodType);

    SetFloodColor(flood_, floodColor);
}

void VxCont::WriteProperties(forms::PropertyBag &bag) const
{
    const forms::Font ambientFont = Ambient().Font;

    bag.writeInt32(QStringLiteral("ControlStyle"), controlStyle_, 0);
    bag.writeBool(QStringLiteral("FrameOuter"), frameOuter_, true);
    bag.writeBool(QStringLiteral("FrameInner"), frameInner_, true);
    bag.writeInt32(QStringLiteral("FrameWidth"), frameWidth_, 4);
    bag.writeInt32(QStringLiteral("BorderStyle"), borderStyle_, 0);
    bag.writeInt32(QStringLiteral("BorderWidth"), borderWidth_, 0);
    bag.writeInt32(QStringLiteral("OuterOffset"), outerOffset_, 0);
    bag.writeBool(QStringLiteral("LightBorders"), lightBorders_, false);
    bag.writeString(QStringLiteral("Caption"), lbl_->Caption(), QString());
    bag.writeString(QStringLiteral("CaptionStored"), captionStored_, QString());
    bag.writeInt16(QStringLiteral("Alignment"), int16_t(lbl_->Alignment()), 2);
    bag.writeFont(QStringLiteral("Font"), lbl_->Font(), ambientFont);
    bag.writeFont(QStringLiteral("FontFlood"), flood_->Font(), ambientFont);
    bag.writeColor(QStringLiteral("ForeColor"), lbl_->ForeColor(), buttonText);
    bag.writeInt32(QStringLiteral("AlignmentVertical"), alignmentVertical_, 1);
    bag.writeInt32(QStringLiteral("FloodPercent"), floodPercent_, 0);
    bag.writeInt32(QStringLiteral("Value"), value_, 0);
    bag.writeInt32(QStringLiteral("Min"), min_, 0);
    bag.writeInt32(QStringLiteral("Max"), max_, 0);
    bag.writeBool(QStringLiteral("Enabled"), UserControl::Enabled(), true);
    bag.writeColor(QStringLiteral("FloodColor"), flood_->ForeColor(), activeTitle);
    bag.writeColor(QStringLiteral("BackColor"), UserControl::BackColor(), buttonFace);
    bag.writeInt32(QStringLiteral("FloodBarType"), floodBarType_, 0);
    bag.writeBool(QStringLiteral("WordWrap"), lbl_->WordWrap(), true);
    bag.writeBool(QStringLiteral("UseMnemonic"), lbl_->UseMnemonic(), false);
    bag.writeColor(QStringLiteral("WindowColor"), pMain_->FillColor(), buttonFace);
    bag.writeColor(QStringLiteral("ShadowColor"), pSw_->FillColor(), buttonShadow);
    bag.writeInt32(QStringLiteral("ShadowOffset"), shadowOffset_, 6);
    bag.writeInt32(QStringLiteral("ShadowSize"), shadowSize_, 6);
    bag.writeInt16(QStringLiteral("BackStyle"), int16_t(UserControl::BackStyle()), 1);
    bag.writeString(QStringLiteral("CaptionFrame"), tit_->Caption(), QString());
    bag.writeFont(QStringLiteral("FontFrame"), tit_->Font(), ambientFont);
    bag.writeColor(QStringLiteral("FrameForeColor"), tit_->ForeColor(), buttonText);
    bag.writeBool(QStringLiteral("ShowBorderShape"), shp_->Visible(), false);
    bag.writeInt32(QStringLiteral("TopOffset"), topOffset_, 0);
    bag.writeInt32(QStringLiteral("WorkHeight"), workHeight_, 0);
    bag.writePicture(QStringLiteral("Picture"), tmp_->Picture());
    bag.writeString(QStringLiteral("ToolTip"), img_->ToolTipText(), QString());
    bag.writeString(QStringLiteral("CaptionText"), lblT_->Caption(), QString());
    bag.writeColor(QStringLiteral("ForeColorText"), lblT_->ForeColor(), buttonText);
    bag.writeFont(QStringLiteral("FontText"), lblT_->Font(), ambientFont);
    bag.writeInt32(QStringLiteral("SeperatorOffset"), seperatorOffset_, 0);
    bag.writeInt32(QStringLiteral("RasterDistance"), rasterDistance_, 2);
    bag.writeFloat(QStringLiteral("RasterFaktor"), rasterFaktor_, rasterFaktorDefault);
    bag.writeBool(QStringLiteral("CABorderStyle"), caBorderStyle_, false);
    bag.writeColor(QStringLiteral("CABorderColor"), shpca_->BorderColor(), buttonText);
    bag.writeColor(QStringLiteral("CAColor"), shpca_->FillColor(), white);
    bag.writeInt32(QStringLiteral("DesignIndexDisplayStyle"), designIndexDisplayStyle_, 1);
    bag.writeInt32(QStringLiteral("FloodOffset"), floodOffset_, 0);
    bag.writePicture(QStringLiteral("PictureBack"), bPic_->Picture());
    bag.writePicture(QStringLiteral("FloodBackImage"), fimg_->Picture());
    bag.writeInt32(QStringLiteral("CTLUseLng"), ctlUseLng_, 1);
}
