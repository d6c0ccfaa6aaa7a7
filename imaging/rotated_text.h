// imaging: a text written at 0, 90, 180 or 270 degrees, centred along one edge of a drawing
// surface (the picture viewer's file name along its frame).
#pragma once

#include <QFont>
#include <QPointF>
#include <QString>

#include <cstdint>

namespace forms {
class PictureBox;
class Surface;
} // namespace forms

// The turn of the text in tenths of a degree, counter-clockwise: direction 0 -> 0 (normal),
// 1 -> 900 (reading upwards), 2 -> 1800 (upside down), 3 -> 2700 (reading downwards); any other
// direction -> 0.
int32_t RotatedTextEscapement(int32_t direction);

// The font that rotated text is printed with: the face (at most 31 characters), a character
// height of round(20 x pointSize / the screen's twips per pixel in y) pixels, weight 900 when
// bold, else 400, drawn without antialiasing so that every glyph pixel has the text colour.
QFont rotatedTextFont(const QString &faceName, int32_t pointSize, bool bold);

// Where the text's top left corner (before the turn) goes, in the target's scale units:
// unit is 1 on a pixel-scaled target, else the screen's twips per pixel; textWidth is the text's
// width on the target in its units.
//   0: (round((scaleWidth - textWidth) / 2) + 2 unit, margin x unit), top edge, centred
//   1: (margin x unit, round((scaleHeight - textWidth) / 2) + textWidth + 2 unit), left edge
//   2: (textWidth + round((scaleWidth - textWidth) / 2) + 2 unit, scaleHeight - margin x unit)
//   3: (scaleWidth - margin x unit, round((scaleHeight - textWidth) / 2)), right edge
//   other: (0, 0)
QPointF rotatedTextStart(int32_t direction, double scaleWidth, double scaleHeight, double textWidth,
                         int32_t unit, int32_t margin);

// Clears the surface to its back colour and prints the text once in its fore colour with the
// rotated font, placed by rotatedTextStart in the surface's user scale (a scale equal to the
// pixel size counts as pixel-scaled), the text width measured with the surface's own font.
void PrintRotatedText(forms::Surface &target, const QString &text, int32_t direction,
                      const QString &faceName, int32_t pointSize, int32_t margin, bool bold);

// Draws the text, without clearing, with its top left corner at start (in the surface's user
// scale), turned by escapement tenths of a degree counter-clockwise, in the surface's fore
// colour; the current position moves to the start of the next line, as printing does.
void drawRotatedText(forms::Surface &target, const QString &text, const QFont &font,
                     int32_t escapement, QPointF start);

// On a picture box: Cls, then the text printed once with the rotated font, placed by
// rotatedTextStart in the box's scale (unit 1 when its ScaleMode is 3, pixels) with the box's
// TextWidth of the text, measured with its own font.
void PrintRotatedText(forms::PictureBox &target, const QString &text, int32_t direction,
                      const QString &faceName, int32_t pointSize, int32_t margin, bool bold);
