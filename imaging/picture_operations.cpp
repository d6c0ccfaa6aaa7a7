// imaging: the picture operation dispatcher.
#include "imaging/picture_operations.h"

#include "common/colors.h"
#include "imaging/memory_picture.h"
#include "imaging/pixel_operations.h"
#include "platform/forms/picture.h"
#include "platform/forms/picture_box.h"

#include <span>

namespace {

// Spaces only, as the viewer's texts are trimmed; other white space is part of the text.
QString trimmedUpper(const QString &text)
{
    // Scans inward from both ends past spaces only, then upper-cases what is left; for example "
    // rgb " gives first 2 and last 5, so "RGB". Empty text or text of spaces alone gives an empty
    // result.
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && text.at(first) == u' ')
        ++first;
    while (last > first && text.at(last - 1) == u' ')
        --last;
    QString result = text.mid(first, last - first);
    // Per character, so the text keeps its length.
    for (QChar &character : result)
        character = character.toUpper();
    return result;
}

// Codes above 500 (501, 502 and any higher code) take the 8-bit path of runPictureOperation; every
// other code takes the 24-bit path.
bool isEightBit(int16_t code)
{
    return code > 500;
}

// Runs the pixel operation of a 24-bit code in place; the rotations replace the buffer and
// report the rotated size. False when the result cannot be made.
bool runTrueColorOperation(DibPixelBuffer &buffer, int16_t code,
                           const PictureOperationArguments &arguments)
{
    // Dimensions are copied before the switch, so the rotation case can overwrite the buffer's
    // fields while its call still sees the original sizes; the span is handed only to operations
    // that work in place, and the rotation gets the vector itself.
    const std::span<uint8_t> bits(buffer.bits);
    int32_t size = buffer.size();
    const int32_t stride = buffer.stride;
    const int32_t width = buffer.width;
    const int32_t height = buffer.height;
    const int16_t a = arguments.a;
    switch (code) {
    case OperationInvert:
        PixInvert(bits, size, stride, width, height);
        break;
    case OperationFlipRows:
        PixFlipHorz(bits, size, stride, width, height);
        break;
    case OperationFlipPixels:
        PixFlipVert(bits, size, stride, width, height);
        break;
    case OperationRotate180:
        PixRotate180(bits, size, stride, width, height);
        break;
    case OperationModifyChannels:
        PixModifyChannels(bits, size, stride, width, height, a, arguments.b, arguments.c);
        break;
    case OperationSwapChannels: {
        // ParseChannelOrder assigns all three offsets for any text; 2, 1, 0 is the unchanged order
        // it falls back to.
        int16_t offsetR = 2;
        int16_t offsetG = 1;
        int16_t offsetB = 0;
        ParseChannelOrder(arguments.t, offsetR, offsetG, offsetB);
        PixSwapChannels(bits, size, stride, width, height, offsetR, offsetG, offsetB);
        break;
    }
    // Removing a channel subtracts 255 from it alone. Blue, green and red follow channel numbers
    // 0, 1, 2, which BmpKillChannel relies on when it adds the letter to OperationRemoveBlue.
    case OperationRemoveBlue:
        PixModifyChannels(bits, size, stride, width, height, 0, 0, -255);
        break;
    case OperationRemoveGreen:
        PixModifyChannels(bits, size, stride, width, height, 0, -255, 0);
        break;
    case OperationRemoveRed:
        PixModifyChannels(bits, size, stride, width, height, -255, 0, 0);
        break;
    case OperationEmboss:
        PixEmboss(bits, size, stride, width, height, a, arguments.b, arguments.c);
        break;
    case OperationGrey:
        PixGrey(bits, size, stride, width, height);
        break;
    case OperationChannel:
        PixChannel(bits, size, stride, width, height, a, arguments.b);
        break;
    case OperationInvertChannel:
        PixInvertChannel(bits, size, stride, width, height, a);
        break;
    case OperationBrightness:
        PixBrightProz(bits, size, stride, width, height, a);
        break;
    case OperationBlur3:
        PixBlur3(bits, size, stride, width, height);
        break;
    case OperationBlur5:
        PixBlur5(bits, size, stride, width, height);
        break;
    case OperationSharpen:
        PixSharpen(bits, size, stride, width, height, a);
        break;
    case OperationContrast:
        PixContrast(bits, size, stride, width, height, a);
        break;
    case OperationBlur7:
        PixBlur7(bits, size, stride, width, height);
        break;
    case OperationRotate90Direction1:
    case OperationRotate90Direction2: {
        // Row lengths in 64 bits: the rotation of any picture within the 32-bit buffer size.
        const int64_t newStride = dibRowStride(height);
        const int64_t rotatedSize = newStride * width;
        if (rotatedSize > std::numeric_limits<int32_t>::max())
            return false;
        const int32_t direction = code == OperationRotate90Direction1 ? 1 : 2;
        PixRotate90(buffer.bits, size, stride, width, height, int32_t(newStride), direction);
        // A rotation that did not yield exactly the expected byte count fails here, so no header
        // can describe more pixels than the buffer holds.
        if (int64_t(buffer.bits.size()) != rotatedSize)
            return false;
        // Width and height swap and the stride follows the new row length; runPictureOperation
        // reads these fields afterwards to build the header.
        buffer.width = height;
        buffer.height = width;
        buffer.stride = int32_t(newStride);
        break;
    }
    case OperationReplaceColor:
        PixReplaceColor(bits, size, stride, width, height, arguments.l1, arguments.l2);
        break;
    case OperationBlurBlock:
        PixBlurX(bits, size, stride, width, height, a);
        break;
    default:
        // Codes 101 to 119 select filters 1 to 19, with l3 as the factor; 100 itself and codes
        // from 120 to 500 land in the unchanged copy below.
        if (code > OperationFilterBase && code <= OperationFilterBase + 19) {
            const auto filterNo = int16_t(code - OperationFilterBase);
            PixFilter(bits, size, stride, width, height, filterNo,
                      FilterFactorScale(filterNo, arguments.l3));
        }
        // Every other code copies the picture unchanged.
        break;
    }
    return true;
}

} // namespace

