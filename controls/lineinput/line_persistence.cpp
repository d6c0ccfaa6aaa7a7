// controls/lineinput: the 57 properties VxLineIn keeps in its host's property bag, a newly placed
// instance, and reading and writing them. Initialising and reading apply the values to the stored
// fields and the parts directly (no range checks, no change reports but Value's, no layout per
// property) and lay the control out once at the end.
#include "controls/lineinput/vx_line_in.h"

#include "platform/base/number.h"
#include "platform/forms/check_box.h"
#include "platform/forms/combo_box.h"
#include "platform/forms/command_button.h"
#include "platform/forms/image_control.h"
#include "platform/forms/label.h"
#include "platform/forms/picture_box.h"
#include "platform/forms/property_bag.h"
#include "platform/forms/text_box.h"
#include "platform/forms/twips.h"

#include <limits>

namespace {

constexpr uint windowBackground = 0x80000005u;
constexpr uint defaultMaskColor = 0xC0C0C0u;
const QString defaultCaption = QStringLiteral("Label : ");

QString rightTrimmed(const QString &text)
{
    qsizetype end = text.size();
    while (end > 0 && text.at(end - 1) == u' ')
        --end;
    return text.left(end);
}

// Fonts are stored for every instance: a font never counts as equal to its default.
forms::Font differentFrom(const forms::Font &font)
{
    forms::Font other = font;
    other.size = -1;
    return other;
}

} // namespace

void VxLineIn::applyFinishingSteps()
{
    ReparentButton();
    ApplyComboStyle();
    SetComboDropHeight();
    ApplyEnabledToParts();
    propertiesApplied_ = true;
    if (resizePending_) {
        resizePending_ = false;
        UserControl_Resize();
    }
}

void VxLineIn::InitProperties()
{
    const forms::AmbientProperties ambient = Ambient();
    activeCombo_ = cmb0_;
    buttonWidth_ = base::toInt32(384.0 / forms::twipsPerPixelX()).value_or(32);

    labelWidth_ = 125;
    fixedBlockWidth_ = 0;
    controlDistance_ = 4;
    topDistance_ = 2;
    dlgFileType_ = QStringLiteral("Textdatei");
    dlgFileExtension_ = QStringLiteral("txt");
    dlgOpenCaption_ = QStringLiteral("Datei öffnen : ");
    dlgSaveCaption_ = QStringLiteral("Datei speichern : ");
    dlgPathCaption_ = QStringLiteral("Wählen Sie ein Verzeichnis : ");
    buttonShow_ = true;
    textBoxStyle_ = 0;
    textMask_ = QStringLiteral("*");
    controlStyle_ = 0;
    greyControl_ = false;
    commandStyle_ = 0;
    pictureType_ = 0;
    autoAmbientChanges_ = true;
    defaultFilename_.clear();
    appendOleDDFiles_ = false;
    allowDDMultiFiles_ = false;

    for (forms::Control *part : std::initializer_list<forms::Control *>{lbl_, chk_, cmd_})
        part->setToolTipText(QString());
    lbl_->setCaption(defaultCaption);
    chk_->setCaption(defaultCaption);
    lbl_->setForeColor(ambient.ForeColor);
    chk_->setForeColor(ambient.ForeColor);
    lbl_->setBackColor(ambient.BackColor);
    chk_->setBackColor(ambient.BackColor);
    lbl_->setFont(ambient.Font);
    chk_->setFont(ambient.Font);
    fitCaptionLabel();
    lbl_->setEnabled(true);
    checkboxShow_ = false;
    setValue(true);

    textForeColor_ = ambient.ForeColor;
    textBackColor_ = windowBackground;
    buttonClickOnEnter_ = false;

    for (forms::TextBox *part : {txt_, txi_, mem_}) {
        part->setText(QString());
        part->setForeColor(ambient.ForeColor);
        part->setBackColor(windowBackground);
        part->setFont(ambient.Font);
        part->setLocked(false);
        part->setPasswordChar(QString());
        part->setMaxLength(0);
        part->setEnabled(true);
        part->setToolTipText(QString());
    }
    con_->setBackColor(windowBackground);
    anz_->setCaption(QString());
    anz_->setForeColor(ambient.ForeColor);
    anz_->setBackColor(windowBackground);
    anz_->setFont(ambient.Font);
    anz_->setEnabled(true);
    anz_->setToolTipText(QString());
    anz_->setAlignment(0);
    anz_->setUseMnemonic(false);
    for (forms::ComboBox *part : {cmb0_, cmb2_}) {
        part->setForeColor(ambient.ForeColor);
        part->setBackColor(windowBackground);
        part->setFont(ambient.Font);
        part->setLocked(false);
        part->setEnabled(true);
        part->setToolTipText(QString());
    }

    comboLines_ = 8;

    cmd_->setCaption(QString());
    cmd_->setBackColor(ambient.BackColor);
    cmd_->setFont(ambient.Font);
    cmd_->setEnabled(true);
    buttonMaskColor_ = defaultMaskColor;
    buttonUseMaskColor_ = true;

    forms::UserControl::setBackColor(ambient.BackColor);
    forms::UserControl::setForeColor(ambient.ForeColor);

    enabled_ = true;
    ctlUseLng_ = 0;
    comboStyle_ = LineComboStyle::DropDownList;
    buttonPicture_ = forms::Picture();
    dlgFolderStyle_ = LineFolderStyle::Classic;
    dlgFolderNamesAsis_ = false;
    leftOffset_ = 0;
    img_->setVisible(false);
    img_->setPicture(forms::Picture());

    applyFinishingSteps();
}

