/*
 * Passes an address to the preview library after converting it from UTF-8 through UTF-16 to the
 * ANSI code page.
 */
#include "platform/Preview.h"

#include <vector>

#include <windows.h>

#include "peekhost.h"

namespace {

// UTF-8 to the ANSI code page the library and the browsers' DDE take.
std::string ToAnsi(const std::string& utf8)
{
    // The first call of each pair only measures. An empty text measures 0 and comes back as it is,
    // as does one that cannot be converted.
    int wide = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
    if (wide <= 0) return utf8;
    std::vector<wchar_t> w(wide);
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), w.data(), wide);
    int narrow = WideCharToMultiByte(CP_ACP, 0, w.data(), wide, nullptr, 0, nullptr, nullptr);
    if (narrow <= 0) return utf8;
    std::string out(narrow, '\0');
    WideCharToMultiByte(CP_ACP, 0, w.data(), wide, out.data(), narrow, nullptr, nullptr);
    return out;
}

} // namespace

int PreviewInBrowserFor(int browser, const std::string& address)
{
    return PreviewInBrowser(browser, ToAnsi(address).c_str());
}
