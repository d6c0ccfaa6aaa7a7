// The controls' about box, their type names and the TerminateControl sweep.
#include "controls/frame/control_about.h"
#include "controls/frame/control_termination.h"
#include "controls/frame/control_type_name.h"

#include "platform/forms/fake_services.h"
#include "platform/forms/message_box_codes.h"
#include "platform/testing/test_support.h"

#include <QObject>
#include <QPointer>

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// Fixture whose services member supplies the fake services; the tests read the shown message boxes
// back from it and set the twips-per-pixel metric through it.
class ControlAbout : public ::testing::Test
{
protected:
    forms::ScopedServices<forms::FakeServices> services;
};

// Each case feeds a class name to ControlAboutDescription. The mixed casings of vxcont, VXLINEIN
// and VxPict show that the match ignores case. A trailing space ("VxCont ") or an empty name falls
// to the generic description, so the name is not trimmed before the match.
TEST_F(ControlAbout, DescriptionIsChosenByClassNameWithoutRegardToCase)
{
    const struct
    {
        const char16_t *name;
        const char16_t *description;
    } cases[] = {
        {u"Empty", u"Leere Controlvorlage !"},
        {u"vxcont", u"Container und Statusanzeige Control !"},
        {u"VXLINEIN", u"Eingabezeile für Konfigurationen und Suche !"},
        {u"VxPict", u"Bildbetrachtungs Control mit Zoom funktionen !"},
        {u"VxActCtrl", u"Positionieren von einzelnen Containern !"},
        {u"VxInvisibleCont", u"Spezielles Control... !"},
        {u"VxCont ", u"Spezielles Control... !"},
        {u"", u"Spezielles Control... !"},
    };
    for (const auto &testCase : cases) {
        // The cases share one loop, so the class name is put into any failure message.
        SCOPED_TRACE(QString::fromUtf16(testCase.name).toStdString());
        EXPECT_EQ(ControlAboutDescription(QString::fromUtf16(testCase.name)),
                  QString::fromUtf16(testCase.description));
    }
}

// ShowControlAbout records one box with the Information and OkOnly styles. Its title is the name
// exactly as passed. Its prompt has five lines: name and description, a maker line, an empty line,
// then the X and Y twips per pixel, which the fake services report as 15 unless set.
TEST_F(ControlAbout, ShowsAnInformationBoxTitledWithTheNameAsPassed)
{
    ShowControlAbout(u"vxcont"_s);
    ASSERT_EQ(services->messageBoxes.size(), 1);
    const forms::RecordedMessageBox &box = services->messageBoxes.first();
    EXPECT_EQ(box.title, u"vxcont"_s);
    EXPECT_EQ(box.style, forms::MsgBoxStyle::Information | forms::MsgBoxStyle::OkOnly);
    // The prompt's lines are joined with CR LF, so splitting on it yields exactly the five lines
    // checked below.
    const QStringList lines = box.prompt.split(u"\r\n"_s);
    ASSERT_EQ(lines.size(), 5);
    EXPECT_EQ(lines[0], u"vxcont - Container und Statusanzeige Control !"_s);
    EXPECT_FALSE(lines[1].isEmpty()); // the maker line
    EXPECT_EQ(lines[2], QString());
    EXPECT_EQ(lines[3], u"15 Twips per Pixel X"_s);
    EXPECT_EQ(lines[4], u"15 Twips per Pixel Y"_s);
}

// An empty name still gives the " - " separator before the generic description, and an empty
// title. A metric of 7.5 is written with the locale's decimal separator, here a comma.
TEST_F(ControlAbout, EmptyNameAndFractionalScreenMetrics)
{
    services->setTwipsPerPixel(7.5);
    ShowControlAbout(QString());
    ASSERT_EQ(services->messageBoxes.size(), 1);
    const QStringList lines = services->messageBoxes.first().prompt.split(u"\r\n"_s);
    ASSERT_EQ(lines.size(), 5);
    EXPECT_EQ(lines[0], u" - Spezielles Control... !"_s);
    EXPECT_EQ(lines[3], u"7,5 Twips per Pixel X"_s); // the locale's decimal separator
    EXPECT_EQ(services->messageBoxes.first().title, QString());
}

