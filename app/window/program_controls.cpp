/*
 * Registers the container, line-input, card and picture control types with the form runtime, one
 * call each, in that order.
 */
#include "app/window/program_controls.h"

#include "controls/cards/card_controls.h"
#include "controls/container/container_controls.h"
#include "controls/lineinput/vx_line_in.h"
#include "controls/picture/vx_pict.h"

void RegisterProgramControls()
{
    registerContainerControls();
    registerVxLineIn();
    registerCardControls();
    registerVxPict();
}
