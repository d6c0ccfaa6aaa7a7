// controls/container: VxCont's layout pass. Every run recomputes the parts from the properties
// alone: the frame caption, the frame lines through the frame painter, the work area (MLeft,
// MTop, MWidth, MHeight) and the parts of the current ControlStyle inside it.
#include "controls/container/vx_cont.h"

#include "common/values.h"
#include "controls/container/pixel_line_element.h"
#include "controls/frame/border_painter.h"
#include "platform/base/number.h"
#include "platform/forms/by_name.h"
#include "platform/forms/image_control.h"
#include "platform/forms/label.h"
#include "platform/forms/line_control.h"
#include "platform/forms/picture_box.h"
#include "platform/forms/services.h"
#include "platform/forms/shape_control.h"

#include <QLabel>

#include <optional>

namespace {

// The classic layout statements fail on a 32-bit overflow and are skipped; so are these.
void assignChecked(int32_t &target, int64_t value)
{
    // A value outside the 32-bit range leaves the target as it was, so the variable keeps its
    // earlier value (for the frame values in RedrawControl, their initial 0).
    if (value >= INT32_MIN && value <= INT32_MAX)
        target = int32_t(value);
}

// Returns no value when the result does not fit in 32 bits; every caller then leaves its target
// unchanged.
std::optional<int32_t> roundedToInt32(double value)
{
    return base::toInt32(value);
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Part geometry in pixels

void VxCont::placePart(forms::Control *part, double left, double top, double width, double height)
{
    // A negative size is refused, as the classic size properties refused it; the position still
    // goes through.
    const double unitsWidth = width >= 0 ? pixelsToUnitsX(width) : part->Width();
    // Pixels from the layout become the host's units here. A negative width or height keeps the
    // part's current size in that direction, while a height of 0 is applied as 0.
    const double unitsHeight = height >= 0 ? pixelsToUnitsY(height) : part->Height();
    part->Move(pixelsToUnitsX(left), pixelsToUnitsY(top), unitsWidth, unitsHeight);
}

// These four read a part's geometry back in pixels, so later steps can stack parts below the ones
// already placed.
double VxCont::partLeft(const forms::Control *part) const
{
    return unitsToPixelsX(part->Left());
}

double VxCont::partTop(const forms::Control *part) const
{
    return unitsToPixelsY(part->Top());
}

double VxCont::partWidth(const forms::Control *part) const
{
    return unitsToPixelsX(part->Width());
}

double VxCont::partHeight(const forms::Control *part) const
{
    return unitsToPixelsY(part->Height());
}

double VxCont::captionHeightFor(const forms::Label *label, double width) const
{
    const QLabel *widget = label->label();
    if (label->Caption().isEmpty())
        return 0;
    // The width is rounded and raised to at least 1, so a zero or negative work width still asks
    // the wrapped label for a height.
    if (label->WordWrap())
        return widget->heightForWidth(std::max(1, int(std::lround(width))));
    return widget->sizeHint().height();
}

VxCont::MouseOffset VxCont::mouseOffsetOf(const forms::Control *part) const
{
    MouseOffset offset;
    const forms::Services &metrics = forms::services();
    // Pixels times twips per pixel, e.g. a part 10 pixels from the left at 15 twips per pixel
    // gives an offset of 150. A coordinate that does not fit in 32 bits keeps the default in
    // MouseOffset. The part's mouse forwarding adds these offsets to its coordinates.
    if (const auto left = roundedToInt32(partLeft(part) * metrics.twipsPerPixelX()))
        offset.left = *left;
    if (const auto top = roundedToInt32(partTop(part) * metrics.twipsPerPixelY()))
        offset.top = *top;
    return offset;
}

// ---------------------------------------------------------------------------------------------
// The frame line array

void VxCont::InitBorderLines()
{
    // The wrappers are rebuilt only when their count differs from lines_. With an equal count the
    // existing PixelLineElements are kept.
    if (borderLines_.size() == lines_.size())
        return;
    borderLines_.clear();
    for (forms::Line *line : lines_)
        borderLines_.push_back(std::make_unique<PixelLineElement>(line, *this));
}

BorderLineArray VxCont::borderLineArray() const
{
    BorderLineArray array;
    // The border array is indexed from 1: wrapper i goes to element i + 1.
    for (size_t i = 0; i < borderLines_.size(); ++i)
        array.setElement(int(i) + 1, borderLines_[i].get());
    return array;
}

// ---------------------------------------------------------------------------------------------
// RedrawControl

void VxCont::RedrawControl()
{
    // When the BeforeRedraw raise reports false, the whole pass is skipped, AfterRedraw included.
    if (!BeforeRedraw.raise())
        return;

    // The frame caption sits on the frame's top line.
    int32_t c = 0;
    if (tit_->Caption().isEmpty()) {
        tit_->setVisible(false);
    } else {
        // Sized to its text anew, then widened by a few pixels of air on both sides.
        tit_->setAutoSize(true);
        tit_->setAutoSize(false);
        tit_->setVisible(true);
        // Placed 9 pixels right of the outer offset and 6 pixels wider than its text, e.g.
        // outerOffset_ 2 and a text 40 pixels wide give left 11 and width 46.
        placePart(tit_, outerOffset_ + 9, outerOffset_, partWidth(tit_) + 6, partHeight(tit_));
        // c moves the frame's top line down to the middle of the caption. With no caption it stays
        // 0.
        if (const auto half = roundedToInt32(partHeight(tit_) / 2))
            c = *half;
    }
    // The offset is refreshed even while the caption is hidden.
    titOffset_ = mouseOffsetOf(tit_);

    QWidget *face = hWnd();
    const int32_t sw = face->width();
    const int32_t sh = face->height() - c;

    int32_t frameLeft = outerOffset_;
    int32_t frameTop = 0;
    int32_t frameHeight = 0;
    int32_t frameWidth = 0;
    // The frame box is the face less the outer offset on each side, e.g. a face 200 pixels wide
    // with outerOffset_ 2 gives frameWidth 196.
    assignChecked(frameTop, int64_t(outerOffset_) + c);
    assignChecked(frameHeight, int64_t(sh) - 2 * int64_t(outerOffset_));
    assignChecked(frameWidth, int64_t(sw) - 2 * int64_t(outerOffset_));
    if (controlStyle_ == ContControlStyle::ShadowControl) {
        // The shadow style gives up shadowSize_ - 1 pixels on the right and bottom for the two
        // shadow pictures.
        assignChecked(frameHeight, int64_t(frameHeight) - shadowSize_ + 1);
        assignChecked(frameWidth, int64_t(frameWidth) - shadowSize_ + 1);
    }

    int32_t kind = BorderLayoutKind::Frame;
    if (controlStyle_ == ContControlStyle::SeparatorVertical)
        kind = BorderLayoutKind::VerticalSeparator;
    else if (controlStyle_ == ContControlStyle::SeparatorHorizontal)
        kind = BorderLayoutKind::HorizontalSeparator;

    // A host container of another colour gives the frame its shades; otherwise the painter takes
    // the panel's own back colour.
    base::OleColor baseColor = ContainerBackMarker;
    bool converted = false;
    // A member that is absent or does not convert, or a host colour equal to the panel's own,
    // leaves the marker in place.
    const uint hostColor = forms::readMember(Container(), "BackColor").toUInt(&converted);
    if (converted && hostColor != BackColor())
        baseColor = hostColor;
    const base::OleColor xColor = 0x8000000Fu;

    int32_t r = DrawControlBorder(frameWidth, frameHeight, borderLineArray(), borderStyle_,
                                  frameWidth_, frameOuter_, frameInner_, frameLeft, frameTop,
                                  lightBorders_, kind, seperatorOffset_, baseColor, xColor);
    // A positive ring from the painter gets one more pixel of air before the work area.
    if (r > 0)
        r = r + 1;

    // The work area.
    const int64_t ring = int64_t(r) + borderWidth_ + outerOffset_;
    // E.g. outerOffset_ 2, borderWidth_ 1 and r 3 give mLeft_ 6 and, from the line below, mWidth_
    // = sw - 12. The top counts the caption's half height twice.
    assignChecked(mLeft_, int64_t(outerOffset_) + borderWidth_ + r);
    assignChecked(mTop_, 2 * int64_t(c) + r + borderWidth_ + topOffset_ + outerOffset_);
    assignChecked(mWidth_, int64_t(sw) - 2 * int64_t(mLeft_));
    int32_t available = 0;
    assignChecked(available, int64_t(sh) - c - 2 * ring - topOffset_);
    // workHeight_ caps the height only when it is positive and smaller than what is available,
    // e.g. with 80 available, 50 gives 50 and 0 gives 80.
    mHeight_ = workHeight_ > 0 && workHeight_ < available ? workHeight_ : available;
    if (controlStyle_ == ContControlStyle::ShadowControl) {
        assignChecked(mWidth_, int64_t(mWidth_) - shadowSize_ + 1);
        // The shadow strip is taken from the available height before the cap is applied again.
        assignChecked(available, int64_t(available) - shadowSize_ + 1);
        mHeight_ = workHeight_ > 0 && workHeight_ < available ? workHeight_ : available;
    }

    // shp_ always covers exactly the work area.
    placePart(shp_, mLeft_, mTop_, mWidth_, mHeight_);

    ApplyStyleVisibility();

    switch (controlStyle_) {
    case ContControlStyle::Container:
        ArrangeCaption();
        ShowDesignIndex();
        CenterBackPicture();
        break;
    case ContControlStyle::ShadowControl:
        ArrangeCaption();
        ArrangeShadow(frameLeft, frameTop, frameWidth, frameHeight);
        break;
    case ContControlStyle::ProgramInfo:
        ArrangeProgramInfo(borderWidth_);
        ShowDesignIndex();
        break;
    case ContControlStyle::FloodPercent:
    case ContControlStyle::FloodMinMax: {
        // The bar's top ignores the caption's half height, its height does not.
        if (const auto inset = roundedToInt32(unitsToPixelsX(lines_[4]->X1()) + 1)) {
            const int32_t f = *inset;
            placePart(flood_, f, f, double(sw) - 2.0 * f, double(sh) - 2.0 * f);
        }
        // Forced, because the bar may have a new size even when the percent has not changed.
        UpdateFlood(1);
        break;
    }
    case ContControlStyle::ColorArea:
        // Any non-zero caBorderStyle_ maps to border style 1.
        shpca_->setBorderStyle(caBorderStyle_ ? 1 : 0);
        ArrangeColorArea();
        break;
    default:
        break;
    }

    AfterRedraw.raise();
}

// ---------------------------------------------------------------------------------------------
// Per-style arrangements

void VxCont::ApplyStyleVisibility()
{
    // A style outside this range leaves every part's visibility as it was, but the index badge is
    // still hidden below.
    if (controlStyle_ >= ContControlStyle::Container &&
        controlStyle_ <= ContControlStyle::SeparatorHorizontal) {
        const int32_t s = controlStyle_;
        const bool shadow = s == ContControlStyle::ShadowControl;
        const bool info = s == ContControlStyle::ProgramInfo;
        const bool bar = s == ContControlStyle::FloodPercent || s == ContControlStyle::FloodMinMax;
        pMain_->setVisible(shadow);
        pSw_->setVisible(shadow);
        pSs_->setVisible(shadow);
        lblT_->setVisible(info);
        img_->setVisible(info);
        bPic_->setVisible(s == ContControlStyle::Container);
        // tmp_ only holds the source picture for FitPictureToBox and is never shown.
        tmp_->setVisible(false);
        lbl_->setVisible(s == ContControlStyle::Container || shadow || info);
        flood_->setVisible(bar);
        shpca_->setVisible(s == ContControlStyle::ColorArea);
    }
    lblIdx_->setVisible(false);
    if (QWidget *widget = lbl_->widget())
        widget->update();
}

void VxCont::ArrangeCaption()
{
    const double height = captionHeightFor(lbl_, mWidth_);
    double top = partTop(lbl_);
    // 0 puts the caption at the top, 1 centres it one pixel higher, and 2 puts it at the bottom.
    // Other values keep the current top. E.g. mTop_ 10, mHeight_ 100 and height 20 give 49 for 1
    // and 90 for 2.
    switch (alignmentVertical_) {
    case 0:
        top = mTop_;
        break;
    case 1:
        top = (mHeight_ - height) / 2 + mTop_ - 1;
        break;
    case 2:
        top = double(mTop_) + mHeight_ - height;
        break;
    default:
        break;
    }
    placePart(lbl_, mLeft_, top, mWidth_, height);
    lblOffset_ = mouseOffsetOf(lbl_);
}

void VxCont::ArrangeShadow(int32_t left, int32_t top, int32_t width, int32_t height)
{
    const double o = shadowOffset_;
    const double s = shadowSize_;
    placePart(pMain_, left, top, width, height);
    // Both shadows start shadowOffset_ in from the frame's corner and reach s - o past it. E.g.
    // frame (0,0,100,50) with o 4 and s 6 puts pSw_ at (4,50) with size 102×6 and pSs_ at (100,4)
    // with size 6×52.
    placePart(pSw_, left + o, double(top) + height, double(width) + s - o, s);
    placePart(pSs_, double(left) + width, top + o, s, double(height) + s - o);
}

void VxCont::ArrangeProgramInfo(int32_t gap)
{
    // Each part below is separated by twice the gap, here borderWidth_.
    FitPictureToBox(img_, tmp_, mHeight_, mWidth_, mLeft_, mTop_);
    imgOffset_ = mouseOffsetOf(img_);

    const double captionTop = partTop(img_) + partHeight(img_) + 2.0 * gap;
    placePart(lbl_, mLeft_, captionTop, mWidth_, captionHeightFor(lbl_, mWidth_));
    lblOffset_ = mouseOffsetOf(lbl_);

    const double textTop = partTop(lbl_) + partHeight(lbl_) + 2.0 * gap;
    const double textHeight = captionHeightFor(lblT_, mWidth_);
    placePart(lblT_, mLeft_, textTop, mWidth_, textHeight);
    // A text that would end below the work area is hidden rather than cut.
    lblT_->setVisible(textTop + textHeight <= double(mTop_) + mHeight_);
    lblTOffset_ = mouseOffsetOf(lblT_);
}

void VxCont::FitPictureToBox(forms::Image *image, const forms::Image *source, double maxHeight,
                             double maxWidth, double left, double top)
{
    image->setVisible(false);
    const forms::Picture picture = source->Picture();
    // Without a picture the image gets height 0 and stays hidden, so the caption starts at mTop_
    // plus twice the gap.
    if (picture.handle() == 0 || picture.width() <= 0 || picture.height() <= 0) {
        placePart(image, left, top, maxWidth, 0);
        return;
    }
    // Single precision, not rounded: the picture is scaled to the box without distortion.
    const float aspect = float(picture.width()) / float(picture.height());
    float width = 0;
    float height = 0;
    // A wide picture first fills the width and a tall one the height, and the clamps then fit the
    // other side. E.g. a 200×100 picture in an 80×30 box gives 80×40, then 60×30, placed 10 pixels
    // in from the left.
    if (aspect >= 1) {
        width = float(maxWidth);
        height = float(maxWidth) / aspect;
    } else {
        height = float(maxHeight);
        width = float(maxHeight) * aspect;
    }
    if (width > maxWidth) {
        width = float(maxWidth);
        height = float(maxWidth) / aspect;
    }
    if (height > maxHeight) {
        height = float(maxHeight);
        width = float(maxHeight) * aspect;
    }
    // Centred horizontally, top-aligned in the box.
    placePart(image, left + (maxWidth - width) / 2, top, width, height);
    image->setVisible(true);
}

void VxCont::CenterBackPicture()
{
    // The picture keeps its size and is only centred, so one larger than the work area extends
    // past it evenly.
    const double width = partWidth(bPic_);
    const double height = partHeight(bPic_);
    placePart(bPic_, mLeft_ + (mWidth_ - width) / 2, mTop_ + (mHeight_ - height) / 2, width,
              height);
}

void VxCont::ArrangeColorArea()
{
    placePart(shpca_, mLeft_, mTop_, mWidth_, mHeight_);
    // In this style lblOffset_ takes the colour area's position.
    lblOffset_ = mouseOffsetOf(shpca_);
}

// ---------------------------------------------------------------------------------------------
// Index badge

QString VxCont::GetIndexDisplay(int idx) const
{
    const QString decimal = QString::number(idx);
    const QString code = IndexToDisplayChar(idx);
    switch (designIndexDisplayStyle_) {
    case ContIndexDisplayStyle::Decimal:
        return decimal;
    case ContIndexDisplayStyle::Code:
        return code;
    case ContIndexDisplayStyle::DecimalAndCode:
        // Both forms are joined only when they differ; an equal code shows the decimal alone.
        return code != decimal ? decimal + QStringLiteral(" / ") + code : decimal;
    default:
        // An unknown display style gives an empty text, which keeps the badge hidden.
        return {};
    }
}

void VxCont::ShowDesignIndex()
{
    // The badge is hidden first, so in user mode, for a non-array control, or with an empty text
    // it stays hidden.
    lblIdx_->setVisible(false);
    if (IsUserMode())
        return;
    // The badge sits 5 pixels inside the work area's corner as computed by the last layout pass.
    // This is why a display-name change can reuse it without a new layout.
    lblIdx_->Move(pixelsToUnitsX(double(mLeft_) + 5), pixelsToUnitsY(double(mTop_) + 5));
    if (!isArrayElement())
        return;
    const QString text = GetIndexDisplay(Index());
    if (text.isEmpty())
        return;
    lblIdx_->setCaption(text);
    lblIdx_->setVisible(true);
}
