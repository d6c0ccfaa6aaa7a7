// controls/lineinput: colours, fonts, captions, tooltips and pictures of VxLineIn's parts.
#include "controls/lineinput/button_glyphs.h"
#include "controls/lineinput/vx_line_in.h"

#include "common/colors.h"
#include "platform/forms/check_box.h"
#include "platform/forms/combo_box.h"
#include "platform/forms/command_button.h"
#include "platform/forms/image_control.h"
#include "platform/forms/label.h"
#include "platform/forms/picture_box.h"
#include "platform/forms/text_box.h"

#include <QLabel>

namespace {

// The picture with every pixel of the mask colour made transparent, as the graphical button
// shows it.
forms::Picture maskedPicture(const forms::Picture &picture, uint maskColor)
{
    // A negative result from TranslateOleColor is treated like a null picture: the picture comes
    // back unchanged.
    const int32_t rgb = TranslateOleColor(maskColor);
    if (picture.isNull() || rgb < 0)
        return picture;
    // The translated value has red in its low byte and is repacked into QRgb order. For example,
    // 0x406080 becomes red 0x80, green 0x60 and blue 0x40.
    const QRgb mask = qRgb(rgb & 0xFF, (rgb >> 8) & 0xFF, (rgb >> 16) & 0xFF);
    // Converting to unpremultiplied ARGB32 lets each pixel be compared as a plain QRgb.
    QImage image = picture.image().convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            // Only fully opaque pixels whose RGB equals the mask become fully transparent; pixels
            // that are already partly transparent keep their value.
            if (qAlpha(line[x]) == 255 && (line[x] & 0xFFFFFFu) == (mask & 0xFFFFFFu))
                line[x] = 0;
        }
    }
    // The result keeps the source picture's type.
    return forms::Picture(image, picture.type());
}

} // namespace

void VxLineIn::fitCaptionLabel()
{
    // The caption label sizes itself to its caption and font; the layout then sets its place
    // and width, which stay until the caption or the font changes again.
    const QSize size = lbl_->label()->sizeHint();
    // Keeps the label's left and top and takes only its width and height from the size hint.
    lbl_->Move(lbl_->Left(), lbl_->Top(), size.width(), size.height());
}

uint VxLineIn::BackColor() const
{
    return forms::UserControl::BackColor();
}

// The check box and caption label stand on the control's surface, so they take its back colour
// too.
void VxLineIn::setBackColor(uint color)
{
    forms::UserControl::setBackColor(color);
    chk_->setBackColor(color);
    lbl_->setBackColor(color);
    PropertyChanged(QStringLiteral("BackColor"));
}

uint VxLineIn::ForeColor() const
{
    return forms::UserControl::ForeColor();
}

void VxLineIn::setForeColor(uint color)
{
    forms::UserControl::setForeColor(color);
    PropertyChanged(QStringLiteral("ForeColor"));
}

uint VxLineIn::LabelForeColor() const
{
    return lbl_->ForeColor();
}

// The check box carries the same caption, so it takes the label's fore colour as well.
void VxLineIn::setLabelForeColor(uint color)
{
    lbl_->setForeColor(color);
    chk_->setForeColor(color);
    PropertyChanged(QStringLiteral("LabelForeColor"));
}

uint VxLineIn::TextBackColor() const
{
    // The text box's own colour: while it hides a multi-value text it is the surface's.
    return txt_->BackColor();
}

// textBackColor_ keeps the set value even while txt_ shows another one, so TextBackColor can
// differ from it then.
void VxLineIn::setTextBackColor(uint color)
{
    textBackColor_ = color;
    txt_->setBackColor(color);
    txi_->setBackColor(color);
    con_->setBackColor(color);
    mem_->setBackColor(color);
    cmb0_->setBackColor(color);
    cmb2_->setBackColor(color);
    anz_->setBackColor(color);
    PropertyChanged(QStringLiteral("TextBackColor"));
}

// Stored in textForeColor_ and applied to each text part listed below.
void VxLineIn::setTextForeColor(uint color)
{
    textForeColor_ = color;
    txt_->setForeColor(color);
    txi_->setForeColor(color);
    mem_->setForeColor(color);
    cmb0_->setForeColor(color);
    cmb2_->setForeColor(color);
    anz_->setForeColor(color);
    PropertyChanged(QStringLiteral("TextForeColor"));
}

uint VxLineIn::ButtonBackColor() const
{
    return cmd_->BackColor();
}

void VxLineIn::setButtonBackColor(uint color)
{
    cmd_->setBackColor(color);
    PropertyChanged(QStringLiteral("ButtonBackColor"));
}

forms::Font VxLineIn::Font() const
{
    return txt_->Font();
}

// Once every text part has the new font, the combo drop height and the layout are recomputed for
// it.
void VxLineIn::setFont(const forms::Font &font)
{
    txi_->setFont(font);
    txt_->setFont(font);
    mem_->setFont(font);
    cmb0_->setFont(font);
    cmb2_->setFont(font);
    anz_->setFont(font);
    SetComboDropHeight();
    RedrawControl();
    PropertyChanged(QStringLiteral("Font"));
}

