// controls/lineinput: the 57 properties VxLineIn keeps in its host's property bag, in the order
// they are written, each with its key, type and default, where a stored value goes when it is
// read and where the written value comes from. Reading applies a value to every part that shows
// it, without the Lets: no range rule, no change report (but Value's) and no layout.
#include "controls/lineinput/vx_line_in.h"

#include "platform/forms/check_box.h"
#include "platform/forms/combo_box.h"
#include "platform/forms/command_button.h"
#include "platform/forms/image_control.h"
#include "platform/forms/label.h"
#include "platform/forms/stored_properties.h"
#include "platform/forms/text_box.h"

namespace {

QString rightTrimmed(const QString &text)
{
    qsizetype end = text.size();
    while (end > 0 && text.at(end - 1) == u' ')
        --end;
    return text.left(end);
}

} // namespace

const forms::StoredProperties<VxLineIn> &VxLineIn::storedProperties()
{
    using forms::AmbientDefault;
    using Line = VxLineIn;
    static const auto properties =
        forms::StoredProperties<VxLineIn>()
            // A new instance computes its width from the screen (InitProperties).
            .int32("ButtonWidth", 32, &Line::buttonWidth_)
            .notInitialised()
            .int32("LabelWidth", 125, &Line::labelWidth_)
            .int32("FixedBlockWidth", 0, &Line::fixedBlockWidth_)
            .int32("ControlDistance", 4, &Line::controlDistance_)
            .int32("TopDistance", 2, &Line::topDistance_)
            .text("DlgFileType", QStringLiteral("Textdatei"), &Line::dlgFileType_)
            .text("DlgFileExtension", QStringLiteral("txt"), &Line::dlgFileExtension_)
            .text("DlgOpenCaption", QStringLiteral("Datei öffnen : "), &Line::dlgOpenCaption_)
            .text("DlgSaveCaption", QStringLiteral("Datei speichern : "), &Line::dlgSaveCaption_)
            .text("DlgPathCaption", QStringLiteral("Wählen Sie ein Verzeichnis : "),
                  &Line::dlgPathCaption_)
            .boolean("ButtonShow", true, &Line::buttonShow_)
            .int32("TextBoxStyle", 0, &Line::textBoxStyle_)
            .text("TextMask", QStringLiteral("*"), &Line::textMask_)
            .int32("ControlStyle", 0, &Line::controlStyle_)
            .boolean("GreyControl", false, &Line::greyControl_)
            .int32("CommandStyle", 0, &Line::commandStyle_)
            .int32("PictureType", 0, &Line::pictureType_)
            .boolean("AutoAmbientChanges", true, &Line::autoAmbientChanges_)
            .text("DefaultFilename", QString(), &Line::defaultFilename_)
            .boolean("AppendOleDDFiles", false, &Line::appendOleDDFiles_)
            .boolean("AllowDDMultiFiles", false, &Line::allowDDMultiFiles_)
            // Written right-trimmed against a default that ends in a blank, so it is always
            // stored; the label shows it trimmed, the check box as stored. A new instance keeps
            // the blank (InitProperties).
            .text(
                "Caption", QStringLiteral("Label : "),
                [](const Line &line) { return rightTrimmed(line.lbl_->Caption()); },
                [](Line &line, const QString &caption) {
                    line.lbl_->setCaption(rightTrimmed(caption));
                    line.chk_->setCaption(caption);
                })
            .notInitialised()
            .color(
                "LabelForeColor", AmbientDefault::ForeColor,
                [](const Line &line) { return line.lbl_->ForeColor(); },
                [](Line &line, base::OleColor color) {
                    line.lbl_->setForeColor(color);
                    line.chk_->setForeColor(color);
                })
            .font(
                "LabelFont", AmbientDefault::Font,
                [](const Line &line) { return line.lbl_->Font(); },
                [](Line &line, const forms::Font &font) {
                    line.lbl_->setFont(font);
                    line.chk_->setFont(font);
                })
            .alwaysWritten()
            // The finishing steps copy it to every part.
            .boolean("Enabled", true, &Line::enabled_)
            // Written as a number against a default no number matches, and read only where a
            // value is stored: without one the label keeps its own alignment, also in a new
            // instance.
            .int16(
                "LabelAlignment", 0,
                [](const Line &line) { return int16_t(line.lbl_->Alignment()); },
                [](Line &line, int16_t alignment) { line.lbl_->setAlignment(alignment); })
            .notInitialised()
            .alwaysWritten()
            .text(
                "LabelToolTip", QString(),
                [](const Line &line) { return line.lbl_->ToolTipText(); },
                [](Line &line, const QString &text) {
                    line.lbl_->setToolTipText(text);
                    line.chk_->setToolTipText(text);
                })
            .boolean("CheckboxShow", false, &Line::checkboxShow_)
            // Through its Let, which reports the change and clicks the check box.
            .boolean(
                "Value", true, [](const Line &line) { return line.Value(); },
                [](Line &line, bool value) { line.setValue(value); })
            .boolean("ButtonClickOnEnter", false, &Line::buttonClickOnEnter_)
            .boolean("DlgFolderNamesAsis", false, &Line::dlgFolderNamesAsis_)
            // The text parts hold the same text; the combos keep theirs.
            .text(
                "Text", QString(), [](const Line &line) { return line.txt_->Text(); },
                [](Line &line, const QString &text) {
                    for (forms::TextBox *part : line.textParts())
                        part->setText(text);
                    line.anz_->setCaption(text);
                })
            // The input parts take the two colours in their own step (applyTextColours).
            .color("TextForeColor", AmbientDefault::ForeColor, &Line::textForeColor_)
            .color("TextBackColor", base::systemColor::windowBackground, &Line::textBackColor_)
            .font(
                "Font", AmbientDefault::Font, [](const Line &line) { return line.txt_->Font(); },
                [](Line &line, const forms::Font &font) {
                    for (forms::TextBox *part : line.textParts())
                        part->setFont(font);
                    line.anz_->setFont(font);
                    for (forms::ComboBox *part : line.comboParts())
                        part->setFont(font);
                })
            .alwaysWritten()
            .boolean(
                "Locked", false, [](const Line &line) { return line.txt_->Locked(); },
                [](Line &line, bool locked) {
                    for (forms::TextBox *part : line.textParts())
                        part->setLocked(locked);
                    for (forms::ComboBox *part : line.comboParts())
                        part->setLocked(locked);
                })
            .text(
                "PasswordChar", QString(),
                [](const Line &line) { return line.txt_->PasswordChar(); },
                [](Line &line, const QString &character) {
                    for (forms::TextBox *part : line.textParts())
                        part->setPasswordChar(character);
                })
            .int32(
                "MaxLength", 0, [](const Line &line) { return line.txt_->MaxLength(); },
                [](Line &line, int32_t length) {
                    for (forms::TextBox *part : line.textParts())
                        part->setMaxLength(length);
                })
            .text(
                "TextToolTip", QString(), [](const Line &line) { return line.txt_->ToolTipText(); },
                [](Line &line, const QString &text) {
                    for (forms::TextBox *part : line.textParts())
                        part->setToolTipText(text);
                    line.anz_->setToolTipText(text);
                    for (forms::ComboBox *part : line.comboParts())
                        part->setToolTipText(text);
                })
            .int16(
                "Alignment", 0, [](const Line &line) { return int16_t(line.anz_->Alignment()); },
                [](Line &line, int16_t alignment) { line.anz_->setAlignment(alignment); })
            .boolean(
                "UseMnemonic", false, [](const Line &line) { return line.anz_->UseMnemonic(); },
                [](Line &line, bool value) { line.anz_->setUseMnemonic(value); })
            .int32("CTLUseLng", 0, &Line::ctlUseLng_)
            .text(
                "ButtonCaption", QString(), [](const Line &line) { return line.cmd_->Caption(); },
                [](Line &line, const QString &caption) { line.cmd_->setCaption(caption); })
            .color(
                "ButtonBackColor", AmbientDefault::BackColor,
                [](const Line &line) { return line.cmd_->BackColor(); },
                [](Line &line, base::OleColor color) { line.cmd_->setBackColor(color); })
            .font(
                "ButtonFont", AmbientDefault::Font,
                [](const Line &line) { return line.cmd_->Font(); },
                [](Line &line, const forms::Font &font) { line.cmd_->setFont(font); })
            .alwaysWritten()
            .color("ButtonMaskColor", base::OleColor(0xC0C0C0u), &Line::buttonMaskColor_)
            .boolean("ButtonUseMaskColor", true, &Line::buttonUseMaskColor_)
            // The surface's colour, which the caption label and the check box share.
            .color(
                "BackColor", AmbientDefault::BackColor,
                [](const Line &line) { return line.forms::UserControl::BackColor(); },
                [](Line &line, base::OleColor color) {
                    line.lbl_->setBackColor(color);
                    line.chk_->setBackColor(color);
                    line.forms::UserControl::setBackColor(color);
                })
            .color(
                "ForeColor", AmbientDefault::ForeColor,
                [](const Line &line) { return line.forms::UserControl::ForeColor(); },
                [](Line &line, base::OleColor color) {
                    line.forms::UserControl::setForeColor(color);
                })
            .text(
                "ButtonToolTip", QString(),
                [](const Line &line) { return line.cmd_->ToolTipText(); },
                [](Line &line, const QString &text) { line.cmd_->setToolTipText(text); })
            // The layout hands it to the button.
            .picture("ButtonPicture", &Line::buttonPicture_)
            .int32("ComboLines", 8, &Line::comboLines_)
            .int32("ComboStyle", LineComboStyle::DropDownList, &Line::comboStyle_)
            .int32("LeftOffset", 0, &Line::leftOffset_)
            .boolean(
                "ShowImage", false, [](const Line &line) { return line.img_->Visible(); },
                [](Line &line, bool visible) { line.img_->setVisible(visible); })
            .picture(
                "LinePicture", [](const Line &line) { return line.img_->Picture(); },
                [](Line &line, const forms::Picture &picture) { line.img_->setPicture(picture); })
            .int32("DlgFolderStyle", LineFolderStyle::Classic, &Line::dlgFolderStyle_);
    return properties;
}
