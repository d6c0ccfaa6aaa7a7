// controls/picture: the one list of VxPict's stored properties, in the order they are saved, with
// each one's key, stored type, default, the member or part that holds it, the range its property
// setter keeps it in and the field of the frame page "Rahmen" that edits it. The persistence
// handlers, the setters' range checks and the frame page take these from here.
#include "controls/picture/vx_pict.h"

#include "platform/forms/label.h"
#include "platform/forms/picture_box.h"
#include "platform/forms/shape_control.h"
#include "platform/forms/stored_properties.h"

namespace {

using base::systemColor::buttonFace;

} // namespace

// Builds the table once, on the first call, as a function-local static, and hands the same object
// to every later call. Each chained call adds one entry; a following range or page applies to the
// entry just before it. For example, BorderWidth gets range(0, 32, 0) and the field
// "txtBorderWidth", while PictureOffset gets a range but no page field. Entries given a member
// pointer read and write that field directly. Entries given two lambdas go through the getter and
// setter of a part or of the base class.
const forms::StoredProperties<VxPict> &VxPict::storedProperties()
{
    using forms::AmbientDefault;
    // Several 16-bit properties take and return 32 bits in their interface; they are stored, and
    // read back, as the 16-bit values they keep.
    static const auto properties =
        forms::StoredProperties<VxPict>()
            .color(
                "BackColor", AmbientDefault::BackColor,
                [](const VxPict &viewer) {
                    // The qualified name calls UserControl's own BackColor even if VxPict declares
                    // one, so the stored value is the base control's colour and skips any VxPict
                    // version.
                    return base::OleColor(viewer.UserControl::BackColor());
                },
                [](VxPict &viewer, base::OleColor color) {
                    // Restoring likewise goes straight to UserControl's setter and skips any
                    // setter VxPict has for the same property.
                    viewer.UserControl::setBackColor(color);
                })
            .int16(
                "BackStyle", 1,
                [](const VxPict &viewer) { return int16_t(viewer.UserControl::BackStyle()); },
                [](VxPict &viewer, int16_t style) { viewer.UserControl::setBackStyle(style); })
            .int16("BorderStyle", 16, &VxPict::borderStyle_)
            .page("cmbBorderStyle")
            .int16("BorderWidth", 0, &VxPict::borderWidth_)
            .range(0, 32, 0)
            .page("txtBorderWidth")
            .text(
                "Caption", QString(), [](const VxPict &viewer) { return viewer.lbl_->Caption(); },
                [](VxPict &viewer, const QString &caption) { viewer.lbl_->setCaption(caption); })
            .page("txtCaption")
            .boolean(
                "Enabled", true, [](const VxPict &viewer) { return viewer.Enabled(); },
                [](VxPict &viewer, bool enabled) { viewer.UserControl::setEnabled(enabled); })
            .font(
                "Font", AmbientDefault::Font,
                [](const VxPict &viewer) { return viewer.lbl_->Font(); },
                [](VxPict &viewer, const forms::Font &font) { viewer.lbl_->setFont(font); })
            .color(
                "ForeColor", AmbientDefault::ForeColor,
                [](const VxPict &viewer) { return base::OleColor(viewer.lbl_->ForeColor()); },
                [](VxPict &viewer, base::OleColor color) { viewer.lbl_->setForeColor(color); })
            .boolean("FrameInner", true, &VxPict::frameInner_)
            .page("chkFrameInner")
            .boolean("FrameOuter", true, &VxPict::frameOuter_)
            .page("chkFrameOuter")
            .int16("FrameWidth", 0, &VxPict::frameWidth_)
            .range(0, 16, 0)
            .page("txtFrameWidth")
            .boolean(
                "ShowBorderShape", false,
                [](const VxPict &viewer) { return viewer.shp_->Visible(); },
                [](VxPict &viewer, bool show) { viewer.shp_->setVisible(show); })
            .page("chkShowBorderShape")
            .int16("TopOffset", 0, &VxPict::topOffset_)
            .page("txtTopOffset")
            .int16("WorkHeight", 0, &VxPict::workHeight_)
            .page("txtWorkHeight")
            .int16("OuterOffset", 0, &VxPict::outerOffset_)
            .range(0, 16, 0)
            .page("txtOuterOffset")
            .boolean("LightBorders", false, &VxPict::lightBorders_)
            .page("chkLightBorders")
            // Out of range, the picture offset falls back to its default rather than to 0.
            .int16("PictureOffset", 6, &VxPict::pictureOffset_)
            .range(0, 32, 6)
            .boolean("ShowPictureFrame", true, &VxPict::showPictureFrame_)
            // Into the field: a restore leaves the zoom menu's mark to the next display.
            .int16("PreviewSize", 0, &VxPict::previewSize_)
            .int16("ThumbnailHeight", 110, &VxPict::thumbnailHeight_)
            .picture(
                "Picture", [](const VxPict &viewer) { return viewer.workingPicture(); },
                [](VxPict &viewer, const forms::Picture &picture) {
                    // The picture is restored through setWorkingPicture rather than a field. What
                    // workingPicture() then returns is what GetColorAverage and SaveBitmapFile
                    // work on, and it is also what the matching getter saves.
                    viewer.setWorkingPicture(picture);
                })
            .float32("Zoomfaktor", 1.0, &VxPict::zoomfaktor_)
            .boolean("UsePopUpMenu", true, &VxPict::usePopUpMenu_)
            .int16("ShowPictureToolTip", 0, &VxPict::showPictureToolTip_)
            .int16("PictureAlignment", 4, &VxPict::pictureAlignment_)
            .boolean("DoEventsOnLoadPicture", true, &VxPict::doEventsOnLoadPicture_)
            .boolean("UseMaskColor", false, &VxPict::useMaskColor_)
            // A colour kept as a plain 32-bit number.
            .int32("MaskColor", 0xFF00FF, &VxPict::maskColor_)
            .boolean("SetFocusOnShow", false, &VxPict::setFocusOnShow_)
            .int16("BitmapGrayScaleType", 1, &VxPict::bitmapGrayScaleType_)
            .int16("PictureOperationStyle", 0, &VxPict::pictureOperationStyle_)
            .int16("BitmapChannelType", 0, &VxPict::bitmapChannelType_)
            .int16("BitmapChannelColorPal", 1, &VxPict::bitmapChannelColorPal_)
            .int16("BitmapChannelDepth", 1, &VxPict::bitmapChannelDepth_)
            .int16("BitmapBrightness", 0, &VxPict::bitmapBrightness_)
            .int16("BitmapModifyR", 0, &VxPict::bitmapModifyR_)
            .int16("BitmapModifyG", 0, &VxPict::bitmapModifyG_)
            .int16("BitmapModifyB", 0, &VxPict::bitmapModifyB_)
            .int16("BitmapEmbossValue", 100, &VxPict::bitmapEmbossValue_)
            .boolean("BitmapEmbossExtended", true, &VxPict::bitmapEmbossExtended_)
            .boolean("BitmapEmbossGray", true, &VxPict::bitmapEmbossGray_)
            .int16("BitmapKillChannel", 0, &VxPict::bitmapKillChannel_)
            .int16("BitmapInvertChannel", 0, &VxPict::bitmapInvertChannel_)
            .int16("BitmapChangeChannel", 0, &VxPict::bitmapChangeChannel_)
            .int16("BitmapBlurFaktor", 3, &VxPict::bitmapBlurFaktor_)
            .int16("BitmapSharpenFaktor", 50, &VxPict::bitmapSharpenFaktor_)
            .int16("BitmapKontrast", 15, &VxPict::bitmapKontrast_)
            .boolean("MultiplePictureOperations", false, &VxPict::multiplePictureOperations_)
            .color("BitmapSourceColor", buttonFace, &VxPict::bitmapSourceColor_)
            .color("BitmapDestinationColor", buttonFace, &VxPict::bitmapDestinationColor_)
            .int16("BitmapFilterTyp", 0, &VxPict::bitmapFilterTyp_)
            .boolean("ShowPictureName", false, &VxPict::showPictureName_)
            .color(
                "PictureNameTextColor", buttonFace,
                [](const VxPict &viewer) { return base::OleColor(viewer.cont_->ForeColor()); },
                [](VxPict &viewer, base::OleColor color) { viewer.cont_->setForeColor(color); })
            .color("BorderColor", buttonFace, &VxPict::borderColor_)
            .boolean("PictureFrameFlat", false, &VxPict::pictureFrameFlat_)
            .int32("CTLUseLng", 1, &VxPict::ctlUseLng_);
    // The result is a reference to the static table, which lives until the program ends, so
    // callers may keep it.
    return properties;
}

// Maps a frame page field name to the key of the entry that named it with page. For example,
// "chkFrameInner" gives "FrameInner" and "txtWorkHeight" gives "WorkHeight". Only fields listed
// through page belong to the table.
QString VxPict::storedKeyOfPageField(const QString &field) const
{
    // The lookup runs over the shared static table, so the first call of this method also builds
    // it.
    return storedProperties().keyOfPageField(field);
}
