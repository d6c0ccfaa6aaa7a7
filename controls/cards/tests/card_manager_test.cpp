// VxActCtrl: card lists, lookups, switching, navigation, parking, the reference control, the
// enlargement actions, the control's own size and persistence.
#include "card_fixture.h"

#include "controls/frame/control_termination.h"
#include "platform/forms/by_name.h"
#include "platform/forms/fake_services.h"
#include "platform/forms/form_file.h"
#include "platform/forms/frame.h"
#include "platform/forms/picture_box.h"

#include <QJsonArray>

namespace {

using CardManagerTest = CardFixture;
using Change = QPair<int32_t, int32_t>;

TEST_F(CardManagerTest, ListsAreReadFromTheLastParse)
{
    buildWindow(true);
    // buildWindow's setCTLUpdate(1) parsed the three names. Index 0 and index 4 are outside them.
    EXPECT_EQ(cards->ControlName(2), "boxPRM");
    EXPECT_EQ(cards->ControlName(0), "");
    EXPECT_EQ(cards->ControlName(4), "");
    EXPECT_EQ(cards->ControlDisplay(3), "Bildverarbeitung");

    // Setting a list stores its text only; the parsed entries follow with the next update.
    reported.clear();
    cards->setCTLNames("boxDO;boxSEL");
    cards->setCTLWidth("12.5;13.5");
    EXPECT_EQ(cards->CTLNames(), "boxDO;boxSEL");
    // The lookups still answer from the earlier parse: boxSEL as card 1, and no width entry at
    // all.
    EXPECT_EQ(cards->ControlName(1), "boxSEL");
    EXPECT_EQ(cards->ControlWidth(1), 0);
    EXPECT_EQ(reported, (QStringList{"CTLNames", "CTLWidth"}));
    // The update parses every stored text. Here an argument of 0 does that as well as 1.
    cards->setCTLUpdate(0);
    EXPECT_EQ(cards->ControlName(1), "boxDO");
    // 12.5 gives 12 and 13.5 gives 14, rounded half to even.
    EXPECT_EQ(cards->ControlWidth(1), 12);
    EXPECT_EQ(cards->ControlWidth(2), 14);
    // The count is kept on its own.
    EXPECT_EQ(cards->ControlCount(), 3);
}

TEST_F(CardManagerTest, CardsAreFoundByNameAmongTheWindowsControls)
{
    buildWindow(true);
    EXPECT_EQ(cards->GetControl(2), boxPRM);
    EXPECT_EQ(cards->ThisControlTypeName(1), "VxInvisibleCont");
    // Cards 4 and 5 have no name entries, so nothing is found and the type name is the
    // missing-control text.
    cards->setControlCount(5);
    EXPECT_EQ(cards->GetControl(4), nullptr);
    EXPECT_EQ(cards->ThisControlTypeName(4), "<Fehlt>");
    EXPECT_EQ(cards->GetControl(0), nullptr);

    // Elements of a control array, with blanks around the parts and without a number.
    auto *page0 = new forms::PictureBox(form.get(), "pag", 0);
    auto *page2 = new forms::PictureBox(form.get(), "pag", 2);
    // " pag | 2 " finds element 2. "pag|abc" has no leading number and finds element 0. "pag|7"
    // names an element that does not exist, and "nothing" matches no control.
    cards->setCTLNames(" pag | 2 ;pag|abc;pag|7;nothing");
    cards->setCTLUpdate(1);
    EXPECT_EQ(cards->GetControl(1), page2);
    EXPECT_EQ(cards->GetControl(2), page0);
    EXPECT_EQ(cards->GetControl(3), nullptr);
    EXPECT_EQ(cards->GetControl(4), nullptr);
    EXPECT_EQ(cards->ThisControlTypeName(1), "PictureBox");
}

TEST_F(CardManagerTest, KeysAreComparedExactlyAndTheFirstMatchWins)
{
    buildWindow(true);
    cards->setCTLKeys("A;A");
    cards->setCTLUpdate(1);
    // Cards 1 and 2 both have key "A"; the first, card 1, is returned.
    EXPECT_EQ(cards->GetControlIndexByKey("A"), 1);
    // Keys are compared with case, so "a" matches nothing and gives 0.
    EXPECT_EQ(cards->GetControlIndexByKey("a"), 0);
    // Card 3 has no key entry: it has the key "" and matches only an empty key.
    EXPECT_EQ(cards->GetControlIndexByKey(""), 3);
    cards->setCTLKeys("A;B;C");
    cards->setCTLUpdate(1);
    // With all three cards keyed, nothing matches the empty key, so the result is 0.
    EXPECT_EQ(cards->GetControlIndexByKey(""), 0);
}

TEST_F(CardManagerTest, DisplayTextsComeFromCaptionTagOrANumberedFallback)
{
    buildWindow(true);
    // boxPRM has neither caption nor tag here, so the text is the fallback word plus the given
    // index in two digits.
    EXPECT_EQ(cards->GetControlDisplay("boxPRM", 7), "Steuerelement 07");
    EXPECT_EQ(cards->GetControlDisplay("boxPRM", 123), "Steuerelement 123");
    EXPECT_EQ(cards->GetControlDisplay("unknown", 3), "Steuerelement 03");
    boxPRM->setTag("Parameterseite");
    EXPECT_EQ(cards->GetControlDisplay("boxPRM", 7), "Parameterseite");
    // A Frame has a caption, and the caption is taken before its tag.
    auto *frame = new forms::Frame(form.get(), "fra", 1);
    frame->setCaption("Rahmen");
    frame->setTag("ignored");
    EXPECT_EQ(cards->GetControlDisplay("fra|1", 1), "Rahmen");
    // The display lookup wants the whole text after the bar as a number. "1x" gives element 0, so
    // no control is found and the fallback uses index 1.
    EXPECT_EQ(cards->GetControlDisplay("fra|1x", 1), "Steuerelement 01");
}

TEST_F(CardManagerTest, SwitchingShowsExactlyTheChosenCardInTheContainerRectangle)
{
    buildWindow(true);
    form->show();
    // setActiveControl takes a variable because it writes the clamped index back into it.
    int32_t n = 2;
    cards->DisplayChange.connect([&](int32_t &last, int32_t &now) {
        // The handler runs with the new card already shown and the index not yet stored.
        EXPECT_TRUE(boxPRM->Visible());
        EXPECT_EQ(cards->ActiveControl(), last);
        EXPECT_EQ(now, 2);
    });
    cards->setActiveControl(n);
    EXPECT_EQ(cards->ActiveControl(), 2);
    EXPECT_EQ(visiblePages(), (QList<bool>{false, true, false}));
    // No list size and no container size are set, so the card keeps its own 2000 by 1500 twips and
    // moves to the container position 60,60.
    EXPECT_EQ(QRectF(boxPRM->Left(), boxPRM->Top(), boxPRM->Width(), boxPRM->Height()),
              QRectF(60, 60, 2000, 1500));
    // Twips on the window: 60 twips are 4 pixels at 15 twips per pixel.
    EXPECT_EQ(boxPRM->widget()->geometry(), QRect(4, 4, 133, 100));
    // At run time a hidden card stays where it is.
    EXPECT_EQ(QPointF(boxSEL->Left(), boxSEL->Top()), QPointF(60, 60));
    EXPECT_EQ(QPointF(boxDO->Left(), boxDO->Top()), QPointF(600, 4200));
    // Exactly one switch happens, from card 1 to card 2.
    EXPECT_EQ(displayChanges, (QList<Change>{{1, 2}}));
    EXPECT_TRUE(reported.contains("ActiveControl"));
}

TEST_F(CardManagerTest, ListSizesAndTheContainerSizeGiveTheShownCardItsSize)
{
    buildWindow(true);
    // The width list gives card 2 a width of 4000, and the height list gives card 3 a height of
    // 2500.
    cards->setCTLWidth("0;4000");
    cards->setCTLHeight("0;0;2500");
    cards->setCTLUpdate(1);
    cards->setContainerWidth(10215);
    cards->setContainerHeight(6795);
    cards->setActiveControlValue(1);
    // Card 1 has 0 in both lists, so it takes the full container size.
    EXPECT_EQ(QSizeF(boxSEL->Width(), boxSEL->Height()), QSizeF(10215, 6795));
    cards->setActiveControlValue(2);
    // Card 2 takes its width from the list and its height from the container.
    EXPECT_EQ(QSizeF(boxPRM->Width(), boxPRM->Height()), QSizeF(4000, 6795));
    cards->setContainerWidth(0);
    cards->setContainerHeight(0);
    cards->setActiveControlValue(3);
    // Without a container size a card with no list size keeps its own.
    EXPECT_EQ(QSizeF(boxDO->Width(), boxDO->Height()), QSizeF(1000, 2500));
}

TEST_F(CardManagerTest, ActiveControlIsClampedAndTheCallersVariableTakesTheValue)
{
    buildWindow(true);
    int32_t n = -5;
    // -5 is clamped up to card 1 and written back into n.
    cards->setActiveControl(n);
    EXPECT_EQ(n, 1);
    EXPECT_EQ(visiblePages(), (QList<bool>{true, false, false}));
    n = 9;
    // 9 is clamped down to the count, 3.
    cards->setActiveControl(n);
    EXPECT_EQ(n, 3);
    EXPECT_EQ(cards->ActiveControl(), 3);
    // Setting the shown card again switches all the same.
    cards->setActiveControl(n);
    // The first entry is (1, 1) because buildWindow left card 1 active.
    EXPECT_EQ(displayChanges, (QList<Change>{{1, 1}, {1, 3}, {3, 3}}));
    EXPECT_TRUE(boxDO->Visible());

    // With no cards the clamp gives 0, every card is hidden, and the switch still fires as (3, 0).
    cards->setControlCount(0);
    n = 2;
    cards->setActiveControl(n);
    EXPECT_EQ(n, 0);
    EXPECT_EQ(cards->ActiveControl(), 0);
    EXPECT_EQ(displayChanges.last(), Change(3, 0));
    EXPECT_EQ(visiblePages(), (QList<bool>{false, false, false}));
    // Navigation without cards stays at 0.
    cards->NextControl();
    EXPECT_EQ(cards->ActiveControl(), 0);
}

TEST_F(CardManagerTest, NavigationWrapsOrStopsAtTheEnds)
{
    struct Case
    {
        int32_t start;
        void (VxActCtrl::*method)();
        int32_t expected;
    };
    const Case cases[] = {
        {3, &VxActCtrl::NextControl, 1},  {3, &VxActCtrl::NextControlX, 3},
        {1, &VxActCtrl::NextControl, 2},  {1, &VxActCtrl::NextControlX, 2},
        {1, &VxActCtrl::PrevControl, 3},  {1, &VxActCtrl::PrevControlX, 1},
        {3, &VxActCtrl::PrevControl, 2},  {2, &VxActCtrl::PrevControlX, 1},
        {2, &VxActCtrl::FirstControl, 1}, {2, &VxActCtrl::LastControl, 3},
    };
    for (const Case &c : cases) {
        // A fresh window for each case keeps earlier switches out of the recorded changes.
        buildWindow(true);
        cards->setActiveControlValue(c.start);
        displayChanges.clear();
        (cards->*c.method)();
        EXPECT_EQ(cards->ActiveControl(), c.expected) << "from " << c.start;
        EXPECT_EQ(displayChanges, (QList<Change>{{c.start, c.expected}})) << "from " << c.start;
        // Card numbers start at 1 and the page list at 0, hence expected - 1.
        QList<bool> expectedPages{false, false, false};
        expectedPages[c.expected - 1] = true;
        EXPECT_EQ(visiblePages(), expectedPages) << "from " << c.start;
    }
}

TEST_F(CardManagerTest, NavigationFromAnIndexOutsideTheCardsStartsAtTheFirst)
{
    buildWindow(true);
    // Card 3 is active, but only two cards remain. Navigation starts from card 1, so NextControl
    // lands on card 2.
    cards->setActiveControlValue(3);
    cards->setControlCount(2);
    cards->NextControl();
    EXPECT_EQ(cards->ActiveControl(), 2);
    EXPECT_EQ(visiblePages(), (QList<bool>{false, true, false}));
}

TEST_F(CardManagerTest, ActiveControlByKeyShowsTheKeyedCardOrTheFirst)
{
    buildWindow(true);
    // "do" is card 3's key.
    cards->setActiveControlByKey("do");
    EXPECT_EQ(cards->ActiveControl(), 3);
    EXPECT_EQ(cards->ActiveControlByKey(), "do");
    EXPECT_TRUE(reported.contains("ActiveControlByKey"));
    // "DO" matches no key, since keys are compared with case, so the first card is shown.
    cards->setActiveControlByKey("DO");
    EXPECT_EQ(cards->ActiveControl(), 1);
    EXPECT_EQ(visiblePages(), (QList<bool>{true, false, false}));
    EXPECT_EQ(displayChanges, (QList<Change>{{1, 3}, {3, 1}}));
}

TEST_F(CardManagerTest, AtDesignTimeHiddenCardsAreParkedInTheirSlots)
{
    buildWindow(false);
    cards->setActiveControlValue(1);
    // ArrangeAll works as an action: it arranges and reads back false.
    cards->setArrangeAll(true);
    EXPECT_FALSE(cards->ArrangeAll());
    EXPECT_TRUE(reported.contains("ArrangeAll"));
    // The shown card sits at the container position. Hidden card k is parked at top
    // CardInvisibleTop + (k - 1) * CardOffset, here 680 and 1100, a step of 420.
    EXPECT_EQ(QPointF(boxSEL->Left(), boxSEL->Top()), QPointF(60, 60));
    EXPECT_EQ(QPointF(boxPRM->Left(), boxPRM->Top()), QPointF(4500, 680));
    EXPECT_EQ(QPointF(boxDO->Left(), boxDO->Top()), QPointF(4500, 1100));
    EXPECT_EQ(visiblePages(), (QList<bool>{true, false, false}));

    // Every geometry setting rearranges at once (the main window's parking column).
    cards->setCardInvisibleLeft(12000);
    cards->setCardInvisibleTop(60);
    // With top 60, card 2 gets 60 + 420 = 480 and card 3 gets 60 + 840 = 900.
    EXPECT_EQ(QPointF(boxPRM->Left(), boxPRM->Top()), QPointF(12000, 480));
    EXPECT_EQ(QPointF(boxDO->Left(), boxDO->Top()), QPointF(12000, 900));
    cards->setContainerLeft(120);
    // ContainerLeft moves the shown card at once.
    EXPECT_EQ(boxSEL->Left(), 120);

    // A parking top beyond 32 bits leaves the card's top alone.
    cards->setCardOffset(2000000000);
    // With a step of 2e9, card 2 gets 60 + 2e9, which fits in 32 bits. Card 3 would need 60 + 4e9,
    // so it keeps 900.
    EXPECT_EQ(boxPRM->Top(), 60 + 2000000000.0);
    EXPECT_EQ(boxDO->Top(), 900);
    EXPECT_TRUE(reported.contains("CardOffset"));
}

TEST_F(CardManagerTest, GeometrySettingsMoveNothingAtRunTime)
{
    buildWindow(true);
    cards->setActiveControlValue(2);
    displayChanges.clear();
    // At run time neither the parking left, ArrangeAll nor Refresh switches or moves a card.
    cards->setCardInvisibleLeft(12000);
    cards->setArrangeAll(true);
    cards->Refresh();
    EXPECT_TRUE(displayChanges.isEmpty());
    EXPECT_EQ(QPointF(boxSEL->Left(), boxSEL->Top()), QPointF(60, 60));
}

TEST_F(CardManagerTest, ResetShowsTheFirstCardAndRearranges)
{
    buildWindow(false);
    cards->setActiveControlValue(3);
    // The reset action reads back false, shows card 1 and parks card 3 in its slot at 4500,1100.
    cards->setActiveControlReset(true);
    EXPECT_FALSE(cards->ActiveControlReset());
    EXPECT_EQ(cards->ActiveControl(), 1);
    EXPECT_EQ(QPointF(boxDO->Left(), boxDO->Top()), QPointF(4500, 1100));
    EXPECT_EQ(visiblePages(), (QList<bool>{true, false, false}));
}

TEST_F(CardManagerTest, TheReferenceControlGivesTheRectangleAtRunTimeOnly)
{
    buildWindow(true);
    auto *reference = new forms::Frame(form.get(), "fraRef");
    reference->Move(1000, 2000, 3000, 4000);
    // At run time the reference control's rectangle replaces the container rectangle for the shown
    // card.
    cards->setRefCtrl(reference);
    cards->setActiveControlValue(1);
    EXPECT_EQ(QRectF(boxSEL->Left(), boxSEL->Top(), boxSEL->Width(), boxSEL->Height()),
              QRectF(1000, 2000, 3000, 4000));
    // ResizeControl follows the reference control without a switch.
    reference->Move(1500, 2500, 3500, 4500);
    displayChanges.clear();
    // ResizeControl moves the shown card to the reference again without firing DisplayChange.
    cards->ResizeControl();
    EXPECT_EQ(QRectF(boxSEL->Left(), boxSEL->Top(), boxSEL->Width(), boxSEL->Height()),
              QRectF(1500, 2500, 3500, 4500));
    EXPECT_TRUE(displayChanges.isEmpty());

    // A reference without a name is no reference.
    reference->setName("");
    // With an empty name the reference is ignored and card 2 goes to the container position 60,60.
    cards->setActiveControlValue(2);
    EXPECT_EQ(QPointF(boxPRM->Left(), boxPRM->Top()), QPointF(60, 60));

    // At design time the container rectangle is used always.
    reference->setName("fraRef");
    // The reference has its name again, yet at design time the container position is still used.
    form->setUserMode(false);
    cards->setActiveControlValue(3);
    EXPECT_EQ(QPointF(boxDO->Left(), boxDO->Top()), QPointF(60, 60));
}

TEST_F(CardManagerTest, TerminateControlReleasesTheReferenceAndMayRunTwice)
{
    buildWindow(true);
    auto *reference = new forms::Frame(form.get(), "fraRef");
    cards->setRefCtrl(reference);
    // Reading the member through the property system gives the same object as the setter stored.
    EXPECT_EQ(forms::readMember(cards, "RefCtrl").value<QObject *>(), reference);
    // A second TerminateControl finds no reference and still succeeds.
    EXPECT_TRUE(forms::callMember(cards, "TerminateControl"));
    EXPECT_EQ(cards->RefCtrl(), nullptr);
    EXPECT_TRUE(forms::callMember(cards, "TerminateControl"));
    EXPECT_EQ(cards->RefCtrl(), nullptr);
    // The window's sweep reaches it too.
    cards->setRefCtrl(reference);
    TerminateFormControls(form.get());
    EXPECT_EQ(cards->RefCtrl(), nullptr);
    EXPECT_EQ(reference->Left(), 0); // the reference control itself is untouched
    EXPECT_EQ(forms::readMember(cards, "CTLClassName").toString(), "VxActCtrl");
    EXPECT_EQ(forms::readMember(cards, "CTLGetLngPropertyType").toInt(), 0);
}

TEST_F(CardManagerTest, ExtendingTheShownCardWidensTheWindowWhenNeeded)
{
    buildWindow(true);
    form->setWidth(1000);
    cards->setActiveControlValue(1);
    boxSEL->Move(60, 60, 1000, 1000);
    // The action reads back false. The card grows by half its width, 1000 to 1500, and a second
    // press gives 2250.
    cards->setBExtendWidth(true);
    EXPECT_FALSE(cards->BExtendWidth());
    EXPECT_EQ(boxSEL->Width(), 1500);
    // 25 pixels are 375 twips, and 1560 + 375 = 1935.
    EXPECT_EQ(form->Width(), 1935); // 1560 and a margin of 25 pixels
    EXPECT_TRUE(reported.contains("BExtendWidth"));
    // A window that is wide enough stays as it is.
    form->setWidth(6000);
    cards->setBExtendWidth(true);
    EXPECT_EQ(boxSEL->Width(), 2250);
    EXPECT_EQ(form->Width(), 6000);

    form->setHeight(1000);
    cards->setBExtendHeight(true);
    EXPECT_EQ(boxSEL->Height(), 1500);
    // 40 pixels are 600 twips, and 1560 + 600 = 2160.
    EXPECT_EQ(form->Height(), 2160); // bottom 1560 and 40 pixels
    EXPECT_TRUE(reported.contains("BExtendHeight"));

    // Without an active card nothing happens.
    cards->setControlCount(0);
    cards->setActiveControlValue(0);
    // Card 0 is no card, so the width action does nothing.
    cards->setBExtendWidth(true);
    EXPECT_EQ(form->Width(), 6000);
}

TEST_F(CardManagerTest, LiveGeometryIsReadFromTheCardRoundedHalfToEven)
{
    buildWindow(true);
    boxPRM->Move(10.5, 11.5, 1000.5, 1001.5);
    // Half to even: 10.5 gives 10, 11.5 gives 12, 1000.5 gives 1000 and 1001.5 gives 1002.
    EXPECT_EQ(cards->GetControlLF(2), 10);
    EXPECT_EQ(cards->GetControlTP(2), 12);
    EXPECT_EQ(cards->GetControlWD(2), 1000);
    EXPECT_EQ(cards->GetControlHG(2), 1002);
    // Card 9 does not exist, so the width is 0.
    EXPECT_EQ(cards->GetControlWD(9), 0);
    cards->setActiveControlValue(3);
    EXPECT_EQ(cards->ActCtrl(), boxDO);
}

TEST_F(CardManagerTest, TheControlKeepsTheSizeOfItsFace)
{
    buildWindow(true);
    // The requested 3000 twips are ignored. The control stays 495 twips, its 33-pixel picture at
    // 15 twips per pixel.
    cards->Move(100, 100, 3000, 3000);
    EXPECT_EQ(QSizeF(cards->Width(), cards->Height()), QSizeF(495, 495));
    EXPECT_EQ(cards->ZDummy()->Picture().width(), 33);
    EXPECT_EQ(QPointF(cards->ZDummy()->Left(), cards->ZDummy()->Top()), QPointF(0, 0));
}

TEST_F(CardManagerTest, AboutBoxNamesTheControl)
{
    // The fake services record message boxes instead of showing them.
    forms::ScopedServices<forms::FakeServices> services;
    buildWindow(false);
    cards->AboutBox();
    ASSERT_EQ(services->messageBoxes.size(), 1);
    EXPECT_EQ(services->messageBoxes.first().title, "VxActCtrl");
    EXPECT_TRUE(services->messageBoxes.first().prompt.startsWith(
        "VxActCtrl - Positionieren von einzelnen Containern !"));
}

TEST_F(CardManagerTest, PropertiesRoundTripThroughAFormFile)
{
    buildWindow(false);
    cards->setCTLWidth("0;0;");
    cards->setCTLHeight("6795");
    cards->setCTLKeys(";;");
    cards->setActiveControlValue(2);
    cards->setCardInvisibleLeft(12000);
    cards->setCardInvisibleTop(60);
    cards->setContainerWidth(10215);
    cards->setActiveControlValue(2);
    // Saves the whole form as JSON, including the card manager's properties.
    const QJsonObject design = forms::saveForm(*form);

    forms::Form restored;
    restored.setUserMode(false);
    QString error;
    // Loads the saved form into a second design-mode window, where every property is compared.
    ASSERT_TRUE(forms::loadForm(restored, design, &error)) << error.toStdString();
    auto *copy = qobject_cast<VxActCtrl *>(restored.control("actCtl"));
    ASSERT_NE(copy, nullptr);
    for (const char *name :
         {"ActiveControl", "ControlCount", "CTLNames", "CTLDisplays", "CTLKeys", "CTLWidth",
          "CTLHeight", "CardInvisibleTop", "CardInvisibleLeft", "CardOffset", "ContainerTop",
          "ContainerLeft", "ContainerWidth", "ContainerHeight"})
        EXPECT_EQ(copy->property(name), cards->property(name)) << name;
    // The lists are parsed while reading.
    EXPECT_EQ(copy->ControlName(3), "boxDO");
    // The height list "6795" gives card 1 its height after the load.
    EXPECT_EQ(copy->ControlHeight(1), 6795);
    // Reading restores the index only: the host shows its first card itself.
    auto *restoredPRM = restored.control("boxPRM");
    EXPECT_EQ(QPointF(restoredPRM->Left(), restoredPRM->Top()), QPointF(60, 60));
    // Saving the restored form gives exactly the saved data again.
    EXPECT_EQ(saveForm(restored), design);

    // Values equal to their defaults are left out.
    VxActCtrl fresh(&restored, "fresh");
    forms::PropertyBag bag;
    fresh.writeProperties(bag);
    EXPECT_TRUE(bag.isEmpty()) << bag.names().join(",").toStdString();
    // initializeNew sets the starting values for a newly placed control; the index stays 0.
    fresh.initializeNew();
    EXPECT_EQ(fresh.CardInvisibleLeft(), 4500);
    EXPECT_EQ(fresh.ContainerTop(), 60);
    EXPECT_EQ(fresh.ActiveControl(), 0);
}

TEST_F(CardManagerTest, WritingParsesTheListsAndReadingShowsNothing)
{
    buildWindow(true);
    form->show();
    // Saving brings the parsed lists in step with the texts, as a read does.
    cards->setCTLNames("boxDO;boxSEL");
    cards->setCTLHeight("0;4200");
    forms::PropertyBag bag;
    // Writing parses the stored texts, so card 1 becomes boxDO and card 2 gets height 4200.
    cards->writeProperties(bag);
    EXPECT_EQ(cards->ControlName(1), "boxDO");
    EXPECT_EQ(cards->ControlHeight(2), 4200);

    // Reading another card index at run time neither shows nor moves a card.
    displayChanges.clear();
    const QList<bool> shown = visiblePages();
    const QPointF place(boxPRM->Left(), boxPRM->Top());
    forms::PropertyBag stored(QJsonObject{{"ActiveControl", 3}, {"CTLNames", "boxSEL;boxPRM"}});
    // Reading stores index 3 and parses the names, but it neither switches cards nor fires
    // DisplayChange.
    cards->readProperties(stored);
    EXPECT_EQ(cards->ActiveControl(), 3);
    EXPECT_EQ(cards->ControlName(2), "boxPRM");
    EXPECT_EQ(visiblePages(), shown);
    EXPECT_EQ(QPointF(boxPRM->Left(), boxPRM->Top()), place);
    EXPECT_TRUE(displayChanges.isEmpty());
}

} // namespace
