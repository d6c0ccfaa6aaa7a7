// The ActControl property page: rows from the card lists, editing, and applying them back.
#include "card_fixture.h"

#include "controls/cards/act_control_page.h"
#include "controls/cards/card_controls.h"
#include "platform/forms/command_button.h"
#include "platform/forms/fake_services.h"
#include "platform/forms/list_view.h"
#include "platform/forms/message_box_codes.h"
#include "platform/forms/property_page_host.h"
#include "platform/forms/text_box.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QMetaClassInfo>
#include <QMouseEvent>
#include <QTreeWidget>

namespace {

// Adds to CardFixture a page bound to the fixture's card manager, plus readers for its rows.
// services replaces message boxes with queued answers, so no dialog blocks a test.
class ActControlPageTest : public CardFixture
{
protected:
    void openPage()
    {
        // The order is the one a designer uses: initialise the page, hand it the selection (which
        // loads the rows), then show it so clickRow's mouse events reach a laid-out tree.
        buildWindow(false);
        page = std::make_unique<ActControl>();
        page->initializePage();
        page->changeSelection({cards});
        page->show();
    }

    // A click of the user on row i (1-based): press, release.
    void clickRow(int i)
    {
        QTreeWidget *tree = page->lv->treeWidget();
        const QPoint point = tree->visualItemRect(page->lv->ListItems().Item(i)->row()).center();
        QWidget *viewport = tree->viewport();
        // The events go to the viewport, where the tree takes mouse input. The page's own click
        // handling therefore runs as it does for a user, pending-change question included.
        QMouseEvent press(QEvent::MouseButtonPress, point, viewport->mapToGlobal(point),
                          Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(viewport, &press);
        QMouseEvent release(QEvent::MouseButtonRelease, point, viewport->mapToGlobal(point),
                            Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(viewport, &release);
    }

    QStringList row(int i) const
    {
        const forms::ListItem *item = page->lv->ListItems().Item(i);
        QStringList texts{item->Text()};
        // Sub items 1-6 follow the ID text, so a row reads ID, name, key, display, width, height
        // and type, in the order of the column constants.
        for (int column = 1; column <= 6; ++column)
            texts.append(item->SubItems(column));
        return texts;
    }

    QStringList rowTexts() const
    {
        QStringList texts;
        // ListItems is 1-based.
        for (int i = 1; i <= page->lv->ListItems().Count(); ++i)
            texts.append(page->lv->ListItems().Item(i)->Text());
        return texts;
    }

    forms::ScopedServices<forms::FakeServices> services;
    std::unique_ptr<ActControl> page;
};

TEST_F(ActControlPageTest, RowsShowTheParsedListsAndTheCardTypes)
{
    buildWindow(false);
    // The width list "10215" gives card 1 width 10215 and the later cards 0. ControlCount 4 with
    // three names adds a fourth row whose entries are all empty and whose type is "<Fehlt>".
    cards->setCTLWidth("10215");
    cards->setControlCount(4);
    cards->setCTLUpdate(1);
    page = std::make_unique<ActControl>();
    page->initializePage();
    page->changeSelection({cards});
    EXPECT_EQ(page->Caption(), "Fensterverwaltung");
    EXPECT_EQ(page->lv->ColumnHeaders().Count(), 8);
    // Headers are 1-based with the ID first, so header 4 is sub item 3, the display column.
    EXPECT_EQ(page->lv->ColumnHeaders().Item(4)->Text(), "Beschreibung");
    ASSERT_EQ(page->lv->ListItems().Count(), 4);
    EXPECT_EQ(row(1), (QStringList{"01", "boxSEL", "sel", "Quelldateien", "10215", "0",
                                   "VxInvisibleCont"}));
    EXPECT_EQ(row(4), (QStringList{"04", "", "", "", "0", "0", "<Fehlt>"}));
    EXPECT_EQ(page->lv->ListItems().Item(1)->SmallIcon().toString(), "WD");
}

TEST_F(ActControlPageTest, ClickingARowLoadsItAndTakeOverWritesItBack)
{
    openPage();
    clickRow(2);
    ASSERT_EQ(page->selectedRow(), page->lv->ListItems().Item(2));
    EXPECT_EQ(page->txtNam->Text(), "boxPRM");
    EXPECT_EQ(page->txtCap->Text(), "Parameter");
    EXPECT_FALSE(page->rowChanged());
    // Typing marks the row as changed.
    page->txtKey->setText("param");
    page->txtWD->setText("4000");
    EXPECT_TRUE(page->rowChanged());
    // Take-over writes the fields into row 2 and clears rowChanged. Changed, the page's flag for
    // Apply, becomes true instead.
    page->cmdDo->setValue(true);
    EXPECT_FALSE(page->rowChanged());
    EXPECT_TRUE(page->Changed());
    EXPECT_EQ(row(2).mid(1, 5), (QStringList{"boxPRM", "param", "Parameter", "4000", "0"}));

    // Nothing reaches the control before Apply.
    EXPECT_EQ(cards->CTLKeys(), "sel;prm;do");
    // Apply joins the rows back into the lists: width "4000" at position 2 and "0" for the others.
    EXPECT_TRUE(page->applyPage());
    EXPECT_EQ(cards->CTLKeys(), "sel;param;do");
    EXPECT_EQ(cards->CTLWidth(), "0;4000;0");
    EXPECT_EQ(cards->ControlKey(2), "param"); // parsed at once
    EXPECT_EQ(cards->ControlWidth(2), 4000);
}

TEST_F(ActControlPageTest, RowsWithoutANameAreLeftOutWhenApplying)
{
    openPage();
    clickRow(2);
    // A nameless row that is taken over is dropped on Apply. Every list closes up and ControlCount
    // follows, so boxDO becomes card 2.
    page->txtNam->setText("");
    page->cmdDo->setValue(true);
    page->applyPage();
    EXPECT_EQ(cards->CTLNames(), "boxSEL;boxDO");
    EXPECT_EQ(cards->CTLKeys(), "sel;do");
    EXPECT_EQ(cards->CTLDisplays(), "Quelldateien;Bildverarbeitung");
    EXPECT_EQ(cards->CTLWidth(), "0;0");
    EXPECT_EQ(cards->ControlCount(), 2);
    EXPECT_EQ(cards->ControlName(2), "boxDO");
}

TEST_F(ActControlPageTest, NewRowsAreAppendedEmptyAndSelected)
{
    openPage();
    clickRow(1);
    page->txtKey->setText("lost");
    // A new row empties the fields for row 04 without taking over the key typed into row 1, and
    // both flags stay false.
    page->cmdNew->setValue(true);
    EXPECT_EQ(rowTexts(), (QStringList{"01", "02", "03", "04"}));
    EXPECT_EQ(page->selectedRow(), page->lv->ListItems().Item(4));
    EXPECT_EQ(page->txtNam->Text(), "");
    EXPECT_FALSE(page->rowChanged());
    EXPECT_FALSE(page->Changed());
    EXPECT_EQ(row(1).at(2), "sel"); // the field change was not taken over
    page->txtNam->setText("boxExtra");
    page->cmdDo->setValue(true);
    page->applyPage();
    // The taken-over new row is applied as card 4.
    EXPECT_EQ(cards->CTLNames(), "boxSEL;boxPRM;boxDO;boxExtra");
    EXPECT_EQ(cards->ControlCount(), 4);
}

TEST_F(ActControlPageTest, RowsMoveUpAndDownWithinTheList)
{
    openPage();
    clickRow(1);
    // Moving the first row up changes nothing and leaves Changed false.
    page->cmdUD0->setValue(true);
    EXPECT_EQ(row(1).at(1), "boxSEL");
    EXPECT_FALSE(page->Changed());
    // Down swaps rows 1 and 2 with all their sub items. The IDs are then renumbered so they stay
    // 01-03, and the selection and fields follow the moved row.
    page->cmdUD1->setValue(true);
    EXPECT_EQ(rowTexts(), (QStringList{"01", "02", "03"}));
    EXPECT_EQ(row(1).mid(1),
              (QStringList{"boxPRM", "prm", "Parameter", "0", "0", "VxInvisibleCont"}));
    EXPECT_EQ(row(2).at(1), "boxSEL");
    EXPECT_EQ(page->selectedRow(), page->lv->ListItems().Item(2));
    EXPECT_EQ(page->txtNam->Text(), "boxSEL");
    EXPECT_TRUE(page->Changed());
    clickRow(3);
    // Down on the last row changes nothing.
    page->cmdUD1->setValue(true);
    EXPECT_EQ(row(3).at(1), "boxDO");
}

TEST_F(ActControlPageTest, DeletingRenumbersAndLeavesNoSelection)
{
    openPage();
    clickRow(2);
    // After the delete, the old row 03 is renumbered to 02.
    page->cmdDel->setValue(true);
    EXPECT_EQ(rowTexts(), (QStringList{"01", "02"}));
    EXPECT_EQ(row(2).at(1), "boxDO");
    EXPECT_TRUE(page->Changed());
    // The deleted row is gone: the row buttons change nothing until a row is chosen again.
    EXPECT_EQ(page->selectedRow(), nullptr);
    page->cmdAct->setValue(true);
    page->cmdBase->setValue(true);
    page->cmdDel->setValue(true);
    EXPECT_TRUE(displayChanges.isEmpty());
    // 60 is ContainerLeft's stored default, so the base-position button did not run.
    EXPECT_EQ(cards->ContainerLeft(), 60);
    EXPECT_EQ(page->lv->ListItems().Count(), 2);
    // Reloading the rows drops the selection too.
    clickRow(1);
    // changeSelection reloads the rows, so the earlier click on row 1 no longer counts.
    page->changeSelection({cards});
    page->cmdAct->setValue(true);
    EXPECT_TRUE(displayChanges.isEmpty());
}

TEST_F(ActControlPageTest, PendingChangesAreOfferedBeforeAnotherRowIsChosen)
{
    openPage();
    clickRow(1);
    page->txtKey->setText("changed");
    // With the answer No, row 1 keeps "sel" and row 2 loads into the fields. The one queued answer
    // is used by the one box shown.
    services->messageBoxAnswers.enqueue(forms::MsgBoxResult::No);
    clickRow(2);
    ASSERT_EQ(services->messageBoxes.size(), 1);
    EXPECT_EQ(services->messageBoxes.first().prompt,
              "Wollen Sie die Änderungen in der Zeile übertragen ?");
    EXPECT_EQ(services->messageBoxes.first().title, "Änderung");
    EXPECT_EQ(services->messageBoxes.first().style,
              forms::MsgBoxStyle::YesNo + forms::MsgBoxStyle::Question);
    EXPECT_EQ(row(1).at(2), "sel");
    EXPECT_EQ(page->txtKey->Text(), "prm");

    page->txtKey->setText("taken");
    // With Yes, the pending edit goes into row 2 before row 3 loads.
    services->messageBoxAnswers.enqueue(forms::MsgBoxResult::Yes);
    clickRow(3);
    EXPECT_EQ(row(2).at(2), "taken");
    EXPECT_EQ(page->txtKey->Text(), "do");
}

TEST_F(ActControlPageTest, ClosingWithPendingChangesCanApplyAtOnce)
{
    openPage();
    clickRow(3);
    page->txtCap->setText("Verarbeitung");
    services->messageBoxAnswers.enqueue(forms::MsgBoxResult::Yes);
    // Closing the page asks the same question. Yes takes the row over and also applies the page,
    // so the manager reparses its displays at once.
    page->terminatePage();
    EXPECT_EQ(row(3).at(3), "Verarbeitung");
    EXPECT_EQ(cards->CTLDisplays(), "Quelldateien;Parameter;Verarbeitung");
    EXPECT_EQ(cards->ControlDisplay(3), "Verarbeitung");
}

TEST_F(ActControlPageTest, SetActiveAndBasePositionActOnTheControlAtOnce)
{
    openPage();
    // A parked card's rectangle is taken as it was, not as the first setting moved it.
    boxPRM->Move(60, 60, 10215, 6795);
    clickRow(2);
    // The selected card's rectangle becomes the container rectangle and the parking column moves
    // to 11775. Changed stays false because this acts on the control directly, not on the rows.
    page->cmdBase->setValue(true);
    EXPECT_EQ(cards->ContainerLeft(), 60);
    EXPECT_EQ(cards->ContainerTop(), 60);
    EXPECT_EQ(cards->ContainerWidth(), 10215);
    EXPECT_EQ(cards->ContainerHeight(), 6795);
    EXPECT_EQ(cards->CardInvisibleLeft(), 11775);
    EXPECT_FALSE(page->Changed());

    page->cmdAct->setValue(true);
    // Set Active makes card 2 active, and only its page is left visible.
    EXPECT_EQ(cards->ActiveControl(), 2);
    EXPECT_EQ(visiblePages(), (QList<bool>{false, true, false}));
    // Other cards were parked beside the new container rectangle.
    EXPECT_EQ(boxSEL->Left(), 11775);
}

TEST_F(ActControlPageTest, TakeCaptionFillsTheDisplayField)
{
    openPage();
    boxDO->setTag("Verarbeitung");
    clickRow(3);
    // The display is taken from the card box's Tag.
    page->cmdCap->setValue(true);
    EXPECT_EQ(page->txtCap->Text(), "Verarbeitung");
    EXPECT_TRUE(page->rowChanged());
    clickRow(1);
    page->txtNam->setText("nothing");
    // With the name field set to "nothing", row 1 gets "Steuerelement" plus its two-digit row
    // number instead.
    page->cmdCap->setValue(true);
    EXPECT_EQ(page->txtCap->Text(), "Steuerelement 01");
}

TEST_F(ActControlPageTest, ASemicolonTypedIntoAFieldArrivesAsAComma)
{
    openPage();
    for (forms::TextBox *field :
         {page->txtNam, page->txtKey, page->txtCap, page->txtWD, page->txtHG}) {
        field->setText("");
        // Each of the five fields turns a typed ";" into ",", since ";" separates the list
        // entries. The key goes to the line edit as a real key press.
        QKeyEvent key(QEvent::KeyPress, Qt::Key_Semicolon, Qt::NoModifier, ";");
        QCoreApplication::sendEvent(field->lineEdit(), &key);
        EXPECT_EQ(field->Text(), ",") << field->Name().toStdString();
    }
}

} // namespace

namespace {

// The designer finds the card manager's page through the manager itself, as for the other
// controls of the family, and the page it gets edits the selected manager.
TEST_F(CardFixture, TheCardManagerOffersItsListPageToTheDesigner)
{
    forms::ScopedServices<forms::FakeServices> services;
    buildWindow(false);
    const QMetaObject *meta = cards->metaObject();
    // The manager names its page in the "PropertyPages" class info.
    const int index = meta->indexOfClassInfo("PropertyPages");
    ASSERT_GE(index, 0);
    EXPECT_STREQ(meta->classInfo(index).value(), "ActControl");

    forms::PropertyPageHost host;
    addVxActCtrlPropertyPages(host);
    ASSERT_EQ(host.pageCount(), 1);
    auto *page = qobject_cast<ActControl *>(host.page(0));
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->Caption(), "Fensterverwaltung");
    // Giving the host a selection loads the manager's rows into its page.
    host.setSelectedControls({cards});
    ASSERT_EQ(page->lv->ListItems().Count(), 3);
    EXPECT_EQ(page->lv->ListItems().Item(2)->SubItems(ActControl::nameColumn), "boxPRM");

    page->lv->ListItems().Item(2)->setSubItems(ActControl::nameColumn, QString());
    // The row is edited directly, and setChanged lets host.apply run ApplyChanges. The nameless
    // row is then dropped, as in RowsWithoutANameAreLeftOutWhenApplying.
    page->setChanged(true);
    host.apply();
    EXPECT_EQ(cards->CTLNames(), "boxSEL;boxDO");
    EXPECT_EQ(cards->ControlCount(), 2);
}

} // namespace
