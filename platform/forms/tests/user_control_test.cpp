// The user-control host and form files.
#include "sample_gauge.h"

#include "platform/forms/by_name.h"
#include "platform/forms/control_factory.h"
#include "platform/forms/fake_services.h"
#include "platform/forms/form.h"
#include "platform/forms/form_file.h"
#include "platform/forms/menu.h"
#include "platform/forms/text_box.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using namespace forms;
using forms::testing::SampleGauge;

class UserControlTest : public ::testing::Test
{
protected:
    // Registers SampleGauge once for the suite, so that form data naming that type can create it.
    static void SetUpTestSuite() { registerControlType<SampleGauge>("SampleGauge"); }
};

TEST_F(UserControlTest, AmbientValuesComeFromTheHostAndChangesAreAnnounced)
{
    Form form;
    // UserMode is false before the gauge is built, and the gauge sees that value.
    form.setUserMode(false);
    Font font;
    font.name = "DejaVu Serif";
    form.setFont(font);
    SampleGauge gauge(&form, "gau", 3);
    EXPECT_FALSE(gauge.Ambient().UserMode);
    EXPECT_EQ(gauge.Ambient().Font.name, "DejaVu Serif");
    // DisplayName is the name with the index in brackets.
    EXPECT_EQ(gauge.Ambient().DisplayName, "gau(3)");
    form.setBackColor(0x00FF00);
    gauge.setName("gauge");
    form.setUserMode(true);
    // Each host change made after construction is announced once, in the order it happened.
    EXPECT_EQ(gauge.ambientLog, (QStringList{"BackColor", "DisplayName", "UserMode"}));
    EXPECT_EQ(gauge.Ambient().BackColor, 0x00FF00u);
    // The parts belong to the control, not to the form.
    EXPECT_EQ(form.controls(), QList<Control *>{&gauge});
    // The gauge lists its two parts, lbl and shp.
    EXPECT_EQ(gauge.controls().size(), 2);
    EXPECT_EQ(gauge.control("lbl"), gauge.captionPart());
}

TEST_F(UserControlTest, PropertyChangedReachesTheHost)
{
    Form form;
    SampleGauge gauge(&form, "gau");
    QStringList reported;
    // For each change the host receives the control and the property name.
    form.ControlPropertyChanged.connect([&](Control *control, const QString &name) {
        EXPECT_EQ(control, &gauge);
        reported.append(name);
    });
    gauge.setCaption("x");
    // A change by name through setProperty is reported too.
    gauge.setProperty("Percent", 5);
    EXPECT_EQ(reported, (QStringList{"Caption", "Percent"}));
    // The reports also mark the form's design data as changed.
    EXPECT_TRUE(form.isDesignDataChanged());
}

TEST_F(UserControlTest, ResizeFollowsTheExtenderAndTheFaceHasItsSurface)
{
    Form form;
    SampleGauge gauge(&form, "gau");
    // 1500 by 450 twips is 100 by 30 pixels at 15 twips per pixel.
    gauge.Move(0, 0, 1500, 450);
    EXPECT_EQ(gauge.resizes, 1);
    gauge.Move(150, 150); // a move is no resize
    EXPECT_EQ(gauge.resizes, 1);
    EXPECT_EQ(gauge.hdc().size(), QSize(100, 30));
    // ScaleWidth stays in twips.
    EXPECT_DOUBLE_EQ(gauge.ScaleWidth(), 1500.0);
    EXPECT_EQ(gauge.captionPart()->widget()->geometry(), QRect(0, 0, 100, 30));
    form.show();
    // Showing the form causes no further Resize.
    EXPECT_EQ(gauge.resizes, 1);
}

TEST_F(UserControlTest, TheFaceShowsItsSurfaceBelowWindowlessParts)
{
    Form form;
    SampleGauge gauge(&form, "gau");
    gauge.Move(0, 0, 1500, 450);
    gauge.captionPart()->setVisible(false);
    gauge.setBackColor(0x00FF00);
    // A filled box from 0,0 to 150,150 twips covers pixels 0 to 9; 0x0000FF is red, because red is
    // the low byte.
    gauge.canvas().line(QPointF(0, 0), QPointF(150, 150), 0x0000FF, LineShape::FilledBox);
    auto *bar = qobject_cast<Shape *>(gauge.control("shp"));
    ASSERT_TRUE(bar);
    bar->setFillColor(0xFF0000);
    bar->setBorderStyle(0);
    // A Left of 750 and a width of 300 twips put the blue bar at pixels 50 to 69, which covers
    // pixel 55.
    bar->Move(750, 0, 300, 450);
    form.show();
    const QImage face = gauge.hWnd()->grab().toImage();
    EXPECT_EQ(face.pixel(5, 5), qRgb(255, 0, 0));   // drawn on the surface
    // Pixel 30 lies between the drawing and the bar, so it shows the back colour.
    EXPECT_EQ(face.pixel(30, 20), qRgb(0, 255, 0)); // back colour
    EXPECT_EQ(face.pixel(55, 20), qRgb(0, 0, 255)); // the windowless part
    gauge.setBackStyle(0);
    EXPECT_EQ(gauge.BackStyle(), 0);
}

