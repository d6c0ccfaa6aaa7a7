// VxCont's properties: ranges and their messages, clamps, the write-only members, change reports
// and the housekeeping members.
#include "vx_cont_fixture.h"

#include "platform/forms/by_name.h"
#include "platform/forms/image_control.h"
#include "platform/forms/label.h"
#include "platform/forms/message_box_codes.h"
#include "platform/forms/picture_box.h"
#include "platform/forms/shape_control.h"

namespace {

// One row of the range table: a property name, an in-range value that is kept, a value just
// outside the range, the value the setter puts in its place, and the message it should show.
struct RangeCase
{
    const char *property;
    int32_t accepted;
    int32_t rejected;
    int32_t replacement;
    const char *message;
};

class RangeTest
    : public VxContTest
    , public ::testing::WithParamInterface<RangeCase>
{
};

// Calls the setter of the named property, because each setter takes its argument by reference and
// may write the replacement back into it; a name not listed here changes nothing.
void assign(VxCont &cont, const char *property, int32_t &value)
{
    const QString name = QLatin1String(property);
    if (name == "BorderWidth")
        cont.setBorderWidth(value);
    else if (name == "FrameWidth")
        cont.setFrameWidth(value);
    else if (name == "OuterOffset")
        cont.setOuterOffset(value);
    else if (name == "ShadowOffset")
        cont.setShadowOffset(value);
    else if (name == "ShadowSize")
        cont.setShadowSize(value);
    else if (name == "RasterDistance")
        cont.setRasterDistance(value);
}

TEST_P(RangeTest, AValueOutsideIsReplacedAndReportedAtDesignTimeOnly)
{
    const RangeCase &range = GetParam();
    int32_t value = range.accepted;
    assign(*cont, range.property, value);
    EXPECT_EQ(value, range.accepted);
    // The value is read back through the Qt property system, so each row's name must be the
    // control's property name exactly.
    EXPECT_EQ(cont->property(range.property).toInt(), range.accepted);
    EXPECT_EQ(messageCount(), 0);

    value = range.rejected;
    assign(*cont, range.property, value);
    EXPECT_EQ(value, range.replacement); // written back into the caller's variable
    EXPECT_EQ(cont->property(range.property).toInt(), range.replacement);
    ASSERT_EQ(messageCount(), 1);
    EXPECT_EQ(services->messageBoxes[0].prompt, QString::fromUtf8(range.message));
    EXPECT_EQ(services->messageBoxes[0].title, "VxCont");
    EXPECT_EQ(services->messageBoxes[0].style,
              forms::MsgBoxStyle::Critical | forms::MsgBoxStyle::OkOnly);
    // Both assignments report a change, the accepted value and the replacement alike, so the
    // property appears twice.
    EXPECT_EQ(reported.count(QLatin1String(range.property)), 2);

    // At run time the replacement happens silently.
    form->setUserMode(true);
    value = range.rejected;
    assign(*cont, range.property, value);
    EXPECT_EQ(value, range.replacement);
    // The message count stays at the single design-time message.
    EXPECT_EQ(messageCount(), 1);
}

// Each row puts the accepted value on a bound and the rejected value one step past it; the
// replacements vary by property: 0, 4, 0, 6, 6 and 2.
INSTANTIATE_TEST_SUITE_P(
    Ranges, RangeTest,
    ::testing::Values(RangeCase{"BorderWidth", 16, 17, 0,
                                "Die 'BorderWidth' Eigenschaft muß zwischen 0 und 16 liegen !"},
                      RangeCase{"FrameWidth", 0, -1, 4,
                                "Die 'FrameWidth' Eigenschaft muß zwischen 0 und 16 liegen !"},
                      RangeCase{"OuterOffset", 64, 65, 0,
                                "Die 'OuterOffset' Eigenschaft muß zwischen 0 und 64 liegen !"},
                      RangeCase{"ShadowOffset", 30, 31, 6,
                                "Die 'ShadowOffset' Eigenschaft muß zwischen 0 und 30 liegen !"},
                      RangeCase{"ShadowSize", 0, 17, 6,
                                "Die 'ShadowSize' Eigenschaft muß zwischen 0 und 16 liegen !"},
                      RangeCase{"RasterDistance", 4, 0, 2,
                                "Die 'RasterDistance' Eigenschaft muß zwischen 1 und 4 liegen !"}));

TEST_F(VxContTest, RasterFaktorIsComparedInSinglePrecision)
{
    // The bounds are compared in float: 0.1 parsed as a double and narrowed to float equals 0.1f
    // and is accepted, while 4.01f and 0.09f fall outside and become 1.7f.
    for (float accepted : {4.0f, 0.1f, float(QString("0.1").toDouble())}) {
        float value = accepted;
        cont->setRasterFaktor(value);
        EXPECT_EQ(cont->RasterFaktor(), accepted);
    }
    EXPECT_EQ(messageCount(), 0);
    for (float rejected : {4.01f, 0.09f}) {
        float value = rejected;
        cont->setRasterFaktor(value);
        EXPECT_EQ(value, 1.7f);
        EXPECT_EQ(cont->RasterFaktor(), 1.7f);
    }
    ASSERT_EQ(messageCount(), 2);
    EXPECT_EQ(services->messageBoxes[0].prompt,
              QString::fromUtf8("Die 'RasterFaktor' Eigenschaft muß zwischen 0.1 und 4 liegen !"));
}

TEST_F(VxContTest, FloodValuesAreClampedWithoutAMessage)
{
    // FloodPercent is clamped into 0..100 without a message: 150 becomes 100 and is written back
    // into the variable, and -5 becomes 0.
    int32_t percent = 150;
    cont->setFloodPercent(percent);
    EXPECT_EQ(percent, 100);
    EXPECT_EQ(cont->FloodPercent(), 100);
    percent = -5;
    cont->setFloodPercent(percent);
    EXPECT_EQ(cont->FloodPercent(), 0);

    int32_t value = 50;
    cont->setValue(value);
    EXPECT_EQ(value, 0); // Min 0, Max 0
    int32_t max = 100;
    cont->setMax(max);
    value = 50;
    cont->setValue(value);
    EXPECT_EQ(cont->Value(), 50);
    int32_t min = 60;
    cont->setMin(min);
    value = 50;
    cont->setValue(value);
    // With Min 60 and Max 100, Value 50 is raised to 60.
    EXPECT_EQ(value, 60);
    max = -3;
    cont->setMax(max);
    // A negative Max is clamped to 0, not to Min 60, and the clamp is written back into the
    // variable.
    EXPECT_EQ(max, 0);
    EXPECT_EQ(messageCount(), 0);
    // Every assignment reports its property once, clamped or not, in the order the calls were
    // made.
    EXPECT_EQ(reported, (QStringList{"FloodPercent", "FloodPercent", "Value", "Max", "Value", "Min",
                                     "Value", "Max"}));
}

TEST_F(VxContTest, WriteOnlyBarSelections)
{
    // FloodShowPercent can only be written: true selects BarWithPercent and false Raster, and each
    // call reports FloodBarType.
    cont->setFloodShowPercent(true);
    EXPECT_EQ(cont->FloodBarType(), ContFloodBarType::BarWithPercent);
    cont->setFloodShowPercent(false);
    EXPECT_EQ(cont->FloodBarType(), ContFloodBarType::Raster);
    EXPECT_EQ(reported, (QStringList{"FloodBarType", "FloodBarType"}));

    reported.clear();
    int redraws = 0;
    cont->AfterRedraw.connect([&] { ++redraws; });
    int32_t legacy = 1;
    cont->setFloodtype(legacy);
    EXPECT_EQ(cont->ControlStyle(), ContControlStyle::FloodPercent);
    // A legacy value of 7 leaves the style as it was, FloodPercent, yet each of the three calls
    // redraws once and none of them reports a change.
    legacy = 7;
    cont->setFloodtype(legacy);
    EXPECT_EQ(cont->ControlStyle(), ContControlStyle::FloodPercent);
    legacy = 2;
    cont->setFloodtype(legacy);
    EXPECT_EQ(cont->ControlStyle(), ContControlStyle::FloodMinMax);
    EXPECT_EQ(redraws, 3);
    EXPECT_TRUE(reported.isEmpty());
}

TEST_F(VxContTest, PropertiesHeldInPartsReachThem)
{
    cont->setShadowColor(0x0000FF);
    EXPECT_EQ(cont->bottomShadowPart()->FillColor(), 0x0000FFu);
    EXPECT_EQ(cont->rightShadowPart()->FillColor(), 0x0000FFu);
    EXPECT_EQ(cont->ShadowColor(), 0x0000FFu);

    cont->setToolTip("Hilfe");
    EXPECT_EQ(cont->infoPicturePart()->ToolTipText(), "Hilfe");
    EXPECT_EQ(cont->captionPart()->ToolTipText(), "Hilfe");

    cont->setBackColor(0x00FF00);
    EXPECT_EQ(cont->BackColor(), 0x00FF00u);
    EXPECT_EQ(cont->frameCaptionPart()->BackColor(), 0x00FF00u);
    EXPECT_EQ(cont->floodPart()->BackColor(), 0x00FF00u);

    QString stored = "gemerkt";
    const int before = cont->captionPart()->Caption().size();
    // The stored caption is kept only in its own field: the caption part's text keeps its length,
    // and only CaptionStored is reported.
    cont->setCaptionStored(stored);
    EXPECT_EQ(cont->CaptionStored(), "gemerkt");
    EXPECT_EQ(cont->captionPart()->Caption().size(), before);
    EXPECT_EQ(reported, (QStringList{"ShadowColor", "ToolTip", "BackColor", "CaptionStored"}));
}

TEST_F(VxContTest, SimpleTextChangesTheCaptionWithoutLayoutOrReport)
{
    QString caption = "Kurz";
    cont->setCaption(caption);
    const QRectF placed = cont->captionPart()->pixelGeometry();
    reported.clear();
    int redraws = 0;
    cont->BeforeRedraw.connect([&] { ++redraws; });
    QString text = "Ein viel längerer Text, der mehr als eine Zeile braucht, um ganz zu passen";
    // setSimpleText changes only the caption text; it does not lay out, redraw or report, so the
    // caption part keeps its old geometry until RedrawControl makes it taller for the longer text.
    cont->setSimpleText(text);
    EXPECT_EQ(cont->Caption(), text);
    EXPECT_EQ(cont->captionPart()->pixelGeometry(), placed);
    EXPECT_EQ(redraws, 0);
    EXPECT_TRUE(reported.isEmpty());
    cont->RedrawControl();
    EXPECT_GT(cont->captionPart()->pixelGeometry().height(), placed.height());
}

TEST_F(VxContTest, HousekeepingMembersByName)
{
    EXPECT_EQ(forms::readMember(cont, "CTLClassName").toString(), "VxCont");
    EXPECT_EQ(forms::readMember(cont, "ScaleMode").toInt(), 1);
    EXPECT_EQ(forms::readMember(cont, "CTLGetLngPropertyType").toInt(), 5);
    EXPECT_TRUE(cont->hasBorderLines());
    // TerminateControl can be called again after the border lines are gone and still succeeds.
    EXPECT_TRUE(forms::callMember(cont, "TerminateControl"));
    EXPECT_FALSE(cont->hasBorderLines());
    EXPECT_TRUE(forms::callMember(cont, "TerminateControl"));
    EXPECT_FALSE(cont->hasBorderLines());
    // A redraw without the array still lays the panel out by the style's ring distance.
    cont->RedrawControl();
    // With no border lines the redraw still lays the panel out, and MWidth comes out at 190.
    EXPECT_EQ(cont->MWidth(), 190);

    // AboutBox shows exactly one message box, titled with the class name.
    EXPECT_TRUE(forms::callMember(cont, "AboutBox"));
    ASSERT_EQ(messageCount(), 1);
    EXPECT_EQ(services->messageBoxes[0].title, "VxCont");
}

} // namespace
