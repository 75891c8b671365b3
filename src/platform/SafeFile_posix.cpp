// Safe writes and whole-file reads on POSIX systems.
#include "platform/SafeFile.h"

#include <cerrno>
#include <cstring>
#include <csignal>
#include <cstdio>

#include <climits>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

std::string Reason(int code) { return std::strerror(code); }

// The file a write to `path` has to replace: the file a symbolic link names,
// or `path` itself.
bool ResolveTarget(const std::string& path, std::string& target, int& code) {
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

void SyncFolder(const std::string& folder) {
    const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        fsync(fd);
        close(fd);
    }
}

// Writes all of `bytes` to `fd`; 0 or the error number.
int WriteAll(int fd, std::string_view bytes) {
    const char* p = bytes.data();
    std::size_t left = bytes.size();
    while (left > 0) {
        const ssize_t n = write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        if (n == 0)
            return EIO;
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    return 0;
}

// Puts `bytes` into the existing file `path` itself, flushed to the disk:
// 0 or the error number.
int WriteInPlace(const std::string& path, std::string_view bytes) {
    const int fd = open(path.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
    if (fd < 0)
        return errno;
    int failure = WriteAll(fd, bytes);
    if (failure == 0 && fsync(fd) != 0)
        failure = errno;
    if (close(fd) != 0 && failure == 0)
        failure = errno;
    return failure;
}

// A file with more than one name (hard links) must stay one file: its old
// contents go to a backup beside it, the new ones are written into the file
// itself, and the backup goes once they are on the disk. A failure on the
// way puts the old contents back.
bool WriteLinkedFile(const std::string& target, const std::string& stem, std::string_view bytes,
                     std::string& error) {
    std::string old;
    if (!ReadFileBytes(target, old, error))
        return false;
    std::string backup;
    int fd = -1;
    for (unsigned attempt = 0; attempt < 100; ++attempt) {
        backup = stem + "backup-" + std::to_string(attempt);
        fd = open(backup.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd >= 0 || errno != EEXIST)
            break;
    }
    if (fd < 0) {
        error = Reason(errno);
        return false;
    }
    int failure = WriteAll(fd, old);
    if (failure == 0 && fsync(fd) != 0)
        failure = errno;
    if (close(fd) != 0 && failure == 0)
        failure = errno;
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

bool WriteFileSafely(const std::string& path, std::string_view bytes, std::string& error) {
    std::string target;
    int code = 0;
    if (!ResolveTarget(path, target, code)) {
        error = Reason(code);
        return false;
    }
    const std::size_t cut = target.rfind('/');
    const std::string folder = cut == std::string::npos ? "." : (cut == 0 ? "/" : target.substr(0, cut));
    const std::string base = cut == std::string::npos ? target : target.substr(cut + 1);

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

    // A short stem keeps the temporary name within the system's name limit.
    const std::string stem =
        folder + "/." + base.substr(0, 100) + ".save-" + std::to_string(getpid()) + "-";
    if (exists && old.st_nlink > 1)
        return WriteLinkedFile(target, stem, bytes, error);

    std::string temp;
    int fd = -1;
    for (unsigned attempt = 0; attempt < 100; ++attempt) {
        temp = stem + std::to_string(attempt);
        fd = open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST)
            break;
    }
    if (fd < 0) {
        error = Reason(errno);
        return false;
    }

    int failure = 0;
    if (exists) {
        // Owner and group can only be kept where the system allows it; the
        // permission bits always are.
        if (old.st_uid != geteuid() || old.st_gid != getegid()) {
            if (fchown(fd, old.st_uid, old.st_gid) != 0) {
                // Not fatal: the file is then owned by whoever saves it.
            }
        }
        if (fchmod(fd, old.st_mode & 07777) != 0)
            failure = errno;
    }
    const char* p = bytes.data();
    std::size_t left = bytes.size();
    while (failure == 0 && left > 0) {
        const ssize_t n = write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            failure = errno;
        } else if (n == 0) {
            failure = EIO;
        } else {
            p += n;
            left -= static_cast<std::size_t>(n);
        }
    }
    if (failure == 0 && fsync(fd) != 0)
        failure = errno;
    if (close(fd) != 0 && failure == 0)
        failure = errno;
    if (failure == 0 && rename(temp.c_str(), target.c_str()) != 0)
        failure = errno;
    if (failure != 0) {
        unlink(temp.c_str());
        error = Reason(failure);
        return false;
    }
    SyncFolder(folder);
    error.clear();
    return true;
}

bool ReadFileBytes(const std::string& path, std::string& out, std::string& error, TReadFailure* why,
                   std::size_t maxBytes) {
    out.clear();
    auto fail = [&](TReadFailure kind, const std::string& reason) {
        error = reason;
        if (why) *why = kind;
        return false;
    };
    // Without O_NONBLOCK, opening a FIFO waits for a writer; a regular file
    // reads the same either way.
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0)
        return fail(TReadFailure::System, Reason(errno));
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
            if (errno == EINTR)
                continue;
            const int code = errno;
            close(fd);
            return fail(TReadFailure::System, Reason(code));
        }
        if (n == 0)
            break;
        used += static_cast<std::size_t>(n);
    }
    close(fd);
    if (used > maxBytes)
        return fail(TReadFailure::TooLarge, Reason(EFBIG));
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
