#include "platform/FileNames.h"

// Windows names are UTF-16 in the system and UTF-8 in the program.
void UseFileSystemNames() {}

wxString WxPath(const std::string& path) { return wxString::FromUTF8(path); }

std::string PathBytes(const wxString& path) { return path.utf8_string(); }
