// The viewer's input: drag-scrolling, the zoom pop-up menu, keys, and the mouse-wheel relay.
#include "picture_test_support.h"

#include "imaging/wheel_hook.h"
#include "platform/forms/control_factory.h"
#include "platform/forms/frame.h"
#include "platform/forms/menu.h"
#include "platform/forms/message_box_codes.h"

#include <QCursor>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>

using namespace Qt::StringLiterals;
using picturetest::ViewerTest;

namespace {

class Input : public ViewerTest
{
protected:
    Input() { viewer = createViewer(); }

    // A mouse event on the picture container's client area (where the shown picture lies), the
    // pointer put on the screen at the same place.
    void mouse(QEvent::Type type, QPointF at, Qt::MouseButton button, Qt::MouseButtons buttons,
               QPoint screen = {})
    {
        // Events go to the container's client widget, which holds the shown picture.
        QWidget *client = viewer->partCont()->hWnd();
        // The drag follows the screen position. In the tests below the local position stays put
        // while only the screen position moves, and the picture still moves.
        QCursor::setPos(screen);
        QMouseEvent event(type, at, QPointF(screen), button, buttons, Qt::NoModifier);
        QApplication::sendEvent(client, &event);
    }

    // A point five pixels inside the picture's top-left corner, so that a press lands on the
    // picture whatever its size.
    QPointF pictureCentre() const
    {
        const forms::Image *img = viewer->partImg();
        return {img->Left() + 5, img->Top() + 5};
    }