// With twips per pixel at 0, the two metric lines are left empty rather than dropped, so the
// prompt keeps five lines. ControlAboutText builds the prompt without showing a box.
TEST_F(ControlAbout, UnreadableScreenMetricsAreLeftOut)
{
    services->setTwipsPerPixel(0);
    const QStringList lines = ControlAboutText(u"VxPict"_s).split(u"\r\n"_s);
    ASSERT_EQ(lines.size(), 5);
    EXPECT_EQ(lines[3], QString());
    EXPECT_EQ(lines[4], QString());
}

// Objects standing in for the controls of a window.
class FamilyControl : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString CTLClassName READ CTLClassName)

public:
    // CTLClassName is a Q_PROPERTY so GetControlTypeName can read it through the meta-object.
    // reference is the object that TerminateControl lets go of.
    explicit FamilyControl(const QString &className, QObject *reference = nullptr)
        : className_(className)
        , reference_(reference)
    {}
    QString CTLClassName() const { return className_; }

    // Lets go of the reference; a second call finds nothing left.
    Q_INVOKABLE void TerminateControl()
    {
        // Counts how many sweeps reached this control.
        ++calls;
        reference_ = nullptr;
    }

    QObject *reference() const { return reference_; }
    int calls = 0;

private:
    QString className_;
    // Because this is a QPointer, it also reads null once the referenced object is destroyed
    // elsewhere.
    QPointer<QObject> reference_;
};

// It has the ControlType class info but no CTLClassName and no TerminateControl, so it is typed by
// the class info and skipped by the sweep.
class StandardCheckBox : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("ControlType", "CheckBox")
};

// The Timer class info does not name it: GetControlTypeName gives <Unbekannt> for this object.
class StandardTimer : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("ControlType", "Timer")
    Q_PROPERTY(int Interval READ Interval)

public:
    int Interval() const { return 0; }
};

// A family control whose class name cannot be had is typed like any other object.
class NamelessLabel : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("ControlType", "Label")
    Q_PROPERTY(QString CTLClassName READ CTLClassName)

public:
    // The empty class name makes GetControlTypeName fall back to the ControlType class info,
    // Label.
    QString CTLClassName() const { return QString(); }
};

// Deletes another control when it is terminated.
class DeletingControl : public QObject
{
    Q_OBJECT

public:
    // Deletes victim from inside the sweep, so the sweep must notice the deletion before it
    // reaches that object.
    Q_INVOKABLE void TerminateControl() { delete victim; }
    QObject *victim = nullptr;
};

// TerminateControl with an argument is not the protocol's member.
class WrongSignature : public QObject
{
    Q_OBJECT

public:
    // The sweep looks for a TerminateControl without arguments, so it never calls this one and
    // calls stays 0.
    Q_INVOKABLE void TerminateControl(int) { ++calls; }
    int calls = 0;
};

// Null gives <Fehlt>. A non-empty CTLClassName comes first, then the ControlType class info. An
// object with neither gives <Unbekannt>.
TEST(ControlTypeName, OwnStandardAndUnknownControls)
{
    FamilyControl cont(u"VxCont"_s);
    StandardCheckBox checkBox;
    StandardTimer timer;
    NamelessLabel label;
    QObject plain;
    EXPECT_EQ(GetControlTypeName(nullptr), u"<Fehlt>"_s);
    EXPECT_EQ(GetControlTypeName(&cont), u"VxCont"_s);
    EXPECT_EQ(GetControlTypeName(&checkBox), u"CheckBox"_s);
    EXPECT_EQ(GetControlTypeName(&label), u"Label"_s);
    EXPECT_EQ(GetControlTypeName(&timer), u"<Unbekannt>"_s);
    EXPECT_EQ(GetControlTypeName(&plain), u"<Unbekannt>"_s);
}

