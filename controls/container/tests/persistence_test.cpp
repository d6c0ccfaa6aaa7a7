// VxCont's design data: defaults, the legacy bar entry, and the round trip through a form file.
#include "vx_cont_fixture.h"

#include "platform/forms/form_file.h"
#include "platform/forms/image_control.h"
#include "platform/forms/label.h"
#include "platform/forms/picture_box.h"
#include "platform/forms/property_bag.h"
#include "platform/forms/shape_control.h"
#include "platform/testing/property_bag_text.h"
#include "platform/testing/test_support.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace {

// PersistenceTest rebuilds a panel from a property bag on a separate designer form and captures
// the bag a panel writes, so saving and loading can be checked against each other.
class PersistenceTest : public VxContTest
{
protected:
    // A panel restored from a bag on a fresh designer window.
    VxCont *restore(const QJsonObject &properties)
    {
        // Each call replaces the previous form and with it any panel an earlier call returned, so
        // every result must be used before the next restore.
        restored = std::make_unique<forms::Form>();
        // Design mode is set so that the range messages of the setters would appear here;
        // StoredValuesSkipTheRangeChecks relies on this to show that reading a bag raises none.
        restored->setUserMode(false);
        // A form description in the JSON layout that loadForm reads: Type selects the control
        // class and Properties is the bag given to the panel.
        QJsonObject control{{"Type", "VxCont"},
                            {"Name", "cnt"},
                            {"Width", 3000},
                            {"Height", 1500},
                            {"Properties", properties}};
        QJsonObject design{{"Form", QJsonObject{{"Name", "frm"}}},
                           {"Controls", QJsonArray{control}}};
        QString error;
        EXPECT_TRUE(forms::loadForm(*restored, design, &error)) << error.toStdString();
        // This is null when loading failed or the control is not a VxCont, which is why the tests
        // assert the pointer before using it.
        return qobject_cast<VxCont *>(restored->control("cnt"));
    }

    // Writes the panel's current properties into a fresh bag; the tests below show that only
    // values which differ from their defaults become entries.
    static forms::PropertyBag bagOf(const VxCont &control)
    {
        forms::PropertyBag bag;
        control.writeProperties(bag);
        return bag;
    }

    std::unique_ptr<forms::Form> restored;
};

TEST_F(PersistenceTest, AnEmptyBagGivesTheDefaultsOfANewPanel)
{
    VxCont *panel = restore({});
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->ControlStyle(), 0);
    EXPECT_TRUE(panel->FrameOuter());
    EXPECT_EQ(panel->FrameWidth(), 4);
    EXPECT_EQ(panel->Alignment(), 2);
    EXPECT_EQ(panel->AlignmentVertical(), 1);
    EXPECT_EQ(panel->BackColor(), 0x8000000Fu);
    EXPECT_EQ(panel->FloodColor(), 0x80000002u);
    EXPECT_EQ(panel->ShadowColor(), 0x80000010u);
    EXPECT_EQ(panel->CAColor(), 0xFFFFFFu);
    EXPECT_EQ(panel->RasterFaktor(), 1.7f);
    EXPECT_EQ(panel->DesignIndexDisplayStyle(), 1);
    EXPECT_EQ(panel->CTLUseLng(), 1);
    EXPECT_EQ(panel->ForeColorText(), 0x80000012u);
    EXPECT_EQ(panel->FontText(), restored->Font());
    EXPECT_EQ(panel->Font(), restored->Font());
    EXPECT_TRUE(panel->Picture().isNull());
    // An empty bag must produce every default of a panel placed new, including the fonts taken
    // over from the form and an empty picture.
    EXPECT_TRUE(panel->hasBorderLines());
    // The same values as InitProperties gives.
    EXPECT_EQ(bagOf(*panel).toJson(), bagOf(*cont).toJson());
}

TEST_F(PersistenceTest, TheFirstSaveOfANewPanelHoldsItsSeparatorOffset)
{
    const QJsonObject saved = bagOf(*cont).toJson();
    // The single-precision factor differs from its double default and is always written.
    EXPECT_EQ(saved, (QJsonObject{{"SeperatorOffset", 5}, {"RasterFaktor", double(1.7f)}}));
}

