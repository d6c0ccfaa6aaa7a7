// controls/container: VxCont's parts, its properties and their range rules.
#include "controls/container/vx_cont.h"

#include "controls/container/pixel_line_element.h"
#include "controls/frame/control_about.h"
#include "controls/frame/control_protocol.h"
#include "controls/frame/property_range.h"
#include "platform/forms/image_control.h"
#include "platform/forms/label.h"
#include "platform/forms/line_control.h"
#include "platform/forms/message_box_codes.h"
#include "platform/forms/picture_box.h"
#include "platform/forms/services.h"
#include "platform/forms/shape_control.h"
#include "platform/forms/stored_properties.h"

#include <cmath>

// Each case matches one ContControlStyle constant, so a style added to that namespace also needs a
// case here, or its option text comes back empty from the default branch.
QString ContControlStyleName(int32_t style)
{
    switch (style) {
    case ContControlStyle::Container:
        return QStringLiteral("Container");
    case ContControlStyle::ShadowControl:
        return QStringLiteral("Shadow Control");
    case ContControlStyle::ProgramInfo:
        return QStringLiteral("Programminfo Container");
    case ContControlStyle::FloodPercent:
        return QStringLiteral("Fortschrittsbalken (Prozent)");
    case ContControlStyle::FloodMinMax:
        return QStringLiteral("Fortschrittsbalken (Min/Max)");
    case ContControlStyle::ColorArea:
        return QStringLiteral("Farbfläche");
    case ContControlStyle::SeparatorVertical:
        return QStringLiteral("Trennfläche Vertikal");
    case ContControlStyle::SeparatorHorizontal:
        return QStringLiteral("Trennfläche Horizontal");
    default:
        return {};
    }
}

VxCont::VxCont(forms::ControlContainer *container, const QString &name, int index)
    : UserControl(container, name, index)
{
    // createParts fills every part pointer and all twelve lines_ slots, which start out null;
    // connectPartEvents is called only after that.
    createParts();
    connectPartEvents();
}

VxCont::~VxCont()
{
    // The destructor releases the frame line array the same way a host's TerminateControl call
    // does.
    TerminateControl();
}

