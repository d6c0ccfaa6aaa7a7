// controls/container: VxCont's 52 stored properties, each stated once, in the order the panel
// writes them: its key, stored type and default, the field or part it is read into and written
// from, the range its public setter holds it to and the property-page field that edits it.
//
// An entry's setter is what one read of the key does (a value shown by two parts goes to both).
// The reads that go elsewhere stay in ReadProperties: the second read of "BackColor" for the
// frame caption, the tooltip that also goes to the picture, the bar colour kept until the end.
#include "controls/container/vx_cont.h"

#include "platform/forms/image_control.h"
#include "platform/forms/label.h"
#include "platform/forms/picture_box.h"
#include "platform/forms/shape_control.h"
#include "platform/forms/stored_properties.h"

namespace {

using base::systemColor::buttonFace;
using base::systemColor::buttonText;
using base::systemColor::buttonShadow;
using base::systemColor::activeTitle;
constexpr base::OleColor white = 0xFFFFFFu;

} // namespace

// Built once, on the first call, as a function-local static that every panel shares. The chain's
// order is the order in which the entries are written. ReadProperties names runs of entries by
// their first and last keys, so inserting, moving or removing an entry changes which entries those
// runs read.
const forms::StoredProperties<VxCont> &VxCont::storedProperties()
{
    using forms::AmbientDefault;
    // Each .range, .page or .notInitialised call applies to the entry added just before it. An
    // entry given a member pointer reads into and writes from that field directly. An entry given
    // two lambdas reads its value from a part through the first and stores it into the part
    // through the second. Entries with no .page call have no property-page field.
    static const auto properties =
        forms::StoredProperties<VxCont>()
            .int32("ControlStyle", ContControlStyle::Container, &VxCont::controlStyle_)
            .page("optC")
            .boolean("FrameOuter", true, &VxCont::frameOuter_)
            .page("chkFrameOuter")
            .boolean("FrameInner", true, &VxCont::frameInner_)
            .page("chkFrameInner")
            .int32("FrameWidth", 4, &VxCont::frameWidth_)
            .range(0, 16, 4)
            .page("txtFrameWidth")
            .int32("BorderStyle", 0, &VxCont::borderStyle_)
            .page("cmbBorderStyle")
            .int32("BorderWidth", 0, &VxCont::borderWidth_)
            .range(0, 16, 0)
            .page("txtBorderWidth")
            .int32("OuterOffset", 0, &VxCont::outerOffset_)
            .range(0, 64, 0)
            .page("txtOuterOffset")
            .boolean("LightBorders", false, &VxCont::lightBorders_)
            .page("chkLightBorders")
            .text(
                "Caption", QString(), [](const VxCont &panel) { return panel.lbl_->Caption(); },
                [](VxCont &panel, const QString &text) { panel.lbl_->setCaption(text); })
            .page("txtCaption")
            .text("CaptionStored", QString(), &VxCont::captionStored_)
            .page("txtCaptionStored")
            .int16(
                "Alignment", 2,
                [](const VxCont &panel) { return int16_t(panel.lbl_->Alignment()); },
                [](VxCont &panel, int16_t alignment) { panel.lbl_->setAlignment(alignment); })
            .page("cmbAlignment")
            .font(
                "Font", AmbientDefault::Font,
                [](const VxCont &panel) { return panel.lbl_->Font(); },
                [](VxCont &panel, const forms::Font &font) { panel.lbl_->setFont(font); })
            .font(
                "FontFlood", AmbientDefault::Font,
                [](const VxCont &panel) { return panel.flood_->Font(); },
                [](VxCont &panel, const forms::Font &font) { panel.flood_->setFont(font); })
            .color(
                "ForeColor", buttonText,
                [](const VxCont &panel) { return panel.lbl_->ForeColor(); },
                [](VxCont &panel, base::OleColor color) { panel.lbl_->setForeColor(color); })
            .int32("AlignmentVertical", 1, &VxCont::alignmentVertical_)
            .page("cmbAlignmentVertical")
            .int32("FloodPercent", 0, &VxCont::floodPercent_)
            .page("txtFloodPercent")
            .int32("Value", 0, &VxCont::value_)
            .page("txtValue")
            .int32("Min", 0, &VxCont::min_)
            .page("txtMin")
            .int32("Max", 0, &VxCont::max_)
            .page("txtMax")
            .boolean(
                "Enabled", true, [](const VxCont &panel) { return panel.Enabled(); },
                [](VxCont &panel, bool enabled) { panel.UserControl::setEnabled(enabled); })
            .page("chkEnabled")
            // The fill that shows the colour depends on the bar's background: set after it.
            .color(
                "FloodColor", activeTitle,
                [](const VxCont &panel) { return panel.flood_->ForeColor(); },
                [](VxCont &panel, base::OleColor color) {
                    // ReadProperties keeps this entry out of its runs and calls SetFloodColor
                    // itself at the end, with the stored colour or the default. InitProperties
                    // applies it separately through initialiseOnly, after InitBorderLines.
                    panel.SetFloodColor(panel.flood_, color);
                })
            .notInitialised()
            .color(
                "BackColor", buttonFace,
                [](const VxCont &panel) { return panel.UserControl::BackColor(); },
                [](VxCont &panel, base::OleColor color) {
                    // The same colour also goes to flood_'s background. FloodColor is worked out
                    // against that background, which is why the bar colour is applied only after
                    // this entry.
                    panel.UserControl::setBackColor(color);
                    panel.flood_->setBackColor(color);
                })
            .int32("FloodBarType", ContFloodBarType::Bar, &VxCont::floodBarType_)
            .page("cmbFloodBarType")
            .boolean(
                "WordWrap", true, [](const VxCont &panel) { return panel.lbl_->WordWrap(); },
                [](VxCont &panel, bool wrap) { panel.lbl_->setWordWrap(wrap); })
            .page("chkWordWrap")
            .boolean(
                "UseMnemonic", false, [](const VxCont &panel) { return panel.lbl_->UseMnemonic(); },
                [](VxCont &panel, bool use) { panel.lbl_->setUseMnemonic(use); })
            .page("chkUseMnemonic")
            .color(
                "WindowColor", buttonFace,
                [](const VxCont &panel) { return panel.pMain_->FillColor(); },
                [](VxCont &panel, base::OleColor color) { panel.pMain_->setFillColor(color); })
            .color(
                "ShadowColor", buttonShadow,
                [](const VxCont &panel) { return panel.pSw_->FillColor(); },
                [](VxCont &panel, base::OleColor color) {
                    // The stored colour fills both pSw_ and pSs_, but the getter reads only pSw_.
                    // A change made to pSs_ alone is therefore not saved.
                    panel.pSw_->setFillColor(color);
                    panel.pSs_->setFillColor(color);
                })
            .int32("ShadowOffset", 6, &VxCont::shadowOffset_)
            .range(0, 30, 6)
            .page("txtShadowOffset")
            .int32("ShadowSize", 6, &VxCont::shadowSize_)
            .range(0, 16, 6)
            .page("txtShadowSize")
            .int16(
                "BackStyle", 1,
                [](const VxCont &panel) { return int16_t(panel.UserControl::BackStyle()); },
                [](VxCont &panel, int16_t style) { panel.UserControl::setBackStyle(style); })
            .text(
                "CaptionFrame", QString(),
                [](const VxCont &panel) { return panel.tit_->Caption(); },
                [](VxCont &panel, const QString &text) { panel.tit_->setCaption(text); })
            .page("txtCaptionFrame")
            .font(
                "FontFrame", AmbientDefault::Font,
                [](const VxCont &panel) { return panel.tit_->Font(); },
                [](VxCont &panel, const forms::Font &font) { panel.tit_->setFont(font); })
            .color(
                "FrameForeColor", buttonText,
                [](const VxCont &panel) { return panel.tit_->ForeColor(); },
                [](VxCont &panel, base::OleColor color) { panel.tit_->setForeColor(color); })
            .boolean(
                "ShowBorderShape", false, [](const VxCont &panel) { return panel.shp_->Visible(); },
                [](VxCont &panel, bool show) { panel.shp_->setVisible(show); })
            .page("chkShowBorderShape")
            .int32("TopOffset", 0, &VxCont::topOffset_)
            .page("txtTopOffset")
            .int32("WorkHeight", 0, &VxCont::workHeight_)
            .page("txtWorkHeight")
            // A new panel shows the program information's picture, tooltip and text as its parts
            // were created.
            .picture(
                "Picture", [](const VxCont &panel) { return panel.tmp_->Picture(); },
                [](VxCont &panel, const forms::Picture &picture) {
                    // Both tmp_ and img_ get the picture, and saving reads tmp_. Because of
                    // .notInitialised, InitProperties leaves both with the picture they were
                    // created with.
                    panel.tmp_->setPicture(picture);
                    panel.img_->setPicture(picture);
                })
            .notInitialised()
            .text(
                "ToolTip", QString(), [](const VxCont &panel) { return panel.img_->ToolTipText(); },
                [](VxCont &panel, const QString &text) {
                    // ReadProperties does not call this setter. It reads the key itself, gives the
                    // tooltip to lbl_ right away, and gives it to img_ only after "Picture" has
                    // been read. Saving takes the text from img_.
                    panel.lbl_->setToolTipText(text);
                    panel.img_->setToolTipText(text);
                })
            .notInitialised()
            .text(
                "CaptionText", QString(),
                [](const VxCont &panel) { return panel.lblT_->Caption(); },
                [](VxCont &panel, const QString &text) { panel.lblT_->setCaption(text); })
            .notInitialised()
            .page("txtCaptionText")
            .color(
                "ForeColorText", buttonText,
                [](const VxCont &panel) { return panel.lblT_->ForeColor(); },
                [](VxCont &panel, base::OleColor color) { panel.lblT_->setForeColor(color); })
            .font(
                "FontText", AmbientDefault::Font,
                [](const VxCont &panel) { return panel.lblT_->Font(); },
                [](VxCont &panel, const forms::Font &font) { panel.lblT_->setFont(font); })
            .int32("SeperatorOffset", 0, &VxCont::seperatorOffset_)
            .int32("RasterDistance", 2, &VxCont::rasterDistance_)
            .range(1, 4, 2)
            // Stored in single precision against a default in double precision, so a saved
            // panel always holds it.
            .float32("RasterFaktor", 1.7, &VxCont::rasterFaktor_)
            .boolean("CABorderStyle", false, &VxCont::caBorderStyle_)
            .color(
                "CABorderColor", buttonText,
                [](const VxCont &panel) { return panel.shpca_->BorderColor(); },
                [](VxCont &panel, base::OleColor color) { panel.shpca_->setBorderColor(color); })
            .color(
                "CAColor", white, [](const VxCont &panel) { return panel.shpca_->FillColor(); },
                [](VxCont &panel, base::OleColor color) { panel.shpca_->setFillColor(color); })
            .int32("DesignIndexDisplayStyle", ContIndexDisplayStyle::Decimal,
                   &VxCont::designIndexDisplayStyle_)
            .int32("FloodOffset", 0, &VxCont::floodOffset_)
            .picture(
                "PictureBack", [](const VxCont &panel) { return panel.bPic_->Picture(); },
                [](VxCont &panel, const forms::Picture &picture) {
                    // Because of .notInitialised, a new panel keeps bPic_'s own picture. When
                    // reading, the key belongs to the final run, "CABorderStyle" to "CTLUseLng".
                    panel.bPic_->setPicture(picture);
                })
            .notInitialised()
            .picture(
                "FloodBackImage", [](const VxCont &panel) { return panel.fimg_->Picture(); },
                [](VxCont &panel, const forms::Picture &picture) {
                    // No .notInitialised follows this entry, unlike "Picture" and "PictureBack",
                    // so initialiseAll in InitProperties also sets fimg_'s picture.
                    panel.fimg_->setPicture(picture);
                })
            .int32("CTLUseLng", 1, &VxCont::ctlUseLng_);
    // The reference stays valid until the program ends, because it refers to the static.
    return properties;
}

QString VxCont::storedKeyOfPageField(const QString &field) const
{
    // Looks up the key through the .page entries: for example, "txtFrameWidth" gives "FrameWidth".
    // Keys such as "Font" or "ForeColor" have no .page entry, so no field leads to them.
    return storedProperties().keyOfPageField(field);
}
