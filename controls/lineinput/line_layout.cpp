// controls/lineinput: the layout pass of VxLineIn and the properties that run it. Every quantity
// is recomputed from the properties and the current sizes on each pass; nothing is remembered.
#include "controls/lineinput/line_geometry.h"
#include "controls/lineinput/vx_line_in.h"

#include "common/values.h"
#include "platform/base/number.h"
#include "platform/forms/check_box.h"
#include "platform/forms/combo_box.h"
#include "platform/forms/command_button.h"
#include "platform/forms/image_control.h"
#include "platform/forms/label.h"
#include "platform/forms/line_control.h"
#include "platform/forms/picture_box.h"
#include "platform/forms/shape_control.h"
#include "platform/forms/text_box.h"
#include "platform/forms/twips.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include <cmath>

namespace {

// Falls back to 0 when the value does not convert to a 32-bit integer, so a failed conversion
// places parts at zero instead of failing.
int wholePixels(double value)
{
    return base::toInt32(value).value_or(0);
}

} // namespace

int VxLineIn::naturalTextHeight() const
{
    // A single-line box is never lower than one line of its font plus its frame.
    return txt_->lineEdit()->sizeHint().height();
}

// The one part shown for each style. In combo style this is the active combo, which can be null,
// and an unknown style gives null.
forms::Control *VxLineIn::inputPart() const
{
    switch (controlStyle_) {
    case LineControlStyle::TextBox:
        return txt_;
    case LineControlStyle::Combo:
        return activeCombo_.data();
    case LineControlStyle::Memo:
        return mem_;
    case LineControlStyle::Display:
        return anz_;
    case LineControlStyle::InnerBox:
        return con_;
    case LineControlStyle::Shape:
        return shp_;
    default:
        return nullptr;
    }
}

// In the inner box the focus colours go to txi_, the editor inside con_, not to con_ itself.
QObject *VxLineIn::focusColorPart() const
{
    if (controlStyle_ == LineControlStyle::InnerBox)
        return txi_;
    return inputPart();
}

