#include "platform/ShellSystem.h"

#include <cstdlib>
#include <string>

#include <unistd.h>

#include "peekhost.h"

namespace {

std::string FindOnPath(const char* program)
{
    const char* path = std::getenv("PATH");
    std::string list = path ? path : "/usr/local/bin:/usr/bin:/bin";
    std::string::size_type pos = 0;
    while (pos <= list.size()) {
        std::string::size_type end = list.find(':', pos);
        if (end == std::string::npos) end = list.size();
        std::string dir = list.substr(pos, end - pos);
        pos = end + 1;
        if (dir.empty()) continue;
        std::string candidate = dir + "/" + program;
        if (access(candidate.c_str(), X_OK) == 0) return candidate;
    }
    return "";
}

} // namespace

// The desktop's "open" action is the preview library's: it starts xdg-open
// detached, in a session of its own, and waits a moment (1.5 s) for its exit,
// since its own failures (no such file, no program for the type) come back
// at once and one still running has opened the file. Without an opener at
// all the answer is "not found", as ShellExecute gives for a missing program.
long SystemShellOpen(const std::string& name)
{
    const long kNotFound = 2;
    if (FindOnPath("xdg-open").empty()) return kNotFound;
    return PreviewInDefaultBrowser(name.c_str());
}
