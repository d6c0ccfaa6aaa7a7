// controls/lineinput: where VxLineIn's text lives, when the host hears Change, the key filter,
// the focus colours of a multi-value field, enabling and greying, and the selection and text-box
// settings handed through to the parts.
#include "controls/lineinput/vx_line_in.h"

#include "common/key_filter.h"
#include "platform/forms/by_name.h"
#include "platform/forms/check_box.h"
#include "platform/forms/combo_box.h"
#include "platform/forms/command_button.h"
#include "platform/forms/label.h"
#include "platform/forms/picture_box.h"
#include "platform/forms/text_box.h"

#include <QComboBox>
#include <QLineEdit>

namespace {

// Qt's QComboBox has a line edit only when it is editable, so a null result means either a missing
// combo or a non-editable one, and every caller checks it.
QLineEdit *comboEdit(const forms::ComboBox *combo)
{
    return combo ? combo->comboBox()->lineEdit() : nullptr;
}

} // namespace

// Only the part that matches controlStyle_ answers. Combo style reads activeCombo_, which may be
// null. Styles without a case here, such as Shape, give an empty string.
QString VxLineIn::Text() const
{
    switch (controlStyle_) {
    case LineControlStyle::TextBox:
        return txt_->Text();
    case LineControlStyle::Combo:
        return activeCombo_ ? activeCombo_->Text() : QString();
    case LineControlStyle::Memo:
        return mem_->Text();
    case LineControlStyle::Display:
        return anz_->Caption();
    case LineControlStyle::InnerBox:
        return txi_->Text();
    default:
        return QString();
    }
}

// Every part gets the text, not only the active one, so switching controlStyle_ later shows the
// same text. After each text-part write, the QPointer is checked, because that write can raise
// Change and a host handler may delete the control. Only activeCombo_ is written, never the other
// combo.
void VxLineIn::setText(const QString &text)
{
    // Change comes from the input part's own notification, right after that part was written.
    QPointer<VxLineIn> self(this);
    txi_->setText(text);
    if (!self)
        return;
    txt_->setText(text);
    if (!self)
        return;
    mem_->setText(text);
    if (!self)
        return;
    anz_->setCaption(text);
    if (activeCombo_)
        activeCombo_->setText(text);
    // The combo write can also notify the host, so PropertyChanged is sent only while the control
    // still exists.
    if (self)
        PropertyChanged(QStringLiteral("Text"));
}

// While silentTextUpdate_ is set, textPartChanged returns early, so none of these writes raises
// Change. The flag is cleared before RedrawControl. Combos are not written here.
void VxLineIn::setTextSilent(const QString &SText)
{
    silentTextUpdate_ = true;
    txt_->setText(SText);
    txi_->setText(SText);
    mem_->setText(SText);
    anz_->setCaption(SText);
    for (forms::Control *part : std::initializer_list<forms::Control *>{anz_, txt_, txi_, mem_}) {
        if (part->widget())
            part->widget()->update();
    }
    silentTextUpdate_ = false;
    RedrawControl();
    PropertyChanged(QStringLiteral("TextSilent"));
}

// FireEventChange and SendChangeMsg both raise Change alone and leave multiStringGrey_ untouched,
// unlike the part notifications.
void VxLineIn::FireEventChange()
{
    Change.raise();
}

void VxLineIn::SendChangeMsg()
{
    Change.raise();
}

// SwitchMSGColors reads the flag on each focus change to decide whether an unfocused part hides
// its text.
void VxLineIn::setMultiStringGrey(bool value)
{
    multiStringGrey_ = value;
    RedrawControl();
    PropertyChanged(QStringLiteral("MultiStringGrey"));
}

// Only the part that controlStyle_ makes active may raise Change. Example: in TextBox style,
// setText writes txi_, txt_ and mem_, but only txt_ passes this test, so the host hears Change
// once.
void VxLineIn::textPartChanged(forms::TextBox *part)
{
    const bool isInputPart = (part == txt_ && controlStyle_ == LineControlStyle::TextBox) ||
                             (part == txi_ && controlStyle_ == LineControlStyle::InnerBox) ||
                             (part == mem_ && controlStyle_ == LineControlStyle::Memo);
    if (!isInputPart || silentTextUpdate_)
        return;
    // The flag only: the part keeps its colours until its next focus change or layout.
    multiStringGrey_ = false;
    Change.raise();
}

// Same rule for the combos: their text changes count only in Combo style.
void VxLineIn::comboTextChanged()
{
    if (controlStyle_ != LineControlStyle::Combo)
        return;
    multiStringGrey_ = false;
    Change.raise();
}

