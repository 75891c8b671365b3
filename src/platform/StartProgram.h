#pragma once
#include <string>

// Starts a command line (a program and its arguments, as the user typed it)
// and returns at once, without waiting for the program. False when it could
// not be started: an empty line, a program that does not exist or may not be
// run. On Windows the system takes the line whole; elsewhere it is split into
// the program and its arguments (double quotes group, a backslash inside
// quotes escapes a quote or a backslash) and started without a shell.
bool StartCommandLine(const std::string& commandLine);

// The characters that end a folder in a command line's program path: the
// backslash on Windows, either slash elsewhere.
const char* CommandLinePathSeparators();
