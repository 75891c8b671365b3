#pragma once
#include <string>

// The full file name of the running program.
std::string ProgramFilePath();

// The folder for the files the program keeps beside itself (err.txt, the
// snippet files, quick.html): the program's folder when it is writable, else
// the user's data folder. Ends with a path separator.
std::string ProgramDataFolder();

// Tests point the data folder somewhere of their own.
void SetProgramDataFolder(const std::string& folder);

// The folder of the shipped resources (welcome page, help, icons).
std::string ResourceFolder();
