/*
 * Drives the main window through the MainWindowTest fixture and checks what the user meets. The
 * tests cover the first start, a failed engine start, the wizard's step checks, the mode captions,
 * presets, the batch with its stop and deferred close, and the settings dialog. Message boxes are
 * read from services, which records each prompt, style and title and hands out queued answers.
 * Saved state is read back from the ini file with IniGetString.
 */
#include "app/window/settings_dialog.h"
#include "app/window/tests/window_fixture.h"
#include "common/ini.h"
#include "platform/forms/message_box_codes.h"
#include "platform/forms/option_button.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QTimer>

namespace {

TEST_F(MainWindowTest, FirstStartWritesTheDefaultsAndFillsTheCombos)
{
    // The ini file must not exist yet, so that load takes the first-start path that writes the
    // defaults.
    ASSERT_FALSE(QFileInfo::exists(iniFile()));
    window->load();
    EXPECT_FALSE(window->startupFailed());
    EXPECT_TRUE(services->messageBoxes.isEmpty());
    EXPECT_EQ(window->AppTitle(), "Tamberlo");
    EXPECT_EQ(window->IniFile(), iniFile());
    ASSERT_TRUE(QFileInfo::exists(iniFile()));
    // Each default section must come out with at least one entry.
    for (const char *section : {"Main", "Last", "JPG", "FMT_43", "FMT_32", "FMT_54", "FMT_169"}) {
        QStringList keys, values;
        EXPECT_GT(IniGetSectionEntries(iniFile(), section, keys, values), 0) << section;
    }
    // Each of the four cmbFMT preset lists gets 16 entries.
    for (int index = 0; index < 4; ++index)
        EXPECT_EQ(line("cmbFMT", index)->ListCount(), 16) << index;
    EXPECT_EQ(line("cmbTyp")->ListCount(), 5);
    // The default mode is 3. That is why txtB is captioned "Seitenlänge :" and the height input
    // and its unit are switched off.
    EXPECT_EQ(line("cmbTyp")->List(line("cmbTyp")->ListIndex()), "3 - Quadratisch lange Seite");
    EXPECT_EQ(line("txtB")->Text(), "1024");
    EXPECT_EQ(line("txtB")->Caption(), "Seitenlänge :");
    EXPECT_EQ(line("txtH")->Text(), "768");
    EXPECT_FALSE(line("txtH")->Enabled());
    EXPECT_TRUE(line("txtH")->GreyControl());
    EXPECT_FALSE(find<forms::ComboBox>("cmbFH")->Enabled());
    // Compared with the same value ModeChoiceSetsCaptionsAndEnabledInputs expects when the height
    // is off.
    EXPECT_EQ(find<forms::ComboBox>("cmbFH")->BackColor(), 0x8000000Fu);
    EXPECT_EQ(find<forms::ComboBox>("cmbFB")->Text(), "Pixel");
    EXPECT_EQ(find<forms::ComboBox>("cmbFH")->Text(), "Pixel");
    EXPECT_EQ(window->CurrentStep(), 1);
    EXPECT_EQ(forms::readMember(find("AA"), "ActiveControl").toInt(), 1);
    EXPECT_FALSE(find("cmdZ")->Enabled());
    EXPECT_TRUE(find("cmdW")->Enabled());
    EXPECT_EQ(find<forms::ListView>("lv")->ColumnHeaders().Count(), 4);
}

TEST_F(MainWindowTest, AnEngineThatDoesNotStartEndsTheProgramWithItsMessage)
{
    // The stubbed engine start fails, and load has to end the program with a single message.
    window->setEngineStart([] { return false; });
    window->load();
    EXPECT_TRUE(window->startupFailed());
    ASSERT_EQ(services->messageBoxes.size(), 1);
    EXPECT_EQ(services->messageBoxes.first().prompt, "GDI konnte nicht initialisiert werden !");
    // Style 0 is a plain OK box. The title is the application title.
    EXPECT_EQ(services->messageBoxes.first().style, 0);
    EXPECT_EQ(services->messageBoxes.first().title, "Tamberlo");
}

TEST_F(MainWindowTest, WizardChecksStopWithTheirMessages)
{
    window->load();
    // Weiter with nothing dropped stops in step 1 with an information box titled "Abbruch".
    click("cmdW");
    ASSERT_EQ(services->messageBoxes.size(), 1);
    EXPECT_EQ(services->messageBoxes.last().prompt, "Sie haben keine Quelldateien gewählt !");
    EXPECT_EQ(services->messageBoxes.last().title, "Abbruch");
    EXPECT_EQ(services->messageBoxes.last().style, forms::MsgBoxStyle::Information);
    EXPECT_EQ(window->CurrentStep(), 1);

    // One dropped image gives the singular "1 Bild", and Weiter then moves to step 2 and enables
    // Zurück.
    drop({image("a.jpg", 40, 30)});
    EXPECT_EQ(find<forms::Label>("lblStat")->Caption(), "1 Bild");
    click("cmdW");
    EXPECT_EQ(window->CurrentStep(), 2);
    EXPECT_TRUE(find("cmdZ")->Enabled());

    // -1 leaves no mode selected, which the step-2 check refuses first.
    line("cmbTyp")->setListIndex(-1);
    click("cmdW");
    EXPECT_EQ(services->messageBoxes.last().prompt, "Sie haben keinen Änderungsstil gewählt !");

    // In mode 1 both sizes are empty and the width unit is cleared, so the format check fails. As
    // a side effect it selects "Pixel" in cmbFB.
    line("cmbTyp")->setListIndex(1); // constant height: the width may be empty
    line("txtB")->setText("");
    line("txtH")->setText("");
    find<forms::ComboBox>("cmbFB")->setListIndex(-1);
    click("cmdW");
    EXPECT_EQ(services->messageBoxes.last().prompt,
              "Sie haben ungültige Formatparameter gewählt !");
    EXPECT_EQ(find<forms::ComboBox>("cmbFB")->Text(), "Pixel"); // selected by the check

    line("txtH")->setText("300");
    line("txtDst")->setText("");
    click("cmdW");
    EXPECT_EQ(services->messageBoxes.last().prompt, "Sie haben kein Zielverzeichnis gewählt !");
    EXPECT_EQ(window->CurrentStep(), 2);
    // A failed check writes nothing to the Last section. The "<fehlt>" default comes back only
    // because SFOR is absent.
    EXPECT_EQ(IniGetString(iniFile(), "Last", "SFOR", "<fehlt>"), "<fehlt>");

    // Zurück returns from step 2 to step 1.
    click("cmdZ");
    EXPECT_EQ(window->CurrentStep(), 1);
}

TEST_F(MainWindowTest, ModeChoiceSetsCaptionsAndEnabledInputs)
{
    window->load();
    struct Case
    {
        int mode;
        QString widthCaption;
        bool widthOn;
        bool heightOn;
    };
    // Only mode 3 renames the width to "Seitenlänge". Mode 1 switches the width off, and modes 2
    // and 3 switch the height off.
    for (const Case &c : {Case{0, "Breite :", true, true}, Case{1, "Breite :", false, true},
                          Case{2, "Breite :", true, false}, Case{3, "Seitenlänge :", true, false},
                          Case{4, "Breite :", true, true}}) {
        line("cmbTyp")->setListIndex(c.mode);
        EXPECT_EQ(line("txtB")->Caption(), c.widthCaption) << c.mode;
        EXPECT_EQ(line("txtB")->Enabled(), c.widthOn) << c.mode;
        EXPECT_EQ(line("txtB")->GreyControl(), !c.widthOn) << c.mode;
        EXPECT_EQ(find<forms::ComboBox>("cmbFB")->Enabled(), c.widthOn) << c.mode;
        EXPECT_EQ(line("txtH")->Enabled(), c.heightOn) << c.mode;
        // cmbFH's back colour follows whether the height is on.
        EXPECT_EQ(find<forms::ComboBox>("cmbFH")->BackColor(),
                  c.heightOn ? 0x80000005u : 0x8000000Fu)
            << c.mode;
    }
}

TEST_F(MainWindowTest, APresetSetsBothSizesAndIsUnselectedAgain)
{
    window->load();
    VxLineIn *preset = line("cmbFMT", 0);
    int entry = -1;
    // The preset is found by its text rather than a fixed index. The loop keeps the last match.
    for (int i = 0; i < preset->ListCount(); ++i) {
        if (preset->List(i) == "1024x0768")
            entry = i;
    }
    ASSERT_GE(entry, 0);
    preset->setListIndex(entry);
    EXPECT_EQ(line("txtB")->Text(), "1024");
    EXPECT_EQ(line("txtH")->Text(), "768");
    // The preset list goes back to -1 after applying, so the same preset can be chosen again.
    EXPECT_EQ(preset->ListIndex(), -1);
}

// Brings every batch test to a valid step 2. It drops two 40x30 images, sets mode 0, width "20px"
// and height "15", and sets a destination under the test folder.
class BatchWindowTest : public MainWindowTest
{
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        window->load();
        a = image("a.jpg", 40, 30);
        b = image("b.jpg", 40, 30);
        drop({a, b});
        click("cmdW");
        ASSERT_EQ(window->CurrentStep(), 2);
        line("cmbTyp")->setListIndex(0);
        line("txtB")->setText("20px");
        line("txtH")->setText("15");
        line("txtDst")->setText(folder.filePath("ziel"));
    }

