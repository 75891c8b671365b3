// Safe writes and whole-file reads on POSIX systems.
#include "platform/SafeFile.h"

#include <cerrno>
#include <cstring>
#include <csignal>
#include <cstdio>
#include <functional>

#include <climits>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

std::string Reason(int code) { return std::strerror(code); }

// The file a write to `path` has to replace: the file a symbolic link names,
// or `path` itself.
bool ResolveTarget(const std::string& path, std::string& target, int& code)
{
    struct stat st;
    if (lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode)) {
        char resolved[PATH_MAX];
        if (!realpath(path.c_str(), resolved)) {
            code = errno;
            return false;
        }
        target = resolved;
    } else {
        target = path;
    }
    return true;
}

void SyncFolder(const std::string& folder)
{
    const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        fsync(fd);
        close(fd);
    }
}

// Writes all of `bytes` to `fd`; 0 or the error number.
int WriteAll(int fd, std::string_view bytes)
{
    const char* p = bytes.data();
    std::size_t left = bytes.size();
    while (left > 0) {
        const ssize_t n = write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        if (n == 0) return EIO;
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    return 0;
}

bool& UnnamedTempFiles()
{
    static bool on = true;
    return on;
}

// The parts of a temporary name "<stem><n>", where the stem is
// "<folder>/.<name>.save-<pid>-".
std::string TempStem(const std::string& folder, const std::string& base)
{
    return folder + "/." + base.substr(0, 100) + ".save-" + std::to_string(getpid()) + "-";
}

bool AllDigits(const std::string& s)
{
    return !s.empty() && s.size() < 20 && s.find_first_not_of("0123456789") == std::string::npos;
}

// Removes the temporary files that a save of this program left in `folder`
// when its process ended in the middle (named ".<name>.save-<pid>-<n>",
// regular, ours, with one name, and no process of that id running). Old
// contents kept after a failure (".save-<pid>-backup-<n>") are never touched,
// nor is anything else.
void RemoveStaleTemps(const std::string& folder)
{
    DIR* dir = opendir(folder.c_str());
    if (!dir) return;
    while (const dirent* e = readdir(dir)) {
        const std::string name = e->d_name;
        const std::size_t mark = name.rfind(".save-");
        if (name.size() < 2 || name[0] != '.' || mark == std::string::npos || mark == 0) continue;
        const std::string rest = name.substr(mark + 6);
        const std::size_t dash = rest.find('-');
        if (dash == std::string::npos || !AllDigits(rest.substr(0, dash)) || !AllDigits(rest.substr(dash + 1)))
            continue;
        const long long pid = std::strtoll(rest.substr(0, dash).c_str(), nullptr, 10);
        if (pid == getpid() || ProcessMayRun(pid)) continue; // its file may be in use
        const std::string path = folder + "/" + name;
        struct stat st;
        if (lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == geteuid() && st.st_nlink == 1)
            unlink(path.c_str());
    }
    closedir(dir);
}

// A file being written before it takes its name: unnamed (O_TMPFILE) where
// the system has them, so that a crash in the middle leaves nothing behind,
// else named "<stem><n>".
struct TNewFile {
    int fd = -1;
    std::string name; // empty while the file has no name
};

// Opens the new file in `folder` with `mode`: 0 or the error number.
int OpenNewFile(const std::string& folder, const std::string& stem, mode_t mode, TNewFile& file)
{
#ifdef O_TMPFILE
    if (UnnamedTempFiles() && access("/proc/self/fd", X_OK) == 0) {
        file.fd = open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, mode);
        if (file.fd >= 0) return 0;
        // Not every file system has unnamed files: fall back to a named one.
        if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL && errno != ENOENT) return errno;
    }
#endif
    for (unsigned attempt = 0; attempt < 100; ++attempt) {
        file.name = stem + std::to_string(attempt);
        file.fd = open(file.name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, mode);
        if (file.fd >= 0 || errno != EEXIST) break;
    }
    if (file.fd < 0) {
        file.name.clear();
        return errno;
    }
    return 0;
}

