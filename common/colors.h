// common: the colour arithmetic that the controls and the imaging code share: channels and grey
// levels, lighter and darker shades, the frame painter's letter palettes, the pen for the not-xor
// draw mode, and the translation of OLE colours (system colours included) into RGB.
//
// RGB values have red in the low byte (0x00BBGGRR). The channel readers and the grey level take
// the bits as they stand; everything that builds a shade translates first.
#pragma once

#include "platform/base/ole_color.h"

#include <QString>

#include <cstdint>

// The RGB value of an OLE colour: an RGB value as it is, a system colour 0x800000nn (n = 0..30)
// resolved through the services in force. -1 for any other value. The palette is accepted for
// the callers' sake and has no influence (callers pass 0).
int32_t TranslateOleColor(base::OleColor oleColor, int32_t palette = 0);

uint8_t GetRedValue(base::OleColor color);
uint8_t GetGreenValue(base::OleColor color);
uint8_t GetBlueValue(base::OleColor color);

// 0.3 R + 0.59 G + 0.11 B of the untranslated bits, rounded half to even.
int32_t GetGreyLevel(base::OleColor color);
uint8_t GetGreyByte(uint8_t red, uint8_t green, uint8_t blue);

// value + delta limited to 0..255.
int32_t ClampChannel(int32_t value, int32_t delta);

// The translated colour with delta added to each channel, each limited to 0..255. A colour that
// cannot be translated counts as white.
base::OleColor ShiftColor(base::OleColor color, int32_t delta);

// The shade of a border-pattern letter (its first non-blank character, either case) against a
// base colour. On the button face the letters give the system's 3D colours, left for the painter
// to resolve: H and W 3D highlight, B dark shadow, G and D button shadow, L 3D light. On any other
// base: H white, W +63, B -192, G -64, L +31, D black. Any other letter gives the base unchanged.
base::OleColor GetLetterColor(base::OleColor baseColor, const QString &letter);
// The softer palette, the same on every base: W +32, B -128, G -32, L +16; any other letter gives
// the base unchanged.
base::OleColor GetLetterColorSoft(base::OleColor baseColor, const QString &letter);

// The pen that makes showColor appear over backColor. Under draw mode 10 (not xor pen) each
// channel is show xor (255 - back); under any other mode it is the translated show colour.
base::OleColor ColorForDrawMode(base::OleColor backColor, base::OleColor showColor,
                                int32_t drawMode);
