// Calls peekhost.dll the way a program does that loads it by name:
//   Driver browser N PATH   prints "result R" of PreviewInBrowser(N, PATH)
//   Driver default PATH     prints "result R" of PreviewInDefaultBrowser(PATH)
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

typedef int(__cdecl* PreviewInBrowserFn)(int, const char*);
typedef int(__cdecl* PreviewInDefaultBrowserFn)(const char*);

int main(int argc, char** argv)
{
    HMODULE dll = LoadLibraryA("peekhost.dll");
    if (!dll) {
        std::printf("LoadLibrary failed: %lu\n", GetLastError());
        return 2;
    }
    // Through a plain function pointer type: FARPROC's own type has no
    // arguments, and a direct cast between the two draws a warning.
    PreviewInBrowserFn inBrowser =
        reinterpret_cast<PreviewInBrowserFn>(reinterpret_cast<void (*)()>(GetProcAddress(dll, "PreviewInBrowser")));
    PreviewInDefaultBrowserFn inDefault = reinterpret_cast<PreviewInDefaultBrowserFn>(
        reinterpret_cast<void (*)()>(GetProcAddress(dll, "PreviewInDefaultBrowser")));
    if (!inBrowser || !inDefault) {
        std::printf("GetProcAddress failed\n");
        return 2;
    }
    int result;
    if (argc == 4 && std::strcmp(argv[1], "browser") == 0)
        result = inBrowser(std::atoi(argv[2]), argv[3]);
    else if (argc == 3 && std::strcmp(argv[1], "default") == 0)
        result = inDefault(argv[2]);
    else {
        std::printf("usage: Driver browser N PATH | Driver default PATH\n");
        return 2;
    }
    std::printf("result %d\n", result);
    std::fflush(stdout);
    FreeLibrary(dll);
    return 0;
}
