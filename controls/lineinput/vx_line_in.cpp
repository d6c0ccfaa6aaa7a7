// controls/lineinput: VxLineIn's parts, the forwarding of their events, the housekeeping members,
// the host's tags and the ambient values it follows.
#include "controls/lineinput/vx_line_in.h"

#include "controls/frame/control_about.h"
#include "controls/frame/control_protocol.h"
#include "controls/lineinput/line_file_drop.h"

#include "platform/base/number.h"
#include "platform/forms/key_mapping.h"

#include "platform/forms/check_box.h"
#include "platform/forms/combo_box.h"
#include "platform/forms/command_button.h"
#include "platform/forms/control_factory.h"
#include "platform/forms/image_control.h"
#include "platform/forms/label.h"
#include "platform/forms/line_control.h"
#include "platform/forms/picture_box.h"
#include "platform/forms/shape_control.h"
#include "platform/forms/text_box.h"
#include "platform/forms/twips.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace {

using base::systemColor::windowBackground;
using base::systemColor::buttonFace;
using base::systemColor::buttonShadow;
using base::systemColor::light3D;

} // namespace

// Creates the parts and then connects their events; connecting depends on every part pointer
// already existing.
VxLineIn::VxLineIn(forms::ControlContainer *container, const QString &name, int index)
    : forms::UserControl(container, name, index)
{
    // Every layout value is a pixel.
    setScaleMode(forms::ScaleModeValue::Pixels);
    createParts();
    connectPartEvents();
}

// TerminateControl clears the active combo before the drop filter is deleted.
VxLineIn::~VxLineIn()
{
    TerminateControl();
    delete dropFilter_;
}

// Only cmd, txt and lbl are left visible here. Every other part starts hidden or sits inside the
// hidden con.
void VxLineIn::createParts()
{
    cmb0_ = new forms::ComboBox(this, QStringLiteral("cmb0"));
    // cmb0 is editable (DropDownCombo) and cmb2 is a pick-only list (DropDownList). Both sort
    // their items, which is why the test finds "Breite" at index 1.
    cmb0_->setStyle(LineComboStyle::DropDownCombo);
    cmb0_->setSorted(true);
    cmb0_->setVisible(false);

    gry_ = new forms::PictureBox(this, QStringLiteral("gry"));
    gry_->setScaleMode(forms::ScaleModeValue::Pixels);
    gry_->setBackColor(buttonFace);
    gry_->setBorderStyle(1);
    gry_->setVisible(false);

    con_ = new forms::PictureBox(this, QStringLiteral("con"));
    con_->setScaleMode(forms::ScaleModeValue::Pixels);
    con_->setBackColor(windowBackground);
    con_->setBorderStyle(1);
    con_->setVisible(false);

    // txi has no frame of its own because its container con draws the border.
    txi_ = new forms::TextBox(con_, QStringLiteral("txi"));
    txi_->lineEdit()->setFrame(false);

    separator_ = new forms::Line(con_, QStringLiteral("linSeparator"));
    separator_->setBorderColor(light3D);

    chk_ = new forms::CheckBox(this, QStringLiteral("chk"));
    chk_->setVisible(false);

    mem_ = new forms::TextBox(this, QStringLiteral("mem"));
    mem_->setMultiLine(true);
    mem_->setScrollBars(2);
    mem_->setVisible(false);

    cmb2_ = new forms::ComboBox(this, QStringLiteral("cmb2"));
    cmb2_->setStyle(LineComboStyle::DropDownList);
    cmb2_->setSorted(true);
    cmb2_->setVisible(false);

    cmd_ = new forms::CommandButton(this, QStringLiteral("cmd"));

    txt_ = new forms::TextBox(this, QStringLiteral("txt"));

    img_ = new forms::Image(this, QStringLiteral("img"));
    img_->setVisible(false);

    shp_ = new forms::Shape(this, QStringLiteral("shp"));
    shp_->setShapeKind(0);
    shp_->setBorderColor(buttonShadow);
    shp_->setBackStyle(0);
    shp_->setFillStyle(1);
    shp_->setVisible(false);

    anz_ = new forms::Label(this, QStringLiteral("anz"));
    // The display label shows '&' literally by default; UseMnemonic and Alignment of the control
    // are read from and written to this label.
    anz_->setUseMnemonic(false);
    anz_->setBackColor(windowBackground);
    anz_->label()->setFrameStyle(QFrame::Box | QFrame::Plain);
    anz_->label()->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    anz_->setVisible(false);

    lbl_ = new forms::Label(this, QStringLiteral("lbl"));

    // Drops are watched on txt, txi and anz, and on mem both through its editor and its viewport,
    // because QPlainTextEdit receives mouse and drop events on its viewport.
    dropFilter_ = new LineFileDropFilter(this);
    dropFilter_->watch(txt_->lineEdit(), txt_);
    dropFilter_->watch(txi_->lineEdit(), txi_);
    dropFilter_->watch(mem_->plainTextEdit()->viewport(), mem_);
    dropFilter_->watch(mem_->plainTextEdit(), mem_);
    dropFilter_->watch(anz_->label(), anz_);
}

