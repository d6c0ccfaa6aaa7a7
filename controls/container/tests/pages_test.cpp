// The property pages cntProp, cntStyle and glbStyle on the first selected control.
#include "vx_cont_fixture.h"

#include "controls/container/cnt_prop.h"
#include "controls/container/cnt_style.h"
#include "controls/frame/glb_style.h"
#include "platform/forms/check_box.h"
#include "platform/forms/combo_box.h"
#include "platform/forms/command_button.h"
#include "platform/forms/option_button.h"
#include "platform/forms/property_page_host.h"
#include "platform/forms/text_box.h"

namespace {

// Another control with the frame properties under the same names (16-bit, as the picture
// viewer declares them): the frame page must work on it by name alone.
class FramedStandIn : public QObject
{
    Q_OBJECT
    Q_PROPERTY(short FrameWidth MEMBER frameWidth)
    Q_PROPERTY(bool FrameOuter MEMBER frameOuter)
    Q_PROPERTY(bool FrameInner MEMBER frameInner)
    Q_PROPERTY(bool LightBorders MEMBER lightBorders)
    Q_PROPERTY(bool ShowBorderShape MEMBER showBorderShape)
    Q_PROPERTY(QString Caption MEMBER caption)
    Q_PROPERTY(short TopOffset MEMBER topOffset)
    Q_PROPERTY(short OuterOffset MEMBER outerOffset)
    Q_PROPERTY(short BorderWidth MEMBER borderWidth)
    Q_PROPERTY(short WorkHeight MEMBER workHeight)
    Q_PROPERTY(int BorderStyle MEMBER borderStyle)

public:
    short frameWidth = 2;
    bool frameOuter = true;
    bool frameInner = false;
    bool lightBorders = true;
    bool showBorderShape = false;
    QString caption = "Bild";
    short topOffset = 0;
    short outerOffset = 0;
    short borderWidth = 20;
    short workHeight = 0;
    int borderStyle = 3;
};

// PagesTest adds a PropertyPageHost to the VxCont fixture, so a test can put pages on the host,
// select controls and apply the pages' fields to them.
class PagesTest : public VxContTest
{
protected:
    // Creates a page of the requested type and registers it with the host, so the host's selection
    // and apply reach it; the returned pointer is used to drive the page's fields.
    template<typename Page>
    Page *addPage()
    {
        auto *page = new Page;
        host.addPage(page);
        return page;
    }

    // A second container, "cnt2", on the same form, given its new-instance defaults; it shows that
    // the general page leaves every control after the first selected one untouched.
    VxCont *secondContainer()
    {
        auto *second = new VxCont(form.get(), "cnt2");
        second->initializeNew();
        return second;
    }

