// VxLineIn's 57 persisted properties through a form file, its new-instance values and its
// button pictures.
#include "line_fixture.h"

#include "controls/lineinput/button_glyphs.h"

#include "platform/forms/check_box.h"
#include "platform/forms/command_button.h"
#include "platform/forms/form_file.h"
#include "platform/forms/image_control.h"
#include "platform/forms/label.h"
#include "platform/forms/property_bag.h"
#include "platform/forms/text_box.h"
#include "platform/testing/property_bag_text.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace {

// Fixture for the persistence tests, built on LineFixture. It adds a helper that reads back what a
// form save keeps for the line and a helper that builds a one-colour picture.
class LinePersistence : public LineFixture
{
protected:
    // The property bag the form file keeps for the control.
    QJsonObject storedProperties() const
    {
        // Saves the whole form and reads only the first entry of "Controls". The tests therefore
        // rely on the line being the first control saved. A form that saves no control gives an
        // empty object, so every key lookup then fails instead of crashing.
        const QJsonArray controls = forms::saveForm(*form).value("Controls").toArray();
        return controls.isEmpty() ? QJsonObject()
                                  : controls.first().toObject().value("Properties").toObject();
    }

    // A 4x3 image filled with one colour, so any pixel read after a round trip must equal that
    // colour, and the checks at (0,0) and (1,1) are both valid.
    static forms::Picture solidPicture(QRgb colour)
    {
        QImage image(4, 3, QImage::Format_ARGB32_Premultiplied);
        image.fill(colour);
        return forms::Picture(image);
    }
};

// A fresh line writes only the six keys that either differ from their read defaults or are written
// unconditionally; all other properties stay out of the bag.
TEST_F(LinePersistence, NewInstanceStoresOnlyWhatDiffersAndWhatIsAlwaysKept)
{
    EXPECT_EQ(line->ButtonWidth(), 26); // 384 twips at 15 twips per pixel
    EXPECT_EQ(line->Caption(), QStringLiteral("Label : "));
    // After new-instance initialisation the editable combo cmb0 is the active one. A restored line
    // gets cmb2 under style 1, or no combo at all.
    EXPECT_EQ(line->activeCombo(), line->cmb0());
    // CTLUseLng starts at 0 and is absent from the stored keys.
    EXPECT_EQ(line->CTLUseLng(), 0);
    // QJsonObject::keys returns the keys sorted, which is why the expected list is alphabetical
    // rather than in write order.
    const QStringList keys = storedProperties().keys();
    EXPECT_EQ(keys, (QStringList{"ButtonFont", "ButtonWidth", "Caption", "Font", "LabelAlignment",
                                 "LabelFont"}));
    // Trailing blanks are trimmed on the way into storage: the in-memory "Label : " becomes "Label
    // :".
    EXPECT_EQ(storedProperties().value("Caption").toString(), QStringLiteral("Label :"));
    EXPECT_EQ(storedProperties().value("LabelAlignment").toInt(), 0);
}

