#include "platform/Shell.h"

#include <wx/utils.h>
#ifdef __WXMSW__
#include <windows.h>
#include <shellapi.h>
#endif

namespace {
std::function<long(const std::string&)>& Handler()
{
    static std::function<long(const std::string&)> h;
    return h;
}
} // namespace

void SetShellOpenHandler(std::function<long(const std::string&)> handler)
{
    Handler() = std::move(handler);
}

long ShellOpen(const std::string& name)
{
    if (Handler()) return Handler()(name);
    // The shell takes at most 259 characters.
    std::string clipped = name.substr(0, 259);
#ifdef __WXMSW__
    HINSTANCE r = ::ShellExecuteW(nullptr, L"open", wxString::FromUTF8(clipped).wc_str(), L"", L"",
                                  SW_SHOWNORMAL);
    return static_cast<long>(reinterpret_cast<intptr_t>(r));
#else
    wxString target = wxString::FromUTF8(clipped);
    bool ok = target.Contains("://") ? wxLaunchDefaultBrowser(target)
                                     : wxLaunchDefaultApplication(target);
    return ok ? 42 : 2; // 2: the file or its program was not found
#endif
}
