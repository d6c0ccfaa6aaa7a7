// controls/picture: VxPict's picture operations. A file load runs the chosen operation on the
// fresh picture through the imaging front procedures (source: the working picture, target: P2),
// or makes the mask colour transparent itself; the picture as loaded is kept in imgOrg.
#include "controls/picture/vx_pict.h"

#include "imaging/gdip.h"
#include "imaging/picture_operations.h"
#include "imaging/transparent_drawing.h"
#include "platform/base/number.h"
#include "platform/forms/image_control.h"
#include "platform/forms/picture_box.h"

#include <QPointer>

using namespace Qt::StringLiterals;

namespace {

// Operation 1 goes through DrawMaskColorPicture rather than the front procedures. Operation 20 is
// the indexed filter, and the copy mode is passed unchanged to TransparentBltPicture.
constexpr int16_t maskColorOperation = 1;
constexpr int16_t lastOperation = 20;
constexpr int16_t transparentCopyMode = -1;

// Stores a value that the interface takes in 32 bits but the control keeps in 16; one outside
// the 16-bit range leaves the stored value.
void storeInt16(int16_t &field, int32_t value)
{
    if (const auto stored = base::toInt16(double(value)))
        field = *stored;
}

// Some front procedures take their code as text, so it is written in decimal, e.g. 3 becomes "3".
QString decimalText(int16_t value)
{
    return QString::number(value);
}

} // namespace

void VxPict::releaseScratch(forms::PictureBox *box)
{
    // The scratch boxes would otherwise hold two full-size copies of the last picture.
    box->setPicture(forms::Picture());
    // The box is also shrunk to zero size.
    box->Move(0, 0, 0, 0);
}

bool VxPict::ApplyPictureOperation(const QString &fileName)
{
    bool done = false;
    QPointer<VxPict> self(this);
    // With style 0 nothing is changed, but PictureOperationDone is still raised, with false.
    if (pictureOperationStyle_ != 0) {
        if (!BeforePictureOperation.raise() || !self)
            return false;
        // A reduced decode is replaced by the full file first, because every operation works on
        // all pixels.
        ensureFullPicture();
        // LoadPictureFile empties imgOrg_, so after a fresh load this keeps the picture as loaded.
        // On a repeated load with multiple operations, the first original stays.
        if (imgOrg_->Picture().isNull())
            imgOrg_->setPicture(workingPicture());
        if (pictureOperationStyle_ != maskColorOperation) {
            p2_->Cls();
            p2_->setPicture(forms::Picture());
            // The target gets the full picture size before the procedure draws into it.
            p2_->Move(0, 0, PictureWidth(), PictureHeight());
            runFrontProcedure();
        } else {
            DrawMaskColorPicture(fileName);
        }
        // Whatever is in P2 becomes the working picture. If the operation left P2 empty, for
        // example a missing file on the mask path or an unknown style, the picture is emptied.
        setWorkingPicture(p2_->Picture());
        releaseScratch(p1_);
        releaseScratch(p2_);
        done = true;
    }
    PictureOperationDone.raise(done);
    return done;
}

