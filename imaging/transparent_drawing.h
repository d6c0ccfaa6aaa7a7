// imaging: copying one drawing surface onto another with one colour left transparent.
#pragma once

#include <cstdint>

namespace forms {
class PictureBox;
class Surface;
} // namespace forms

// Copies the whole source onto the whole target, stretched by nearest neighbour when the sizes
// differ; source pixels whose RGB value equals keyColor (red in the low byte, compared
// unchanged, so a value with a high byte matches nothing) are skipped and leave the target's
// pixel. The exact per-pixel form of the system's transparent copy.
void transparentCopy(const forms::Surface &source, forms::Surface &target, uint32_t keyColor);

// The mask method, without the clearing: a 1:1 copy from the top left corners, clipped to both
// surfaces. Mode nonzero: key-coloured source pixels leave the target's pixel, all others are
// copied. Mode 0, what the masks give when combined the other way round: only the key-coloured
// pixels are copied, all others leave the target's pixel.
void transparentMaskCopy(const forms::Surface &source, forms::Surface &target, uint32_t keyColor,
                         int16_t mode);

// Clears the target to its back colour, then transparentMaskCopy.
void TransparentBltMask(const forms::Surface &source, forms::Surface &target, uint32_t keyColor,
                        int16_t mode);

// Copies the source onto the target with the key colour transparent (transparentCopy). The
// system's copy could fail and fall back to TransparentBltMask; this one cannot fail, so mode is
// not used.
void TransparentBltPicture(const forms::Surface &source, forms::Surface &target, uint32_t keyColor,
                           int16_t mode);

// On picture boxes (their drawing stores). TransparentBltMask clears the target first and leaves
// its Picture as it was; TransparentBltPicture copies the whole source onto the whole target and
// makes the drawing the target's Picture.
void TransparentBltMask(forms::PictureBox &source, forms::PictureBox &target, uint32_t keyColor,
                        int16_t mode);
void TransparentBltPicture(forms::PictureBox &source, forms::PictureBox &target, uint32_t keyColor,
                           int16_t mode);
