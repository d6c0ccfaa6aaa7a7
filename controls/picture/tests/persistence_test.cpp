// The viewer's design data: a new instance's defaults, a round trip through a form file, and a
// restore without the setters' range checks.
#include "picture_test_support.h"

#include "controls/frame/control_termination.h"
#include "platform/forms/form_file.h"
#include "platform/forms/label.h"
#include "platform/forms/property_bag.h"
#include "platform/forms/shape_control.h"
#include "platform/testing/property_bag_text.h"

#include <QJsonArray>
#include <QJsonDocument>

using namespace Qt::StringLiterals;
using picturetest::ViewerTest;

namespace {

class Persistence : public ViewerTest
{
protected:
    Persistence() { form.setUserMode(false); }

    // The viewer's property bag in the form's design data.
    static QJsonObject bagOf(const QJsonObject &design, const QString &name)
    {
        for (const QJsonValue &entry : design.value(u"Controls"_s).toArray()) {
            if (entry.toObject().value(u"Name"_s).toString() == name)
                return entry.toObject().value(u"Properties"_s).toObject();
        }
        return {};
    }
};

TEST_F(Persistence, ANewInstanceStoresNothing)
{
    VxPict *viewer = createViewer();
    forms::PropertyBag bag;
    viewer->writeProperties(bag);
    EXPECT_TRUE(bag.isEmpty()) << QJsonDocument(bag.toJson()).toJson().toStdString();
    EXPECT_EQ(viewer->PictureOffset(), 6);
    EXPECT_EQ(viewer->BorderStyle(), 16);
    EXPECT_EQ(viewer->ThumbnailHeight(), 110);
    EXPECT_EQ(viewer->PictureAlignment(), 4);
    EXPECT_EQ(viewer->MaskColor(), 0xFF00FFu);
    EXPECT_EQ(viewer->PictureNameTextColor(), 0x8000000Fu);
    EXPECT_EQ(viewer->BitmapKontrast(), 15);
    EXPECT_EQ(viewer->CTLUseLng(), 1);
    EXPECT_TRUE(viewer->UsePopUpMenu());
    EXPECT_TRUE(viewer->DoEventsOnLoadPicture());
    EXPECT_FLOAT_EQ(viewer->Zoomfaktor(), 1.0f);
}

TEST_F(Persistence, RoundTripThroughAFormFile)
{
    VxPict *viewer = createViewer();
    viewer->setCaption(u"Vorschau"_s);
    int16_t borderWidth = 4;
    viewer->setBorderWidth(borderWidth);
    viewer->setBorderStyle(3);
    viewer->setFrameInner(false);
    viewer->setShowBorderShape(true);
    viewer->setBackColor(0x336699u);
    viewer->setForeColor(0x0000FFu);
    forms::Font font;
    font.size = 12;
    font.bold = true;
    viewer->setFont(font);
    viewer->setPreviewSize(11);
    viewer->setThumbnailHeight(80);
    viewer->setZoomfaktor(1.7f);
    viewer->setPictureAlignment(8);
    viewer->setMaskColor(0x00FF00u);
    viewer->setPictureOperationStyle(17);
    viewer->setBitmapModifyG(-12);
    viewer->setBitmapEmbossGray(false);
    viewer->setBitmapSourceColor(0x010203u);
    viewer->setPictureNameTextColor(0x00FFFFu);
    viewer->setCTLUseLng(0);
    viewer->setMultiplePictureOperations(true);
    const QImage image = picturetest::patternImage(7, 5);
    viewer->setPicture(forms::Picture(image));

    const QJsonObject design = forms::saveForm(form);
    const QJsonObject stored = bagOf(design, u"pic"_s);
    EXPECT_EQ(testing_support::keysAndTypes(stored), R"(BackColor number
BitmapEmbossGray bool
BitmapModifyG number
BitmapSourceColor number
BorderStyle number
BorderWidth number
CTLUseLng number
Caption string
Font object
ForeColor number
FrameInner bool
MaskColor number
MultiplePictureOperations bool
Picture object
PictureAlignment number
PictureNameTextColor number
PictureOperationStyle number
PreviewSize number
ShowBorderShape bool
ThumbnailHeight number
Zoomfaktor number
)");
    EXPECT_EQ(stored.value(u"Caption"_s).toString(), u"Vorschau"_s);
    EXPECT_FALSE(stored.contains(u"PictureOffset"_s));

    forms::Form restored;
    restored.setUserMode(false);
    QString error;
    ASSERT_TRUE(forms::loadForm(restored, design, &error)) << error.toStdString();
    auto *copy = qobject_cast<VxPict *>(restored.control(u"pic"_s));
    ASSERT_NE(copy, nullptr);
    for (const char *name : {"Caption",
                             "BorderWidth",
                             "BorderStyle",
                             "FrameInner",
                             "ShowBorderShape",
                             "BackColor",
                             "ForeColor",
                             "PreviewSize",
                             "ThumbnailHeight",
                             "Zoomfaktor",
                             "PictureAlignment",
                             "MaskColor",
                             "PictureOperationStyle",
                             "BitmapModifyG",
                             "BitmapEmbossGray",
                             "BitmapSourceColor",
                             "PictureNameTextColor",
                             "CTLUseLng",
                             "MultiplePictureOperations",
                             "PictureOffset",
                             "UsePopUpMenu"}) {
        EXPECT_EQ(copy->property(name), viewer->property(name)) << name;
    }
    EXPECT_EQ(copy->Font(), font);
    // The surface takes the stored font and fore colour too.
    EXPECT_EQ(copy->UserControl::Font(), font);
    EXPECT_EQ(copy->UserControl::ForeColor(), 0x0000FFu);
    EXPECT_EQ(copy->Picture().image(), image);
    EXPECT_EQ(copy->partShp()->BorderColor(), viewer->partShp()->BorderColor());
    forms::PropertyBag again;
    copy->writeProperties(again);
    EXPECT_EQ(again.toJson(), stored);
}

TEST_F(Persistence, AViewerHoldsTheStoredDefaultsBeforeItsDesignDataArrives)
{
    // A value a restore cannot read stays as the viewer was made; for every value the viewer
    // keeps itself that is the stored default, so only the picture area's text colour, which
    // the part brings along, is saved.
    auto *viewer = qobject_cast<VxPict *>(
        forms::createControl(QStringLiteral("VxPict"), &form, &form, QStringLiteral("made")));
    ASSERT_NE(viewer, nullptr);
    forms::PropertyBag written;
    viewer->writeProperties(written);
    EXPECT_EQ(testing_support::keysAndTypes(written.toJson()), "PictureNameTextColor number\n");
}

TEST_F(Persistence, ARestoreSkipsTheRangeChecksAndUnreadableValues)
{
    VxPict *viewer = new VxPict(&form, u"restored"_s);
    viewer->Move(0, 0, 404 * 15.0, 304 * 15.0);
    QJsonObject values;
    values.insert(u"BorderWidth"_s, 40);
    values.insert(u"PictureOffset"_s, 50);
    values.insert(u"ThumbnailHeight"_s, u"abc"_s);
    viewer->readProperties(forms::PropertyBag(values));
    EXPECT_EQ(viewer->BorderWidth(), 40);
    EXPECT_EQ(viewer->PictureOffset(), 50);
    EXPECT_EQ(viewer->ThumbnailHeight(), 110);
    EXPECT_TRUE(services->messageBoxes.isEmpty());
    EXPECT_EQ(viewer->MLeft(), 40 + 2);
    // Through the property the same value is refused.
    int16_t borderWidth = 40;
    viewer->setBorderWidth(borderWidth);
    EXPECT_EQ(viewer->BorderWidth(), 0);
}

TEST_F(Persistence, TerminateControlIsHarmlessTwice)
{
    VxPict *viewer = createViewer();
    EXPECT_EQ(viewer->PForm(), &form);
    viewer->TerminateControl();
    viewer->TerminateControl();
    EXPECT_EQ(viewer->PForm(), nullptr);
    // A redraw with the frame lines released draws no frame and fails nothing.
    viewer->RedrawControl();
    TerminateFormControls(&form);
    viewer->InitializeControl();
    EXPECT_EQ(viewer->PForm(), &form);
    delete viewer;
}

// What a newly placed VxPict writes, taken from the code before its properties were gathered
// in one place; an init default that disagrees with the write default shows here as a new key.
constexpr const char *newPictureBag = R"({
}
)";

TEST_F(Persistence, NewInstanceWritesTheKnownBagAndReadsItBackUnchanged)
{
    VxPict *viewer = createViewer();
    forms::PropertyBag written;
    viewer->writeProperties(written);
    EXPECT_EQ(testing_support::bagText(written), newPictureBag);

    // Read into an instance that never ran its new-instance defaults, as the form loader does:
    // every absent key takes the read default, which must be the write default again.
    auto *restored = qobject_cast<VxPict *>(
        forms::createControl(QStringLiteral("VxPict"), &form, &form, QStringLiteral("restored")));
    ASSERT_NE(restored, nullptr);
    restored->Move(0, 0, 404 * 15.0, 304 * 15.0);
    restored->readProperties(written);
    forms::PropertyBag rewritten;
    restored->writeProperties(rewritten);
    EXPECT_EQ(testing_support::bagText(rewritten), testing_support::bagText(written));
}

} // namespace