void VxLineIn::comboClicked()
{
    // A new selection changes the field's value as typing does (the settings dialog marks itself
    // changed on Change), and is then reported as Click.
    if (controlStyle_ == LineControlStyle::Combo) {
        multiStringGrey_ = false;
        // If raising Change returns false, Click is not raised either.
        if (!Change.raise())
            return;
    }
    Click.raise();
}

// The order matters. KeyPressBeforeCheck sees the raw key first and can stop everything.
// FilterKeyAscii then rewrites or clears KeyAscii according to textBoxStyle_ and textMask_. Enter
// (13) clicks the button only from txt_, not from txi_ or mem_. KeyPress finally gets the filtered
// value.
void VxLineIn::textPartKeyPress(forms::TextBox *part, int16_t &KeyAscii)
{
    QPointer<VxLineIn> self(this);
    if (!KeyPressBeforeCheck.raise(KeyAscii) || !self)
        return;
    FilterKeyAscii(KeyAscii, textBoxStyle_, textMask_);
    if (part == txt_ && KeyAscii == 13 && buttonClickOnEnter_) {
        DoButtonClick(true);
        if (!self)
            return;
    }
    KeyPress.raise(KeyAscii);
}

void VxLineIn::switchFocusColors(QObject *part, bool focused)
{
    SwitchMSGColors(part, focused ? 1 : 0);
}

// Colours are written by member name, so any part with BackColor and ForeColor members works.
// Example: akt 0 with multiStringGrey_ set writes the surface BackColor to both colours. akt 1, or
// the flag cleared, restores textBackColor_ and textForeColor_.
void VxLineIn::SwitchMSGColors(QObject *ctr, int32_t akt)
{
    if (controlStyle_ == LineControlStyle::Display || controlStyle_ == LineControlStyle::Shape)
        return;
    if (!ctr)
        return;
    if (akt != 0 || !multiStringGrey_) {
        forms::writeMember(ctr, "BackColor", textBackColor_);
        forms::writeMember(ctr, "ForeColor", textForeColor_);
    } else {
        // Text in the surface's colour on the surface's colour: the differing values are hidden.
        forms::writeMember(ctr, "BackColor", BackColor());
        forms::writeMember(ctr, "ForeColor", BackColor());
    }
    forms::callMember(ctr, "Refresh");
}

void VxLineIn::setTextBoxStyle(int value)
{
    textBoxStyle_ = value;
    PropertyChanged(QStringLiteral("TextBoxStyle"));
}

void VxLineIn::setTextMask(const QString &value)
{
    // An empty mask falls back to "*", the same value as the stored default.
    textMask_ = value.isEmpty() ? QStringLiteral("*") : value;
    PropertyChanged(QStringLiteral("TextMask"));
}

void VxLineIn::setButtonClickOnEnter(bool value)
{
    buttonClickOnEnter_ = value;
    PropertyChanged(QStringLiteral("ButtonClickOnEnter"));
}

// All ten listed parts follow enabled_, visible or not, so a later style switch shows the right
// state. img_, shp_ and gry_ are not in the list.
void VxLineIn::ApplyEnabledToParts()
{
    forms::UserControl::setEnabled(enabled_);
    for (forms::Control *part : std::initializer_list<forms::Control *>{
             txt_, txi_, con_, cmd_, lbl_, cmb0_, cmb2_, anz_, chk_, mem_})
        part->setEnabled(enabled_);
}

void VxLineIn::setEnabled(bool value)
{
    enabled_ = value;
    ApplyEnabledToParts();
    PropertyChanged(QStringLiteral("Enabled"));
}

void VxLineIn::setGreyControl(bool value)
{
    greyControl_ = value;
    RedrawControl();
    PropertyChanged(QStringLiteral("GreyControl"));
}

// Enabling clears the grey look and disabling sets it; this gives two PropertyChanged reports,
// Enabled then GreyControl.
QVariant VxLineIn::SetActive(bool stat)
{
    setEnabled(stat);
    setGreyControl(!stat);
    return QVariant();
}

// Display and Shape styles take no focus.
void VxLineIn::SetTextFocus()
{
    switch (controlStyle_) {
    case LineControlStyle::TextBox:
        txt_->SetFocus();
        break;
    case LineControlStyle::Combo:
        if (activeCombo_)
            activeCombo_->SetFocus();
        break;
    case LineControlStyle::Memo:
        mem_->SetFocus();
        break;
    case LineControlStyle::InnerBox:
        txi_->SetFocus();
        break;
    default:
        break;
    }
}