void VxPict::runFrontProcedure()
{
    forms::PictureBox &source = *imgTmp_;
    forms::PictureBox &target = *p2_;
    switch (pictureOperationStyle_) {
    case 2:
        BmpGreyScale(source, target, bitmapGrayScaleType_);
        break;
    case 3:
        // Style 3 always inverts with channel code 3, while style 13 uses bitmapInvertChannel_.
        BmpInvert(source, target, 3);
        break;
    // The imaging layer names its flips by the axis it walks: the horizontal flip reverses the
    // rows (top to bottom), the vertical one the pixels of each row (left to right).
    case 4: // mirrored left to right
        BmpFlipVert(source, target);
        break;
    case 5: // mirrored top to bottom
        BmpFlipHorz(source, target);
        break;
    case 6:
        BmpRotate180(source, target);
        break;
    case 7:
        BmpKillChannel(source, target, decimalText(bitmapKillChannel_));
        break;
    case 8:
        BmpChannel(source, target, decimalText(bitmapChannelType_), bitmapChannelColorPal_,
                   bitmapChannelDepth_);
        break;
    case 9:
        BmpSwapChannels(source, target, decimalText(bitmapChangeChannel_));
        break;
    case 10:
        BmpBrightness(source, target, bitmapBrightness_);
        break;
    case 11:
        BmpModifyChannels(source, target, bitmapModifyR_, bitmapModifyG_, bitmapModifyB_);
        break;
    case 12:
        BmpEmboss(source, target, bitmapEmbossValue_, bitmapEmbossExtended_ ? 1 : 0,
                  bitmapEmbossGray_ ? 1 : 0);
        break;
    case 13:
        BmpInvert(source, target, bitmapInvertChannel_);
        break;
    case 14:
        BmpSharpen(source, target, bitmapSharpenFaktor_);
        break;
    case 15:
        BmpBlur(source, target, bitmapBlurFaktor_);
        break;
    case 16:
        BmpContrast(source, target, bitmapKontrast_);
        break;
    case 17:
        BmpRotate90(source, target, 1);
        break;
    case 18:
        BmpRotate90(source, target, 2);
        break;
    case 19:
        BmpReplaceColor(source, target, bitmapSourceColor_, bitmapDestinationColor_);
        break;
    case lastOperation:
        // A filter number outside the parameter array runs nothing and leaves P2 empty.
        if (bitmapFilterTyp_ >= 0 && bitmapFilterTyp_ < int16_t(filterParameters_.size()))
            BmpFilter(source, target, bitmapFilterTyp_,
                      filterParameters_[size_t(bitmapFilterTyp_)]);
        break;
    default:
        break;
    }
}

void VxPict::DrawMaskColorPicture(const QString &fileName)
{
    p1_->Cls();
    p1_->setPicture(forms::Picture());
    p2_->Cls();
    p2_->setPicture(forms::Picture());
    // The file is read again: the mask works on the picture as stored, never on earlier results.
    const forms::Picture picture = LoadPictureGdip(fileName);
    if (picture.isNull())
        return; // nothing of any file to show
    p1_->Move(0, 0, picture.width(), picture.height());
    p1_->setBackColor(BackColor());
    p1_->setPicture(picture);
    p2_->setBackColor(BackColor());
    p2_->Move(0, 0, picture.width(), picture.height());
    // P2 is cleared to the back colour, so pixels in the mask colour show that colour after the
    // copy.
    p2_->Cls();
    TransparentBltPicture(*p1_, *p2_, maskColor_, transparentCopyMode);
}

void VxPict::DisplayOrgPicture()
{
    // Only the displayed image changes and the working picture stays; DisplayColPicture switches
    // back.
    if (!imgOrg_->Picture().isNull())
        img_->setPicture(imgOrg_->Picture());
}

void VxPict::DisplayColPicture()
{
    if (hasWorkingPicture())
        img_->setPicture(pictureForDisplay());
}

void VxPict::FilterParamSet(int32_t index, int32_t value)
{
    // An out-of-range index is ignored here, and FilterParamGet returns 0 for one.
    if (index >= 0 && index < int32_t(filterParameters_.size()))
        filterParameters_[size_t(index)] = value;
}

int32_t VxPict::FilterParamGet(int32_t index) const
{
    if (index >= 0 && index < int32_t(filterParameters_.size()))
        return filterParameters_[size_t(index)];
    return 0;
}

// --- Operation properties ---

void VxPict::setPictureOperationStyle(int32_t style)
{
    storeInt16(pictureOperationStyle_, style);
    QPointer<VxPict> self(this);
    // Reloading the same name counts as a repeat. With multiple operations on and a style other
    // than 0, the file is not read again, and the new operation runs on the already processed
    // picture.
    ReloadFileName();
    if (self)
        PropertyChanged(u"PictureOperationStyle"_s);
}

void VxPict::setMultiplePictureOperations(bool multiple)
{
    multiplePictureOperations_ = multiple;
    PropertyChanged(u"MultiplePictureOperations"_s);
}

void VxPict::setBitmapGrayScaleType(int32_t kind)
{
    // Parameter setters like this one only store the value, which takes effect on the next load
    // that runs an operation.
    storeInt16(bitmapGrayScaleType_, kind);
    PropertyChanged(u"BitmapGrayScaleType"_s);
}

void VxPict::setBitmapKillChannel(int32_t channel)
{
    storeInt16(bitmapKillChannel_, channel);
    PropertyChanged(u"BitmapKillChannel"_s);
}

