#pragma once
#include <string>

// The full file name of the running program.
std::string ProgramFilePath();

// The folder for the files the program keeps beside itself (err.txt, the
// snippet files, quick.html): the program's folder when it is writable (on
// Linux only for a copy the user owns outside the system's prefixes /usr,
// /opt, ...; on Windows not under Program Files), else the user's data
// folder ($XDG_DATA_HOME/quillet, %APPDATA%\Quillet). Ends with a path
// separator.
std::string ProgramDataFolder();
// The same for a program in `programFolder`.
std::string DataFolderForProgramIn(const std::string& programFolder);
// Whether a program in `programFolder` keeps its files there.
bool KeepsFilesBeside(const std::string& programFolder);

// Tests point the data folder somewhere of their own.
void SetProgramDataFolder(const std::string& folder);

// The folder of the shipped resources (welcome page, help, icons).
std::string ResourceFolder();