TEST_F(UserControlTest, TerminateControlRunsByNameAndOnceMoreFromTheDestructor)
{
    // terminateCount is static, so the test counts from the value it starts with.
    const int before = SampleGauge::terminateCount;
    {
        Form form;
        auto *gauge = new SampleGauge(&form, "gau");
        EXPECT_EQ(gauge->property("CTLClassName").toString(), "SampleGauge");
        new TextBox(&form, "txt"); // a standard control has no TerminateControl: skipped
        for (Control *control : form.controls())
            callMember(control, "TerminateControl");
        EXPECT_EQ(SampleGauge::terminateCount, before + 1);
    }
    // The form is gone at the end of the scope and the count has not grown, so a TerminateControl
    // that already ran adds nothing.
    EXPECT_EQ(SampleGauge::terminateCount, before + 1); // idempotent
}

// Coordinates are in twips. The TextBox sits inside gauge 0 through Container and ContainerIndex.
// mnuSiz hangs below mnuPop index 0 through Parent and ParentIndex. Gauge 1 has no Properties
// entry.
const char *const designData = R"({
  "Form": {"Name": "frmTest", "Properties": {"Caption": "Test", "Width": 6000, "Height": 4500}},
  "Controls": [
    {"Type": "Frame", "Name": "fra", "Left": 120, "Top": 120, "Width": 3000, "Height": 2000,
     "Properties": {"Caption": "Rahmen"}},
    {"Type": "SampleGauge", "Name": "gau", "Index": 0, "Container": "fra", "Left": 150, "Top": 300,
     "Width": 1500, "Height": 450, "Tag": "erste",
     "Properties": {"Caption": "Fortschritt", "Percent": 40, "BackColor": 65280,
                    "Font": {"Name": "DejaVu Serif", "Size": 10, "Bold": true, "Italic": false,
                             "Underline": false, "Strikethrough": false}}},
    {"Type": "SampleGauge", "Name": "gau", "Index": 1, "Left": 150, "Top": 2400, "Width": 1500,
     "Height": 450, "Visible": false},
    {"Type": "TextBox", "Name": "txt", "Container": "gau", "ContainerIndex": 0, "Left": 15,
     "Width": 600, "Height": 300, "ToolTipText": "Eingabe",
     "Properties": {"Text": "abc", "MaxLength": 10}},
    {"Type": "Menu", "Name": "mnuPop", "Index": 0, "Visible": false,
     "Properties": {"Caption": "PreviewSize"}},
    {"Type": "Menu", "Name": "mnuSiz", "Index": 10, "Parent": "mnuPop", "ParentIndex": 0,
     "Properties": {"Caption": "Einpassen", "Checked": true}}
  ]
})";

TEST_F(UserControlTest, AFormFileLoadsReadsPropertiesAndWritesTheSameData)
{
    QTemporaryDir folder;
    const QString path = folder.filePath("test.json");
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(designData);
    }
    Form form;
    QString error;
    ASSERT_TRUE(loadFormFile(form, path, &error)) << error.toStdString();
    EXPECT_EQ(form.Caption(), "Test");
    // 6000 by 4500 twips gives 400 by 300 pixels.
    EXPECT_EQ(form.size(), QSize(400, 300));
    ASSERT_EQ(form.controls().size(), 6);
    auto *first = qobject_cast<SampleGauge *>(form.control("gau", 0));
    auto *second = qobject_cast<SampleGauge *>(form.control("gau", 1));
    ASSERT_TRUE(first && second);
    // ReadProperties ran (with the bag or an empty one); InitProperties did not.
    EXPECT_EQ(first->readCalls, 1);
    // The second gauge has no Properties entry, yet its read still runs once.
    EXPECT_EQ(second->readCalls, 1);
    EXPECT_EQ(first->initCalls, 0);
    EXPECT_EQ(first->Caption(), "Fortschritt");
    EXPECT_EQ(first->Percent(), 40);
    EXPECT_EQ(first->BackColor(), 65280u);
    EXPECT_TRUE(first->Font().bold);
    EXPECT_EQ(first->Tag(), "erste");
    EXPECT_EQ(first->Container(), form.control("fra"));
    // Left 150 and Top 300 are relative to the frame, giving 10 and 20 pixels.
    EXPECT_EQ(first->widget()->geometry(), QRect(10, 20, 100, 30));
    EXPECT_FALSE(second->Visible());
    auto *text = qobject_cast<TextBox *>(form.control("txt"));
    ASSERT_TRUE(text);
    EXPECT_EQ(text->Container(), first);
    EXPECT_EQ(text->widget()->parentWidget(), first->hWnd());
    EXPECT_EQ(text->Text(), "abc");
    EXPECT_EQ(text->MaxLength(), 10);
    auto *fit = qobject_cast<Menu *>(form.control("mnuSiz", 10));
    ASSERT_TRUE(fit);
    EXPECT_EQ(fit->parentMenu(), form.control("mnuPop", 0));
    EXPECT_TRUE(fit->Checked());

    const QJsonObject saved = saveForm(form);
    // Saving reproduces the loaded data exactly, so a round trip loses and adds nothing.
    EXPECT_EQ(saved, QJsonDocument::fromJson(designData).object())
        << QJsonDocument(saved).toJson().toStdString();
}

