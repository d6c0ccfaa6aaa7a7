// controls/picture: VxPict's layout: caption, frame, work area, picture container, the picture's
// place in it, the four lines round the picture and the file name beside it.
#include "controls/picture/vx_pict.h"

#include "controls/frame/property_range.h"

#include "common/colors.h"
#include "controls/frame/border_line.h"
#include "controls/frame/line_control_border.h"
#include "imaging/pixel_types.h"
#include "imaging/rotated_text.h"
#include "platform/base/number.h"
#include "platform/forms/image_control.h"
#include "platform/forms/label.h"
#include "platform/forms/line_control.h"
#include "platform/forms/message_box_codes.h"
#include "platform/forms/picture_box.h"
#include "platform/forms/services.h"
#include "platform/forms/shape_control.h"
#include "platform/forms/stored_properties.h"

#include <QPointer>

using namespace Qt::StringLiterals;

namespace {

// The dark colour is always used for the top and left frame lines; the light one is used for the
// bottom and right lines unless the frame is flat.
constexpr base::OleColor darkFrameColor = 0x404040u;
constexpr base::OleColor lightFrameColor = 0xFFFFFFu;

// Whenever base::toInt32 yields no value, the result is 0 instead of a failure, so a layout sum it
// rejects collapses to 0.
int32_t roundToInt(double value)
{
    return base::toInt32(value).value_or(0);
}

} // namespace

bool VxPict::CheckUserMode() const
{
    return Ambient().UserMode;
}

// The back colour goes through TranslateOleColor before its grey level is taken, so system colours
// compare by their real value. A grey level above 130 gives black, e.g. 200 gives black and 100
// gives white. setBackColor uses the result for the border shape.
base::OleColor VxPict::GetContrastTextColor() const
{
    const int32_t grey = GetGreyLevel(base::OleColor(TranslateOleColor(BackColor())));
    return grey > 130 ? 0x000000u : 0xFFFFFFu;
}

void VxPict::InitBorderLineArray()
{
    // An array that already holds 8 entries is kept, so a later call does not overwrite it with
    // borderLineParts_.
    if (borderLines_.size() == 8)
        return;
    borderLines_ = borderLineParts_;
}

void VxPict::InitializeControl()
{
    watchParentForm();
    // Index 0 is skipped, so filterParameters_[0] keeps whatever value it already held.
    for (int32_t index = 1; index < int32_t(filterParameters_.size()); ++index)
        filterParameters_[size_t(index)] = FilterDefaultParam(index);
    InitBorderLineArray();
    terminated_ = false;
    RedrawControl();
}

