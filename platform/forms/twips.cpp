// platform/forms: twips and the fixed scale modes.
#include "platform/forms/twips.h"

#include "platform/forms/services.h"

namespace forms {

// Each axis asks the services separately, so the two values can differ.
double twipsPerPixelX()
{
    return services().twipsPerPixelX();
}
double twipsPerPixelY()
{
    return services().twipsPerPixelY();
}

double pixelsToTwipsX(double pixels)
{
    return pixels * twipsPerPixelX();
}
double pixelsToTwipsY(double pixels)
{
    return pixels * twipsPerPixelY();
}
// At 15 twips per pixel, 450 twips are 30 pixels.
double twipsToPixelsX(double twips)
{
    return twips / twipsPerPixelX();
}
double twipsToPixelsY(double twips)
{
    return twips / twipsPerPixelY();
}

namespace {

// Gives how many twips one unit of the mode spans; an inch is 1440 twips and a point 20, so a
// millimetre is about 56.7. User and unknown modes give 0.
double twipsPerUnit(int scaleMode, double twipsPerPixel, double twipsPerCharacter)
{
    switch (scaleMode) {
    case ScaleModeValue::Twips:
        return 1.0;
    case ScaleModeValue::Points:
        return 20.0;
    case ScaleModeValue::Pixels:
        return twipsPerPixel;
    case ScaleModeValue::Characters:
        return twipsPerCharacter;
    case ScaleModeValue::Inches:
        return 1440.0;
    case ScaleModeValue::Millimeters:
        return 1440.0 / 25.4;
    case ScaleModeValue::Centimeters:
        return 1440.0 / 2.54;
    default:
        return 0.0;
    }
}

} // namespace

double twipsPerUnitX(int scaleMode)
{
    // Characters are 120 twips wide here and 240 high in twipsPerUnitY.
    return twipsPerUnit(scaleMode, twipsPerPixelX(), 120.0);
}
double twipsPerUnitY(int scaleMode)
{
    return twipsPerUnit(scaleMode, twipsPerPixelY(), 240.0);
}

} // namespace forms
