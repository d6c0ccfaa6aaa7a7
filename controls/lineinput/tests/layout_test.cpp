// VxLineIn's layout pass: where each style puts its parts.
#include "line_fixture.h"

#include "controls/lineinput/line_geometry.h"

#include "platform/forms/check_box.h"
#include "platform/forms/combo_box.h"
#include "platform/forms/command_button.h"
#include "platform/forms/label.h"
#include "platform/forms/line_control.h"
#include "platform/forms/picture_box.h"
#include "platform/forms/shape_control.h"
#include "platform/forms/text_box.h"

namespace {

// Fixes the button at 32 pixels and keeps the text box height as h, the unit the expected
// rectangles below are given in.
class LineLayout : public LineFixture
{
protected:
    void SetUp() override
    {
        LineFixture::SetUp();
        line->setButtonWidth(32);
        h = qRound(line->txt()->Height());
    }
    int controlHeight() const { return qRound(line->pixelGeometry().height()); }

    int h = 0;
};

// In a 400-pixel control the label spans 0–124, the text box 125–363, and the button 368–399 (368
// + 32 = 400). The rows sit at top 1 in a control h + 2 high, and the hidden cover is one pixel
// taller than the text box.
TEST_F(LineLayout, TextStylePlacesLabelTextButtonAndCover)
{
    ASSERT_GT(h, 10);
    EXPECT_EQ(controlHeight(), h + 2);
    EXPECT_EQ(line->lbl()->Left(), 0);
    EXPECT_EQ(line->lbl()->Width(), 124);
    EXPECT_EQ(placeOf(line->txt()), QRect(125, 1, 239, h));
    EXPECT_EQ(placeOf(line->cmd()), QRect(368, 1, 32, h));
    EXPECT_EQ(placeOf(line->gry()), QRect(125, 1, 239, h + 1));
    EXPECT_TRUE(line->txt()->Visible());
    EXPECT_TRUE(line->cmd()->Visible());
    EXPECT_FALSE(line->gry()->Visible());
    for (forms::Control *hidden : std::initializer_list<forms::Control *>{
             line->mem(), line->anz(), line->con(), line->shp(), line->cmb0(), line->cmb2()})
        EXPECT_FALSE(hidden->Visible()) << hidden->Name().toStdString();
    // The label is centred on the row.
    EXPECT_DOUBLE_EQ(line->lbl()->Top(), (h + 2 - line->lbl()->Height()) / 2.0);

    // Without the button the text box reaches the right edge (125 + 275 = 400), and ButtonControl
    // reports no button.
    line->setButtonShow(false);
    EXPECT_EQ(placeOf(line->txt()), QRect(125, 1, 275, h));
    EXPECT_EQ(placeOf(line->gry()), QRect(125, 1, 275, h + 1));
    EXPECT_FALSE(line->cmd()->Visible());
    EXPECT_EQ(line->ButtonControl(), nullptr);
}

// Combo style makes the control h + 3 high and lifts the combo one pixel. A new instance shows
// cmb2, and DropDownCombo switches to cmb0.
TEST_F(LineLayout, ComboStyleIsOnePixelHigherWithTheComboOnePixelUp)
{
    line->setControlStyle(LineControlStyle::Combo);
    EXPECT_EQ(controlHeight(), h + 3);
    ASSERT_EQ(line->activeCombo(), line->cmb2()); // ComboStyle 2 of a new instance
    EXPECT_TRUE(line->cmb2()->Visible());
    EXPECT_FALSE(line->txt()->Visible());
    EXPECT_EQ(line->cmb2()->Top(), line->txt()->Top() - 1);
    EXPECT_EQ(line->cmb2()->Left(), 125);
    EXPECT_EQ(line->cmb2()->Width(), 239);
    EXPECT_EQ(line->ComboControl(), line->cmb2());
    line->setComboStyle(LineComboStyle::DropDownCombo);
    EXPECT_EQ(line->activeCombo(), line->cmb0());
    EXPECT_TRUE(line->cmb0()->Visible());
    EXPECT_FALSE(line->cmb2()->Visible());
}

// 80 * 15 sets 80 pixels. The memo is inset one pixel at top and bottom (80 - 2 = 78), while the
// label stays centred on a one-row height of h + 2.
TEST_F(LineLayout, MemoKeepsTheHeightItIsGiven)
{
    line->setControlStyle(LineControlStyle::Memo);
    line->setHeight(80 * 15);
    EXPECT_EQ(controlHeight(), 80);
    EXPECT_EQ(placeOf(line->mem()), QRect(125, 1, 239, 78));
    EXPECT_TRUE(line->mem()->Visible());
    EXPECT_EQ(line->TextBoxControl(), line->mem());
    EXPECT_DOUBLE_EQ(line->lbl()->Top(), (h + 2 - line->lbl()->Height()) / 2.0);
}

// The display label takes the text box's place and serves as both LabelControl and InnerControl;
// there is no text box.
TEST_F(LineLayout, DisplayStyleShowsTheDisplayLabel)
{
    line->setControlStyle(LineControlStyle::Display);
    EXPECT_EQ(placeOf(line->anz()), QRect(125, 1, 239, h));
    EXPECT_TRUE(line->anz()->Visible());
    EXPECT_EQ(line->LabelControl(), line->anz());
    EXPECT_EQ(line->InnerControl(), line->anz());
    EXPECT_EQ(line->TextBoxControl(), nullptr);
}

// The inner box spans text and button (275 wide) and adopts the button and cover. Inside it, the
// text is 275 - 32 - 6 = 237 wide, the button sits at 239, and the borderless cover starts at -1,
// -1.
TEST_F(LineLayout, InnerBoxHoldsTheTextBoxAndTheButton)
{
    line->setControlStyle(LineControlStyle::InnerBox);
    EXPECT_EQ(controlHeight(), h + 2);
    EXPECT_EQ(placeOf(line->con()), QRect(125, 1, 275, h));
    EXPECT_TRUE(line->con()->Visible());
    EXPECT_EQ(line->cmd()->Container(), line->con());
    EXPECT_EQ(line->gry()->Container(), line->con());
    EXPECT_EQ(placeOf(line->txi()), QRect(1, 1, 275 - 32 - 6, h));
    EXPECT_EQ(placeOf(line->cmd()), QRect(275 - 32 - 4, 0, 32, h - 4));
    EXPECT_EQ(placeOf(line->gry()), QRect(0, 0, 275 - 32 - 6 + 2, h + 2).translated(-1, -1));
    EXPECT_EQ(line->gry()->BorderStyle(), 0);
    EXPECT_EQ(line->TextBoxControl(), line->txi());
    EXPECT_EQ(line->InnerControl(), line->con());

    // A button width of 0 becomes a square that fills the inner height.
    line->setButtonWidth(0);
    EXPECT_EQ(line->ButtonWidth(), h - 4);

    // Back to a one-part style: the button and the cover return to the surface.
    line->setControlStyle(LineControlStyle::TextBox);
    EXPECT_EQ(line->cmd()->Container(), line);
    EXPECT_EQ(line->gry()->BorderStyle(), 1);
}

// 60 * 15 sets 60 pixels, so the frame spans 125 to 400 and is 60 - 2 - 1 = 57 high. ButtonControl
// still returns the hidden button, unlike a text style with the button off.
TEST_F(LineLayout, ShapeStyleShowsOnlyTheFrame)
{
    line->setControlStyle(LineControlStyle::Shape);
    line->setHeight(60 * 15);
    EXPECT_TRUE(line->shp()->Visible());
    EXPECT_FALSE(line->cmd()->Visible());
    EXPECT_FALSE(line->txt()->Visible());
    EXPECT_EQ(placeOf(line->shp()), QRect(125, 1, 400 - 125, 60 - 2 - 1));
    EXPECT_EQ(line->ButtonControl(), line->cmd());
    EXPECT_EQ(line->TextBoxControl(), nullptr);
    EXPECT_EQ(line->InnerControl(), nullptr);
}

TEST_F(LineLayout, FixedBlockWidthAndLeftOffset)
{
    line->setFixedBlockWidth(1500); // 100 pixels
    // With the 100-pixel block the text box starts at 299 and the label ends one pixel before it,
    // keeping the one-pixel gap seen at 124/125.
    EXPECT_EQ(line->txt()->Left(), 299);
    EXPECT_EQ(line->lbl()->Width(), 298);
    line->setFixedBlockWidth(0);
    // An offset of 20 shifts the label and the text start by 20, and the text narrows to 239 - 20
    // = 219 because the button stays at 368.
    line->setLeftOffset(20);
    EXPECT_EQ(line->lbl()->Left(), 20);
    EXPECT_EQ(placeOf(line->txt()), QRect(145, 1, 219, h));
}

// The grey cover hides the text box and disables the label and button, and clearing it undoes
// this. SetActive(false) returns an empty value, disables the control and sets GreyControl;
// SetActive() reverses all three.
TEST_F(LineLayout, GreyCoverReplacesTheInputPartAndComesBack)
{
    line->setGreyControl(true);
    EXPECT_TRUE(line->gry()->Visible());
    EXPECT_FALSE(line->txt()->Visible());
    EXPECT_FALSE(line->lbl()->Enabled());
    EXPECT_FALSE(line->cmd()->Enabled());
    line->setGreyControl(false);
    EXPECT_FALSE(line->gry()->Visible());
    EXPECT_TRUE(line->txt()->Visible());
    EXPECT_TRUE(line->lbl()->Enabled());
    EXPECT_TRUE(line->txt()->Enabled());

    EXPECT_FALSE(line->SetActive(false).isValid());
    EXPECT_FALSE(line->Enabled());
    EXPECT_TRUE(line->GreyControl());
    line->SetActive();
    EXPECT_TRUE(line->Enabled());
    EXPECT_FALSE(line->GreyControl());
    EXPECT_TRUE(line->txt()->Enabled());
}

// The check box takes exactly the label's rectangle and hides the label.
TEST_F(LineLayout, CheckBoxTakesTheLabelsPlace)
{
    line->setCheckboxShow(true);
    EXPECT_FALSE(line->lbl()->Visible());
    EXPECT_TRUE(line->chk()->Visible());
    EXPECT_EQ(placeOf(line->chk()), placeOf(line->lbl()));
}

// With 99 the results are in pixels; with 0, 1, 3 and 4 they are in units of 1/15 pixel. For
// example, CTLWidth(3) is 364 * 15 = 5460. Codes 7 and 5 give 0.
TEST_F(LineLayout, GeometryQueries)
{
    EXPECT_EQ(line->CtlLeft(99), 125.0f);
    EXPECT_EQ(line->CTLWidth(99), 239.0f);
    EXPECT_EQ(line->CtlLeft(0), 125.0f * 15);
    EXPECT_EQ(line->CtlLeft(1), 368.0f * 15);
    EXPECT_EQ(line->CTLWidth(1), 239.0f * 15);
    EXPECT_EQ(line->CTLWidth(3), 364.0f * 15);
    EXPECT_EQ(line->CTLWidth(4), 400.0f * 15);
    EXPECT_EQ(line->CtlLeft(7), 0.0f);
    EXPECT_EQ(line->CTLWidth(5), 0.0f);
}

TEST_F(LineLayout, AutoSizeLabelAndRedrawEvents)
{
    int before = 0, after = 0;
    line->BeforeRedraw.connect([&] { ++before; });
    line->AfterRedraw.connect([&] { ++after; });
    line->setCaption(QStringLiteral("Ein längerer Titel"));
    // Setting the caption does not lay out, so the label still has the width that fits the
    // caption; AutoSizeLabel then adds 8 pixels and runs one layout, raising one redraw pair.
    EXPECT_EQ(before, 0); // setting the caption does not lay out
    const double captionWidth = line->lbl()->Width();
    line->AutoSizeLabel();
    EXPECT_EQ(line->LabelWidth(), qRound(captionWidth + 8));
    EXPECT_EQ(line->txt()->Left(), line->LabelWidth());
    EXPECT_EQ(before, 1);
    EXPECT_EQ(after, 1);
    // Refresh raises AfterRedraw again.
    line->Refresh();
    EXPECT_EQ(after, 2);
}

// Fixed input/output pairs for the row helper's t, e and r fields. For ComboDropHeight, raising
// the last argument by 2 (21 to 23) raises the height by 2 (136 to 138).
TEST(LineGeometry, RowMetricsAndDropHeight)
{
    EXPECT_EQ(lineRowMetrics(0, 19, 0, 3).t, 1);
    EXPECT_EQ(lineRowMetrics(2, 19, 80, 3).t, 2);
    EXPECT_EQ(lineRowMetrics(5, 19, 80, 5).t, 2);
    EXPECT_EQ(lineRowMetrics(0, 19, 0, 5).t, 2);
    EXPECT_EQ(lineRowMetrics(1, 19, 0, 2).e, 1);
    EXPECT_EQ(lineRowMetrics(2, 19, 80, 2).r, 78);
    EXPECT_EQ(lineRowMetrics(7, 19, 80, 2).r, 0);
    EXPECT_EQ(ComboDropHeight(13, 8, 21), 136);
    EXPECT_EQ(ComboDropHeight(13, 8, 23), 138);
}

} // namespace
