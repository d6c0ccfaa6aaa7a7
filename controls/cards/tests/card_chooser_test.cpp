// The card chooser behind ActiveControlDlg. The modal window is driven from a timer that fires
// inside its modal loop, as a user would act on it.
#include "card_fixture.h"

#include "controls/cards/card_chooser_dialog.h"
#include "platform/forms/command_button.h"
#include "platform/forms/list_box.h"

#include <QListWidget>
#include <QMouseEvent>
#include <QTimer>

#include <functional>

namespace {

using Change = QPair<int32_t, int32_t>;

// Fixture for the chooser. onChooser must be called before the call that opens the chooser. Its
// timer then fires inside the modal loop, copies what the window shows into the seen fields and
// only then runs the test's action.
class CardChooserTest : public CardFixture
{
protected:
    // Runs the action on the open chooser once its modal loop runs; a chooser that is still open
    // a moment later is cancelled, so a failing test never hangs.
    void onChooser(std::function<void(Z_ACTCTR &)> action)
    {
        // A zero-delay single shot runs at the next turn of the event loop. setActiveControlDlg is
        // already running the chooser's modal loop by then, so the window exists.
        QTimer::singleShot(0, [this, action] {
            Z_ACTCTR *window = Z_ACTCTR::sharedInstance();
            ASSERT_NE(window, nullptr);
            // Tied to this window: it goes with the window and never reaches a later chooser.
            QTimer::singleShot(2000, window, [window] { window->cmdAB_Click(); });
            // Everything is captured before the action runs, because the window is gone by the
            // time the test checks these fields.
            seenLines.clear();
            for (int i = 0; i < window->lst->ListCount(); ++i)
                seenLines.append(window->lst->List(i));
            seenSelection = window->lst->ListIndex();
            seenCaption = window->Caption();
            seenTag = window->Tag();
            action(*window);
        });
    }

    QStringList seenLines;
    // -2 is neither a line index nor the -1 of "no selection", so a value of -2 shows the timer
    // never saw a chooser.
    int seenSelection = -2;
    QString seenCaption;
    QString seenTag;
};

TEST_F(CardChooserTest, ListsTheCardsAndOkShowsTheSelectedOne)
{
    buildWindow(true);
    cards->setActiveControlValue(2);
    // Drops the entries buildWindow produced, so only the chooser's own effects are checked.
    displayChanges.clear();
    reported.clear();
    // OK on the preselected line chooses card 2 again, and that still counts as a switch from 2 to
    // 2.
    onChooser([](Z_ACTCTR &window) { window.cmdOK->setValue(true); });
    cards->setActiveControlDlg(true);
    EXPECT_EQ(seenLines,
              (QStringList{"01 - Quelldateien", "02 - Parameter", "03 - Bildverarbeitung"}));
    EXPECT_EQ(seenSelection, 1);
    EXPECT_EQ(seenCaption, "Aktiven Dialog wählen");
    EXPECT_EQ(seenTag, "-1");
    EXPECT_EQ(displayChanges, (QList<Change>{{2, 2}}));
    EXPECT_TRUE(reported.contains("ActiveControlDlg"));
    EXPECT_TRUE(cards->ActiveControlDlg());
    // The window is unloaded after each use.
    EXPECT_EQ(Z_ACTCTR::sharedInstance(), nullptr);
}

TEST_F(CardChooserTest, CancelOrClosingChangesNothing)
{
    buildWindow(true);
    cards->setActiveControlValue(2);
    displayChanges.clear();
    // The first chooser picks card 3 and presses the cancel button.
    onChooser([](Z_ACTCTR &window) {
        window.lst->setListIndex(2);
        window.cmdAB->setValue(true);
    });
    cards->setActiveControlDlg(true);
    // The second chooser picks card 3 too, then closes the window instead.
    onChooser([](Z_ACTCTR &window) {
        window.lst->setListIndex(2);
        window.close();
    });
    cards->setActiveControlDlg(true);
    EXPECT_EQ(cards->ActiveControl(), 2);
    EXPECT_TRUE(displayChanges.isEmpty());
}

TEST_F(CardChooserTest, OkWithoutASelectionCountsAsCancel)
{
    buildWindow(true);
    // With no cards, index 0 can be stored. Restoring three cards keeps that 0, so the list opens
    // with no line selected.
    cards->setControlCount(0);
    cards->setActiveControlValue(0);
    cards->setControlCount(3);
    displayChanges.clear();
    onChooser([](Z_ACTCTR &window) { window.cmdOK->setValue(true); });
    cards->setActiveControlDlg(true);
    EXPECT_EQ(seenSelection, -1);
    EXPECT_EQ(cards->ActiveControl(), 0);
    EXPECT_TRUE(displayChanges.isEmpty());
}

TEST_F(CardChooserTest, DoubleClickOnALineChoosesIt)
{
    buildWindow(true);
    // The form is shown so the list lays out its items and visualItemRect gives real positions.
    form->show();
    onChooser([](Z_ACTCTR &window) {
        QListWidget *list = window.lst->listWidget();
        // Item 2 is the third line, which is card 3.
        const QPoint point = list->visualItemRect(list->item(2)).center();
        // Press, release and double click are sent in the order a real double click produces them.
        // The double click alone picks the line and closes the chooser, with no OK press.
        QMouseEvent press(QEvent::MouseButtonPress, point, list->viewport()->mapToGlobal(point),
                          Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(list->viewport(), &press);
        QMouseEvent release(QEvent::MouseButtonRelease, point, list->viewport()->mapToGlobal(point),
                            Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(list->viewport(), &release);
        QMouseEvent twice(QEvent::MouseButtonDblClick, point, list->viewport()->mapToGlobal(point),
                          Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(list->viewport(), &twice);
    });
    cards->setActiveControlDlg(true);
    EXPECT_EQ(cards->ActiveControl(), 3);
    EXPECT_EQ(visiblePages(), (QList<bool>{false, false, true}));
    EXPECT_EQ(Z_ACTCTR::sharedInstance(), nullptr);
}

TEST_F(CardChooserTest, WithoutCardsNoWindowOpensButTheChangeIsReported)
{
    buildWindow(true);
    cards->setControlCount(0);
    reported.clear();
    bool opened = false;
    // This could only see a window if a modal loop were running. It is queued here and flushed by
    // processEvents after the call returns.
    QTimer::singleShot(0, [&] { opened = Z_ACTCTR::sharedInstance() != nullptr; });
    cards->setActiveControlDlg(true);
    QCoreApplication::processEvents();
    EXPECT_FALSE(opened);
    // Exactly one report arrives: the dialog property itself, with no switch behind it.
    EXPECT_EQ(reported, QStringList{"ActiveControlDlg"});
}

TEST_F(CardChooserTest, LinesNumberCardsWithAtLeastTwoDigits)
{
    // Numbers of 10 and up keep all their digits. An empty display text still gets the " - "
    // separator.
    EXPECT_EQ(Z_ACTCTR::lineText(100, "Hundert"), "100 - Hundert");
    EXPECT_EQ(Z_ACTCTR::lineText(4, ""), "04 - ");
}

} // namespace