void VxPict::RedrawControl()
{
    // Event handlers may destroy the control, so the guard is checked after each raised event
    // before any member is touched.
    QPointer<VxPict> self(this);
    // A BeforeRedraw handler that returns false cancels the whole layout pass.
    if (!BeforeRedraw.raise() || !self)
        return;

    // The caption label sizes itself to its text anew, then gets 6 pixels more.
    int32_t captionHalf = 0;
    const QString caption = lbl_->Caption();
    if (caption.isEmpty()) {
        lbl_->setVisible(false);
    } else {
        lbl_->setAutoSize(true);
        lbl_->setCaption(QString());
        lbl_->setCaption(caption);
        // AutoSize is switched off again so that the Move below can set the widened width.
        lbl_->setAutoSize(false);
        lbl_->setVisible(true);
        lbl_->Move(outerOffset_ + 9, outerOffset_, lbl_->Width() + 6, lbl_->Height());
        // A 14-pixel label gives captionHalf 7. The frame's top edge starts that far below
        // outerOffset_, and the surface height loses the same amount.
        captionHalf = roundToInt(lbl_->Height() / 2.0);
    }

    const int32_t surfaceWidth = roundToInt(ScaleWidth());
    const int32_t surfaceHeight = roundToInt(ScaleHeight() - captionHalf);
    int32_t separatorOffset = 0;
    const int32_t ringDistance = DrawControlBorder(
        surfaceWidth - 2 * outerOffset_, surfaceHeight - 2 * outerOffset_, borderLines_,
        borderStyle_, frameWidth_, frameOuter_, frameInner_, outerOffset_,
        outerOffset_ + captionHalf, lightBorders_, BorderLayoutKind::Frame, separatorOffset,
        ContainerBackMarker, borderColor_);
    // The ring distance returned by DrawControlBorder is kept only if it fits in 16 bits, and
    // becomes 0 otherwise. A positive distance gets one extra pixel, so 4 becomes 5.
    int32_t ring = base::toInt16(double(ringDistance)).value_or(0);
    if (ring > 0)
        ++ring;

    // The classic sums ran in 16 bits; a sum that overflows leaves the old value.
    if (const auto left = base::toInt16(double(outerOffset_ + borderWidth_ + ring)))
        mLeft_ = *left;
    // Example: captionHalf 7, ring 5, borderWidth 3, topOffset 0 and outerOffset 2 give mTop
    // 14+5+3+0+2 = 24.
    if (const auto top = base::toInt16(
            double(2 * captionHalf + ring + borderWidth_ + topOffset_ + outerOffset_)))
        mTop_ = *top;
    // The left inset is taken off both sides. A surface width of 200 with outerOffset 2,
    // borderWidth 3 and ring 5 gives mLeft 10 and mWidth 180.
    mWidth_ = surfaceWidth - 2 * mLeft_;
    const int32_t available =
        surfaceHeight - captionHalf - 2 * (ring + borderWidth_ + outerOffset_) - topOffset_;
    // A workHeight_ of 0 or less, or one that does not fit, lets the work area fill all the
    // available height.
    mHeight_ = (workHeight_ > 0 && workHeight_ < available) ? workHeight_ : available;

    // On a control too small for its borders the shape is not moved and keeps its previous place.
    if (mWidth_ >= 0 && mHeight_ >= 0)
        shp_->Move(mLeft_, mTop_, mWidth_, mHeight_);

    // ShowPicture can raise PreviewSizeChanged, and a handler for it may destroy the control, so
    // the guard is checked again before AfterRedraw.
    ShowPicture();
    if (!self)
        return;
    AfterRedraw.raise();
}

void VxPict::ShowPicture()
{
    // Both are hidden first. Without a working picture nothing below runs, and they stay hidden.
    cont_->setVisible(false);
    pct_->setVisible(false);
    if (!hasWorkingPicture())
        return;
    // The display size has to be set before positioning, because PositionPicture reads img_'s
    // width and height.
    CalcPictureDisplaySize();
    PositionPicture();
    SetPictureToolTip();
    img_->setPicture(pictureForDisplay());
    ShowPictureFrameLines();
    if (showPictureName_) {
        PrintRotatedText(*cont_, fileName_, nameTextDirection_, u"Arial"_s, 8, 0, false);
    } else {
        // An earlier name would stay beside the next picture; it belongs to the old file.
        cont_->Cls();
    }
    cont_->setVisible(true);
    PreviewSizeChanged.raise();
}

