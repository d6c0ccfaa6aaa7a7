// controls/picture: VxPict's parts, its simple members and its housekeeping.
#include "controls/picture/vx_pict.h"

#include "controls/frame/control_about.h"
#include "controls/frame/control_protocol.h"
#include "imaging/wheel_hook.h"
#include "platform/base/number.h"
#include "platform/forms/by_name.h"
#include "platform/forms/command_button.h"
#include "platform/forms/control_factory.h"
#include "platform/forms/form.h"
#include "platform/forms/image_control.h"
#include "platform/forms/label.h"
#include "platform/forms/line_control.h"
#include "platform/forms/menu.h"
#include "platform/forms/picture_box.h"
#include "platform/forms/shape_control.h"
#include "platform/forms/text_box.h"
#include "platform/forms/timer.h"

#include <QWidget>

using namespace Qt::StringLiterals;

namespace {

// The zoom menu in menu order: index (ten times the preview size) and caption.
struct ZoomMenuEntry
{
    // Ten times the preview size, e.g. 30 for "200 %" at preview size 3; separators take the odd
    // multiples of five, so partMnuSiz looks items up by this index, not by position.
    int index;
    const char16_t *caption;
};
// Seventeen entries: thirteen preview sizes and four separators.
constexpr ZoomMenuEntry zoomMenuEntries[] = {
    {0, u"Automatisch"}, {10, u"Einpassen"},    {20, u"Original"}, {25, u"-"},  {30, u"200 %"},
    {40, u"300 %"},      {50, u"400 %"},        {60, u"500 %"},    {65, u"-"},  {70, u"75%"},
    {80, u"50 %"},       {90, u"25 %"},         {100, u"10 %"},    {105, u"-"}, {110, u"Thumbnail"},
    {115, u"-"},         {120, u"Freier Zoom"},
};

// The scale mode used by the control and by every part that measures, so that all of their lengths
// are pixels.
constexpr int pixelScale = 3;

// A hidden scratch picture box measuring in pixels, without a border of its own.
forms::PictureBox *scratchBox(forms::ControlContainer *container, const QString &name)
{
    auto *box = new forms::PictureBox(container, name);
    box->setBorderStyle(0);
    box->setScaleMode(pixelScale);
    box->setAutoRedraw(true);
    box->setVisible(false);
    return box;
}

} // namespace

VxPict::VxPict(forms::ControlContainer *container, const QString &name, int index)
    : UserControl(container, name, index)
{
    // Set before any part is created or the menu is built.
    UserControl::setScaleMode(pixelScale);
    createParts();
    createZoomMenu();
    connectInput();
}

VxPict::~VxPict()
{
    // Also runs when the form never unloaded, so the Unload connection and the wheel hook are
    // dropped in any case; a second run after Unload finds no form left to disconnect.
    TerminateControl();
}

void VxPict::createParts()
{
    txtRot_ = new forms::TextBox(this, u"txtRot"_s);
    txtRot_->setVisible(false);
    cmdRead_ = new forms::CommandButton(this, u"cmdRead"_s);
    cmdRead_->setCaption(u"."_s);
    cmdRead_->setVisible(false);
    p1_ = scratchBox(this, u"P1"_s);
    p2_ = scratchBox(this, u"P2"_s);
    timer1_ = new forms::Timer(this, u"Timer1"_s);
    timer1_->setEnabled(false);
    timer1_->setInterval(5);
    imgTmp_ = scratchBox(this, u"imgTmp"_s);

    cont_ = new forms::PictureBox(this, u"Cont"_s);
    cont_->setBorderStyle(0);
    cont_->setScaleMode(pixelScale);
    cont_->setAutoRedraw(true);
    cont_->setVisible(false);
    // A container without a widget is left without this focus policy.
    if (cont_->widget())
        cont_->widget()->setFocusPolicy(Qt::StrongFocus);
    // pct and img lie inside the container, not directly in the control.
    pct_ = scratchBox(cont_, u"pct"_s);
    img_ = new forms::Image(cont_, u"img"_s);
    img_->setStretch(true);
    for (int index = 0; index < 4; ++index) {
        auto *line = new forms::Line(cont_, u"Fr"_s, index);
        // Fr 0 and 1 are drawn dark grey, Fr 2 and 3 white.
        line->setBorderColor(index < 2 ? 0x404040u : 0xFFFFFFu);
        fr_.append(line);
    }
    imgOrg_ = new forms::Image(this, u"imgOrg"_s);
    imgOrg_->setVisible(false);

    shp_ = new forms::Shape(this, u"shp"_s);
    shp_->setBorderStyle(3);
    shp_->setVisible(false);
    lbl_ = new forms::Label(this, u"lbl"_s);
    lbl_->setAlignment(2);
    lbl_->setVisible(false);
    // partF(number) reads index number - 1, so F1 is at index 0.
    for (int number = 1; number <= 8; ++number)
        borderLineParts_.append(new forms::Line(this, u"F%1"_s.arg(number)));
}

