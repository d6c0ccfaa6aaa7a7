// What the controls rely on from the standard controls: notifications for changes made in code,
// exactly one Click per selection, list members.
#include "platform/forms/check_box.h"
#include "platform/forms/combo_box.h"
#include "platform/forms/command_button.h"
#include "platform/forms/form.h"
#include "platform/forms/label.h"
#include "platform/forms/list_box.h"
#include "platform/forms/option_button.h"
#include "platform/forms/progress_bar.h"
#include "platform/forms/text_box.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

namespace {

using namespace forms;

// Tallies of Click and Change events; assigning {} resets them between steps.
struct Counts
{
    int clicks = 0;
    int changes = 0;
};

// Sends only a key press, synchronously through sendEvent, straight to the given widget, so no
// window has to be shown or focused.
void typeKey(QWidget *target, int key, const QString &text)
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(target, &press);
}

// Fixture run once for each combo style in the instantiation list; it builds a three-item combo
// and counts its events.
class ComboTest : public ::testing::TestWithParam<int>
{
protected:
    ComboTest()
        : combo(&form, "cmb")
    {
        // The style is set before any item is added, so the items go into a combo of that style.
        combo.setStyle(GetParam());
        for (const char *item : {"eins", "zwei", "drei"})
            combo.AddItem(item);
        // The handlers capture this, so they update the fixture's counts for as long as the test
        // runs.
        combo.Click.connect([this] { ++counts.clicks; });
        combo.Change.connect([this] { ++counts.changes; });
    }
    // Declared before combo, so the form exists when combo is built with its address, and it is
    // destroyed after combo.
    Form form;
    ComboBox combo;
    Counts counts;
};

TEST_P(ComboTest, AddingLeavesTheListUnselected)
{
    EXPECT_EQ(combo.ListIndex(), -1);
    EXPECT_EQ(combo.ListCount(), 3);
    // NewIndex is the position of the last added item: the third item, unsorted, sits at 2.
    EXPECT_EQ(combo.NewIndex(), 2);
    EXPECT_EQ(counts.clicks, 0);
    EXPECT_EQ(counts.changes, 0);
}

TEST_P(ComboTest, SettingListIndexRaisesOneClickAndNoChange)
{
    combo.setListIndex(1);
    EXPECT_EQ(combo.Text(), "zwei");
    EXPECT_EQ(counts.clicks, 1);
    EXPECT_EQ(counts.changes, 0);
    // Selecting the index that is already selected raises no second Click.
    combo.setListIndex(1);
    EXPECT_EQ(counts.clicks, 1);
    combo.setListIndex(7); // out of range: nothing happens
    EXPECT_EQ(combo.ListIndex(), 1);
}

TEST_P(ComboTest, AUserSelectionRaisesOneClickAndNoChange)
{
    combo.setListIndex(0);
    // The Click from the set-up selection is cleared, so only the key press is counted.
    counts = {};
    typeKey(combo.comboBox(), Qt::Key_Down, QString()); // the user picks the next entry
    EXPECT_EQ(combo.ListIndex(), 1);
    EXPECT_EQ(counts.clicks, 1);
    EXPECT_EQ(counts.changes, 0);
}

// Runs every ComboTest test for style 0 and for style 2.
INSTANTIATE_TEST_SUITE_P(Styles, ComboTest, ::testing::Values(0, 2));

TEST(ComboBox, TypingIntoTheEditPartRaisesChangeOnly)
{
    Form form;
    ComboBox combo(&form, "cmb");
    combo.AddItem("eins");
    Counts counts;
    combo.Click.connect([&] { ++counts.clicks; });
    combo.Change.connect([&] { ++counts.changes; });
    // The default style has a line edit; typing there changes the text without picking an item.
    typeKey(combo.comboBox()->lineEdit(), Qt::Key_Z, "z");
    EXPECT_EQ(combo.Text(), "z");
    EXPECT_EQ(counts.changes, 1);
    EXPECT_EQ(counts.clicks, 0);
    // "z" matches no entry, so nothing is selected.
    EXPECT_EQ(combo.ListIndex(), -1);
}

