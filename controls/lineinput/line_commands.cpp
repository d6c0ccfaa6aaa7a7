// controls/lineinput: the button's command, the dialogs it opens, the owner window they get, and
// the check box that can stand in for the caption.
#include "controls/lineinput/vx_line_in.h"

#include "common/dialogs.h"
#include "common/paths.h"
#include "platform/forms/check_box.h"
#include "platform/forms/combo_box.h"
#include "platform/forms/command_button.h"
#include "platform/forms/do_events.h"
#include "platform/forms/form.h"
#include "platform/forms/services.h"
#include "platform/forms/text_box.h"

// Each setter in this file stores its value and then reports the property name through
// PropertyChanged. None of them redraws or opens anything, so a new caption, filter or style is
// only read the next time ButtonAction runs.
void VxLineIn::setCommandStyle(int value)
{
    commandStyle_ = value;
    PropertyChanged(QStringLiteral("CommandStyle"));
}

void VxLineIn::setDefaultFilename(const QString &value)
{
    defaultFilename_ = value;
    PropertyChanged(QStringLiteral("DefaultFilename"));
}

void VxLineIn::setDlgFileType(const QString &value)
{
    dlgFileType_ = value;
    PropertyChanged(QStringLiteral("DlgFileType"));
}

void VxLineIn::setDlgFileExtension(const QString &value)
{
    dlgFileExtension_ = value;
    PropertyChanged(QStringLiteral("DlgFileExtension"));
}

void VxLineIn::setDlgOpenCaption(const QString &value)
{
    dlgOpenCaption_ = value;
    PropertyChanged(QStringLiteral("DlgOpenCaption"));
}

void VxLineIn::setDlgSaveCaption(const QString &value)
{
    dlgSaveCaption_ = value;
    PropertyChanged(QStringLiteral("DlgSaveCaption"));
}

void VxLineIn::setDlgPathCaption(const QString &value)
{
    dlgPathCaption_ = value;
    PropertyChanged(QStringLiteral("DlgPathCaption"));
}

// AskFolderName compares this value with LineFolderStyle::NewStyle only, so any other number gives
// the folder dialog the other style.
void VxLineIn::setDlgFolderStyle(int value)
{
    dlgFolderStyle_ = value;
    PropertyChanged(QStringLiteral("DlgFolderStyle"));
}

void VxLineIn::setDlgFolderNamesAsis(bool value)
{
    dlgFolderNamesAsis_ = value;
    PropertyChanged(QStringLiteral("DlgFolderNamesAsis"));
}

// Does nothing while the button is hidden or doit is false; otherwise it sets the button's value
// to true instead of calling ButtonAction itself.
void VxLineIn::DoButtonClick(bool doit)
{
    if (buttonShow_ && doit)
        cmd_->setValue(true);
}

// The order of steps is fixed. BeforeButtonClicked can cancel, then the command for the style runs
// and focus goes back to the text. Pending events are processed, AfterButtonClicked is raised,
// Change is raised only if the text box's text differs from the start, and
// AfterButtonClickedFinished comes last. A false result from any raise stops the chain there.
void VxLineIn::ButtonAction()
{
    // Set while the event yield below runs, so a click that arrives during that yield returns here
    // instead of starting a nested action.
    if (buttonActionYielding_)
        return;
    // Event handlers may destroy the control, so self is checked after every raise and every call
    // that can run handlers.
    QPointer<VxLineIn> self(this);
    // The start value of every dialog, and what the closing Change compares with, is the text
    // box's text in every style.
    const QString before = txt_->Text();
    if (!BeforeButtonClicked.raise() || !self)
        return;

    switch (controlStyle_) {
    case LineControlStyle::TextBox:
    case LineControlStyle::Memo:
    case LineControlStyle::Display:
    case LineControlStyle::InnerBox:
        switch (commandStyle_) {
        case LineCommandStyle::ClearText:
            setText(QString());
            break;
        // The Ask* helpers return their start value when the dialog gives nothing back. setText
        // then receives the old text, and Change is not raised at the end.
        case LineCommandStyle::OpenFile:
            setText(AskOpenFileName(before));
            break;
        case LineCommandStyle::SaveFile:
            setText(AskSaveFileName(before));
            break;
        case LineCommandStyle::Folder:
            setText(AskFolderName(before));
            break;
        case LineCommandStyle::HostAction:
            ButtonClicked.raise();
            break;
        // Copies the text box's text to the clipboard and leaves it unchanged, so no Change
        // follows.
        case LineCommandStyle::CopyText:
            forms::services().clearClipboard();
            forms::services().setClipboardText(txt_->Text());
            break;
        case LineCommandStyle::OpenFiles:
            setText(AskOpenFileNames(before));
            break;
        default:
            break;
        }
        break;
    // For a combo, only ClearText acts on the control. Any command style from 1 to 6 just raises
    // ButtonClicked, and no dialog is opened.
    case LineControlStyle::Combo:
        if (commandStyle_ == LineCommandStyle::ClearText) {
            // Clearing the selection first, then the text, leaves the combo with no entry chosen.
            // setListIndex can run handlers, which is why self is checked before the second call.
            if (activeCombo_)
                activeCombo_->setListIndex(-1);
            if (self && activeCombo_)
                activeCombo_->setText(QString());
        } else if (commandStyle_ >= 1 && commandStyle_ <= 6) {
            ButtonClicked.raise();
        }
        break;
    default:
        break;
    }
    if (!self)
        return;

    // Focus goes back to the text unless multiStringGrey_ is set.
    if (!multiStringGrey_)
        SetTextFocus();

    buttonActionYielding_ = true;
    if (!forms::DoEventsAndCheck(self))
        return; // the control went while we yielded
    buttonActionYielding_ = false;

    if (!AfterButtonClicked.raise() || !self)
        return;
    // Compares txt_'s text even in combo style, where the combo and not txt_ holds the visible
    // text.
    if (txt_->Text() != before && (!Change.raise() || !self))
        return;
    AfterButtonClickedFinished.raise();
}

