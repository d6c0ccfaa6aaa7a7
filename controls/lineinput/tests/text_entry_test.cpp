// VxLineIn's text, its change and click events, the key filter and the focus colours.
#include "line_fixture.h"

#include "platform/forms/combo_box.h"
#include "platform/forms/command_button.h"
#include "platform/forms/label.h"
#include "platform/forms/text_box.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>

namespace {

// Fixture for text-entry tests; adds a helper that feeds key presses straight to an editor widget.
class LineTextEntry : public LineFixture
{
protected:
    // Types one key into the part's editor as the window system would deliver it.
    static void type(QWidget *editor, int key, const QString &text)
    {
        // Only a press is sent, with no release. The text carried in the event is what the editor
        // would insert.
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
        // sendEvent delivers synchronously, so the filter's effect on Text can be checked on the
        // very next line.
        QCoreApplication::sendEvent(editor, &press);
    }
};

// Setting text updates txi, mem and anz as well, yet only one Change is raised. The handler reads
// Text during the raise to prove the new value is already in place.
TEST_F(LineTextEntry, TextReachesEveryPartAndRaisesOneChangeFromTheInputPart)
{
    recordEvents();
    QString seen;
    line->Change.connect([&] { seen = line->Text(); });
    line->setText(QStringLiteral("abc"));
    EXPECT_EQ(events, QStringList{"Change"});
    EXPECT_EQ(seen, QStringLiteral("abc")); // already new when Change is raised
    EXPECT_EQ(line->txi()->Text(), QStringLiteral("abc"));
    EXPECT_EQ(line->mem()->Text(), QStringLiteral("abc"));
    EXPECT_EQ(line->anz()->Caption(), QStringLiteral("abc"));

    events.clear();
    // setTextSilent raises no Change. FireEventChange and SendChangeMsg each raise exactly one,
    // which gives the two expected entries.
    line->setTextSilent(QStringLiteral("still"));
    line->FireEventChange();
    line->SendChangeMsg();
    EXPECT_EQ(events, (QStringList{"Change", "Change"}));
    EXPECT_EQ(line->Text(), QStringLiteral("still"));
}

// Display keeps the text. Under Shape the control's Text reads empty while txt still holds "x".
// Neither style raises Change.
TEST_F(LineTextEntry, DisplayAndShapeStylesRaiseNoChange)
{
    recordEvents();
    line->setControlStyle(LineControlStyle::Display);
    line->setText(QStringLiteral("Anzeige"));
    EXPECT_EQ(line->Text(), QStringLiteral("Anzeige"));
    line->setControlStyle(LineControlStyle::Shape);
    line->setText(QStringLiteral("x"));
    EXPECT_EQ(line->Text(), QString());
    EXPECT_EQ(line->txt()->Text(), QStringLiteral("x"));
    EXPECT_TRUE(events.isEmpty());
}

// Items are sorted, so index 1 is "Breite". Selecting through code and picking as a user both
// raise Change followed by Click.
TEST_F(LineTextEntry, ComboSelectionRaisesChangeThenClickOnce)
{
    line->setControlStyle(LineControlStyle::Combo);
    for (const char *entry : {"Breite", "Höhe", "Anpassen"})
        line->AddItem(QString::fromUtf8(entry));
    recordEvents();
    line->setListIndex(1);
    EXPECT_EQ(events, (QStringList{"Change", "Click"}));
    EXPECT_EQ(line->Text(), QStringLiteral("Breite")); // sorted: Anpassen, Breite, Höhe

    events.clear();
    QComboBox *combo = line->cmb2()->comboBox();
    combo->setCurrentIndex(2);
    // setCurrentIndex never emits QComboBox::activated, so the user's pick is simulated by
    // emitting it by hand after the index is set.
    emit combo->activated(2); // the user's pick
    EXPECT_EQ(events, (QStringList{"Change", "Click"}));
    EXPECT_EQ(line->ListIndex(), 2);
}

// Each case sets a text box style and a mask, types one key, then compares the key seen before
// filtering, the key passed on to KeyPress, and the resulting text. Style 9 with a digit mask
// rejects 8 and accepts 7, style 1 turns "a" into "A", style 11 rejects "x", and styles 16 and -1
// let "x" through unchanged.
TEST_F(LineTextEntry, KeyFilterThroughTheControl)
{
    struct Case
    {
        int textBoxStyle;
        QString mask;
        int key;
        QString typed;
        QString expectedText;
        int16_t expectedKeyAscii;
    };
    const Case cases[] = {
        {9, QStringLiteral("01234567"), Qt::Key_8, QStringLiteral("8"), QString(), 0},
        {9, QStringLiteral("01234567"), Qt::Key_7, QStringLiteral("7"), QStringLiteral("7"), '7'},
        {1, QStringLiteral("*"), Qt::Key_A, QStringLiteral("a"), QStringLiteral("A"), 'A'},
        {11, QStringLiteral("*"), Qt::Key_X, QStringLiteral("x"), QString(), 0},
        {16, QStringLiteral("*"), Qt::Key_X, QStringLiteral("x"), QStringLiteral("x"), 'x'},
        {-1, QStringLiteral("*"), Qt::Key_X, QStringLiteral("x"), QStringLiteral("x"), 'x'},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.textBoxStyle);
        line->setText(QString());
        line->setTextBoxStyle(c.textBoxStyle);
        line->setTextMask(c.mask);
        // The -1 starting values reveal whether a handler never ran. A rejected key reports 0
        // rather than -1.
        int16_t before = -1, after = -1;
        const int first = line->KeyPressBeforeCheck.connect([&](int16_t &k) { before = k; });
        const int second = line->KeyPress.connect([&](int16_t &k) { after = k; });
        type(line->txt()->lineEdit(), c.key, c.typed);
        // Both handlers are disconnected after each case so they do not pile up across loop
        // passes.
        line->KeyPressBeforeCheck.disconnect(first);
        line->KeyPress.disconnect(second);
        EXPECT_EQ(before, int16_t(c.typed.at(0).unicode()));
        EXPECT_EQ(after, c.expectedKeyAscii);
        EXPECT_EQ(line->Text(), c.expectedText);
    }
    // Backspace passes every filter.
    line->setTextBoxStyle(9);
    line->setTextMask(QStringLiteral("7"));
    line->setText(QStringLiteral("77"));
    // The caret goes after the second "7", so Backspace removes that character even though the
    // mask allows only "7".
    line->txt()->setSelStart(2);
    type(line->txt()->lineEdit(), Qt::Key_Backspace, QStringLiteral("\b"));
    EXPECT_EQ(line->Text(), QStringLiteral("7"));
    // An empty mask reads back as "*".
    line->setTextMask(QString());
    EXPECT_EQ(line->TextMask(), QStringLiteral("*"));
}