void VxCont::createParts()
{
    // The parts are created in the order the control holds them; the frame lines stand between
    // the other parts in this interleaved order.
    fimg_ = new forms::PictureBox(this, QStringLiteral("fimg"));
    flood_ = new forms::PictureBox(this, QStringLiteral("flood"));
    bPic_ = new forms::Image(this, QStringLiteral("bPic"));
    lblIdx_ = new forms::Label(this, QStringLiteral("lblIdx"));
    // lines_ is indexed by the line's number minus one, so L11 lands in lines_[10] whatever the
    // creation order; this loop and the later one together fill all twelve slots, 1 to 12, each
    // once.
    for (int number : {11, 10, 9, 12})
        lines_[number - 1] = new forms::Line(this, QStringLiteral("L%1").arg(number));
    shpca_ = new forms::Shape(this, QStringLiteral("shpca"));
    tit_ = new forms::Label(this, QStringLiteral("tit"));
    for (int number : {7, 8, 3, 4, 5, 1, 6, 2})
        lines_[number - 1] = new forms::Line(this, QStringLiteral("L%1").arg(number));
    img_ = new forms::Image(this, QStringLiteral("img"));
    tmp_ = new forms::Image(this, QStringLiteral("tmp"));
    lblT_ = new forms::Label(this, QStringLiteral("lblT"));
    shp_ = new forms::Shape(this, QStringLiteral("shp"));
    lbl_ = new forms::Label(this, QStringLiteral("lbl"));
    pMain_ = new forms::Shape(this, QStringLiteral("pMain"));
    pSw_ = new forms::Shape(this, QStringLiteral("pSw"));
    pSs_ = new forms::Shape(this, QStringLiteral("pSs"));

    // Painting order of the windowless parts: the areas first, the outline of the work area and
    // the frame lines on top. The windowed labels and the bar lie above all of them, the badge
    // highest.
    for (forms::Control *part : std::initializer_list<forms::Control *>{pSw_, pSs_, pMain_, shpca_,
                                                                        bPic_, img_, tmp_, shp_})
        raiseWindowless(part);
    // The lines are raised by index, L1 first and L12 last, not in the order they were created.
    for (forms::Line *line : lines_)
        raiseWindowless(line);
    lblIdx_->ZOrder(0);

    // The flood image box and the bar both start hidden and without a border; the image box takes
    // its size from its picture.
    fimg_->setVisible(false);
    fimg_->setAutoSize(true);
    fimg_->setBorderStyle(0);
    flood_->setVisible(false);
    flood_->setBorderStyle(0);
    flood_->setScaleMode(3);

    forms::Font badgeFont;
    badgeFont.name = QStringLiteral("Arial");
    badgeFont.bold = true;
    badgeFont.size = 12;
    lblIdx_->setFont(badgeFont);
    // The badge sizes itself to its text, so its extent follows this font and whatever
    // ShowDesignIndex writes into it.
    lblIdx_->setAutoSize(true);
    lblIdx_->setBackColor(0x80000018u);
    lblIdx_->setForeColor(0x80000017u);
    lblIdx_->setVisible(false);

    // The caption label sizes itself to its text; the layout widens it (see RedrawControl).
    tit_->setVisible(false);
    tit_->setWordWrap(false);
    // Neither text label paints its own background; only the program-information text wraps its
    // words.
    lbl_->setBackStyle(0);
    lblT_->setBackStyle(0);
    lblT_->setWordWrap(true);
    lblT_->setVisible(false);

    img_->setStretch(true);
    img_->setVisible(false);
    tmp_->setVisible(false);

    // All four areas share one fill style and start hidden; only the two shadow strips then lose
    // their border, so the window and the colour area keep theirs.
    for (forms::Shape *area : {shpca_, pMain_, pSw_, pSs_}) {
        area->setFillStyle(0);
        area->setVisible(false);
    }
    pSw_->setBorderStyle(0);
    pSs_->setBorderStyle(0);
    shp_->setBorderStyle(3);
    shp_->setVisible(false);

    // Every frame line starts hidden.
    for (forms::Line *line : lines_)
        line->setVisible(false);
}

// ---------------------------------------------------------------------------------------------
// Housekeeping

int32_t VxCont::CTLGetLngPropertyType() const
{
    // Reports the container kind of language property set.
    return LngPropertyType::UCTL_LNG_PROP_CONTAIN;
}

void VxCont::setCTLUseLng(int32_t &value)
{
    // Stored without a range check or a redraw; only the change is reported.
    ctlUseLng_ = value;
    PropertyChanged(QStringLiteral("CTLUseLng"));
}

void VxCont::TerminateControl()
{
    // Clearing the vector destroys the PixelLineElement objects it owns, so hasBorderLines reports
    // false until the array is filled again.
    borderLines_.clear();
}

void VxCont::AboutBox()
{
    // The about box is titled with the class name.
    ShowControlAbout(CTLClassName());
}

forms::Line *VxCont::framePart(int number) const
{
    // Numbers outside 1 to 12 give nullptr, so framePart(0) and framePart(13) are null while
    // framePart(12) returns lines_[11].
    if (number < 1 || number > int(lines_.size()))
        return nullptr;
    return lines_[number - 1];
}

void VxCont::Refresh()
{
    // The layout is redone before the base refresh, so that refresh shows the new arrangement.
    RedrawControl();
    UserControl::Refresh();
}

// ---------------------------------------------------------------------------------------------
// Range rules

bool VxCont::IsUserMode() const
{
    return Ambient().UserMode;
}

void VxCont::ShowPropertyError(const QString &message) const
{
    // In user mode the message is skipped and the caller only gets the corrected value; at design
    // time a critical, OK-only box titled with the class name appears.
    if (IsUserMode())
        return;
    forms::MsgBox(message, forms::MsgBoxStyle::Critical | forms::MsgBoxStyle::OkOnly,
                  CTLClassName());
}

void VxCont::checkRange(const char *property, int32_t &value) const
{
    // The value is passed by reference, so a replacement chosen by EnforceStoredRange is what the
    // calling setter stores and hands back.
    EnforceStoredRange(storedProperties(), QLatin1String(property), value, CTLClassName(),
                       IsUserMode());
}