void VxPict::createZoomMenu()
{
    mnuPop_ = new forms::Menu(this, nullptr, u"mnuPop"_s, 0);
    mnuPop_->setCaption(u"PreviewSize"_s);
    mnuPop_->setVisible(false);
    for (const ZoomMenuEntry &entry : zoomMenuEntries) {
        auto *item = new forms::Menu(this, mnuPop_, u"mnuSiz"_s, entry.index);
        item->setCaption(QString::fromUtf16(entry.caption));
        // Narrowed to int16_t and captured by value, so each item's handler passes its own index.
        const auto index = int16_t(entry.index);
        item->Click.connect([this, index] { mnuSiz_Click(index); });
        mnuSiz_.append(item);
    }
}

forms::Menu *VxPict::partMnuSiz(int index) const
{
    // Linear search; an index no item has, such as 35, gives nullptr.
    for (forms::Menu *item : mnuSiz_) {
        if (item->Index() == index)
            return item;
    }
    return nullptr;
}

// --- Simple appearance members ---

QString VxPict::Caption() const
{
    return lbl_->Caption();
}

void VxPict::setCaption(const QString &caption)
{
    lbl_->setCaption(caption);
    // Unlike ForeColor, changing the caption or the font redraws the whole control.
    RedrawControl();
    PropertyChanged(u"Caption"_s);
}

uint VxPict::ForeColor() const
{
    return lbl_->ForeColor();
}

void VxPict::setForeColor(uint color)
{
    lbl_->setForeColor(color);
    PropertyChanged(u"ForeColor"_s);
}

void VxPict::setBackStyle(int style)
{
    // A value outside int16_t, such as 70000, leaves the back style as it was, but the change is
    // still reported.
    if (const auto stored = base::toInt16(style))
        UserControl::setBackStyle(*stored);
    PropertyChanged(u"BackStyle"_s);
}

forms::Font VxPict::Font() const
{
    return lbl_->Font();
}

void VxPict::setFont(const forms::Font &font)
{
    lbl_->setFont(font);
    RedrawControl();
    PropertyChanged(u"Font"_s);
}

void VxPict::setEnabled(bool enabled)
{
    UserControl::setEnabled(enabled);
    PropertyChanged(u"Enabled"_s);
}

void VxPict::setCTLUseLng(int32_t value)
{
    ctlUseLng_ = value;
    PropertyChanged(u"CTLUseLng"_s);
}

int32_t VxPict::CTLGetLngPropertyType() const
{
    return LngPropertyType::UCTL_LNG_PROP_NONE;
}

// --- Housekeeping ---

void VxPict::TerminateControl()
{
    // Any viewer removes the one wheel hook of the program, whichever viewer set it.
    releaseParentForm();
    WheelHookRemove();
    // borderLines_ is emptied before terminated_ is set.
    borderLines_.clear();
    terminated_ = true;
}

void VxPict::AboutBox()
{
    ShowControlAbout(CTLClassName());
}

forms::Form *VxPict::parentForm() const
{
    // Through every container (cards, frames, user controls) up to the window; the depth bound
    // only guards against a container chain that loops.
    QObject *container = Container();
    for (int depth = 0; container && depth < 64; ++depth) {
        if (auto *form = qobject_cast<forms::Form *>(container))
            return form;
        // The next container is read through a member named "Container"; an object without one
        // yields null and ends the walk.
        container = forms::readMember(container, "Container").value<QObject *>();
    }
    return nullptr;
}

void VxPict::watchParentForm()
{
    forms::Form *form = parentForm();
    // No form found, or the same form already watched: the current watch stays as it is.
    if (!form || form == pForm_)
        return;
    // Releasing first keeps at most one Unload connection; that connection runs TerminateControl
    // when the form unloads.
    releaseParentForm();
    pForm_ = form;
    pFormUnloadConnection_ = form->Unload.connect([this](int16_t &) { TerminateControl(); });
}

void VxPict::releaseParentForm()
{
    // Connection id 0 stands for no connection.
    if (pForm_ && pFormUnloadConnection_ != 0)
        pForm_->Unload.disconnect(pFormUnloadConnection_);
    pFormUnloadConnection_ = 0;
    pForm_ = nullptr;
}

void registerVxPict()
{
    // The check makes repeated calls, one from each test fixture, harmless.
    if (!forms::isControlTypeRegistered(u"VxPict"_s))
        forms::registerControlType<VxPict>(u"VxPict"_s);
}