// Enter presses the button only from the outer text box, only when ButtonClickOnEnter is on, and
// only while the button is shown.
TEST_F(LineTextEntry, EnterPressesTheButtonOnlyFromTheTextBox)
{
    recordEvents();
    line->setCommandStyle(LineCommandStyle::HostAction);
    line->setButtonClickOnEnter(true);
    type(line->txt()->lineEdit(), Qt::Key_Return, QStringLiteral("\r"));
    EXPECT_TRUE(events.contains(QStringLiteral("ButtonClicked")));

    events.clear();
    int16_t seen = -1;
    // Zeroing the key in KeyPressBeforeCheck suppresses the button press, and KeyPress then sees
    // 0.
    const int handler = line->KeyPressBeforeCheck.connect([](int16_t &k) { k = 0; });
    // This handler stays connected for the rest of the test.
    line->KeyPress.connect([&](int16_t &k) { seen = k; });
    type(line->txt()->lineEdit(), Qt::Key_Return, QStringLiteral("\r"));
    EXPECT_TRUE(events.isEmpty());
    EXPECT_EQ(seen, 0);
    line->KeyPressBeforeCheck.disconnect(handler);

    line->setControlStyle(LineControlStyle::InnerBox);
    type(line->txi()->lineEdit(), Qt::Key_Return, QStringLiteral("\r"));
    EXPECT_TRUE(events.isEmpty());

    line->setControlStyle(LineControlStyle::TextBox);
    line->setButtonShow(false);
    type(line->txt()->lineEdit(), Qt::Key_Return, QStringLiteral("\r"));
    EXPECT_TRUE(events.isEmpty());
}

TEST_F(LineTextEntry, MultiValueFieldHidesItsTextUntilFocused)
{
    line->setTextBackColor(0x00FFFF); // yellow
    line->setTextForeColor(0xFF0000); // blue
    line->setBackColor(0x00FF00);
    line->setTextSilent(QStringLiteral("<verschieden>"));
    // The grey state hides the text by giving txt the control's back colour as both its back and
    // fore colour: 0x00FF00 on 0x00FF00.
    line->setMultiStringGrey(true);
    EXPECT_EQ(line->txt()->BackColor(), 0x00FF00u);
    EXPECT_EQ(line->txt()->ForeColor(), 0x00FF00u);
    // TextBackColor is read from txt, so while grey it reports the grey colour, not the 0x00FFFF
    // that was set.
    EXPECT_EQ(line->TextBackColor(), 0x00FF00u); // read from the text box

    int gotFocus = 0;
    line->GotFocusText.connect([&] { ++gotFocus; });
    QFocusEvent in(QEvent::FocusIn, Qt::TabFocusReason);
    // Focus entering txt raises GotFocusText once and shows the stored text colours. Losing focus
    // greys the box again.
    QCoreApplication::sendEvent(line->txt()->lineEdit(), &in);
    EXPECT_EQ(gotFocus, 1);
    EXPECT_EQ(line->txt()->BackColor(), 0x00FFFFu);
    EXPECT_EQ(line->txt()->ForeColor(), 0xFF0000u);
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QCoreApplication::sendEvent(line->txt()->lineEdit(), &out);
    EXPECT_EQ(line->txt()->BackColor(), 0x00FF00u);

    // A change clears the flag at once; the colours wait for the next focus change or layout.
    line->setText(QStringLiteral("neu"));
    // setText clears the flag immediately, but txt keeps its grey until RedrawControl applies the
    // stored colours.
    EXPECT_FALSE(line->MultiStringGrey());
    EXPECT_EQ(line->txt()->BackColor(), 0x00FF00u);
    line->RedrawControl();
    EXPECT_EQ(line->txt()->BackColor(), 0x00FFFFu);
    // The caption label keeps its own colour.
    EXPECT_NE(line->lbl()->ForeColor(), 0xFF0000u);
    // The display label anz takes the text back colour.
    EXPECT_EQ(line->anz()->BackColor(), 0x00FFFFu);
}

