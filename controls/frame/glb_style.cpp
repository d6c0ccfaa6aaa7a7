// controls/frame: the property page "Rahmen".
#include "controls/frame/glb_style.h"

#include "controls/frame/enumeration_names.h"
#include "controls/frame/page_fields.h"
#include "platform/forms/check_box.h"
#include "platform/forms/combo_box.h"
#include "platform/forms/command_button.h"
#include "platform/forms/label.h"
#include "platform/forms/text_box.h"

using namespace page_fields;

// fieldsInOrder lists the page's fields in this same order, and the selection and apply handlers
// pair fields with these names by position. Both lists must therefore change together, and
// BorderStyle must stay last.
QStringList BorderPageProperties()
{
    return {QStringLiteral("FrameWidth"),      QStringLiteral("FrameOuter"),
            QStringLiteral("FrameInner"),      QStringLiteral("LightBorders"),
            QStringLiteral("ShowBorderShape"), QStringLiteral("Caption"),
            QStringLiteral("TopOffset"),       QStringLiteral("OuterOffset"),
            QStringLiteral("BorderWidth"),     QStringLiteral("WorkHeight"),
            QStringLiteral("BorderStyle")};
}

namespace {

// Vertical step between rows. Six text rows starting at 480 end at 480 + 5 * 360 = 2280, and the
// style combo sits one more step down at 2640.
constexpr double rowHeight = 360;
constexpr double fieldLeft = 1500;
// The clear button starts at 1500 + 2400 + 60 = 3960, and the check box column at 1500 + 2400 +
// 600 = 4500.
constexpr double fieldWidth = 2400;

struct TextRow
{
    forms::Label *label;
    forms::TextBox *text;
    forms::CommandButton *clear;
};

// Builds the label, text box and clear button of one property row, named lbl, txt and cmd plus the
// property name. The label sits 45 lower than the field so its text lines up with the field's
// text.
TextRow textRow(forms::PropertyPage *page, const QString &property, double top)
{
    TextRow row;
    row.label = new forms::Label(page, QStringLiteral("lbl") + property);
    row.label->setCaption(property + u':');
    row.label->Move(120, top + 45, 1320, 255);
    row.text = new forms::TextBox(page, QStringLiteral("txt") + property);
    row.text->Move(fieldLeft, top, fieldWidth, 315);
    row.clear = new forms::CommandButton(page, QStringLiteral("cmd") + property);
    row.clear->setCaption(QStringLiteral("X"));
    row.clear->Move(fieldLeft + fieldWidth + 60, top, 300, 315);
    return row;
}

forms::CheckBox *check(forms::PropertyPage *page, const QString &property, double left, double top)
{
    // Each check box is named chk plus the property name and shows the bare property name as its
    // caption.
    auto *box = new forms::CheckBox(page, QStringLiteral("chk") + property);
    box->setCaption(property);
    box->Move(left, top, 2000, 300);
    return box;
}

} // namespace

