// What a user meets in the real windows: fixed window sizes, dialogs on their owner, disabled
// looks, the file list and its preview on the keys, the step-2 size check, the settings
// dialog's range check and the step-1 preview's menu.
#include "app/window/settings_dialog.h"
#include "app/window/tests/window_fixture.h"
#include "common/ini.h"
#include "controls/picture/vx_pict.h"
#include "platform/forms/image_control.h"
#include "platform/forms/message_box_codes.h"
#include "platform/forms/picture_box.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTimer>
#include <QTreeWidget>
#include <QWindow>

namespace {

// Whether a window keeps its size against the user (no resize border, no maximise button), with
// the named controls of its design inside it.
void expectFixedWindow(forms::Form &window, const QStringList &controls)
{
    // Minimum and maximum both equal the current size, so the window cannot be resized.
    EXPECT_EQ(window.minimumSize(), window.size());
    EXPECT_EQ(window.maximumSize(), window.size());
    // CustomizeWindowHint makes Qt use only the title-bar hints that are set, so a missing
    // maximise hint really removes the button.
    EXPECT_TRUE(window.windowFlags().testFlag(Qt::CustomizeWindowHint));
    EXPECT_FALSE(window.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    for (const QString &name : controls) {
        forms::Control *control = window.control(name);
        ASSERT_NE(control, nullptr) << name.toStdString();
        // The control's top-left is mapped into window coordinates. The whole control rectangle
        // must then lie inside the window.
        const QRect placed(control->widget()->mapTo(&window, QPoint(0, 0)),
                           control->widget()->size());
        EXPECT_TRUE(window.rect().contains(placed)) << name.toStdString();
    }
}

TEST_F(MainWindowTest, MainWindowAndSettingsDialogKeepTheSizeOfTheirDesign)
{
    window->load();
    window->show();
    expectFixedWindow(*window, {"cmdZ", "cmdW", "Command1", "cmdCFG", "cmdOK", "lblStat", "lv"});
    // The main window keeps its minimise button, while the dialog has none.
    EXPECT_TRUE(window->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));

    SettingsDialog dialog(iniFile());
    ASSERT_TRUE(dialog.isDesignLoaded());
    dialog.show();
    expectFixedWindow(dialog, {"Frame1", "cmdSave", "cmdAB"});
    EXPECT_FALSE(dialog.windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
}

TEST_F(MainWindowTest, SettingsDialogOpensCentredOnAndOwnedByTheMainWindow)
{
    window->load();
    window->move(20, 30);
    window->show();
    QRect shown;
    QWindow *owner = nullptr;
    bool modal = false;
    // The real run: shown modally; "&Schließen" with nothing changed ends it.
    QTimer::singleShot(0, window.get(), [&] {
        auto *dialog = qobject_cast<SettingsDialog *>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        shown = dialog->frameGeometry();
        // The transient parent is the window the dialog is owned by. Without a native window the
        // owner stays null and the comparison below fails.
        owner = dialog->windowHandle() ? dialog->windowHandle()->transientParent() : nullptr;
        modal = dialog->isModal();
        // Nothing was changed, so cmdAB hides the dialog without a question, which ends the modal
        // run and lets click return.
        qobject_cast<forms::CommandButton *>(dialog->control("cmdAB"))->setValue(true);
    });
    click("cmdCFG");
    EXPECT_TRUE(modal);
    EXPECT_EQ(owner, window->windowHandle());
    ASSERT_TRUE(shown.isValid());
    // Centres are compared within one pixel, which allows for rounding. A width difference of 201
    // pixels, for example, puts the centres half a pixel apart.
    const QPoint offset = shown.center() - window->frameGeometry().center();
    EXPECT_LE(std::abs(offset.x()), 1);
    EXPECT_LE(std::abs(offset.y()), 1);
}

TEST_F(MainWindowTest, DisabledButtonsAndCombosShowGreyedText)
{
    window->load();
    struct Case
    {
        const char *name;
        QPalette::ColorRole textRole;
    };
    // At first start "< Zurück" is disabled, and so is the height unit of mode 3.
    for (const Case &entry : {Case{"cmdZ", QPalette::ButtonText}, Case{"cmbFH", QPalette::Text}}) {
        SCOPED_TRACE(entry.name);
        QWidget *widget = find(entry.name)->widget();
        ASSERT_FALSE(widget->isEnabled());
        const QPalette palette = widget->palette();
        // The disabled text colour must be the application's own and must differ from the active
        // colour. The widget must also currently paint with the Disabled group.
        EXPECT_EQ(palette.color(QPalette::Disabled, entry.textRole),
                  QApplication::palette().color(QPalette::Disabled, entry.textRole));
        EXPECT_NE(palette.color(QPalette::Disabled, entry.textRole),
                  palette.color(QPalette::Active, entry.textRole));
        EXPECT_EQ(palette.currentColorGroup(), QPalette::Disabled);
    }
}

TEST_F(MainWindowTest, ThePreviewFollowsTheSelectionMovedWithTheKeys)
{
    window->load();
    window->show();
    const QString a = image("a.jpg", 40, 30);
    const QString b = image("b.jpg", 30, 40);
    drop({a, b});
    QTreeWidget *tree = find<forms::ListView>("lv")->treeWidget();
    tree->setFocus();
    // Starting on the first item, Down moves to b and Up back to a.
    tree->setCurrentItem(tree->topLevelItem(0));
    const auto press = [tree](int key) {
        QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier);
        // sendEvent delivers the key synchronously, so the preview can be checked right after the
        // call.
        QCoreApplication::sendEvent(tree, &event);
    };
    press(Qt::Key_Down);
    EXPECT_EQ(forms::readMember(find("PRV"), "FileName").toString(), b);
    press(Qt::Key_Up);
    EXPECT_EQ(forms::readMember(find("PRV"), "FileName").toString(), a);
}

TEST_F(MainWindowTest, StepTwoRefusesASizeThatReadsAsNothing)
{
    window->load();
    drop({image("a.jpg", 40, 30)});
    click("cmdW");
    ASSERT_EQ(window->CurrentStep(), 2);
    line("txtDst")->setText(folder.filePath("ziel"));
    struct Case
    {
        int mode;
        QString width;
        QString height;
        QString message; // "" when the step passes
    };
    // The refused values are text, zero, a negative side length and 0.4 as a height. The passing
    // case comes last because it leaves step 2.
    const Case cases[] = {
        {0, "abc", "300", "Sie haben eine ungültige Breite gewählt !"},
        {0, "400", "0", "Sie haben eine ungültige Höhe gewählt !"},
        {3, "-5", "", "Sie haben eine ungültige Seitenlänge gewählt !"},
        {1, "abc", "0.4", "Sie haben eine ungültige Höhe gewählt !"},
        {1, "abc", "300", ""}, // the width is not used by mode 1
    };
    for (const Case &entry : cases) {
        SCOPED_TRACE(entry.width.toStdString() + " / " + entry.height.toStdString());
        line("cmbTyp")->setListIndex(entry.mode);
        line("txtB")->setText(entry.width);
        line("txtH")->setText(entry.height);
        services->messageBoxes.clear();
        // A passing check starts the batch and moves to step 3, so no later case could run after
        // it.
        if (entry.message.isEmpty()) {
            // Passing starts the batch; only the check is looked at here.
            click("cmdW");
            EXPECT_EQ(window->CurrentStep(), 3);
            EXPECT_TRUE(services->messageBoxes.isEmpty());
            continue;
        }
        click("cmdW");
        EXPECT_EQ(window->CurrentStep(), 2);
        ASSERT_EQ(services->messageBoxes.size(), 1);
        EXPECT_EQ(services->messageBoxes.first().prompt, entry.message);
        EXPECT_EQ(services->messageBoxes.first().title, "Abbruch");
        EXPECT_EQ(services->messageBoxes.first().style, forms::MsgBoxStyle::Information);
    }
}

TEST_F(MainWindowTest, SettingsOutOfRangeAreRefusedAndNothingIsWritten)
{
    window->load();
    SettingsDialog dialog(iniFile());
    dialog.load();
    dialog.pressLoadCommand();
    // The field is fetched again on each call, straight from the dialog's design.
    const auto field = [&dialog](int index) {
        return qobject_cast<VxLineIn *>(dialog.control("txtIni", index));
    };
    struct Case
    {
        int index;
        QString value;
        QString message;
    };
    // The refused values are too large, zero, a number followed by letters, one past the top, and
    // below zero. Each message shows the caption without its colon, followed by the field's range.
    const Case refused[] = {
        {5, "85150", "'JPG Kompression in %' muß eine ganze Zahl zwischen 1 und 100 sein !"},
        {5, "0", "'JPG Kompression in %' muß eine ganze Zahl zwischen 1 und 100 sein !"},
        {5, "85abc", "'JPG Kompression in %' muß eine ganze Zahl zwischen 1 und 100 sein !"},
        {6, "8", "'GDI Interpolation' muß eine ganze Zahl zwischen 0 und 7 sein !"},
        {7, "5", "'GDI Smoothing' muß eine ganze Zahl zwischen 0 und 4 sein !"},
        {8, "-1", "'GDI PixelOffset' muß eine ganze Zahl zwischen 0 und 4 sein !"},
        {9, "9", "'GDI CompositingQuality' muß eine ganze Zahl zwischen 0 und 4 sein !"},
    };
    for (const Case &entry : refused) {
        SCOPED_TRACE(entry.value.toStdString());
        // Reloading before each case clears the earlier case's text and the flag, so only one
        // field differs from the ini file.
        dialog.pressLoadCommand();
        field(entry.index)->setText(entry.value);
        services->messageBoxes.clear();
        services->messageBoxAnswers.enqueue(forms::MsgBoxResult::Yes);
        // The dialog is shown so that staying open can be seen. A successful cmdAB would hide it.
        dialog.show();
        qobject_cast<forms::CommandButton *>(dialog.control("cmdAB"))->setValue(true);
        // Two boxes appear: the save question, answered Yes, and then the refusal.
        ASSERT_EQ(services->messageBoxes.size(), 2);
        EXPECT_EQ(services->messageBoxes.last().prompt, entry.message);
        EXPECT_EQ(services->messageBoxes.last().style,
                  forms::MsgBoxStyle::OkOnly + forms::MsgBoxStyle::Exclamation);
        EXPECT_TRUE(dialog.isVisible()); // stays open for the correction
        EXPECT_EQ(dialog.ConfigChanged(), 1);
        // Both the changed flag and the typed text survive the refusal.
        EXPECT_EQ(field(entry.index)->Text(), entry.value);
    }
    // No refused value reached any key. PRZ and CMP still hold their defaults, 85 and 2.
    for (const char *key : {"PRZ", "INT", "SMT", "PXL", "CMP"})
        EXPECT_NE(IniGetString(iniFile(), "JPG", key, ""), "85150") << key;
    EXPECT_EQ(IniGetString(iniFile(), "JPG", "PRZ", ""), "85");
    EXPECT_EQ(IniGetString(iniFile(), "JPG", "CMP", ""), "2");

    // The close box asks too, and a refused save keeps the dialog.
    services->messageBoxAnswers.enqueue(forms::MsgBoxResult::Yes);
    // The close box goes through QueryUnload, which sets cancel after the refusal, so close()
    // returns false.
    EXPECT_FALSE(dialog.close());
    EXPECT_TRUE(dialog.isVisible());

    // Values in range are written as typed; No leaves everything.
    dialog.pressLoadCommand();
    // 100 and 0 are the edges of their ranges and are accepted and written as typed.
    field(5)->setText("100");
    field(6)->setText("0");
    services->messageBoxAnswers.enqueue(forms::MsgBoxResult::Yes);
    qobject_cast<forms::CommandButton *>(dialog.control("cmdSave"))->setValue(true);
    EXPECT_EQ(IniGetString(iniFile(), "JPG", "PRZ", ""), "100");
    EXPECT_EQ(IniGetString(iniFile(), "JPG", "INT", ""), "0");
    // 500 is out of range, but after No there is no check and no write. The dialog hides, and PRZ
    // keeps 100.
    field(5)->setText("500");
    services->messageBoxAnswers.enqueue(forms::MsgBoxResult::No);
    qobject_cast<forms::CommandButton *>(dialog.control("cmdAB"))->setValue(true);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(IniGetString(iniFile(), "JPG", "PRZ", ""), "100");
}

// A right-click on the step-1 preview's picture, the pointer at the same place.
void rightClickPicture(VxPict &viewer)
{
    // The click lands 3 pixels inside the picture's top-left corner, in the coordinates of the
    // viewer's client widget.
    const forms::Image *img = viewer.partImg();
    QWidget *client = viewer.partCont()->hWnd();
    const QPointF at(img->Left() + 3, img->Top() + 3);
    const QPoint screen = client->mapToGlobal(at.toPoint());
    QCursor::setPos(screen);
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        // The press holds the right button, and the release reports no buttons held.
        QMouseEvent event(type, at, QPointF(screen), Qt::RightButton,
                          type == QEvent::MouseButtonPress ? Qt::RightButton : Qt::NoButton,
                          Qt::NoModifier);
        QApplication::sendEvent(client, &event);
    }
}

