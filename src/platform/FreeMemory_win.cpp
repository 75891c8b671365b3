/*
 * Has the C runtime give unused heap memory back.
 */
#include "platform/FreeMemory.h"

#include <malloc.h>

void ReleaseFreeMemory() { _heapmin(); }