// Creates and places every control of the page and wires its events. The border style combo stays
// empty until Initialize fills it.
glbStyle::glbStyle(QWidget *parent)
    : PropertyPage(parent)
{
    setCaption(QStringLiteral("Rahmen"));
    setPageSize(7200, 4200);
    lblMain = new forms::Label(this, QStringLiteral("lblMain"));
    lblMain->setCaption(QStringLiteral("Aussehen des Steuerelementrahmens"));
    lblMain->Move(120, 120, 6000, 255);

    // top is advanced with += inside each argument, so the rows are placed in the order written:
    // FrameWidth at 480, Caption at 840, and so on up to WorkHeight at 2280.
    double top = 480;
    const TextRow frameWidth = textRow(this, QStringLiteral("FrameWidth"), top);
    const TextRow caption = textRow(this, QStringLiteral("Caption"), top += rowHeight);
    const TextRow topOffset = textRow(this, QStringLiteral("TopOffset"), top += rowHeight);
    const TextRow outerOffset = textRow(this, QStringLiteral("OuterOffset"), top += rowHeight);
    const TextRow borderWidth = textRow(this, QStringLiteral("BorderWidth"), top += rowHeight);
    const TextRow workHeight = textRow(this, QStringLiteral("WorkHeight"), top += rowHeight);
    // The row parts are copied into the members that fieldsInOrder and the handlers read. The
    // local rows are still used for the clear-button wiring below.
    lblFrameWidth = frameWidth.label;
    txtFrameWidth = frameWidth.text;
    cmdFrameWidth = frameWidth.clear;
    lblCaption = caption.label;
    txtCaption = caption.text;
    cmdCaption = caption.clear;
    lblTopOffset = topOffset.label;
    txtTopOffset = topOffset.text;
    cmdTopOffset = topOffset.clear;
    lblOuterOffset = outerOffset.label;
    txtOuterOffset = outerOffset.text;
    cmdOuterOffset = outerOffset.clear;
    lblBorderWidth = borderWidth.label;
    txtBorderWidth = borderWidth.text;
    cmdBorderWidth = borderWidth.clear;
    lblWorkHeight = workHeight.label;
    txtWorkHeight = workHeight.text;
    cmdWorkHeight = workHeight.clear;

    top += rowHeight;
    lblBorderStyle = new forms::Label(this, QStringLiteral("lblBorderStyle"));
    lblBorderStyle->setCaption(QStringLiteral("BorderStyle:"));
    lblBorderStyle->Move(120, top + 45, 1320, 255);
    cmbBorderStyle = new forms::ComboBox(this, QStringLiteral("cmbBorderStyle"));
    cmbBorderStyle->setStyle(2);
    cmbBorderStyle->Move(fieldLeft, top, fieldWidth, 315);

    const double checkLeft = fieldLeft + fieldWidth + 600;
    // The four check boxes start at the first row's top and step by rowHeight, forming a second
    // column beside the text rows.
    chkFrameOuter = check(this, QStringLiteral("FrameOuter"), checkLeft, 480);
    chkFrameInner = check(this, QStringLiteral("FrameInner"), checkLeft, 480 + rowHeight);
    chkLightBorders = check(this, QStringLiteral("LightBorders"), checkLeft, 480 + 2 * rowHeight);
    chkShowBorderShape =
        check(this, QStringLiteral("ShowBorderShape"), checkLeft, 480 + 3 * rowHeight);

    // Every change only marks the page as changed.
    for (forms::TextBox *text :
         {txtFrameWidth, txtCaption, txtTopOffset, txtOuterOffset, txtBorderWidth, txtWorkHeight})
        text->Change.connect([this] { setChanged(true); });
    // The combo is wired with the check boxes, so its Click, not a text Change, marks the page as
    // changed.
    for (forms::Control *clickable : std::initializer_list<forms::Control *>{
             chkFrameOuter, chkFrameInner, chkLightBorders, chkShowBorderShape, cmbBorderStyle})
        clickable->Click.connect([this] { setChanged(true); });
    // The number fields are cleared to "0", the caption to "".
    for (const TextRow &row : {frameWidth, topOffset, outerOffset, borderWidth, workHeight}) {
        // Only the text box pointer is captured, because row refers into a temporary initializer
        // list that no longer exists when the button is clicked.
        forms::TextBox *text = row.text;
        row.clear->Click.connect([text] { text->setText(QStringLiteral("0")); });
    }
    // The caption row is wired apart from the loop because its button writes an empty text. The
    // lambda reads txtCaption through this when clicked.
    cmdCaption->Click.connect([this] { txtCaption->setText(QString()); });
}

void glbStyle::PropertyPage_Initialize()
{
    // Entries for styles 0-20 are appended in order, so the combo's list index equals the style
    // number.
    for (const QString &entry : NumberedNameList(BorderStyleName, BorderStyleLastIndex))
        cmbBorderStyle->AddItem(entry);
}

QList<forms::Control *> glbStyle::fieldsInOrder() const
{
    // The fields of BorderPageProperties, in its order: the border style last, after the other
    // ten, so it is applied to the frame they describe.
    return {txtFrameWidth,      chkFrameOuter, chkFrameInner, chkLightBorders,
            chkShowBorderShape, txtCaption,    txtTopOffset,  txtOuterOffset,
            txtBorderWidth,     txtWorkHeight, cmbBorderStyle};
}

void glbStyle::PropertyPage_SelectionChanged()
{
    // Only the first selected control is read. With nothing selected, the fields keep whatever
    // they showed before.
    const QObject *control = firstSelectedControl();
    if (!control)
        return;
    const QList<forms::Control *> fields = fieldsInOrder();
    const QStringList properties = BorderPageProperties();
    // Fields and property names are paired by index, so both lists must hold the same 11 entries
    // in the same order.
    for (qsizetype index = 0; index < fields.size(); ++index)
        fill(fields[index], control, properties[index]);
}

void glbStyle::PropertyPage_ApplyChanges()
{
    // Only the first selected control is written. Any other selected controls are left unchanged.
    QObject *control = firstSelectedControl();
    if (!control)
        return;
    const QList<forms::Control *> fields = fieldsInOrder();
    const QStringList properties = BorderPageProperties();
    // Every field is written back on each apply, whether or not it was edited, in the order
    // fieldsInOrder gives.
    for (qsizetype index = 0; index < fields.size(); ++index)
        apply(fields[index], control, properties[index]);
}
