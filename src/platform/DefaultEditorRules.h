#pragma once
#include <string>

// Text rules behind "Set Quillet as the default HTML editor".

// Windows: the shell's edit command for HTML files.
//
// Whether `command` runs `programPath`: either the command without its last
// three characters (" %1"), or the command without a trailing quoted "%1" and
// the quotes around the program, equals the program path, both compared
// without regard to ASCII case and surrounding blanks.
bool EditCommandRunsProgram(const std::string& command, const std::string& programPath);
// The edit command written for the program: the quoted path and the quoted
// file argument, so that blanks in either stay inside one argument.
std::string EditCommandFor(const std::string& programPath);
// The command put back when the box is unchecked while the program is the editor.
inline constexpr const char* kPlainEditCommand = "notepad.exe %1";

// Elsewhere: the desktop entry and the user's mimeapps.list.

inline constexpr const char* kDesktopId = "quillet.desktop";
inline constexpr const char* kHtmlMimeType = "text/html";

// Whether the [Added Associations] group of a mimeapps.list text lists
// `desktopId` for `mimeType`.
bool MimeAppsHasAssociation(const std::string& text, const std::string& desktopId,
                            const std::string& mimeType = kHtmlMimeType);
// The text with `desktopId` added at the end of the `mimeType` list of
// [Added Associations]; the group and the key are added when missing. Every
// other line stays as it was; a text that already has it comes back unchanged.
std::string MimeAppsAddAssociation(const std::string& text, const std::string& desktopId,
                                   const std::string& mimeType = kHtmlMimeType);
// The text with `desktopId` taken out of the `mimeType` lists of
// [Added Associations]; a list left empty loses its line, and a group left
// empty loses its header and the blank line before it. Nothing else changes.
std::string MimeAppsRemoveAssociation(const std::string& text, const std::string& desktopId,
                                      const std::string& mimeType = kHtmlMimeType);

// The program path as one argument of a desktop entry's Exec line: quoted,
// with the characters the format reserves escaped.
std::string DesktopExecArgument(const std::string& programPath);
// The whole desktop entry of the program, as complete as the one the package
// installs (name, icon, the same types), marked as written by the program.
std::string DesktopEntryText(const std::string& programPath);
// Whether a desktop entry's text is one DesktopEntryText wrote.
bool IsEntryWrittenByProgram(const std::string& text);
