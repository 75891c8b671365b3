#include "platform/WindowSystem.h"

void PrepareWindowSystem()
{
    // Nothing to set on Windows.
}

void WhenToldToStop(void (*)())
{
    // The session's end comes as wxEVT_QUERY_END_SESSION and wxEVT_END_SESSION.
}
