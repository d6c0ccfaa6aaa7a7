// controls/container: the property page "Allgemein" of VxCont.
#include "controls/container/cnt_prop.h"

#include "controls/frame/enumeration_names.h"
#include "controls/frame/page_fields.h"
#include "platform/forms/check_box.h"
#include "platform/forms/combo_box.h"
#include "platform/forms/command_button.h"
#include "platform/forms/label.h"
#include "platform/forms/text_box.h"

namespace {

// The layout is in page units: each row starts 360 below the last and its fields are 315 high.
constexpr double rowHeight = 360;
constexpr double labelWidth = 1500;
// This is the 120 left margin plus labelWidth, so the fields start just right of the labels.
constexpr double fieldLeft = 1620;
constexpr double fieldWidth = 2400;
constexpr double clearButtonWidth = 300;

// The label sits 45 below the row top and is 255 high, so its text lines up inside the 315-high
// field beside it.
forms::Label *rowLabel(forms::PropertyPage *page, const QString &name, const QString &caption,
                       double left, double top)
{
    auto *label = new forms::Label(page, name);
    label->setCaption(caption);
    label->Move(left, top + 45, labelWidth, 255);
    return label;
}

forms::TextBox *rowText(forms::PropertyPage *page, const QString &name, double left, double top,
                        double width)
{
    auto *text = new forms::TextBox(page, name);
    text->Move(left, top, width, 315);
    return text;
}

// Each such button empties the text box of its row; the constructor connects the handlers.
forms::CommandButton *clearButton(forms::PropertyPage *page, const QString &name, double left,
                                  double top)
{
    auto *button = new forms::CommandButton(page, name);
    button->setCaption(QStringLiteral("X"));
    button->Move(left, top, clearButtonWidth, 315);
    return button;
}

forms::ComboBox *rowList(forms::PropertyPage *page, const QString &name, double left, double top)
{
    auto *list = new forms::ComboBox(page, name);
    list->setStyle(2);
    list->Move(left, top, fieldWidth, 315);
    return list;
}

// The caption is the name without its three-letter prefix, so "chkEnabled" shows "Enabled".
forms::CheckBox *check(forms::PropertyPage *page, const QString &name, double left, double top)
{
    auto *box = new forms::CheckBox(page, name);
    box->setCaption(name.mid(3));
    box->Move(left, top, 1800, 300);
    return box;
}

} // namespace