// The container is inset by pictureOffset_ on every side inside the work area. The inset is
// skipped when it would give a negative size.
void VxPict::PositionPicture()
{
    const double inset = 2.0 * pictureOffset_;
    if (mWidth_ - inset >= 0 && mHeight_ - inset >= 0)
        cont_->Move(mLeft_ + pictureOffset_, mTop_ + pictureOffset_, mWidth_ - inset,
                    mHeight_ - inset);
    const double containerWidth = cont_->Width();
    const double containerHeight = cont_->Height();
    const double pictureWidth = img_->Width();
    const double pictureHeight = img_->Height();

    // A part outside 0-2 (an alignment outside 0-8) leaves its coordinate at 0.
    double x = 1;
    if (containerWidth - 2 > pictureWidth) {
        switch (pictureAlignment_ % 3) {
        case 0:
            x = 1;
            break;
        case 1:
            x = roundToInt((containerWidth - pictureWidth) / 2 + 1);
            break;
        case 2:
            x = containerWidth - pictureWidth;
            break;
        default:
            x = 0;
            break;
        }
        // When there is room both ways the vertical check runs last, so direction 0 wins. With
        // room in neither direction the previous direction stays.
        nameTextDirection_ = 1;
    }
    double y = 1;
    if (containerHeight - 2 > pictureHeight) {
        switch (pictureAlignment_ / 3) {
        case 0:
            y = 1;
            break;
        case 1:
            y = roundToInt((containerHeight - pictureHeight) / 2 + 1);
            break;
        case 2:
            y = containerHeight - pictureHeight;
            break;
        default:
            y = 0;
            break;
        }
        nameTextDirection_ = 0;
    }
    img_->Move(x, y);

    // The frame box lies one pixel round the picture and is clamped to the container. A flat frame
    // puts its bottom line on the picture's last row rather than one below it.
    double a = x - 1;
    double b = y - 1;
    double c = x + pictureWidth + 1;
    double d = pictureFrameFlat_ ? y + pictureHeight : y + pictureHeight + 1;
    a = std::max(a, 0.0);
    b = std::max(b, 0.0);
    c = std::min(c, containerWidth);
    d = std::min(d, containerHeight - 1);
    const auto place = [](forms::Line *line, double x1, double y1, double x2, double y2) {
        line->setX1(x1);
        line->setY1(y1);
        line->setX2(x2);
        line->setY2(y2);
    };
    // The lines are fr_[0] top, fr_[1] left, fr_[2] bottom and fr_[3] right; the right line sits
    // one pixel inside c.
    place(fr_[0], a, b, c, b);
    place(fr_[1], a, b, a, d);
    place(fr_[2], a, d, c, d);
    place(fr_[3], c - 1, b, c - 1, d);
    for (forms::Line *line : std::as_const(fr_))
        line->setVisible(showPictureFrame_);
}

void VxPict::ShowPictureFrameLines()
{
    // Only colours and visibility are set here, so setShowPictureFrame can call this without
    // laying out again.
    fr_[0]->setBorderColor(darkFrameColor);
    fr_[1]->setBorderColor(darkFrameColor);
    const base::OleColor lower = pictureFrameFlat_ ? darkFrameColor : lightFrameColor;
    fr_[2]->setBorderColor(lower);
    fr_[3]->setBorderColor(lower);
    for (forms::Line *line : std::as_const(fr_))
        line->setVisible(showPictureFrame_);
}

void VxPict::UserControl_Resize()
{
    QPointer<VxPict> self(this);
    RedrawControl();
    // The Resize event is raised only if the control survived the redraw.
    if (self)
        Resize.raise();
}

void VxPict::UserControl_Paint()
{
    Paint.raise();
}

void VxPict::Refresh()
{
    RedrawControl();
}

void VxPict::SetFocusCont()
{
    cont_->SetFocus();
}

// --- Layout properties ---

void VxPict::enforceStoredRange(int16_t &value, const QString &key) const
{
    EnforceStoredRange(storedProperties(), key, value, CTLClassName(), CheckUserMode());
}

void VxPict::setPictureFrameFlat(bool flat)
{
    // Like most layout setters, this stores the value, lays the control out again and then reports
    // the change. The flat flag moves the bottom line and recolours the lower pair of lines.
    pictureFrameFlat_ = flat;
    RedrawControl();
    PropertyChanged(u"PictureFrameFlat"_s);
}

void VxPict::setShowPictureName(bool show)
{
    showPictureName_ = show;
    RedrawControl();
    PropertyChanged(u"ShowPictureName"_s);
}

base::OleColor VxPict::PictureNameTextColor() const
{
    return cont_->ForeColor();
}

void VxPict::setPictureNameTextColor(base::OleColor color)
{
    cont_->setForeColor(color);
    RedrawControl();
    PropertyChanged(u"PictureNameTextColor"_s);
}

void VxPict::setLightBorders(bool lightBorders)
{
    lightBorders_ = lightBorders;
    RedrawControl();
    PropertyChanged(u"LightBorders"_s);
}