// Wires one text box to the control. Change and KeyPress go through the control's own handlers,
// which is where the key filter and Enter handling run. Focus switches the text colours before
// raising the control's focus event.
void VxLineIn::connectTextPart(forms::TextBox *part)
{
    // One flag per part, shared by its DblClick and MouseUp handlers, so the release that ends a
    // double click does not also raise Click.
    auto doubleClicked = std::make_shared<bool>(false);
    part->Change.connect([this, part] { textPartChanged(part); });
    part->DblClick.connect([this, doubleClicked] {
        *doubleClicked = true;
        DblClick.raise();
    });
    part->GotFocus.connect([this, part] {
        switchFocusColors(part, true);
        GotFocusText.raise();
    });
    part->LostFocus.connect([this, part] {
        switchFocusColors(part, false);
        LostFocusText.raise();
    });
    part->KeyDown.connect(
        [this](int16_t &keyCode, int16_t &shift) { KeyDown.raise(keyCode, shift); });
    part->KeyUp.connect([this](int16_t &keyCode, int16_t &shift) { KeyUp.raise(keyCode, shift); });
    part->KeyPress.connect([this, part](int16_t &keyAscii) { textPartKeyPress(part, keyAscii); });
    part->MouseDown.connect([this](int16_t &button, int16_t &shift, float &x, float &y) {
        MouseDown.raise(button, shift, x, y);
    });
    part->MouseMove.connect([this](int16_t &button, int16_t &shift, float &x, float &y) {
        MouseMove.raise(button, shift, x, y);
    });
    // The runtime's text box raises no Click of its own: a left-button release is one, unless it
    // ends a double click.
    part->MouseUp.connect(
        [this, doubleClicked](int16_t &button, int16_t &shift, float &x, float &y) {
            // The button is copied before raising, because the handlers receive it by reference
            // and may change it.
            const int16_t released = button;
            QPointer<VxLineIn> self(this);
            // Stops when raise returns false, or when a MouseUp handler destroyed the control,
            // which the QPointer detects.
            if (!MouseUp.raise(button, shift, x, y) || !self)
                return;
            if (*doubleClicked) {
                *doubleClicked = false;
                return;
            }
            // Only a left release counts as a click; a right or middle release raises MouseUp
            // alone.
            if (released == forms::ButtonMask::Left)
                Click.raise();
        });
}

// Wires a combo. Unlike the text parts, its KeyPress is forwarded unfiltered as ComboKeyPress.
void VxLineIn::connectComboPart(forms::ComboBox *part)
{
    part->Change.connect([this] { comboTextChanged(); });
    part->Click.connect([this] { comboClicked(); });
    part->GotFocus.connect([this, part] {
        switchFocusColors(part, true);
        GotFocusCombo.raise();
    });
    part->LostFocus.connect([this, part] {
        switchFocusColors(part, false);
        LostFocusCombo.raise();
    });
    part->KeyPress.connect([this](int16_t &keyAscii) { ComboKeyPress.raise(keyAscii); });
}

// The three text boxes and two combos share the handlers above. anz forwards its events as the
// control's own, lbl as Label events, and the button and check box run their actions.
void VxLineIn::connectPartEvents()
{
    connectTextPart(txt_);
    connectTextPart(txi_);
    connectTextPart(mem_);
    connectComboPart(cmb0_);
    connectComboPart(cmb2_);

    anz_->Click.connect([this] { Click.raise(); });
    anz_->DblClick.connect([this] { DblClick.raise(); });
    anz_->MouseDown.connect([this](int16_t &button, int16_t &shift, float &x, float &y) {
        MouseDown.raise(button, shift, x, y);
    });
    anz_->MouseMove.connect([this](int16_t &button, int16_t &shift, float &x, float &y) {
        MouseMove.raise(button, shift, x, y);
    });
    anz_->MouseUp.connect([this](int16_t &button, int16_t &shift, float &x, float &y) {
        MouseUp.raise(button, shift, x, y);
    });

    lbl_->Click.connect([this] { LabelClick.raise(); });
    lbl_->DblClick.connect([this] { LabelDblClick.raise(); });
    lbl_->MouseDown.connect([this](int16_t &button, int16_t &shift, float &x, float &y) {
        LabelMouseDown.raise(button, shift, x, y);
    });
    lbl_->MouseUp.connect([this](int16_t &button, int16_t &shift, float &x, float &y) {
        QPointer<VxLineIn> self(this);
        // A right release first raises LabelPopMenu. LabelMouseUp is skipped only if that raise
        // returns false or the control is gone.
        if (button == forms::ButtonMask::Right && (!LabelPopMenu.raise(shift) || !self))
            return;
        LabelMouseUp.raise(button, shift, x, y);
    });

    // Raised for every release on the button, whichever button it was, as the left-button test
    // shows.
    cmd_->MouseUp.connect([this](int16_t &button, int16_t &shift, float &x, float &y) {
        ButtonRightClick.raise(button, shift, x, y);
    });
    cmd_->Click.connect([this] { ButtonAction(); });
    chk_->Click.connect([this] { checkBoxClicked(); });
}

