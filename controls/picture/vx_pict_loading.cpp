// controls/picture: how VxPict receives its picture: a file at once or on the deferred-load
// timer, Base64 text from a file or a buffer, a picture handed in, or the current picture
// stretched to a new size.
#include "controls/picture/display_size.h"
#include "controls/picture/vx_pict.h"

#include "common/files.h"
#include "imaging/base64_encoding.h"
#include "imaging/dib_access.h"
#include "imaging/gdip.h"
#include "imaging/memory_picture.h"
#include "platform/base/number.h"
#include "platform/forms/do_events.h"
#include "platform/forms/image_control.h"
#include "platform/forms/line_control.h"
#include "platform/forms/picture_box.h"
#include "platform/forms/services.h"
#include "platform/forms/timer.h"

#include <QPointer>

#include <cmath>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

constexpr int hourglassPointer = 11;

// Shows the hourglass for the length of a load and gives the previous pointer back on every
// way out.
class HourglassScope
{
public:
    HourglassScope()
        : previous_(forms::services().mousePointer())
    {
        forms::services().setMousePointer(hourglassPointer);
    }
    ~HourglassScope() { forms::services().setMousePointer(previous_); }
    HourglassScope(const HourglassScope &) = delete;
    HourglassScope &operator=(const HourglassScope &) = delete;

private:
    int previous_;
};

// Case mapped per character, so the comparison never changes a text's length.
QString upperCased(const QString &text)
{
    QString result = text;
    for (QChar &character : result)
        character = character.toUpper();
    return result;
}

// Milliseconds since start, as a 32-bit difference that wraps with the tick counter.
int32_t elapsedSince(uint32_t start)
{
    return int32_t(forms::services().tickCount() - start);
}

} // namespace

forms::Picture VxPict::workingPicture() const
{
    ensureFullPicture();
    return imgTmp_->Picture();
}

void VxPict::setWorkingPicture(const forms::Picture &picture)
{
    reduced_ = {};
    imgTmp_->setPicture(picture);
}

bool VxPict::hasWorkingPicture() const
{
    return !reduced_.pixels.isNull() || !imgTmp_->Picture().isNull();
}

void VxPict::ensureFullPicture() const
{
    if (reduced_.pixels.isNull())
        return;
    // Taken out first: the load may show a box, and a call from there finds nothing to do.
    const ReducedHold hold = std::exchange(reduced_, {});
    forms::Picture full = LoadPictureGdip(hold.fileName);
    // A file that went or broke since keeps what was read of it rather than no picture at all.
    if (full.isNull())
        full = hold.pixels;
    imgTmp_->setPicture(full);
    if (img_->Picture().handle() == hold.pixels.handle())
        img_->setPicture(full);
}

forms::Picture VxPict::pictureForDisplay() const
{
    const forms::Picture &pixels = reduced_.pixels;
    if (!pixels.isNull() && img_->Stretch() && std::ceil(img_->Width()) <= pixels.width() &&
        std::ceil(img_->Height()) <= pixels.height())
        return pixels;
    return workingPicture();
}

QSize VxPict::reducedDecodeSize(QSize fileSize) const
{
    const std::optional<PictureDisplaySize> size =
        previewDisplaySize(previewSize_, fileSize.width(), fileSize.height(), mWidth_, mHeight_,
                           pictureOffset_, thumbnailHeight_, zoomfaktor_);
    // At its natural size, or at a size the mode leaves as it was, every pixel is shown.
    if (!size || !size->stretch || size->width <= 0 || size->height <= 0 ||
        size->width >= fileSize.width() || size->height >= fileSize.height())
        return {};
    return QSize(int(std::ceil(size->width)), int(std::ceil(size->height)));
}

QSize VxPict::heldPictureSize() const
{
    if (!reduced_.pixels.isNull())
        return reduced_.pixels.image().size();
    return imgTmp_->Picture().image().size();
}

void VxPict::setFileName(const QString &fileName)
{
    const bool repeat = upperCased(fileName) == upperCased(fileName_);
    fileName_ = fileName;
    bool modified = false;
    const uint32_t start = forms::services().tickCount();
    QPointer<VxPict> self(this);
    if (!LoadStart.raise() || !self)
        return;

    bool success = false;
    {
        HourglassScope hourglass;
        for (forms::Line *line : std::as_const(fr_))
            line->setVisible(false);
        img_->setVisible(false);
        if (repeat && multiplePictureOperations_ && pictureOperationStyle_ != 0)
            success = true; // the working picture already carries the earlier operations
        else
            success = LoadPictureFile(fileName);
        modified = ApplyPictureOperation(fileName);
        if (!self)
            return;
        ShowPicture();
        if (!self)
            return;
        img_->setVisible(true);
    }
    if (doEventsOnLoadPicture_ && !forms::DoEventsAndCheck(self))
        return;
    int32_t loadTime = elapsedSince(start);
    if (!LoadDone.raise(success, loadTime, modified) || !self)
        return;
    if (setFocusOnShow_)
        cont_->SetFocus();
}

