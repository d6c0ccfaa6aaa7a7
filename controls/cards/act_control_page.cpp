// controls/cards: the ActControl property page.
#include "controls/cards/act_control_page.h"

#include "controls/cards/card_face.h"
#include "controls/cards/card_lists.h"
#include "platform/forms/command_button.h"
#include "platform/forms/image_list.h"
#include "platform/forms/label.h"
#include "platform/forms/list_view.h"
#include "platform/forms/message_box_codes.h"
#include "platform/forms/services.h"
#include "platform/forms/text_box.h"

#include <QMetaObject>
#include <QStringList>

namespace {

// Eight columns, matching the eight titles added in Initialize. loadRows fits each of them to its
// contents.
constexpr int columnCount = 8;

// The card manager's members, called by name: a member the object lacks gives "" or 0.
QString callText(QObject *control, const char *member, int idx)
{
    // invokeMethod fails when the member is missing or its signature differs, and in that case the
    // caller gets an empty text rather than a partly filled result.
    QString result;
    if (!control || !QMetaObject::invokeMethod(control, member, Qt::DirectConnection,
                                               Q_RETURN_ARG(QString, result), Q_ARG(int, idx)))
        return {};
    return result;
}

int callNumber(QObject *control, const char *member, int idx)
{
    int result = 0;
    // A failed call returns 0, so a missing ControlWidth or ControlHeight shows as "0" in its
    // column.
    if (!control || !QMetaObject::invokeMethod(control, member, Qt::DirectConnection,
                                               Q_RETURN_ARG(int, result), Q_ARG(int, idx)))
        return 0;
    return result;
}

QString callDisplay(QObject *control, const QString &nameEntry, int idx)
{
    QString result;
    if (!control || !QMetaObject::invokeMethod(control, "GetControlDisplay", Qt::DirectConnection,
                                               Q_RETURN_ARG(QString, result),
                                               Q_ARG(QString, nameEntry), Q_ARG(int, idx)))
        return {};
    return result;
}

int readNumber(QObject *control, const char *property)
{
    // An unreadable property gives an invalid QVariant, and toInt turns that into 0. A missing
    // ControlCount therefore loads no rows.
    return forms::readPropertyByName(control, QLatin1String(property)).toInt();
}

void writeValue(QObject *control, const char *property, const QVariant &value)
{
    forms::writePropertyByName(control, QLatin1String(property), value);
}

} // namespace

