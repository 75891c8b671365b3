// Windows transport: a running browser is reached through DDE; otherwise its
// program is taken from the file-type command in the registry and started.
#define PEEKHOST_BUILDING
#include "peekhost.h"
#include "PeekRules.h"

#include <windows.h>
#include <ddeml.h>
#include <shellapi.h>

#include <string>
#include <vector>

namespace {

HDDEDATA CALLBACK AnswerNothing(UINT, UINT, HCONV, HSZ, HSZ, HDDEDATA, ULONG_PTR, ULONG_PTR) { return nullptr; }

// One synchronous request of `item` as text; the reply is released unread.
// False when the item cannot be made into a string handle.
bool Request(DWORD instance, HCONV conversation, const std::string& item)
{
    HSZ hItem = DdeCreateStringHandleA(instance, item.c_str(), CP_WINANSI);
    if (!hItem) return false;
    HDDEDATA reply = DdeClientTransaction(nullptr, 0, conversation, hItem, CF_TEXT, XTYP_REQUEST, 1000, nullptr);
    if (reply) DdeFreeDataHandle(reply);
    DdeFreeStringHandle(instance, hItem);
    return true;
}

// The default value of an open key, whole, whatever its length.
bool ReadDefaultValue(HKEY key, std::string& value)
{
    DWORD type = 0, size = 0;
    LONG r = RegQueryValueExA(key, nullptr, nullptr, &type, nullptr, &size);
    std::vector<char> buffer;
    for (int tries = 0; tries < 8; ++tries) {
        if (r != ERROR_SUCCESS && r != ERROR_MORE_DATA) return false;
        buffer.assign(size + 1, '\0');
        DWORD got = size;
        r = RegQueryValueExA(key, nullptr, nullptr, &type, reinterpret_cast<BYTE*>(buffer.data()), &got);
        if (r == ERROR_SUCCESS) {
            if (type != REG_SZ && type != REG_EXPAND_SZ) return false;
            std::string raw(buffer.data(), got);
            raw.erase(raw.find('\0') == std::string::npos ? raw.size() : raw.find('\0'));
            if (type == REG_EXPAND_SZ) {
                DWORD need = ExpandEnvironmentStringsA(raw.c_str(), nullptr, 0);
                if (need == 0) return false;
                std::vector<char> expanded(need + 1, '\0');
                if (ExpandEnvironmentStringsA(raw.c_str(), expanded.data(), need + 1) == 0) return false;
                raw = expanded.data();
            }
            value = raw;
            return true;
        }
        size = got; // ERROR_MORE_DATA: the value grew in between; try again
    }
    return false;
}

// Starts the browser's program from its file-type command. 0 when the
// command key cannot be opened, 1 otherwise.
int StartFromCommand(const peekhost::BrowserRow& row, const std::string& path)
{
    HKEY key = nullptr;
    if (RegOpenKeyExA(HKEY_CLASSES_ROOT, row.commandKey, 0, KEY_READ, &key) != ERROR_SUCCESS) return 0;
    std::string command;
    if (ReadDefaultValue(key, command)) {
        std::string program = peekhost::CutCommand(command);
        std::string parameters = peekhost::QuoteWindowsArgument(path);
        ShellExecuteA(GetDesktopWindow(), nullptr, program.c_str(), parameters.c_str(), nullptr, SW_SHOWNORMAL);
    }
    RegCloseKey(key);
    return 1;
}

} // namespace

extern "C" int __cdecl PreviewInBrowser(int browser, const char* path)
{
    const peekhost::BrowserRow* row = peekhost::FindBrowser(browser);
    if (!row) return 0;
    std::string address = path ? path : "";

    DWORD instance = 0;
    if (DdeInitializeA(&instance, AnswerNothing, 0, 0) != DMLERR_NO_ERROR) return 1;

    int result = 1;
    HSZ service = DdeCreateStringHandleA(instance, row->ddeService, CP_WINANSI);
    HSZ topic = DdeCreateStringHandleA(instance, peekhost::kActivateTopic, CP_WINANSI);
    HCONV conversation = service && topic ? DdeConnect(instance, service, topic, nullptr) : nullptr;
    if (conversation) {
        Request(instance, conversation, peekhost::ActivateItem());
        DdeDisconnect(conversation);
        DdeFreeStringHandle(instance, topic);
        topic = DdeCreateStringHandleA(instance, peekhost::kOpenUrlTopic, CP_WINANSI);
        conversation = topic ? DdeConnect(instance, service, topic, nullptr) : nullptr;
        if (conversation) {
            bool sent = Request(instance, conversation, peekhost::OpenUrlItem(address));
            DdeDisconnect(conversation);
            // An item too long for a DDE string handle cannot be sent: the
            // browser's program is started with the path instead, and hands
            // it to its running window.
            if (!sent) result = StartFromCommand(*row, address);
        }
    } else {
        result = StartFromCommand(*row, address);
    }
    if (topic) DdeFreeStringHandle(instance, topic);
    if (service) DdeFreeStringHandle(instance, service);
    DdeUninitialize(instance);
    return result;
}

extern "C" int __cdecl PreviewInDefaultBrowser(const char* path)
{
    HINSTANCE r = ShellExecuteA(GetDesktopWindow(), "open", path ? path : "", nullptr, nullptr, SW_SHOWNORMAL);
    return static_cast<int>(reinterpret_cast<INT_PTR>(r));
}
