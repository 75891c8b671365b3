#include "platform/StartProgram.h"

#include <cerrno>
#include <cstdlib>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/CommandLine.h"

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

// Starts argv[0] detached (a grandchild that init reaps) and tells whether
// the system started it: a failed exec (an argument over the system's
// limit, a file the system cannot run) comes back through a pipe that a
// successful exec closes.
bool StartDetached(const std::vector<const char*>& argv)
{
    int report[2];
    if (pipe2(report, O_CLOEXEC) != 0) return false;
    const pid_t child = fork();
    if (child < 0) {
        close(report[0]);
        close(report[1]);
        return false;
    }
    if (child == 0) {
        // Only async-signal-safe calls from here on.
        close(report[0]);
        const pid_t grandchild = fork();
        if (grandchild != 0) _exit(grandchild < 0 ? 1 : 0);
        setsid();
        execv(argv[0], const_cast<char* const*>(argv.data()));
        const int error = errno;
        ssize_t ignored = write(report[1], &error, sizeof error);
        (void)ignored;
        _exit(127);
    }
    close(report[1]);
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {}
    int error = 0;
    ssize_t got;
    do {
        got = read(report[0], &error, sizeof error);
    } while (got < 0 && errno == EINTR);
    close(report[0]);
    const bool forked = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return forked && got == 0;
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
    return StartDetached(argv);
}

const char* CommandLinePathSeparators() { return "\\/"; }
