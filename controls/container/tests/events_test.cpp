// VxCont's events: positions in twips relative to the control, the surface's unit rules, keys,
// the redraw pair, Resize and the badge following the display name.
#include "vx_cont_fixture.h"

#include "platform/forms/label.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>

namespace {

struct MouseRecord
{
    QString event;
    int16_t button;
    float x;
    float y;
};

// Each test starts with every MouseDown, MouseMove and MouseUp of the panel recorded into mouse in
// order, and each Click counted, on a shown form.
class EventsTest : public VxContTest
{
protected:
    void SetUp() override
    {
        VxContTest::SetUp();
        // The handlers get their arguments by reference; only the button and the two coordinates
        // are kept, the shift argument is ignored.
        cont->MouseDown.connect([this](int16_t &b, int16_t &, float &x, float &y) {
            mouse.append({"Down", b, x, y});
        });
        cont->MouseMove.connect([this](int16_t &b, int16_t &, float &x, float &y) {
            mouse.append({"Move", b, x, y});
        });
        cont->MouseUp.connect([this](int16_t &b, int16_t &, float &x, float &y) {
            mouse.append({"Up", b, x, y});
        });
        cont->Click.connect([this] { ++clicks; });
        form->show();
    }

    // Builds a mouse event at a position local to the widget and delivers it at once, so its
    // handlers have run when send returns.
    static void send(QWidget *widget, QEvent::Type type, QPointF position,
                     Qt::MouseButton button = Qt::NoButton)
    {
        // Only a press lists its button as held; a move or a release reports no buttons held.
        const Qt::MouseButtons buttons = type == QEvent::MouseButtonPress ? button : Qt::NoButton;
        QMouseEvent event(type, position, widget->mapToGlobal(position), button, buttons,
                          Qt::NoModifier);
        QCoreApplication::sendEvent(widget, &event);
    }

