#pragma once
#include <string>
#include <vector>

// Where spelling finds its dictionaries and keeps the user's own words.
// Linux: the user's dictionaries in $XDG_DATA_HOME/quillet/dictionaries, then
// the system's (/usr/share/hunspell, /usr/share/myspell/dicts); the word list
// $XDG_CONFIG_HOME/quillet/words.txt. Windows: "dictionaries" beside the
// program, then %APPDATA%\Quillet\dictionaries; the word list
// %APPDATA%\Quillet\words.txt.
std::vector<std::string> DictionaryFolders();
std::string PersonalWordListPath();

// The line shown when no dictionary is installed.
std::string NoDictionaryNote();

// Tests point both somewhere of their own (an empty list: the system's).
void SetDictionaryFolders(const std::vector<std::string>& folders);
void SetPersonalWordListPath(const std::string& path);

// The command line's arguments after the program name, in UTF-8 (on
// Windows read again from the wide command line, which holds every name).
std::vector<std::string> CheckCommandArguments(int argc, const char* const* argv);

// On Windows, a program of the window subsystem started from a console has
// no standard output: it is connected to the console it was started from,
// unless it was redirected. Elsewhere nothing to do.
void ConnectCheckOutput();

// Lets the calling thread (the checker's worker) give way to the window's:
// a lower scheduling priority, so that a long check never slows typing on a
// busy machine.
void LowerThreadPriority();