void VxPict::setBitmapChannelType(int32_t channel)
{
    storeInt16(bitmapChannelType_, channel);
    PropertyChanged(u"BitmapChannelType"_s);
}

void VxPict::setBitmapChannelColorPal(int32_t palette)
{
    storeInt16(bitmapChannelColorPal_, palette);
    PropertyChanged(u"BitmapChannelColorPal"_s);
}

void VxPict::setBitmapChannelDepth(int32_t depth)
{
    storeInt16(bitmapChannelDepth_, depth);
    PropertyChanged(u"BitmapChannelDepth"_s);
}

void VxPict::setBitmapChangeChannel(int32_t order)
{
    storeInt16(bitmapChangeChannel_, order);
    PropertyChanged(u"BitmapChangeChannel"_s);
}

void VxPict::setBitmapBrightness(int16_t percent)
{
    bitmapBrightness_ = percent;
    PropertyChanged(u"BitmapBrightness"_s);
}

void VxPict::setBitmapModifyR(int16_t amount)
{
    bitmapModifyR_ = amount;
    PropertyChanged(u"BitmapModifyR"_s);
}

void VxPict::setBitmapModifyG(int16_t amount)
{
    bitmapModifyG_ = amount;
    PropertyChanged(u"BitmapModifyG"_s);
}

void VxPict::setBitmapModifyB(int16_t amount)
{
    bitmapModifyB_ = amount;
    PropertyChanged(u"BitmapModifyB"_s);
}

void VxPict::setBitmapEmbossValue(int16_t value)
{
    bitmapEmbossValue_ = value;
    PropertyChanged(u"BitmapEmbossValue"_s);
}

void VxPict::setBitmapEmbossExtended(bool extended)
{
    bitmapEmbossExtended_ = extended;
    PropertyChanged(u"BitmapEmbossExtended"_s);
}

void VxPict::setBitmapEmbossGray(bool grey)
{
    bitmapEmbossGray_ = grey;
    PropertyChanged(u"BitmapEmbossGray"_s);
}

void VxPict::setBitmapInvertChannel(int32_t channel)
{
    storeInt16(bitmapInvertChannel_, channel);
    PropertyChanged(u"BitmapInvertChannel"_s);
}

void VxPict::setBitmapSharpenFaktor(int16_t factor)
{
    bitmapSharpenFaktor_ = factor;
    PropertyChanged(u"BitmapSharpenFaktor"_s);
}

void VxPict::setBitmapBlurFaktor(int32_t factor)
{
    storeInt16(bitmapBlurFaktor_, factor);
    PropertyChanged(u"BitmapBlurFaktor"_s);
}

void VxPict::setBitmapKontrast(int16_t value)
{
    bitmapKontrast_ = value;
    PropertyChanged(u"BitmapKontrast"_s);
}

void VxPict::setBitmapSourceColor(base::OleColor color)
{
    bitmapSourceColor_ = color;
    PropertyChanged(u"BitmapSourceColor"_s);
}

void VxPict::setBitmapDestinationColor(base::OleColor color)
{
    bitmapDestinationColor_ = color;
    PropertyChanged(u"BitmapDestinationColor"_s);
}

void VxPict::setBitmapFilterTyp(int32_t filterNo)
{
    storeInt16(bitmapFilterTyp_, filterNo);
    PropertyChanged(u"BitmapFilterTyp"_s);
}

void VxPict::setUseMaskColor(bool use)
{
    useMaskColor_ = use;
    QPointer<VxPict> self(this);
    // The file is loaded again so the mask operation is applied or dropped, then the layout is
    // redone.
    ReloadFileName();
    if (!self)
        return;
    RedrawControl();
    if (self)
        PropertyChanged(u"UseMaskColor"_s);
}

void VxPict::setMaskColor(base::OleColor color)
{
    // Setting the same colour again does nothing and reports no change. With the mask unused, the
    // colour is only stored.
    if (color == maskColor_)
        return;
    maskColor_ = color;
    QPointer<VxPict> self(this);
    if (useMaskColor_) {
        ReloadFileName();
        if (!self)
            return;
        RedrawControl();
        if (!self)
            return;
    }
    PropertyChanged(u"MaskColor"_s);
}