ActControl::ActControl(QWidget *parent)
    : forms::PropertyPage(parent)
    , cmdNew(new forms::CommandButton(this, QStringLiteral("cmdNew")))
    , cmdDel(new forms::CommandButton(this, QStringLiteral("cmdDel")))
    , cmdDo(new forms::CommandButton(this, QStringLiteral("cmdDo")))
    , cmdUD0(new forms::CommandButton(this, QStringLiteral("cmdUD0")))
    , cmdUD1(new forms::CommandButton(this, QStringLiteral("cmdUD1")))
    , cmdBase(new forms::CommandButton(this, QStringLiteral("cmdBase")))
    , cmdAct(new forms::CommandButton(this, QStringLiteral("cmdAct")))
    , lv(new forms::ListView(this, QStringLiteral("lv")))
{
    setCaption(QStringLiteral("Fensterverwaltung"));
    setPageSize(7665, 5115);

    cmdNew->Move(120, 60, 495, 345);
    cmdNew->setPicture(blankPagePicture());
    cmdDel->Move(600, 60, 495, 345);
    cmdDel->setPicture(redCrossPicture());
    cmdDo->Move(1080, 60, 495, 345);
    cmdDo->setPicture(floppyDiskPicture());
    // The arrows the symbol font drew, as plain characters.
    cmdUD0->Move(1740, 60, 495, 345);
    cmdUD0->setCaption(QStringLiteral("\u25B2"));
    cmdUD1->Move(2220, 60, 495, 345);
    cmdUD1->setCaption(QStringLiteral("\u25BC"));
    cmdBase->Move(4260, 120, 1695, 315);
    cmdBase->setCaption(QStringLiteral("Als Basis Position"));
    cmdAct->Move(6060, 120, 1515, 315);
    cmdAct->setCaption(QStringLiteral("Set Active"));
    lv->Move(120, 480, 7455, 3435);
    lv->setView(3);

    txtNam = createField("lbl0", lbl0, QStringLiteral("Control Name :"), "txtNam");
    lbl0->Move(120, 4080, 1635, 195);
    txtNam->Move(1920, 4020, 1815, 285);
    txtKey = createField("lbl2", lbl2, QStringLiteral("Control Key :"), "txtKey");
    lbl2->Move(120, 4440, 1635, 195);
    txtKey->Move(1920, 4380, 1815, 285);
    txtCap = createField("lbl1", lbl1, QStringLiteral("Control Anzeige :"), "txtCap");
    lbl1->Move(120, 4800, 1635, 195);
    txtCap->Move(1920, 4740, 1635, 285);
    cmdCap = new forms::CommandButton(this, QStringLiteral("cmdCap"));
    cmdCap->Move(3540, 4740, 225, 285);
    cmdCap->setCaption(QStringLiteral("\u25C4"));
    txtWD = createField("lbl3", lbl3, QStringLiteral("Control Breite :"), "txtWD");
    lbl3->Move(4020, 4080, 1635, 195);
    txtWD->Move(5760, 4020, 1815, 285);
    txtHG = createField("lbl4", lbl4, QStringLiteral("Control Höhe :"), "txtHG");
    lbl4->Move(4020, 4440, 1635, 195);
    txtHG->Move(5760, 4380, 1815, 285);

    img = new forms::ImageList(this, QStringLiteral("img"));
    img->setImageWidth(16);
    img->setImageHeight(16);
    // Every row added by loadRows and appendRow uses the key "WD" to pick this 16x16 icon.
    img->ListImages().Add(cardRowPicture(), QStringLiteral("WD"));
    lv->setSmallIcons(img);

    cmdNew->Click.connect([this] { cmdNew_Click(); });
    cmdDel->Click.connect([this] { cmdDel_Click(); });
    cmdDo->Click.connect([this] { cmdDo_Click(); });
    cmdUD0->Click.connect([this] { cmdUD0_Click(); });
    cmdUD1->Click.connect([this] { cmdUD1_Click(); });
    cmdCap->Click.connect([this] { cmdCap_Click(); });
    cmdAct->Click.connect([this] { cmdAct_Click(); });
    cmdBase->Click.connect([this] { cmdBase_Click(); });
    lv->ItemClick.connect([this](forms::ListItem *item) { lv_ItemClick(item); });
    lv->DblClick.connect([this] { lv_DblClick(); });
    lv->MouseDown.connect([this](int16_t &button, int16_t &shift, float &x, float &y) {
        lv_MouseDown(button, shift, x, y);
    });
}

ActControl::~ActControl() = default;

forms::TextBox *ActControl::createField(const char *labelName, forms::Label *&label,
                                        const QString &caption, const char *fieldName)
{
    label = new forms::Label(this, QLatin1String(labelName));
    label->setCaption(caption);
    auto *field = new forms::TextBox(this, QLatin1String(fieldName));
    // Any edit in the five fields marks the row as changed. ConfirmRowCommit and Terminate check
    // this flag.
    field->Change.connect([this] { rowChanged_ = 1; });
    // The lists are joined with ";", so the character cannot be part of an entry.
    field->KeyPress.connect([](int16_t &keyAscii) {
        if (keyAscii == u';')
            keyAscii = u',';
    });
    return field;
}

QObject *ActControl::cardManager() const
{
    return firstSelectedControl();
}

void ActControl::Initialize()
{
    lv->setFullRowSelect(true);
    lv->setGridLines(true);
    // The last title is empty, which gives eight columns, as columnCount expects. Column 0 holds
    // the row number, and the subitem columns are addressed through nameColumn and the other
    // column constants.
    for (const char *title : {"ID", "Name", "Key", "Beschreibung", "Width", "Height", "Typ", ""})
        lv->ColumnHeaders().Add(0, QString(), QLatin1String(title));
}

void ActControl::SelectionChanged()
{
    loadRows();
}

void ActControl::loadRows()
{
    lv->ListItems().Clear();
    QObject *control = cardManager();
    // The card manager's members are indexed from 1 to ControlCount, the same 1-based positions
    // the list items use.
    const int count = readNumber(control, "ControlCount");
    for (int i = 1; i <= count; ++i) {
        forms::ListItem *row =
            lv->ListItems().Add(0, QString(), twoDigitNumber(i), QVariant(), QStringLiteral("WD"));
        // A row that could not be added is skipped, and its member values are never fetched.
        if (!row)
            continue;
        row->setSubItems(nameColumn, callText(control, "ControlName", i));
        row->setSubItems(keyColumn, callText(control, "ControlKey", i));
        row->setSubItems(displayColumn, callText(control, "ControlDisplay", i));
        row->setSubItems(widthColumn, QString::number(callNumber(control, "ControlWidth", i)));
        row->setSubItems(heightColumn, QString::number(callNumber(control, "ControlHeight", i)));
        row->setSubItems(typeColumn, callText(control, "ThisControlTypeName", i));
    }
    for (int column = 0; column < columnCount; ++column)
        lv->setColumnWidth(column, forms::ListViewStyle::FitContentsAndTitle);
}

