/*
 * Prepares a private folder for recovery copies on POSIX systems and does the file work around it:
 * locking, listing, stamping, renaming and removing. The folder comes from a process-wide override
 * when one is set, otherwise from the environment or the password database, and is handed out only
 * after its owner and mode were checked. A lock is a flock on an open descriptor, so it ends with
 * the TFileLock object or with the process.
 */
#include "platform/RecoveryStore.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <dirent.h>
#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

namespace {

std::string& Override()
{
    static std::string folder;
    return folder;
}

// Makes every prefix that ends before a slash in turn: "/a/b" makes "/a", then "/a/b". EEXIST also
// comes back for a plain file, so the closing stat checks that the whole path is a folder.
bool MakeFolders(const std::string& path)
{
    std::string part;
    for (std::size_t i = 0; i <= path.size(); ++i) {
        if (i == path.size() || (path[i] == '/' && i > 0)) {
            part = path.substr(0, i);
            if (mkdir(part.c_str(), 0700) != 0 && errno != EEXIST) return false;
        }
    }
    struct stat st {};
    return stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

std::string HomeFolder()
{
    const char* home = std::getenv("HOME");
    if (home && *home == '/') return home;
    if (const passwd* pw = getpwuid(getuid())) return pw->pw_dir ? pw->pw_dir : "";
    return "";
}

// The process's start time in clock ticks since boot, from /proc; 0 when unknown.
unsigned long long StartTicks()
{
    FILE* f = std::fopen("/proc/self/stat", "r");
    if (!f) return 0;
    char buf[1024];
    const std::size_t n = std::fread(buf, 1, sizeof buf - 1, f);
    std::fclose(f);
    buf[n] = '\0';
    // The command name may hold blanks and parentheses: count from the last ')'.
    const char* p = std::strrchr(buf, ')');
    if (!p) return 0;
    // The last ')' ends field 2, and each blank after it starts the next field. The loop's ++p
    // still runs after the blank that opens field 22, so p then stands on the first digit of the
    // start time.
    int field = 2;
    for (; *p && field < 22; ++p)
        if (*p == ' ') ++field;
    return std::strtoull(p, nullptr, 10);
}

} // namespace

void SetRecoveryFolder(const std::string& folder) { Override() = folder; }

std::string RecoveryFolder(std::string* refusal)
{
    if (refusal) refusal->clear();
    std::string folder = Override();
    if (folder.empty()) {
        const char* state = std::getenv("XDG_STATE_HOME");
        if (state && *state == '/')
            folder = state;
        else {
            const std::string home = HomeFolder();
            if (home.empty()) return std::string();
            folder = home + "/.local/state";
        }
        folder += "/quillet/recovery";
    }
    while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
    if (!MakeFolders(folder)) return std::string();
    auto refuse = [&](const std::string& why) {
        if (refusal) *refusal = folder + " " + why;
        return std::string();
    };
    struct stat st {};
    if (stat(folder.c_str(), &st) != 0) return std::string();
    if (st.st_uid != geteuid()) return refuse("belongs to another user");
    // The mode is read again after chmod so that the next test sees what really holds. If chmod
    // fails on a folder at 0775, 0775 & 022 leaves 020 and the folder is refused.
    if ((st.st_mode & 077) != 0 && chmod(folder.c_str(), 0700) == 0) stat(folder.c_str(), &st);
    if ((st.st_mode & 022) != 0) return refuse("can be written by other users");
    return folder + "/";
}

TFileLock::~TFileLock()
{
    if (handle_ >= 0) close(static_cast<int>(handle_)); // drops the lock
}

std::unique_ptr<TFileLock> TFileLock::TryTake(const std::string& path, const std::string& contents)
{
    // O_CLOEXEC keeps the descriptor out of programs started from here; one that inherited it
    // would hold the lock after this process ended.
    const int fd = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) return nullptr;
    if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
        close(fd);
        return nullptr;
    }
    // A lock file an earlier version made with other rights is the owner's
    // alone from now on.
    struct stat st {};
    if (fstat(fd, &st) == 0 && (st.st_mode & 077) != 0 && st.st_uid == geteuid()) fchmod(fd, 0600);
    // The text is replaced only once the lock is held, so a failed attempt leaves the holder's
    // text alone.
    if (!contents.empty()) {
        if (ftruncate(fd, 0) == 0) {
            ssize_t ignored = write(fd, contents.data(), contents.size());
            (void)ignored;
        }
    }
    std::unique_ptr<TFileLock> lock(new TFileLock());
    lock->path_ = path;
    lock->handle_ = fd;
    return lock;
}

std::string RecoveryInstanceName()
{
    // Process ids are used again, so the start time tells two owners of one id apart.
    unsigned long long start = StartTicks();
    if (start == 0) start = static_cast<unsigned long long>(time(nullptr));
    return std::to_string(static_cast<long long>(getpid())) + "-" + std::to_string(start);
}

TFileStamp ReadFileStamp(const std::string& path)
{
    TFileStamp s;
    struct stat st {};
    if (path.empty() || stat(path.c_str(), &st) != 0) return s;
    s.exists = true;
    s.size = static_cast<std::uint64_t>(st.st_size);
    s.modifiedNs = static_cast<std::int64_t>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
    s.device = static_cast<std::uint64_t>(st.st_dev);
    s.inode = static_cast<std::uint64_t>(st.st_ino);
    return s;
}

namespace {

std::vector<std::string> ListEndingWith(const std::string& folder, const std::string& suffix)
{
    std::vector<std::string> names;
    DIR* dir = opendir(folder.c_str());
    if (!dir) return names;
    while (const dirent* e = readdir(dir)) {
        const std::string name = e->d_name;
        // The name must be longer than the suffix: "7-12.qrc" is listed, a bare ".qrc" is not.
        if (name.size() > suffix.size() && name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0)
            names.push_back(name);
    }
    closedir(dir);
    return names;
}

} // namespace

std::vector<std::string> ListRecoveryCopies(const std::string& folder) { return ListEndingWith(folder, ".qrc"); }

std::vector<std::string> ListRecoveryLocks(const std::string& folder) { return ListEndingWith(folder, ".lock"); }

// True means the name is gone afterwards, so a file that was already missing counts as removed.
bool RemoveFileIfPresent(const std::string& path) { return unlink(path.c_str()) == 0 || errno == ENOENT; }

bool RenameFile(const std::string& from, const std::string& to) { return rename(from.c_str(), to.c_str()) == 0; }