TEST_F(LineTextEntry, SelectionAndTextBoxSettingsFollowTheStyle)
{
    line->setControlStyle(LineControlStyle::InnerBox);
    line->setText(QStringLiteral("abcdef"));
    // With "abcdef", a start of 2 and a length of 3 select "cde", and the selection reaches the
    // inner box txi.
    line->setSelStart(2);
    line->setSelLength(3);
    EXPECT_EQ(line->txi()->SelStart(), 2);
    EXPECT_EQ(line->SelText(), QStringLiteral("cde"));
    // Display shows no editable selection, so start, length and text all read as zero or empty.
    line->setControlStyle(LineControlStyle::Display);
    EXPECT_EQ(line->SelStart(), 0);
    EXPECT_EQ(line->SelLength(), 0);
    EXPECT_EQ(line->SelText(), QString());

    // MaxLength, PasswordChar and Locked go to all three text boxes, and Locked also reaches the
    // editable combo cmb0.
    line->setMaxLength(5);
    line->setPasswordChar(QStringLiteral("*"));
    line->setLocked(true);
    for (forms::TextBox *part : {line->txt(), line->txi(), line->mem()}) {
        EXPECT_EQ(part->MaxLength(), 5);
        EXPECT_EQ(part->PasswordChar(), QStringLiteral("*"));
        EXPECT_TRUE(part->Locked());
    }
    EXPECT_TRUE(line->cmb0()->Locked());
    EXPECT_EQ(line->MaxLength(), 5);
}

TEST_F(LineTextEntry, LabelAndButtonMouseEvents)
{
    QStringList seen;
    line->LabelPopMenu.connect([&](int16_t &) { seen.append(QStringLiteral("LabelPopMenu")); });
    line->LabelMouseUp.connect([&](int16_t &, int16_t &, float &, float &) {
        seen.append(QStringLiteral("LabelMouseUp"));
    });
    line->ButtonRightClick.connect([&](int16_t &button, int16_t &, float &, float &) {
        seen.append(QStringLiteral("ButtonRightClick %1").arg(button));
    });
    // 2 is the right-button code and 1 the left; shift 0 means no modifier.
    int16_t right = 2, left = 1, shift = 0;
    float x = 1, y = 1;
    // A right release on the label raises LabelPopMenu and then LabelMouseUp; a left release
    // raises only LabelMouseUp.
    line->lbl()->MouseUp.raise(right, shift, x, y);
    line->lbl()->MouseUp.raise(left, shift, x, y);
    // The button forwards every release as ButtonRightClick, here with button 1.
    line->cmd()->MouseUp.raise(left, shift, x, y);
    EXPECT_EQ(seen,
              (QStringList{"LabelPopMenu", "LabelMouseUp", "LabelMouseUp", "ButtonRightClick 1"}));
}

// With AutoAmbientChanges on, the host's font and fore colour are followed; with it off, its back
// colour is not.
TEST_F(LineTextEntry, AmbientFontIsFollowedOnlyWhenAsked)
{
    QStringList reported;
    form->ControlPropertyChanged.connect(
        [&](forms::Control *, const QString &name) { reported.append(name); });
    forms::Font font;
    font.name = QStringLiteral("DejaVu Serif");
    font.size = 12;
    const uint textColour = line->TextForeColor();
    // One host font change sets the text, button and label fonts together, and the host is told
    // about Font and LabelFont.
    form->setFont(font);
    EXPECT_EQ(line->Font(), font);
    EXPECT_EQ(line->ButtonFont(), font);
    EXPECT_EQ(line->LabelFont(), font);
    EXPECT_TRUE(reported.contains(QStringLiteral("Font")));
    EXPECT_TRUE(reported.contains(QStringLiteral("LabelFont")));
    form->setForeColor(0x0000FF);
    EXPECT_EQ(line->ForeColor(), 0x0000FFu);
    // Following the host's fore colour leaves the text fore colour untouched.
    EXPECT_EQ(line->TextForeColor(), textColour);

    line->setAutoAmbientChanges(false);
    form->setBackColor(0x123456);
    EXPECT_NE(line->BackColor(), 0x123456u);
}

} // namespace