void VxLineIn::ReadProperties(const forms::PropertyBag &bag)
{
    const forms::AmbientProperties ambient = Ambient();
    const auto readInt = [&bag](const char *name, int32_t defaultValue, int &field) {
        if (const auto value = bag.readInt32(QString::fromLatin1(name), defaultValue))
            field = *value;
    };
    const auto readFlag = [&bag](const char *name, bool defaultValue, bool &field) {
        if (const auto value = bag.readBool(QString::fromLatin1(name), defaultValue))
            field = *value;
    };
    const auto readText = [&bag](const QString &name, const QString &defaultValue, QString &field) {
        if (const auto value = bag.readString(name, defaultValue))
            field = *value;
    };

    readInt("ButtonWidth", 32, buttonWidth_);
    readInt("LabelWidth", 125, labelWidth_);
    readInt("FixedBlockWidth", 0, fixedBlockWidth_);
    readInt("ControlDistance", 4, controlDistance_);
    readInt("TopDistance", 2, topDistance_);
    readText(QStringLiteral("DlgFileType"), QStringLiteral("Textdatei"), dlgFileType_);
    readText(QStringLiteral("DlgFileExtension"), QStringLiteral("txt"), dlgFileExtension_);
    readText(QStringLiteral("DlgOpenCaption"), QStringLiteral("Datei öffnen : "), dlgOpenCaption_);
    readText(QStringLiteral("DlgSaveCaption"), QStringLiteral("Datei speichern : "),
             dlgSaveCaption_);
    readText(QStringLiteral("DlgPathCaption"), QStringLiteral("Wählen Sie ein Verzeichnis : "),
             dlgPathCaption_);
    readFlag("ButtonShow", true, buttonShow_);
    readInt("TextBoxStyle", 0, textBoxStyle_);
    readText(QStringLiteral("TextMask"), QStringLiteral("*"), textMask_);
    readInt("ControlStyle", 0, controlStyle_);
    readFlag("GreyControl", false, greyControl_);
    readInt("CommandStyle", 0, commandStyle_);
    readInt("PictureType", 0, pictureType_);
    readFlag("AutoAmbientChanges", true, autoAmbientChanges_);
    readText(QStringLiteral("DefaultFilename"), QString(), defaultFilename_);
    readFlag("AppendOleDDFiles", false, appendOleDDFiles_);
    readFlag("AllowDDMultiFiles", false, allowDDMultiFiles_);

    const auto caption = bag.readString(QStringLiteral("Caption"), defaultCaption);
    if (caption)
        lbl_->setCaption(rightTrimmed(*caption));
    const auto labelForeColor = bag.readColor(QStringLiteral("LabelForeColor"), ambient.ForeColor);
    if (labelForeColor)
        lbl_->setForeColor(*labelForeColor);
    const auto backColor = bag.readColor(QStringLiteral("BackColor"), ambient.BackColor);
    if (backColor)
        lbl_->setBackColor(*backColor);
    if (labelForeColor)
        chk_->setForeColor(*labelForeColor);
    const auto labelFont = bag.readFont(QStringLiteral("LabelFont"), ambient.Font);
    if (labelFont)
        lbl_->setFont(*labelFont);
    const auto enabled = bag.readBool(QStringLiteral("Enabled"), true);
    if (enabled)
        lbl_->setEnabled(*enabled);
    // Without a stored alignment the label keeps its own.
    if (bag.contains(QStringLiteral("LabelAlignment"))) {
        if (const auto alignment = bag.readInt16(QStringLiteral("LabelAlignment"), 0))
            lbl_->setAlignment(*alignment);
    }
    const auto labelToolTip = bag.readString(QStringLiteral("LabelToolTip"), QString());
    if (labelToolTip) {
        lbl_->setToolTipText(*labelToolTip);
        chk_->setToolTipText(*labelToolTip);
    }
    readFlag("CheckboxShow", false, checkboxShow_);
    if (const auto value = bag.readBool(QStringLiteral("Value"), true))
        setValue(*value);
    if (backColor)
        chk_->setBackColor(*backColor);
    if (labelFont)
        chk_->setFont(*labelFont);
    if (caption)
        chk_->setCaption(*caption);
    fitCaptionLabel();

    if (const auto color = bag.readColor(QStringLiteral("TextForeColor"), ambient.ForeColor))
        textForeColor_ = *color;
    if (const auto color = bag.readColor(QStringLiteral("TextBackColor"), windowBackground))
        textBackColor_ = *color;
    readFlag("ButtonClickOnEnter", false, buttonClickOnEnter_);

    const auto text = bag.readString(QStringLiteral("Text"), QString());
    const auto font = bag.readFont(QStringLiteral("Font"), ambient.Font);
    const auto locked = bag.readBool(QStringLiteral("Locked"), false);
    const auto passwordChar = bag.readString(QStringLiteral("PasswordChar"), QString());
    const auto maxLength = bag.readInt32(QStringLiteral("MaxLength"), 0);
    const auto textToolTip = bag.readString(QStringLiteral("TextToolTip"), QString());
    const auto applyToTextPart = [&](forms::TextBox *part) {
        if (text)
            part->setText(*text);
        part->setForeColor(textForeColor_);
        part->setBackColor(textBackColor_);
        if (font)
            part->setFont(*font);
        if (locked)
            part->setLocked(*locked);
        if (passwordChar)
            part->setPasswordChar(*passwordChar);
        if (maxLength)
            part->setMaxLength(*maxLength);
        if (enabled)
            part->setEnabled(*enabled);
        if (textToolTip)
            part->setToolTipText(*textToolTip);
    };
    applyToTextPart(txt_);
    applyToTextPart(txi_);
    con_->setBackColor(textBackColor_);
    applyToTextPart(mem_);

    if (text)
        anz_->setCaption(*text);
    anz_->setForeColor(textForeColor_);
    anz_->setBackColor(textBackColor_);
    if (font)
        anz_->setFont(*font);
    if (enabled)
        anz_->setEnabled(*enabled);
    if (textToolTip)
        anz_->setToolTipText(*textToolTip);
    if (const auto alignment = bag.readInt16(QStringLiteral("Alignment"), 0))
        anz_->setAlignment(*alignment);
    if (const auto mnemonic = bag.readBool(QStringLiteral("UseMnemonic"), false))
        anz_->setUseMnemonic(*mnemonic);

    for (forms::ComboBox *part : {cmb0_, cmb2_}) {
        part->setForeColor(textForeColor_);
        part->setBackColor(textBackColor_);
        if (font)
            part->setFont(*font);
        if (locked)
            part->setLocked(*locked);
        if (enabled)
            part->setEnabled(*enabled);
        if (textToolTip)
            part->setToolTipText(*textToolTip);
    }

    if (const auto value = bag.readString(QStringLiteral("ButtonCaption"), QString()))
        cmd_->setCaption(*value);
    if (const auto value = bag.readColor(QStringLiteral("ButtonBackColor"), ambient.BackColor))
        cmd_->setBackColor(*value);
    if (const auto value = bag.readFont(QStringLiteral("ButtonFont"), ambient.Font))
        cmd_->setFont(*value);
    if (enabled)
        cmd_->setEnabled(*enabled);
    if (const auto value = bag.readColor(QStringLiteral("ButtonMaskColor"), defaultMaskColor))
        buttonMaskColor_ = *value;
    readFlag("ButtonUseMaskColor", true, buttonUseMaskColor_);

    if (backColor)
        forms::UserControl::setBackColor(*backColor);
    if (const auto value = bag.readColor(QStringLiteral("ForeColor"), ambient.ForeColor))
        forms::UserControl::setForeColor(*value);
    if (enabled)
        enabled_ = *enabled;
    readInt("CTLUseLng", 0, ctlUseLng_);
    if (const auto value = bag.readString(QStringLiteral("ButtonToolTip"), QString()))
        cmd_->setToolTipText(*value);
    if (const auto value = bag.readPicture(QStringLiteral("ButtonPicture")))
        buttonPicture_ = *value;
    readInt("DlgFolderStyle", 1, dlgFolderStyle_);
    readFlag("DlgFolderNamesAsis", false, dlgFolderNamesAsis_);
    readInt("ComboLines", 8, comboLines_);
    readInt("ComboStyle", 2, comboStyle_);
    readInt("LeftOffset", 0, leftOffset_);
    if (const auto value = bag.readBool(QStringLiteral("ShowImage"), false))
        img_->setVisible(*value);
    if (const auto value = bag.readPicture(QStringLiteral("LinePicture")))
        img_->setPicture(*value);

    applyFinishingSteps();
}