TEST_F(PersistenceTest, LegacyFloodTypeChoosesTheStyleAndIsNotWrittenAgain)
{
    // When a FloodType entry is present it decides the style even over a stored ControlStyle: 1
    // gives FloodPercent, 2 FloodMinMax, and 0 gives style 0 although ControlStyle says 5.
    VxCont *panel = restore({{"FloodType", 1}, {"ControlStyle", 0}});
    EXPECT_EQ(panel->ControlStyle(), ContControlStyle::FloodPercent);
    const QJsonObject saved = bagOf(*panel).toJson();
    EXPECT_EQ(saved.value("ControlStyle").toInt(), 3);
    // The style is saved under ControlStyle as 3, and the legacy entry is dropped, so a panel
    // saved again loads without it.
    EXPECT_FALSE(saved.contains("FloodType"));
    EXPECT_EQ(restore({{"FloodType", 2}})->ControlStyle(), ContControlStyle::FloodMinMax);
    EXPECT_EQ(restore({{"FloodType", 0}, {"ControlStyle", 5}})->ControlStyle(), 0);
    EXPECT_EQ(restore({{"ControlStyle", 5}})->ControlStyle(), 5);
}

TEST_F(PersistenceTest, OneEntryReachesEveryPartThatShowsIt)
{
    VxCont *panel =
        restore({{"BackColor", 0x00FF00}, {"ShadowColor", 0x0000FF}, {"ToolTip", "Tipp"}});
    EXPECT_EQ(panel->BackColor(), 0x00FF00u);
    EXPECT_EQ(panel->floodPart()->BackColor(), 0x00FF00u);
    EXPECT_EQ(panel->frameCaptionPart()->BackColor(), 0x00FF00u);
    EXPECT_EQ(panel->bottomShadowPart()->FillColor(), 0x0000FFu);
    EXPECT_EQ(panel->rightShadowPart()->FillColor(), 0x0000FFu);
    EXPECT_EQ(panel->captionPart()->ToolTipText(), "Tipp");
    EXPECT_EQ(panel->infoPicturePart()->ToolTipText(), "Tipp");
}

TEST_F(PersistenceTest, StoredValuesSkipTheRangeChecks)
{
    // Values read from a bag bypass the range checks: FrameWidth 40 and BorderWidth 20 are kept
    // and no message is shown.
    VxCont *panel = restore({{"FrameWidth", 40}, {"BorderWidth", 20}});
    EXPECT_EQ(panel->FrameWidth(), 40);
    EXPECT_EQ(panel->BorderWidth(), 20);
    EXPECT_EQ(messageCount(), 0);
    int32_t width = 40;
    panel->setFrameWidth(width);
    // The setter does check in design mode, so 40 is replaced by FrameWidth's replacement value 4.
    EXPECT_EQ(panel->FrameWidth(), 4);
    // An entry of the wrong type is skipped; the default stays.
    EXPECT_EQ(restore({{"ShadowSize", "viel"}})->ShadowSize(), 6);
}

TEST_F(PersistenceTest, MinMaxBarSavesItsComputedPercent)
{
    cont->setControlStyle(ContControlStyle::FloodMinMax);
    int32_t max = 8;
    cont->setMax(max);
    int32_t value = 2;
    cont->setValue(value);
    // In FloodMinMax style the saved percent is computed from the range: (2 − 0) / (8 − 0) × 100 =
    // 25, with Min left at its default 0.
    EXPECT_EQ(bagOf(*cont).toJson().value("FloodPercent").toInt(), 25);
}

