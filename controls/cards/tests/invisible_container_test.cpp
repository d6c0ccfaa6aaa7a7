// VxInvisibleCont: a plain container with a box at design time only.
#include "card_fixture.h"

#include "controls/frame/control_type_name.h"
#include "platform/forms/by_name.h"
#include "platform/forms/form_file.h"
#include "platform/forms/text_box.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

using InvisibleContainerTest = CardFixture;

// The colour of a face pixel as RGB with red in the low byte.
uint32_t facePixel(VxInvisibleCont &box, int x, int y)
{
    // Packs the pixel as red in bits 0 to 7, green in 8 to 15 and blue in 16 to 23. That is the
    // layout setBorderColor takes, so a pure red pixel (255, 0, 0) reads 0x0000FF and compares
    // directly with the colour that was set.
    const QRgb pixel = box.hdc().image().pixel(x, y);
    return uint32_t(qRed(pixel)) | uint32_t(qGreen(pixel)) << 8 | uint32_t(qBlue(pixel)) << 16;
}

// The text box names the form as its window but boxPRM as its container, so the form finds it by
// name while its widget sits in the container's child area.
TEST_F(InvisibleContainerTest, HoldsControlsOfTheWindow)
{
    buildWindow(true);
    // Listed in the window's collection, placed on the container.
    auto *text = qobject_cast<forms::TextBox *>(
        forms::createControl("TextBox", form.get(), boxPRM, "txtOnPage"));
    ASSERT_NE(text, nullptr);
    text->Move(150, 150, 1500, 300);
    EXPECT_EQ(text->Container(), boxPRM);
    EXPECT_EQ(form->control("txtOnPage"), text);
    EXPECT_EQ(text->widget()->parentWidget(), boxPRM->childArea());
    EXPECT_EQ(GetControlTypeName(boxPRM), "VxInvisibleCont");
    // Hiding the card hides what it holds.
    form->show();
    // Activating card 1 hides the text box and card 2 shows it again, which proves boxPRM is card
    // 2 in the fixture's lists.
    cards->setActiveControlValue(1);
    EXPECT_FALSE(text->widget()->isVisible());
    cards->setActiveControlValue(2);
    EXPECT_TRUE(text->widget()->isVisible());
    // Both calls must succeed, so calling TerminateControl a second time has to stay harmless.
    EXPECT_TRUE(forms::callMember(boxPRM, "TerminateControl"));
    EXPECT_TRUE(forms::callMember(boxPRM, "TerminateControl"));
    EXPECT_EQ(forms::readMember(boxPRM, "CTLGetLngPropertyType").toInt(), 0);
}

TEST_F(InvisibleContainerTest, DesignBoxLiesOnTheOutermostPixels)
{
    buildWindow(false);
    boxSEL->Move(0, 0, 4800, 3600);
    // 4800 by 3600 units give a 320 by 240 pixel face, so 15 units make one pixel. The rectangle
    // stops 15 units short of each far edge so its line lands on pixel column 319 and row 239
    // rather than outside the face.
    EXPECT_EQ(boxSEL->designBorderRect(), QRectF(0, 0, 4785, 3585));
    boxSEL->setDrawStyle(0);
    boxSEL->setBorderColor(0x0000FF);
    EXPECT_EQ(facePixel(*boxSEL, 0, 0), 0x0000FFu);
    EXPECT_EQ(facePixel(*boxSEL, 319, 239), 0x0000FFu);
    EXPECT_EQ(facePixel(*boxSEL, 150, 239), 0x0000FFu);
    // Pixel (1, 1) lies just inside the line, so the box is one pixel wide.
    EXPECT_NE(facePixel(*boxSEL, 1, 1), 0x0000FFu);

    // Dotted: gaps along the edge. Invisible: nothing.
    boxSEL->setDrawStyle(2);
    // Checks only that some but not all of the first 60 edge pixels are drawn, so the exact dash
    // pattern does not matter.
    int drawn = 0;
    for (int x = 0; x < 60; ++x)
        drawn += facePixel(*boxSEL, x, 0) == 0x0000FFu;
    EXPECT_GT(drawn, 10);
    EXPECT_LT(drawn, 50);
    boxSEL->setDrawStyle(5);
    EXPECT_NE(facePixel(*boxSEL, 0, 0), 0x0000FFu);
}