    QString a;
    QString b;
};

TEST_F(BatchWindowTest, TheBatchRunsInsideWeiterAndLeavesItsLines)
{
    // The whole batch runs inside this click and has finished when it returns.
    click("cmdW");
    EXPECT_EQ(window->CurrentStep(), 3);
    EXPECT_FALSE(find("cmdW")->Enabled());
    EXPECT_FALSE(window->isBatchRunning());
    EXPECT_EQ(statusTexts().first(), "Bearbeite 2 Bilder");
    EXPECT_EQ(statusTexts().last(), "Bearbeitung abgeschlossen");
    EXPECT_EQ(statusTexts().count("Bild erfolgreich bearbeitet"), 2);
    EXPECT_TRUE(QFileInfo::exists(folder.filePath("ziel/a.jpg")));
    EXPECT_EQ(window->Caption(), "Tamberlo");
    EXPECT_EQ(find<forms::Label>("lblStat")->Caption(), "2 Bilder");
    // After the run the progress bar is back at 0 but keeps its Max of 2, one per image.
    EXPECT_EQ(find<forms::ProgressBar>("prog")->Value(), 0);
    EXPECT_EQ(find<forms::ProgressBar>("prog")->Max(), 2);
    EXPECT_EQ(forms::readMember(find("picPrev"), "FileName").toString(), "");
    EXPECT_EQ(IniGetString(iniFile(), "Last", "Width", ""), "20px");
    // The width is stored in Last exactly as typed, unit text included.
    EXPECT_EQ(IniGetString(iniFile(), "Last", "Style", ""), "0");

    // A click on a line with a file shows it; a line without one empties the preview.
    auto *lvStat = find<forms::ListView>("lvStat");
    // Item(2) is the status line for a, with its path as Tag. Item(1) carries no file, so clicking
    // it empties the preview.
    forms::ListItem *sourceLine = lvStat->ListItems().Item(2);
    ASSERT_EQ(sourceLine->Tag(), a);
    lvStat->ItemClick.raise(sourceLine);
    EXPECT_EQ(forms::readMember(find("picPrev"), "FileName").toString(), a);
    lvStat->ItemClick.raise(lvStat->ListItems().Item(1));
    EXPECT_EQ(forms::readMember(find("picPrev"), "FileName").toString(), "");

    // Command1 clears the list and goes back to step 1.
    click("Command1");
    EXPECT_EQ(window->CurrentStep(), 1);
    EXPECT_EQ(find<forms::ListView>("lv")->ListItems().Count(), 0);
    EXPECT_EQ(find<forms::Label>("lblStat")->Caption(), "Keine Bilder");
}