TEST_F(PersistenceTest, RoundTripThroughAFormFile)
{
    // A one-colour 8×4 image, so the loaded picture can be checked by a single pixel and its
    // width.
    QImage image(8, 4, QImage::Format_RGB32);
    image.fill(qRgb(10, 20, 30));
    forms::Picture picture(image);
    QString text;
    // Setters that check a range take their argument by reference and may write a replacement into
    // it, so int and text values are passed through these variables rather than as literals.
    int32_t number = 0;
    bool flag = false;

    cont->setControlStyle(ContControlStyle::ProgramInfo);
    flag = false;
    cont->setFrameInner(flag);
    cont->setFrameOuter(flag);
    number = 9;
    cont->setFrameWidth(number);
    cont->setBorderStyle(16);
    number = 2;
    cont->setBorderWidth(number);
    number = 3;
    cont->setOuterOffset(number);
    cont->setLightBorders(true);
    cont->setCaption(text = "Schritt 1");
    cont->setCaptionStored(text = "gemerkt");
    cont->setAlignment(1);
    forms::Font font;
    font.name = "DejaVu Serif";
    font.size = 11;
    font.bold = true;
    cont->setFont(font);
    cont->setFontFlood(font);
    cont->setFontFrame(font);
    cont->setFontText(font);
    cont->setForeColor(0x112233);
    cont->setAlignmentVertical(2);
    number = 30;
    cont->setMax(number);
    number = 5;
    cont->setMin(number);
    number = 20;
    cont->setValue(number);
    cont->setEnabled(false);
    cont->setFloodColor(0x00AA00);
    cont->setBackColor(0xDDEEFF);
    cont->setFloodBarType(2);
    cont->setWordWrap(false);
    cont->setUseMnemonic(true);
    cont->setWindowColor(0x123456);
    cont->setShadowColor(0x654321);
    number = 4;
    cont->setShadowOffset(number);
    number = 8;
    cont->setShadowSize(number);
    number = 0;
    cont->setBackStyle(number);
    cont->setCaptionFrame(text = "Rahmen");
    cont->setFrameForeColor(0x0000FF);
    cont->setShowBorderShape(true);
    number = 6;
    cont->setTopOffset(number);
    number = 50;
    cont->setWorkHeight(number);
    cont->setPicture(picture);
    cont->setToolTip("Tipp");
    cont->setCaptionText("Programminfo");
    cont->setForeColorText(0x00FFFF);
    number = 17;
    cont->setSeperatorOffset(number);
    number = 3;
    cont->setRasterDistance(number);
    float factor = 2.5f;
    cont->setRasterFaktor(factor);
    cont->setCABorderStyle(true);
    cont->setCABorderColor(0x0F0F0F);
    cont->setCAColor(0xF0F0F0);
    number = 3;
    cont->setDesignIndexDisplayStyle(number);
    number = 2;
    cont->setFloodOffset(number);
    forms::Picture back = picture;
    cont->setPictureBack(back);
    forms::Picture flood = picture;
    cont->setFloodBackImage(flood);
    number = 0;
    cont->setCTLUseLng(number);

    const QJsonObject bag = bagOf(*cont).toJson();
    // Every entry but "FloodPercent" (0 in style 2, the default) differs from its default.
    EXPECT_EQ(bag.size(), 51) << QJsonDocument(bag).toJson().toStdString();
    // The listing is sorted by character code, which puts upper-case CTLUseLng ahead of Caption; a
    // new property needs its line at its sorted place in this listing.
    EXPECT_EQ(testing_support::keysAndTypes(bag), R"(Alignment number
AlignmentVertical number
BackColor number
BackStyle number
BorderStyle number
BorderWidth number
CABorderColor number
CABorderStyle bool
CAColor number
CTLUseLng number
Caption string
CaptionFrame string
CaptionStored string
CaptionText string
ControlStyle number
DesignIndexDisplayStyle number
Enabled bool
FloodBackImage object
FloodBarType number
FloodColor number
FloodOffset number
Font object
FontFlood object
FontFrame object
FontText object
ForeColor number
ForeColorText number
FrameForeColor number
FrameInner bool
FrameOuter bool
FrameWidth number
LightBorders bool
Max number
Min number
OuterOffset number
Picture object
PictureBack object
RasterDistance number
RasterFaktor number
SeperatorOffset number
ShadowColor number
ShadowOffset number
ShadowSize number
ShowBorderShape bool
ToolTip string
TopOffset number
UseMnemonic bool
Value number
WindowColor number
WordWrap bool
WorkHeight number
)");

    testing_support::TemporaryFiles files(QStringLiteral("panel.json"));
    // The whole form is saved to a temporary file and loaded from that path, so the round trip
    // goes through the file's text and not only through objects in memory.
    const QString path = files.write(QJsonDocument(forms::saveForm(*form)).toJson());
    forms::Form loaded;
    loaded.setUserMode(false);
    QString error;
    ASSERT_TRUE(forms::loadFormFile(loaded, path, &error)) << error.toStdString();
    auto *panel = qobject_cast<VxCont *>(loaded.control("cnt"));
    ASSERT_TRUE(panel);
    // The reloaded panel writing the same bag shows that every entry was read back; the checks
    // after it cover values whose effect lies outside the bag, such as the pixels and the enabled
    // state.
    EXPECT_EQ(bagOf(*panel).toJson(), bag);
    EXPECT_EQ(panel->Caption(), "Schritt 1");
    EXPECT_EQ(panel->Value(), 20);
    EXPECT_EQ(panel->FontText(), font);
    EXPECT_FALSE(panel->Enabled());
    EXPECT_EQ(panel->Picture().image().pixel(0, 0), qRgb(10, 20, 30));
    EXPECT_EQ(panel->PictureBack().width(), 8);
    // The flood part's fill colour has no entry of its own in the bag, so an equal colour shows
    // that the panel rebuilt it from the entries it read.
    EXPECT_EQ(panel->floodPart()->FillColor(), cont->floodPart()->FillColor());
    // The complete saved form must match, which also covers the control's geometry and the form's
    // own entries.
    EXPECT_EQ(forms::saveForm(loaded), forms::saveForm(*form));
}

