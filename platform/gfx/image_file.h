// platform/gfx: reading image files of every known format. These calls need a started engine
// (NotInitialized otherwise).
#pragma once

#include "platform/gfx/image.h"
#include "platform/gfx/status.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

namespace gfx {

// A decode may deliver fewer pixels than the file has when the caller only needs at least this
// many (JPEG's DCT scaling). Zero means the full size.
struct DecodeRequest
{
    int minimumWidth = 0;
    int minimumHeight = 0;

    bool operator==(const DecodeRequest &) const = default;
};

struct DecodedImage
{
    Image pixels;
    // The image's own size as the file declares it; pixels may be smaller (see DecodeRequest).
    int width = 0;
    int height = 0;
};

// The pixel size from the file's header, without decoding the image.
Status readImageFileSize(const std::string &path, int *width, int *height);

Status loadImageFile(const std::string &path, const DecodeRequest &request, DecodedImage *image);

// The same with the request chosen from the image's own size, read from the file's bytes in the
// one read of the file (a display that shows the picture smaller than it is). A file whose size
// cannot be read is decoded in full, so the decode reports why.
using RequestForSize = std::function<DecodeRequest(int width, int height)>;
Status loadImageFileForSize(const std::string &path, const RequestForSize &requestFor,
                            DecodedImage *image);

// The same for a whole image file in memory.
Status decodeImageData(const uint8_t *data, size_t size, const DecodeRequest &request,
                       DecodedImage *image);

} // namespace gfx
