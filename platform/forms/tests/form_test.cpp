// The form: units, the controls collection, control arrays, by-name members and the unload
// protocol.
#include "platform/forms/by_name.h"
#include "platform/forms/combo_box.h"
#include "platform/forms/command_button.h"
#include "platform/forms/fake_services.h"
#include "platform/forms/form.h"
#include "platform/forms/frame.h"
#include "platform/forms/label.h"
#include "platform/forms/picture_box.h"
#include "platform/forms/text_box.h"
#include "platform/forms/twips.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QWindow>

#include <gtest/gtest.h>

#include <limits>

namespace {

using namespace forms;

TEST(Units, TwipsFollowTheServicesTwipsPerPixel)
{
    EXPECT_DOUBLE_EQ(twipsPerPixelX(), 15.0);
    EXPECT_DOUBLE_EQ(pixelsToTwipsX(10), 150.0);
    EXPECT_DOUBLE_EQ(twipsToPixelsY(300), 20.0);
    ScopedServices<FakeServices> pinned;
    pinned->setTwipsPerPixel(12);
    EXPECT_DOUBLE_EQ(pixelsToTwipsY(10), 120.0);
}

// At 15 twips per pixel, Move(150, 300, 1500, 100) places the label at 10, 20 with width 100.
// Height still reads the 100 twips passed in, not a value recomputed from the 7 rounded pixels.
TEST(Units, ControlsOnAFormArePlacedInTwipsAndKeepTheirUnroundedValues)
{
    Form form;
    Label label(&form, "lbl");
    label.Move(150, 300, 1500, 100);
    EXPECT_EQ(label.widget()->geometry(), QRect(10, 20, 100, 7)); // 6.67 pixels round to 7
    EXPECT_DOUBLE_EQ(label.Height(), 100.0);
    EXPECT_EQ(label.Container(), &form);
    // The form reports ScaleMode 1, the mode in which Move read its twips arguments.
    EXPECT_EQ(label.Container()->property("ScaleMode").toInt(), 1);
}

TEST(Units, ScaleChangeKeepsChildrenInPlaceAndReportsThemInTheNewUnits)
{
    Form form;
    form.resize(400, 300);
    PictureBox box(&form, "pic");
    // With no border, the box's client area is its whole 200 x 100 pixel size, which is why
    // ScaleWidth later reads exactly 200.
    box.setBorderStyle(0);
    box.Move(0, 0, 3000, 1500); // 200 x 100 pixels
    Label inner(&box, "inner");
    inner.Move(150, 150, 300, 300);
    // Changing the scale mode leaves the child where it is and only changes how it reads back:
    // left 150 twips becomes 10 pixels, and width 300 twips becomes 20.
    box.setScaleMode(ScaleModeValue::Pixels);
    EXPECT_DOUBLE_EQ(inner.Left(), 10.0);
    EXPECT_DOUBLE_EQ(inner.Width(), 20.0);
    EXPECT_DOUBLE_EQ(box.ScaleWidth(), 200.0);
    box.Scale(0, 0, 100, 50); // 2 pixels per unit
    // After Scale, the box is 2 pixels per unit, so the child's 10 pixel left reads as 5 units.
    // Its widget geometry stays at 10, 10, 20, 20, and the mode reads 0 for a user scale.
    EXPECT_DOUBLE_EQ(inner.Left(), 5.0);
    EXPECT_EQ(inner.widget()->geometry(), QRect(10, 10, 20, 20));
    EXPECT_EQ(box.ScaleMode(), 0);
    // ScaleX and ScaleY only convert and change nothing. 1 inch is 96 pixels and 300 twips are 20
    // pixels. On the box, 10 user units are 20 pixels, and 150 twips (10 pixels) are 5 units. The
    // unknown mode 99 gives 0.
    EXPECT_DOUBLE_EQ(form.ScaleX(1, ScaleModeValue::Inches, ScaleModeValue::Pixels), 96.0);
    EXPECT_DOUBLE_EQ(form.ScaleY(300, ScaleModeValue::Twips, ScaleModeValue::Pixels), 20.0);
    EXPECT_DOUBLE_EQ(box.ScaleX(10, ScaleModeValue::User, ScaleModeValue::Pixels), 20.0);
    EXPECT_DOUBLE_EQ(box.ScaleX(150, ScaleModeValue::Twips, ScaleModeValue::User), 5.0);
    EXPECT_DOUBLE_EQ(box.ScaleX(1, 99, ScaleModeValue::Twips), 0.0);
}

TEST(FormControls, CollectionHoldsNestedControlsInCreationOrderAndFindsArrays)
{
    Form form;
    Frame frame(&form, "fra");
    TextBox first(&frame, "txt", 0);
    Label caption(&form, "lblCaption");
    TextBox second(&frame, "txt", 1);
    const QList<Control *> expected{&frame, &first, &caption, &second};
    // The collection holds every control on the form, including those nested in the frame, in the
    // order they were constructed, not grouped by container.
    EXPECT_EQ(form.controls(), expected);
    // Lookup ignores case in the name. Without an index, control() returns the element with index
    // 0. An index that does not exist, such as 2, gives nullptr.
    EXPECT_EQ(form.control("TXT", 1), &second);
    EXPECT_EQ(form.control("txt"), &first);
    EXPECT_EQ(form.control("txt", 2), nullptr);
    EXPECT_EQ(form.control("lblcaption"), &caption);
    EXPECT_EQ(second.Container(), &frame);
    // The frame is both the logical container and the Qt parent widget of the nested text box.
    EXPECT_EQ(second.widget()->parentWidget(), frame.widget());
}

TEST(FormControls, ContainerCanBeChangedAndADeletedControlLeavesTheCollection)
{
    Form form;
    Frame frame(&form, "fra");
    auto *label = new Label(&form, "lbl");
    // Writing the Container property through the meta-object moves the widget under the frame as
    // well, not just the logical link.
    label->setProperty("Container", QVariant::fromValue<QObject *>(&frame));
    EXPECT_EQ(label->Container(), &frame);
    EXPECT_EQ(label->widget()->parentWidget(), frame.widget());
    // A container cannot go inside what it holds.
    frame.setContainerObject(&frame);
    // The attempt is refused, and the frame stays on the form.
    EXPECT_EQ(frame.Container(), &form);
    // Deleting a control removes it from the form's collection, so only the frame remains.
    delete label;
    EXPECT_EQ(form.controls(), QList<Control *>{&frame});
}

TEST(FormControls, MembersByNameAnswerOrGiveAnInvalidValue)
{
    Form form;
    ComboBox combo(&form, "cmb");
    combo.AddItem("a");
    combo.setItemData(0, 42);
    // Members are reachable by name through the Qt meta-object, both as properties and as
    // invokable methods with return values.
    EXPECT_EQ(combo.property("ListCount").toInt(), 1);
    EXPECT_EQ(combo.property("ListIndex").toInt(), -1);
    int data = 0;
    EXPECT_TRUE(
        QMetaObject::invokeMethod(&combo, "ItemData", Q_RETURN_ARG(int, data), Q_ARG(int, 0)));
    EXPECT_EQ(data, 42);
    // readMember returns an invalid QVariant for a member the object lacks and for a null object,
    // rather than failing.
    EXPECT_FALSE(readMember(&combo, "CTLClassName").isValid());
    EXPECT_FALSE(readMember(nullptr, "ListCount").isValid());
    // callMember reports false for a method the combo does not expose. It reports true for Clear,
    // which empties the list.
    EXPECT_FALSE(callMember(&combo, "TerminateControl"));
    EXPECT_TRUE(callMember(&combo, "Clear"));
    EXPECT_EQ(readMember(&combo, "ListCount").toInt(), 0);
    EXPECT_FALSE(writeMember(&combo, "Style", QString("2"))); // text is converted by the caller
    // A double that fits an int is accepted for Style. 3e10 is beyond the int range and is
    // refused, as are read-only and unknown members.
    EXPECT_TRUE(writeMember(&combo, "Style", 2.0));
    EXPECT_EQ(combo.Style(), 2);
    EXPECT_FALSE(writeMember(&combo, "Style", 3e10));
    EXPECT_FALSE(writeMember(&combo, "ListCount", 3)); // read-only
    EXPECT_FALSE(writeMember(&combo, "Missing", 3));
    // controlTypeName yields the control's class name, "ComboBox" here.
    EXPECT_EQ(controlTypeName(&combo), "ComboBox");
}

TEST(FormLifecycle, QueryUnloadAndUnloadCanCancelAndReportTheMode)
{
    Form form;
    int loads = 0;
    QList<int16_t> modes;
    bool refuse = true;
    form.Load.connect([&] { ++loads; });
    form.QueryUnload.connect([&](int16_t &cancel, int16_t mode) {
        modes.append(mode);
        if (refuse)
            cancel = 1;
    });
    form.show();
    // Showing an already loaded form does not load it again, so Load fires once for two show()
    // calls.
    form.show();
    EXPECT_EQ(loads, 1);
    // QueryUnload sets cancel, so unload() returns false and the form stays visible.
    EXPECT_FALSE(form.unload());
    EXPECT_TRUE(form.isVisible());
    // Closing through the window also runs QueryUnload, this time with the FormControlMenu mode.
    EXPECT_FALSE(form.close()); // the close box asks too
    refuse = false;
    int16_t unloadCancel = 1;
    form.Unload.connect([&](int16_t &cancel) { cancel = unloadCancel; });
    // QueryUnload now passes, but the Unload handler cancels, so the form still stays.
    EXPECT_FALSE(form.unload());
    unloadCancel = 0;
    EXPECT_TRUE(form.unload());
    EXPECT_FALSE(form.isVisible());
    EXPECT_FALSE(form.isLoaded());
    // Four QueryUnload calls are recorded, one per attempt, including the attempt that Unload
    // later cancelled. Only the close box reports a mode other than FormCode.
    EXPECT_EQ(modes, (QList<int16_t>{UnloadMode::FormCode, UnloadMode::FormControlMenu,
                                     UnloadMode::FormCode, UnloadMode::FormCode}));
    // After a full unload, showing the form loads it again, and the Load count becomes 2.
    form.show();
    EXPECT_EQ(loads, 2);
}

TEST(FormLifecycle, ShowModalReturnsWhenTheWindowIsHiddenWithTheTagAsResult)
{
    Form dialog;
    // showModal does not return until the dialog is hidden. This zero-delay timer therefore runs
    // inside its event loop, checks the modal state, sets the result tag and hides the dialog to
    // end the loop.
    QTimer::singleShot(0, &dialog, [&dialog] {
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_TRUE(dialog.isModal());
        dialog.setTag("OK");
        dialog.hide();
    });
    Form owner;
    owner.show();
    dialog.showModal(&owner);
    // The owner becomes the dialog's transient parent. The Tag set inside the loop is the result,
    // and modality is cleared on return.
    EXPECT_EQ(dialog.windowHandle()->transientParent(), owner.windowHandle());
    EXPECT_EQ(dialog.Tag(), "OK");
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_FALSE(dialog.isModal());
}

TEST(FormLifecycle, ShowModalCentresOnTheOwnerAndStaysOnItsScreen)
{
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    for (const bool overTheEdge : {false, true}) {
        SCOPED_TRACE(overTheEdge ? "over the edge" : "inside");
        Form owner;
        // In the inside case, the owner sits 100 pixels in from the top-left. In the edge case,
        // its top-left is 99, 49 pixels short of the screen's bottom-right, so centring on it
        // would push the dialog off screen.
        owner.setGeometry(QRect(overTheEdge ? screen.bottomRight() - QPoint(99, 49)
                                            : screen.topLeft() + QPoint(100, 100),
                                QSize(400, 300)));
        owner.show();
        Form dialog;
        dialog.resize(200, 100);
        QRect shown;
        QTimer::singleShot(0, &dialog, [&] {
            shown = dialog.frameGeometry();
            dialog.hide();
        });
        dialog.showModal(&owner);
        // This guards that the timer ran inside showModal before the geometry is compared.
        ASSERT_TRUE(shown.isValid());
        if (overTheEdge) {
            // The dialog is clamped so its right and bottom edges meet the available screen area.
            EXPECT_EQ(shown.right(), screen.right());
            EXPECT_EQ(shown.bottom(), screen.bottom());
        } else {
            const QPoint offset = shown.center() - owner.frameGeometry().center();
            // Centres may differ by one pixel because halving odd sizes rounds.
            EXPECT_LE(std::abs(offset.x()), 1);
            EXPECT_LE(std::abs(offset.y()), 1);
        }
    }
}

TEST(FormBorder, FixedStylesKeepTheirSizeAndHaveNoMaximiseButton)
{
    struct Case
    {
        int style;
        bool fixed;
        bool minimiseButton;
    };
    // Styles 1 and 3 fix the size, and style 3 also drops the minimise button. Style 2 stays
    // sizable.
    for (const Case &entry : {Case{1, true, true}, Case{2, false, true}, Case{3, true, false}}) {
        SCOPED_TRACE(entry.style);
        Form form;
        form.setBorderStyle(entry.style);
        form.setWidth(6000);
        form.setHeight(3000);
        form.show();
        // With the default 15 twips per pixel, 6000 x 3000 twips give 400 x 200 pixels.
        const QSize size(qRound(6000 / twipsPerPixelX()), qRound(3000 / twipsPerPixelY()));
        EXPECT_EQ(form.size(), size);
        // A fixed style pins both the minimum and maximum size to the current size.
        EXPECT_EQ(form.minimumSize() == size && form.maximumSize() == size, entry.fixed);
        // A sizable window takes the desktop's default buttons, maximise included.
        const Qt::WindowFlags flags = form.windowFlags();
        EXPECT_EQ(flags.testFlag(Qt::CustomizeWindowHint), entry.fixed);
        if (entry.fixed) {
            EXPECT_EQ(flags.testFlag(Qt::WindowMinimizeButtonHint), entry.minimiseButton);
            EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
        }
    }
}

TEST(FormGeometry, AValueNoPixelCountTakesLeavesTheWindowAsItIs)
{
    Form form;
    form.setLeft(150);
    form.setTop(300);
    form.setWidth(6000);
    form.setHeight(3000);
    // This is the reference placement: 150 and 300 twips put the window at 10, 20, and it is 400 x
    // 200 pixels.
    const QRect placed = form.geometry();
    for (const double value : {1e30, -1e30, std::numeric_limits<double>::quiet_NaN(),
                               std::numeric_limits<double>::infinity()}) {
        SCOPED_TRACE(value);
        form.setLeft(value);
        form.setTop(value);
        form.setWidth(value);
        form.setHeight(value);
        // None of these values converts to an int pixel count, so each setter leaves the geometry
        // unchanged.
        EXPECT_EQ(form.geometry(), placed);
    }
}

} // namespace
