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

namespace forms {
class Picture;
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