TEST_F(MainWindowTest, ThePreviewsMenuZoomsAndOffersNoFreeZoomWithoutTheWheel)
{
    window->load();
    window->show();
    auto *preview = find<VxPict>("PRV");
    ASSERT_NE(preview, nullptr);
    // On a card, inside the window: the viewer knows its window.
    EXPECT_EQ(preview->PForm(), window.get());

    drop({image("a.jpg", 40, 30)});
    find<forms::ListView>("lv")->ItemClick.raise(find<forms::ListView>("lv")->ListItems().Item(1));
    ASSERT_EQ(preview->DisplayWidth(), 40); // its natural size
    // The menu answer is queued before the click, so the popup returns entry 4 at once.
    services->popupMenuAnswers.enqueue({4}); // "200 %"
    rightClickPicture(*preview);
    ASSERT_EQ(services->popupMenus.size(), 1);
    const QList<forms::MenuEntry> &entries = services->popupMenus.first().entries;
    // The menu has 17 entries. The last one is disabled because no wheel zoom is offered.
    ASSERT_EQ(entries.size(), 17);
    EXPECT_EQ(entries.at(16).caption, "Freier Zoom");
    EXPECT_FALSE(entries.at(16).enabled);
    EXPECT_TRUE(entries.at(4).enabled);
    // Entry 4 doubles the 40x30 image to 80x60.
    EXPECT_EQ(preview->DisplayWidth(), 80);
    EXPECT_EQ(preview->DisplayHeight(), 60);
}

} // namespace
