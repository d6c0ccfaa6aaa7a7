// controls/picture: VxPict's display size: the thirteen preview modes, the zoom factor, the
// zoom steps and the zoom menu.
#include "controls/picture/display_size.h"
#include "controls/picture/vx_pict.h"

#include "platform/base/number.h"
#include "platform/forms/image_control.h"
#include "platform/forms/menu.h"
#include "platform/forms/picture_box.h"

#include <QPointer>

using namespace Qt::StringLiterals;

namespace {
constexpr int16_t freeZoomMode = 12;
} // namespace

void VxPict::CalcPictureDisplaySize()
{
    // The file's own size, also when a reduced decode of it is shown.
    const int32_t width = PictureWidth();
    const int32_t height = PictureHeight();
    const std::optional<PictureDisplaySize> size =
        previewDisplaySize(previewSize_, width, height, mWidth_, mHeight_, pictureOffset_,
                           thumbnailHeight_, zoomfaktor_);
    if (size) {
        // Stretch first: switching it off fits the image to the picture it still holds. A side
        // that comes out negative (a work area smaller than its offsets) is no size: the shown
        // picture keeps the one it had along that side.
        img_->setStretch(size->stretch);
        img_->Move(img_->Left(), img_->Top(), size->width >= 0 ? size->width : img_->Width(),
                   size->height >= 0 ? size->height : img_->Height());
    }
    if (previewSize_ != freeZoomMode && width > 0)
        zoomfaktor_ = float(img_->Width() / width);
}

void VxPict::setPreviewSize(int32_t mode)
{
    if (const auto stored = base::toInt16(double(mode)))
        previewSize_ = *stored;
    UncheckZoomMenu();
    if (forms::Menu *item = partMnuSiz(int(std::clamp<int64_t>(int64_t(mode) * 10, -1, 1000))))
        item->setChecked(true);
    ShowPicture();
    PropertyChanged(u"PreviewSize"_s);
}

void VxPict::setZoomfaktor(float factor)
{
    zoomfaktor_ = factor;
    ShowPicture();
    PropertyChanged(u"Zoomfaktor"_s);
}

int16_t VxPict::PictureZoomFaktor() const
{
    const int32_t width = PictureWidth();
    if (width == 0)
        return 0;
    return base::toInt16(img_->Width() / width * 100).value_or(0);
}

void VxPict::setZoomIncrease(int16_t step)
{
    // Straight into the field: the menu's check mark and the host hear nothing of the mode.
    previewSize_ = freeZoomMode;
    QPointer<VxPict> self(this);
    setZoomfaktor(nextZoomStep(zoomfaktor_, step == 1));
    if (!self)
        return;
    img_->Move((cont_->Width() - img_->Width()) / 2, (cont_->Height() - img_->Height()) / 2);
}

int32_t VxPict::DisplayWidth() const
{
    return base::toInt32(img_->Width()).value_or(0);
}

int32_t VxPict::DisplayHeight() const
{
    return base::toInt32(img_->Height()).value_or(0);
}

void VxPict::UncheckZoomMenu()
{
    for (forms::Menu *item : std::as_const(mnuSiz_)) {
        if (!item->isSeparator())
            item->setChecked(false);
    }
}

void VxPict::mnuSiz_Click(int16_t index)
{
    UncheckZoomMenu();
    if (forms::Menu *item = partMnuSiz(index))
        item->setChecked(true);
    setPreviewSize(base::toInt32(index / 10.0).value_or(0));
}
