#pragma once
#include <string>

// The system's own "open" action (Shell_win.cpp, Shell_posix.cpp): above 32
// when it started, 2 when the file or its program was not found.
long SystemShellOpen(const std::string& name);
