// Menus, clipboard and pointer through the services; colours; the German translations; yielding
// handlers.
#include "platform/forms/command_button.h"
#include "platform/forms/do_events.h"
#include "platform/forms/fake_services.h"
#include "platform/forms/form.h"
#include "platform/forms/german_translations.h"
#include "platform/forms/menu.h"
#include "platform/forms/message_box_codes.h"
#include "platform/forms/ole_color_translation.h"
#include "platform/forms/qt_services.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

using namespace forms;

// Builds a popup of four entries sharing one name with indices 0, 10, 20 and 30. The third is a
// separator, and a submenu "Mehr" holds "Tief". Each click records its index, or 99 for "Tief".
class PopupMenuTest : public ::testing::Test
{
protected:
    PopupMenuTest()
        : pop(&form, nullptr, "mnuPop", 0)
    {
        const char *captions[] = {"Automatisch", "Einpassen", "-", "200 %"};
        for (int i = 0; i < 4; ++i) {
            entries[i] = new Menu(&form, &pop, "mnuSiz", i * 10);
            entries[i]->setCaption(captions[i]);
            entries[i]->Click.connect([this, i] { clicked.append(i * 10); });
        }
        entries[1]->setChecked(true);
        sub = new Menu(&form, &pop, "mnuMore");
        sub->setCaption("Mehr");
        deep = new Menu(&form, sub, "mnuDeep");
        deep->setCaption("Tief");
        deep->Click.connect([this] { clicked.append(99); });
    }
    // Declared first, so it is constructed before the form and menus and destroyed after them.
    ScopedServices<FakeServices> fake;
    Form form;
    Menu pop;
    Menu *entries[4];
    Menu *sub;
    Menu *deep;
    QList<int> clicked;
};

TEST_F(PopupMenuTest, TheServiceSeesTheEntriesAndThePickRaisesItsClick)
{
    // An answer is a path of positions. {1} picks the second entry, whose index is 10.
    fake->popupMenuAnswers.enqueue({1});
    form.popupMenu(&pop);
    ASSERT_EQ(fake->popupMenus.size(), 1);
    const PopupMenuRequest &request = fake->popupMenus.first();
    EXPECT_EQ(request.owner, &form);
    // Five entries: the four items plus the submenu at position 4.
    ASSERT_EQ(request.entries.size(), 5);
    EXPECT_EQ(request.entries.at(1).caption, "Einpassen");
    EXPECT_TRUE(request.entries.at(1).checked);
    EXPECT_EQ(request.entries.at(4).children.first().caption, "Tief");
    EXPECT_EQ(clicked, QList<int>{10});

    // The path {4, 0} goes into the submenu and picks its first child. popup returns that menu and
    // raises its Click.
    fake->popupMenuAnswers.enqueue({4, 0});
    EXPECT_EQ(pop.popup(&form, {}), deep);
    EXPECT_EQ(clicked, (QList<int>{10, 99}));
}

TEST_F(PopupMenuTest, NothingPickedASeparatorOrADisabledEntryRaisesNothing)
{
    entries[3]->setEnabled(false);
    // The four answers pick nothing, the separator, the disabled entry and a position past the
    // end. None of them raises a click, but the service is still asked each time.
    fake->popupMenuAnswers.enqueue({});
    fake->popupMenuAnswers.enqueue({2});
    fake->popupMenuAnswers.enqueue({3});
    fake->popupMenuAnswers.enqueue({7});
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(pop.popup(&form, {}), nullptr);
    EXPECT_TRUE(clicked.isEmpty());
    EXPECT_EQ(fake->popupMenus.size(), 4);
}

TEST(FakeServices, ClipboardAndPointerAreRecorded)
{
    ScopedServices<FakeServices> fake;
    services().setClipboardText("Pfad");
    EXPECT_EQ(services().clipboardText(), "Pfad");
    services().setClipboardImage(QImage(2, 2, QImage::Format_RGB32));
    EXPECT_EQ(fake->clipboardImage.size(), QSize(2, 2));
    services().clearClipboard();
    EXPECT_TRUE(services().clipboardText().isEmpty());
    EXPECT_TRUE(fake->clipboardImage.isNull());
    const int previous = services().mousePointer();
    services().setMousePointer(11);
    services().setMousePointer(previous);
    // The history also records the restore to the previous pointer, which starts at 0 here.
    EXPECT_EQ(fake->mousePointerHistory, (QList<int>{11, 0}));
}

TEST(QtServices, PointerOverridesDoNotPileUp)
{
    QtServices qt;
    qt.setMousePointer(11);
    qt.setMousePointer(13);
    // After 11 and then 13, the override shows 13. One call with 0 then removes it entirely, so
    // the overrides replace each other instead of stacking.
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::BusyCursor);
    qt.setMousePointer(0);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST(QtServices, AMessageBoxIsWideEnoughForItsTitle)
{
    QtServices qt;
    const QString title = QStringLiteral("GDI Parameterhilfe mit einem recht langen Titel");
    int width = 0;
    QFont titleFont;
    QString shownTitle;
    // The box is modal, so the check runs from a zero timer inside its event loop and ends the box
    // by clicking OK.
    QTimer::singleShot(0, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        width = box->width();
        shownTitle = box->windowTitle();
        titleFont = box->font();
        box->button(QMessageBox::Ok)->click();
    });
    EXPECT_EQ(qt.messageBox(QStringLiteral("0 = Default"), MsgBoxStyle::Information, title),
              MsgBoxResult::Ok);
    EXPECT_EQ(shownTitle, title);
    titleFont.setBold(true);
    // The box must be wider than the title set in bold, plus 100 pixels.
    EXPECT_GT(width, QFontMetrics(titleFont).horizontalAdvance(title) + 100);
}

