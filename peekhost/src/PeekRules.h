#pragma once
// The rules peekhost shares between its Windows and Linux transports: the
// browser table, the DDE texts, the cut of a stored command, and the reading
// of a desktop entry's Exec line. Standard C++ only.
#include <functional>
#include <string>
#include <vector>

namespace peekhost {

struct BrowserRow {
    int number;
    const char* windowsName;                 // the browser reached on Windows
    const char* ddeService;                  // its DDE service name
    const char* commandKey;                  // file-type command key under HKEY_CLASSES_ROOT
    const char* linuxName;                   // the browser reached elsewhere
    std::vector<std::string> desktopEntries; // its desktop entries, preferred first
};

// The row of a browser number, or nullptr for a number with no browser.
const BrowserRow* FindBrowser(int number);

extern const char* const kActivateTopic; // "WWW_Activate"
extern const char* const kOpenUrlTopic;  // "WWW_OpenURL"

// Item of the WWW_Activate request: the last active window, flags 0.
std::string ActivateItem();
// Item of the WWW_OpenURL request, at its full length for any path.
std::string OpenUrlItem(const std::string& path);

// The program part of a stored file-type command: cut right after the first
// ".exe" (case-sensitive; a command without one stays whole), and without a
// leading double quote.
std::string CutCommand(const std::string& command);

// `arg` as one argument of a Windows command line: unchanged when it has no
// blank, tab or double quote, otherwise in double quotes with the quotes and
// the backslashes before them escaped as the C runtime reads them.
std::string QuoteWindowsArgument(const std::string& arg);

// What a desktop entry says about starting its program.
struct DesktopEntry {
    bool hasExec = false; // an Exec key in the [Desktop Entry] group
    std::string exec;     // its value, with the string escapes resolved
    bool hidden = false;  // Hidden=true: the entry counts as deleted
};
DesktopEntry ReadDesktopEntry(const std::string& text);

// Splits an Exec value into the program and its arguments, by the quoting
// rules of desktop entries. %f %F %u %U become `address` as one argument (an
// argument that is exactly one of them) or inside the argument that holds
// them; %% is a percent sign; every other field code is dropped, and an
// argument that held only dropped codes goes away. Without any of the four
// codes the address is added as the last argument. Returns false when the
// line is malformed (an open quote, no program).
bool SplitExec(const std::string& exec, const std::string& address, std::vector<std::string>& argv);

// The folders searched for desktop entries, in order: $XDG_DATA_HOME (or
// ~/.local/share) and then each folder of $XDG_DATA_DIRS (or /usr/local/share
// and /usr/share), each followed by "/applications". Relative folders are
// skipped. A null pointer stands for an unset variable.
std::vector<std::string> DesktopEntryFolders(const char* dataHome, const char* dataDirs, const char* home);

// Looks for the first of `names` in `folders`: the folders in order and,
// in each folder, the names in order. An entry marked Hidden hides its name
// in the folders after it. `read` gives a file's text, or false when there is
// no such file. Returns the path found (empty when none) and its entry.
std::string FindDesktopEntry(const std::vector<std::string>& folders, const std::vector<std::string>& names,
                             const std::function<bool(const std::string&, std::string&)>& read, DesktopEntry& entry);

// The program of argv[0]: a name with a slash is used as it stands; a bare
// name is looked up in the folders of `pathVariable` with `isExecutable`.
// Empty when it is not found.
std::string ResolveProgram(const std::string& name, const char* pathVariable,
                           const std::function<bool(const std::string&)>& isExecutable);

// The "open" result for an exit of xdg-open, in the shell's terms: above 32
// for success, the shell's error code otherwise (2 for a file that does not
// exist, 31 for no program to open it with).
enum class OpenerExit { Exited, Killed, NotStarted, StillRunning };
int OpenResultFromOpener(OpenerExit how, int status);

} // namespace peekhost
