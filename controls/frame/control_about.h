// controls/frame: the about box every control of the family shows from its AboutBox member.
#pragma once

#include <QString>

// The description of a control class, chosen by its name without regard to case; any name the
// family does not know gets "Spezielles Control... !".
QString ControlAboutDescription(const QString &controlName);

// The text of the about box: the name and its description, the maker line, and the screen's
// twips per pixel in X and Y (left out when the screen cannot tell).
QString ControlAboutText(const QString &controlName);

// Shows the about box: a modal information box with an OK button, titled controlName.
void ShowControlAbout(const QString &controlName);