    VxPict *viewer = nullptr;
};

TEST_F(Input, DraggingMovesALargePictureWithoutGaps)
{
    // 800 x 600 shown at its own size in the 388 x 288 container.
    viewer->setPreviewSize(2);
    viewer->SetPicture(forms::Picture(picturetest::patternImage(800, 600)));
    const forms::Image *img = viewer->partImg();
    // Alignment 0 puts the picture one pixel in from the container's corner.
    ASSERT_EQ(img->Left(), 1);
    int downs = 0;
    viewer->MouseDown.connect([&](int16_t &, int16_t &, float &, float &) { ++downs; });

    mouse(QEvent::MouseButtonPress, {50, 50}, Qt::LeftButton, Qt::LeftButton, {1000, 500});
    EXPECT_EQ(downs, 1);
    // The screen point moved by (-10, -5), so Left 1 - 10 = -9 and Top 1 - 5 = -4.
    mouse(QEvent::MouseMove, {40, 45}, Qt::NoButton, Qt::LeftButton, {990, 495});
    EXPECT_EQ(img->Left(), -9);
    EXPECT_EQ(img->Top(), -4);
    // Far to the right: the left edge stops at 0.
    mouse(QEvent::MouseMove, {40, 45}, Qt::NoButton, Qt::LeftButton, {1500, 500});
    EXPECT_EQ(img->Left(), 0);
    // Far to the left: the right edge stops at the container's.
    mouse(QEvent::MouseMove, {40, 45}, Qt::NoButton, Qt::LeftButton, {400, 500});
    EXPECT_EQ(img->Left(), 388 - 800);
    mouse(QEvent::MouseButtonRelease, {40, 45}, Qt::LeftButton, Qt::NoButton, {400, 500});
    // Released: moving no longer drags.
    mouse(QEvent::MouseMove, {40, 45}, Qt::NoButton, Qt::NoButton, {1500, 900});
    EXPECT_EQ(img->Left(), 388 - 800);
    // The next display places it anew.
    viewer->RedrawControl();
    EXPECT_EQ(img->Left(), 1);
}

TEST_F(Input, AlongAnAxisWhereThePictureIsSmallerItStaysCentred)
{
    viewer->setPreviewSize(2);
    // 800 x 200 is wider but lower than the 388 x 288 container, so only the horizontal axis
    // drags.
    viewer->SetPicture(forms::Picture(picturetest::patternImage(800, 200)));
    const forms::Image *img = viewer->partImg();
    mouse(QEvent::MouseButtonPress, pictureCentre(), Qt::LeftButton, Qt::LeftButton, {500, 500});
    // The move is (-50, +100). Left becomes 1 - 50, while Top stays centred at (288 - 200) / 2 =
    // 44 and ignores the vertical part, although alignment 0 alone would put it at 1.
    mouse(QEvent::MouseMove, pictureCentre(), Qt::NoButton, Qt::LeftButton, {450, 600});
    EXPECT_EQ(img->Left(), 1 - 50);
    EXPECT_EQ(img->Top(), (288 - 200) / 2);
}

TEST_F(Input, APictureThatFitsIsNotDragged)
{
    // In the default mode 0 a 100 x 100 picture fits and is shown at its own size, so neither axis
    // has room to drag.
    viewer->SetPicture(forms::Picture(picturetest::patternImage(100, 100)));
    const QPointF before(viewer->partImg()->Left(), viewer->partImg()->Top());
    mouse(QEvent::MouseButtonPress, pictureCentre(), Qt::LeftButton, Qt::LeftButton, {500, 500});
    mouse(QEvent::MouseMove, pictureCentre(), Qt::NoButton, Qt::LeftButton, {400, 400});
    EXPECT_EQ(QPointF(viewer->partImg()->Left(), viewer->partImg()->Top()), before);
}

TEST_F(Input, RightButtonOnThePictureOpensTheZoomMenu)
{
    viewer->SetPicture(forms::Picture(picturetest::patternImage(100, 100)));
    // Mode 4 is 300 %, which is entry 5 of the menu, the entry the checked test below expects.
    viewer->setPreviewSize(4);
    // Pick "25 %": the twelfth entry, separators counted.
    services->popupMenuAnswers.enqueue({11});
    QStringList order;
    // MouseUp and DisplayUserPopUp both append to one list, so the test sees which events fired
    // and in what order.
    viewer->MouseUp.connect([&](int16_t &, int16_t &, float &, float &) { order << u"up"_s; });
    viewer->DisplayUserPopUp.connect([&] { order << u"user"_s; });
    mouse(QEvent::MouseButtonPress, pictureCentre(), Qt::RightButton, Qt::RightButton);
    mouse(QEvent::MouseButtonRelease, pictureCentre(), Qt::RightButton, Qt::NoButton);

    ASSERT_EQ(services->popupMenus.size(), 1);
    const QList<forms::MenuEntry> &entries = services->popupMenus[0].entries;
    QStringList captions;
    for (const forms::MenuEntry &entry : entries)
        captions << entry.caption;
    EXPECT_EQ(captions, (QStringList{u"Automatisch"_s, u"Einpassen"_s, u"Original"_s, u"-"_s,
                                     u"200 %"_s, u"300 %"_s, u"400 %"_s, u"500 %"_s, u"-"_s,
                                     u"75%"_s, u"50 %"_s, u"25 %"_s, u"10 %"_s, u"-"_s,
                                     u"Thumbnail"_s, u"-"_s, u"Freier Zoom"_s}));
    // The current mode carries the mark when the menu opens. The free zoom, which alone shows
    // the picture as it stands, is offered only when the wheel reaches the host.
    for (int index = 0; index < entries.size(); ++index) {
        // Only the current mode's entry carries the mark.
        EXPECT_EQ(entries[index].checked, index == 5) << index;
        // Every entry is enabled except the free zoom at index 16, because the wheel is not
        // relayed yet.
        EXPECT_EQ(entries[index].enabled, index != 16) << index;
    }

    EXPECT_EQ(viewer->PreviewSize(), 9);
    // In these tests partMnuSiz is addressed with ten times the mode: 90 for the chosen mode 9,
    // and 40 for the mode 4 it held before.
    EXPECT_TRUE(viewer->partMnuSiz(90)->Checked());
    EXPECT_FALSE(viewer->partMnuSiz(40)->Checked());
    // 25 % of the 100-pixel-wide picture gives 25.
    EXPECT_EQ(viewer->DisplayWidth(), 25);
    // When the zoom menu opens, only MouseUp reaches the host and DisplayUserPopUp is not raised.
    EXPECT_EQ(order, QStringList{u"up"_s});

    // Without the menu the host gets DisplayUserPopUp, then MouseUp.
    viewer->setUsePopUpMenu(false);
    order.clear();
    mouse(QEvent::MouseButtonPress, pictureCentre(), Qt::RightButton, Qt::RightButton);
    mouse(QEvent::MouseButtonRelease, pictureCentre(), Qt::RightButton, Qt::NoButton);
    // No further menu is shown; the count stays at the one from before.
    EXPECT_EQ(services->popupMenus.size(), 1);
    EXPECT_EQ(order, (QStringList{u"user"_s, u"up"_s}));

    // With the wheel relayed, the free zoom is offered and keeps the scale until the host zooms.
    viewer->setUsePopUpMenu(true);
    viewer->setScrollWheel(true);
    services->popupMenuAnswers.enqueue({16});
    mouse(QEvent::MouseButtonPress, pictureCentre(), Qt::RightButton, Qt::RightButton);
    mouse(QEvent::MouseButtonRelease, pictureCentre(), Qt::RightButton, Qt::NoButton);
    ASSERT_EQ(services->popupMenus.size(), 2);
    EXPECT_TRUE(services->popupMenus[1].entries[16].enabled);
    // Choosing the free zoom switches to mode 12 but keeps the 25 % scale the picture already had.
    EXPECT_EQ(viewer->PreviewSize(), 12);
    EXPECT_EQ(viewer->DisplayWidth(), 25);
    // The wheel relay's target lives in the global wheelHookTargets(), not in the viewer, so the
    // test turns it off before it ends.
    viewer->setScrollWheel(false);
}

TEST_F(Input, RightButtonOnTheSurfaceAlwaysOpensTheMenu)
{
    viewer->setUsePopUpMenu(false);
    services->popupMenuAnswers.enqueue({14}); // "Thumbnail"
    // The right button on the viewer's own surface, outside the container, opens the menu even
    // with UsePopUpMenu off. Answer 14 is the thumbnail mode, 11.
    QWidget *face = viewer->hWnd();
    const QPointF at(1, 1);
    QMouseEvent press(QEvent::MouseButtonPress, at, at, Qt::RightButton, Qt::RightButton,
                      Qt::NoModifier);
    QApplication::sendEvent(face, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, at, Qt::RightButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(face, &release);
    EXPECT_EQ(services->popupMenus.size(), 1);
    EXPECT_EQ(viewer->PreviewSize(), 11);
}

TEST_F(Input, KeysOnTheContainerCarryTheirSource)
{
    QList<int> sources;
    viewer->KeyPress.connect([&](int16_t &keyAscii, int16_t &source) {
        sources << source;
        // Setting keyAscii to 0 in the handler consumes the key.
        keyAscii = 0;
    });
    int16_t lastDown = -1;
    viewer->KeyDown.connect([&](int16_t &, int16_t &, int16_t &source) { lastDown = source; });
    QKeyEvent key(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, u"a"_s);
    QApplication::sendEvent(viewer->partCont()->widget(), &key);
    // A key on the container carries source 1, and the same key on the viewer's surface carries 0,
    // for both KeyPress and KeyDown.
    EXPECT_EQ(sources, QList<int>{1});
    EXPECT_EQ(lastDown, 1);
    QApplication::sendEvent(viewer->hWnd(), &key);
    EXPECT_EQ(sources, (QList<int>{1, 0}));
    EXPECT_EQ(lastDown, 0);
}

TEST_F(Input, WheelTurnsOverTheContainerRaiseWheelMouseScroll)
{
    QList<int32_t> rotations;
    viewer->WheelMouseScroll.connect([&](int32_t rotation) { rotations << rotation; });
    QWidget *client = viewer->partCont()->hWnd();
    const auto turn = [&](int delta) {
        QWheelEvent event(QPointF(5, 5), QPointF(5, 5), QPoint(), QPoint(0, delta), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(client, &event);
    };
    turn(120);
    // Until ScrollWheel is on, a wheel turn over the container raises nothing.
    EXPECT_TRUE(rotations.isEmpty());

    viewer->setScrollWheel(true);
    EXPECT_TRUE(viewer->ScrollWheel());
    // Turning the relay on makes the container's client widget the hook's target.
    EXPECT_EQ(wheelHookTargets().control, client);
    turn(120);
    turn(-120);
    // The rotation reaches the host as the event's vertical delta, sign included.
    EXPECT_EQ(rotations, (QList<int32_t>{120, -120}));

    viewer->setScrollWheel(false);
    turn(120);
    EXPECT_EQ(rotations.size(), 2);
    // Turning the relay off clears the hook's target, and later turns raise nothing.
    EXPECT_TRUE(wheelHookTargets().control.isNull());

    // Terminating any viewer removes the hook, also twice and without a hook.
    viewer->setScrollWheel(true);
    VxPict *other = createViewer(100, 100, u"other"_s);
    // The hook is global, so terminating the other viewer also clears the target this viewer set.
    // Terminating a second time, or terminating without a hook, must go through quietly.
    other->TerminateControl();
    EXPECT_TRUE(wheelHookTargets().control.isNull());
    other->TerminateControl();
    viewer->TerminateControl();
    // After terminating, the viewer no longer knows its form, and wheel turns stay unrelayed.
    EXPECT_EQ(viewer->PForm(), nullptr);
    turn(120);
    EXPECT_EQ(rotations.size(), 2);
}

TEST_F(Input, ScrollWheelIsRefusedAtDesignTime)
{
    form.setUserMode(false);
    VxPict *designed = createViewer(100, 100, u"designed"_s);
    designed->setScrollWheel(true);
    // At design time the setter refuses: the property stays false, an Information box titled
    // ScrollWheel is shown, and no hook target is set.
    EXPECT_FALSE(designed->ScrollWheel());
    ASSERT_EQ(services->messageBoxes.size(), 1);
    EXPECT_EQ(services->messageBoxes[0].prompt, u"Zur Entwurfszeit nicht gültig !"_s);
    EXPECT_EQ(services->messageBoxes[0].title, u"ScrollWheel"_s);
    EXPECT_EQ(services->messageBoxes[0].style, forms::MsgBoxStyle::Information);
    EXPECT_TRUE(wheelHookTargets().control.isNull());
}

TEST_F(Input, TheFormsUnloadTerminatesTheViewer)
{
    viewer->setScrollWheel(true);
    ASSERT_FALSE(wheelHookTargets().control.isNull());
    form.show();
    // Unloading the shown form terminates the viewer, which clears the wheel hook and its form.
    EXPECT_TRUE(form.unload());
    EXPECT_TRUE(wheelHookTargets().control.isNull());
    EXPECT_EQ(viewer->PForm(), nullptr);
}

TEST_F(Input, AViewerInNestedContainersFindsItsForm)
{
    auto *outer = new forms::Frame(&form, u"outer"_s);
    auto *inner = new forms::Frame(outer, u"inner"_s);
    auto *deep = qobject_cast<VxPict *>(
        forms::createControl(u"VxPict"_s, &form, inner, u"deep"_s));
    ASSERT_NE(deep, nullptr);
    deep->Move(0, 0, 1500, 1500);
    deep->initializeNew();
    // PForm looks through both frames to find the form.
    EXPECT_EQ(deep->PForm(), &form);

    // Turning the wheel relay on finds the form already: the filter settings stay.
    deep->FilterParamSet(1, 77);
    deep->setScrollWheel(true);
    EXPECT_EQ(deep->FilterParamGet(1), 77);
    ASSERT_FALSE(wheelHookTargets().control.isNull());

    // The form's unload reaches it.
    form.show();
    EXPECT_TRUE(form.unload());
    EXPECT_TRUE(wheelHookTargets().control.isNull());
    EXPECT_EQ(deep->PForm(), nullptr);
}

} // namespace
