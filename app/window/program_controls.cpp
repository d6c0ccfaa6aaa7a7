#include "app/window/program_controls.h"

#include "controls/cards/card_controls.h"
#include "controls/container/container_controls.h"
#include "controls/lineinput/vx_line_in.h"

void RegisterProgramControls()
{
    registerContainerControls();
    registerVxLineIn();
    registerCardControls();
    // TODO(picture): the picture viewer's registration once it is in the tree.
}
