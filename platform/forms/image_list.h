// platform/forms: the ImageList control of the common controls: an invisible store of pictures
// (ListImages, 1-based, each with an optional unique Key) that list views draw their icons from.
// All images are shown at the list's ImageWidth x ImageHeight; when these are 0 the first image
// added sets them, as the classic control did.
#pragma once

#include "platform/forms/control.h"
#include "platform/forms/picture.h"

#include <QPixmap>
#include <QVariant>

#include <vector>

namespace forms {

class ImageList;

class ListImage : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int Index READ Index)
    Q_PROPERTY(QString Key READ Key)
    Q_PROPERTY(QString Tag READ Tag WRITE setTag)
    Q_PROPERTY(forms::Picture Picture READ Picture)

public:
    ListImage(ImageList *owner, const QString &key, const forms::Picture &picture);

    // The 1-based position in ListImages.
    int Index() const;
    QString Key() const { return key_; }
    QString Tag() const { return tag_; }
    void setTag(const QString &tag) { tag_ = tag; }
    forms::Picture Picture() const { return picture_; }

private:
    ImageList *owner_;
    QString key_;
    QString tag_;
    forms::Picture picture_;
};

// The ListImages collection. Items are found by 1-based index or by key (compared exactly).
class ListImages : public QObject
{
    Q_OBJECT

public:
    explicit ListImages(ImageList *owner);
    ~ListImages() override;

    Q_INVOKABLE int Count() const { return int(images_.size()); }
    // nullptr when there is no such image.
    ListImage *Item(int index) const;
    ListImage *Item(const QString &key) const;
    // An int is an index, a text a key; anything else finds nothing.
    ListImage *itemFor(const QVariant &indexOrKey) const;
    // Inserts before the 1-based index (0: at the end). nullptr, and nothing added, for a null
    // picture, an index out of range or a key already in use.
    ListImage *Add(const forms::Picture &picture, const QString &key = {}, int index = 0);
    Q_INVOKABLE void Remove(int index);
    void Remove(const QString &key);
    Q_INVOKABLE void Clear();

    int indexOf(const ListImage *image) const;

private:
    ImageList *owner_;
    std::vector<ListImage *> images_;
};

class ImageList : public Control
{
    Q_OBJECT
    Q_CLASSINFO("ControlType", "ImageList")
    Q_PROPERTY(int ImageWidth READ ImageWidth WRITE setImageWidth)
    Q_PROPERTY(int ImageHeight READ ImageHeight WRITE setImageHeight)
    Q_PROPERTY(QObject *ListImages READ listImagesObject)

public:
    ImageList(ControlContainer *container, const QString &name, int index = -1);
    ~ImageList() override;

    int ImageWidth() const { return imageWidth_; }
    int ImageHeight() const { return imageHeight_; }
    // The size can only change while the list is empty (ignored otherwise, and for sizes below 1).
    void setImageWidth(int width);
    void setImageHeight(int height);

    forms::ListImages &ListImages() { return images_; }
    const forms::ListImages &ListImages() const { return images_; }

    // The image at the list's size, for painting; a null pixmap when there is no such image.
    QPixmap pixmap(const QVariant &indexOrKey) const;

    // Design data: ImageWidth, ImageHeight and ListImages, an array of {Key, Tag, Picture}.
    void readProperties(const PropertyBag &bag) override;
    void writeProperties(PropertyBag &bag) const override;

signals:
    // Images were added, removed or resized: whoever draws them draws again.
    void imagesChanged();

private:
    friend class forms::ListImages;
    QObject *listImagesObject() { return &images_; }
    void takeSizeFrom(const forms::Picture &picture);

    forms::ListImages images_;
    int imageWidth_ = 0;
    int imageHeight_ = 0;
};

} // namespace forms