// Sets all 57 stored properties to non-default values, checks the name and JSON type of each
// written key, loads the design into a fresh form, reads every value back, and finally checks that
// saving the copy reproduces the same control data.
TEST_F(LinePersistence, AllPropertiesRoundTripThroughAFormFile)
{
    // The three fonts differ only in bold and italic. If the label, text and button fonts were
    // swapped on reading, the comparisons would fail.
    forms::Font labelFont;
    labelFont.name = QStringLiteral("DejaVu Serif");
    labelFont.size = 11;
    forms::Font textFont = labelFont;
    textFont.bold = true;
    forms::Font buttonFont = labelFont;
    buttonFont.italic = true;

    // Each value is chosen to differ from its read default, so every property produces a key and
    // the count of 57 holds.
    line->setButtonWidth(40);
    line->setLabelWidth(90);
    line->setFixedBlockWidth(1200);
    line->setControlDistance(6);
    line->setTopDistance(4);
    line->setDlgFileType(QStringLiteral("Bilder|PNG"));
    line->setDlgFileExtension(QStringLiteral("jpg|png"));
    line->setDlgOpenCaption(QStringLiteral("Öffnen"));
    line->setDlgSaveCaption(QStringLiteral("Speichern"));
    line->setDlgPathCaption(QStringLiteral("Ordner"));
    line->setButtonShow(false);
    line->setTextBoxStyle(9);
    line->setTextMask(QStringLiteral("0123"));
    line->setControlStyle(LineControlStyle::InnerBox);
    line->setGreyControl(true);
    line->setCommandStyle(LineCommandStyle::Folder);
    line->setPictureType(3);
    line->setAutoAmbientChanges(false);
    line->setDefaultFilename(QStringLiteral("/srv/Vorgabe.txt"));
    line->setAppendOleDDFiles(true);
    line->setAllowDDMultiFiles(true);
    line->setCaption(QStringLiteral("Breite :  "));
    line->setLabelForeColor(0x0000FF);
    line->setLabelFont(labelFont);
    line->setEnabled(false);
    line->setLabelAlignment(2);
    line->setLabelToolTip(QStringLiteral("Hilfe Label"));
    line->setCheckboxShow(true);
    // False is stored because a missing Value key reads back as true, as the defaults test shows.
    line->setValue(false);
    line->setButtonClickOnEnter(true);
    line->setDlgFolderNamesAsis(true);
    line->setText(QStringLiteral("/home/Anna/Bild.JPG"));
    line->setTextForeColor(0xFF0000);
    line->setTextBackColor(0x00FFFF);
    line->setFont(textFont);
    line->setLocked(true);
    line->setPasswordChar(QStringLiteral("#"));
    line->setMaxLength(30);
    line->setTextToolTip(QStringLiteral("Hilfe Text"));
    line->setAlignment(1);
    line->setUseMnemonic(true);
    line->setCTLUseLng(3);
    line->setButtonCaption(QStringLiteral("?"));
    line->setButtonBackColor(0x00FF00);
    line->setButtonFont(buttonFont);
    line->setButtonMaskColor(0xFFFFFF);
    line->setButtonUseMaskColor(false);
    line->setBackColor(0x808080);
    line->setForeColor(0x404040);
    line->setButtonToolTip(QStringLiteral("Hilfe Knopf"));
    // Pictures are written as JSON objects, so only their pixels can be compared after reading.
    line->setButtonPicture(solidPicture(qRgb(10, 20, 30)));
    line->setComboLines(12);
    line->setComboStyle(LineComboStyle::DropDownCombo);
    line->setLeftOffset(16);
    line->setShowImage(true);
    line->setLinePicture(solidPicture(qRgb(200, 100, 50)));
    line->setDlgFolderStyle(LineFolderStyle::NewStyle);

    const QJsonObject stored = storedProperties();
    EXPECT_EQ(stored.size(), 57);
    // Output has one "key type" line per key, in code-unit order. That is why "CTLUseLng" precedes
    // "Caption": 'T' (0x54) sorts before 'a' (0x61). Colours and enum styles are numbers; fonts
    // and pictures are objects.
    EXPECT_EQ(testing_support::keysAndTypes(stored), R"(Alignment number
AllowDDMultiFiles bool
AppendOleDDFiles bool
AutoAmbientChanges bool
BackColor number
ButtonBackColor number
ButtonCaption string
ButtonClickOnEnter bool
ButtonFont object
ButtonMaskColor number
ButtonPicture object
ButtonShow bool
ButtonToolTip string
ButtonUseMaskColor bool
ButtonWidth number
CTLUseLng number
Caption string
CheckboxShow bool
ComboLines number
ComboStyle number
CommandStyle number
ControlDistance number
ControlStyle number
DefaultFilename string
DlgFileExtension string
DlgFileType string
DlgFolderNamesAsis bool
DlgFolderStyle number
DlgOpenCaption string
DlgPathCaption string
DlgSaveCaption string
Enabled bool
FixedBlockWidth number
Font object
ForeColor number
GreyControl bool
LabelAlignment number
LabelFont object
LabelForeColor number
LabelToolTip string
LabelWidth number
LeftOffset number
LinePicture object
Locked bool
MaxLength number
PasswordChar string
PictureType number
ShowImage bool
Text string
TextBackColor number
TextBoxStyle number
TextForeColor number
TextMask string
TextToolTip string
TopDistance number
UseMnemonic bool
Value bool
)");

    // Loads from the same design that is compared at the end, so the final check is a true
    // save-load-save cycle.
    forms::Form loaded;
    QJsonObject design = forms::saveForm(*form);
    QString error;
    ASSERT_TRUE(forms::loadForm(loaded, design, &error)) << error.toStdString();
    // The copy is found under "lin", the name the fixture's line is saved with.
    auto *copy = qobject_cast<VxLineIn *>(loaded.control(QStringLiteral("lin")));
    ASSERT_NE(copy, nullptr);

    EXPECT_EQ(copy->ButtonWidth(), 40);
    EXPECT_EQ(copy->LabelWidth(), 90);
    EXPECT_EQ(copy->FixedBlockWidth(), 1200);
    EXPECT_EQ(copy->ControlDistance(), 6);
    EXPECT_EQ(copy->TopDistance(), 4);
    EXPECT_EQ(copy->DlgFileType(), QStringLiteral("Bilder|PNG"));
    EXPECT_EQ(copy->DlgFileExtension(), QStringLiteral("jpg|png"));
    EXPECT_EQ(copy->DlgOpenCaption(), QStringLiteral("Öffnen"));
    EXPECT_EQ(copy->DlgSaveCaption(), QStringLiteral("Speichern"));
    EXPECT_EQ(copy->DlgPathCaption(), QStringLiteral("Ordner"));
    EXPECT_FALSE(copy->ButtonShow());
    EXPECT_EQ(copy->TextBoxStyle(), 9);
    EXPECT_EQ(copy->TextMask(), QStringLiteral("0123"));
    EXPECT_EQ(copy->ControlStyle(), LineControlStyle::InnerBox);
    EXPECT_TRUE(copy->GreyControl());
    EXPECT_EQ(copy->CommandStyle(), LineCommandStyle::Folder);
    EXPECT_EQ(copy->PictureType(), 3);
    EXPECT_FALSE(copy->AutoAmbientChanges());
    EXPECT_EQ(copy->DefaultFilename(), QStringLiteral("/srv/Vorgabe.txt"));
    EXPECT_TRUE(copy->AppendOleDDFiles());
    EXPECT_TRUE(copy->AllowDDMultiFiles());
    EXPECT_EQ(copy->Caption(), QStringLiteral("Breite :"));
    EXPECT_EQ(copy->LabelForeColor(), 0x0000FFu);
    EXPECT_EQ(copy->LabelFont(), labelFont);
    EXPECT_FALSE(copy->Enabled());
    // A disabled line also disables its inner text box txt, not only its own flag.
    EXPECT_FALSE(copy->txt()->Enabled());
    EXPECT_EQ(copy->LabelAlignment(), 2);
    EXPECT_EQ(copy->LabelToolTip(), QStringLiteral("Hilfe Label"));
    EXPECT_TRUE(copy->CheckboxShow());
    EXPECT_FALSE(copy->Value());
    EXPECT_TRUE(copy->ButtonClickOnEnter());
    EXPECT_TRUE(copy->DlgFolderNamesAsis());
    EXPECT_EQ(copy->Text(), QStringLiteral("/home/Anna/Bild.JPG"));
    EXPECT_EQ(copy->TextForeColor(), 0xFF0000u);
    // TextBackColor is checked on the inner box txi, which receives the text back colour.
    EXPECT_EQ(copy->txi()->BackColor(), 0x00FFFFu);
    EXPECT_EQ(copy->Font(), textFont);
    EXPECT_TRUE(copy->Locked());
    EXPECT_EQ(copy->PasswordChar(), QStringLiteral("#"));
    EXPECT_EQ(copy->MaxLength(), 30);
    EXPECT_EQ(copy->TextToolTip(), QStringLiteral("Hilfe Text"));
    EXPECT_EQ(copy->Alignment(), 1);
    EXPECT_TRUE(copy->UseMnemonic());
    EXPECT_EQ(copy->CTLUseLng(), 3);
    EXPECT_EQ(copy->ButtonCaption(), QStringLiteral("?"));
    EXPECT_EQ(copy->ButtonBackColor(), 0x00FF00u);
    EXPECT_EQ(copy->ButtonFont(), buttonFont);
    EXPECT_EQ(copy->ButtonMaskColor(), 0xFFFFFFu);
    EXPECT_FALSE(copy->ButtonUseMaskColor());
    EXPECT_EQ(copy->BackColor(), 0x808080u);
    EXPECT_EQ(copy->ForeColor(), 0x404040u);
    EXPECT_EQ(copy->ButtonToolTip(), QStringLiteral("Hilfe Knopf"));
    // The picture is one solid colour, so checking a single pixel proves the picture survived the
    // round trip.
    EXPECT_EQ(copy->ButtonPicture().image().pixel(0, 0), qRgb(10, 20, 30));
    EXPECT_EQ(copy->ComboLines(), 12);
    EXPECT_EQ(copy->ComboStyle(), LineComboStyle::DropDownCombo);
    EXPECT_EQ(copy->LeftOffset(), 16);
    EXPECT_TRUE(copy->ShowImage());
    EXPECT_EQ(copy->LinePicture().image().pixel(1, 1), qRgb(200, 100, 50));
    EXPECT_EQ(copy->DlgFolderStyle(), LineFolderStyle::NewStyle);
    // Outside the combo style a restored instance has no combo to work on.
    EXPECT_EQ(copy->activeCombo(), nullptr);

    // Written again, the copy gives the same design data.
    EXPECT_EQ(forms::saveForm(loaded).value("Controls"), design.value("Controls"))
        << QJsonDocument(forms::saveForm(loaded)).toJson().toStdString()
        << QJsonDocument(design).toJson().toStdString();
}

