#include "platform/WindowSystem.h"

void PrepareWindowSystem()
{
    // Nothing to set on Windows.
}
