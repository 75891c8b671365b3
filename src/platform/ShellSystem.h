#pragma once
#include <string>

// The system's own "open" action (Shell_win.cpp, Shell_posix.cpp): above 32
// when it opened the file, 2 when the file or the opener was not found, and
// another value of 32 or less when there is no program to open it with.
long SystemShellOpen(const std::string& name);