// ---------------------------------------------------------------------------------------------
// Frame

void VxCont::setBorderStyle(int32_t value)
{
    // The style is taken by value with no range check, yet it still relayouts and reports.
    borderStyle_ = value;
    RedrawControl();
    PropertyChanged(QStringLiteral("BorderStyle"));
}

void VxCont::setBorderWidth(int32_t &value)
{
    // The check comes first so the layout never sees a width outside the stored range.
    checkRange("BorderWidth", value);
    borderWidth_ = value;
    RedrawControl();
    PropertyChanged(QStringLiteral("BorderWidth"));
}

void VxCont::setFrameWidth(int32_t &value)
{
    checkRange("FrameWidth", value);
    frameWidth_ = value;
    RedrawControl();
    PropertyChanged(QStringLiteral("FrameWidth"));
}

void VxCont::setFrameOuter(bool &value)
{
    // The frame switches are not checked; each change relayouts and reports.
    frameOuter_ = value;
    RedrawControl();
    PropertyChanged(QStringLiteral("FrameOuter"));
}

void VxCont::setFrameInner(bool &value)
{
    frameInner_ = value;
    RedrawControl();
    PropertyChanged(QStringLiteral("FrameInner"));
}

void VxCont::setLightBorders(bool value)
{
    lightBorders_ = value;
    RedrawControl();
    PropertyChanged(QStringLiteral("LightBorders"));
}

void VxCont::setOuterOffset(int32_t &value)
{
    checkRange("OuterOffset", value);
    outerOffset_ = value;
    RedrawControl();
    PropertyChanged(QStringLiteral("OuterOffset"));
}

void VxCont::setTopOffset(int32_t &value)
{
    // TopOffset and WorkHeight accept any value without a check.
    topOffset_ = value;
    RedrawControl();
    PropertyChanged(QStringLiteral("TopOffset"));
}

void VxCont::setWorkHeight(int32_t &value)
{
    workHeight_ = value;
    RedrawControl();
    PropertyChanged(QStringLiteral("WorkHeight"));
}

bool VxCont::ShowBorderShape() const
{
    // This property has no field of its own; its state is only the visibility of the work-area
    // outline shape.
    return shp_->Visible();
}

void VxCont::setShowBorderShape(bool value)
{
    // Shown or hidden at once, without a layout pass.
    shp_->setVisible(value);
    PropertyChanged(QStringLiteral("ShowBorderShape"));
}

QString VxCont::CaptionFrame() const
{
    // The frame caption lives in its label, so reading it returns that label's current text.
    return tit_->Caption();
}

void VxCont::setCaptionFrame(QString &text)
{
    tit_->setCaption(text);
    RedrawControl();
    PropertyChanged(QStringLiteral("CaptionFrame"));
}

forms::Font VxCont::FontFrame() const
{
    return tit_->Font();
}

void VxCont::setFontFrame(const forms::Font &font)
{
    tit_->setFont(font);
    RedrawControl();
    PropertyChanged(QStringLiteral("FontFrame"));
}

uint VxCont::FrameForeColor() const
{
    return tit_->ForeColor();
}

void VxCont::setFrameForeColor(uint color)
{
    // A colour change needs no layout, so there is no redraw here.
    tit_->setForeColor(color);
    PropertyChanged(QStringLiteral("FrameForeColor"));
}

void VxCont::setCaptionStored(QString &text)
{
    // Only kept and reported; nothing in these setters displays it.
    captionStored_ = text;
    PropertyChanged(QStringLiteral("CaptionStored"));
}

// ---------------------------------------------------------------------------------------------
// Look

void VxCont::setControlStyle(int32_t value)
{
    // Any value is stored; ContControlStyleName gives an empty text for values outside 0 to 7.
    controlStyle_ = value;
    RedrawControl();
    PropertyChanged(QStringLiteral("ControlStyle"));
}

void VxCont::setBackColor(uint color)
{
    UserControl::setBackColor(color);
    flood_->setBackColor(color);
    // The not-xor fill of the percent bar depends on the background: worked out anew, or the
    // bar would show another colour than FloodColor on the new background.
    SetFloodColor(flood_, flood_->ForeColor());
    tit_->setBackColor(color);
    RedrawControl();
    PropertyChanged(QStringLiteral("BackColor"));
}

