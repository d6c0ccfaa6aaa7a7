// Every read and write the viewer makes of its design data, in order with the stored type, the
// default and the value, held against logs recorded from the control: a new instance saved, a
// restore of an empty bag saved again, and a restore in which every stored property differs
// from its default saved again. A key, type, default or place in the order that changes shows
// as a changed line.
#include "picture_test_support.h"

#include "platform/forms/label.h"
#include "platform/forms/property_bag.h"
#include "platform/forms/shape_control.h"
#include "platform/testing/access_log.h"
#include "platform/testing/property_bag_text.h"


using namespace Qt::StringLiterals;
using picturetest::ViewerTest;

namespace {

QString recordedLog(const QString &name)
{
    return testing_support::resourceText(u":/picture_access_logs/"_s + name);
}

QString logText(const QStringList &log)
{
    return log.join(u'\n') + u'\n';
}

void expectRecorded(const QStringList &log, const QString &name)
{
    EXPECT_EQ(logText(log), recordedLog(name)) << name.toStdString();
}

// Every stored property of the viewer with a value that is not its default, each value unlike
// the others of its type where it can be, so that two properties swapped in the read or the
// write show.
forms::PropertyBag everyPropertyChanged()
{
    forms::Font font;
    font.name = u"DejaVu Serif"_s;
    font.size = 13.5;
    font.bold = true;
    font.italic = true;

    forms::PropertyBag bag;
    bag.writeColor(u"BackColor"_s, 0x336699u, 0);
    bag.writeInt16(u"BackStyle"_s, 0, 1);
    bag.writeInt16(u"BorderStyle"_s, 7, 0);
    bag.writeInt16(u"BorderWidth"_s, 5, 0);
    bag.writeString(u"Caption"_s, u"Vorschau"_s, QString());
    bag.writeBool(u"Enabled"_s, false, true);
    bag.writeFont(u"Font"_s, font, forms::Font());
    bag.writeColor(u"ForeColor"_s, 0x0000FFu, 0);
    bag.writeBool(u"FrameInner"_s, false, true);
    bag.writeBool(u"FrameOuter"_s, false, true);
    bag.writeInt16(u"FrameWidth"_s, 3, 0);
    bag.writeBool(u"ShowBorderShape"_s, true, false);
    bag.writeInt16(u"TopOffset"_s, 11, 0);
    bag.writeInt16(u"WorkHeight"_s, 120, 0);
    bag.writeInt16(u"OuterOffset"_s, 2, 0);
    bag.writeBool(u"LightBorders"_s, true, false);
    bag.writeInt16(u"PictureOffset"_s, 9, 0);
    bag.writeBool(u"ShowPictureFrame"_s, false, true);
    // Free zoom: every other preview size computes the zoom factor anew when the picture shows.
    bag.writeInt16(u"PreviewSize"_s, 12, 0);
    bag.writeInt16(u"ThumbnailHeight"_s, 80, 0);
    bag.writePicture(u"Picture"_s, forms::Picture(picturetest::patternImage(7, 5)));
    bag.writeFloat(u"Zoomfaktor"_s, 1.75f, 0);
    bag.writeBool(u"UsePopUpMenu"_s, false, true);
    bag.writeInt16(u"ShowPictureToolTip"_s, 2, 0);
    bag.writeInt16(u"PictureAlignment"_s, 8, 0);
    bag.writeBool(u"DoEventsOnLoadPicture"_s, false, true);
    bag.writeBool(u"UseMaskColor"_s, true, false);
    bag.writeInt32(u"MaskColor"_s, 0x00FF00, 0);
    bag.writeBool(u"SetFocusOnShow"_s, true, false);
    bag.writeInt16(u"BitmapGrayScaleType"_s, 4, 0);
    bag.writeInt16(u"PictureOperationStyle"_s, 17, 0);
    bag.writeInt16(u"BitmapChannelType"_s, 2, 0);
    bag.writeInt16(u"BitmapChannelColorPal"_s, 6, 0);
    bag.writeInt16(u"BitmapChannelDepth"_s, 12, 0);
    bag.writeInt16(u"BitmapBrightness"_s, -40, 0);
    bag.writeInt16(u"BitmapModifyR"_s, 21, 0);
    bag.writeInt16(u"BitmapModifyG"_s, -22, 0);
    bag.writeInt16(u"BitmapModifyB"_s, 23, 0);
    bag.writeInt16(u"BitmapEmbossValue"_s, 130, 0);
    bag.writeBool(u"BitmapEmbossExtended"_s, false, true);
    bag.writeBool(u"BitmapEmbossGray"_s, false, true);
    bag.writeInt16(u"BitmapKillChannel"_s, 13, 0);
    bag.writeInt16(u"BitmapInvertChannel"_s, 14, 0);
    bag.writeInt16(u"BitmapChangeChannel"_s, 15, 0);
    bag.writeInt16(u"BitmapBlurFaktor"_s, 16, 0);
    bag.writeInt16(u"BitmapSharpenFaktor"_s, 70, 0);
    bag.writeInt16(u"BitmapKontrast"_s, 31, 0);
    bag.writeBool(u"MultiplePictureOperations"_s, true, false);
    bag.writeColor(u"BitmapSourceColor"_s, 0x010203u, 0);
    bag.writeColor(u"BitmapDestinationColor"_s, 0x040506u, 0);
    bag.writeInt16(u"BitmapFilterTyp"_s, 18, 0);
    bag.writeBool(u"ShowPictureName"_s, true, false);
    bag.writeColor(u"PictureNameTextColor"_s, 0x00FFFFu, 0);
    bag.writeColor(u"BorderColor"_s, 0x0A0B0Cu, 0);
    bag.writeBool(u"PictureFrameFlat"_s, true, false);
    bag.writeInt32(u"CTLUseLng"_s, 0, 1);
    return bag;
}

class AccessLog : public ViewerTest
{
protected:
    AccessLog() { form.setUserMode(false); }