TEST(OleColors, SystemColorsGoThroughTheServicesTable)
{
    ScopedServices<FakeServices> fake;
    // Plain RGB passes unchanged. A high byte of 0x80 takes the low byte as a system colour index,
    // so 0x8000000F is index 15. Other high bytes, a nonzero middle byte or an unknown index all
    // fail.
    EXPECT_EQ(oleColorToRgb(0x00336699u), 0x336699u);
    EXPECT_EQ(oleColorToRgb(0x8000000Fu), 0xC0C0C0u); // button face
    EXPECT_EQ(oleColorToRgb(0x80000005u), 0xFFFFFFu); // window
    fake->setSystemColor(15, 0x123456);
    EXPECT_EQ(oleColorToRgb(0x8000000Fu), 0x123456u);
    EXPECT_EQ(oleColorToRgb(0x8000001Fu), std::nullopt); // no system colour 31
    EXPECT_EQ(oleColorToRgb(0x01000000u), std::nullopt); // another high byte
    EXPECT_EQ(oleColorToRgb(0x80010005u), std::nullopt);
    // OLE keeps red in the low byte, Qt in the high one; the conversion swaps them both ways.
    EXPECT_EQ(oleColorToQColor(0x000000FFu), QColor(255, 0, 0));
    EXPECT_EQ(qColorToOleColor(QColor(0, 0, 255)), 0xFF0000u);
}

TEST(GermanTranslations, StandardButtonsSpeakGerman)
{
    ASSERT_TRUE(installGermanTranslations(*QCoreApplication::instance()));
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), "Abbrechen");
}

TEST(MessageBoxFake, BoxesAreRecordedAndNeverBlock)
{
    ScopedServices<FakeServices> fake;
    // The queued answer goes to the first box. The second box finds the queue empty and answers
    // Ok.
    fake->messageBoxAnswers.enqueue(MsgBoxResult::No);
    EXPECT_EQ(MsgBox("Wollen Sie Ihre Änderungen speichern ?", MsgBoxStyle::YesNo),
              MsgBoxResult::No);
    EXPECT_EQ(MsgBox("Fehler", MsgBoxStyle::Critical, "VxCont"), MsgBoxResult::Ok);
    ASSERT_EQ(fake->messageBoxes.size(), 2);
    EXPECT_EQ(fake->messageBoxes.at(1).title, "VxCont");
}

TEST(YieldingHandlers, ACloseRequestWhileBusyWaitsUntilTheHandlerHasUnwound)
{
    QPointer<Form> form = new Form;
    // Closing the form deletes it, which the QPointer then shows as null.
    form->setAttribute(Qt::WA_DeleteOnClose);
    auto *button = new CommandButton(form.data(), "cmdStart");
    form->show();
    QList<QString> log;
    bool busy = false;
    // BusyGuard refuses the queued second click while the first still runs, and BusyScope defers
    // the queued close. Both timers fire during the first DoEventsAndCheck, so the refusal is
    // logged before "image 0".
    button->Click.connect([&, button] {
        BusyGuard guard(busy);
        if (guard.isReentry()) {
            log.append("re-entry refused");
            return;
        }
        QPointer<Form> window(form);
        Form::BusyScope scope(window.data());
        QTimer::singleShot(0, button, [button] { button->pushButton()->click(); });
        QTimer::singleShot(0, window.data(), [window] { window->close(); });
        for (int image = 0; image < 3; ++image) {
            // Returns false once the window is gone, and the handler must then stop touching it.
            if (!DoEventsAndCheck(window))
                return;
            log.append(QStringLiteral("image %1").arg(image));
        }
        EXPECT_TRUE(window->isVisible()); // still there: its close is deferred
        EXPECT_TRUE(window->isCloseDeferred());
    });
    button->setValue(true);
    EXPECT_EQ(log, (QList<QString>{"re-entry refused", "image 0", "image 1", "image 2"}));
    ASSERT_FALSE(form.isNull());
    // Deleting a closed form needs DeferredDelete events dispatched; up to ten rounds allow for
    // that.
    for (int round = 0; round < 10 && form; ++round) {
        DoEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    EXPECT_TRUE(form.isNull()); // closed and deleted once the handler was done
}

TEST(YieldingHandlers, AWindowDeletedWhileAHandlerYieldsIsNotTouchedAgain)
{
    QPointer<Form> form = new Form;
    auto *button = new CommandButton(form.data(), "cmd");
    int afterYield = 0;
    int laterHandlers = 0;
    button->Click.connect([&] {
        QPointer<Form> window(form);
        // Deletes the window, and the button with it, during the handler's yield.
        QTimer::singleShot(0, [window] { delete window.data(); });
        if (!DoEventsAndCheck(window))
            return;
        ++afterYield;
    });
    button->Click.connect([&] { ++laterHandlers; });
    button->setValue(true); // raises Click, which deletes the button with its window
    EXPECT_TRUE(form.isNull());
    EXPECT_EQ(afterYield, 0);
    // With the button gone, the remaining Click handlers are not called either.
    EXPECT_EQ(laterHandlers, 0);
}

} // namespace
