// platform/gfx: encoder table and file saving.
#include "platform/gfx/encoders.h"

#include "platform/gfx/file_io.h"
#include "platform/gfx/jpeg_codec.h"
#include "platform/gfx/png_codec.h"
#include "platform/gfx/startup.h"

#include <algorithm>
#include <cctype>

namespace gfx {

namespace {

const EncoderInfo knownEncoders[] = {
    {Encoder::Jpeg, "image/jpeg"},
    {Encoder::Png, "image/png"},
};

bool equalIgnoringCase(std::string_view left, std::string_view right)
{
    return left.size() == right.size() &&
           std::equal(left.begin(), left.end(), right.begin(), [](char a, char b) {
               return std::tolower(static_cast<unsigned char>(a)) ==
                      std::tolower(static_cast<unsigned char>(b));
           });
}

} // namespace

Status imageEncoders(std::vector<EncoderInfo> *encoders)
{
    encoders->clear();
    if (!isStarted())
        return Status::NotInitialized;
    encoders->assign(std::begin(knownEncoders), std::end(knownEncoders));
    return Status::Ok;
}

std::optional<Encoder> findEncoder(std::string_view mimeType)
{
    for (const EncoderInfo &info : knownEncoders) {
        if (equalIgnoringCase(info.mimeType, mimeType))
            return info.encoder;
    }
    return std::nullopt;
}

Status saveImageFile(ConstPixelView pixels, const std::string &path, Encoder encoder,
                     std::optional<int> quality)
{
    if (!isStarted())
        return Status::NotInitialized;
    if (pixels.isNull() || path.empty())
        return Status::InvalidParameter;

    std::vector<uint8_t> jpeg;
    if (encoder == Encoder::Jpeg) {
        const int clamped = std::clamp(quality.value_or(defaultJpegQuality), 0, 100);
        if (const Status status = encodeJpeg(pixels, clamped, &jpeg); status != Status::Ok)
            return status;
    }
    ReplacingFile file;
    if (const Status status = file.open(path); status != Status::Ok)
        return status;
    if (encoder == Encoder::Jpeg) {
        if (!file.write(jpeg.data(), jpeg.size()))
            return Status::Win32Error;
    } else {
        if (const Status status = writePng(pixels, file.stream()); status != Status::Ok)
            return status;
    }
    return file.commit();
}

} // namespace gfx