void VxCont::setBackStyle(int32_t &value)
{
    // The back style goes to the base control with no redraw.
    UserControl::setBackStyle(value);
    PropertyChanged(QStringLiteral("BackStyle"));
}

void VxCont::setEnabled(bool enabled)
{
    UserControl::setEnabled(enabled);
    PropertyChanged(QStringLiteral("Enabled"));
}

QString VxCont::Caption() const
{
    return lbl_->Caption();
}

void VxCont::setCaption(QString &text)
{
    // The caption is kept in the caption label; a new text relayouts so the label can be refitted.
    lbl_->setCaption(text);
    RedrawControl();
    PropertyChanged(QStringLiteral("Caption"));
}

void VxCont::setSimpleText(QString &text)
{
    // The label keeps its place and size; the next layout pass fits it to the new text.
    lbl_->setCaption(text);
    // When the label has no widget, only its caption changes and nothing is repainted.
    if (QWidget *widget = lbl_->widget())
        widget->repaint();
}

forms::Font VxCont::Font() const
{
    return lbl_->Font();
}

void VxCont::setFont(const forms::Font &font)
{
    lbl_->setFont(font);
    RedrawControl();
    PropertyChanged(QStringLiteral("Font"));
}

uint VxCont::ForeColor() const
{
    return lbl_->ForeColor();
}

void VxCont::setForeColor(uint color)
{
    lbl_->setForeColor(color);
    PropertyChanged(QStringLiteral("ForeColor"));
}

int32_t VxCont::Alignment() const
{
    return lbl_->Alignment();
}

void VxCont::setAlignment(int32_t value)
{
    // Horizontal alignment goes straight to the label with no redraw; the vertical alignment is
    // the control's own field and triggers a layout pass.
    lbl_->setAlignment(value);
    PropertyChanged(QStringLiteral("Alignment"));
}

void VxCont::setAlignmentVertical(int32_t value)
{
    alignmentVertical_ = value;
    RedrawControl();
    PropertyChanged(QStringLiteral("AlignmentVertical"));
}

bool VxCont::WordWrap() const
{
    return lbl_->WordWrap();
}

void VxCont::setWordWrap(bool value)
{
    lbl_->setWordWrap(value);
    PropertyChanged(QStringLiteral("WordWrap"));
}

bool VxCont::UseMnemonic() const
{
    return lbl_->UseMnemonic();
}

void VxCont::setUseMnemonic(bool value)
{
    lbl_->setUseMnemonic(value);
    PropertyChanged(QStringLiteral("UseMnemonic"));
}

forms::Picture VxCont::PictureBack() const
{
    return bPic_->Picture();
}

void VxCont::setPictureBack(forms::Picture &picture)
{
    // Shown at once where the old picture stood; the next layout pass centres it.
    bPic_->setPicture(picture);
    // No redraw and no recentring happen here.
    PropertyChanged(QStringLiteral("PictureBack"));
}

// ---------------------------------------------------------------------------------------------
// Shadow control

uint VxCont::WindowColor() const
{
    // The window colour is the fill of the window shape.
    return pMain_->FillColor();
}

void VxCont::setWindowColor(uint color)
{
    pMain_->setFillColor(color);
    PropertyChanged(QStringLiteral("WindowColor"));
}

uint VxCont::ShadowColor() const
{
    return pSw_->FillColor();
}

void VxCont::setShadowColor(uint color)
{
    // One colour serves both shadow strips; reading it back returns the bottom strip's fill.
    pSw_->setFillColor(color);
    pSs_->setFillColor(color);
    PropertyChanged(QStringLiteral("ShadowColor"));
}

void VxCont::setShadowOffset(int32_t &value)
{
    // ShadowOffset and ShadowSize are both checked against their stored ranges before the layout
    // uses them.
    checkRange("ShadowOffset", value);
    shadowOffset_ = value;
    RedrawControl();
    PropertyChanged(QStringLiteral("ShadowOffset"));
}

void VxCont::setShadowSize(int32_t &value)
{
    checkRange("ShadowSize", value);
    shadowSize_ = value;
    RedrawControl();
    PropertyChanged(QStringLiteral("ShadowSize"));
}