// Missing keys must take their read defaults. Only the caption and the combo style are present in
// this design.
TEST_F(LinePersistence, ReadingWithoutValuesGivesTheDefaults)
{
    forms::Form loaded;
    ASSERT_TRUE(forms::loadForm(loaded, QByteArray(R"({"Controls": [
        {"Type": "VxLineIn", "Name": "lin", "Width": 6000, "Height": 300,
         "Properties": {"Caption": "Name :   ", "ControlStyle": 1}}]})")));
    auto *copy = qobject_cast<VxLineIn *>(loaded.control(QStringLiteral("lin")));
    ASSERT_NE(copy, nullptr);
    // The read default is 32. That is why a new instance, initialised to 26, always writes
    // ButtonWidth.
    EXPECT_EQ(copy->ButtonWidth(), 32);
    EXPECT_EQ(copy->Caption(), QStringLiteral("Name :"));
    // Only the control's Caption is trimmed; the check box keeps the raw text with its three
    // trailing blanks.
    EXPECT_EQ(copy->chk()->Caption(), QStringLiteral("Name :   "));
    EXPECT_EQ(copy->LabelAlignment(), 0);
    EXPECT_EQ(copy->TextBackColor(), 0x80000005u);
    // ControlStyle 1 selects the drop-down list cmb2 as the active combo.
    EXPECT_EQ(copy->activeCombo(), copy->cmb2());
    EXPECT_TRUE(copy->Value());
}

