#include "platform/StartProgram.h"

#include <string>
#include <vector>

#include <windows.h>

#include "platform/WinText.h"

bool StartCommandLine(const std::string& commandLine)
{
    if (commandLine.find_first_not_of(" \t") == std::string::npos) return false;
    // The system parses the line itself, as it always has for this command:
    // it is handed over exactly as typed, shown normally. A failure is the
    // caller's to report, in its own words.
    const std::wstring wide = Wide(commandLine);
    // The system takes at most 32,767 characters (Wine takes more, which a
    // Windows user's system would refuse).
    if (wide.size() > 32767) return false;
    std::vector<wchar_t> line(wide.begin(), wide.end());
    line.push_back(L'\0');
    STARTUPINFOW startup = {};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESHOWWINDOW;
    startup.wShowWindow = SW_SHOWNORMAL;
    PROCESS_INFORMATION process = {};
    if (!CreateProcessW(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process))
        return false;
    // Nothing waits for the program.
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return true;
}

const char* CommandLinePathSeparators() { return "\\"; }
