// The order, stored types and defaults of VxCont's bag reads and writes, held against the logs of
// the code before its stored properties were described in one place (tests/access_logs/): the
// stored data of existing windows must read and write exactly as before.
#include "vx_cont_fixture.h"

#include "platform/forms/image_control.h"
#include "platform/forms/label.h"
#include "platform/forms/picture_box.h"
#include "platform/forms/property_bag.h"
#include "platform/forms/shape_control.h"
#include "platform/testing/access_log.h"
#include "platform/testing/property_bag_text.h"

#include <QImage>
#include <QJsonObject>

namespace {

forms::Font fontNamed(const char *name, double size, bool bold)
{
    forms::Font font;
    font.name = QLatin1String(name);
    font.size = size;
    font.bold = bold;
    return font;
}

class AccessLogTest : public VxContTest
{
protected:
    void SetUp() override
    {
        VxContTest::SetUp();
        // A host whose ambient values are none of the panel's own defaults, so a default taken
        // from the wrong source shows in the logs.
        form->setFont(fontNamed("DejaVu Sans", 9, false));
        form->setForeColor(0x80000008u);
        form->setBackColor(0x80000005u);
    }

    // A panel placed anew on the window: its new-instance defaults, then its first size.
    VxCont *newPanel()
    {
        VxCont *panel = createPanel(QStringLiteral("placed"));
        if (panel) {
            panel->initializeNew();
            panel->Move(0, 0, 200 * twips, 100 * twips);
        }
        return panel;
    }

    // A panel created as the form loader creates one: its size, then only the bag.
    VxCont *panelForReading()
    {
        VxCont *panel = createPanel(QStringLiteral("restored"));
        if (panel)
            panel->Move(0, 0, 200 * twips, 100 * twips);
        return panel;
    }

    VxCont *createPanel(const QString &name)
    {
        return qobject_cast<VxCont *>(
            forms::createControl(QStringLiteral("VxCont"), nullptr, form.get(), name));
    }

    static std::string readLog(VxCont &panel, forms::PropertyBag &bag)
    {
        return text(testing_support::readAccessLog(panel, bag));
    }

    static std::string writeLog(const VxCont &panel, forms::PropertyBag &written)
    {
        return text(testing_support::writeAccessLog(panel, written));
    }

    static std::string text(const QStringList &log) { return log.join(u'\n').toStdString() + '\n'; }

    static std::string golden(const char *name)
    {
        return testing_support::resourceText(
                   QStringLiteral(":/access_logs/%1.log").arg(QLatin1String(name)))
            .toStdString();
    }
};

QJsonObject pictureOfSize(int width, int height, QRgb color)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(color);
    return forms::pictureToJson(forms::Picture(image));
}

// Every stored entry with a value other than its default, each value told apart from the others
// of its type (fonts and pictures by size), so a value that lands in the wrong place shows.
QJsonObject everyEntryChanged()
{
    return {
        {"ControlStyle", 2},
        {"FrameOuter", false},
        {"FrameInner", false},
        {"FrameWidth", 9},
        {"BorderStyle", 16},
        {"BorderWidth", 2},
        {"OuterOffset", 3},
        {"LightBorders", true},
        {"Caption", "Schritt 1"},
        {"CaptionStored", "gemerkt"},
        {"Alignment", 1},
        {"Font", fontNamed("DejaVu Serif", 11, true).toJson()},
        {"FontFlood", fontNamed("DejaVu Sans Mono", 7, false).toJson()},
        {"ForeColor", 0x112233},
        {"AlignmentVertical", 2},
        {"FloodPercent", 40},
        {"Value", 20},
        {"Min", 5},
        {"Max", 30},
        {"Enabled", false},
        {"FloodColor", 0x00AA00},
        {"BackColor", 0xDDEEFF},
        {"FloodBarType", 3},
        {"WordWrap", false},
        {"UseMnemonic", true},
        {"WindowColor", 0x123456},
        {"ShadowColor", 0x654321},
        {"ShadowOffset", 4},
        {"ShadowSize", 8},
        {"BackStyle", 0},
        {"CaptionFrame", "Rahmen"},
        {"FontFrame", fontNamed("DejaVu Serif", 13, false).toJson()},
        {"FrameForeColor", 0x0000FF},
        {"ShowBorderShape", true},
        {"TopOffset", 6},
        {"WorkHeight", 50},
        {"Picture", pictureOfSize(8, 4, qRgb(10, 20, 30))},
        {"ToolTip", "Tipp"},
        {"CaptionText", "Programminfo"},
        {"ForeColorText", 0x00FFFF},
        {"FontText", fontNamed("DejaVu Sans", 10, true).toJson()},
        {"SeperatorOffset", 17},
        {"RasterDistance", 3},
        {"RasterFaktor", 2.5},
        {"CABorderStyle", true},
        {"CABorderColor", 0x0F0F0F},
        {"CAColor", 0xF0F0F0},
        {"DesignIndexDisplayStyle", 3},
        {"FloodOffset", 7},
        {"PictureBack", pictureOfSize(6, 3, qRgb(200, 0, 0))},
        {"FloodBackImage", pictureOfSize(5, 2, qRgb(0, 0, 200))},
        {"CTLUseLng", 0},
    };
}

TEST_F(AccessLogTest, ANewPanelWritesEveryEntryInOrderWithItsDefault)
{
    VxCont *panel = newPanel();
    ASSERT_TRUE(panel);
    forms::PropertyBag written;
    EXPECT_EQ(writeLog(*panel, written), golden("new_panel_write"));
}

TEST_F(AccessLogTest, AnEmptyBagIsReadWithEveryDefaultAndWrittenBackAsANewPanel)
{
    VxCont *panel = panelForReading();
    ASSERT_TRUE(panel);
    forms::PropertyBag empty;
    EXPECT_EQ(readLog(*panel, empty), golden("read"));
    forms::PropertyBag written;
    EXPECT_EQ(writeLog(*panel, written), golden("empty_bag_write"));
}

TEST_F(AccessLogTest, EveryEntryChangedIsReadAndWrittenBackUnchanged)
{
    VxCont *panel = panelForReading();
    ASSERT_TRUE(panel);
    forms::PropertyBag stored(everyEntryChanged());
    ASSERT_EQ(stored.names().size(), 52);
    // Each read names its default whatever the bag holds: the same log as for an empty bag.
    EXPECT_EQ(readLog(*panel, stored), golden("read"));
    forms::PropertyBag written;
    EXPECT_EQ(writeLog(*panel, written), golden("every_entry_write"));
    EXPECT_EQ(testing_support::bagText(written), testing_support::bagText(stored));

    // The entries that go to more than one part reach every one of them (the write shows only
    // the first).
    EXPECT_EQ(panel->floodPart()->BackColor(), 0xDDEEFFu);
    EXPECT_EQ(panel->frameCaptionPart()->BackColor(), 0xDDEEFFu);
    EXPECT_EQ(panel->rightShadowPart()->FillColor(), 0x654321u);
    EXPECT_EQ(panel->captionPart()->ToolTipText(), "Tipp");
    EXPECT_EQ(panel->infoPicturePart()->Picture().width(), 8);
}

} // namespace