// A label fore colour equal to the host's fore colour is not written. After loading into another
// form, the line takes that form's fore colour instead.
TEST_F(LinePersistence, HostColoursAreNotStoredAndFollowTheNewHost)
{
    form->setForeColor(0x112233);
    line->setLabelForeColor(0x112233);
    EXPECT_FALSE(storedProperties().contains("LabelForeColor"));
    forms::Form other;
    other.setForeColor(0x445566);
    // The second form receives only the control list, so its own fore colour of 0x445566 is the
    // host value the copy must follow.
    QJsonObject controlsOnly;
    controlsOnly.insert("Controls", forms::saveForm(*form).value("Controls"));
    ASSERT_TRUE(forms::loadForm(other, controlsOnly));
    auto *copy = qobject_cast<VxLineIn *>(other.control(QStringLiteral("lin")));
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->LabelForeColor(), 0x445566u);
}

TEST_F(LinePersistence, ButtonGlyphsAndTheMaskColour)
{
    // Type 1 loads a built-in 16x16 glyph into the button. Mask colour use is on by default, so
    // the glyph's background turns transparent.
    line->setPictureType(1);
    const QImage masked = line->cmd()->Picture().image();
    ASSERT_EQ(masked.size(), QSize(16, 16));
    EXPECT_EQ(qAlpha(masked.pixel(0, 0)), 0); // the grey background is see-through
    line->setButtonUseMaskColor(false);
    // With masking switched off, the glyph's own background colour shows at the corner.
    EXPECT_EQ(line->cmd()->Picture().image().pixel(0, 0), LineGlyphBackground);

    line->setPictureType(16); // no such glyph: stored, the button keeps its picture
    EXPECT_EQ(line->PictureType(), 16);
    EXPECT_FALSE(line->cmd()->Picture().isNull());

    // Type 0 clears the glyph, which leaves room for a user picture set through ButtonPicture.
    line->setPictureType(0);
    EXPECT_TRUE(line->cmd()->Picture().isNull());
    line->setButtonPicture(solidPicture(qRgb(1, 2, 3)));
    EXPECT_EQ(line->cmd()->Picture().image().pixel(0, 0), qRgb(1, 2, 3));

    // Checks each of the 15 glyphs for its size and its background corner, and checks that it
    // differs from the next glyph. Type 15 is compared with type 1, so the comparisons wrap
    // around.
    for (int type = 1; type <= 15; ++type) {
        const QImage glyph = LineButtonGlyph(type);
        ASSERT_EQ(glyph.size(), QSize(16, 16));
        EXPECT_EQ(glyph.pixel(0, 0), LineGlyphBackground) << type;
        EXPECT_NE(glyph, LineButtonGlyph(type == 15 ? 1 : type + 1)) << type;
    }
}

