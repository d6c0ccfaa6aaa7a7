// app: how the program's process keeps its memory.
#pragma once

// One heap arena for every thread. The batch decodes the next pictures on worker threads; with
// an arena of their own each, every worker keeps the picture buffers it freed, and the process
// holds several pictures' worth of memory nobody uses. Sharing one arena lets the window thread
// reuse them; the few large allocations a picture needs make the shared lock cheap. Call it
// first in main(), before any thread starts.
void ShareOneHeapArena();