TEST(ComboBox, SortedListsItemDataAndRemoval)
{
    Form form;
    ComboBox combo(&form, "cmb");
    combo.setSorted(true);
    // Sorting ignores case, so the list ends as apfel, Banane, Birne, Zitrone, and Banane, added
    // last, lands at 1.
    for (const char *item : {"Birne", "apfel", "Zitrone", "Banane"})
        combo.AddItem(item);
    EXPECT_EQ(combo.NewIndex(), 1);
    EXPECT_EQ(combo.List(0), "apfel");
    EXPECT_EQ(combo.List(3), "Zitrone");
    combo.setItemData(2, 99);
    EXPECT_EQ(combo.ItemData(2), 99);
    // ItemData of an index past the end gives 0.
    EXPECT_EQ(combo.ItemData(9), 0);
    combo.setListIndex(2);
    // Removing the selected item leaves no selection.
    combo.RemoveItem(2);
    EXPECT_EQ(combo.ListIndex(), -1);
    EXPECT_EQ(combo.ListCount(), 3);
    combo.Clear();
    EXPECT_EQ(combo.ListCount(), 0);
    // Clear also resets NewIndex to -1.
    EXPECT_EQ(combo.NewIndex(), -1);
}

TEST(ListBox, SelectionByCodeOrUserRaisesOneClick)
{
    Form form;
    ListBox list(&form, "lst");
    list.AddItem("a");
    list.AddItem("b");
    int clicks = 0;
    list.Click.connect([&] { ++clicks; });
    EXPECT_EQ(list.ListIndex(), -1);
    list.setListIndex(1);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(list.Text(), "b");
    list.setItemData(0, 5);
    // ListCount can also be read by name through the Qt property system.
    EXPECT_EQ(list.property("ListCount").toInt(), 2);
    EXPECT_EQ(list.ItemData(0), 5);
}

TEST(CommandButton, SettingValueClicksOnceAndValueReadsFalse)
{
    Form form;
    CommandButton button(&form, "cmd");
    int clicks = 0;
    button.Click.connect([&] { ++clicks; });
    // Setting Value to true by name raises Click once, yet the value reads back false, so each
    // true acts as a single press.
    button.setProperty("Value", true);
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(button.Value());
    button.setValue(false);
    EXPECT_EQ(clicks, 1);
    // The button does not become the default button when it gets focus.
    EXPECT_FALSE(button.pushButton()->autoDefault());
}

// The parameter says whether the text box is multi-line.
class TextBoxTest : public ::testing::TestWithParam<bool>
{
};

TEST_P(TextBoxTest, ChangeIsRaisedForCodeChangesAndSelectionWorks)
{
    Form form;
    TextBox box(&form, "txt");
    box.setMultiLine(GetParam());
    int changes = 0;
    box.Change.connect([&] { ++changes; });
    box.setText("Hallo Welt");
    EXPECT_EQ(changes, 1);
    // Assigning the same text again raises no Change.
    box.setText("Hallo Welt");
    EXPECT_EQ(changes, 1);
    box.setSelStart(6);
    box.setSelLength(4);
    EXPECT_EQ(box.SelText(), "Welt");
    box.setSelText("Erde!");
    EXPECT_EQ(box.Text(), "Hallo Erde!");
    // The caret lands after the inserted text, 6 + 5 = 11, with nothing selected.
    EXPECT_EQ(box.SelStart(), 11);
    EXPECT_EQ(box.SelLength(), 0);
    EXPECT_EQ(changes, 2);
    // The limit binds typing only: the 11 characters already present exceed 5 and stay.
    box.setMaxLength(5);
    box.setSelStart(11);
    typeKey(box.widget(), Qt::Key_X, "x");
    EXPECT_EQ(box.Text(), "Hallo Erde!"); // the user cannot go beyond the limit, the old text stays
    // A MaxLength of 0 removes the limit.
    box.setMaxLength(0);
    typeKey(box.widget(), Qt::Key_X, "x");
    EXPECT_EQ(box.Text(), "Hallo Erde!x");
}

