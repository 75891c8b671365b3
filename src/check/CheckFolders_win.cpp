/*
 * Builds the Windows dictionary and word list paths from the program's own folder and %APPDATA%,
 * converting wide strings to UTF-8 through one helper on the way out. An empty user folder means
 * there is none, and callers must test for that before they append to it.
 */
#include "check/CheckFolders.h"

#include <cstdio>
#include <cstdlib>
#include <windows.h>
#include <shellapi.h>

namespace {
std::string Narrow(const std::wstring& w)
{
    // WideCharToMultiByte fails on a length of 0, so an empty string is answered here. The first
    // call below only measures, the second writes.
    if (w.empty()) return {};
    const int n = WideCharToMultiByte(CP_UTF8, 0, w.data(), static_cast<int>(w.size()), nullptr, 0, nullptr, nullptr);
    std::string s(static_cast<std::size_t>(n), '\0');
    WideCharToMultiByte(CP_UTF8, 0, w.data(), static_cast<int>(w.size()), s.data(), n, nullptr, nullptr);
    return s;
}

std::string UserFolder()
{
    const wchar_t* appData = _wgetenv(L"APPDATA");
    return appData && *appData ? Narrow(appData) + "\\Quillet" : std::string();
}

std::string ProgramFolder()
{
    wchar_t buffer[MAX_PATH * 4];
    const DWORD n = GetModuleFileNameW(nullptr, buffer, static_cast<DWORD>(sizeof buffer / sizeof buffer[0]));
    std::wstring path(buffer, n);
    const std::size_t slash = path.find_last_of(L"\\/");
    return Narrow(slash == std::wstring::npos ? std::wstring() : path.substr(0, slash));
}
} // namespace

std::vector<std::string> SystemDictionaryFolders()
{
    std::vector<std::string> folders{ProgramFolder() + "\\dictionaries"};
    // Without this test a missing %APPDATA% would add "\dictionaries", a folder at the root of the
    // current drive.
    if (!UserFolder().empty()) folders.push_back(UserFolder() + "\\dictionaries");
    return folders;
}

std::string SystemWordListPath() { return UserFolder().empty() ? std::string() : UserFolder() + "\\words.txt"; }

std::string NoDictionaryNote()
{
    return "No spelling dictionary: put a hunspell .dic and .aff file (such as en_US) into " + ProgramFolder() +
           "\\dictionaries";
}

std::vector<std::string> CheckCommandArguments(int argc, const char* const* argv)
{
    int n = 0;
    LPWSTR* wide = CommandLineToArgvW(GetCommandLineW(), &n);
    if (!wide) return std::vector<std::string>(argv + (argc > 0 ? 1 : 0), argv + argc);
    std::vector<std::string> args;
    for (int i = 1; i < n; ++i) args.push_back(Narrow(wide[i]));
    // The array and its strings are one block, so this single call frees both; Narrow has copied
    // the names by then.
    LocalFree(wide);
    return args;
}

void ConnectCheckOutput()
{
    const HANDLE out = GetStdHandle(STD_OUTPUT_HANDLE);
    if (out && out != INVALID_HANDLE_VALUE && GetFileType(out) != FILE_TYPE_UNKNOWN) return; // redirected
    // The C streams must be reopened as well: attaching alone does not point stdout and stderr at
    // the console.
    if (AttachConsole(ATTACH_PARENT_PROCESS)) {
        std::freopen("CONOUT$", "w", stdout);
        std::freopen("CONOUT$", "w", stderr);
    }
}

void LowerThreadPriority() { SetThreadPriority(GetCurrentThread(), THREAD_PRIORITY_BELOW_NORMAL); }