forms::Font VxLineIn::LabelFont() const
{
    return lbl_->Font();
}

// The label is refitted before RedrawControl so that the layout places it with its new size.
void VxLineIn::setLabelFont(const forms::Font &font)
{
    lbl_->setFont(font);
    chk_->setFont(font);
    fitCaptionLabel();
    RedrawControl();
    PropertyChanged(QStringLiteral("LabelFont"));
}

forms::Font VxLineIn::ButtonFont() const
{
    return cmd_->Font();
}

void VxLineIn::setButtonFont(const forms::Font &font)
{
    cmd_->setFont(font);
    PropertyChanged(QStringLiteral("ButtonFont"));
}

QString VxLineIn::Caption() const
{
    return lbl_->Caption();
}

// Only trailing spaces are cut: "Name  " becomes "Name", while "  Name" stays as it is. The label
// and the check box both get the trimmed text, and then the label is refitted.
void VxLineIn::setCaption(const QString &caption)
{
    qsizetype end = caption.size();
    while (end > 0 && caption.at(end - 1) == u' ')
        --end;
    const QString trimmed = caption.left(end);
    lbl_->setCaption(trimmed);
    chk_->setCaption(trimmed);
    fitCaptionLabel();
    PropertyChanged(QStringLiteral("Caption"));
}

QString VxLineIn::ButtonCaption() const
{
    return cmd_->Caption();
}

void VxLineIn::setButtonCaption(const QString &caption)
{
    cmd_->setCaption(caption);
    PropertyChanged(QStringLiteral("ButtonCaption"));
}

QString VxLineIn::LabelToolTip() const
{
    return lbl_->ToolTipText();
}

void VxLineIn::setLabelToolTip(const QString &text)
{
    lbl_->setToolTipText(text);
    chk_->setToolTipText(text);
    PropertyChanged(QStringLiteral("LabelToolTip"));
}

QString VxLineIn::TextToolTip() const
{
    return txt_->ToolTipText();
}

void VxLineIn::setTextToolTip(const QString &text)
{
    // One tooltip is set on every part that can show the text.
    for (forms::Control *part :
         std::initializer_list<forms::Control *>{txt_, txi_, mem_, cmb0_, cmb2_, anz_})
        part->setToolTipText(text);
    PropertyChanged(QStringLiteral("TextToolTip"));
}

QString VxLineIn::ButtonToolTip() const
{
    return cmd_->ToolTipText();
}

void VxLineIn::setButtonToolTip(const QString &text)
{
    cmd_->setToolTipText(text);
    PropertyChanged(QStringLiteral("ButtonToolTip"));
}

// The mask is applied when the button's picture is built, so the picture is rebuilt with the new
// colour.
void VxLineIn::setButtonMaskColor(uint color)
{
    buttonMaskColor_ = color;
    ApplyButtonPicture();
    PropertyChanged(QStringLiteral("ButtonMaskColor"));
}

// The flag is stored and the control redrawn; the masking itself happens in ApplyButtonPicture.
void VxLineIn::setButtonUseMaskColor(bool value)
{
    buttonUseMaskColor_ = value;
    RedrawControl();
    PropertyChanged(QStringLiteral("ButtonUseMaskColor"));
}

void VxLineIn::setButtonPicture(const forms::Picture &picture)
{
    buttonPicture_ = picture;
    ApplyButtonPicture();
    PropertyChanged(QStringLiteral("ButtonPicture"));
}

// Any value is stored; ApplyButtonPicture decides whether it names a glyph.
void VxLineIn::setPictureType(int value)
{
    pictureType_ = value;
    ApplyButtonPicture();
    PropertyChanged(QStringLiteral("PictureType"));
}

forms::Picture VxLineIn::LinePicture() const
{
    return img_->Picture();
}

void VxLineIn::setLinePicture(const forms::Picture &picture)
{
    img_->setPicture(picture);
    RedrawControl();
    PropertyChanged(QStringLiteral("LinePicture"));
}

// Type 0 shows the user's ButtonPicture, and types 1 to 15 show a built-in glyph. For any other
// type the method returns early, and the button keeps what it showed.
void VxLineIn::ApplyButtonPicture()
{
    forms::Picture picture;
    if (pictureType_ == 0) {
        picture = buttonPicture_;
    } else {
        const QImage glyph = LineButtonGlyph(pictureType_);
        if (glyph.isNull())
            return; // no such glyph: the button keeps its picture
        picture = forms::Picture(glyph);
    }
    // With masking on, pixels of the mask colour become transparent. A built-in glyph's background
    // is 192, 192, 192, so it is only cleared when the mask colour resolves to that RGB.
    cmd_->setPicture(buttonUseMaskColor_ ? maskedPicture(picture, buttonMaskColor_) : picture);
}