INSTANTIATE_TEST_SUITE_P(SingleAndMultiLine, TextBoxTest, ::testing::Values(false, true));

TEST(TextBox, MultiLineTextHasCrLfLineBreaksCountedAsTwoCharacters)
{
    Form form;
    TextBox box(&form, "mem");
    box.setMultiLine(true);
    box.setText("eins\r\nzwei\ndrei");
    // A lone \n is stored as \r\n too, while the widget itself holds plain \n.
    EXPECT_EQ(box.Text(), "eins\r\nzwei\r\ndrei");
    EXPECT_EQ(box.plainTextEdit()->toPlainText(), "eins\nzwei\ndrei");
    // "eins\r\n" counts as six characters, so position 6 is where "zwei" begins.
    box.setSelStart(6);
    box.setSelLength(4);
    EXPECT_EQ(box.SelText(), "zwei");
    box.setSelText("2\r\n");
    EXPECT_EQ(box.Text(), "eins\r\n2\r\n\r\ndrei");
    // 6 plus the three characters of "2\r\n" gives 9.
    EXPECT_EQ(box.SelStart(), 9);
}

TEST(TextBox, SwitchingToMultiLineKeepsTextAndPlacement)
{
    Form form;
    TextBox box(&form, "txt");
    // At 15 twips per pixel, 150 becomes 10, and 1500 by 750 becomes 100 by 50.
    box.Move(150, 150, 1500, 750);
    box.setText("eins");
    box.setMultiLine(true);
    // After the switch a plain text edit exists, and it has the old text, geometry and parent.
    ASSERT_NE(box.plainTextEdit(), nullptr);
    EXPECT_EQ(box.Text(), "eins");
    EXPECT_EQ(box.widget()->geometry(), QRect(10, 10, 100, 50));
    EXPECT_EQ(box.widget()->parentWidget(), &form);
}

TEST(CheckBox, CodeChangesClickAndUserClicksCycleBetweenZeroAndOne)
{
    Form form;
    CheckBox check(&form, "chk");
    QList<int> seen;
    // Each Click records the value it sees at that moment.
    check.Click.connect([&] { seen.append(check.Value()); });
    // From code, 2 is accepted and raises Click; the two user clicks then go to 1 and to 0, and
    // setting 0 while the value is already 0 raises nothing.
    check.setValue(2);
    check.checkBox()->click();
    check.checkBox()->click();
    check.setValue(0);
    check.setValue(0);
    EXPECT_EQ(seen, (QList<int>{2, 1, 0}));
    check.setValue(1);
    // A user click from 1 goes to 0.
    check.checkBox()->click();
    EXPECT_EQ(check.Value(), 0);
}

TEST(OptionButton, SelectingOneClearsTheOthersOfItsContainer)
{
    Form form;
    // Both buttons share the name opt with indexes 0 and 1, and the form is their container.
    OptionButton first(&form, "opt", 0);
    OptionButton second(&form, "opt", 1);
    QList<int> clicked;
    first.Click.connect([&] { clicked.append(0); });
    second.Click.connect([&] { clicked.append(1); });
    first.setValue(true);
    second.radioButton()->click();
    EXPECT_FALSE(first.Value());
    EXPECT_TRUE(second.Value());
    // Clicking the button that is already selected raises no Click.
    second.radioButton()->click();
    EXPECT_EQ(clicked, (QList<int>{0, 1}));
}

TEST(Label, MnemonicsAndAutoSize)
{
    Form form;
    Label label(&form, "lbl");
    // A single & marks the mnemonic and is dropped; && shows as one &.
    label.setCaption("&Datei && Ordner");
    EXPECT_EQ(label.displayedText(), "Datei & Ordner");
    label.setUseMnemonic(false);
    // Without mnemonics the widget gets the caption unchanged.
    EXPECT_EQ(label.label()->text(), "&Datei && Ordner");
    label.Move(0, 0, 15, 15);
    label.setAutoSize(true);
    // Width is in twips: the sizeHint width times 15, so the label is wider than 20 pixels here.
    EXPECT_GT(label.Width(), 15 * 20.0);
    EXPECT_DOUBLE_EQ(label.Width(), label.widget()->sizeHint().width() * 15.0);
}

} // namespace

