// controls/cards: registration of the card controls.
#include "controls/cards/card_controls.h"

#include "controls/cards/act_control_page.h"
#include "controls/cards/vx_act_ctrl.h"
#include "controls/cards/vx_invisible_cont.h"
#include "platform/forms/control_factory.h"
#include "platform/forms/property_page_host.h"

void registerCardControls()
{
    // Each type is registered under the name a form file uses to create it.
    forms::registerControlType<VxActCtrl>(QStringLiteral("VxActCtrl"));
    forms::registerControlType<VxInvisibleCont>(QStringLiteral("VxInvisibleCont"));
}

QList<forms::PropertyPage *> createVxActCtrlPropertyPages()
{
    // Each call builds a new ActControl, so every host gets a page of its own.
    return {new ActControl};
}

void addVxActCtrlPropertyPages(forms::PropertyPageHost &host)
{
    // Each page of the list goes to host in list order. This adds the single ActControl.
    for (forms::PropertyPage *page : createVxActCtrlPropertyPages())
        host.addPage(page);
}