// Only the first character counts: "Red" gives 2 through 'R', and " 5x" gives 5 through the digit;
// the digits 7 to 9 match neither test and give -1.
int16_t ParseColorLetter(const QString &text)
{
    const QString letters = trimmedUpper(text);
    if (letters.isEmpty())
        return ChannelInvalid;
    const char16_t first = letters.at(0).unicode();
    if (first >= u'0' && first <= u'6')
        return int16_t(first - u'0');
    // A letter's position in this string is its channel number (B 0 ... C 6); the loop stops at 7
    // so the terminating null is never compared.
    constexpr char16_t channelLetters[] = u"BGRKYMC";
    for (int16_t channel = 0; channel < 7; ++channel)
        if (channelLetters[channel] == first)
            return channel;
    return ChannelInvalid;
}

void ParseChannelOrder(const QString &text, int16_t &offsetR, int16_t &offsetG, int16_t &offsetB)
{
    // Only the first three characters are compared, so "bgr extra" matches "BGR"; a one-character
    // text can match a candidate's digit instead. When several candidates match, the last one in
    // the table wins.
    const QString code = trimmedUpper(text).left(3);
    ChannelOrderCode order = defaultChannelOrder;
    for (const ChannelOrderCode &candidate : channelOrderCodes)
        if (code == QLatin1StringView(candidate.name) || code == QChar(candidate.digit))
            order = candidate;
    offsetR = order.offsetR;
    offsetG = order.offsetG;
    offsetB = order.offsetB;
}

// Filters 6 to 8 and 12 to 15 receive a tenth of the factor (25 gives 2.5), filter 16 eight tenths
// (10 gives 8.0), filter 17 five times it (3 gives 15) and filter 19 always 0, whatever the
// factor; every other filter gets the factor as it is.
double FilterFactorScale(int16_t filterNo, int32_t factor)
{
    switch (filterNo) {
    case 6:
    case 7:
    case 8:
    case 12:
    case 13:
    case 14:
    case 15:
        return factor / 10.0;
    case 16:
        return factor * 0.8;
    case 17:
        // An integer product; formed in 64 bits, so no factor overflows.
        return double(int64_t(factor) * 5);
    case 19:
        return 0.0;
    default:
        return factor;
    }
}

