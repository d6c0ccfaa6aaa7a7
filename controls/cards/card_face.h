// controls/cards: the small pictures the card controls and their dialogs show, drawn in code so
// that no image files have to travel with the sources.
#pragma once

#include "platform/forms/picture.h"

// The face of VxActCtrl: a stack of three cards, 33 x 33 pixels.
forms::Picture cardManagerFacePicture();
// The chooser's window picture, 32 x 32 pixels.
forms::Picture cardChooserPicture();
// The property page's button pictures and row icon, 16 x 16 pixels each.
forms::Picture blankPagePicture();
forms::Picture redCrossPicture();
forms::Picture floppyDiskPicture();
forms::Picture cardRowPicture();
