// The property bag: typed reads with defaults, default-omitting writes, unusable values.
#include "platform/forms/property_bag.h"

#include "platform/forms/form.h"
#include "platform/forms/label.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

namespace {

using namespace forms;

TEST(PropertyBag, WritesLeaveOutValuesEqualToTheirDefault)
{
    // Each write takes the value and then its default. A value equal to its default is not stored.
    PropertyBag bag;
    bag.writeInt32("FrameWidth", 4, 4);
    bag.writeInt32("BorderWidth", 20, 0);
    bag.writeBool("FrameOuter", true, true);
    bag.writeBool("LightBorders", true, false);
    bag.writeString("Caption", "", "");
    bag.writeString("CaptionFrame", "Größe", "");
    bag.writeColor("ForeColor", 0x80000012u, 0x80000012u);
    bag.writeColor("CAColor", 0x00FF00u, 0xFFFFFFu);
    bag.writeFont("Font", Font(), Font());
    // An empty picture is not stored.
    bag.writePicture("Picture", Picture());
    // names() comes back sorted, not in the order of the writes.
    EXPECT_EQ(bag.names(), (QStringList{"BorderWidth", "CAColor", "CaptionFrame", "LightBorders"}));
    // Writing the default again removes an earlier value.
    bag.writeInt32("BorderWidth", 0, 0);
    EXPECT_FALSE(bag.contains("BorderWidth"));
}

TEST(PropertyBag, ASinglePrecisionValueIsComparedInDoublePrecision)
{
    PropertyBag bag;
    // 1.7f widened to double differs from 1.7, so it is stored. 0.5 is exact in single precision,
    // so it equals its default and is left out.
    bag.writeFloat("RasterFaktor", 1.7f, 1.7);
    ASSERT_TRUE(bag.contains("RasterFaktor"));
    EXPECT_EQ(bag.readFloat("RasterFaktor", 1.7), 1.7f);
    bag.writeFloat("Half", 0.5f, 0.5);
    EXPECT_FALSE(bag.contains("Half"));
}

TEST(PropertyBag, ReadsGiveTheDefaultForAbsentNamesAndNothingForUnusableValues)
{
    // 2147483663 is 0x8000000F, the value the colour read expects.
    const PropertyBag bag(QJsonDocument::fromJson(R"({
        "Big": 40000, "Text": "abc", "Half": 2.5, "Flag": true, "Zero": 0,
        "Negative": -1, "Color": 2147483663, "Font": {"Name": "DejaVu Serif", "Size": 12, "Bold": true},
        "BadFont": {"Size": "x"}, "Picture": "not a picture"
    })")
                              .object());
    EXPECT_EQ(bag.readInt16("Missing", 7), 7);
    // 40000 is above the 16-bit maximum of 32767, so the read fails instead of truncating. The
    // default is used only for absent names.
    EXPECT_EQ(bag.readInt16("Big", 0), std::nullopt);
    EXPECT_EQ(bag.readInt32("Big", 0), 40000);
    EXPECT_EQ(bag.readInt32("Text", 1), std::nullopt);
    EXPECT_EQ(bag.readInt32("Half", 0), 2); // halves to even
    // A JSON true reads as the integer -1.
    EXPECT_EQ(bag.readInt32("Flag", 0), -1);
    EXPECT_EQ(bag.readBool("Zero", true), false);
    EXPECT_EQ(bag.readBool("Text", true), std::nullopt);
    EXPECT_EQ(bag.readString("Text", ""), "abc");
    // A number is not accepted where text is asked for.
    EXPECT_EQ(bag.readString("Half", ""), std::nullopt);
    EXPECT_EQ(bag.readColor("Color", 0), 0x8000000Fu);
    EXPECT_EQ(bag.readColor("Negative", 0), std::nullopt);
    const auto font = bag.readFont("Font", Font());
    ASSERT_TRUE(font);
    EXPECT_EQ(font->name, "DejaVu Serif");
    EXPECT_TRUE(font->bold);
    EXPECT_DOUBLE_EQ(font->size, 12.0);
    // One unusable field, the size "x", makes the whole font unusable.
    EXPECT_EQ(bag.readFont("BadFont", Font()), std::nullopt);
    // An absent picture reads as an empty picture, not as a failure.
    EXPECT_TRUE(bag.readPicture("Missing")->isNull());
    EXPECT_EQ(bag.readPicture("Picture"), std::nullopt);
}

TEST(PropertyBag, PicturesTravelAsPngInsideTheJson)
{
    QImage image(3, 2, QImage::Format_ARGB32);
    image.fill(qRgba(10, 20, 30, 255));
    image.setPixel(2, 1, qRgba(200, 100, 50, 255));
    PropertyBag bag;
    bag.writePicture("Picture", Picture(image, PictureType::Icon));
    const PropertyBag restored(
        QJsonDocument::fromJson(QJsonDocument(bag.toJson()).toJson()).object());
    const auto picture = restored.readPicture("Picture");
    ASSERT_TRUE(picture && !picture->isNull());
    EXPECT_EQ(picture->type(), PictureType::Icon);
    EXPECT_EQ(picture->image().pixel(2, 1), qRgba(200, 100, 50, 255));
    EXPECT_EQ(picture->image().pixel(0, 0), qRgba(10, 20, 30, 255));
}

TEST(PropertyBag, APictureWhosePngChunksRunPastTheDataIsRefused)
{
    QImage image(4, 3, QImage::Format_ARGB32);
    image.fill(qRgba(1, 2, 3, 255));
    PropertyBag bag;
    bag.writePicture("Picture", Picture(image));
    // The picture is stored as an object whose "PNG" field holds the image as base64.
    const QByteArray png = QByteArray::fromBase64(
        bag.toJson().value("Picture").toObject().value("PNG").toString().toLatin1());
    // Confirms the trailing 12 bytes that chopped(12) removes below.
    ASSERT_TRUE(png.endsWith(QByteArray::fromHex("0000000049454e44ae426082")));

    // A text chunk after the pixels claims 1.4 GB; only its first bytes are there.
    QByteArray lying = png.chopped(12);
    lying += QByteArray::fromHex("57ffff25") + "tEXt" + "Comment";
    // Cutting off the last 6 bytes leaves the final chunk incomplete.
    const QByteArray cutShort = png.chopped(6);
    for (const QByteArray &damaged : {lying, cutShort}) {
        // Either damaged stream must make the read fail outright rather than give a partial image.
        const PropertyBag read(QJsonObject{
            {"Picture",
             QJsonObject{{"Type", 1}, {"PNG", QString::fromLatin1(damaged.toBase64())}}}});
        EXPECT_EQ(read.readPicture("Picture"), std::nullopt);
    }
}

TEST(PropertyBag, ApplyingSetsOnlyPropertiesOfExactlyThatName)
{
    Form form;
    Label label(&form, "lbl");
    const QString caption = label.Caption();
    // These names equal "Caption" up to an embedded NUL or a character outside Latin-1. They must
    // not set Caption and are reported as skipped, while Tag is applied normally.
    const QString withNull = QString("Caption") + QChar(0) + "x";
    const QString beyondLatin1 = QString("Caption") + QChar(0x0100);
    const PropertyBag bag(
        QJsonObject{{withNull, "wrong"}, {beyondLatin1, "wrong"}, {"Tag", "kept"}});
    const QStringList skipped = bag.applyTo(&label);
    EXPECT_TRUE(skipped.contains(withNull));
    EXPECT_TRUE(skipped.contains(beyondLatin1));
    EXPECT_EQ(label.Caption(), caption);
    EXPECT_EQ(label.Tag(), "kept");
}

} // namespace