std::optional<BmpInMemory> runPictureOperation(DibPixelBuffer buffer, int16_t code,
                                               const PictureOperationArguments &arguments,
                                               uint16_t planes)
{
    if (code == OperationNothing)
        return std::nullopt;
    BmpInMemory result;
    // The 8-bit path writes one index per pixel into a new buffer. For codes above 502 neither
    // pixel operation runs, and the index buffer stays as createIndexBuffer made it.
    if (isEightBit(code)) {
        std::optional<std::vector<uint8_t>> indexes =
            createIndexBuffer(buffer.width, buffer.height);
        if (!indexes)
            return std::nullopt;
        const std::span<uint8_t> bits(buffer.bits);
        if (code == OperationGrey256)
            PixGrey256(bits, buffer.size(), buffer.stride, buffer.width, buffer.height, *indexes);
        else if (code == OperationChannel256)
            PixChannel256(bits, buffer.size(), buffer.stride, buffer.width, buffer.height, *indexes,
                          arguments.a);
        // The ramp follows a only when b is 1. For example BmpChannel with "R", colour mode 1 and
        // depth 1 passes a 2 and b 1, so it gets ramp 2; colour mode 0 gets the grey ramp.
        const int16_t kind = arguments.b == 1 ? arguments.a : int16_t(PaletteGrey);
        result.palette = BmpBuildPalette(kind);
        // A code beyond the channels names no ramp; its picture shows the grey one.
        if (result.palette.isEmpty())
            result.palette = BmpBuildPalette(PaletteGrey);
        // The result keeps only the indexes; the 24-bit buffer is dropped with the parameter.
        result.pixels = std::move(*indexes);
    } else {
        if (!runTrueColorOperation(buffer, code, arguments))
            return std::nullopt;
        result.pixels = std::move(buffer.bits);
    }
    // Width and height come from the buffer after the operation, so a quarter turn's swapped size
    // reaches the header. The image size is the real byte count, and 8-bit results declare all 256
    // palette entries used and important.
    BitmapInfoHeader &header = result.infoHeader;
    header.biSize = bitmapInfoHeaderSize;
    header.biWidth = buffer.width;
    header.biHeight = buffer.height;
    header.biPlanes = planes;
    header.biBitCount = isEightBit(code) ? 8 : 24;
    header.biCompression = 0;
    header.biSizeImage = uint32_t(result.pixels.size());
    header.biXPelsPerMeter = bmpInMemoryPixelsPerMeter;
    header.biYPelsPerMeter = bmpInMemoryPixelsPerMeter;
    header.biClrUsed = isEightBit(code) ? 256 : 0;
    header.biClrImportant = header.biClrUsed;
    return result;
}

bool ExecPictureOperation(const forms::Picture &source, forms::Picture &target, int16_t code,
                          const PictureOperationArguments &arguments)
{
    // The target is emptied first, so each failure below leaves an empty picture.
    target = forms::Picture();
    std::optional<DibPixelBuffer> buffer = dibPixelBufferFromPicture(source);
    if (!buffer || code == OperationNothing)
        return false;
    std::optional<BmpInMemory> result = runPictureOperation(std::move(*buffer), code, arguments);
    if (!result)
        return false;
    // A 24-bit result is turned straight into an image, but only when every row was painted;
    // otherwise, and for every 8-bit result, it goes through the BMP bytes. True is returned even
    // when that load yields a null picture.
    if (result->infoHeader.biBitCount == 24) {
        PaintedRows painted = imageFromDibBits(result->infoHeader, result->pixels);
        if (painted.rows == result->infoHeader.biHeight) {
            target = forms::Picture(painted.image);
            return true;
        }
    }
    target = LoadPictureFromString(result->toBytes());
    return true;
}

bool ExecPictureOperation(forms::PictureBox &source, forms::PictureBox &target, int16_t code,
                          int16_t a, int16_t b, int16_t c, const QString &t, int32_t l1, int32_t l2,
                          int32_t l3)
{
    // Emptied before the source is read; a missing source or code 0 returns false with the target
    // already empty.
    target.setPicture(forms::Picture());
    std::optional<DibPixelBuffer> buffer = dibPixelBufferFromPicture(source.Picture());
    if (!buffer || code == OperationNothing)
        return false;
    PictureOperationArguments arguments;
    arguments.a = a;
    arguments.b = b;
    arguments.c = c;
    arguments.t = t;
    arguments.l1 = l1;
    arguments.l2 = l2;
    arguments.l3 = l3;
    std::optional<BmpInMemory> result = runPictureOperation(std::move(*buffer), code, arguments);
    if (!result)
        return false;
    const BitmapInfoHeader &header = result->infoHeader;
    bool painted = false;
    // Only 24-bit results are painted directly; an 8-bit result just sizes the box, and any result
    // that did not paint is loaded from its BMP bytes.
    if (header.biBitCount == 24)
        painted = BmpPaintBits(target, header, result->pixels);
    else
        sizePictureBoxToBitmap(target, header.biWidth, header.biHeight);
    if (!painted)
        target.setPicture(LoadPictureFromString(result->toBytes()));
    return true;
}

bool BmpBrightness(forms::PictureBox &source, forms::PictureBox &target, int16_t percent)
{
    // The percent travels as argument a, the one PixBrightProz reads.
    return ExecPictureOperation(source, target, OperationBrightness, percent);
}

bool BmpBlur(forms::PictureBox &source, forms::PictureBox &target, int16_t factor)
{
    // Factors other than 3, 5 and 7 become the block size of operation 23; for example 9 blurs
    // with a 9 x 9 block.
    switch (factor) {
    case 3:
        return ExecPictureOperation(source, target, OperationBlur3);
    case 5:
        return ExecPictureOperation(source, target, OperationBlur5);
    case 7:
        return ExecPictureOperation(source, target, OperationBlur7);
    default:
        return ExecPictureOperation(source, target, OperationBlurBlock, factor);
    }
}