bool VxPict::LoadPictureFile(const QString &name)
{
    imgOrg_->setPicture(forms::Picture());
    img_->setPicture(forms::Picture());
    img_->setToolTipText(QString());
    setWorkingPicture(forms::Picture());
    if (!FileExists(name))
        return false;
    // An operation works on every pixel: a reduced decode would only be read twice.
    if (pictureOperationStyle_ != 0) {
        setWorkingPicture(LoadPictureGdip(name));
        return hasWorkingPicture();
    }
    QSize fileSize;
    const forms::Picture picture = LoadPictureGdipForDisplay(
        name, [this](QSize size) { return reducedDecodeSize(size); }, fileSize);
    if (!picture.isNull() && picture.image().size() != fileSize)
        reduced_ = {name, fileSize, picture};
    else
        setWorkingPicture(picture);
    return hasWorkingPicture();
}

void VxPict::CLS()
{
    setFileName(QString());
}

void VxPict::ReloadFileName()
{
    setFileName(fileName_);
}

void VxPict::setFileNameAsync(const QString &fileName)
{
    if (!pendingFileName_.isEmpty())
        return;
    pendingFileName_ = fileName;
    timer1_->setEnabled(true);
}

void VxPict::Timer1_Timer()
{
    timer1_->setEnabled(false);
    QPointer<VxPict> self(this);
    setFileName(pendingFileName_);
    // Only now: requests that arrived while the load yielded were dropped.
    if (self)
        pendingFileName_.clear();
}

void VxPict::FileNameB64(const QString &fileName, int32_t start, int32_t length)
{
    fileName_.clear();
    {
        HourglassScope hourglass;
        QByteArray bytes;
        int32_t readLength = length;
        ReadFileBytes(fileName, bytes, start, readLength);
        LoadPictureFromB64(bytes);
        ShowPicture();
    }
    forms::DoEvents();
}

void VxPict::PictureB64Buffer(const QByteArray &buffer)
{
    fileName_.clear();
    LoadPictureFromB64(buffer);
    ShowPicture();
}

void VxPict::LoadPictureFromB64(const QByteArray &buffer)
{
    HourglassScope hourglass;
    Base64Encoding coding;
    QByteArray data;
    coding.DecodeB64(buffer, data);
    const QByteArray text = Base64Encoding::ByteArray2Str(data);
    img_->setPicture(forms::Picture());
    imgOrg_->setPicture(forms::Picture());
    img_->setToolTipText(QString());
    setWorkingPicture(LoadPictureFromString(text));
}

void VxPict::SetPicture(const forms::Picture &picture, int16_t nodel)
{
    if (nodel == 1 && picture.isNull())
        return;
    setWorkingPicture(picture);
    ShowPicture();
}

forms::Picture VxPict::Picture() const
{
    return workingPicture();
}

void VxPict::setPicture(const forms::Picture &picture)
{
    SetPicture(picture, 0);
    PropertyChanged(u"Picture"_s);
}

forms::Picture VxPict::PictureOrg() const
{
    return imgOrg_->Picture();
}

bool VxPict::ResizeCurrentImage(int32_t width, int32_t height)
{
    const uint32_t start = forms::services().tickCount();
    p1_->Cls();
    p1_->setPicture(forms::Picture());
    p2_->Cls();
    p2_->setPicture(forms::Picture());
    p1_->setPicture(workingPicture());
    bool ok = BmpStretchPicture(*p1_, *p2_, width, height);
    setWorkingPicture(p2_->Picture());
    releaseScratch(p1_);
    releaseScratch(p2_);
    QPointer<VxPict> self(this);
    ShowPicture();
    if (!self)
        return ok;
    int32_t loadTime = elapsedSince(start);
    bool modified = ok;
    LoadDone.raise(ok, loadTime, modified);
    return ok;
}

int32_t VxPict::PictureWidth() const
{
    if (!reduced_.pixels.isNull())
        return reduced_.fileSize.width();
    return imgTmp_->Picture().width();
}

int32_t VxPict::PictureHeight() const
{
    if (!reduced_.pixels.isNull())
        return reduced_.fileSize.height();
    return imgTmp_->Picture().height();
}

void VxPict::setDoEventsOnLoadPicture(bool doEvents)
{
    doEventsOnLoadPicture_ = doEvents;
    PropertyChanged(u"DoEventsOnLoadPicture"_s);
}

void VxPict::setSetFocusOnShow(bool setFocus)
{
    setFocusOnShow_ = setFocus;
    PropertyChanged(u"SetFocusOnShow"_s);
}