// Six full-width rows run down from top 120, then three rows of paired number fields from top 2280
// (120 + 6 × 360), with the check boxes in their own column at the top right.
cntProp::cntProp(QWidget *parent)
    : PropertyPage(parent)
{
    setCaption(QStringLiteral("Allgemein"));
    setPageSize(8400, 4800);

    // 1620 + 2400 + 60 gives 4080: the clear buttons sit 60 right of the wide fields.
    const double buttonLeft = fieldLeft + fieldWidth + 60;
    double top = 120;
    lblCaptionFrame = rowLabel(this, "lblCaptionFrame", "CaptionFrame:", 120, top);
    txtCaptionFrame = rowText(this, "txtCaptionFrame", fieldLeft, top, fieldWidth);
    cmdCaptionFrame = clearButton(this, "cmdCaptionFrame", buttonLeft, top);
    top += rowHeight;
    lblCaptionText = rowLabel(this, "lblCaptionText", "CaptionText:", 120, top);
    txtCaptionText = rowText(this, "txtCaptionText", fieldLeft, top, fieldWidth);
    cmdCaptionText = clearButton(this, "cmdCaptionText", buttonLeft, top);
    top += rowHeight;
    lblCaptionStored = rowLabel(this, "lblCaptionStored", "CaptionStored:", 120, top);
    txtCaptionStored = rowText(this, "txtCaptionStored", fieldLeft, top, fieldWidth);
    cmdCaptionStored = clearButton(this, "cmdCaptionStored", buttonLeft, top);
    top += rowHeight;
    lblAlignment = rowLabel(this, "lblAlignment", "Alignment :", 120, top);
    cmbAlignment = rowList(this, "cmbAlignment", fieldLeft, top);
    top += rowHeight;
    lblAlignmentVertical = rowLabel(this, "lblAlignmentVertical", "AlignmentVert.:", 120, top);
    cmbAlignmentVertical = rowList(this, "cmbAlignmentVertical", fieldLeft, top);
    top += rowHeight;
    lblFloodBarType = rowLabel(this, "lblFloodBarType", "FloodBarType:", 120, top);
    cmbFloodBarType = rowList(this, "cmbFloodBarType", fieldLeft, top);
    top += rowHeight;

    // Two columns of numbers below the lists, the check boxes at the right.
    const double numberWidth = 900;
    // The second column's label starts at 2760 (1620 + 900 + 240) and its field at 4260.
    const double secondLabel = fieldLeft + numberWidth + 240;
    const double secondField = secondLabel + labelWidth;
    lblShadowOffset = rowLabel(this, "lblShadowOffset", "ShadowOffset:", 120, top);
    txtShadowOffset = rowText(this, "txtShadowOffset", fieldLeft, top, numberWidth);
    lblShadowSize = rowLabel(this, "lblShadowSize", "ShadowSize:", secondLabel, top);
    txtShadowSize = rowText(this, "txtShadowSize", secondField, top, numberWidth);
    top += rowHeight;
    lblValue = rowLabel(this, "lblValue", "Value:", 120, top);
    txtValue = rowText(this, "txtValue", fieldLeft, top, numberWidth);
    lblFloodPercent = rowLabel(this, "lblFloodPercent", "FloodPercent:", secondLabel, top);
    txtFloodPercent = rowText(this, "txtFloodPercent", secondField, top, numberWidth);
    top += rowHeight;
    lblMin = rowLabel(this, "lblMin", "Min:", 120, top);
    txtMin = rowText(this, "txtMin", fieldLeft, top, numberWidth);
    lblMax = rowLabel(this, "lblMax", "Max:", secondLabel, top);
    txtMax = rowText(this, "txtMax", secondField, top, numberWidth);

    // 4080 + 300 + 240 gives 4620, which clears the X buttons; the three boxes go at tops 120, 480
    // and 840.
    const double checkLeft = buttonLeft + clearButtonWidth + 240;
    chkEnabled = check(this, "chkEnabled", checkLeft, 120);
    chkUseMnemonic = check(this, "chkUseMnemonic", checkLeft, 120 + rowHeight);
    chkWordWrap = check(this, "chkWordWrap", checkLeft, 120 + 2 * rowHeight);

    // Every change only marks the page as changed.
    for (forms::TextBox *text : {txtCaptionStored, txtCaptionText, txtCaptionFrame, txtShadowSize,
                                 txtShadowOffset, txtValue, txtMax, txtMin, txtFloodPercent})
        text->Change.connect([this] { markChanged(); });
    // The list mixes check-box and combo-box pointers, so its element type must be named for the
    // braced list to compile.
    for (forms::Control *clickable : std::initializer_list<forms::Control *>{
             chkEnabled, chkUseMnemonic, chkWordWrap, cmbAlignment, cmbAlignmentVertical,
             cmbFloodBarType})
        clickable->Click.connect([this] { markChanged(); });
    // The clear buttons only empty their text box; the property itself is written on the next
    // apply.
    cmdCaptionFrame->Click.connect([this] { cmdCaptionFrame_Click(); });
    cmdCaptionText->Click.connect([this] { cmdCaptionText_Click(); });
    cmdCaptionStored->Click.connect([this] { cmdCaptionStored_Click(); });
}

// Fills the three drop-down lists from the numbered name tables for flood styles and horizontal
// and vertical alignment.
void cntProp::PropertyPage_Initialize()
{
    for (const QString &entry : NumberedNameList(FloodStyleName, FloodStyleLastIndex))
        cmbFloodBarType->AddItem(entry);
    for (const QString &entry : NumberedNameList(HorizontalAlignName, HorizontalAlignLastIndex))
        cmbAlignment->AddItem(entry);
    for (const QString &entry : NumberedNameList(VerticalAlignName, VerticalAlignLastIndex))
        cmbAlignmentVertical->AddItem(entry);
}

// The same list drives both filling and applying, so a field added to the page is read and written
// only once it appears here.
QList<forms::Control *> cntProp::fieldsInOrder() const
{
    // Value goes before Max and Min, so it is clamped against the range the control had before
    // this apply.
    return {chkUseMnemonic,  chkWordWrap,  txtCaptionStored,    txtValue,
            txtMax,          txtMin,       txtFloodPercent,     txtShadowSize,
            txtShadowOffset, chkEnabled,   txtCaptionText,      txtCaptionFrame,
            cmbFloodBarType, cmbAlignment, cmbAlignmentVertical};
}

// Only the first selected control is read; with nothing selected, the fields keep what they showed
// before.
void cntProp::PropertyPage_SelectionChanged()
{
    const QObject *control = firstSelectedControl();
    if (!control)
        return;
    for (forms::Control *field : fieldsInOrder())
        page_fields::fill(field, control);
}

// Every field in the list is written, changed or not, and in the list's order, to the first
// selected control only.
void cntProp::PropertyPage_ApplyChanges()
{
    QObject *control = firstSelectedControl();
    if (!control)
        return;
    for (const forms::Control *field : fieldsInOrder())
        page_fields::apply(field, control);
}

// Empties the field and changes nothing on the control until the page is applied.
void cntProp::cmdCaptionFrame_Click()
{
    txtCaptionFrame->setText(QString());
}

void cntProp::cmdCaptionText_Click()
{
    txtCaptionText->setText(QString());
}

void cntProp::cmdCaptionStored_Click()
{
    txtCaptionStored->setText(QString());
}
