// A control's stored properties described once: what its new instance starts with, how the bag
// is read and written from the description, and the access log that holds the order.
#include "platform/forms/stored_properties.h"

#include "platform/forms/property_bag.h"

#include <QImage>
#include <QJsonDocument>

#include <gtest/gtest.h>

namespace {

using namespace forms;

// A control reduced to what the description touches: fields, and a part behind getter and setter.
struct Gauge
{
    // The start values differ from every described default, so a test can tell whether a default
    // was applied.
    int32_t frameWidth = -5;
    bool frameOuter = false;
    float rasterFaktor = 0;
    QString caption = QStringLiteral("unset");
    base::OleColor partColor = 1;
    Font partFont;
    int16_t alignment = 9;
    Picture picture;
};

const StoredProperties<Gauge> &gaugeProperties()
{
    // Built once on the first call. Each of range, page, notInitialised and alwaysWritten applies
    // to the property added just before it. ForeColor is reached through a getter and a setter
    // instead of a field.
    static const auto properties =
        StoredProperties<Gauge>()
            .int32("FrameWidth", 4, &Gauge::frameWidth)
            .range(0, 16, 0)
            .page("txtFrameWidth")
            .boolean("FrameOuter", true, &Gauge::frameOuter)
            .float32("RasterFaktor", 1.7, &Gauge::rasterFaktor)
            .text("Caption", QStringLiteral("Label : "), &Gauge::caption)
            .notInitialised()
            .color(
                "ForeColor", AmbientDefault::ForeColor,
                [](const Gauge &gauge) { return gauge.partColor; },
                [](Gauge &gauge, base::OleColor color) { gauge.partColor = color; })
            .font("Font", AmbientDefault::Font, &Gauge::partFont)
            .alwaysWritten()
            .int16("Alignment", 2, &Gauge::alignment)
            .alwaysWritten()
            .picture("Picture", &Gauge::picture);
    return properties;
}

// Ambient values that the tests pass as the host's; the ForeColor and Font defaults come from
// here.
AmbientProperties hostAmbient()
{
    AmbientProperties ambient;
    ambient.ForeColor = 0x80000008u;
    ambient.Font.name = QStringLiteral("DejaVu Sans");
    ambient.Font.size = 9;
    return ambient;
}

TEST(StoredProperties, ANewInstanceTakesDefaultsAndAmbientValues)
{
    Gauge gauge;
    gaugeProperties().initialiseAll(gauge, hostAmbient());
    EXPECT_EQ(gauge.frameWidth, 4);
    EXPECT_TRUE(gauge.frameOuter);
    EXPECT_EQ(gauge.rasterFaktor, 1.7f);
    EXPECT_EQ(gauge.caption, "unset"); // not initialised
    EXPECT_EQ(gauge.partColor, 0x80000008u);
    EXPECT_EQ(gauge.partFont, hostAmbient().Font);
    EXPECT_EQ(gauge.alignment, 2);
}

TEST(StoredProperties, WritingLeavesOutDefaultsButKeepsAlwaysWrittenEntries)
{
    Gauge gauge;
    gaugeProperties().initialiseAll(gauge, hostAmbient());
    gauge.caption = QStringLiteral("Label : ");
    PropertyBag bag;
    gaugeProperties().writeAll(bag, gauge, hostAmbient());
    // 1.7f differs from the double default 1.7; the font and the alignment are always kept.
    EXPECT_EQ(bag.names(), (QStringList{"Alignment", "Font", "RasterFaktor"}));

    // Entries missing from the bag are read as their defaults.
    Gauge restored;
    gaugeProperties().readAll(bag, restored, hostAmbient());
    EXPECT_EQ(restored.frameWidth, 4);
    EXPECT_TRUE(restored.frameOuter);
    EXPECT_EQ(restored.rasterFaktor, 1.7f);
    // Caption is read back as its default even though it is never initialised.
    EXPECT_EQ(restored.caption, "Label : ");
    EXPECT_EQ(restored.partColor, 0x80000008u);
    EXPECT_EQ(restored.partFont, hostAmbient().Font);
    EXPECT_EQ(restored.alignment, 2);
}

TEST(StoredProperties, AReadSkipsUnusableValuesAndReadsNoRangeRule)
{
    PropertyBag bag(QJsonObject{{"FrameWidth", 40}, {"FrameOuter", "yes"}, {"Caption", 3}});
    Gauge gauge;
    // Only the listed names are read.
    gaugeProperties().readOnly(bag, gauge, hostAmbient(), {"FrameWidth", "FrameOuter", "Caption"});
    // 40 is outside the range 0 to 16, yet it is read, because the range is not applied on
    // reading.
    EXPECT_EQ(gauge.frameWidth, 40);
    // "yes" is not a boolean, so the field keeps its false instead of taking the default true.
    EXPECT_FALSE(gauge.frameOuter);
    EXPECT_EQ(gauge.caption, "unset");
    ASSERT_TRUE(gaugeProperties().rangeOf("FrameWidth"));
    EXPECT_EQ(gaugeProperties().rangeOf("FrameWidth")->upper, 16);
    EXPECT_FALSE(gaugeProperties().rangeOf("FrameOuter"));
}

TEST(StoredProperties, TheAccessLogHoldsTheOrderTypesAndDefaults)
{
    Gauge gauge;
    gauge.picture = Picture(QImage(3, 2, QImage::Format_RGB32), PictureType::Bitmap);
    gauge.frameWidth = 7;
    QStringList log;
    PropertyBag bag;
    bag.setAccessLog(&log);
    // Reads from RasterFaktor to ForeColor inclusive, in description order: RasterFaktor, Caption,
    // ForeColor.
    gaugeProperties().readFromTo(bag, gauge, hostAmbient(), "RasterFaktor", "ForeColor");
    // Reads in the order given, so Alignment is logged before FrameWidth.
    gaugeProperties().readOnly(bag, gauge, hostAmbient(), {"Alignment", "FrameWidth"});
    // value() reads one entry without touching a Gauge, and the read is logged too.
    const auto color = gaugeProperties().value<base::OleColor>(bag, "ForeColor", hostAmbient());
    EXPECT_EQ(color, 0x80000008u);
    // The read above reset frameWidth to its default 4 from the empty bag, so 7 is set again.
    gauge.frameWidth = 7;
    gaugeProperties().writeAll(bag, gauge, hostAmbient());
    // Once the log is detached, the last read leaves no entry.
    bag.setAccessLog(nullptr);
    bag.readInt32("FrameWidth", 4);

    // The gauge's own font was never set: it is a default font, stored against a default of
    // size -1 so it is never left out.
    Font unlike;
    unlike.size = -1;
    const auto text = [](const Font &value) {
        return QString::fromUtf8(QJsonDocument(value.toJson()).toJson(QJsonDocument::Compact));
    };
    // Read entries show type, name and default; write entries show type, name, value and default.
    // Every property is logged on writing, even Caption, which equals its default. 2147483656 is
    // 0x80000008 in decimal, and 1.7f widened to double prints as 1.7000000476837158. Alignment is
    // written against the int16 minimum, so it is never left out.
    const QStringList expected{
        "read Float RasterFaktor 1.7",
        "read String Caption \"Label : \"",
        "read Color ForeColor 2147483656",
        "read Int16 Alignment 2",
        "read Int32 FrameWidth 4",
        "read Color ForeColor 2147483656",
        "write Int32 FrameWidth 7 4",
        "write Bool FrameOuter 0 1",
        "write Float RasterFaktor 1.7000000476837158 1.7",
        "write String Caption \"Label : \" \"Label : \"",
        "write Color ForeColor 2147483656 2147483656",
        "write Font Font " + text(Font()) + " " + text(unlike),
        "write Int16 Alignment 2 -32768",
        "write Picture Picture 3x2/1 none",
    };
    EXPECT_EQ(log, expected);
}

TEST(StoredProperties, RunsAndAnotherWrittenTypeKeepTheBagCalls)
{
    struct Box
    {
        int16_t style = 0;
        int32_t offset = 0;
        bool shown = false;
    };
    const auto properties = StoredProperties<Box>()
                                .int16("DrawStyle", 2, &Box::style)
                                .writtenAs(StoredType::Int32)
                                .int32("Offset", 420, &Box::offset)
                                .boolean("Shown", true, &Box::shown)
                                .notInitialised();
    Box box;
    // Initialises DrawStyle through Shown inclusive; Shown is notInitialised and stays false.
    properties.initialiseFromTo(box, hostAmbient(), "DrawStyle", "Shown");
    EXPECT_EQ(box.style, 2);
    EXPECT_EQ(box.offset, 420);
    EXPECT_FALSE(box.shown);

    box.style = 5;
    QStringList log;
    PropertyBag bag;
    bag.setAccessLog(&log);
    // As the log shows, DrawStyle is written as Int32 although it is read as Int16.
    properties.writeFromTo(bag, box, hostAmbient(), "DrawStyle", "Offset");
    properties.readOnly(bag, box, hostAmbient(), {"DrawStyle"});
    EXPECT_EQ(log, (QStringList{"write Int32 DrawStyle 5 2", "write Int32 Offset 420 420",
                                "read Int16 DrawStyle 2"}));
}

TEST(StoredProperties, APageFieldNamesItsProperty)
{
    EXPECT_EQ(gaugeProperties().keyOfPageField("txtFrameWidth"), "FrameWidth");
    // A page field that is not in the description gives an empty key.
    EXPECT_EQ(gaugeProperties().keyOfPageField("txtCaption"), "");
}

} // namespace
