#include "platform/Trash.h"

#include "platform/FileNames.h"
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/utils.h>

namespace {

std::string HomeFolder()
{
    const char* home = std::getenv("HOME");
    return home ? home : "";
}

std::string HomeTrash()
{
    const char* data = std::getenv("XDG_DATA_HOME");
    std::string base = data && *data ? data : HomeFolder() + "/.local/share";
    return base + "/Trash";
}

bool MakeFolders(const std::string& path)
{
    // Every missing part, private to the user.
    std::string part;
    for (std::size_t i = 0; i <= path.size(); ++i) {
        if (i == path.size() || (path[i] == '/' && i > 0)) {
            part = path.substr(0, i);
            if (mkdir(part.c_str(), 0700) != 0 && errno != EEXIST) return false;
        }
    }
    struct stat st;
    return stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// The path with every byte but the unreserved ones and "/" written as %XX.
std::string Escaped(const std::string& path)
{
    static const char hex[] = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : path) {
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
            c == '.' || c == '~' || c == '/') {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

std::string AbsolutePath(const std::string& path)
{
    wxFileName f(WxPath(path));
    f.MakeAbsolute();
    return PathBytes(f.GetFullPath());
}

// The mount point of the file system that holds `path`: the highest folder
// above it on the same device.
std::string TopFolder(const std::string& path, dev_t device)
{
    std::string top = path;
    while (true) {
        const std::size_t slash = top.rfind('/');
        if (slash == std::string::npos) return "/";
        const std::string parent = slash == 0 ? "/" : top.substr(0, slash);
        struct stat st;
        if (stat(parent.c_str(), &st) != 0 || st.st_dev != device) return top;
        if (parent == "/") return "/";
        top = parent;
    }
}

// The trash folder for a file on another file system than the home trash.
std::string TopTrash(const std::string& top)
{
    const std::string base = top == "/" ? "" : top;
    const std::string uid = std::to_string(getuid());
    // $topdir/.Trash is used only when it is a real folder with the sticky bit.
    const std::string shared = base + "/.Trash";
    struct stat st;
    if (lstat(shared.c_str(), &st) == 0 && S_ISDIR(st.st_mode) && (st.st_mode & S_ISVTX)) {
        const std::string mine = shared + "/" + uid;
        if (MakeFolders(mine)) return mine;
    }
    const std::string own = base + "/.Trash-" + uid;
    if (mkdir(own.c_str(), 0700) == 0 || errno == EEXIST) {
        if (lstat(own.c_str(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == getuid()) return own;
    }
    return "";
}

std::string DeletionDate()
{
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y-%m-%dT%H:%M:%S", &local);
    return buf;
}

} // namespace

bool MoveToXdgTrash(const std::string& rawPath, std::string& error, std::string* trashedAs)
{
    const std::string path = AbsolutePath(rawPath);
    struct stat file;
    if (lstat(path.c_str(), &file) != 0) {
        error = std::strerror(errno);
        return false;
    }
    std::string trash = HomeTrash();
    bool home = true;
    struct stat trashStat;
    MakeFolders(trash);
    if (stat(trash.c_str(), &trashStat) != 0 || trashStat.st_dev != file.st_dev) {
        trash = TopTrash(TopFolder(path, file.st_dev));
        home = false;
        if (trash.empty()) {
            error = "there is no trash on the file's file system";
            return false;
        }
    }
    if (!MakeFolders(trash + "/files") || !MakeFolders(trash + "/info")) {
        error = "the trash folder cannot be made: " + std::string(std::strerror(errno));
        return false;
    }
    // The trashed file's name must be free in both folders; the info file,
    // made exclusively, reserves it.
    const std::string name = path.substr(path.rfind('/') + 1);
    std::string chosen;
    std::string info;
    int fd = -1;
    for (int n = 1; n < 10000 && fd < 0; ++n) {
        chosen = n == 1 ? name : name + "." + std::to_string(n);
        info = trash + "/info/" + chosen + ".trashinfo";
        fd = open(info.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0600);
        if (fd < 0 && errno != EEXIST) {
            error = std::strerror(errno);
            return false;
        }
        if (fd >= 0) {
            struct stat st;
            if (lstat((trash + "/files/" + chosen).c_str(), &st) == 0) {
                close(fd);
                unlink(info.c_str());
                fd = -1;
            }
        }
    }
    if (fd < 0) {
        error = "no free name in the trash";
        return false;
    }
    // Files in a trash at the top of their file system keep their path
    // relative to that top.
    std::string recorded = path;
    if (!home) {
        const std::string top = trash.substr(0, trash.rfind("/.Trash"));
        if (!top.empty() && path.compare(0, top.size() + 1, top + "/") == 0)
            recorded = path.substr(top.size() + 1);
        else if (top.empty())
            recorded = path.substr(1);
    }
    const std::string text = "[Trash Info]\nPath=" + Escaped(recorded) + "\nDeletionDate=" + DeletionDate() + "\n";
    const bool written = write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
    const bool closed = close(fd) == 0;
    if (!written || !closed) {
        error = "the trash information cannot be written";
        unlink(info.c_str());
        return false;
    }
    if (rename(path.c_str(), (trash + "/files/" + chosen).c_str()) != 0) {
        error = std::strerror(errno);
        unlink(info.c_str());
        return false;
    }
    if (trashedAs) *trashedAs = trash + "/files/" + chosen;
    return true;
}

bool MoveToTrash(const std::string& path, std::string& error)
{
    // gio knows the desktop's own rules and tells the file managers.
    wxPathList paths;
    paths.AddEnvList("PATH");
    const wxString tool = paths.FindAbsoluteValidPath("gio");
    if (!tool.empty()) {
        // Started and waited for here rather than by wxExecute, which installs
        // wx's SIGCHLD handler, and that asserts when two children end at once.
        const std::string program = PathBytes(tool);
        const char* argv[] = {program.c_str(), "trash", "--", path.c_str(), nullptr};
        pid_t pid = 0;
        if (posix_spawn(&pid, argv[0], nullptr, nullptr, const_cast<char* const*>(argv), environ) == 0) {
            int status = 0;
            while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {}
            if (WIFEXITED(status) && WEXITSTATUS(status) == 0) return true;
        }
        // gio may lack a trash for this file system; the rules below may not.
    }
    return MoveToXdgTrash(path, error);
}

std::string TrashName() { return "Trash"; }
