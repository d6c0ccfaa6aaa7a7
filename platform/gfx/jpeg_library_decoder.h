// platform/gfx: one decode through libjpeg's API, fed chosen byte ranges of the file, with the
// error handling the engine needs.
//
// libjpeg goes on after a warning and hands out rows it could not decode from the file (grey,
// or a copy of the rows above). Here a fatal error and every warning that means data was lost
// (premature end of the data or of the file, a bad Huffman or arithmetic code, a lost restart
// marker) fail the decode; only warnings that lose no picture data (bytes before a marker, an
// unknown JFIF revision or Adobe transform, scan parameters a sequential file ignores, an
// inconsistent progression) are accepted. A fatal error stays fatal after any warning.
//
// The whole-image coefficient buffer of a multi-scan file comes from ZeroedMemory and is
// refused (OutOfMemory) when it would exceed twice the full-size output plus a margin for
// the padding of small images: 8-bit files need at most that (CMYK without subsampling, two
// bytes a coefficient), so only frames whose sampling pads almost every block are refused.
#pragma once

#include "platform/gfx/image.h"
#include "platform/gfx/status.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace gfx {

using JpegByteRange = std::pair<size_t, size_t>;

struct JpegLibraryDecoderState;

class JpegLibraryDecoder
{
public:
    // Serves the ranges of data in order; ranges may be appended after readHeader, but the
    // ones the decoder has been given must stay as they are. Both must outlive the decoder.
    JpegLibraryDecoder(const uint8_t *data, const std::vector<JpegByteRange> *ranges);
    ~JpegLibraryDecoder();
    JpegLibraryDecoder(const JpegLibraryDecoder &) = delete;
    JpegLibraryDecoder &operator=(const JpegLibraryDecoder &) = delete;

    // Reads up to the first scan and sets the output up: scaled by numerator/denominator
    // (numerator/8 as libjpeg scales), to premultiplied opaque BGRA or, for CMYK and YCCK
    // files, to CMYK as stored. Without smoothing, coefficients a progressive file lacks stay
    // zero instead of being guessed. GenericError when the header cannot be read.
    enum class Smoothing { AsLibjpeg, None };
    Status readHeader(int numerator, int denominator, Smoothing smoothing);

    bool progressive() const;
    bool cmyk() const;
    int componentCount() const;
    // The size of the inverse transform of a component (its DCT_scaled_size).
    int transformSize(int component) const;
    int outputWidth() const;
    int outputHeight() const;

    // Decodes every row into image (allocated here). GenericError after a fatal error or a
    // warning that lost data, OutOfMemory when memory is refused or missing; image is null
    // then.
    Status decode(Image *image);

private:
    std::unique_ptr<JpegLibraryDecoderState> state_;
};

} // namespace gfx
