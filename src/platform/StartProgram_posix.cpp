#include "platform/StartProgram.h"

#include <cstdlib>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

#include <wx/utils.h>

#include "tools/UserTools.h"

namespace {

bool IsRunnableFile(const std::string& path)
{
    struct stat st;
    return stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && access(path.c_str(), X_OK) == 0;
}

// The file a program name stands for: itself when it names a folder, else
// the first runnable match along PATH; "" when there is none. The child
// could not report a failed start, so it is found before starting.
std::string FindProgram(const std::string& program)
{
    if (program.empty()) return std::string();
    if (program.find('/') != std::string::npos) return IsRunnableFile(program) ? program : std::string();
    const char* path = std::getenv("PATH");
    std::string dirs = path && *path ? path : "/usr/local/bin:/usr/bin:/bin";
    std::size_t start = 0;
    while (start <= dirs.size()) {
        std::size_t colon = dirs.find(':', start);
        if (colon == std::string::npos) colon = dirs.size();
        std::string dir = dirs.substr(start, colon - start);
        if (dir.empty()) dir = ".";
        const std::string candidate = dir + "/" + program;
        if (IsRunnableFile(candidate)) return candidate;
        start = colon + 1;
    }
    return std::string();
}

} // namespace

bool StartCommandLine(const std::string& commandLine)
{
    std::vector<std::string> words = SplitCommandLine(commandLine);
    if (words.empty()) return false;
    const std::string program = FindProgram(words.front());
    if (program.empty()) return false;
    words.front() = program;

    std::vector<const char*> argv;
    for (const std::string& w : words) argv.push_back(w.c_str());
    argv.push_back(nullptr);
    return wxExecute(argv.data(), wxEXEC_ASYNC) != 0;
}

const char* CommandLinePathSeparators() { return "\\/"; }
