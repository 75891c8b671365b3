/*
 * Passes a UTF-8 name to the Windows shell as wide text.
 */
#include "platform/ShellSystem.h"

#include <cstdint>

#include <wx/string.h>
#include <windows.h>
#include <shellapi.h>

long SystemShellOpen(const std::string& name)
{
    HINSTANCE r = ::ShellExecuteW(nullptr, L"open", wxString::FromUTF8(name).wc_str(), L"", L"", SW_SHOWNORMAL);
    // Not a real module handle, just a status number to cast back.
    return static_cast<long>(reinterpret_cast<intptr_t>(r));
}
