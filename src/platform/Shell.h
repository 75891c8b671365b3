#pragma once
#include <functional>
#include <string>

// Asks the desktop to open a file, folder or address with its "open"
// action. Returns the shell's result code: above 32 means success.
long ShellOpen(const std::string& name);

// Tests replace the desktop's opener to see what would be opened.
void SetShellOpenHandler(std::function<long(const std::string&)> handler);