// ---------------------------------------------------------------------------------------------
// Program information

QString VxCont::CaptionText() const
{
    return lblT_->Caption();
}

void VxCont::setCaptionText(const QString &text)
{
    // Taken by const reference, so nothing is written back to the caller.
    lblT_->setCaption(text);
    RedrawControl();
    PropertyChanged(QStringLiteral("CaptionText"));
}

forms::Font VxCont::FontText() const
{
    return lblT_->Font();
}

void VxCont::setFontText(const forms::Font &font)
{
    // Laid out anew only by the next redraw.
    lblT_->setFont(font);
    PropertyChanged(QStringLiteral("FontText"));
}

uint VxCont::ForeColorText() const
{
    return lblT_->ForeColor();
}

void VxCont::setForeColorText(uint color)
{
    lblT_->setForeColor(color);
    PropertyChanged(QStringLiteral("ForeColorText"));
}

forms::Picture VxCont::Picture() const
{
    // The picture is read from the stored copy, not from the image that is shown.
    return tmp_->Picture();
}

void VxCont::setPicture(const forms::Picture &picture)
{
    // The public setter is SetPicture plus a change report.
    SetPicture(picture);
    PropertyChanged(QStringLiteral("Picture"));
}

void VxCont::SetPicture(const forms::Picture &picture)
{
    tmp_->setPicture(picture);
    // Both images get the picture before the redraw, so the layout can fit the shown image from
    // the stored one.
    img_->setPicture(picture);
    RedrawControl();
}

QString VxCont::ToolTip() const
{
    return img_->ToolTipText();
}

void VxCont::setToolTip(const QString &text)
{
    // The tooltip is set on both the information picture and the caption label, and read back from
    // the picture.
    img_->setToolTipText(text);
    lbl_->setToolTipText(text);
    PropertyChanged(QStringLiteral("ToolTip"));
}

// ---------------------------------------------------------------------------------------------
// Colour area

uint VxCont::CAColor() const
{
    return shpca_->FillColor();
}

void VxCont::setCAColor(uint color)
{
    shpca_->setFillColor(color);
    RedrawControl();
    PropertyChanged(QStringLiteral("CAColor"));
}

uint VxCont::CABorderColor() const
{
    return shpca_->BorderColor();
}

void VxCont::setCABorderColor(uint color)
{
    shpca_->setBorderColor(color);
    RedrawControl();
    PropertyChanged(QStringLiteral("CABorderColor"));
}

void VxCont::setCABorderStyle(bool value)
{
    // The switch is the control's own field and triggers a layout pass.
    caBorderStyle_ = value;
    RedrawControl();
    PropertyChanged(QStringLiteral("CABorderStyle"));
}

// ---------------------------------------------------------------------------------------------
// Flood bar properties (the bar itself: vx_cont_flood.cpp)

void VxCont::setFloodPercent(int32_t &value)
{
    // For example, 150 becomes 100 and -5 becomes 0, and the clamped value is written back to the
    // caller.
    value = std::clamp(value, 0, 100);
    floodPercent_ = value;
    // Only the bar is updated, not the whole layout.
    UpdateFlood(0);
    PropertyChanged(QStringLiteral("FloodPercent"));
}

void VxCont::setValue(int32_t &value)
{
    // Against the range stored at this moment: with Max 0 every value becomes 0.
    if (value < 0)
        value = 0;
    // With Min 10 and Max 50, 5 becomes 10 and 70 becomes 50; with Min 60 and Max 50, 55 is raised
    // to 60 and then lowered to 50.
    if (value < min_)
        value = min_;
    if (value > max_)
        value = max_;
    value_ = value;
    UpdateFlood(0);
    PropertyChanged(QStringLiteral("Value"));
}

void VxCont::setMin(int32_t &value)
{
    // Min and Max are only floored at 0; neither is compared with the other, and the stored Value
    // is not clamped again.
    if (value < 0)
        value = 0;
    min_ = value;
    UpdateFlood(0);
    PropertyChanged(QStringLiteral("Min"));
}

