/*
 * Limits the C allocator to a single heap arena through mallopt.
 */
#include "app/process_memory.h"

#include <malloc.h>

void ShareOneHeapArena()
{
    mallopt(M_ARENA_MAX, 1);
}