// RequestMainForm handlers may fill frm with a form. Without one, the host is used only if it is a
// forms::Form, so the result can be null. It is also null when a handler destroyed the control.
QWidget *VxLineIn::GetDialogOwner()
{
    forms::Form *frm = nullptr;
    QPointer<VxLineIn> self(this);
    RequestMainForm.raise(frm);
    if (!self)
        return nullptr;
    if (!frm)
        frm = dynamic_cast<forms::Form *>(host());
    return frm;
}

// An empty start uses defaultFilename_. On cancel the function returns s, so with empty text a
// cancelled dialog still puts the default filename into the text.
QString VxLineIn::AskOpenFileName(const QString &start)
{
    const QString s = start.isEmpty() ? defaultFilename_ : start;
    QWidget *owner = GetDialogOwner();
    QString initialDir = GetFolderPart(s);
    QString defaultName = GetFileNamePart(s, false);
    const QString r = SelectOpenFile(owner, dlgFileType_, dlgFileExtension_, dlgOpenCaption_,
                                     initialDir, defaultName, 0);
    return r.isEmpty() ? s : r;
}

// Same as AskOpenFileName but with the save caption. On cancel it likewise returns s, which is the
// default filename when the start was empty.
QString VxLineIn::AskSaveFileName(const QString &start)
{
    const QString s = start.isEmpty() ? defaultFilename_ : start;
    QWidget *owner = GetDialogOwner();
    QString initialDir = GetFolderPart(s);
    QString defaultName = GetFileNamePart(s, false);
    const QString r = SelectSaveFile(owner, dlgFileType_, dlgFileExtension_, dlgSaveCaption_,
                                     initialDir, defaultName);
    return r.isEmpty() ? s : r;
}

// SelectOpenFiles returns a count n and fills files. The result skips files[0] and joins the n
// entries after it with "; ". For example, n = 2 with files {x, a, b} gives "a; b". A count of
// zero or less, or a list without more than n entries, returns s unchanged.
QString VxLineIn::AskOpenFileNames(const QString &start)
{
    const QString s = start.isEmpty() ? defaultFilename_ : start;
    QWidget *owner = GetDialogOwner();
    QStringList files;
    const int32_t n = SelectOpenFiles(owner, files, dlgFileType_, dlgFileExtension_,
                                      dlgOpenCaption_, GetFolderPart(s));
    if (n <= 0 || files.size() <= n)
        return s;
    return files.mid(1, n).join(QStringLiteral("; "));
}

QString VxLineIn::AskFolderName(const QString &start)
{
    // A Linux path keeps its separators and its letter case: another case names another folder.
    QString s = start.isEmpty() ? defaultFilename_ : start;
    const bool newStyle = dlgFolderStyle_ == LineFolderStyle::NewStyle;
    QWidget *owner = GetDialogOwner();
    const QString r = BrowseForFolder(owner, dlgPathCaption_, s, 0, dlgFolderNamesAsis_, newStyle);
    // An empty result keeps s. Any chosen folder goes through AddBackslash before it becomes the
    // text.
    return r.isEmpty() ? s : AddBackslash(r);
}

// chk_ state 1 is ticked and 2 is greyed. Although the method is const, reading a greyed box
// writes 1 back through chk_.
bool VxLineIn::Value() const
{
    switch (chk_->Value()) {
    case 1:
        return true;
    case 2:
        // A greyed box counts as ticked and is ticked from now on.
        chk_->setValue(1);
        return true;
    default:
        return false;
    }
}

// Writes only 0 or 1, so this setter never makes the box greyed.
void VxLineIn::setValue(bool value)
{
    chk_->setValue(value ? 1 : 0);
    PropertyChanged(QStringLiteral("Value"));
}

// Ignored while the check box is hidden; otherwise it sets 1 for true and 0 for false.
void VxLineIn::DoCheckBoxClick(bool doit)
{
    if (checkboxShow_)
        chk_->setValue(doit ? 1 : 0);
}

// Uses Value(), so a greyed box has already become ticked before CheckBoxChanged handlers see the
// state.
void VxLineIn::checkBoxClicked()
{
    bool newstate = Value();
    CheckBoxChanged.raise(newstate);
}