    forms::PropertyPageHost host;
};

// addVxContPropertyPages puts the general, style and frame pages on the host in that order, so the
// tests can address them as pages 0, 1 and 2.
TEST_F(PagesTest, ThePagesHaveTheirCaptionsAndLists)
{
    addVxContPropertyPages(host);
    ASSERT_EQ(host.pageCount(), 3);
    EXPECT_EQ(host.page(0)->Caption(), "Allgemein");
    EXPECT_EQ(host.page(1)->Caption(), "Style");
    EXPECT_EQ(host.page(2)->Caption(), "Rahmen");
    auto *general = qobject_cast<cntProp *>(host.page(0));
    ASSERT_TRUE(general);
    // Each list entry starts with its own index, so ListIndex equals the stored number: four flood
    // bar types numbered 0 to 3.
    EXPECT_EQ(general->cmbFloodBarType->ListCount(), 4);
    EXPECT_EQ(general->cmbFloodBarType->List(3), "3 - FloodImage");
    EXPECT_EQ(general->cmbAlignment->List(2), "2 - Zentriert");
    EXPECT_EQ(general->cmbAlignmentVertical->List(0), "0 - Oben");
    auto *frame = qobject_cast<glbStyle *>(host.page(2));
    ASSERT_TRUE(frame);
    // The 21 border styles are numbered 0 to 20, so the border style can be selected directly by
    // its number.
    EXPECT_EQ(frame->cmbBorderStyle->ListCount(), 21);
    EXPECT_EQ(frame->cmbBorderStyle->List(0), "0 - Threed Inner");
    EXPECT_EQ(frame->cmbBorderStyle->List(20), "20 - Single Border");
    auto *style = qobject_cast<cntStyle *>(host.page(1));
    // optC holds one option button per control style, indexed by the style's number; index 6 is
    // the style the style-page test sets as SeparatorVertical.
    EXPECT_EQ(style->optC[6]->Caption(), QString::fromUtf8("Trennfläche Vertikal"));
}

TEST_F(PagesTest, GeneralPageAppliesToTheFirstSelectedOnly)
{
    auto *page = addPage<cntProp>();
    VxCont *second = secondContainer();
    int32_t alignment = 2;
    cont->setAlignment(alignment);
    // Both containers are selected, but the page loads its fields from cont alone: alignment 2 and
    // a new panel's defaults of WordWrap on, UseMnemonic off and shadow offset 6.
    host.setSelectedControls({cont, second});
    EXPECT_EQ(page->cmbAlignment->ListIndex(), 2);
    EXPECT_EQ(page->chkWordWrap->Value(), 1);
    EXPECT_EQ(page->chkUseMnemonic->Value(), 0);
    EXPECT_EQ(page->txtShadowOffset->Text(), "6");

    page->txtCaptionText->setText("Neu");
    EXPECT_TRUE(page->Changed());
    page->cmbAlignment->setListIndex(0);
    page->chkUseMnemonic->setValue(1);
    page->txtShadowSize->setText("3");
    ASSERT_TRUE(host.apply());
    EXPECT_EQ(cont->CaptionText(), "Neu");
    EXPECT_EQ(cont->Alignment(), 0);
    EXPECT_TRUE(cont->UseMnemonic());
    EXPECT_EQ(cont->ShadowSize(), 3);
    // The second container keeps its own defaults (an empty caption text and shadow size 6), so
    // apply wrote only to the first selected control.
    EXPECT_EQ(second->CaptionText(), "");
    EXPECT_EQ(second->ShadowSize(), 6);
}

TEST_F(PagesTest, ValueIsAppliedBeforeItsRange)
{
    auto *page = addPage<cntProp>();
    host.setSelectedControls({cont});
    page->txtValue->setText("50");
    page->txtMax->setText("100");
    // The first apply writes Value 50 while Max is still 0, so Value is clamped into Min 0..Max 0
    // and becomes 0; Max reaches 100 only afterwards.
    host.apply();
    EXPECT_EQ(cont->Value(), 0);
    EXPECT_EQ(cont->Max(), 100);
    // The page is marked changed again so that the second apply writes every field once more; this
    // time Value 50 fits into 0..100.
    page->setChanged(true);
    host.apply();
    EXPECT_EQ(cont->Value(), 50);
}

TEST_F(PagesTest, AFieldThatDoesNotConvertFailsAlone)
{
    auto *page = addPage<cntProp>();
    host.setSelectedControls({cont});
    // An empty Value and a non-numeric FloodPercent are each skipped on their own, while Max and
    // CaptionFrame in the same apply still reach the control.
    page->txtValue->setText("");
    page->txtMax->setText("80");
    page->txtFloodPercent->setText("abc");
    page->txtCaptionFrame->setText("Rahmen");
    host.apply();
    EXPECT_EQ(cont->Value(), 0);
    EXPECT_EQ(cont->Max(), 80);
    EXPECT_EQ(cont->CaptionFrame(), "Rahmen");
    // A range violation is the control's own: its message and its replacement.
    page->txtShadowSize->setText("20");
    host.apply();
    // 20 is outside ShadowSize's range 0..16, so the control puts its replacement 6 in place and
    // shows exactly one message.
    EXPECT_EQ(cont->ShadowSize(), 6);
    ASSERT_EQ(messageCount(), 1);
    EXPECT_EQ(services->messageBoxes[0].prompt,
              QString::fromUtf8("Die 'ShadowSize' Eigenschaft muß zwischen 0 und 16 liegen !"));
}

TEST_F(PagesTest, ClearButtonEmptiesTheFieldAndMarksThePage)
{
    auto *page = addPage<cntProp>();
    QString text = "Alt";
    cont->setCaptionText(text);
    host.setSelectedControls({cont});
    page->setChanged(false);
    // Pressing the clear button empties its text field and marks the page changed, so the next
    // apply writes the empty caption text over "Alt".
    page->cmdCaptionText->setValue(true);
    EXPECT_EQ(page->txtCaptionText->Text(), "");
    EXPECT_TRUE(page->Changed());
    host.apply();
    EXPECT_EQ(cont->CaptionText(), "");
}

TEST_F(PagesTest, CheckBoxInGreyStateWritesFalse)
{
    auto *page = addPage<cntProp>();
    host.setSelectedControls({cont});
    // A check box value of 2, the grey state, is written as false rather than as true.
    page->chkWordWrap->setValue(2);
    host.apply();
    EXPECT_FALSE(cont->WordWrap());
}

TEST_F(PagesTest, StylePageSelectsAndWritesTheControlStyle)
{
    auto *page = addPage<cntStyle>();
    cont->setControlStyle(ContControlStyle::SeparatorVertical);
    host.setSelectedControls({cont});
    // Loading the page checks the option button whose index matches the control style; checking
    // optC[5] then writes ColorArea.
    EXPECT_TRUE(page->optC[6]->Value());
    page->optC[5]->setValue(true);
    EXPECT_TRUE(page->Changed());
    host.apply();
    EXPECT_EQ(cont->ControlStyle(), ContControlStyle::ColorArea);
}

TEST_F(PagesTest, FramePageEditsAContainer)
{
    auto *page = addPage<glbStyle>();
    cont->setBorderStyle(16);
    host.setSelectedControls({cont});
    // The combo index follows BorderStyle 16, and the other fields show a new panel's values:
    // FrameWidth 4 and FrameOuter checked.
    EXPECT_EQ(page->cmbBorderStyle->ListIndex(), 16);
    EXPECT_EQ(page->txtFrameWidth->Text(), "4");
    EXPECT_EQ(page->chkFrameOuter->Value(), 1);

    page->cmdFrameWidth->setValue(true);
    // This clear button sets its field to "0" rather than to empty text.
    EXPECT_EQ(page->txtFrameWidth->Text(), "0");
    // A BorderWidth of 20 breaks the range 0..16 and is replaced by 0 with one message, and the
    // empty TopOffset field leaves 0 in place; the other fields are written as typed.
    page->txtBorderWidth->setText("20");
    page->txtOuterOffset->setText("40");
    page->txtTopOffset->setText("");
    page->txtWorkHeight->setText("30");
    page->cmbBorderStyle->setListIndex(20);
    // Records the name of each property change the form reports during apply; BorderStyle must
    // come last, after every other frame field.
    QList<QString> order;
    form->ControlPropertyChanged.connect(
        [&](forms::Control *, const QString &name) { order.append(name); });
    host.apply();
    EXPECT_EQ(cont->FrameWidth(), 0);
    EXPECT_EQ(cont->BorderWidth(), 0);
    EXPECT_EQ(cont->OuterOffset(), 40);
    EXPECT_EQ(cont->TopOffset(), 0);
    EXPECT_EQ(cont->WorkHeight(), 30);
    EXPECT_EQ(cont->BorderStyle(), 20);
    ASSERT_EQ(messageCount(), 1);
    EXPECT_EQ(services->messageBoxes[0].prompt,
              QString::fromUtf8("Die 'BorderWidth' Eigenschaft muß zwischen 0 und 16 liegen !"));
    ASSERT_FALSE(order.isEmpty());
    EXPECT_EQ(order.constLast(), "BorderStyle");
}

TEST_F(PagesTest, FramePageEditsAnyControlWithTheFrameNames)
{
    auto *page = addPage<glbStyle>();
    FramedStandIn picture;
    // The object is the first selected control, so the frame page reads from it and writes only to
    // it, using property names alone; cont keeps its empty caption and OuterOffset 0.
    host.setSelectedControls({&picture, cont});
    EXPECT_EQ(page->txtBorderWidth->Text(), "20");
    EXPECT_EQ(page->chkFrameInner->Value(), 0);
    EXPECT_EQ(page->cmbBorderStyle->ListIndex(), 3);
    page->txtCaption->setText("Vorschau");
    page->txtOuterOffset->setText("12");
    page->chkLightBorders->setValue(0);
    host.apply();
    EXPECT_EQ(picture.caption, "Vorschau");
    EXPECT_EQ(picture.outerOffset, 12);
    // BorderWidth stays 20 on this object: its properties are plain Qt members with no range check
    // of their own.
    EXPECT_EQ(picture.borderWidth, 20);
    EXPECT_FALSE(picture.lightBorders);
    EXPECT_EQ(cont->Caption(), "");
    EXPECT_EQ(cont->OuterOffset(), 0);
}

} // namespace

#include "pages_test.moc"