bool BmpChannel(forms::PictureBox &source, forms::PictureBox &target, const QString &channel,
                int16_t colorMode, int16_t depth)
{
    // An unknown letter returns before the dispatcher runs, so the target keeps its picture.
    const int16_t letter = ParseColorLetter(channel);
    if (letter == ChannelInvalid)
        return false;
    switch (depth) {
    case 0:
        return ExecPictureOperation(source, target, OperationChannel, letter, colorMode);
    case 1:
        return ExecPictureOperation(source, target, OperationChannel256, letter, colorMode);
    default:
        return false;
    }
}

bool BmpEmboss(forms::PictureBox &source, forms::PictureBox &target, int16_t value,
               int16_t extended, int16_t grey)
{
    return ExecPictureOperation(source, target, OperationEmboss, value, extended, grey);
}

bool BmpFlipHorz(forms::PictureBox &source, forms::PictureBox &target)
{
    return ExecPictureOperation(source, target, OperationFlipRows);
}

bool BmpFlipVert(forms::PictureBox &source, forms::PictureBox &target)
{
    return ExecPictureOperation(source, target, OperationFlipPixels);
}

bool BmpRotate180(forms::PictureBox &source, forms::PictureBox &target)
{
    return ExecPictureOperation(source, target, OperationRotate180);
}

bool BmpSharpen(forms::PictureBox &source, forms::PictureBox &target, int16_t factor)
{
    return ExecPictureOperation(source, target, OperationSharpen, factor);
}

bool BmpContrast(forms::PictureBox &source, forms::PictureBox &target, int16_t value)
{
    return ExecPictureOperation(source, target, OperationContrast, value);
}

bool BmpReplaceColor(forms::PictureBox &source, forms::PictureBox &target,
                     base::OleColor sourceColor, base::OleColor targetColor)
{
    return ExecPictureOperation(source, target, OperationReplaceColor, 0, 0, 0, QString(),
                                TranslateOleColor(sourceColor), TranslateOleColor(targetColor));
}

bool BmpGreyScale(forms::PictureBox &source, forms::PictureBox &target, int16_t kind)
{
    switch (kind) {
    case 0:
        return ExecPictureOperation(source, target, OperationGrey);
    case 1:
        return ExecPictureOperation(source, target, OperationGrey256);
    default:
        return false;
    }
}

bool BmpInvert(forms::PictureBox &source, forms::PictureBox &target, int32_t channel)
{
    // Channels 0 to 2 invert one channel; 3 inverts all three; any other number leaves the target
    // untouched.
    if (channel >= 0 && channel <= 2)
        return ExecPictureOperation(source, target, OperationInvertChannel, int16_t(channel));
    if (channel == 3)
        return ExecPictureOperation(source, target, OperationInvert);
    return false;
}

bool BmpKillChannel(forms::PictureBox &source, forms::PictureBox &target, const QString &channel)
{
    // Black, yellow, magenta and cyan have no channel of their own to remove.
    const int16_t letter = ParseColorLetter(channel);
    // Only letters 0 to 2 remain, each mapped onto operations 7 to 9; "G" gives 8.
    if (letter < ChannelBlue || letter > ChannelRed)
        return false;
    return ExecPictureOperation(source, target, int16_t(OperationRemoveBlue + letter));
}

bool BmpModifyChannels(forms::PictureBox &source, forms::PictureBox &target, int16_t red,
                       int16_t green, int16_t blue)
{
    return ExecPictureOperation(source, target, OperationModifyChannels, red, green, blue);
}

bool BmpRotate90(forms::PictureBox &source, forms::PictureBox &target, int16_t direction)
{
    switch (direction) {
    case 1:
        return ExecPictureOperation(source, target, OperationRotate90Direction1);
    case 2:
        return ExecPictureOperation(source, target, OperationRotate90Direction2);
    default:
        return false;
    }
}

bool BmpFilter(forms::PictureBox &source, forms::PictureBox &target, int16_t filterNo,
               int32_t factor)
{
    // A factor of 0 is replaced by the filter's default before the range check, so filter numbers
    // outside 1 to 19 still reach the dispatcher as code 0.
    if (factor == 0)
        factor = FilterDefaultParam(filterNo);
    const auto code = filterNo >= 1 && filterNo <= 19 ? int16_t(OperationFilterBase + filterNo)
                                                      : int16_t(OperationNothing);
    return ExecPictureOperation(source, target, code, 0, 0, 0, QString(), 0, 0, factor);
}

bool BmpSwapChannels(forms::PictureBox &source, forms::PictureBox &target, const QString &order)
{
    // The order text rides in t and is parsed by ParseChannelOrder inside the swap case.
    return ExecPictureOperation(source, target, OperationSwapChannels, 0, 0, 0, order);
}
