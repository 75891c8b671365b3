#pragma once
#include <string>

// Whether the program is offered as the editor of HTML files, and setting it.
//
// On Windows this is the shell's edit command for HTML files (the unnamed
// value of HKEY_CLASSES_ROOT\htmlfile\Shell\Edit\Command). Elsewhere it is
// the program's desktop entry listed for text/html under [Added Associations]
// in $XDG_CONFIG_HOME/mimeapps.list: file managers then offer "Open With
// Quillet" without it becoming the program that opens web pages.

// Where the association is kept, for messages: a file or a registry key.
std::string DefaultEditorLocation();

bool IsDefaultHtmlEditor(const std::string& programPath);

// On: registers `programPath` (elsewhere: installs a complete
// $XDG_DATA_HOME/applications/quillet.desktop first when neither it nor a
// system entry exists; off removes that entry again).
// Off: takes back only what "on" added; on Windows a command that names
// another editor is left alone. False with the reason when something could
// not be written.
bool SetDefaultHtmlEditor(const std::string& programPath, bool on, std::string& error);

// The desktop entry's file (systems other than Windows): the user's, and
// the one a package installed under $XDG_DATA_DIRS ("" when there is none).
std::string DesktopEntryPath();
std::string SystemDesktopEntryPath();