void ActControl::loadRowIntoFields(forms::ListItem *row)
{
    // selectedRow_ is set even when row is null, which leaves the commands without a row so they
    // return early.
    selectedRow_ = row;
    if (!row)
        return;
    lv->setSelectedItem(row);
    txtNam->setText(row->SubItems(nameColumn));
    txtKey->setText(row->SubItems(keyColumn));
    txtCap->setText(row->SubItems(displayColumn));
    txtWD->setText(row->SubItems(widthColumn));
    txtHG->setText(row->SubItems(heightColumn));
    // The flag is reset after the fields are filled, so text loaded from a row does not count as a
    // pending edit.
    rowChanged_ = 0;
}

bool ActControl::ConfirmRowCommit()
{
    // The user is only asked when a field was edited since the last load or commit. The flag
    // itself stays set here.
    if (rowChanged_ != 1)
        return false;
    const int answer = forms::MsgBox(
        QStringLiteral("Wollen Sie die Änderungen in der Zeile übertragen ?"),
        forms::MsgBoxStyle::YesNo + forms::MsgBoxStyle::Question, QStringLiteral("Änderung"));
    if (answer != forms::MsgBoxResult::Yes)
        return false;
    // The function returns true only after the user answered Yes, and only then is the commit
    // button's value set.
    cmdDo->setValue(true);
    return true;
}

void ActControl::lv_MouseDown(int16_t, int16_t, float x, float y)
{
    // The user is asked before the selection moves, so a confirmed commit still applies to the row
    // that was being edited.
    ConfirmRowCommit();
    // HitTest can give no row when the click is on empty space. In that case the row commands do
    // nothing until a row is clicked.
    selectedRow_ = lv->HitTest(x, y);
}

void ActControl::lv_ItemClick(forms::ListItem *item)
{
    loadRowIntoFields(item);
}

void ActControl::lv_DblClick()
{
    cmdAct_Click();
}

void ActControl::cmdDo_Click()
{
    // Every row command reads selectedRow_ through data() and stops when it is empty.
    forms::ListItem *row = selectedRow_.data();
    if (!row)
        return;
    row->setSubItems(nameColumn, txtNam->Text());
    row->setSubItems(keyColumn, txtKey->Text());
    row->setSubItems(displayColumn, txtCap->Text());
    row->setSubItems(widthColumn, txtWD->Text());
    row->setSubItems(heightColumn, txtHG->Text());
    // The row now matches the fields. The page is marked changed so that ApplyChanges later writes
    // the lists.
    rowChanged_ = 0;
    setChanged(true);
}

forms::ListItem *ActControl::appendRow()
{
    // The new row's text is its 1-based position. For example, with three rows the new row is
    // numbered 4.
    return lv->ListItems().Add(0, QString(), twoDigitNumber(lv->ListItems().Count() + 1),
                               QVariant(), QStringLiteral("WD"));
}

void ActControl::cmdNew_Click()
{
    // The selection is cleared first, so that no row command acts on the old row before the new
    // one is loaded.
    selectedRow_.clear();
    // The new row has no subitems, so the fields come up empty. ApplyChanges skips the row until a
    // name is entered.
    loadRowIntoFields(appendRow());
}

void ActControl::cmdDel_Click()
{
    forms::ListItem *row = selectedRow_.data();
    if (!row)
        return;
    selectedRow_.clear();
    lv->ListItems().Remove(row->Index());
    // The row numbers are rewritten so the texts are 1..n again. For example, after row 2 of 4 is
    // deleted, the remaining rows read 1, 2, 3.
    renumberRows();
    setChanged(true);
}

void ActControl::renumberRows()
{
    for (int i = 1; i <= lv->ListItems().Count(); ++i)
        lv->ListItems().Item(i)->setText(twoDigitNumber(i));
}

void ActControl::cmdUD0_Click()
{
    moveSelectedRow(-1);
}

