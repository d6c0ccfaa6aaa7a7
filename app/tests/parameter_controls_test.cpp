/*
 * Checks the functions that fill the form's combo boxes and move the last-used parameters between
 * the controls and an ini file in a temporary folder. The fixture builds one form with four combos
 * and five text boxes, sets style 2 on the combos, and bundles eight of the controls into a
 * ParameterControls for the load and save calls. Each test fills the combos before it loads,
 * because loading picks an entry by its stored number, and a number with no entry leaves the
 * selection at -1.
 */
#include "app/parameter_controls.h"

#include "app/configuration.h"
#include "common/ini.h"
#include "platform/forms/combo_box.h"
#include "platform/forms/fake_services.h"
#include "platform/forms/form.h"
#include "platform/forms/text_box.h"
#include "platform/testing/test_support.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class ParameterControlsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        for (forms::ComboBox *combo : {cmbTyp, cmbFB, cmbFH, cmbFMT})
            combo->setStyle(2);
        // cmbFMT stays out of the bundle; only FillPresetCombo fills it.
        controls = {cmbTyp, cmbFB, cmbFH, txtB, txtH, txtDst, txtSFor, txtRep};
    }
    // Reads every entry in index order, so a comparison also checks the order the combo holds,
    // sorting included.
    QStringList entries(forms::ComboBox *combo) const
    {
        QStringList result;
        for (int i = 0; i < combo->ListCount(); ++i)
            result.append(combo->List(i));
        return result;
    }

    QTemporaryDir folder;
    // This works only because folder is declared, and so constructed, before ini; the file does
    // not exist until a test writes it.
    QString ini = folder.filePath("vxresize.ini");
    forms::Form form;
    forms::ComboBox *cmbTyp = new forms::ComboBox(&form, "cmbTyp");
    forms::ComboBox *cmbFB = new forms::ComboBox(&form, "cmbFB");
    forms::ComboBox *cmbFH = new forms::ComboBox(&form, "cmbFH");
    forms::ComboBox *cmbFMT = new forms::ComboBox(&form, "cmbFMT", 0);
    forms::TextBox *txtB = new forms::TextBox(&form, "txtB");
    forms::TextBox *txtH = new forms::TextBox(&form, "txtH");
    forms::TextBox *txtDst = new forms::TextBox(&form, "txtDst");
    forms::TextBox *txtSFor = new forms::TextBox(&form, "txtSFor");
    forms::TextBox *txtRep = new forms::TextBox(&form, "txtRep");
    ParameterControls controls;
};

TEST_F(ParameterControlsTest, ModeAndUnitCombosCarryTheirNumbers)
{
    FillResizeModeCombo(cmbTyp);
    FillUnitCombo(cmbFB);
    EXPECT_EQ(entries(cmbTyp),
              (QStringList{"0 - Breite und Höhe", "1 - Konstante Höhe", "2 - Konstante Breite",
                           "3 - Quadratisch lange Seite", "4 - Passend in Rechteck"}));
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(cmbTyp->ItemData(i), i);
    EXPECT_EQ(entries(cmbFB), (QStringList{"Pixel", "Prozent"}));
    EXPECT_EQ(cmbFB->ItemData(1), 1);
    // After filling, nothing is selected, so the mode reads as -1 until an index is set.
    EXPECT_EQ(GetSelectedResizeMode(cmbTyp), -1);
    cmbTyp->setListIndex(4);
    EXPECT_EQ(GetSelectedResizeMode(cmbTyp), 4);
}

TEST_F(ParameterControlsTest, PresetComboShowsTheSectionsValuesAndHandEditedLines)
{
    ASSERT_TRUE(InitIniDefaults(ini));
    // Adds a hand-written value to the FMT_43 section; the combo must show it among the values the
    // defaults put there.
    ASSERT_NE(IniSetString(ini, "FMT_43", "99", "0999x0999"), 0);
    // With sorting on, the added 0999x0999 lands between 0825x0619 and 1024x0768, not at the end;
    // the zero-padded sides keep text order the same as numeric order.
    cmbFMT->setSorted(true);
    FillPresetCombo(cmbFMT, ini, "43");
    const QStringList shown = entries(cmbFMT);
    // The 17 entries include the one added line.
    ASSERT_EQ(shown.size(), 17);
    EXPECT_EQ(shown.first(), "0180x0135");
    EXPECT_EQ(shown.indexOf("0999x0999"), shown.indexOf("0825x0619") + 1);
    EXPECT_EQ(shown.indexOf("1024x0768"), shown.indexOf("0999x0999") + 1);
    EXPECT_EQ(shown.last(), "2048x1536");

    // A second combo with the same name but another last constructor argument is filled from the
    // 169 section instead.
    forms::ComboBox *wide = new forms::ComboBox(&form, "cmbFMT", 3);
    FillPresetCombo(wide, ini, "169");
    EXPECT_EQ(wide->List(15), "2048x1152");
}

