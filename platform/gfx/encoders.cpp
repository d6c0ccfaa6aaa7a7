// platform/gfx: encoder table and file saving.
#include "platform/gfx/encoders.h"

#include "platform/gfx/jpeg_codec.h"
#include "platform/gfx/png_codec.h"
#include "platform/gfx/startup.h"
#include "platform/os/replacing_file.h"

#include <algorithm>
#include <cctype>

namespace gfx {

namespace {

// imageEncoders reports this order, and findEncoder returns the first entry that matches.
const EncoderInfo knownEncoders[] = {
    {Encoder::Jpeg, "image/jpeg"},
    {Encoder::Png, "image/png"},
};

bool equalIgnoringCase(std::string_view left, std::string_view right)
{
    // The sizes are compared first, so std::equal never reads past the end of right. Each char is
    // cast to unsigned char because std::tolower is undefined for negative values other than EOF.
    return left.size() == right.size() &&
           std::equal(left.begin(), left.end(), right.begin(), [](char a, char b) {
               return std::tolower(static_cast<unsigned char>(a)) ==
                      std::tolower(static_cast<unsigned char>(b));
           });
}

} // namespace

Status imageEncoders(std::vector<EncoderInfo> *encoders)
{
    // Cleared before the start-up check, so the caller gets an empty list with NotInitialized.
    encoders->clear();
    if (!isStarted())
        return Status::NotInitialized;
    encoders->assign(std::begin(knownEncoders), std::end(knownEncoders));
    return Status::Ok;
}

std::optional<Encoder> findEncoder(std::string_view mimeType)
{
    // Unlike imageEncoders, this does not require start-up.
    for (const EncoderInfo &info : knownEncoders) {
        if (equalIgnoringCase(info.mimeType, mimeType))
            return info.encoder;
    }
    return std::nullopt;
}

Status saveImageFile(ConstPixelView pixels, const std::string &path, Encoder encoder,
                     std::optional<int> quality, int *systemError)
{
    if (systemError)
        *systemError = 0;
    if (!isStarted())
        return Status::NotInitialized;
    if (pixels.isNull() || path.empty())
        return Status::InvalidParameter;

    // JPEG is encoded fully in memory before the file is opened, so an encoder failure returns
    // before the target is touched and leaves systemError at 0. PNG streams straight into the file
    // through the callback instead.
    std::vector<uint8_t> jpeg;
    if (encoder == Encoder::Jpeg) {
        // For example, a quality of 150 becomes 100 and no quality becomes 75.
        const int clamped = std::clamp(quality.value_or(defaultJpegQuality), 0, 100);
        if (const Status status = encodeJpeg(pixels, clamped, &jpeg); status != Status::Ok)
            return status;
    }
    os::ReplacingFile file;
    Status status = Status::Ok;
    if (!file.open(path))
        status = Status::Win32Error;
    else if (encoder == Encoder::Jpeg)
        status = file.write(jpeg.data(), jpeg.size()) ? Status::Ok : Status::Win32Error;
    else
        status = writePng(
            pixels, [&file](const void *data, size_t size) { return file.write(data, size); });
    // Commit happens only after every write succeeded. A failed commit also ends in discard below,
    // and systemError is read from the file after discarding.
    if (status == Status::Ok && !file.commit())
        status = Status::Win32Error;
    if (status != Status::Ok) {
        file.discard();
        if (systemError)
            *systemError = file.systemError();
    }
    return status;
}

} // namespace gfx
