// controls/container: making VxCont known to the form runtime and offering its property pages.
#pragma once

#include <QList>

namespace forms {
class PropertyPage;
class PropertyPageHost;
} // namespace forms

// Registers VxCont under its class name, so form files can create it. Safe to call repeatedly.
void registerContainerControls();

// New instances of VxCont's property pages in their order: cntProp, cntStyle, glbStyle.
QList<forms::PropertyPage *> createVxContPropertyPages();
// Adds VxCont's pages to a designer's property-page dialog.
void addVxContPropertyPages(forms::PropertyPageHost &host);