void ActControl::cmdUD1_Click()
{
    moveSelectedRow(1);
}

void ActControl::moveSelectedRow(int offset)
{
    forms::ListItem *row = selectedRow_.data();
    if (!row)
        return;
    const int target = row->Index() + offset;
    // Moving the first row up gives target 0, and moving the last row down gives Count()+1. Both
    // return without change.
    if (target < 1 || target > lv->ListItems().Count())
        return;
    forms::ListItem *other = lv->ListItems().Item(target);
    // The texts keep their numbers; everything else changes places.
    for (int column = 1; column < lv->ColumnHeaders().Count(); ++column) {
        const QString mine = row->SubItems(column);
        row->setSubItems(column, other->SubItems(column));
        other->setSubItems(column, mine);
    }
    // The selection and the fields follow the moved content to its new position.
    loadRowIntoFields(other);
    lv->SetFocus();
    setChanged(true);
}

void ActControl::cmdCap_Click()
{
    forms::ListItem *row = selectedRow_.data();
    if (!row)
        return;
    // The card manager gets the name as currently typed, not as stored in the row, together with
    // the row's 1-based position.
    const QString display = callDisplay(cardManager(), txtNam->Text(), row->Index());
    // An empty answer, including a failed call, leaves the typed display text as it is.
    if (!display.isEmpty())
        txtCap->setText(display);
}

void ActControl::cmdAct_Click()
{
    forms::ListItem *row = selectedRow_.data();
    if (!row)
        return;
    // The value written is the row's position in the list, the same 1-based index the manager's
    // members use.
    writeValue(cardManager(), "ActiveControl", row->Index());
}

void ActControl::cmdBase_Click()
{
    forms::ListItem *row = selectedRow_.data();
    QObject *control = cardManager();
    if (!row || !control)
        return;
    const int i = row->Index();
    // The whole rectangle is read before any setting: each setting rearranges the cards at
    // design time and could move a parked card before its remaining values were read.
    const int left = callNumber(control, "GetControlLF", i);
    const int top = callNumber(control, "GetControlTP", i);
    const int width = callNumber(control, "GetControlWD", i);
    const int height = callNumber(control, "GetControlHG", i);
    writeValue(control, "ContainerLeft", left);
    writeValue(control, "ContainerTop", top);
    writeValue(control, "ContainerWidth", width);
    writeValue(control, "ContainerHeight", height);
    // The rectangle is read back rather than reusing left and width, in case the manager adjusts
    // the values it is given. The sum is widened to 64 bits so it cannot overflow int. For
    // example, left 120 and width 4000 give 5620.
    const qint64 parkingLeft =
        qint64(readNumber(control, "ContainerLeft")) + readNumber(control, "ContainerWidth") + 1500;
    writeValue(control, "CardInvisibleLeft", parkingLeft);
}

void ActControl::ApplyChanges()
{
    QStringList names, keys, displays, widths, heights;
    for (int i = 1; i <= lv->ListItems().Count(); ++i) {
        const forms::ListItem *row = lv->ListItems().Item(i);
        // Rows without a name are left out of all five lists, so the lists stay aligned entry by
        // entry and their length equals ControlCount.
        if (row->SubItems(nameColumn).isEmpty())
            continue;
        names.append(row->SubItems(nameColumn));
        keys.append(row->SubItems(keyColumn));
        displays.append(row->SubItems(displayColumn));
        widths.append(row->SubItems(widthColumn));
        heights.append(row->SubItems(heightColumn));
    }
    QObject *control = cardManager();
    const QString separator = QStringLiteral(";");
    writeValue(control, "CTLNames", names.join(separator));
    writeValue(control, "CTLKeys", keys.join(separator));
    writeValue(control, "CTLDisplays", displays.join(separator));
    writeValue(control, "CTLWidth", widths.join(separator));
    writeValue(control, "CTLHeight", heights.join(separator));
    // The count and the CTLUpdate flag are written after the five lists, so the update comes when
    // the lists are already complete.
    writeValue(control, "ControlCount", int(names.size()));
    writeValue(control, "CTLUpdate", 1);
}

void ActControl::Terminate()
{
    // A pending field edit marks the page changed even if the user then declines the commit.
    if (rowChanged_ == 1)
        setChanged(true);
    // Only when the user confirms are the changes applied and the page marked unchanged. Otherwise
    // the changed state set above remains.
    if (ConfirmRowCommit()) {
        ApplyChanges();
        setChanged(false);
    }
}