// BeforeRedraw can veto the pass. After it, txt_ is sized to its natural height, the row is
// computed, the control's own height is fixed for one-row styles, and the label block width b,
// button space s and input block x, w are derived. The parts are then placed, the visibility and
// grey cover are applied, and the picture, image and colours are updated before AfterRedraw.
void VxLineIn::RedrawControl()
{
    QPointer<VxLineIn> self(this);
    if (!BeforeRedraw.raise() || !self)
        return;

    const int W = wholePixels(ScaleWidth());
    const int H = wholePixels(ScaleHeight());

    txt_->setHeight(1);
    const int h = naturalTextHeight();
    txt_->setHeight(h);

    const LineRowMetrics row = lineRowMetrics(controlStyle_, h, H, topDistance_);
    // setHeight is called only when the pixel height differs. On the nested pass started by the
    // resize, the heights already match, which ends the recursion.
    if (row.oneRow) {
        // Setting the height re-enters through the resize handling (one nested pass).
        const double height = containerUnitsFromPixels(row.r + row.e);
        if (std::lround(pixelGeometry().height()) != row.r + row.e)
            setHeight(height);
        if (!self)
            return;
    }

    // b is labelWidth_ unless fixedBlockWidth_ is positive. In that case the input block gets that
    // fixed width in twips, measured from the right edge. For example, W = 300 and 1500 twips at
    // 15 twips per pixel give fixed = 100 and b = 199.
    int b = labelWidth_;
    if (fixedBlockWidth_ > 0) {
        const double fixed = fixedBlockWidth_ / forms::twipsPerPixelX();
        b = wholePixels((W - 1) - fixed);
    }
    const int s = buttonShow_ ? buttonWidth_ + controlDistance_ : 0;
    const int x = leftOffset_ + b;
    const int w = W - x;

    // Caption label (or check box), centred on the first row in every style.
    lbl_->setVisible(!checkboxShow_);
    const double labelHeight = lbl_->Height();
    const double labelTop =
        row.oneRow ? (row.r - labelHeight) / 2.0 : (h + topDistance_ - labelHeight) / 2.0;
    lbl_->Move(leftOffset_, labelTop, b - 1, labelHeight);
    chk_->setVisible(checkboxShow_);
    // The check box copies the label's rectangle, so the two occupy the same place and only one is
    // visible at a time.
    chk_->Move(leftOffset_, lbl_->Top(), lbl_->Width(), lbl_->Height());

    // txt_ is placed in every style, even while hidden, because CtlLeft and CTLWidth measure from
    // it.
    txt_->Move(x, row.t, w - s, h);

    if (controlStyle_ == LineControlStyle::Combo && activeCombo_) {
        // A combo box's closed height follows its font.
        const int comboHeight = activeCombo_->comboBox()->sizeHint().height();
        // The combo sits one pixel above row.t, and row.e gives it one extra pixel in the
        // control's height.
        activeCombo_->Move(x, row.t - 1, w - s, comboHeight);
    }
    if (controlStyle_ == LineControlStyle::Memo)
        mem_->Move(x, row.t, w - s, row.r);
    if (controlStyle_ == LineControlStyle::Display)
        anz_->Move(x, row.t, w - s, h);
    // In the inner box, con_ takes the full width w and the button and cover are placed inside it
    // by ArrangeInnerBox. In every other style, gry_ covers the input block beside the button.
    if (controlStyle_ == LineControlStyle::InnerBox) {
        con_->Move(x, row.t, w, h);
        ArrangeInnerBox();
    } else {
        gry_->Move(x, row.t, w - s, row.r - 1);
    }

    cmd_->setVisible(buttonShow_ && controlStyle_ != LineControlStyle::Shape);
    // In the inner box the button is placed by ArrangeInnerBox, which ran just above.
    if (controlStyle_ != LineControlStyle::InnerBox)
        cmd_->Move(x + w - s + controlDistance_, row.t, buttonWidth_, h);

    if (controlStyle_ == LineControlStyle::Shape)
        shp_->Move(x, row.t, W - b, row.r - 1);

    gry_->setVisible(greyControl_);
    // In the inner box, con_ stays visible but disabled, because ReparentButton put gry_ inside
    // con_ and the cover would vanish with it.
    if (greyControl_) {
        // The parts' enabled state is left as it is here; the next pass without the cover
        // copies Enabled to them again.
        txt_->setVisible(false);
        cmb0_->setVisible(false);
        cmb2_->setVisible(false);
        cmd_->setEnabled(false);
        lbl_->setEnabled(false);
        txt_->setEnabled(false);
        mem_->setVisible(false);
        anz_->setVisible(false);
        chk_->setEnabled(false);
        con_->setEnabled(false);
        shp_->setVisible(false);
        if (controlStyle_ == LineControlStyle::InnerBox)
            con_->setVisible(true);
    } else {
        // All input parts are hidden first, then only the part for the current style is shown
        // again.
        for (forms::Control *part :
             std::initializer_list<forms::Control *>{txt_, cmb0_, cmb2_, mem_, anz_, con_, shp_})
            part->setVisible(false);
        if (forms::Control *part = inputPart())
            part->setVisible(true);
        ApplyEnabledToParts();
    }

    ApplyButtonPicture();

    // The image sits at the left edge, centred vertically on the label.
    img_->Move(0, lbl_->Top() + (lbl_->Height() - img_->Height()) / 2.0);

    SwitchMSGColors(focusColorPart(), 0);
    if (self)
        AfterRedraw.raise();
}

// txi_ leaves buttonWidth_ + 6 pixels on the right, and cmd_ sits 4 pixels in from con_'s right
// edge. For example, a box 200 wide with a 20-pixel button gives txi_ pixels 1 to 174, cmd_ at 176
// and the separator at 175.
void VxLineIn::ArrangeInnerBox()
{
    const double boxWidth = con_->Width();
    const double boxHeight = con_->Height();
    txi_->Move(1, 1, boxWidth - buttonWidth_ - 6, boxHeight);
    gry_->Move(-1, -1, txi_->Width() + 2, txi_->Height() + 2);
    cmd_->Move(boxWidth - buttonWidth_ - 4, 0, buttonWidth_, boxHeight - 4);
    drawInnerSeparator();
    cmd_->setVisible(buttonShow_);
}

// Reads cmd_'s position, so it has to run after cmd_ has been moved.
void VxLineIn::drawInnerSeparator()
{
    // Lies in the pixel column just right of txi; kept as a line part of con, so it is painted
    // whenever con is.
    const double x = cmd_->Left() - 1;
    separator_->setX1(x);
    separator_->setX2(x);
    separator_->setY1(cmd_->Top());
    separator_->setY2(cmd_->Top() + cmd_->Height());
}