int VxLineIn::CTLGetLngPropertyType() const
{
    return LngPropertyType::UCTL_LNG_PROP_LINEIN;
}

void VxLineIn::setCTLUseLng(int value)
{
    ctlUseLng_ = value;
    PropertyChanged(QStringLiteral("CTLUseLng"));
}

// Only clears the active combo; the destructor calls it as well.
void VxLineIn::TerminateControl()
{
    activeCombo_ = nullptr;
}

void VxLineIn::AboutBox()
{
    ShowControlAbout(CTLClassName());
}

// Redraws through RedrawControl, the same call that reapplies the text colours after the grey
// state ends.
void VxLineIn::Refresh()
{
    RedrawControl();
}

// Each tag setter stores its value and reports the property name to the host.
void VxLineIn::setTagUser(const QVariant &value)
{
    tagUser_ = value;
    PropertyChanged(QStringLiteral("TagUser"));
}

void VxLineIn::setTagUser2(const QVariant &value)
{
    tagUser2_ = value;
    PropertyChanged(QStringLiteral("TagUser2"));
}

void VxLineIn::setTagExtra(const QVariant &value)
{
    tagExtra_ = value;
    PropertyChanged(QStringLiteral("TagExtra"));
}

void VxLineIn::setTagPos(int value)
{
    tagPos_ = value;
    PropertyChanged(QStringLiteral("TagPos"));
}

void VxLineIn::setTagKenn(int value)
{
    tagKenn_ = value;
    PropertyChanged(QStringLiteral("TagKenn"));
}

// AmbientChanged checks this flag before following any host value.
void VxLineIn::setAutoAmbientChanges(bool value)
{
    autoAmbientChanges_ = value;
    PropertyChanged(QStringLiteral("AutoAmbientChanges"));
}

// The control has no field of its own for this; it lives on the display label anz.
bool VxLineIn::UseMnemonic() const
{
    return anz_->UseMnemonic();
}

void VxLineIn::setUseMnemonic(bool value)
{
    anz_->setUseMnemonic(value);
    PropertyChanged(QStringLiteral("UseMnemonic"));
}

int VxLineIn::Alignment() const
{
    return anz_->Alignment();
}

void VxLineIn::setAlignment(int value)
{
    // The label refuses values outside 0-2 and keeps its alignment; the change is reported
    // all the same.
    if (const auto narrowed = base::toInt16(value))
        anz_->setAlignment(*narrowed);
    PropertyChanged(QStringLiteral("Alignment"));
}

int VxLineIn::LabelAlignment() const
{
    return lbl_->Alignment();
}

// When base::toInt16 yields nothing, the label keeps its alignment, yet the change is still
// reported.
void VxLineIn::setLabelAlignment(int value)
{
    if (const auto narrowed = base::toInt16(value))
        lbl_->setAlignment(*narrowed);
    PropertyChanged(QStringLiteral("LabelAlignment"));
}

// Runs only while AutoAmbientChanges is on. BackColor and ForeColor go to the control's matching
// setters. A host font goes to all three fonts. Any other ambient name is ignored.
void VxLineIn::AmbientChanged(const QString &name)
{
    if (!autoAmbientChanges_)
        return;
    const forms::AmbientProperties ambient = Ambient();
    if (name == QLatin1String("BackColor")) {
        setBackColor(ambient.BackColor);
    } else if (name == QLatin1String("ForeColor")) {
        setForeColor(ambient.ForeColor);
    } else if (name == QLatin1String("Font")) {
        setFont(ambient.Font);
        setButtonFont(ambient.Font);
        setLabelFont(ambient.Font);
    }
}

// Registers the class under "VxLineIn", the type name the form files carry and createControl is
// given.
void registerVxLineIn()
{
    forms::registerControlType<VxLineIn>(QStringLiteral("VxLineIn"));
}
