// VxLineIn's button: its commands, the dialogs with their requests and results, and the check box.
#include "line_fixture.h"

#include "platform/forms/check_box.h"
#include "platform/forms/combo_box.h"
#include "platform/forms/text_box.h"

#include <QDir>
#include <QTemporaryDir>

namespace {

// Every test here starts with the events of the fixture's control being recorded, after the
// control has been created and initialised.
class LineCommands : public LineFixture
{
protected:
    void SetUp() override
    {
        LineFixture::SetUp();
        // Connecting only after the base SetUp keeps whatever initializeNew raises out of the
        // recorded list.
        recordEvents();
    }
};

// With the default command style, a click on a non-empty text clears it and raises Change twice
// inside the framing events; a click on an already empty text raises only the three framing
// events.
TEST_F(LineCommands, ClearTextRaisesTheFramingEventsAndTwoChanges)
{
    line->setText(QStringLiteral("alt"));
    // Drops whatever setText recorded, so only the click's own events are compared.
    events.clear();
    line->DoButtonClick();
    EXPECT_EQ(events, (QStringList{"BeforeButtonClicked", "Change", "AfterButtonClicked", "Change",
                                   "AfterButtonClickedFinished"}));
    EXPECT_EQ(line->Text(), QString());

    events.clear();
    line->DoButtonClick();
    EXPECT_EQ(events, (QStringList{"BeforeButtonClicked", "AfterButtonClicked",
                                   "AfterButtonClickedFinished"}));
}

// HostAction adds ButtonClicked between the framing events; the other cases show when a click runs
// no action, or raises nothing at all.
TEST_F(LineCommands, HostActionAndStylesWithoutAction)
{
    line->setCommandStyle(LineCommandStyle::HostAction);
    line->DoButtonClick();
    EXPECT_EQ(events, (QStringList{"BeforeButtonClicked", "ButtonClicked", "AfterButtonClicked",
                                   "AfterButtonClickedFinished"}));
    const QStringList framing{"BeforeButtonClicked", "AfterButtonClicked",
                              "AfterButtonClickedFinished"};
    events.clear();
    // Style 7 runs no action, so the click raises only the framing events.
    line->setCommandStyle(7);
    line->DoButtonClick();
    EXPECT_EQ(events, framing);

    events.clear();
    // Shape style with a shown button still opens no file dialog, even though the command style
    // asks for one.
    line->setCommandStyle(LineCommandStyle::OpenFile);
    line->setControlStyle(LineControlStyle::Shape);
    line->setButtonShow(true);
    line->DoButtonClick();
    EXPECT_EQ(events, framing);
    EXPECT_TRUE(services->fileDialogRequests.isEmpty());

    // Events are cleared once before both calls, so the empty list shows that two cases each raise
    // nothing: passing false, and clicking while the button is hidden.
    events.clear();
    line->DoButtonClick(false);
    line->setButtonShow(false);
    line->DoButtonClick();
    EXPECT_TRUE(events.isEmpty());
}

// In combo style the default command drops the selection to -1 and empties the text; a Folder
// command there is left to the host through ButtonClicked, and no dialog is requested.
TEST_F(LineCommands, ComboStyleClearsTheSelectionOrLeavesTheActionToTheHost)
{
    line->setControlStyle(LineControlStyle::Combo);
    line->setComboStyle(LineComboStyle::DropDownCombo);
    line->AddItem(QStringLiteral("eins"));
    line->setListIndex(0);
    line->DoButtonClick();
    EXPECT_EQ(line->ListIndex(), -1);
    EXPECT_EQ(line->Text(), QString());

    events.clear();
    line->setCommandStyle(LineCommandStyle::Folder);
    line->DoButtonClick();
    EXPECT_TRUE(events.contains(QStringLiteral("ButtonClicked")));
    EXPECT_TRUE(services->folderDialogRequests.isEmpty());
}

// The text is split at its last "/" into the start folder and the default name, with the letter
// case kept. The form is the owner when no handler names one. The chosen path is written
// unchanged, with Change raised twice.
TEST_F(LineCommands, OpenDialogGetsFolderNameAndTitleAndItsPathIsKeptAsChosen)
{
    line->setCommandStyle(LineCommandStyle::OpenFile);
    line->setText(QStringLiteral("/data/Mixed Case/Start.TXT"));
    // Each queued entry answers one dialog; an empty queue means the dialog was cancelled.
    services->fileDialogAnswers.enqueue({QStringLiteral("/home/Anna/Bilder/IMG_01.JPG")});
    events.clear();
    line->DoButtonClick();
    ASSERT_EQ(services->fileDialogRequests.size(), 1);
    const forms::FileDialogRequest &request = services->fileDialogRequests.first();
    EXPECT_EQ(request.startFolder, QStringLiteral("/data/Mixed Case"));
    EXPECT_EQ(request.defaultName, QStringLiteral("Start.TXT"));
    EXPECT_EQ(request.title, QStringLiteral("Datei öffnen : "));
    EXPECT_EQ(request.owner, form.get());
    EXPECT_EQ(line->Text(), QStringLiteral("/home/Anna/Bilder/IMG_01.JPG"));
    EXPECT_EQ(events.count(QStringLiteral("Change")), 2);
}

// A cancelled Open keeps the default filename as the text. A cancelled Save keeps the bare name it
// started from.
TEST_F(LineCommands, CancelledDialogsKeepTheStartValue)
{
    line->setCommandStyle(LineCommandStyle::OpenFile);
    line->setDefaultFilename(QStringLiteral("/srv/vorlage.txt"));
    line->DoButtonClick(); // no answer queued: cancelled
    EXPECT_EQ(line->Text(), QStringLiteral("/srv/vorlage.txt"));

    line->setCommandStyle(LineCommandStyle::SaveFile);
    line->setText(QStringLiteral("bare.txt"));
    line->DoButtonClick();
    // last() is used because the cancelled Open request is still recorded first.
    const forms::FileDialogRequest &save = services->fileDialogRequests.last();
    EXPECT_EQ(save.title, QStringLiteral("Datei speichern : "));
    // A bare name is both the start folder and the default name.
    EXPECT_EQ(save.defaultName, QStringLiteral("bare.txt"));
    EXPECT_EQ(line->Text(), QStringLiteral("bare.txt"));
}

// An empty OpenFiles caption is replaced by the front end's own title and stored back in
// DlgOpenCaption. A RequestMainForm handler decides the dialog's owner.
TEST_F(LineCommands, EmptyTitlesTakeTheFrontEndsOwnAndTheHostNamesTheOwner)
{
    forms::Form owner;
    // The handler writes through the reference argument; the request's owner then follows that
    // value.
    line->RequestMainForm.connect([&](forms::Form *&frm) { frm = &owner; });
    line->setCommandStyle(LineCommandStyle::OpenFiles);
    line->setDlgOpenCaption(QString());
    line->DoButtonClick();
    EXPECT_EQ(line->DlgOpenCaption(), QStringLiteral("Dateien wählen :"));
    ASSERT_EQ(services->fileDialogRequests.size(), 1);
    EXPECT_EQ(services->fileDialogRequests.first().owner, &owner);
}

// Several answers are joined with "; " in the order returned, e.g. three paths give "a; b; c". A
// single answer is written without a separator.
TEST_F(LineCommands, SeveralChosenFilesAreJoined)
{
    line->setCommandStyle(LineCommandStyle::OpenFiles);
    services->fileDialogAnswers.enqueue(
        {QStringLiteral("/a/Eins.jpg"), QStringLiteral("/a/zwei.JPG"), QStringLiteral("/b/3.png")});
    line->DoButtonClick();
    EXPECT_EQ(line->Text(), QStringLiteral("/a/Eins.jpg; /a/zwei.JPG; /b/3.png"));
    services->fileDialogAnswers.enqueue({QStringLiteral("/a/Eins.jpg")});
    line->DoButtonClick();
    EXPECT_EQ(line->Text(), QStringLiteral("/a/Eins.jpg"));
}

TEST_F(LineCommands, FolderDialogKeepsTheLetterCaseOfLinuxPaths)
{
    // The chosen folder is created under a temporary root with upper-case parts, so the test can
    // check that the result keeps their case.
    QTemporaryDir root;
    const QString chosen = root.path() + QStringLiteral("/DATEN/Fotos");
    ASSERT_TRUE(QDir().mkpath(chosen));
    line->setCommandStyle(LineCommandStyle::Folder);
    line->setDlgFolderStyle(LineFolderStyle::NewStyle);
    line->setText(root.path() + QStringLiteral("/Temp/"));
    services->folderDialogAnswers.enqueue(chosen);
    line->DoButtonClick();
    ASSERT_EQ(services->folderDialogRequests.size(), 1);
    // The trailing "/" of the text is dropped for the start folder, while the chosen folder gets
    // one appended.
    EXPECT_EQ(services->folderDialogRequests.first().startFolder, root.path() + "/Temp");
    EXPECT_EQ(services->folderDialogRequests.first().title,
              QStringLiteral("Wählen Sie ein Verzeichnis :"));
    EXPECT_EQ(line->Text(), chosen + QStringLiteral("/"));

    // Cancelled: the start folder as the front end left it, without its trailing "/".
    line->setText(root.path() + QStringLiteral("/Temp/"));
    // No answer is queued, so this dialog is cancelled.
    line->DoButtonClick();
    EXPECT_EQ(line->Text(), root.path() + QStringLiteral("/Temp"));
}

// CopyText puts the text on the clipboard and leaves the text itself unchanged, so no Change is
// raised.
TEST_F(LineCommands, CopyPutsTheTextOnTheClipboard)
{
    line->setCommandStyle(LineCommandStyle::CopyText);
    line->setText(QStringLiteral("Kopie"));
    events.clear();
    line->DoButtonClick();
    EXPECT_EQ(services->clipboardText(), QStringLiteral("Kopie"));
    EXPECT_EQ(events.count(QStringLiteral("Change")), 0);
}

// A new instance reads as ticked. Clicks only count once the check box is shown, and each counted
// click stores the value and reports it through CheckBoxChanged.
TEST_F(LineCommands, CheckBoxValueAndItsEvent)
{
    QList<bool> states;
    line->CheckBoxChanged.connect([&](bool &state) { states.append(state); });
    EXPECT_TRUE(line->Value()); // a new instance is ticked
    line->DoCheckBoxClick(false);
    EXPECT_TRUE(states.isEmpty()); // no check box shown
    line->setCheckboxShow(true);
    line->DoCheckBoxClick(false);
    EXPECT_FALSE(line->Value());
    line->DoCheckBoxClick(true);
    EXPECT_EQ(states, (QList<bool>{false, true}));
    // After the part is set to 2, the control's Value reads true and the part reads back 1.
    line->chk()->setValue(2);
    states.clear();
    EXPECT_TRUE(line->Value());
    EXPECT_EQ(line->chk()->Value(), 1);
}

} // namespace
