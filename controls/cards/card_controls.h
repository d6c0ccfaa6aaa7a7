// controls/cards: makes the card controls known to the form runtime, so that form files can
// create them ("VxActCtrl", "VxInvisibleCont"). Safe to call more than once.
#pragma once

#include <QList>

namespace forms {
class PropertyPage;
class PropertyPageHost;
} // namespace forms

void registerCardControls();

// A new instance of VxActCtrl's property page, ActControl ("Fensterverwaltung"); VxInvisibleCont
// has none.
QList<forms::PropertyPage *> createVxActCtrlPropertyPages();
// Adds VxActCtrl's page to a designer's property-page dialog.
void addVxActCtrlPropertyPages(forms::PropertyPageHost &host);
