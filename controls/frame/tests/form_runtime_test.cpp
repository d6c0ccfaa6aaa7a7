// The frame services on the form runtime: frames drawn on Line controls, type names of the
// runtime's controls and the TerminateControl sweep over a window's controls collection.
#include "controls/frame/control_termination.h"
#include "controls/frame/control_type_name.h"
#include "controls/frame/line_control_border.h"

#include "platform/forms/check_box.h"
#include "platform/forms/fake_services.h"
#include "platform/forms/form.h"
#include "platform/forms/frame.h"
#include "platform/forms/label.h"
#include "platform/forms/line_control.h"
#include "platform/forms/progress_bar.h"
#include "platform/forms/timer.h"
#include "platform/forms/user_control.h"
#include "platform/testing/test_support.h"

#include <QPointer>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// A control of the family: it keeps its frame as twelve Line controls on its own face, and
// releases them in TerminateControl (any number of times).
class FramedControl : public forms::UserControl
{
    Q_OBJECT
    Q_PROPERTY(QString CTLClassName READ CTLClassName)

public:
    FramedControl(forms::ControlContainer *container, const QString &name)
        : UserControl(container, name)
    {
        for (int index = 1; index <= 12; ++index)
            lines.append(new forms::Line(this, u"linBorder"_s, index));
    }
    ~FramedControl() override { TerminateControl(); }

    QString CTLClassName() const { return u"VxCont"_s; }
    Q_INVOKABLE void TerminateControl()
    {
        ++terminateCalls;
        lines.clear();
    }

    QList<forms::Line *> lines;
    int terminateCalls = 0;
};

class FrameOnFormRuntime : public ::testing::Test
{
protected:
    forms::ScopedServices<forms::FakeServices> services;
    forms::Form form;
};

TEST_F(FrameOnFormRuntime, DrawControlBorderPlacesAndColoursLineControls)
{
    auto *control = new FramedControl(&form, u"cnt"_s);
    control->setBackColor(0x406080u);
    int32_t sepOffset = 0;
    EXPECT_EQ(DrawControlBorder(10, 6, control->lines, 0, 2, true, true, 2, 3, false,
                                BorderLayoutKind::Frame, sepOffset, ContainerBackMarker, 0),
              2);
    EXPECT_EQ(sepOffset, 5);
    const forms::Line *bottom = control->lines[2];
    EXPECT_EQ(bottom->X1(), 2.0);
    EXPECT_EQ(bottom->Y1(), 8.0);
    EXPECT_EQ(bottom->X2(), 12.0);
    EXPECT_EQ(bottom->Y2(), 8.0);
    const forms::Line *innerRight = control->lines[7];
    EXPECT_EQ(innerRight->X1(), 9.0);
    EXPECT_EQ(innerRight->Y2(), 6.0);
    // "GGWWGGWW" shaded from the control's own back colour.
    EXPECT_EQ(control->lines[0]->BorderColor(), 0x002040u);
    EXPECT_EQ(control->lines[2]->BorderColor(), 0x7F9FBFu);
    EXPECT_TRUE(control->lines[0]->Visible());

    // The owner on the button face: the system 3D colours.
    control->setBackColor(0x8000000Fu);
    DrawControlBorder(10, 6, control->lines, 0, 2, false, true, 2, 3, false,
                      BorderLayoutKind::Frame, sepOffset, ContainerBackMarker, 0);
    EXPECT_FALSE(control->lines[0]->Visible());
    EXPECT_EQ(control->lines[4]->BorderColor(), 0x80000010u);
    EXPECT_EQ(control->lines[6]->BorderColor(), 0x80000014u);
}

TEST_F(FrameOnFormRuntime, DeletedAndMissingLinesAreSkipped)
{
    auto *control = new FramedControl(&form, u"cnt"_s);
    QList<forms::Line *> lines = control->lines;
    delete lines[3]; // element 4
    lines[3] = nullptr;
    lines.removeLast(); // no element 12
    int32_t sepOffset = 5;
    EXPECT_EQ(DrawControlBorder(20, 10, lines, 4, 0, true, true, 0, 0, false,
                                BorderLayoutKind::VerticalSeparator, sepOffset, 0x406080u, 0),
              1);
    EXPECT_EQ(lines[0]->X1(), 14.0);
    EXPECT_EQ(lines[8]->X2(), 20.0); // element 9
    EXPECT_EQ(lines[10]->Y1(), 0.0); // element 11 reads element 12, which is missing
    EXPECT_EQ(lines[9]->X1(), 15.0); // element 10
}

TEST_F(FrameOnFormRuntime, TypeNamesOfTheRuntimesControls)
{
    auto *control = new FramedControl(&form, u"cnt"_s);
    auto *checkBox = new forms::CheckBox(&form, u"chk"_s);
    auto *label = new forms::Label(&form, u"lbl"_s);
    auto *timer = new forms::Timer(&form, u"tmr"_s);
    auto *progressBar = new forms::ProgressBar(&form, u"prg"_s);
    EXPECT_EQ(GetControlTypeName(control), u"VxCont"_s);
    EXPECT_EQ(GetControlTypeName(control->lines.first()), u"Line"_s);
    EXPECT_EQ(GetControlTypeName(checkBox), u"CheckBox"_s);
    EXPECT_EQ(GetControlTypeName(label), u"Label"_s);
    EXPECT_EQ(GetControlTypeName(timer), u"<Unbekannt>"_s);
    EXPECT_EQ(GetControlTypeName(&form), u"<Unbekannt>"_s);
    // Known by its Min member, as the common controls are.
    EXPECT_EQ(GetControlTypeName(progressBar), u"ProgressBar"_s);
}

TEST_F(FrameOnFormRuntime, TerminateFormControlsSweepsTheWholeCollection)
{
    auto *control = new FramedControl(&form, u"cnt"_s);
    new forms::CheckBox(&form, u"chk"_s);
    new forms::Timer(&form, u"tmr"_s);
    // A control inside a frame belongs to the window's collection too.
    auto *frame = new forms::Frame(&form, u"fra"_s);
    auto *nested = new FramedControl(frame, u"inner"_s);

    TerminateFormControls(&form);
    EXPECT_EQ(control->terminateCalls, 1);
    EXPECT_EQ(nested->terminateCalls, 1);
    EXPECT_TRUE(control->lines.isEmpty());

    // Again, as the window's destruction does: harmless.
    TerminateFormControls(&form);
    EXPECT_EQ(control->terminateCalls, 2);
    EXPECT_TRUE(control->lines.isEmpty());
    TerminateFormControls(nullptr);
}

} // namespace

#include "form_runtime_test.moc"
