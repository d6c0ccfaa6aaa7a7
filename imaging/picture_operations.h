// imaging: the numbered picture operations (PictureOperationCode). One operation reads a source
// picture as a 24-bit pixel buffer, runs one pixel operation on it and yields the result as a
// BMP file built in memory; the parsers turn the viewer's texts into channels and orders.
#pragma once

#include "imaging/bmp_in_memory.h"
#include "imaging/dib_pixel_buffer.h"
#include "imaging/pixel_types.h"

#include <QString>

#include <cstdint>
#include <optional>

#include "platform/base/ole_color.h"

namespace forms {
class Picture;
class PictureBox;
} // namespace forms

// The arguments of ExecPictureOperation besides the code: a, b, c (16-bit), the text t and
// l1, l2, l3 (32-bit); each operation reads the ones it uses, the others stay 0 and empty.
struct PictureOperationArguments
{
    int16_t a = 0;
    int16_t b = 0;
    int16_t c = 0;
    QString t;
    int32_t l1 = 0;
    int32_t l2 = 0;
    int32_t l3 = 0;
};

// Codes with a meaning of their own; any other code up to 500 copies the picture unchanged, any
// code above 502 gives an 8-bit picture of palette entry 0.
enum PictureOperationCode : int16_t {
    OperationNothing = 0,
    OperationInvert = 1,
    OperationFlipRows = 2,
    OperationFlipPixels = 3,
    OperationRotate180 = 4,
    OperationModifyChannels = 5,
    OperationSwapChannels = 6,
    OperationRemoveBlue = 7,
    OperationRemoveGreen = 8,
    OperationRemoveRed = 9,
    OperationEmboss = 10,
    OperationGrey = 11,
    OperationChannel = 12,
    OperationInvertChannel = 13,
    OperationBrightness = 14,
    OperationBlur3 = 15,
    OperationBlur5 = 16,
    OperationSharpen = 17,
    OperationContrast = 18,
    OperationBlur7 = 19,
    OperationRotate90Direction1 = 20,
    OperationRotate90Direction2 = 21,
    OperationReplaceColor = 22,
    OperationBlurBlock = 23,
    OperationCopy = 100,
    OperationFilterBase = 100, // 101-119: colour filter code - 100
    OperationGrey256 = 501,
    OperationChannel256 = 502,
};

// Runs operation code on the buffer (planes is the source bitmap's plane count, carried into the
// header). Empty for code 0 and when a result buffer cannot be made; otherwise the result as a
// BMP: 24 bits, or 8 bits with the colour ramp of kind a when b is 1, else the grey ramp.
std::optional<BmpInMemory> runPictureOperation(DibPixelBuffer buffer, int16_t code,
                                               const PictureOperationArguments &arguments,
                                               uint16_t planes = 1);

// The picture operation on a picture: target becomes the result picture (emptied first). True
// when the source had pixels and the code is not 0, whatever the pixel operation reported.
bool ExecPictureOperation(const forms::Picture &source, forms::Picture &target, int16_t code,
                          const PictureOperationArguments &arguments = {});

// The channel of the first character of the text, spaces trimmed and upper-cased: "B", "G", "R",
// "K", "Y", "M", "C" or the digits "0" to "6" give 0 to 6; anything else -1.
int16_t ParseColorLetter(const QString &text);

// The offsets from which the new red, green and blue are taken, for the channel order named by
// the first three characters of the trimmed, upper-cased text ("RGB" ... "BRG" or "0" ... "5");
// 2, 1, 0 (unchanged) for any other text.
void ParseChannelOrder(const QString &text, int16_t &offsetR, int16_t &offsetG, int16_t &offsetB);

// The factor that colour filter filterNo (1-19) is handed for the request's factor.
double FilterFactorScale(int16_t filterNo, int32_t factor);

