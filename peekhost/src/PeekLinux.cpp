// Linux transport: a browser is its desktop entry, started without a shell
// and detached; the default browser is the desktop's program for HTML files
// (for a file named .html or .htm), else whatever xdg-open picks.
#define PEEKHOST_BUILDING
#include "peekhost.h"
#include "PeekRules.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

extern char** environ;

namespace {

bool ReadFile(const std::string& path, std::string& text)
{
    struct stat st;
    if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream s;
    s << in.rdbuf();
    text = s.str();
    return true;
}

bool IsExecutable(const std::string& path)
{
    struct stat st;
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && ::access(path.c_str(), X_OK) == 0;
}

// Everything the child needs, made before fork: after it only
// async-signal-safe calls are allowed.
struct Launch {
    std::string program;
    std::vector<std::string> args;
    std::vector<char*> argv;
    Launch(std::string p, std::vector<std::string> a) : program(std::move(p)), args(std::move(a))
    {
        for (std::string& s : args) argv.push_back(&s[0]);
        argv.push_back(nullptr);
    }
};

// In a child: a clean start for the program, then exec. Never returns.
[[noreturn]] void ExecClean(const Launch& launch, int keepFd)
{
    sigset_t none;
    sigemptyset(&none);
    sigprocmask(SIG_SETMASK, &none, nullptr);
    for (int s = 1; s < NSIG; ++s) signal(s, SIG_DFL);
    int null = open("/dev/null", O_RDWR);
    if (null >= 0) {
        dup2(null, 0);
        dup2(null, 1);
        dup2(null, 2);
    }
    long maxFd = sysconf(_SC_OPEN_MAX);
    if (maxFd < 0 || maxFd > 65536) maxFd = 65536;
    for (int fd = 3; fd < maxFd; ++fd)
        if (fd != keepFd) close(fd);
    execve(launch.program.c_str(), launch.argv.data(), environ);
    _exit(127);
}

// Starts the program in a session of its own, not a child of the caller,
// so that it outlives the call and leaves no zombie behind.
bool StartDetached(const Launch& launch)
{
    pid_t first = fork();
    if (first < 0) return false;
    if (first == 0) {
        setsid();
        pid_t second = fork();
        if (second == 0) ExecClean(launch, -1);
        _exit(second < 0 ? 1 : 0);
    }
    int status = 0;
    while (waitpid(first, &status, 0) < 0 && errno == EINTR) {}
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

long long NowMs()
{
    timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return ts.tv_sec * 1000LL + ts.tv_nsec / 1000000;
}

// Runs the opener detached and waits up to `waitMs` for its exit status, which
// a detached helper process passes back through a pipe.
peekhost::OpenerExit RunOpener(const Launch& launch, int waitMs, int& status)
{
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0) return peekhost::OpenerExit::NotStarted;
    pid_t first = fork();
    if (first < 0) {
        close(fds[0]);
        close(fds[1]);
        return peekhost::OpenerExit::NotStarted;
    }
    if (first == 0) {
        close(fds[0]);
        setsid();
        pid_t watcher = fork();
        if (watcher != 0) _exit(watcher < 0 ? 1 : 0);
        // The watcher: starts the opener and reports how it ended.
        signal(SIGPIPE, SIG_IGN);
        pid_t opener = fork();
        if (opener == 0) ExecClean(launch, -1);
        int report[2] = {2, 0}; // 2: not started
        if (opener > 0) {
            int st = 0;
            while (waitpid(opener, &st, 0) < 0 && errno == EINTR) {}
            if (WIFEXITED(st) && WEXITSTATUS(st) == 127)
                report[0] = 2;
            else if (WIFEXITED(st)) {
                report[0] = 0;
                report[1] = WEXITSTATUS(st);
            } else
                report[0] = 1;
        }
        ssize_t w = write(fds[1], report, sizeof report);
        (void)w;
        _exit(0);
    }
    close(fds[1]);
    int st = 0;
    while (waitpid(first, &st, 0) < 0 && errno == EINTR) {}
    peekhost::OpenerExit how = peekhost::OpenerExit::StillRunning;
    int report[2];
    std::size_t got = 0;
    long long deadline = NowMs() + waitMs;
    while (got < sizeof report) {
        long long left = deadline - NowMs();
        if (left <= 0) break;
        pollfd p{fds[0], POLLIN, 0};
        int r = poll(&p, 1, static_cast<int>(left));
        if (r < 0 && errno == EINTR) continue;
        if (r <= 0) break;
        ssize_t n = read(fds[0], reinterpret_cast<char*>(report) + got, sizeof report - got);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            how = peekhost::OpenerExit::NotStarted; // the watcher ended without a word
            break;
        }
        got += static_cast<std::size_t>(n);
    }
    close(fds[0]);
    if (got == sizeof report) {
        how = report[0] == 0   ? peekhost::OpenerExit::Exited
              : report[0] == 1 ? peekhost::OpenerExit::Killed
                               : peekhost::OpenerExit::NotStarted;
        status = report[1];
    }
    return how;
}

} // namespace