// For a combo, this is the selection's start if text is selected, otherwise the cursor position. A
// non-editable combo gives 0.
int VxLineIn::SelStart() const
{
    switch (controlStyle_) {
    case LineControlStyle::TextBox:
        return txt_->SelStart();
    case LineControlStyle::Combo:
        if (QLineEdit *edit = comboEdit(activeCombo_))
            return edit->hasSelectedText() ? edit->selectionStart() : edit->cursorPosition();
        return 0;
    case LineControlStyle::Memo:
        return mem_->SelStart();
    case LineControlStyle::InnerBox:
        return txi_->SelStart();
    default:
        return 0;
    }
}

// All three text parts take the value whatever the style. In a combo, only the cursor of the line
// edit moves.
void VxLineIn::setSelStart(int value)
{
    txt_->setSelStart(value);
    txi_->setSelStart(value);
    mem_->setSelStart(value);
    if (QLineEdit *edit = comboEdit(activeCombo_))
        edit->setCursorPosition(value);
    PropertyChanged(QStringLiteral("SelStart"));
}

int VxLineIn::SelLength() const
{
    switch (controlStyle_) {
    case LineControlStyle::TextBox:
        return txt_->SelLength();
    case LineControlStyle::Combo:
        if (QLineEdit *edit = comboEdit(activeCombo_))
            return edit->hasSelectedText() ? int(edit->selectionLength()) : 0;
        return 0;
    case LineControlStyle::Memo:
        return mem_->SelLength();
    case LineControlStyle::InnerBox:
        return txi_->SelLength();
    default:
        return 0;
    }
}

// The combo selection starts where SelStart would report. Example: cursor at 3 and value 4 selects
// characters 3 to 6. A value of 0 or less leaves the combo selection as it is.
void VxLineIn::setSelLength(int value)
{
    txt_->setSelLength(value);
    txi_->setSelLength(value);
    mem_->setSelLength(value);
    if (QLineEdit *edit = comboEdit(activeCombo_)) {
        const int start = edit->hasSelectedText() ? edit->selectionStart() : edit->cursorPosition();
        if (value > 0)
            edit->setSelection(start, value);
    }
    PropertyChanged(QStringLiteral("SelLength"));
}

QString VxLineIn::SelText() const
{
    switch (controlStyle_) {
    case LineControlStyle::TextBox:
        return txt_->SelText();
    case LineControlStyle::Combo:
        if (QLineEdit *edit = comboEdit(activeCombo_))
            return edit->selectedText();
        return QString();
    case LineControlStyle::Memo:
        return mem_->SelText();
    case LineControlStyle::InnerBox:
        return txi_->SelText();
    default:
        return QString();
    }
}

// Same QPointer checks as setText, since replacing a selection changes a part's text.
// QLineEdit::insert replaces any selected text in the combo.
void VxLineIn::setSelText(const QString &value)
{
    QPointer<VxLineIn> self(this);
    txt_->setSelText(value);
    if (!self)
        return;
    txi_->setSelText(value);
    if (!self)
        return;
    mem_->setSelText(value);
    if (!self)
        return;
    if (QLineEdit *edit = comboEdit(activeCombo_))
        edit->insert(value);
    PropertyChanged(QStringLiteral("SelText"));
}

// The getters for PasswordChar, MaxLength and Locked read txt_ alone. The setters keep txt_, txi_
// and mem_ equal, so any of them would give the same answer.
QString VxLineIn::PasswordChar() const
{
    return txt_->PasswordChar();
}

void VxLineIn::setPasswordChar(const QString &value)
{
    txt_->setPasswordChar(value);
    txi_->setPasswordChar(value);
    mem_->setPasswordChar(value);
    PropertyChanged(QStringLiteral("PasswordChar"));
}

int VxLineIn::MaxLength() const
{
    return txt_->MaxLength();
}

void VxLineIn::setMaxLength(int value)
{
    txt_->setMaxLength(value);
    txi_->setMaxLength(value);
    mem_->setMaxLength(value);
    PropertyChanged(QStringLiteral("MaxLength"));
}

bool VxLineIn::Locked() const
{
    return txt_->Locked();
}

// Unlike PasswordChar and MaxLength, Locked also reaches both combos.
void VxLineIn::setLocked(bool value)
{
    for (forms::Control *part : std::initializer_list<forms::Control *>{txt_, txi_, mem_})
        static_cast<forms::TextBox *>(part)->setLocked(value);
    cmb0_->setLocked(value);
    cmb2_->setLocked(value);
    PropertyChanged(QStringLiteral("Locked"));
}