TEST_F(BatchWindowTest, AbbruchStopsBetweenImagesAndListCommandsWait)
{
    // The zero-delay timer fires while the batch inside click("cmdW") handles events, so these
    // three actions happen mid-batch.
    QTimer::singleShot(0, window.get(), [this] {
        click("cmdStop");
        click("Command1"); // ignored while the batch runs
        drop({image("c.jpg", 10, 10)});
    });
    click("cmdW");
    EXPECT_TRUE(window->StopRequested());
    // There is no "Bild erfolgreich bearbeitet" line, so the stop was seen before the first image
    // finished.
    EXPECT_EQ(statusTexts(), (QStringList{"Bearbeite 2 Bilder", "Bearbeitung abgebrochen"}));
    EXPECT_EQ(window->CurrentStep(), 3);
    // Both the Command1 click and the drop of c.jpg were ignored during the batch: the list still
    // holds two entries.
    EXPECT_EQ(find<forms::ListView>("lv")->ListItems().Count(), 2);
    EXPECT_EQ(window->Caption(), "Tamberlo");
}

TEST_F(BatchWindowTest, ACloseDuringTheBatchWaitsUntilItHasUnwound)
{
    window->show();
    // The close is requested while the batch is still running.
    QTimer::singleShot(0, window.get(), [this] { window->close(); });
    click("cmdW");
    // The close is held back until the batch has unwound, and it only takes effect on the next
    // event round.
    EXPECT_TRUE(window->isVisible()); // not closed inside the batch
    EXPECT_FALSE(window->isBatchRunning());
    QCoreApplication::processEvents(); // the deferred close
    EXPECT_FALSE(window->isVisible());
    EXPECT_FALSE(window->isBatchRunning());
    // The batch ended without its completion line and without writing b.jpg, and the unload shut
    // the engine down.
    EXPECT_FALSE(statusTexts().contains("Bearbeitung abgeschlossen"));
    EXPECT_FALSE(QFileInfo::exists(folder.filePath("ziel/b.jpg")));
    EXPECT_FALSE(GdipIsStarted()); // shut down by the unload
}