extern "C" int PreviewInBrowser(int browser, const char* path)
{
    const peekhost::BrowserRow* row = peekhost::FindBrowser(browser);
    if (!row) return 0;
    std::string address = path ? path : "";
    std::vector<std::string> folders =
        peekhost::DesktopEntryFolders(std::getenv("XDG_DATA_HOME"), std::getenv("XDG_DATA_DIRS"), std::getenv("HOME"));
    peekhost::DesktopEntry entry;
    std::string found = peekhost::FindDesktopEntry(folders, row->desktopEntries, ReadFile, entry);
    if (found.empty()) return 0;

    // The browser is installed from here on: whatever fails now, the result is 1.
    std::vector<std::string> argv;
    if (!entry.hasExec || !peekhost::SplitExec(entry.exec, address, argv)) return 1;
    std::string program = peekhost::ResolveProgram(argv[0], std::getenv("PATH"), IsExecutable);
    if (program.empty()) return 1;
    Launch launch(program, argv);
    StartDetached(launch);
    return 1;
}

namespace {

// Whether the name ends with ".html" or ".htm", in any letter case.
bool NamedAsHtml(const std::string& path)
{
    std::string tail;
    for (std::size_t i = path.size() > 5 ? path.size() - 5 : 0; i < path.size(); ++i)
        tail += static_cast<char>(path[i] >= 'A' && path[i] <= 'Z' ? path[i] + 32 : path[i]);
    return tail == ".html" || tail.substr(tail.size() > 4 ? tail.size() - 4 : 0) == ".htm";
}

// The desktop entry of the program the desktop opens text/html with, as
// xdg-mime names it; "" when it names none.
std::string HtmlHandler()
{
    if (peekhost::ResolveProgram("xdg-mime", std::getenv("PATH"), IsExecutable).empty()) return std::string();
    FILE* p = ::popen("xdg-mime query default text/html 2>/dev/null", "r");
    if (!p) return std::string();
    char buf[512];
    std::string out;
    while (std::fgets(buf, sizeof buf, p)) out += buf;
    ::pclose(p);
    while (!out.empty() && (out.back() == '\n' || out.back() == '\r' || out.back() == ' ')) out.pop_back();
    if (out.find('\n') != std::string::npos || out.find('/') != std::string::npos) return std::string();
    return out;
}

// Opens a local HTML file with the desktop's program for text/html, chosen
// by the file's name: xdg-open would look into the file, and a page that
// starts like plain text would open in a text editor. False when the
// desktop names no program for HTML files, or its entry cannot start.
bool OpenWithHtmlHandler(const std::string& path)
{
    struct stat st;
    if (!NamedAsHtml(path) || ::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
    const std::string id = HtmlHandler();
    if (id.empty()) return false;
    std::vector<std::string> folders =
        peekhost::DesktopEntryFolders(std::getenv("XDG_DATA_HOME"), std::getenv("XDG_DATA_DIRS"), std::getenv("HOME"));
    peekhost::DesktopEntry entry;
    if (peekhost::FindDesktopEntry(folders, {id}, ReadFile, entry).empty() || !entry.hasExec) return false;
    std::vector<std::string> argv;
    if (!peekhost::SplitExec(entry.exec, path, argv)) return false;
    const std::string program = peekhost::ResolveProgram(argv[0], std::getenv("PATH"), IsExecutable);
    if (program.empty()) return false;
    return StartDetached(Launch(program, argv));
}

} // namespace

extern "C" int PreviewInDefaultBrowser(const char* path)
{
    if (path && OpenWithHtmlHandler(path)) return peekhost::OpenResultFromOpener(peekhost::OpenerExit::Exited, 0);
    std::string program = peekhost::ResolveProgram("xdg-open", std::getenv("PATH"), IsExecutable);
    if (program.empty()) return peekhost::OpenResultFromOpener(peekhost::OpenerExit::NotStarted, 0);
    Launch launch(program, {"xdg-open", path ? path : ""});
    int status = 0;
    // xdg-open reports its own failures at once; one still running after a
    // moment has started the browser (without a desktop it waits for it).
    peekhost::OpenerExit how = RunOpener(launch, 1500, status);
    return peekhost::OpenResultFromOpener(how, status);
}