// The type comes from the first member found in a fixed order of checks, not from the order of
// setting. TickFrequency is checked before Min, Min before ButtonHeight, and Max alone matches
// nothing.
TEST(ControlTypeName, CommonControlsAreKnownByTheFirstMemberTheyHave)
{
    const struct
    {
        std::initializer_list<const char *> members;
        const char16_t *expected;
    } cases[] = {
        {{"SimpleText"}, u"StatusBar"},
        {{"TickFrequency", "Min"}, u"Slider"},
        {{"LineStyle"}, u"TreeView"},
        {{"SortOrder", "Min"}, u"ListView"},
        {{"Min"}, u"ProgressBar"},
        {{"Min", "ButtonHeight"}, u"ProgressBar"},
        {{"AllowBigSelection"}, u"MSFlexGrid"},
        {{"BulletIndent"}, u"RichTextBox"},
        {{"MultiRow"}, u"TabStrip"},
        {{"ButtonHeight"}, u"ToolBar"},
        {{"Max"}, u"<Unbekannt>"},
    };
    for (const auto &testCase : cases) {
        QObject control;
        // Each member is set as a dynamic property with the value 0.
        for (const char *member : testCase.members)
            control.setProperty(member, 0);
        EXPECT_EQ(GetControlTypeName(&control), QString::fromUtf16(testCase.expected))
            << *testCase.members.begin();
    }
}

// ListImages counts only when the object it holds has a Count, here 3. Without a Count the check
// falls through to Min, which gives ProgressBar.
TEST(ControlTypeName, AnImageListNeedsACountableImageCollection)
{
    QObject images;
    images.setProperty("Count", 3);
    QObject imageList;
    imageList.setProperty("ListImages", QVariant::fromValue(&images));
    EXPECT_EQ(GetControlTypeName(&imageList), u"ImageList"_s);

    QObject uncountable;
    QObject broken;
    broken.setProperty("ListImages", QVariant::fromValue(&uncountable));
    broken.setProperty("Min", 0);
    EXPECT_EQ(GetControlTypeName(&broken), u"ProgressBar"_s);
}

// The sweep returns the number of calls made. It skips the check box, the null entry and the
// control with the wrong signature, and calls lineIn and pict: 2.
TEST(TerminateControls, CallsEveryControlWithTheMemberAndSkipsTheRest)
{
    QObject comboBox;
    FamilyControl lineIn(u"VxLineIn"_s, &comboBox);
    FamilyControl pict(u"VxPict"_s);
    StandardCheckBox checkBox;
    WrongSignature wrong;
    // Callable controls are mixed with a null entry and non-callable objects to show that the
    // order of entries does not stop the sweep.
    const QList<QObject *> controls = {&checkBox, &lineIn, nullptr, &wrong, &pict};

    EXPECT_EQ(TerminateControls(controls), 2);
    EXPECT_EQ(lineIn.calls, 1);
    EXPECT_EQ(pict.calls, 1);
    EXPECT_EQ(wrong.calls, 0);
    EXPECT_EQ(lineIn.reference(), nullptr);

    // The control's own destruction calls it again: harmless, same released state.
    EXPECT_EQ(TerminateControls(controls), 2);
    // The second sweep calls lineIn again, and its reference stays null.
    EXPECT_EQ(lineIn.calls, 2);
    EXPECT_EQ(lineIn.reference(), nullptr);
}

TEST(TerminateControls, OnlyStandardControlsCallsNothing)
{
    StandardCheckBox checkBox;
    StandardTimer timer;
    // Neither control has TerminateControl, so nothing is called. An empty list also gives 0.
    EXPECT_EQ(TerminateControls({&checkBox, &timer}), 0);
    EXPECT_EQ(TerminateControls({}), 0);
}

TEST(TerminateControls, AControlDeletedDuringTheSweepIsSkipped)
{
    DeletingControl first;
    // Allocated on the heap because first deletes it during the sweep.
    auto *second = new FamilyControl(u"VxActCtrl"_s);
    first.victim = second;
    FamilyControl third(u"VxCont"_s);
    // first's call and third's make 2; second is deleted by first and is not called.
    EXPECT_EQ(TerminateControls({&first, second, &third}), 2);
    EXPECT_EQ(third.calls, 1);
}

} // namespace

#include "control_services_test.moc"