TEST_F(MainWindowTest, SettingsDialogLoadsAsksAndSavesAsTyped)
{
    window->load();
    int shown = 0;
    // The runner stands in for the modal showing and receives the dialog already loaded.
    window->setSettingsDialogRunner([&](SettingsDialog &dialog) {
        ++shown;
        EXPECT_EQ(dialog.ConfigChanged(), 0);
        auto *quality = qobject_cast<VxLineIn *>(dialog.control("txtIni", 5));
        ASSERT_NE(quality, nullptr);
        EXPECT_EQ(quality->Text(), "85");
        EXPECT_EQ(quality->Tag(), "PRZ");
        // Typing raises Change, which marks the dialog as changed.
        quality->setText("90");
        EXPECT_EQ(dialog.ConfigChanged(), 1);
        // The Yes answer is queued before the press, so the save question is answered without user
        // input.
        services->messageBoxAnswers.enqueue(forms::MsgBoxResult::Yes);
        qobject_cast<forms::CommandButton *>(dialog.control("cmdSave"))->setValue(true);
        EXPECT_EQ(dialog.ConfigChanged(), 0);
    });
    click("cmdCFG");
    EXPECT_EQ(shown, 1);
    ASSERT_EQ(services->messageBoxes.size(), 1);
    EXPECT_EQ(services->messageBoxes.last().prompt, "Wollen Sie Ihre Änderungen speichern ?");
    EXPECT_EQ(services->messageBoxes.last().title, "Speichern");
    EXPECT_EQ(services->messageBoxes.last().style,
              forms::MsgBoxStyle::YesNo + forms::MsgBoxStyle::Question);
    // The new quality value lands in JPG/PRZ as typed.
    EXPECT_EQ(IniGetString(iniFile(), "JPG", "PRZ", ""), "90");
}

TEST_F(MainWindowTest, SettingsDialogDeclinedOrUnchangedWritesNothing)
{
    window->load();
    // Built directly, without the main window's runner, so each step can be called by hand.
    SettingsDialog dialog(iniFile());
    ASSERT_TRUE(dialog.isDesignLoaded());
    dialog.load();
    dialog.pressLoadCommand();
    // With nothing changed, the close command hides the dialog without asking.
    qobject_cast<forms::CommandButton *>(dialog.control("cmdAB"))->setValue(true);
    EXPECT_TRUE(services->messageBoxes.isEmpty()); // nothing changed: no question

    auto *interpolation = qobject_cast<VxLineIn *>(dialog.control("txtIni", 6));
    interpolation->setText("3");
    // No is queued for the question that the unload triggers.
    services->messageBoxAnswers.enqueue(forms::MsgBoxResult::No);
    EXPECT_TRUE(dialog.unload());
    EXPECT_EQ(services->messageBoxes.size(), 1);
    // After a No, INT keeps its stored 7 and the flag is cleared all the same.
    EXPECT_EQ(IniGetString(iniFile(), "JPG", "INT", ""), "7");
    EXPECT_EQ(dialog.ConfigChanged(), 0);
}

TEST_F(MainWindowTest, SettingsHelpListsTheCodesOfItsField)
{
    window->load();
    SettingsDialog dialog(iniFile());
    dialog.load();
    auto *smoothing = qobject_cast<VxLineIn *>(dialog.control("txtIni", 7));
    // Field 7's Tag is SMT, so its "?" button lists the five smoothing codes.
    smoothing->ButtonClicked.raise();
    ASSERT_EQ(services->messageBoxes.size(), 1);
    EXPECT_EQ(services->messageBoxes.first().prompt,
              "0 = Default\r\n1 = HighSpeed\r\n2 = HighQuality\r\n3 = None\r\n4 = AntiAlias\r\n");
    EXPECT_EQ(services->messageBoxes.first().title, "GDI Parameterhilfe");
    EXPECT_EQ(services->messageBoxes.first().style, forms::MsgBoxStyle::Information);
    // PRZ has no help text, so its "?" shows no box.
    EXPECT_EQ(SettingsDialog::GdiParamHelpText("PRZ"), "");
}

} // namespace