// What a newly placed VxCont writes, taken from the code before its properties were gathered
// in one place; an init default that disagrees with the write default shows here as a new key.
constexpr const char *newContainerBag = R"({
    "RasterFaktor": 1.7000000476837158,
    "SeperatorOffset": 5
}
)";

TEST_F(VxContTest, NewInstanceWritesTheKnownBagAndReadsItBackUnchanged)
{
    forms::PropertyBag written;
    cont->writeProperties(written);
    EXPECT_EQ(testing_support::bagText(written), newContainerBag);

    // Read into an instance that never ran its new-instance defaults, as the form loader does:
    // every absent key takes the read default, which must be the write default again.
    auto *restored = qobject_cast<VxCont *>(forms::createControl(
        QStringLiteral("VxCont"), nullptr, form.get(), QStringLiteral("restored")));
    ASSERT_TRUE(restored);
    restored->Move(0, 0, 200 * twips, 100 * twips);
    // The restored panel never ran its new-instance defaults, so every key missing from the bag
    // takes its read default.
    restored->readProperties(written);
    forms::PropertyBag rewritten;
    restored->writeProperties(rewritten);
    // Equal text after the rewrite shows that every read default equals the matching write
    // default.
    EXPECT_EQ(testing_support::bagText(rewritten), testing_support::bagText(written));
}

} // namespace

namespace {

TEST_F(VxContTest, APanelMadeButNotYetInitialisedHoldsTheStoredDefaults)
{
    // What a restore cannot read stays as the panel was made; for every value the panel keeps in
    // a field of its own that is the stored default, so a panel that neither initialised nor read
    // anything saves only what its parts bring along as they are made, and the single-precision
    // raster factor, which never equals its double-precision default.
    auto *made = qobject_cast<VxCont *>(forms::createControl(QStringLiteral("VxCont"), nullptr,
                                                             form.get(), QStringLiteral("made")));
    ASSERT_NE(made, nullptr);
    forms::PropertyBag written;
    made->writeProperties(written);
    EXPECT_EQ(testing_support::keysAndTypes(written.toJson()),
              "Alignment number\nCABorderColor number\nCAColor number\nFloodColor number\n"
              "RasterFaktor number\nShadowColor number\nUseMnemonic bool\nWindowColor number\n"
              "WordWrap bool\n");
}

} // namespace