void VxCont::setMax(int32_t &value)
{
    if (value < 0)
        value = 0;
    // Like Min, only the bar is updated.
    max_ = value;
    UpdateFlood(0);
    PropertyChanged(QStringLiteral("Max"));
}

void VxCont::setFloodBarType(int32_t value)
{
    floodBarType_ = value;
    RedrawControl();
    PropertyChanged(QStringLiteral("FloodBarType"));
}

void VxCont::setFloodShowPercent(bool value)
{
    // The result is written into the bar type field, so the change is reported under FloodBarType;
    // false gives Raster (2).
    floodBarType_ = value ? ContFloodBarType::BarWithPercent : ContFloodBarType::Raster;
    RedrawControl();
    PropertyChanged(QStringLiteral("FloodBarType"));
}

void VxCont::setFloodtype(int32_t &value)
{
    // The reference is never written, and the style is set directly, so no change is reported.
    ApplyFloodType(value);
}

void VxCont::ApplyFloodType(int32_t value)
{
    // For example, 1 maps to FloodPercent (3) and 2 to FloodMinMax (4); 5 leaves the style as it
    // is but still redraws.
    switch (value) {
    case 0:
        controlStyle_ = ContControlStyle::Container;
        break;
    case 1:
        controlStyle_ = ContControlStyle::FloodPercent;
        break;
    case 2:
        controlStyle_ = ContControlStyle::FloodMinMax;
        break;
    default:
        break;
    }
    RedrawControl();
}

uint VxCont::FloodColor() const
{
    // FloodColor is read back as the bar's fore colour, the same colour setBackColor passes to
    // SetFloodColor.
    return flood_->ForeColor();
}

void VxCont::setFloodColor(uint color)
{
    SetFloodColor(flood_, color);
    RedrawControl();
    PropertyChanged(QStringLiteral("FloodColor"));
}

forms::Font VxCont::FontFlood() const
{
    return flood_->Font();
}

void VxCont::setFontFlood(const forms::Font &font)
{
    flood_->setFont(font);
    RedrawControl();
    PropertyChanged(QStringLiteral("FontFlood"));
}

forms::Picture VxCont::FloodBackImage() const
{
    return fimg_->Picture();
}

void VxCont::setFloodBackImage(forms::Picture &picture)
{
    // The image box sizes itself to the new picture before the layout pass.
    fimg_->setPicture(picture);
    RedrawControl();
    PropertyChanged(QStringLiteral("FloodBackImage"));
}

void VxCont::setFloodOffset(int32_t &value)
{
    // The offset is not range checked.
    floodOffset_ = value;
    RedrawControl();
    PropertyChanged(QStringLiteral("FloodOffset"));
}

void VxCont::setRasterDistance(int32_t &value)
{
    // Checked against the stored range before the raster uses it.
    checkRange("RasterDistance", value);
    rasterDistance_ = value;
    RedrawControl();
    PropertyChanged(QStringLiteral("RasterDistance"));
}

void VxCont::setRasterFaktor(float &value)
{
    // Compared in single precision, so the value stored from the text "0.1" passes. The stored
    // default replaces a value outside.
    if (!(value >= 0.1f && value <= 4.0f)) {
        ShowPropertyError(
            QStringLiteral("Die 'RasterFaktor' Eigenschaft muß zwischen 0.1 und 4 liegen !"));
        // A NaN also fails the test above, since both of its comparisons are false; for example,
        // 5.0 shows the message at design time and is then replaced by the stored default.
        value = storedProperties().defaultOf<float>("RasterFaktor", Ambient());
    }
    rasterFaktor_ = value;
    RedrawControl();
    PropertyChanged(QStringLiteral("RasterFaktor"));
}

// ---------------------------------------------------------------------------------------------
// Index badge

void VxCont::setDesignIndexDisplayStyle(int32_t &value)
{
    // Any value is stored; only the badge is updated, not the whole layout.
    designIndexDisplayStyle_ = value;
    ShowDesignIndex();
    PropertyChanged(QStringLiteral("DesignIndexDisplayStyle"));
}

void VxCont::setSeperatorOffset(int32_t &value)
{
    // The offset is stored unchecked and then relayouts.
    seperatorOffset_ = value;
    RedrawControl();
    PropertyChanged(QStringLiteral("SeperatorOffset"));
}
