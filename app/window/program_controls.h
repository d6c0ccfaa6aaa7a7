// app: makes every control type of the program's form files known to the form runtime. Called
// once before a window is loaded; safe to call again.
#pragma once

void RegisterProgramControls();
