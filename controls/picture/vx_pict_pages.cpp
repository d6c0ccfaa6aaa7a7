// controls/picture: VxPict's property pages.
#include "controls/picture/vx_pict_pages.h"

#include "controls/frame/glb_style.h"
#include "platform/forms/property_page_host.h"

QList<forms::PropertyPage *> createVxPictPropertyPages()
{
    // A fresh glbStyle page is made on each call.
    return {new glbStyle};
}

void addVxPictPropertyPages(forms::PropertyPageHost &host)
{
    // Each newly made page is handed to the host in list order.
    for (forms::PropertyPage *page : createVxPictPropertyPages())
        host.addPage(page);
}
