// controls/picture: VxPict's design-time property page, the frame page "Rahmen" (glbStyle) that
// it shares with the container control.
#pragma once

#include <QList>

namespace forms {
class PropertyPage;
class PropertyPageHost;
} // namespace forms

// New instances of VxPict's property pages: glbStyle only.
QList<forms::PropertyPage *> createVxPictPropertyPages();
// Adds VxPict's pages to a designer's property-page dialog.
void addVxPictPropertyPages(forms::PropertyPageHost &host);