    // A viewer as the form loader makes one before it restores the design data: its
    // new-instance defaults never ran.
    VxPict *createUninitialisedViewer()
    {
        auto *viewer =
            qobject_cast<VxPict *>(forms::createControl(u"VxPict"_s, &form, &form, u"restored"_s));
        viewer->Move(0, 0, 404 * 15.0, 304 * 15.0);
        return viewer;
    }

    static QStringList readLog(VxPict *viewer, forms::PropertyBag &bag)
    {
        return testing_support::readAccessLog(*viewer, bag);
    }

    static QStringList writeLog(const VxPict *viewer, forms::PropertyBag &bag)
    {
        return testing_support::writeAccessLog(*viewer, bag);
    }
};

TEST_F(AccessLog, ANewInstanceWritesEveryPropertyAgainstItsDefault)
{
    VxPict *viewer = createViewer();
    forms::PropertyBag written;
    expectRecorded(writeLog(viewer, written), u"new_instance_write.txt"_s);
    EXPECT_TRUE(written.isEmpty());
}

TEST_F(AccessLog, AnEmptyBagIsReadWithTheDefaultsAndWrittenBackEmpty)
{
    VxPict *viewer = createUninitialisedViewer();
    forms::PropertyBag empty;
    expectRecorded(readLog(viewer, empty), u"read.txt"_s);
    forms::PropertyBag written;
    expectRecorded(writeLog(viewer, written), u"empty_read_write.txt"_s);
    EXPECT_TRUE(written.isEmpty());
}

TEST_F(AccessLog, EveryChangedPropertyIsReadAndWrittenBackUnchanged)
{
    VxPict *viewer = createUninitialisedViewer();
    forms::PropertyBag stored = everyPropertyChanged();
    expectRecorded(readLog(viewer, stored), u"read.txt"_s);
    forms::PropertyBag written;
    expectRecorded(writeLog(viewer, written), u"changed_write.txt"_s);
    EXPECT_EQ(testing_support::bagText(written), testing_support::bagText(stored));

    // The values read into parts that the write does not take them from.
    EXPECT_EQ(viewer->UserControl::ForeColor(), 0x0000FFu);
    EXPECT_EQ(viewer->UserControl::Font(), viewer->Font());
    EXPECT_EQ(viewer->partLbl()->BackColor(), 0x336699u);
    EXPECT_EQ(viewer->partCont()->BackColor(), 0x336699u);
    // The contrast colour of the stored back colour, which is dark.
    EXPECT_EQ(viewer->partShp()->BorderColor(), 0xFFFFFFu);
}

} // namespace
