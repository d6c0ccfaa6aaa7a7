// controls/cards: registration of the card controls.
#include "controls/cards/card_controls.h"

#include "controls/cards/vx_act_ctrl.h"
#include "controls/cards/vx_invisible_cont.h"
#include "platform/forms/control_factory.h"

void registerCardControls()
{
    forms::registerControlType<VxActCtrl>(QStringLiteral("VxActCtrl"));
    forms::registerControlType<VxInvisibleCont>(QStringLiteral("VxInvisibleCont"));
}
