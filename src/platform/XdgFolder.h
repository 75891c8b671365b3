#pragma once
// Linux and other XDG desktops only.
#include <cstdlib>
#include <string>

// An XDG base folder: the variable when it holds an absolute path, else the
// given folder under the home folder.
inline std::string XdgFolder(const char* variable, const char* underHome)
{
    const char* v = std::getenv(variable);
    if (v && *v == '/') return v;
    const char* home = std::getenv("HOME");
    return std::string(home ? home : "") + "/" + underHome;
}
