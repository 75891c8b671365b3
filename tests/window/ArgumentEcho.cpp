// A stand-in for the programs the window tests start (user tools, browsers).
// It writes what it was started with to the file named by the environment
// variable QUILLET_ECHO_TO and ends:
//
//   command <the command line as the system handed it over>   (Windows only)
//   arg <argument>                                           (one a line)
//
// On Windows the arguments are split from the raw command line by
// CommandLineToArgvW, the rules Windows programs go by. The file is written
// under another name first and then renamed, so that a test never reads half
// of it.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#ifdef _WIN32
#include <windows.h>
#include <shellapi.h>

namespace {

std::string Utf8(const wchar_t* text)
{
    const int n = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
    if (n <= 1) return std::string();
    std::string out(static_cast<std::size_t>(n - 1), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text, -1, &out[0], n, nullptr, nullptr);
    return out;
}

} // namespace

int main()
{
    wchar_t target[32768];
    const DWORD length = GetEnvironmentVariableW(L"QUILLET_ECHO_TO", target, 32768);
    if (length == 0 || length >= 32768) return 2;
    const wchar_t* raw = GetCommandLineW();
    std::string report = "command " + Utf8(raw) + "\n";
    int count = 0;
    wchar_t** words = CommandLineToArgvW(raw, &count);
    if (!words) return 3;
    for (int i = 1; i < count; ++i) report += "arg " + Utf8(words[i]) + "\n";
    LocalFree(words);

    const std::wstring path = target;
    const std::wstring part = path + L".part";
    FILE* f = _wfopen(part.c_str(), L"wb");
    if (!f) return 4;
    const bool written = std::fwrite(report.data(), 1, report.size(), f) == report.size();
    if (std::fclose(f) != 0 || !written) return 5;
    return MoveFileExW(part.c_str(), path.c_str(), MOVEFILE_REPLACE_EXISTING) ? 0 : 6;
}

#else

int main(int argc, char** argv)
{
    const char* target = std::getenv("QUILLET_ECHO_TO");
    if (!target || !*target) return 2;
    std::string report;
    for (int i = 1; i < argc; ++i) report += std::string("arg ") + argv[i] + "\n";

    const std::string path = target;
    const std::string part = path + ".part";
    FILE* f = std::fopen(part.c_str(), "wb");
    if (!f) return 4;
    const bool written = std::fwrite(report.data(), 1, report.size(), f) == report.size();
    if (std::fclose(f) != 0 || !written) return 5;
    return std::rename(part.c_str(), path.c_str()) == 0 ? 0 : 6;
}

#endif