// Gives an unnamed file a temporary name (it must still be open): 0 or the
// error number.
int NameNewFile(const std::string& stem, TNewFile& file)
{
    if (!file.name.empty()) return 0;
    const std::string self = "/proc/self/fd/" + std::to_string(file.fd);
    for (unsigned attempt = 0; attempt < 100; ++attempt) {
        const std::string name = stem + std::to_string(attempt);
        if (linkat(AT_FDCWD, self.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0) {
            file.name = name;
            return 0;
        }
        if (errno != EEXIST) return errno;
    }
    return EEXIST;
}

// Writes `bytes` into the new file, flushes it, closes it and renames it over
// `target`; on failure nothing of it is left. 0 or the error number.
int FinishNewFile(TNewFile& file, const std::string& stem, std::string_view bytes, const std::string& target)
{
    int failure = WriteAll(file.fd, bytes);
    if (failure == 0 && fsync(file.fd) != 0) failure = errno;
    if (failure == 0) failure = NameNewFile(stem, file);
    if (close(file.fd) != 0 && failure == 0) failure = errno;
    file.fd = -1;
    if (failure == 0 && rename(file.name.c_str(), target.c_str()) != 0) failure = errno;
    if (failure != 0 && !file.name.empty()) unlink(file.name.c_str());
    return failure;
}

// Puts `bytes` into the existing file `path` itself, flushed to the disk:
// 0 or the error number.
int WriteInPlace(const std::string& path, std::string_view bytes)
{
    const int fd = open(path.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
    if (fd < 0) return errno;
    int failure = WriteAll(fd, bytes);
    if (failure == 0 && fsync(fd) != 0) failure = errno;
    if (close(fd) != 0 && failure == 0) failure = errno;
    return failure;
}

// A file with more than one name (hard links) must stay one file: its old
// contents go to a backup beside it, the new ones are written into the file
// itself, and the backup goes once they are on the disk. A failure on the
// way puts the old contents back.
bool WriteLinkedFile(const std::string& target, const std::string& stem, std::string_view bytes, std::string& error)
{
    std::string old;
    if (!ReadFileBytes(target, old, error)) return false;
    std::string backup;
    int fd = -1;
    for (unsigned attempt = 0; attempt < 100; ++attempt) {
        backup = stem + "backup-" + std::to_string(attempt);
        fd = open(backup.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd >= 0 || errno != EEXIST) break;
    }
    if (fd < 0) {
        error = Reason(errno);
        return false;
    }
    int failure = WriteAll(fd, old);
    if (failure == 0 && fsync(fd) != 0) failure = errno;
    if (close(fd) != 0 && failure == 0) failure = errno;
    if (failure != 0) {
        // Nothing of the file itself has changed yet.
        unlink(backup.c_str());
        error = Reason(failure);
        return false;
    }
    failure = WriteInPlace(target, bytes);
    if (failure == 0) {
        unlink(backup.c_str());
        error.clear();
        return true;
    }
    error = Reason(failure);
    if (WriteInPlace(target, old) == 0) {
        unlink(backup.c_str());
        error += "; the file keeps its old contents";
    } else {
        error += "; the old contents are kept in " + backup;
    }
    return false;
}

} // namespace

namespace {

// The folder and the name of `path`.
void SplitPath(const std::string& path, std::string& folder, std::string& base)
{
    const std::size_t cut = path.rfind('/');
    folder = cut == std::string::npos ? "." : (cut == 0 ? "/" : path.substr(0, cut));
    base = cut == std::string::npos ? path : path.substr(cut + 1);
}

// Writes `bytes` to a new file in `folder`, made with `mode`, and renames it
// over `target`; `prepare` gives the new file its owner and rights first (0
// or the error number). Nothing of the new file is left on failure.
bool ReplaceWithNewFile(const std::string& folder, const std::string& stem, const std::string& target,
                        std::string_view bytes, mode_t mode, const std::function<int(int fd)>& prepare,
                        std::string& error)
{
    TNewFile file;
    int failure = OpenNewFile(folder, stem, mode, file);
    if (failure == 0 && (failure = prepare(file.fd)) != 0) {
        close(file.fd);
        if (!file.name.empty()) unlink(file.name.c_str());
    } else if (failure == 0) {
        failure = FinishNewFile(file, stem, bytes, target);
    }
    if (failure != 0) {
        error = Reason(failure);
        return false;
    }
    SyncFolder(folder);
    error.clear();
    return true;
}

} // namespace

bool WriteFileSafely(const std::string& path, std::string_view bytes, std::string& error)
{
    std::string target;
    int code = 0;
    if (!ResolveTarget(path, target, code)) {
        error = Reason(code);
        return false;
    }
    std::string folder, base;
    SplitPath(target, folder, base);

    struct stat old;
    const bool exists = stat(target.c_str(), &old) == 0;
    if (exists) {
        if (S_ISDIR(old.st_mode)) {
            error = Reason(EISDIR);
            return false;
        }
        if (access(target.c_str(), W_OK) != 0) {
            error = Reason(errno);
            return false;
        }
    } else if (errno != ENOENT) {
        error = Reason(errno);
        return false;
    }

    const std::string stem = TempStem(folder, base);
    RemoveStaleTemps(folder);
    if (exists && old.st_nlink > 1) return WriteLinkedFile(target, stem, bytes, error);
    return ReplaceWithNewFile(
        folder, stem, target, bytes, 0666,
        [&](int fd) {
            if (!exists) return 0;
            // Owner and group can only be kept where the system allows it (not
            // fatal: the file is then owned by whoever saves it); the permission
            // bits always are.
            if (old.st_uid != geteuid() || old.st_gid != getegid()) {
                if (fchown(fd, old.st_uid, old.st_gid) != 0) {}
            }
            return fchmod(fd, old.st_mode & 07777) == 0 ? 0 : errno;
        },
        error);
}

bool WriteOwnFileSafely(const std::string& path, std::string_view bytes, std::string& error)
{
    std::string folder, base;
    SplitPath(path, folder, base);
    const std::string stem = TempStem(folder, base);
    RemoveStaleTemps(folder);
    // Whatever the umask, and whatever stood at the name before: only the
    // owner reads the program's own files. The rename replaces whatever has
    // the name, a link included; nothing is ever written through it.
    return ReplaceWithNewFile(
        folder, stem, path, bytes, 0600, [](int fd) { return fchmod(fd, 0600) == 0 ? 0 : errno; }, error);
}

void UseUnnamedTempFiles(bool on) { UnnamedTempFiles() = on; }

bool ProcessMayRun(long long pid)
{
    if (pid <= 0 || pid > INT_MAX) return false;
    return kill(static_cast<pid_t>(pid), 0) == 0 || errno != ESRCH;
}

bool ReadFileBytes(const std::string& path, std::string& out, std::string& error, TReadFailure* why,
                   std::size_t maxBytes)
{
    out.clear();
    auto fail = [&](TReadFailure kind, const std::string& reason) {
        error = reason;
        if (why) *why = kind;
        return false;
    };
    // Without O_NONBLOCK, opening a FIFO waits for a writer; a regular file
    // reads the same either way.
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) return fail(TReadFailure::System, Reason(errno));
    struct stat st;
    if (fstat(fd, &st) != 0) {
        const int code = errno;
        close(fd);
        return fail(TReadFailure::System, Reason(code));
    }
    if (!S_ISREG(st.st_mode)) {
        close(fd);
        return fail(TReadFailure::NotRegularFile, S_ISDIR(st.st_mode) ? Reason(EISDIR) : "not a regular file");
    }
    const std::size_t expected = st.st_size > 0 ? static_cast<std::size_t>(st.st_size) : 0;
    if (expected > maxBytes) {
        close(fd);
        return fail(TReadFailure::TooLarge, Reason(EFBIG));
    }
    // Read straight into the result: one read per large chunk, no copy.
    std::string data;
    data.resize(expected + 1);
    std::size_t used = 0;
    for (;;) {
        if (used == data.size()) {
            // The file grew while it was read.
            if (used > maxBytes) {
                close(fd);
                return fail(TReadFailure::TooLarge, Reason(EFBIG));
            }
            data.resize(data.size() * 2 + 65536);
        }
        const ssize_t n = read(fd, &data[used], data.size() - used);
        if (n < 0) {
            if (errno == EINTR) continue;
            const int code = errno;
            close(fd);
            return fail(TReadFailure::System, Reason(code));
        }
        if (n == 0) break;
        used += static_cast<std::size_t>(n);
    }
    close(fd);
    if (used > maxBytes) return fail(TReadFailure::TooLarge, Reason(EFBIG));
    data.resize(used);
    out.swap(data);
    error.clear();
    if (why) *why = TReadFailure::None;
    return true;
}

bool AppendFileBytes(const std::string& path, std::string_view bytes)
{
    FILE* f = std::fopen(path.c_str(), "ab");
    if (!f) return false;
    const bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    return std::fclose(f) == 0 && ok;
}

void PrepareSafeWrites()
{
    // A write beyond the file size limit fails with an error instead of
    // ending the program.
#ifdef SIGXFSZ
    std::signal(SIGXFSZ, SIG_IGN);
#endif
}
