#pragma once
#include <cstddef>
#include <string_view>

// The main window's command ids of the tag editing commands, looked up by
// the handler names of the text core's tables (FormatCommands, FixedSnippets,
// SpecialChars). Menu items, tool buttons and shortcuts share these ids.

// The id of the command whose handler is `handler` ("FormatBoldClick");
// 0 when the window has no such command.
int TagCommandId(std::string_view handler);

// The id of the hidden closing-tag item at `index` of ClosingTagCommands();
// 0 when the hidden id range has no room for it.
int ClosingTagCommandId(std::size_t index);

// A shortcut such as "Ctrl+Shift+B" or "Alt+Shift+1" as accelerator flags
// (wxACCEL_*) and a key code (upper-case letter or digit). False for a
// shortcut without a single letter or digit key ("Shift+F7", "").
bool ParseLetterShortcut(std::string_view shortcut, int& flags, int& keyCode);