    QList<MouseRecord> mouse;
    int clicks = 0;
};

// At 15 twips per pixel the move at 20,30 arrives as 300,450, while Down and Up keep the pixel
// values 20,30; button 1 is the left one, and a press with its release gives one Click.
TEST_F(EventsTest, SurfaceMovesAreTwipsDownAndUpStayPixels)
{
    QWidget *face = cont->hWnd();
    send(face, QEvent::MouseMove, QPointF(20, 30));
    send(face, QEvent::MouseButtonPress, QPointF(20, 30), Qt::LeftButton);
    send(face, QEvent::MouseButtonRelease, QPointF(20, 30), Qt::LeftButton);
    ASSERT_EQ(mouse.size(), 3);
    EXPECT_EQ(mouse[0].event, "Move");
    EXPECT_EQ(mouse[0].x, 300.0f);
    EXPECT_EQ(mouse[0].y, 450.0f);
    EXPECT_EQ(mouse[1].event, "Down");
    EXPECT_EQ(mouse[1].button, 1);
    EXPECT_EQ(mouse[1].x, 20.0f);
    EXPECT_EQ(mouse[1].y, 30.0f);
    EXPECT_EQ(mouse[2].event, "Up");
    EXPECT_EQ(mouse[2].x, 20.0f);
    EXPECT_EQ(clicks, 1);
}

TEST_F(EventsTest, ShadowStyleReportsMovesInsideTheWorkAreaOnly)
{
    // In the shadow style only moves strictly inside the work area count: x equal to MLeft is
    // dropped, MLeft + 1 is reported in twips.
    cont->setControlStyle(ContControlStyle::ShadowControl);
    QWidget *face = cont->hWnd();
    const int left = cont->MLeft();
    send(face, QEvent::MouseMove, QPointF(left, 40));
    EXPECT_TRUE(mouse.isEmpty());
    send(face, QEvent::MouseMove, QPointF(left + 1, 40));
    ASSERT_EQ(mouse.size(), 1);
    EXPECT_EQ(mouse[0].x, (left + 1) * 15.0f);
    // Neither the move over the right shadow nor the one on the first row below the work area is
    // reported, so the count stays at 1.
    send(face, QEvent::MouseMove, QPointF(198, 40)); // over the shadow
    send(face, QEvent::MouseMove, QPointF(60, cont->MTop() + cont->MHeight()));
    EXPECT_EQ(mouse.size(), 1);
}

TEST_F(EventsTest, ProgressBarRaisesNoSurfaceMoves)
{
    cont->setControlStyle(ContControlStyle::FloodPercent);
    QWidget *face = cont->hWnd();
    // With a flood bar the move is dropped but Down and Up still arrive, with y in pixels.
    send(face, QEvent::MouseMove, QPointF(2, 2));
    send(face, QEvent::MouseButtonPress, QPointF(2, 3), Qt::LeftButton);
    send(face, QEvent::MouseButtonRelease, QPointF(2, 3), Qt::LeftButton);
    ASSERT_EQ(mouse.size(), 2);
    EXPECT_EQ(mouse[0].event, "Down");
    EXPECT_EQ(mouse[0].y, 3.0f);
}

TEST_F(EventsTest, CaptionEventsAddTheCaptionsPosition)
{
    cont->setBorderStyle(8);
    int32_t top = 0;
    cont->setAlignmentVertical(top);
    QString caption = "Beschriftung";
    cont->setCaption(caption);
    int32_t offset = 7;
    // With no border and top alignment the caption lies at 0,7, so the press at 4,2 on the label
    // becomes 60,135 twips: unlike the surface, Down is reported in twips.
    cont->setTopOffset(offset); // the caption at 0,7
    QWidget *label = cont->captionPart()->widget();
    ASSERT_EQ(cont->captionPart()->pixelGeometry().topLeft(), QPointF(0, 7));
    send(label, QEvent::MouseButtonPress, QPointF(4, 2), Qt::LeftButton);
    send(label, QEvent::MouseMove, QPointF(5, 2));
    send(label, QEvent::MouseButtonRelease, QPointF(5, 2), Qt::LeftButton);
    ASSERT_EQ(mouse.size(), 3);
    EXPECT_EQ(mouse[0].event, "Down");
    EXPECT_EQ(mouse[0].x, 4 * 15.0f);
    EXPECT_EQ(mouse[0].y, (7 + 2) * 15.0f);
    EXPECT_EQ(mouse[1].x, 5 * 15.0f);
    // One Click, as on the surface.
    EXPECT_EQ(clicks, 1);
}

TEST_F(EventsTest, KeyPressArgumentsAreTheControlsOwn)
{
    QList<int> seen;
    // The handler sees the typed character and clears it to 0; the key event must end up accepted.
    cont->KeyPress.connect([&](int16_t &keyAscii) {
        seen.append(keyAscii);
        keyAscii = 0;
    });
    QKeyEvent press(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, "a");
    QCoreApplication::sendEvent(cont->hWnd(), &press);
    EXPECT_EQ(seen, QList<int>{'a'});
    EXPECT_TRUE(press.isAccepted());
}

TEST_F(EventsTest, RedrawIsBracketedAndResizeSeesTheNewWorkArea)
{
    QStringList order;
    int widthAtResize = 0;
    cont->BeforeRedraw.connect([&] { order.append("Before"); });
    cont->AfterRedraw.connect([&] { order.append("After"); });
    // Resize comes after the redraw pair, and MWidth is already the new one: 300 less the two
    // 5-pixel ring distances gives 290.
    cont->Resize.connect([&] {
        order.append("Resize");
        widthAtResize = cont->MWidth();
    });
    resizePixels(300, 100);
    EXPECT_EQ(order, (QStringList{"Before", "After", "Resize"}));
    EXPECT_EQ(widthAtResize, 290);
}

TEST_F(EventsTest, TheBadgeFollowsTheDisplayName)
{
    auto *element = new VxCont(form.get(), "pnl", 3);
    element->initializeNew();
    element->Move(0, 3000, 3000, 1500);
    // Each redraw in this style hides the badge; a change of ambient back colour leaves it hidden,
    // while a new name shows it again with the index 3.
    element->setControlStyle(ContControlStyle::FloodPercent); // every redraw hides the badge
    ASSERT_FALSE(element->indexBadgePart()->Visible());
    form->setBackColor(0x00FF00); // another ambient value
    EXPECT_FALSE(element->indexBadgePart()->Visible());
    element->setName("panel");
    EXPECT_TRUE(element->indexBadgePart()->Visible());
    EXPECT_EQ(element->indexBadgePart()->Caption(), "3");
}

} // namespace
