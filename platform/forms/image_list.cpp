// platform/forms: the ImageList control.
#include "platform/forms/image_list.h"

#include "platform/forms/property_bag.h"

#include <QJsonArray>

#include <algorithm>

namespace forms {

ListImage::ListImage(ImageList *owner, const QString &key, const forms::Picture &picture)
    : owner_(owner)
    , key_(key)
    , picture_(picture)
{}

// Found by scanning the owner's collection, so the value follows insertions and removals. It is 0
// when the image is no longer listed.
int ListImage::Index() const
{
    return owner_->ListImages().indexOf(this);
}

ListImages::ListImages(ImageList *owner)
    : owner_(owner)
{}

ListImages::~ListImages()
{
    // The collection owns its images and deletes them with itself.
    for (ListImage *image : images_)
        delete image;
}

ListImage *ListImages::Item(int index) const
{
    // 1-based: Item(1) is images_[0].
    if (index < 1 || index > Count())
        return nullptr;
    return images_[size_t(index - 1)];
}

ListImage *ListImages::Item(const QString &key) const
{
    // An empty key never matches, so keyless images can only be reached by index.
    if (key.isEmpty())
        return nullptr;
    const auto found = std::find_if(images_.begin(), images_.end(),
                                    [&key](const ListImage *image) { return image->Key() == key; });
    return found == images_.end() ? nullptr : *found;
}

ListImage *ListImages::itemFor(const QVariant &indexOrKey) const
{
    // Only a string is a key. The numeric types, Double included, are converted with toInt and
    // used as a 1-based index.
    switch (indexOrKey.typeId()) {
    case QMetaType::QString:
        return Item(indexOrKey.toString());
    case QMetaType::Int:
    case QMetaType::Short:
    case QMetaType::Long:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::Double:
        return Item(indexOrKey.toInt());
    default:
        return nullptr;
    }
}

ListImage *ListImages::Add(const forms::Picture &picture, const QString &key, int index)
{
    // Checking Item(key) rejects duplicate keys. An empty key passes that check, so any number of
    // images may have no key. Valid indexes run from 0 to Count.
    if (picture.isNull() || index < 0 || index > Count() || Item(key))
        return nullptr;
    auto *image = new ListImage(owner_, key, picture);
    // With 3 images, index 1 inserts at the front, index 3 inserts before the third image, and
    // index 0 appends.
    const auto position = index == 0 ? images_.end() : images_.begin() + (index - 1);
    images_.insert(position, image);
    // Only the first image added while a dimension is still below 1 sets the list size. Later
    // images keep that size.
    owner_->takeSizeFrom(picture);
    emit owner_->imagesChanged();
    return image;
}

void ListImages::Remove(int index)
{
    if (index < 1 || index > Count())
        return;
    // The image object is destroyed, not only removed from the list.
    delete images_[size_t(index - 1)];
    images_.erase(images_.begin() + (index - 1));
    emit owner_->imagesChanged();
}

void ListImages::Remove(const QString &key)
{
    // Keys are unique, so at most one image goes. An unknown or empty key does nothing.
    if (const ListImage *image = Item(key))
        Remove(image->Index());
}

void ListImages::Clear()
{
    // Clearing an empty list emits no signal.
    if (images_.empty())
        return;
    for (ListImage *image : images_)
        delete image;
    images_.clear();
    emit owner_->imagesChanged();
}

int ListImages::indexOf(const ListImage *image) const
{
    const auto found = std::find(images_.begin(), images_.end(), image);
    // 1-based position, or 0 when the image is not in the list.
    return found == images_.end() ? 0 : int(found - images_.begin()) + 1;
}

ImageList::ImageList(ControlContainer *container, const QString &name, int index)
    : Control(container, name, index)
    , images_(this)
{
    // An image list has no window; at run time it is never seen.
}

ImageList::~ImageList() = default;

void ImageList::setImageWidth(int width)
{
    // Once images exist the size is fixed. Setting the same value again emits nothing.
    if (width < 1 || images_.Count() > 0 || width == imageWidth_)
        return;
    imageWidth_ = width;
    emit imagesChanged();
}

void ImageList::setImageHeight(int height)
{
    if (height < 1 || images_.Count() > 0 || height == imageHeight_)
        return;
    imageHeight_ = height;
    emit imagesChanged();
}

void ImageList::takeSizeFrom(const forms::Picture &picture)
{
    // Fills only a dimension that is still unset, so a size set explicitly survives the first
    // image.
    if (imageWidth_ < 1)
        imageWidth_ = picture.width();
    if (imageHeight_ < 1)
        imageHeight_ = picture.height();
}

QPixmap ImageList::pixmap(const QVariant &indexOrKey) const
{
    const ListImage *image = images_.itemFor(indexOrKey);
    if (!image)
        return {};
    const forms::Picture picture = image->Picture();
    const QImage &source = picture.image();
    // A picture already at the list size is converted unchanged. Any other is scaled, ignoring its
    // aspect ratio, so a 32x32 picture in a 16x24 list becomes 16x24.
    if (source.width() == imageWidth_ && source.height() == imageHeight_)
        return QPixmap::fromImage(source);
    return QPixmap::fromImage(
        source.scaled(imageWidth_, imageHeight_, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}

void ImageList::readProperties(const PropertyBag &bag)
{
    // The size can only be set on an empty list.
    images_.Clear();
    // The base properties are read after the clear, so the width and height setters are not
    // refused for a non-empty list.
    Control::readProperties(bag);
    const QJsonArray entries = bag.toJson().value(QStringLiteral("ListImages")).toArray();
    for (const QJsonValue &entry : entries) {
        const QJsonObject values = entry.toObject();
        const std::optional<forms::Picture> picture =
            pictureFromJson(values.value(QStringLiteral("Picture")));
        // Entries whose picture cannot be read are skipped. An entry whose key is already in use
        // is refused by Add, and its Tag is dropped with it.
        if (!picture)
            continue;
        if (ListImage *image =
                images_.Add(*picture, values.value(QStringLiteral("Key")).toString()))
            image->setTag(values.value(QStringLiteral("Tag")).toString());
    }
}

void ImageList::writeProperties(PropertyBag &bag) const
{
    bag.writeInt32(QStringLiteral("ImageWidth"), imageWidth_, 0);
    bag.writeInt32(QStringLiteral("ImageHeight"), imageHeight_, 0);
    QJsonArray entries;
    // Written in list order, so reading the entries back with Add, which appends, restores the
    // same indexes.
    for (int index = 1; index <= images_.Count(); ++index) {
        const ListImage *image = images_.Item(index);
        QJsonObject values;
        if (!image->Key().isEmpty())
            values.insert(QStringLiteral("Key"), image->Key());
        if (!image->Tag().isEmpty())
            values.insert(QStringLiteral("Tag"), image->Tag());
        values.insert(QStringLiteral("Picture"), pictureToJson(image->Picture()));
        entries.append(values);
    }
    // With no images the bag gets no ListImages entry at all.
    if (entries.isEmpty())
        return;
    // The bag is rebuilt from its JSON with the array added, after the size values written above.
    QJsonObject all = bag.toJson();
    all.insert(QStringLiteral("ListImages"), entries);
    bag = PropertyBag(all);
}

} // namespace forms
