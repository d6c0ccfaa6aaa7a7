// controls/container: the flood (progress) bar of VxCont's styles 3 and 4. The percent is worked
// out, compared with the one drawn last, and the bar box is repainted in one of four looks; the
// time of the first and the last update give the elapsed and the remaining time.
#include "controls/container/vx_cont.h"

#include "common/colors.h"
#include "platform/base/number.h"
#include "platform/forms/picture_box.h"
#include "platform/forms/services.h"

#include <QPainter>

#include <cmath>
#include <optional>

namespace {

constexpr int copyPen = 13;
constexpr int notXorPen = 10;

// The timer of the bar: the services' tick count (milliseconds).
uint32_t timerNow()
{
    return forms::services().tickCount();
}

} // namespace

void VxCont::UpdateFlood(int32_t force)
{
    float q = 0;
    if (controlStyle_ == ContControlStyle::FloodPercent) {
        q = float(floodPercent_);
    } else if (controlStyle_ == ContControlStyle::FloodMinMax) {
        // Worked out in double precision and kept in single precision, so a raw 2.5 stays 2.5.
        if (max_ != min_)
            q = float(double(int64_t(value_) - min_) / double(int64_t(max_) - min_) * 100.0);
        if (value_ == 0)
            q = 0;
    } else {
        return;
    }
    const double rounded = base::roundHalfEven(q);
    const int32_t p = rounded > 100 ? 100 : rounded < 0 ? 0 : int32_t(rounded);

    if (force == 1 || p != lastDrawnPercent_) {
        flood_->Cls();
        switch (floodBarType_) {
        case ContFloodBarType::Bar:
            PaintFloodBar(flood_, p, lastDrawnPercent_);
            break;
        case ContFloodBarType::BarWithPercent:
            PaintFloodPercent(flood_, p);
            break;
        case ContFloodBarType::Raster:
            PaintFloodRaster(flood_, p, lastDrawnPercent_);
            break;
        case ContFloodBarType::FloodImage:
            PaintFloodImage(flood_, p, lastDrawnPercent_);
            break;
        default:
            break;
        }
    }
    floodLastUpdateTicks_ = timerNow();
    floodPercent_ = p;
    lastDrawnPercent_ = p;
}

void VxCont::PaintFloodBar(forms::PictureBox *box, int32_t newPercent, int32_t oldPercent)
{
    if (!box->AutoRedraw())
        box->setAutoRedraw(true);
    box->setScaleWidth(100);
    box->setDrawMode(copyPen);
    const double o = floodOffset_;
    int16_t h = 0;
    if (const auto height = base::toInt16(box->ScaleHeight() - 2 * o))
        h = *height;
    const double bottom = h + o - 1;
    if (newPercent != 0) {
        box->Line(QPointF(0, o), QPointF(newPercent, bottom), box->ForeColor(),
                  forms::LineShape::FilledBox);
        if (oldPercent > newPercent)
            box->Line(QPointF(newPercent, o), QPointF(100, bottom), box->BackColor(),
                      forms::LineShape::FilledBox);
    } else {
        box->Line(QPointF(0, o), QPointF(100, bottom), box->BackColor(),
                  forms::LineShape::FilledBox);
    }
    box->Refresh();
}

void VxCont::PaintFloodPercent(forms::PictureBox *box, int32_t newPercent)
{
    if (!box->AutoRedraw())
        box->setAutoRedraw(true);
    box->Cls();
    box->setDrawMode(notXorPen);
    box->setScaleWidth(100);
    int32_t sh = 0;
    if (const auto height = base::toInt32(box->ScaleHeight()))
        sh = *height;
    const QString text = newPercent < 1 ? QString() : QString::number(newPercent) + u'%';
    box->setCurrentX(50 - box->TextWidth(text) / 2);
    box->setCurrentY((sh - box->TextHeight(text)) / 2);
    box->Print(text);
    // Under the not-xor pen the fill colour shows the flood colour over the background and turns
    // the text pixels it covers into the background colour, so the text stays readable.
    if (newPercent > 0)
        box->Line(QPointF(0, 0), QPointF(newPercent, sh), box->FillColor(),
                  forms::LineShape::FilledBox);
    box->Refresh();
}

