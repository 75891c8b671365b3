#include "platform/ShellSystem.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <string>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

extern char** environ;

namespace {

// How long the opener may take before it counts as having opened the file:
// without a desktop environment xdg-open runs the program itself and waits
// for it to end. Its own failures (no such file, no program for the type)
// come back within milliseconds, so the window never waits long for a
// success.
constexpr int kOpenerWaitMs = 1500;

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

long long NowMs()
{
    timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return ts.tv_sec * 1000LL + ts.tv_nsec / 1000000;
}

} // namespace

// xdg-open, started without a shell in a session of its own, by a watcher
// process that passes its exit status back through a pipe. The watcher is
// no child of ours, so nothing is left to reap when we stop waiting.
long SystemShellOpen(const std::string& name)
{
    const long kOpened = 42, kNotFound = 2, kNoProgram = 31;
    std::string opener = FindOnPath("xdg-open");
    if (opener.empty()) return kNotFound;
    std::string arg0 = "xdg-open", arg1 = name;
    char* argv[] = {arg0.data(), arg1.data(), nullptr};

    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0) return kNoProgram;
    pid_t first = fork();
    if (first < 0) {
        close(fds[0]);
        close(fds[1]);
        return kNoProgram;
    }
    if (first == 0) {
        // Only async-signal-safe calls from here on.
        setsid();
        if (fork() != 0) _exit(0);
        signal(SIGPIPE, SIG_IGN);
        pid_t child = fork();
        if (child == 0) {
            sigset_t none;
            sigemptyset(&none);
            sigprocmask(SIG_SETMASK, &none, nullptr);
            for (int s = 1; s < NSIG; ++s) signal(s, SIG_DFL);
            int null = open("/dev/null", O_RDWR);
            if (null >= 0) {
                dup2(null, 0);
                dup2(null, 1);
                dup2(null, 2);
                if (null > 2) close(null);
            }
            execve(opener.c_str(), argv, environ);
            _exit(127);
        }
        int report[2] = {-1, 0}; // -1 not started, 0 exited with report[1], 1 killed
        if (child > 0) {
            int st = 0;
            while (waitpid(child, &st, 0) < 0 && errno == EINTR) {
            }
            if (WIFEXITED(st) && WEXITSTATUS(st) != 127) {
                report[0] = 0;
                report[1] = WEXITSTATUS(st);
            } else if (!WIFEXITED(st)) {
                report[0] = 1;
            }
        }
        ssize_t w = write(fds[1], report, sizeof report);
        (void)w;
        _exit(0);
    }
    close(fds[1]);
    int st = 0;
    while (waitpid(first, &st, 0) < 0 && errno == EINTR) {
    }

    int report[2];
    std::size_t got = 0;
    bool ended = false;
    long long deadline = NowMs() + kOpenerWaitMs;
    while (got < sizeof report && !ended) {
        long long left = deadline - NowMs();
        if (left <= 0) break;
        pollfd p{fds[0], POLLIN, 0};
        int r = poll(&p, 1, static_cast<int>(left));
        if (r < 0 && errno == EINTR) continue;
        if (r <= 0) break;
        ssize_t n = read(fds[0], reinterpret_cast<char*>(report) + got, sizeof report - got);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) ended = true;
        else got += static_cast<std::size_t>(n);
    }
    close(fds[0]);
    if (got < sizeof report) return ended ? kNoProgram : kOpened; // still running: it opened it
    if (report[0] != 0) return report[0] < 0 ? kNotFound : kNoProgram;
    if (report[1] == 0) return kOpened;
    return report[1] == 2 ? kNotFound : kNoProgram; // 2: xdg-open found no such file
}
