// A stand-in browser for the tests under Wine.
//
//   FakeBrowser serve LOG READY STOP [refuse-openurl|hang]
//     a DDE server for "NETSCAPE" and "iexplore" with the topics WWW_Activate
//     and WWW_OpenURL; writes "request SERVICE|TOPIC|ITEM" to LOG for every
//     request, writes READY once it is registered, and ends when STOP exists
//     (or after two minutes). With refuse-openurl it refuses the WWW_OpenURL
//     conversation. With hang it stops answering at the first request: it
//     writes "hanging" to LOG, sleeps 20 seconds, then writes "woke".
//   FakeBrowser ARGS...
//     started as a browser: appends "start" lines to the file named by the
//     environment variable FAKEBROWSER_LOG: the whole command line, then each
//     argument.
#include <windows.h>
#include <ddeml.h>

#include <cstdio>
#include <cstring>
#include <map>
#include <string>

namespace {

DWORD instance = 0;
std::string logPath;
bool refuseOpenUrl = false;
bool hang = false;
std::map<HCONV, std::string> services;

std::string Text(HSZ h)
{
    char buffer[1024] = "";
    DdeQueryStringA(instance, h, buffer, sizeof buffer, CP_WINANSI);
    return buffer;
}

void Log(const std::string& path, const std::string& line)
{
    FILE* f = std::fopen(path.c_str(), "ab");
    if (!f) return;
    std::fprintf(f, "%s\n", line.c_str());
    std::fclose(f);
}

HDDEDATA CALLBACK Serve(UINT type, UINT format, HCONV conv, HSZ hsz1, HSZ hsz2, HDDEDATA, ULONG_PTR, ULONG_PTR)
{
    switch (type) {
    case XTYP_CONNECT: {
        std::string topic = Text(hsz1);
        if (lstrcmpiA(topic.c_str(), "WWW_Activate") == 0) return reinterpret_cast<HDDEDATA>(TRUE);
        if (lstrcmpiA(topic.c_str(), "WWW_OpenURL") == 0 && !refuseOpenUrl) return reinterpret_cast<HDDEDATA>(TRUE);
        return nullptr;
    }
    case XTYP_CONNECT_CONFIRM: services[conv] = Text(hsz2); return nullptr;
    case XTYP_DISCONNECT: services.erase(conv); return nullptr;
    case XTYP_REQUEST: {
        Log(logPath, "request " + services[conv] + "|" + Text(hsz1) + "|" + Text(hsz2));
        if (hang) {
            Log(logPath, "hanging");
            Sleep(20000);
            Log(logPath, "woke");
        }
        const char reply[] = "4294967295";
        return DdeCreateDataHandle(instance, (LPBYTE)reply, sizeof reply, 0, hsz2, format, 0);
    }
    default: return nullptr;
    }
}

int RunServer(const std::string& ready, const std::string& stop)
{
    if (DdeInitializeA(&instance, Serve, APPCLASS_STANDARD | CBF_SKIP_REGISTRATIONS | CBF_SKIP_UNREGISTRATIONS, 0) !=
        DMLERR_NO_ERROR)
        return 2;
    HSZ netscape = DdeCreateStringHandleA(instance, "NETSCAPE", CP_WINANSI);
    HSZ iexplore = DdeCreateStringHandleA(instance, "iexplore", CP_WINANSI);
    if (!DdeNameService(instance, netscape, nullptr, DNS_REGISTER) ||
        !DdeNameService(instance, iexplore, nullptr, DNS_REGISTER))
        return 3;
    Log(ready, "ready");
    SetTimer(nullptr, 0, 100, nullptr);
    DWORD started = GetTickCount();
    MSG msg;
    while (GetMessageA(&msg, nullptr, 0, 0) > 0) {
        if (msg.message == WM_TIMER && msg.hwnd == nullptr) {
            if (GetFileAttributesA(stop.c_str()) != INVALID_FILE_ATTRIBUTES) break;
            if (GetTickCount() - started > 120000) break;
        }
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
    DdeNameService(instance, nullptr, nullptr, DNS_UNREGISTER);
    DdeFreeStringHandle(instance, netscape);
    DdeFreeStringHandle(instance, iexplore);
    DdeUninitialize(instance);
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc >= 5 && std::strcmp(argv[1], "serve") == 0) {
        logPath = argv[2];
        refuseOpenUrl = argc >= 6 && std::strcmp(argv[5], "refuse-openurl") == 0;
        hang = argc >= 6 && std::strcmp(argv[5], "hang") == 0;
        return RunServer(argv[3], argv[4]);
    }
    const char* log = std::getenv("FAKEBROWSER_LOG");
    if (!log) return 1;
    std::string lines = std::string("start command ") + GetCommandLineA();
    for (int i = 1; i < argc; ++i) lines += std::string("\nstart arg ") + argv[i];
    Log(log, lines);
    return 0;
}