void VxCont::PaintFloodRaster(forms::PictureBox *box, int32_t newPercent, int32_t oldPercent)
{
    if (!box->AutoRedraw())
        box->setAutoRedraw(true);
    box->setScaleMode(3);
    box->setDrawMode(copyPen);
    box->setScaleWidth(partWidth(box));
    int32_t sw = 0;
    int32_t sh = 0;
    if (const auto width = base::toInt32(box->ScaleWidth()))
        sw = *width;
    if (const auto height = base::toInt32(box->ScaleHeight()))
        sh = *height;
    const int32_t d = rasterDistance_;
    int32_t e = 0;
    if (const auto end = base::toInt16(double(sw) * newPercent / 100))
        e = int32_t(*end) - 2;
    int32_t b = 0;
    if (const auto block = base::toInt16((sh - 2) / double(rasterFaktor_)))
        b = *block;

    if (newPercent == 0) {
        box->Line(QPointF(0, 0), QPointF(sw, sh), box->BackColor(), forms::LineShape::FilledBox);
        return;
    }
    box->Line(QPointF(1, 1), QPointF(e, sh - 2), box->ForeColor(), forms::LineShape::FilledBox);
    // Blocks b + 1 pixels wide, each followed by a gap of d pixels; a gap is cut only when it ends
    // before the end of the filled part. A bar too low for a block of at least one pixel cuts no
    // gaps (the step would not advance).
    const int64_t step = int64_t(b) + d + 1;
    if (step > 0) {
        for (int64_t x = int64_t(b) + 2; x + d < e; x += step)
            box->Line(QPointF(double(x), 0), QPointF(double(x + d - 1), sh), box->BackColor(),
                      forms::LineShape::FilledBox);
    }
    if (oldPercent > newPercent)
        box->Line(QPointF(e, 0), QPointF(sw, sh), box->BackColor(), forms::LineShape::FilledBox);
}

void VxCont::PaintFloodImage(forms::PictureBox *box, int32_t newPercent, int32_t)
{
    if (!box->AutoRedraw())
        box->setAutoRedraw(true);
    if (!fimg_->AutoRedraw())
        fimg_->setAutoRedraw(true);
    const double o = floodOffset_;
    std::optional<int16_t> h = base::toInt16(box->ScaleHeight() - 2 * o);
    const forms::Picture source = fimg_->Picture();
    QImage &target = box->hdc().image();
    if (!h || *h <= 0 || source.isNull() || target.isNull())
        return;
    const auto product = base::toInt32(partWidth(box) * newPercent);
    const auto sourceWidth = base::toInt32(source.width() * double(newPercent) / 100);
    if (!product || !sourceWidth)
        return;
    const int destinationWidth = *product / 100;
    if (destinationWidth <= 0 || *sourceWidth <= 0)
        return;
    // The left newPercent of the picture, stretched over the left newPercent of the bar.
    const int top = floodOffset_;
    QPainter painter(&target);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(QRect(0, top, destinationWidth, *h), source.image(),
                      QRect(0, 0, *sourceWidth, source.height()));
    painter.end();
    if (QWidget *widget = box->hWnd())
        widget->update();
}

void VxCont::SetFloodColor(forms::PictureBox *box, uint color)
{
    box->setForeColor(color);
    // The pen that shows the flood colour under the not-xor pen on the background of this moment.
    box->setFillColor(ColorForDrawMode(box->BackColor(), color, notXorPen));
}

void VxCont::InitFloodStartTime()
{
    floodStartTicks_ = timerNow();
    floodLastUpdateTicks_ = 0;
}

float VxCont::AktualFloodTime() const
{
    // The 32-bit difference survives the wrap of the tick count.
    const auto elapsed = int32_t(floodLastUpdateTicks_ - floodStartTicks_);
    return float(elapsed) / 1000.0f;
}

float VxCont::AktualFloodRemainingTime() const
{
    // No estimate is possible before the first percent: 0 rather than a division by zero.
    if (floodPercent_ <= 0)
        return 0;
    const double t = AktualFloodTime();
    return float(100.0 / floodPercent_ * t - t);
}
