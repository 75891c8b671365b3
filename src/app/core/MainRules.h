#pragma once
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

// Rules of the main window that decide from text alone.

// Characters that end a folder in a path on this system. Windows takes '/'
// between folders as well as the backslash.
#ifdef _WIN32
inline constexpr const char* kPathSeparators = "\\/:";
inline constexpr char kPathSeparator = '\\';
#else
inline constexpr const char* kPathSeparators = "/";
inline constexpr char kPathSeparator = '/';
#endif

// The file-name part: the text after the last of `separators`.
std::string FileNamePart(const std::string& path, const char* separators = kPathSeparators);

// The window caption for a document name or path.
std::string DocumentCaption(const std::string& nameOrPath);

// The document's file name as shown in a caption: after the last path
// separator (the whole caption when there is none) and before the last " - ".
std::string DocumentNameFromCaption(const std::string& caption);

// "1,234,567 Bytes": the status bar's text for a document length.
std::string FormatByteCount(std::size_t length);

// The document path named by the command line: up to four parameters joined
// by blanks, the first trimmed; a relative path is taken from `workingDir`.
// Empty when no path was given.
std::string JoinCommandLine(const std::vector<std::string>& params, const std::string& workingDir);

// Whether a command-line path needs the working directory in front of it.
bool IsRelativePath(const std::string& path);

// Status bar panel widths for a status bar `clientWidth` pixels wide. The
// clock's panel is 120 pixels, or `clockWidth` where its text needs more (a
// long date, a wide font, a size grip beside it); the first panel takes the
// rest.
struct TStatusWidths {
    int panel[5];
};
TStatusWidths StatusPanelWidths(int clientWidth, int clockWidth = 0);

// A menu item's label cut to a readable length: at most kMenuLabelLength
// characters (UTF-8 code points), a longer text its first ones and "...".
// The entry behind the item stays whole.
inline constexpr std::size_t kMenuLabelLength = 60;
std::string ShortMenuLabel(std::string_view text);

// The program's own options, read before the window system starts.
struct TProgramArguments {
    enum class TAction { Run, Help, Version, Error } action = TAction::Run;
    std::vector<std::string> files; // the rest, as the system gave them (bytes)
    std::string message;            // for Help, Version and Error: what to print
};
// "--help" and "--version" print and exit; "--" ends the options; any other
// argument that starts with "-" is a file when `exists` says so, else an
// unknown option.
TProgramArguments ReadProgramArguments(const std::vector<std::string>& args,
                                       const std::function<bool(const std::string&)>& exists,
                                       const std::string& version);
