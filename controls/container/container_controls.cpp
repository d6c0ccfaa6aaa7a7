// controls/container: registration of VxCont and its pages.
#include "controls/container/container_controls.h"

#include "controls/container/cnt_prop.h"
#include "controls/container/cnt_style.h"
#include "controls/frame/glb_style.h"
#include "controls/container/vx_cont.h"
#include "platform/forms/control_factory.h"
#include "platform/forms/property_page_host.h"

// Checks first, so repeated calls register the type only once.
void registerContainerControls()
{
    if (!forms::isControlTypeRegistered(QStringLiteral("VxCont")))
        forms::registerControlType<VxCont>(QStringLiteral("VxCont"));
}

// Each call creates new page objects; addVxContPropertyPages hands them to the host one by one.
QList<forms::PropertyPage *> createVxContPropertyPages()
{
    return {new cntProp, new cntStyle, new glbStyle};
}

void addVxContPropertyPages(forms::PropertyPageHost &host)
{
    for (forms::PropertyPage *page : createVxContPropertyPages())
        host.addPage(page);
}
