#include "platform/Preview.h"

#include <memory>
#include <optional>
#include <thread>
#include <vector>

#include <windows.h>

#include "peekhost.h"

namespace {

// How long the window waits for a browser. A browser that answers does so
// within the library's two one-second requests; one that hangs would hold
// the disconnect for as long as it hangs.
constexpr DWORD kAnswerMs = 4000;

std::wstring Wide(const std::string& utf8)
{
    int n = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
    std::wstring w(n > 0 ? n : 0, L'\0');
    if (n > 0) MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), w.data(), n);
    return w;
}

// The ANSI code page's form of `w`; none when a character has no place in it.
std::optional<std::string> ToAnsi(const std::wstring& w)
{
    if (w.empty()) return std::string();
    // Without best-fit mapping, which would quietly make another name of it
    // ("sango" for "ŝanĝo").
    BOOL lossy = FALSE;
    int n = WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, w.data(), static_cast<int>(w.size()), nullptr, 0, nullptr,
                                &lossy);
    if (n <= 0 || lossy) return std::nullopt;
    std::string out(n, '\0');
    WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, w.data(), static_cast<int>(w.size()), out.data(), n, nullptr,
                        nullptr);
    return out;
}

bool IsWebAddress(const std::string& a)
{
    return a.compare(0, 7, "http://") == 0 || a.compare(0, 8, "https://") == 0 || a.compare(0, 6, "ftp://") == 0;
}

// A web address carries what is not ASCII as percent-escaped UTF-8, which
// every code page holds.
std::string EscapeNonAscii(const std::string& utf8)
{
    static const char hex[] = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : utf8) {
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

// The 8-bit form handed to the library: the name itself when the code page
// holds it, else a file's short (8.3) name, which is ASCII.
std::optional<std::string> PassableAddress(const std::string& utf8)
{
    if (IsWebAddress(utf8)) return EscapeNonAscii(utf8);
    const std::wstring wide = Wide(utf8);
    if (std::optional<std::string> ansi = ToAnsi(wide)) return ansi;
    DWORD n = GetShortPathNameW(wide.c_str(), nullptr, 0);
    if (n == 0) return std::nullopt;
    std::wstring shortName(n, L'\0');
    n = GetShortPathNameW(wide.c_str(), shortName.data(), n);
    if (n == 0) return std::nullopt;
    shortName.resize(n);
    return ToAnsi(shortName);
}

// One call of the library on a thread of its own, so that a browser that
// does not answer holds that thread and not the window.
struct TCall {
    int browser;
    std::string address;
    int result = 1;
};

DWORD WINAPI RunCall(void* data)
{
    std::shared_ptr<TCall>* held = static_cast<std::shared_ptr<TCall>*>(data);
    (*held)->result = PreviewInBrowser((*held)->browser, (*held)->address.c_str());
    delete held;
    return 0;
}

// Waits for `thread` up to `ms`, meanwhile letting other threads' sent
// messages in (the library's DDE connect sends to every top-level window,
// ours too) and repainting the window.
bool WaitAnswering(HANDLE thread, DWORD ms)
{
    const DWORD start = GetTickCount();
    for (;;) {
        const DWORD spent = GetTickCount() - start;
        if (spent >= ms) return false;
        const DWORD r = MsgWaitForMultipleObjects(1, &thread, FALSE, ms - spent, QS_SENDMESSAGE | QS_PAINT);
        if (r == WAIT_OBJECT_0) return true;
        if (r != WAIT_OBJECT_0 + 1) return false;
        MSG msg;
        // Looking at the queue delivers the messages sent to this thread.
        PeekMessageW(&msg, nullptr, 0, 0, PM_NOREMOVE | PM_QS_SENDMESSAGE);
        while (PeekMessageW(&msg, nullptr, WM_PAINT, WM_PAINT, PM_REMOVE)) DispatchMessageW(&msg);
    }
}

} // namespace

int PreviewInBrowserFor(int browser, const std::string& address)
{
    const std::optional<std::string> passable = PassableAddress(address);
    if (!passable) return kPreviewNameNotPassable;
    auto call = std::make_shared<TCall>();
    call->browser = browser;
    call->address = *passable;
    auto* held = new std::shared_ptr<TCall>(call);
    HANDLE thread = CreateThread(nullptr, 0, RunCall, held, 0, nullptr);
    if (!thread) {
        delete held;
        return PreviewInBrowser(browser, passable->c_str());
    }
    const bool answered = WaitAnswering(thread, kAnswerMs);
    CloseHandle(thread);
    // An abandoned call ends on its own when the browser lets it go; the
    // shared state lives until then.
    return answered ? call->result : kPreviewNoAnswer;
}
