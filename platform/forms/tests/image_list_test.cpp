// ImageList: images by index and key, the list's image size, and its design data.
#include "platform/forms/form.h"
#include "platform/forms/image_list.h"
#include "platform/forms/property_bag.h"

#include <gtest/gtest.h>

namespace {

using namespace forms;

// Builds a Picture of the given size in a single colour, so checks can tell images apart by size
// or pixel colour.
Picture filled(int width, int height, Qt::GlobalColor color)
{
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(color);
    return Picture(image);
}

TEST(ImageListImages, AreFoundByOneBasedIndexOrExactKey)
{
    Form form;
    ImageList images(&form, "img");
    ListImages &list = images.ListImages();
    ListImage *epy = list.Add(filled(16, 16, Qt::white), "EPY");
    ListImage *pic = list.Add(filled(16, 16, Qt::blue), "PIC");
    // Adding at index 1 inserts at the front, which shifts EPY to 2 and PIC to 3.
    ListImage *front = list.Add(filled(16, 16, Qt::red), "ERR", 1);
    ASSERT_TRUE(epy && pic && front);
    EXPECT_EQ(list.Count(), 3);
    EXPECT_EQ(front->Index(), 1);
    EXPECT_EQ(pic->Index(), 3);
    EXPECT_EQ(list.Item(2), epy);
    EXPECT_EQ(list.Item("PIC"), pic);
    // Key lookup is case-sensitive, so "pic" finds nothing.
    EXPECT_EQ(list.Item("pic"), nullptr);
    // itemFor picks the lookup from the QVariant's type: an int is a 1-based index, a string is a
    // key, and an invalid value gives nullptr.
    EXPECT_EQ(list.itemFor(QVariant(3)), pic);
    EXPECT_EQ(list.itemFor(QVariant(QStringLiteral("ERR"))), front);
    EXPECT_EQ(list.itemFor(QVariant()), nullptr);
    EXPECT_EQ(list.Item(0), nullptr);

    // Add returns nullptr and adds nothing for a key already in use, a null Picture, or index 5 on
    // a three-image list.
    EXPECT_EQ(list.Add(filled(16, 16, Qt::red), "PIC"), nullptr); // key in use
    EXPECT_EQ(list.Add(Picture(), "NEW"), nullptr);
    EXPECT_EQ(list.Add(filled(16, 16, Qt::red), "NEW", 5), nullptr);
    list.Remove("ERR");
    // Removing by key renumbers the rest, so EPY moves from 2 to 1.
    EXPECT_EQ(epy->Index(), 1);
    list.Remove(1);
    EXPECT_EQ(list.Count(), 1);
    EXPECT_EQ(list.Item(1), pic);
}

TEST(ImageListImages, TheFirstImageSetsTheSizeAndAllAreDrawnAtIt)
{
    Form form;
    ImageList images(&form, "img");
    int changes = 0;
    QObject::connect(&images, &ImageList::imagesChanged, [&changes] { ++changes; });
    images.ListImages().Add(filled(16, 12, Qt::red), "A");
    // The first image's 16 x 12 becomes the list's image size.
    EXPECT_EQ(images.ImageWidth(), 16);
    EXPECT_EQ(images.ImageHeight(), 12);
    images.ListImages().Add(filled(32, 32, Qt::blue), "B");
    // Each image is stored as added but handed out as a pixmap scaled to the list size. An unknown
    // key gives a null pixmap.
    EXPECT_EQ(images.pixmap("B").size(), QSize(16, 12));
    EXPECT_EQ(images.ListImages().Item("B")->Picture().width(), 32); // kept as added
    EXPECT_TRUE(images.pixmap("C").isNull());
    images.setImageWidth(48); // not while images are held
    EXPECT_EQ(images.ImageWidth(), 16);
    // imagesChanged fired once per Add and not for the refused width change.
    EXPECT_EQ(changes, 2);
    images.ListImages().Clear();
    // Once the list is empty, the image size can change again.
    images.setImageWidth(48);
    EXPECT_EQ(images.ImageWidth(), 48);
}

TEST(ImageListDesign, ImagesRoundTripThroughThePropertyBag)
{
    Form form;
    ImageList stored(&form, "img");
    stored.setImageWidth(8);
    stored.setImageHeight(8);
    stored.ListImages().Add(filled(8, 8, Qt::green), "POK")->setTag("ok");
    stored.ListImages().Add(filled(8, 8, Qt::red));
    PropertyBag bag;
    // writeProperties stores the size and each image's key, tag and pixels in the bag.
    stored.writeProperties(bag);

    ImageList restored(&form, "img2");
    restored.ListImages().Add(filled(4, 4, Qt::black), "OLD");
    // The bag goes through JSON and back. readProperties replaces the images already held, so OLD
    // is gone afterwards.
    restored.readProperties(PropertyBag(bag.toJson()));
    EXPECT_EQ(restored.ImageWidth(), 8);
    ASSERT_EQ(restored.ListImages().Count(), 2);
    EXPECT_EQ(restored.ListImages().Item(1)->Key(), "POK");
    EXPECT_EQ(restored.ListImages().Item(1)->Tag(), "ok");
    EXPECT_EQ(restored.ListImages().Item(1)->Picture().image().pixelColor(3, 3), QColor(Qt::green));
    EXPECT_EQ(restored.ListImages().Item("OLD"), nullptr);
}

} // namespace