TEST_F(ParameterControlsTest, FirstStartLoadsTheDefaults)
{
    ASSERT_TRUE(InitIniDefaults(ini));
    FillResizeModeCombo(cmbTyp);
    FillUnitCombo(cmbFB);
    FillUnitCombo(cmbFH);
    LoadLastSettings(ini, controls);
    EXPECT_EQ(cmbTyp->Text(), "3 - Quadratisch lange Seite");
    EXPECT_EQ(cmbFB->Text(), "Pixel");
    EXPECT_EQ(cmbFH->Text(), "Pixel");
    EXPECT_EQ(txtB->Text(), "1024");
    EXPECT_EQ(txtH->Text(), "768");
    EXPECT_EQ(txtDst->Text(), "");
    // Loading only reads the file: it does not write the missing SFOR key into the Last section.
    EXPECT_EQ(IniGetString(ini, "Last", "SFOR", "<fehlt>"), "<fehlt>");
}

TEST_F(ParameterControlsTest, SavedParametersComeBackAndUnknownNumbersSelectNothing)
{
    FillResizeModeCombo(cmbTyp);
    FillUnitCombo(cmbFB);
    FillUnitCombo(cmbFH);
    cmbTyp->setListIndex(1);
    cmbFB->setListIndex(1);
    cmbFH->setListIndex(0);
    txtB->setText("50");
    // A height with a unit suffix is saved exactly as typed, so saving does not check that the
    // value is a number.
    txtH->setText("800px");
    txtDst->setText("/ziel/[neu]");
    txtSFor->setText("IMG_");
    txtRep->setText("Urlaub_");
    SaveLastSettings(ini, controls);
    EXPECT_EQ(IniGetString(ini, "Last", "Style", ""), "1");
    EXPECT_EQ(IniGetString(ini, "Last", "WU", ""), "1");
    EXPECT_EQ(IniGetString(ini, "Last", "Height", ""), "800px");
    // Tidying the file between saving and loading must keep every saved value readable.
    ASSERT_TRUE(TidyIniFile(ini));

    // A fresh form with new controls shows that the values come from the file and not from the
    // controls used for saving.
    forms::Form other;
    auto *typ = new forms::ComboBox(&other, "cmbTyp");
    auto *fb = new forms::ComboBox(&other, "cmbFB");
    auto *fh = new forms::ComboBox(&other, "cmbFH");
    auto *b = new forms::TextBox(&other, "txtB");
    auto *h = new forms::TextBox(&other, "txtH");
    auto *dst = new forms::TextBox(&other, "txtDst");
    auto *sfor = new forms::TextBox(&other, "txtSFor");
    auto *rep = new forms::TextBox(&other, "txtRep");
    for (forms::ComboBox *combo : {typ, fb, fh})
        combo->setStyle(2);
    FillResizeModeCombo(typ);
    FillUnitCombo(fb);
    FillUnitCombo(fh);
    LoadLastSettings(ini, {typ, fb, fh, b, h, dst, sfor, rep});
    EXPECT_EQ(typ->ListIndex(), 1);
    EXPECT_EQ(fb->ListIndex(), 1);
    EXPECT_EQ(fh->ListIndex(), 0);
    EXPECT_EQ(b->Text(), "50");
    EXPECT_EQ(dst->Text(), "/ziel/[neu]");
    EXPECT_EQ(sfor->Text(), "IMG_");
    EXPECT_EQ(rep->Text(), "Urlaub_");

    // The section is written as LAST here. Had the match been case-sensitive, the Last section
    // would still hold 1 and the load would select index 1. Because the result stays -1, the style
    // 9 is found, and neither 9 nor 7 has an entry.
    IniSetString(ini, "LAST", "Style", "9");
    IniSetString(ini, "Last", "WU", "7");
    // The selections are cleared first, so a -1 afterwards shows the unknown numbers selected
    // nothing, rather than an earlier choice being kept.
    typ->setListIndex(-1);
    fb->setListIndex(-1);
    LoadLastSettings(ini, {typ, fb, fh, b, h, dst, sfor, rep});
    EXPECT_EQ(typ->ListIndex(), -1);
    EXPECT_EQ(fb->ListIndex(), -1);
}

} // namespace