// The inner box puts cmd_ and gry_ inside con_ with no border; every other style puts them back on
// the control with a border. setControlStyle calls this before redrawing so the button is placed
// in the right container.
void VxLineIn::ReparentButton()
{
    if (controlStyle_ == LineControlStyle::InnerBox) {
        cmd_->setContainer(con_);
        gry_->setContainer(con_);
        gry_->setBorderStyle(0);
    } else {
        cmd_->setContainer(this);
        gry_->setContainer(this);
        gry_->setBorderStyle(1);
    }
}

// Both combos are hidden and emptied on every call, so changing ComboStyle or ControlStyle
// discards the list entries. A combo style other than the two named ones keeps the previous
// activeCombo_.
void VxLineIn::ApplyComboStyle()
{
    cmb0_->setVisible(false);
    cmb2_->setVisible(false);
    cmb0_->Clear();
    cmb2_->Clear();
    if (controlStyle_ != LineControlStyle::Combo)
        return;
    if (comboStyle_ == LineComboStyle::DropDownCombo)
        activeCombo_ = cmb0_;
    else if (comboStyle_ == LineComboStyle::DropDownList)
        activeCombo_ = cmb2_;
    RedrawControl();
}

void VxLineIn::SetComboDropHeight()
{
    if (!activeCombo_)
        return;
    QComboBox *combo = activeCombo_->comboBox();
    // An empty list view gives no row height, so the font's line height is used instead.
    int itemHeight = combo->view()->sizeHintForRow(0);
    if (itemHeight <= 0)
        itemHeight = combo->fontMetrics().height();
    comboDropHeight_ = ComboDropHeight(itemHeight, comboLines_, activeCombo_->Height());
    // Qt sizes the opened list by entries, not by a window height.
    combo->setMaxVisibleItems(std::max(1, comboLines_));
}

// Without a container, the pixels are returned unchanged.
double VxLineIn::containerUnitsFromPixels(double pixels) const
{
    return container() ? container()->pixelsToUnitsY(pixels) : pixels;
}

namespace {

// Pixels in the units of the container's scale mode, as the parent form converts them.
double pixelsToContainerScaleX(const QObject *control, double pixels)
{
    // A scale mode whose twips per unit is not positive returns the pixels unchanged. Otherwise,
    // at 15 twips per pixel and one twip per unit, 10 pixels become 150 units.
    const double twipsPerUnit = forms::twipsPerUnitX(GetContainerScaleMode(control));
    if (twipsPerUnit <= 0)
        return pixels;
    return pixels * forms::twipsPerPixelX() / twipsPerUnit;
}

} // namespace

// wdtyp selects the edge. 0 is txt_'s left edge in the container's scale and 1 is the button's
// left edge, or the control's right edge when the button is hidden. 10 is txt_'s left edge through
// the container's own conversion and 99 is txt_'s left edge in raw pixels. Any other value gives
// 0.
float VxLineIn::CtlLeft(int wdtyp) const
{
    switch (wdtyp) {
    case 0:
        return float(Left() + pixelsToContainerScaleX(this, txt_->Left()));
    case 1:
        if (buttonShow_)
            return float(Left() + pixelsToContainerScaleX(this, cmd_->Left()));
        return float(Left() + forms::Control::Width());
    case 10:
        return float(Left() +
                     (container() ? container()->pixelsToUnitsX(txt_->Left()) : txt_->Left()));
    case 99:
        return float(txt_->Left());
    default:
        return 0;
    }
}

// wdtyp selects the measure. 0 is the width from txt_ to the control's right edge; 1, 2 and 3 are
// txt_'s width, left edge and right edge in the container's scale. 4 is the control's width, 99 is
// txt_'s width in pixels, and any other value gives 0.
float VxLineIn::CTLWidth(int wdtyp) const
{
    switch (wdtyp) {
    case 0:
        return float((Left() + forms::Control::Width()) - CtlLeft(0));
    case 1:
        return float(pixelsToContainerScaleX(this, txt_->Width()));
    case 2:
        return float(pixelsToContainerScaleX(this, txt_->Left()));
    case 3:
        return float(pixelsToContainerScaleX(this, txt_->Left() + txt_->Width()));
    case 4:
        return float(forms::Control::Width());
    case 99:
        return float(txt_->Width());
    default:
        return 0;
    }
}

