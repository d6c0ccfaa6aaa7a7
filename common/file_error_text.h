// common: why a file could not be written, in words for the status list.
#pragma once

#include <QString>

// German text for the common causes of a failed write (no permission, no space left, target is
// a folder, name too long); the system's own text for any other errno; empty for 0.
QString FileErrorText(int systemError);