TEST_F(UserControlTest, ValuesSetBackToTheirDefaultsAreNotWritten)
{
    Form form;
    ASSERT_TRUE(loadForm(form, QByteArray(designData)));
    auto *gauge = qobject_cast<SampleGauge *>(form.control("gau", 0));
    // Each value below is set back to its default, so saving leaves it out.
    gauge->setCaption(QString());
    gauge->setPercent(0);
    gauge->setBackColor(0x8000000Fu);
    gauge->setFont(gauge->Ambient().Font);
    qobject_cast<TextBox *>(form.control("txt"))->setMaxLength(0);
    const QJsonArray controls = saveForm(form).value("Controls").toArray();
    // Index 1 is gauge 0, which follows the frame; with every property at its default it has no
    // Properties object at all.
    EXPECT_FALSE(controls.at(1).toObject().contains("Properties"));
    // Index 3 is the text box: MaxLength 0 is dropped and Text stays.
    EXPECT_EQ(controls.at(3).toObject().value("Properties").toObject(),
              (QJsonObject{{"Text", "abc"}}))
        << QJsonDocument(controls.at(3).toObject()).toJson().toStdString();
}

TEST_F(UserControlTest, FaultyDesignDataIsReported)
{
    const struct
    {
        const char *json;
        const char *message;
    } cases[] = {
        {"[1]", "Not a form file"},
        {R"({"Controls": [{"Type": "Gadget", "Name": "g"}]})", "unknown control type"},
        {R"({"Controls": [{"Type": "Label", "Name": "l", "Container": "fra"}]})", "no container"},
        {R"({"Controls": [{"Type": "Label", "Name": "l"}, {"Type": "Label", "Name": "L"}]})",
         "twice"},
        {R"({"Controls": [{"Type": "Label", "Name": "l", "Left": "x"}]})", "not a number"},
        {R"({"Controls": [{"Type": "Label"}]})", "without a name"},
    };
    // Each case must fail with an error that contains its fragment; the "twice" case shows that l
    // and L count as the same name.
    for (const auto &c : cases) {
        Form form;
        QString error;
        EXPECT_FALSE(loadForm(form, QByteArray(c.json), &error)) << c.json;
        EXPECT_TRUE(error.contains(QLatin1String(c.message))) << error.toStdString();
    }
    Form form;
    QString error;
    // A file that cannot be opened fails as well.
    EXPECT_FALSE(loadFormFile(form, "/nonexistent/form.json", &error));
}

TEST_F(UserControlTest, AFormWithAUserScaleGetsItsSizeBeforeItsScale)
{
    Form form;
    // ScaleMode 0 with a 200 by 100 scale over 400 by 200 pixels makes one unit two pixels.
    ASSERT_TRUE(loadForm(form, QByteArray(R"({"Form": {"Properties": {
        "ScaleHeight": 100, "ScaleWidth": 200, "ScaleMode": 0, "Width": 6000, "Height": 3000}},
        "Controls": [{"Type": "Label", "Name": "lbl", "Left": 50, "Top": 50, "Width": 100, "Height": 10}]})")));
    // Width and Height make the form 400 by 200 pixels even though the scale keys come first in
    // the data.
    EXPECT_EQ(form.size(), QSize(400, 200));
    EXPECT_DOUBLE_EQ(form.ScaleWidth(), 200.0);
    EXPECT_DOUBLE_EQ(form.ScaleHeight(), 100.0);
    // The label's 50,50 and 100 by 10 units become 100,100 and 200 by 20 pixels.
    EXPECT_EQ(form.control("lbl")->widget()->geometry(), QRect(100, 100, 200, 20));
    const QJsonObject saved =
        saveForm(form).value("Form").toObject().value("Properties").toObject();
    EXPECT_EQ(saved.value("ScaleWidth").toDouble(), 200.0);
    // toInt(-1) makes a missing ScaleMode fail the check instead of reading as 0.
    EXPECT_EQ(saved.value("ScaleMode").toInt(-1), 0);
}

} // namespace
