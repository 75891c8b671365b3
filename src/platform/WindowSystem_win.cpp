#include "platform/WindowSystem.h"

#include <windows.h>

void PrepareWindowSystem()
{
    // Nothing to set on Windows.
}

bool FolderWatchingWorks()
{
    // Wine's ntdll has an export of its own that Windows lacks.
    HMODULE ntdll = ::GetModuleHandleW(L"ntdll.dll");
    return !(ntdll && ::GetProcAddress(ntdll, "wine_get_version"));
}
