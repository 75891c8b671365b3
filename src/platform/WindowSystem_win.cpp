#include "platform/WindowSystem.h"

#include <windows.h>

void PrepareWindowSystem()
{
    // Nothing to set on Windows.
}

void MoveNativeWindow(void* handle, int x, int y)
{
    if (handle)
        SetWindowPos(static_cast<HWND>(handle), nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void WhenToldToStop(void (*)())
{
    // The session's end comes as wxEVT_QUERY_END_SESSION and wxEVT_END_SESSION.
}