void VxPict::setOuterOffset(int16_t &outerOffset)
{
    // The value is passed by reference, so the stored range check may change the caller's value
    // before it is kept.
    enforceStoredRange(outerOffset, u"OuterOffset"_s);
    outerOffset_ = outerOffset;
    RedrawControl();
    PropertyChanged(u"OuterOffset"_s);
}

void VxPict::setBackColor(uint color)
{
    UserControl::setBackColor(color);
    lbl_->setBackColor(color);
    cont_->setBackColor(color);
    // The shape's border follows the new back colour through the contrast rule, black on light and
    // white on dark.
    shp_->setBorderColor(GetContrastTextColor());
    RedrawControl();
    PropertyChanged(u"BackColor"_s);
}

void VxPict::setBorderStyle(int32_t borderStyle)
{
    // A value outside 16 bits keeps the old style, but the control still redraws and reports the
    // change.
    if (const auto stored = base::toInt16(double(borderStyle)))
        borderStyle_ = *stored;
    RedrawControl();
    PropertyChanged(u"BorderStyle"_s);
}

void VxPict::setBorderWidth(int16_t &borderWidth)
{
    enforceStoredRange(borderWidth, u"BorderWidth"_s);
    borderWidth_ = borderWidth;
    RedrawControl();
    PropertyChanged(u"BorderWidth"_s);
}

void VxPict::setThumbnailHeight(int16_t height)
{
    thumbnailHeight_ = height;
    // The thumbnail height affects only the picture's display size, so the picture is shown again
    // without a full layout.
    ShowPicture();
    PropertyChanged(u"ThumbnailHeight"_s);
}

void VxPict::setPictureOffset(int16_t &pictureOffset)
{
    enforceStoredRange(pictureOffset, u"PictureOffset"_s);
    pictureOffset_ = pictureOffset;
    RedrawControl();
    PropertyChanged(u"PictureOffset"_s);
}

void VxPict::setShowPictureFrame(bool show)
{
    showPictureFrame_ = show;
    ShowPictureFrameLines();
    PropertyChanged(u"ShowPictureFrame"_s);
}

void VxPict::setFrameInner(bool frameInner)
{
    frameInner_ = frameInner;
    RedrawControl();
    PropertyChanged(u"FrameInner"_s);
}

void VxPict::setFrameOuter(bool frameOuter)
{
    frameOuter_ = frameOuter;
    RedrawControl();
    PropertyChanged(u"FrameOuter"_s);
}

void VxPict::setFrameWidth(int16_t &frameWidth)
{
    enforceStoredRange(frameWidth, u"FrameWidth"_s);
    frameWidth_ = frameWidth;
    RedrawControl();
    PropertyChanged(u"FrameWidth"_s);
}

bool VxPict::ShowBorderShape() const
{
    return shp_->Visible();
}

void VxPict::setShowBorderShape(bool showBorderShape)
{
    // Only visibility changes; no redraw follows.
    shp_->setVisible(showBorderShape);
    PropertyChanged(u"ShowBorderShape"_s);
}

void VxPict::setTopOffset(int16_t topOffset)
{
    topOffset_ = topOffset;
    RedrawControl();
    PropertyChanged(u"TopOffset"_s);
}

void VxPict::setBorderColor(base::OleColor color)
{
    borderColor_ = color;
    RedrawControl();
    PropertyChanged(u"BorderColor"_s);
}

void VxPict::setWorkHeight(int16_t workHeight)
{
    workHeight_ = workHeight;
    RedrawControl();
    PropertyChanged(u"WorkHeight"_s);
}

void VxPict::setPictureAlignment(int32_t alignment)
{
    // Expected range 0 to 8, read as column alignment % 3 and row alignment / 3. A value outside
    // 16 bits keeps the old alignment.
    if (const auto stored = base::toInt16(double(alignment)))
        pictureAlignment_ = *stored;
    ShowPicture();
    PropertyChanged(u"PictureAlignment"_s);
}
