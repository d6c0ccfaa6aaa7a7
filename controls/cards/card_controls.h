// controls/cards: makes the card controls known to the form runtime, so that form files can
// create them ("VxActCtrl", "VxInvisibleCont"). Safe to call more than once.
#pragma once

void registerCardControls();
