#pragma once
#include <string>

#include <wx/string.h>

// File names between the program's own strings and wxWidgets'. The program
// keeps a path as the file system's bytes (on Linux any bytes but "/" and
// NUL, not always UTF-8; on Windows UTF-8) and hands those bytes to every
// system call; shown, a byte that is not UTF-8 becomes U+FFFD (Wx()).

// At start: wxWidgets' own file name conversions keep every byte (on Linux
// a byte that is not UTF-8 travels as a private-use character and comes
// back as itself), so that names from the file dialogs, the folder list and
// drops reach the file system unchanged.
void UseFileSystemNames();

// A path for wxWidgets' file calls and controls, and back.
wxString WxPath(const std::string& path);
std::string PathBytes(const wxString& path);