namespace {

TEST(ProgressBar, RefusesARangeOrValueThatDoesNotFit)
{
    forms::Form form;
    forms::ProgressBar bar(&form, "prog");
    // The batch's set-up with an empty file list: Max 0 is refused, Value 0 is fine.
    EXPECT_TRUE(bar.setMin(0));
    // Max must stay above Min; with Min 0, a Max of 0 is refused and Max keeps 100.
    EXPECT_FALSE(bar.setMax(0));
    EXPECT_DOUBLE_EQ(bar.Max(), 100.0);
    EXPECT_TRUE(bar.setValue(0));
    EXPECT_TRUE(bar.setMax(8));
    EXPECT_TRUE(bar.setValue(2));
    // Value 2 of the range 0 to 8 is a quarter of the range and reaches the widget as 2500.
    EXPECT_EQ(bar.progressBar()->value(), 2500);
    // 9 is above Max 8 and is refused.
    EXPECT_FALSE(bar.setValue(9));
    bar.setProperty("Value", -1.0); // by name too
    // The -1 is below Min and is refused when set by name as well, so the value stays 2.
    EXPECT_DOUBLE_EQ(bar.Value(), 2.0);
    EXPECT_TRUE(bar.setMax(1)); // a smaller range pulls the value in
    // The value 2 no longer fits in 0 to 1 and is clamped to 1.
    EXPECT_DOUBLE_EQ(bar.Value(), 1.0);
    EXPECT_EQ(forms::controlTypeName(&bar), "ProgressBar");
}

} // namespace

// Colours set on a control are its enabled looks; a disabled control shows the desktop's greyed
// text whatever fore colour it was given, and keeps its back colour.
TEST(DisabledLooks, TextGreysWhereverColoursAreSet)
{
    Form form;
    CommandButton button(&form, "cmd");
    ComboBox combo(&form, "cmb");
    combo.setBackColor(0x8000000Fu);
    Label label(&form, "lbl");
    label.setForeColor(0x0000FFu);
    CheckBox check(&form, "chk");
    check.setForeColor(0x00FF00u);

    // The application palette is the reference for the disabled text colour.
    const QPalette desktop = QApplication::palette();
    struct Case
    {
        const char *name;
        QWidget *widget;
        QPalette::ColorRole textRole;
    };
    // The text role of each control: the button caption, the combo's edit text, and the label and
    // check box text.
    for (const Case &entry : {Case{"button", button.widget(), QPalette::ButtonText},
                              Case{"combo", combo.widget(), QPalette::Text},
                              Case{"label", label.widget(), QPalette::WindowText},
                              Case{"check", check.widget(), QPalette::WindowText}}) {
        SCOPED_TRACE(entry.name);
        ASSERT_NE(entry.widget, nullptr);
        const QPalette palette = entry.widget->palette();
        // The disabled text colour equals the desktop's and differs from the active one, whether
        // or not a fore colour was set.
        EXPECT_EQ(palette.color(QPalette::Disabled, entry.textRole),
                  desktop.color(QPalette::Disabled, entry.textRole));
        EXPECT_NE(palette.color(QPalette::Disabled, entry.textRole),
                  palette.color(QPalette::Active, entry.textRole));
    }
    // 0x0000FF gives red, because red is the low byte.
    EXPECT_EQ(label.widget()->palette().color(QPalette::Active, QPalette::WindowText),
              QColor(255, 0, 0));
    // The back colour is the same in both states.
    EXPECT_EQ(combo.widget()->palette().color(QPalette::Disabled, QPalette::Button),
              combo.widget()->palette().color(QPalette::Active, QPalette::Button));
}
