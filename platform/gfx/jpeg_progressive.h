// platform/gfx: reduced decoding of progressive JPEGs that reads only the scans the reduced
// image needs.
//
// DCT scaling to n/8 runs an n x n inverse transform per block. For a progressive file, the
// scans that carry only coefficients outside the n x n low-frequency corner add nothing (or,
// for the 2x2 and 4x4 transforms, which also read rows and columns 3, 5 and 7, next to
// nothing) to that result, and they hold most of the data. The corner is taken per component:
// chroma that is scaled up by the transform instead of by upsampling needs a larger one.
// Which scans are read, in file order:
//   - every DC scan: the block means, one symbol per block, and a DC refinement does not
//     depend on any AC data, so the DC always ends exact;
//   - every first AC scan (Ah = 0) whose band holds a coefficient its component needs: its
//     decoding depends on no other scan;
//   - AC refinement scans (Ah > 0) whose band holds a needed coefficient, but only until the
//     first scan is skipped. A refinement can only be decoded after every earlier scan of its
//     band (which of its bits are corrections depends on which coefficients those scans made
//     non-zero), and past the first skipped scan the refinements are what is left of the file:
//     most of its data, for one more bit of precision each.
// Measured on 5120x2880 photographs reduced to 1/4 and then resampled to 1024 wide: 50-55 dB
// against the full decode; 1/8 of a 4:4:4 file is exact.
// Skipped scans are still checked structurally: their headers must be valid, their data must
// run to a marker, and the file must reach its end-of-image marker, so a truncated file fails
// even when the cut lies in data the reduced image does not need.
#pragma once

#include "platform/gfx/image.h"
#include "platform/gfx/jpeg_layout.h"
#include "platform/gfx/status.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace gfx {

// The coefficients (bit k = zig-zag index k) an n x n inverse transform is given, n in 1..8.
uint64_t coefficientsForTransformSize(int size);

// Which scans the rule above reads, given the coefficients each component needs. Throws
// std::bad_alloc only.
std::vector<bool> chooseScans(const std::vector<JpegScan> &scans,
                              const std::vector<uint64_t> &neededPerComponent);

// Decodes a progressive JPEG reduced to eighths/8 (1..7) of its size, to premultiplied
// opaque BGRA (cmyk false) or to CMYK as stored (cmyk true). Files the compact decoder takes
// (jpeg_compact_decoder.h) go there; the others are fed to libjpeg without the skipped scans.
// nullopt when the file is not progressive, or when libjpeg would have to read every scan:
// the ordinary decoder then does the same work.
// Errors follow the ordinary decoder: a broken structure, scans that cannot cover the frame
// (jpegScansCoverFrame), a fatal error or damage in a scan that is read fail with
// GenericError; damage in a skipped scan goes unseen, as it changes no output row.
struct ReducedJpeg
{
    Image pixels;
    bool cmyk = false;
    int scansRead = 0;
    int scansSkipped = 0;
};
std::optional<Status> decodeReducedProgressiveJpeg(const uint8_t *data, size_t size, int eighths,
                                                   ReducedJpeg *result);

} // namespace gfx