// The picture operation from one picture box into another: the target's Picture is emptied, the
// source's Picture read, and the result painted 1:1 into the target (24 bits) or, for an 8-bit
// result and when painting fails, loaded from the BMP bytes; the target is sized to the result.
// True when the source had pixels and the code is not 0, whatever the pixel operation reported.
bool ExecPictureOperation(forms::PictureBox &source, forms::PictureBox &target, int16_t code,
                          int16_t a = 0, int16_t b = 0, int16_t c = 0, const QString &t = {},
                          int32_t l1 = 0, int32_t l2 = 0, int32_t l3 = 0);

// The viewer's picture operations: each returns the dispatcher's result, or false without
// calling it (the target left as it was) for an argument that names no operation.

// Brightness changed by percent (operation 14).
bool BmpBrightness(forms::PictureBox &source, forms::PictureBox &target, int16_t percent);
// Factor 3, 5 or 7: the square blur of that size (15, 16, 19); any other: an n x n blur (23).
bool BmpBlur(forms::PictureBox &source, forms::PictureBox &target, int16_t factor);
// One channel (ParseColorLetter of the text): depth 0 in place, as grey (colour mode 0) or in
// its colour (1) (operation 12); depth 1 as an 8-bit picture (502) with the channel's ramp for
// colour mode 1, else the grey ramp.
bool BmpChannel(forms::PictureBox &source, forms::PictureBox &target, const QString &channel,
                int16_t colorMode, int16_t depth);
// Emboss (operation 10).
bool BmpEmboss(forms::PictureBox &source, forms::PictureBox &target, int16_t value,
               int16_t extended, int16_t grey);
// Buffer rows reversed: the picture mirrored top to bottom (operation 2).
bool BmpFlipHorz(forms::PictureBox &source, forms::PictureBox &target);
// Pixels of each row reversed: the picture mirrored left to right (operation 3).
bool BmpFlipVert(forms::PictureBox &source, forms::PictureBox &target);
// Turned by 180 degrees (operation 4).
bool BmpRotate180(forms::PictureBox &source, forms::PictureBox &target);
// Sharpened (operation 17).
bool BmpSharpen(forms::PictureBox &source, forms::PictureBox &target, int16_t factor);
// Contrast changed (operation 18).
bool BmpContrast(forms::PictureBox &source, forms::PictureBox &target, int16_t value);
// Every pixel of the first colour takes the second, both OLE colours turned into RGB first
// (operation 22).
bool BmpReplaceColor(forms::PictureBox &source, forms::PictureBox &target,
                     base::OleColor sourceColor, base::OleColor targetColor);
// Kind 0: a 24-bit grey picture (operation 11); kind 1: an 8-bit one with the grey ramp (501).
bool BmpGreyScale(forms::PictureBox &source, forms::PictureBox &target, int16_t kind);
// Channel 0, 1, 2: that channel inverted (operation 13); 3: all channels (1).
bool BmpInvert(forms::PictureBox &source, forms::PictureBox &target, int32_t channel);
// The blue, green or red channel (B, G, R or 0, 1, 2) set to 0 (operations 7, 8, 9); any other
// text builds nothing.
bool BmpKillChannel(forms::PictureBox &source, forms::PictureBox &target, const QString &channel);
// Signed amounts added to red, green and blue (operation 5).
bool BmpModifyChannels(forms::PictureBox &source, forms::PictureBox &target, int16_t red,
                       int16_t green, int16_t blue);
// Direction 1: a quarter turn counter-clockwise (operation 20); 2: clockwise (21).
bool BmpRotate90(forms::PictureBox &source, forms::PictureBox &target, int16_t direction);
// Colour filter 1-19 (operation 100 + filterNo) with the factor, 0 standing for the filter's
// default; any other number runs operation 0, which empties the target and gives false.
bool BmpFilter(forms::PictureBox &source, forms::PictureBox &target, int16_t filterNo,
               int32_t factor);
// The channels reordered by the order text (operation 6).
bool BmpSwapChannels(forms::PictureBox &source, forms::PictureBox &target, const QString &order);
