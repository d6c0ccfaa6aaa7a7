// controls/picture: VxPict's smaller services on the picture it holds: the tooltip, the average
// brightness of an area, the clipboard copy, saving as BMP and the caption file.
#include "controls/picture/bmp_file.h"
#include "controls/picture/vx_pict.h"

#include "common/colors.h"
#include "common/dialogs.h"
#include "common/ini.h"
#include "common/language.h"
#include "common/paths.h"
#include "imaging/pixel_color.h"
#include "platform/base/number.h"
#include "platform/forms/form.h"
#include "platform/forms/image_control.h"
#include "platform/forms/picture_box.h"
#include "platform/forms/services.h"

#include <QPainter>

using namespace Qt::StringLiterals;

namespace {

constexpr int invertDrawMode = 6;

int32_t roundToInt(double value)
{
    return base::toInt32(value).value_or(0);
}

} // namespace

void VxPict::SetPictureToolTip()
{
    const bool hasPicture = hasWorkingPicture();
    const QString size = u"%1x%2"_s.arg(PictureWidth()).arg(PictureHeight());
    switch (showPictureToolTip_) {
    case 0:
        img_->setToolTipText(QString());
        break;
    case 1:
        if (hasPicture)
            img_->setToolTipText(size);
        break;
    case 2:
        img_->setToolTipText(fileName_);
        break;
    case 3:
        img_->setToolTipText(hasPicture ? fileName_ + u" - "_s + size : fileName_);
        break;
    default:
        img_->setToolTipText(QString());
        break;
    }
}

void VxPict::setShowPictureToolTip(int32_t mode)
{
    if (const auto stored = base::toInt16(double(mode)))
        showPictureToolTip_ = *stored;
    SetPictureToolTip();
    PropertyChanged(u"ShowPictureToolTip"_s);
}

int16_t VxPict::GetColorAverage(int32_t x1, int32_t y1, int32_t x2, int32_t y2)
{
    const forms::Picture picture = workingPicture();
    if (picture.isNull())
        return -1;

    // The picture at its shown size, in a box lying exactly over the shown picture.
    pct_->Move(img_->Left(), img_->Top(), img_->Width(), img_->Height());
    pct_->Cls();
    pct_->setPicture(forms::Picture());
    forms::Surface &surface = pct_->hdc();
    if (!surface.isNull()) {
        QPainter painter(&surface.image());
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
        painter.drawImage(QRect(QPoint(0, 0), surface.size()), picture.image());
    }
    pct_->setPicture(pct_->Image());
    pct_->setVisible(true);
    pct_->ZOrder(0);

    const int32_t left = roundToInt(double(x1) * zoomfaktor_);
    const int32_t right = roundToInt(double(x2) * zoomfaktor_);
    const int32_t top = roundToInt(double(y1) * zoomfaktor_);
    const int32_t bottom = roundToInt(double(y2) * zoomfaktor_);

    // The marker runs one pixel outside the sampled area, so no sampled pixel is touched.
    pct_->setDrawMode(invertDrawMode);
    pct_->Line(QPointF(left - 1, top - 1), QPointF(right + 1, bottom + 1), 0,
               forms::LineShape::Box);

    double average = 0;
    if (right >= left && bottom >= top) {
        const double columns = double(right) - left + 1;
        const double rows = double(bottom) - top + 1;
        double total = 0;
        for (int32_t y = top; y <= bottom; ++y) {
            double rowSum = 0;
            for (int32_t x = left; x <= right; ++x) {
                // Outside the drawing the invalid colour (all bits set) reads as white.
                const auto colour = base::OleColor(GetPixelColor(pct_->hdc(), x, y));
                rowSum += GetGreyLevel(colour);
            }
            total += rowSum / columns;
        }
        average = total / rows;
    }
    pct_->setVisible(false);
    return int16_t(std::clamp(roundToInt(average), 0, 255));
}

void VxPict::CopyToClip()
{
    forms::services().clearClipboard();
    // A shown reduced decode gives way to the full picture, which the clipboard gets.
    ensureFullPicture();
    const forms::Picture shown = img_->Picture();
    if (!shown.isNull())
        forms::services().setClipboardImage(shown.image());
}

bool VxPict::SaveBitmapFile()
{
    QString fileName;
    return SaveBitmapFile(fileName);
}

bool VxPict::SaveBitmapFile(QString &fileName)
{
    const forms::Picture picture = workingPicture();
    if (picture.isNull())
        return false;
    if (fileName.isEmpty()) {
        QString title = LngFormatText(2922, u"Bitmap speichern unter :"_s);
        QString startFolder = GetFolderPart(fileName_);
        QString defaultName = GetFileTitle(fileName_) + u".bmp"_s;
        fileName =
            SelectSaveFile(pForm_.data(), u"Bitmap"_s, u"bmp"_s, title, startFolder, defaultName);
    }
    if (fileName.isEmpty())
        return false;
    // Only a file this call wrote counts: an older file of that name is no success.
    return writeBmpFile(fileName, picture.image());
}

void VxPict::CTLEnumAllCaptionsInUCtl()
{
    const QString captionFile = GetAppFileName(u"vbppjs"_s, QString());
    captionNamesEntry_ =
        IniGetString(captionFile, u"Names"_s, u"ctl."_s + CTLClassName(), QString());
    QList<QObject *> parts;
    for (forms::Control *part : controls())
        parts.append(part);
    LngEnumCaptions(parts, u"ctl."_s, CTLClassName(), QString(), captionNamesEntry_);
}

void VxPict::CTLSetUserControlLanguage()
{
    QList<QObject *> parts;
    for (forms::Control *part : controls())
        parts.append(part);
    LngSetControlLanguage(parts, u"ctl."_s, CTLClassName(), nullptr);
}