// Null in the combo, display and shape styles, so callers have to check before use.
forms::TextBox *VxLineIn::TextBoxControl() const
{
    switch (controlStyle_) {
    case LineControlStyle::TextBox:
        return txt_;
    case LineControlStyle::Memo:
        return mem_;
    case LineControlStyle::InnerBox:
        return txi_;
    default:
        return nullptr;
    }
}

forms::ComboBox *VxLineIn::ComboControl() const
{
    return controlStyle_ == LineControlStyle::Combo ? activeCombo_.data() : nullptr;
}

forms::Control *VxLineIn::InnerControl() const
{
    return controlStyle_ == LineControlStyle::Shape ? nullptr : inputPart();
}

forms::Label *VxLineIn::LabelControl() const
{
    return controlStyle_ == LineControlStyle::Display ? anz_ : nullptr;
}

forms::CommandButton *VxLineIn::ButtonControl() const
{
    return buttonShow_ ? cmd_ : nullptr;
}

// The label's width plus an 8-pixel margin becomes the label block width, which triggers a redraw.
void VxLineIn::AutoSizeLabel()
{
    setLabelWidth(wholePixels(lbl_->Width() + 8));
}

void VxLineIn::setLabelWidth(int value)
{
    labelWidth_ = value;
    RedrawControl();
    PropertyChanged(QStringLiteral("LabelWidth"));
}

void VxLineIn::setLeftOffset(int value)
{
    leftOffset_ = value;
    RedrawControl();
    PropertyChanged(QStringLiteral("LeftOffset"));
}

void VxLineIn::setTopDistance(int value)
{
    topDistance_ = value;
    RedrawControl();
    PropertyChanged(QStringLiteral("TopDistance"));
}

void VxLineIn::setButtonWidth(int value)
{
    // A zero width picks a default: txt_'s height minus 4 in the inner box, otherwise 32.
    if (value == 0) {
        // In the inner box a square button fills the inner height of con.
        value = controlStyle_ == LineControlStyle::InnerBox ? wholePixels(txt_->Height() - 4) : 32;
    }
    buttonWidth_ = value;
    RedrawControl();
    PropertyChanged(QStringLiteral("ButtonWidth"));
}

void VxLineIn::setControlDistance(int value)
{
    controlDistance_ = value;
    RedrawControl();
    PropertyChanged(QStringLiteral("ControlDistance"));
}

void VxLineIn::setFixedBlockWidth(int value)
{
    fixedBlockWidth_ = value;
    RedrawControl();
    PropertyChanged(QStringLiteral("FixedBlockWidth"));
}

// Only recomputes the drop height; it does not redraw.
void VxLineIn::setComboLines(int value)
{
    comboLines_ = value;
    SetComboDropHeight();
    PropertyChanged(QStringLiteral("ComboLines"));
}

void VxLineIn::setButtonShow(bool value)
{
    buttonShow_ = value;
    RedrawControl();
    PropertyChanged(QStringLiteral("ButtonShow"));
}

void VxLineIn::setCheckboxShow(bool value)
{
    checkboxShow_ = value;
    RedrawControl();
    PropertyChanged(QStringLiteral("CheckboxShow"));
}

bool VxLineIn::ShowImage() const
{
    return img_->Visible();
}

void VxLineIn::setShowImage(bool value)
{
    img_->setVisible(value);
    RedrawControl();
    PropertyChanged(QStringLiteral("ShowImage"));
}

// ApplyComboStyle redraws on its own in combo style, so a combo style change runs two layout
// passes.
void VxLineIn::setControlStyle(int value)
{
    controlStyle_ = value;
    ReparentButton();
    ApplyComboStyle();
    RedrawControl();
    PropertyChanged(QStringLiteral("ControlStyle"));
}

void VxLineIn::setComboStyle(int value)
{
    comboStyle_ = value;
    ApplyComboStyle();
    PropertyChanged(QStringLiteral("ComboStyle"));
}

void VxLineIn::UserControl_Resize()
{
    // Until the properties have been applied, a resize only records that it is pending; no redraw
    // and no Resize event happen.
    if (!propertiesApplied_) {
        resizePending_ = true;
        return;
    }
    QPointer<VxLineIn> self(this);
    RedrawControl();
    if (self)
        Resize.raise();
}

void VxLineIn::UserControl_Paint()
{
    Paint.raise();
}