void VxLineIn::WriteProperties(forms::PropertyBag &bag) const
{
    const forms::AmbientProperties ambient = Ambient();
    bag.writeInt32(QStringLiteral("ButtonWidth"), buttonWidth_, 32);
    bag.writeInt32(QStringLiteral("LabelWidth"), labelWidth_, 125);
    bag.writeInt32(QStringLiteral("FixedBlockWidth"), fixedBlockWidth_, 0);
    bag.writeInt32(QStringLiteral("ControlDistance"), controlDistance_, 4);
    bag.writeInt32(QStringLiteral("TopDistance"), topDistance_, 2);
    bag.writeString(QStringLiteral("DlgFileType"), dlgFileType_, QStringLiteral("Textdatei"));
    bag.writeString(QStringLiteral("DlgFileExtension"), dlgFileExtension_, QStringLiteral("txt"));
    bag.writeString(QStringLiteral("DlgOpenCaption"), dlgOpenCaption_,
                    QStringLiteral("Datei öffnen : "));
    bag.writeString(QStringLiteral("DlgSaveCaption"), dlgSaveCaption_,
                    QStringLiteral("Datei speichern : "));
    bag.writeString(QStringLiteral("DlgPathCaption"), dlgPathCaption_,
                    QStringLiteral("Wählen Sie ein Verzeichnis : "));
    bag.writeBool(QStringLiteral("ButtonShow"), buttonShow_, true);
    bag.writeInt32(QStringLiteral("TextBoxStyle"), textBoxStyle_, 0);
    bag.writeString(QStringLiteral("TextMask"), textMask_, QStringLiteral("*"));
    bag.writeInt32(QStringLiteral("ControlStyle"), controlStyle_, 0);
    bag.writeBool(QStringLiteral("GreyControl"), greyControl_, false);
    bag.writeInt32(QStringLiteral("CommandStyle"), commandStyle_, 0);
    bag.writeInt32(QStringLiteral("PictureType"), pictureType_, 0);
    bag.writeBool(QStringLiteral("AutoAmbientChanges"), autoAmbientChanges_, true);
    bag.writeString(QStringLiteral("DefaultFilename"), defaultFilename_, QString());
    bag.writeBool(QStringLiteral("AppendOleDDFiles"), appendOleDDFiles_, false);
    bag.writeBool(QStringLiteral("AllowDDMultiFiles"), allowDDMultiFiles_, false);
    // Right-trimmed against a default that ends in a blank: the caption is always stored.
    bag.writeString(QStringLiteral("Caption"), rightTrimmed(lbl_->Caption()), defaultCaption);
    bag.writeColor(QStringLiteral("LabelForeColor"), lbl_->ForeColor(), ambient.ForeColor);
    bag.writeFont(QStringLiteral("LabelFont"), lbl_->Font(), differentFrom(lbl_->Font()));
    bag.writeBool(QStringLiteral("Enabled"), enabled_, true);
    // Stored as a number against an empty default, which no number matches.
    bag.writeInt16(QStringLiteral("LabelAlignment"), int16_t(lbl_->Alignment()),
                   std::numeric_limits<int16_t>::min());
    bag.writeString(QStringLiteral("LabelToolTip"), lbl_->ToolTipText(), QString());
    bag.writeBool(QStringLiteral("CheckboxShow"), checkboxShow_, false);
    bag.writeBool(QStringLiteral("Value"), Value(), true);
    bag.writeBool(QStringLiteral("ButtonClickOnEnter"), buttonClickOnEnter_, false);
    bag.writeBool(QStringLiteral("DlgFolderNamesAsis"), dlgFolderNamesAsis_, false);
    bag.writeString(QStringLiteral("Text"), txt_->Text(), QString());
    bag.writeColor(QStringLiteral("TextForeColor"), textForeColor_, ambient.ForeColor);
    bag.writeColor(QStringLiteral("TextBackColor"), textBackColor_, windowBackground);
    bag.writeFont(QStringLiteral("Font"), txt_->Font(), differentFrom(txt_->Font()));
    bag.writeBool(QStringLiteral("Locked"), txt_->Locked(), false);
    bag.writeString(QStringLiteral("PasswordChar"), txt_->PasswordChar(), QString());
    bag.writeInt32(QStringLiteral("MaxLength"), txt_->MaxLength(), 0);
    bag.writeString(QStringLiteral("TextToolTip"), txt_->ToolTipText(), QString());
    bag.writeInt16(QStringLiteral("Alignment"), int16_t(anz_->Alignment()), 0);
    bag.writeBool(QStringLiteral("UseMnemonic"), anz_->UseMnemonic(), false);
    bag.writeInt32(QStringLiteral("CTLUseLng"), ctlUseLng_, 0);
    bag.writeString(QStringLiteral("ButtonCaption"), cmd_->Caption(), QString());
    bag.writeColor(QStringLiteral("ButtonBackColor"), cmd_->BackColor(), ambient.BackColor);
    bag.writeFont(QStringLiteral("ButtonFont"), cmd_->Font(), differentFrom(cmd_->Font()));
    bag.writeColor(QStringLiteral("ButtonMaskColor"), buttonMaskColor_, defaultMaskColor);
    bag.writeBool(QStringLiteral("ButtonUseMaskColor"), buttonUseMaskColor_, true);
    bag.writeColor(QStringLiteral("BackColor"), forms::UserControl::BackColor(), ambient.BackColor);
    bag.writeColor(QStringLiteral("ForeColor"), forms::UserControl::ForeColor(), ambient.ForeColor);
    bag.writeString(QStringLiteral("ButtonToolTip"), cmd_->ToolTipText(), QString());
    bag.writePicture(QStringLiteral("ButtonPicture"), buttonPicture_);
    bag.writeInt32(QStringLiteral("ComboLines"), comboLines_, 8);
    bag.writeInt32(QStringLiteral("ComboStyle"), comboStyle_, 2);
    bag.writeInt32(QStringLiteral("LeftOffset"), leftOffset_, 0);
    bag.writeBool(QStringLiteral("ShowImage"), img_->Visible(), false);
    bag.writePicture(QStringLiteral("LinePicture"), img_->Picture());
    bag.writeInt32(QStringLiteral("DlgFolderStyle"), dlgFolderStyle_, 1);
}