// What a newly placed VxLineIn writes, taken from the code before its properties were gathered
// in one place; an init default that disagrees with the write default shows here as a new key.
constexpr const char *newLineInBag = R"({
    "ButtonFont": {
        "Bold": false,
        "Italic": false,
        "Name": "DejaVu Sans",
        "Size": 8.25,
        "Strikethrough": false,
        "Underline": false
    },
    "ButtonWidth": 26,
    "Caption": "Label :",
    "Font": {
        "Bold": false,
        "Italic": false,
        "Name": "DejaVu Sans",
        "Size": 8.25,
        "Strikethrough": false,
        "Underline": false
    },
    "LabelAlignment": 0,
    "LabelFont": {
        "Bold": false,
        "Italic": false,
        "Name": "DejaVu Sans",
        "Size": 8.25,
        "Strikethrough": false,
        "Underline": false
    }
}
)";

// The write defaults of a new instance must equal the fixed text, and reading that bag into an
// uninitialised instance must reproduce the same text when written again.
TEST_F(LinePersistence, NewInstanceWritesTheKnownBagAndReadsItBackUnchanged)
{
    forms::PropertyBag written;
    line->writeProperties(written);
    EXPECT_EQ(testing_support::bagText(written), newLineInBag);

    // Read into an instance that never ran its new-instance defaults, as the form loader does:
    // every absent key takes the read default, which must be the write default again.
    auto *restored = qobject_cast<VxLineIn *>(forms::createControl(
        QStringLiteral("VxLineIn"), nullptr, form.get(), QStringLiteral("restored")));
    ASSERT_NE(restored, nullptr);
    // 400*15 gives a width of 6000, the same Width the hand-written design in the defaults test
    // uses.
    restored->Move(0, 0, 400 * 15, 300);
    restored->readProperties(written);
    forms::PropertyBag rewritten;
    restored->writeProperties(rewritten);
    EXPECT_EQ(testing_support::bagText(rewritten), testing_support::bagText(written));
}

} // namespace

namespace {

TEST_F(LinePersistence, ALineMadeButNotYetInitialisedHoldsTheStoredDefaults)
{
    // What a restore cannot read stays as the line was made; for every value the line keeps in a
    // field of its own that is the stored default, so a line that neither initialised nor read
    // anything saves only what is always kept (the fonts, the caption, the label's alignment),
    // the check box's unchecked state and the text colour, which starts as the window text colour
    // and follows the host only once the line is initialised or read.
    auto *made = qobject_cast<VxLineIn *>(forms::createControl(
        QStringLiteral("VxLineIn"), form.get(), form.get(), QStringLiteral("made")));
    ASSERT_NE(made, nullptr);
    forms::PropertyBag written;
    made->writeProperties(written);
    // Compared with the new-instance bag, ButtonWidth is missing, because the made line already
    // holds the write default. TextForeColor and Value are added.
    EXPECT_EQ(testing_support::keysAndTypes(written.toJson()),
              "ButtonFont object\nCaption string\nFont object\nLabelAlignment number\n"
              "LabelFont object\nTextForeColor number\nValue bool\n");
}

} // namespace
