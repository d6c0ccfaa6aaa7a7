// platform/forms: the screen's twips per pixel, through the services (15 at 96 dots per inch).
#pragma once

namespace forms {

double twipsPerPixelX();
double twipsPerPixelY();

double pixelsToTwipsX(double pixels);
double pixelsToTwipsY(double pixels);
double twipsToPixelsX(double twips);
double twipsToPixelsY(double twips);

// The classic scale modes a container can have.
namespace ScaleModeValue {
constexpr int User = 0;
constexpr int Twips = 1;
constexpr int Points = 2;
constexpr int Pixels = 3;
constexpr int Characters = 4;
constexpr int Inches = 5;
constexpr int Millimeters = 6;
constexpr int Centimeters = 7;
} // namespace ScaleModeValue

// Twips per unit of a fixed scale mode (0 for User and unknown modes). Characters are 120 twips
// wide and 240 high.
double twipsPerUnitX(int scaleMode);
double twipsPerUnitY(int scaleMode);

} // namespace forms
