// platform/gfx: the image encoders, found by MIME type, and saving pixels into a file. Saves go
// through os::ReplacingFile: a synced temporary file in the target's folder renamed onto it.
#pragma once

#include "platform/gfx/image.h"
#include "platform/gfx/status.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace gfx {

enum class Encoder { Jpeg, Png };

struct EncoderInfo
{
    Encoder encoder;
    std::string mimeType;
};

// Quality used when a JPEG save is given none.
constexpr int defaultJpegQuality = 75;

// Every encoder there is. NotInitialized before start-up.
Status imageEncoders(std::vector<EncoderInfo> *encoders);

// The encoder for a MIME type, compared without regard to case ("IMAGE/JPEG" finds JPEG).
std::optional<Encoder> findEncoder(std::string_view mimeType);

// JPEG takes a quality 0-100 (values outside are clamped; 0 acts as 1); PNG ignores it.
// Win32Error when the file cannot be written or renamed into place (see os::ReplacingFile for
// what is refused); systemError (when given) then receives the errno of the failing step. It is
// 0 on success and for failures that are no system error (an encoder failure).
Status saveImageFile(ConstPixelView pixels, const std::string &path, Encoder encoder,
                     std::optional<int> quality = std::nullopt, int *systemError = nullptr);

} // namespace gfx