TEST_F(InvisibleContainerTest, RunTimeShowsNoBox)
{
    buildWindow(true);
    boxSEL->Move(0, 0, 4800, 3600);
    boxSEL->setDrawStyle(0);
    boxSEL->setBorderColor(0x0000FF);
    // In user mode the same colour and style draw nothing and the design rectangle is empty.
    EXPECT_NE(facePixel(*boxSEL, 0, 0), 0x0000FFu);
    EXPECT_TRUE(boxSEL->designBorderRect().isEmpty());

    // A box drawn in the designer goes when the window runs.
    form->setUserMode(false);
    boxSEL->setBorderColor(0x0000FF);
    EXPECT_EQ(facePixel(*boxSEL, 0, 0), 0x0000FFu);
    form->setUserMode(true);
    // Going back to user mode clears the box without another setter call, so the mode change alone
    // repaints the face.
    EXPECT_NE(facePixel(*boxSEL, 0, 0), 0x0000FFu);
}

TEST_F(InvisibleContainerTest, AnUnknownLineStyleIsIgnoredButStillReported)
{
    buildWindow(false);
    boxSEL->setDrawStyle(4);
    // Cleared after the valid style 4 is set, so only the three rejected values are counted. Each
    // one leaves the style at 4 but is still reported.
    reported.clear();
    for (int32_t style : {7, 70000, -1}) {
        boxSEL->setDrawStyle(style);
        EXPECT_EQ(boxSEL->DrawStyle(), 4);
    }
    EXPECT_EQ(reported, (QStringList{"DrawStyle", "DrawStyle", "DrawStyle"}));
}

TEST_F(InvisibleContainerTest, ResizeIsRaisedAndPropertiesRoundTrip)
{
    buildWindow(false);
    int resizes = 0;
    boxDO->Resize.connect([&] { ++resizes; });
    boxDO->Move(0, 0, 2000, 2000);
    // A move that changes the size raises Resize exactly once.
    EXPECT_EQ(resizes, 1);

    boxDO->setBorderColor(0x00FF00);
    boxDO->setDrawStyle(1);
    forms::PropertyBag bag;
    boxDO->writeProperties(bag);
    VxInvisibleCont copy(form.get(), "copy");
    copy.readProperties(bag);
    EXPECT_EQ(copy.BorderColor(), 0x00FF00u);
    EXPECT_EQ(copy.DrawStyle(), 1);

    forms::PropertyBag defaults;
    VxInvisibleCont fresh(form.get(), "fresh");
    // Constructed, the container already holds the defaults a new instance gets.
    EXPECT_EQ(fresh.BorderColor(), 0x80000003u);
    EXPECT_EQ(fresh.DrawStyle(), 2);
    fresh.initializeNew();
    fresh.writeProperties(defaults);
    // A value equal to its default is not written, so the defaults give an empty bag.
    EXPECT_TRUE(defaults.isEmpty());
    EXPECT_EQ(fresh.BorderColor(), 0x80000003u);
    EXPECT_EQ(fresh.DrawStyle(), 2);
}

TEST_F(InvisibleContainerTest, AStoredLineStyleOutsideThePenStylesIsSkipped)
{
    buildWindow(false);
    // Not a pen style, not a 16-bit integer, not a number: the style keeps what it had.
    const QJsonArray unusable{7, -1, 70000, QStringLiteral("1")};
    for (const QJsonValue &stored : unusable) {
        SCOPED_TRACE(
            QJsonDocument(QJsonArray{stored}).toJson(QJsonDocument::Compact).toStdString());
        boxSEL->setDrawStyle(3);
        boxSEL->readProperties(forms::PropertyBag(QJsonObject{{"DrawStyle", stored}}));
        EXPECT_EQ(boxSEL->DrawStyle(), 3);
    }
    boxSEL->readProperties(forms::PropertyBag(QJsonObject{{"DrawStyle", 6}}));
    EXPECT_EQ(boxSEL->DrawStyle(), 6);
}

} // namespace
