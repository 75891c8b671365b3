/*
 * Replaces, reads and appends to whole files, with one implementation for Windows and one for
 * POSIX chosen by the preprocessor. Both writers take the same path: check the target, fill a new
 * temporary file in the same folder, flush it, close it, then swap it in under the target's name.
 * Until that swap the target is untouched, and a failure after the temporary file exists removes
 * it again. System error codes become text for `error` through SystemMessage or Reason.
 * AppendFileBytes and PrepareSafeWrites at the end are shared, and the append uses Wide from the
 * Windows branch.
 */
#include "platform/SafeFile.h"

#include <cerrno>
#include <cstring>

#ifdef _WIN32

#include <windows.h>

namespace {

std::wstring Wide(const std::string& s) {
    // MultiByteToWideChar treats a length of zero as an error, so empty text returns early.
    if (s.empty())
        return std::wstring();
    // The first call only counts, the second fills. Given an explicit byte length, neither adds a
    // terminator: the two UTF-8 bytes of "é" give n = 1.
    const int n = MultiByteToWideChar(CP_UTF8, 0, s.data(), static_cast<int>(s.size()), nullptr, 0);
    std::wstring w(static_cast<std::size_t>(n), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, s.data(), static_cast<int>(s.size()), &w[0], n);
    return w;
}

std::string SystemMessage(DWORD code) {
    wchar_t* buffer = nullptr;
    // The system allocates the buffer, hence the LocalFree below. IGNORE_INSERTS leaves marks such
    // as %1 in the text, since no arguments are passed for them.
    const DWORD n = FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM |
                                       FORMAT_MESSAGE_IGNORE_INSERTS,
                                   nullptr, code, 0, reinterpret_cast<wchar_t*>(&buffer), 0, nullptr);
    std::string text;
    if (n > 0 && buffer) {
        const int len = WideCharToMultiByte(CP_UTF8, 0, buffer, static_cast<int>(n), nullptr, 0,
                                            nullptr, nullptr);
        text.resize(static_cast<std::size_t>(len));
        WideCharToMultiByte(CP_UTF8, 0, buffer, static_cast<int>(n), &text[0], len, nullptr,
                            nullptr);
        // System messages end in a line break, which would spoil a one-line error.
        while (!text.empty() && (text.back() == '\n' || text.back() == '\r' || text.back() == ' '))
            text.pop_back();
    }
    if (buffer)
        LocalFree(buffer);
    if (text.empty())
        text = "Error " + std::to_string(code);
    return text;
}

} // namespace

bool WriteFileSafely(const std::string& path, std::string_view bytes, std::string& error) {
    const std::wstring target = Wide(path);
    // The separator stays with the folder, so the parts join again without adding one:
    // "C:\x\a.txt" gives "C:\x\" and "a.txt", and "C:a.txt" gives "C:" and "a.txt".
    const std::size_t cut = target.find_last_of(L"\\/:");
    const std::wstring folder = cut == std::wstring::npos ? std::wstring() : target.substr(0, cut + 1);
    const std::wstring base = cut == std::wstring::npos ? target : target.substr(cut + 1);

    const DWORD attributes = GetFileAttributesW(target.c_str());
    const bool exists = attributes != INVALID_FILE_ATTRIBUTES;
    if (exists && (attributes & FILE_ATTRIBUTE_DIRECTORY)) {
        error = SystemMessage(ERROR_ACCESS_DENIED);
        return false;
    }
    if (exists && (attributes & FILE_ATTRIBUTE_READONLY)) {
        error = SystemMessage(ERROR_ACCESS_DENIED);
        return false;
    }

    std::wstring temp;
    HANDLE file = INVALID_HANDLE_VALUE;
    // CREATE_NEW fails when the name is taken, so a leftover or another save's file is not
    // overwritten; the next number is tried instead. Another error would recur with each name and
    // ends the loop at once.
    for (unsigned attempt = 0; attempt < 100 && file == INVALID_HANDLE_VALUE; ++attempt) {
        temp = folder + L"~" + base + L"." + std::to_wstring(GetCurrentProcessId()) + L"." +
               std::to_wstring(attempt) + L".tmp";
        file = CreateFileW(temp.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                           FILE_ATTRIBUTE_NORMAL, nullptr);
        if (file == INVALID_HANDLE_VALUE && GetLastError() != ERROR_FILE_EXISTS &&
            GetLastError() != ERROR_ALREADY_EXISTS)
            break;
    }
    if (file == INVALID_HANDLE_VALUE) {
        error = SystemMessage(GetLastError());
        return false;
    }

    DWORD failure = 0;
    const char* p = bytes.data();
    std::size_t left = bytes.size();
    while (left > 0 && failure == 0) {
        // WriteFile takes a 32-bit length, so large data goes out in pieces of at most 1 GiB: 2.5
        // GiB takes at least three calls.
        const DWORD chunk = left > (1u << 30) ? (1u << 30) : static_cast<DWORD>(left);
        DWORD written = 0;
        // A call that succeeds but writes nothing counts as a failure, otherwise the loop would
        // never end.
        if (!WriteFile(file, p, chunk, &written, nullptr) || written == 0)
            failure = GetLastError() ? GetLastError() : ERROR_WRITE_FAULT;
        p += written;
        left -= written;
    }
    // Flushed before the swap, so the target's name does not come to stand for data that is not
    // yet on the disk.
    if (failure == 0 && !FlushFileBuffers(file))
        failure = GetLastError();
    // The file was opened without sharing, so it must be closed before it can be renamed. The
    // first failure is the one reported.
    if (!CloseHandle(file) && failure == 0)
        failure = GetLastError();
    // ReplaceFileW needs an existing target. MoveFileExW is called without the replace flag, so it
    // fails if a file has appeared under that name meanwhile.
    if (failure == 0) {
        // ReplaceFile keeps the target's attributes and access rights.
        const BOOL moved =
            exists ? ReplaceFileW(target.c_str(), temp.c_str(), nullptr,
                                  REPLACEFILE_IGNORE_MERGE_ERRORS, nullptr, nullptr)
                   : MoveFileExW(temp.c_str(), target.c_str(), MOVEFILE_WRITE_THROUGH);
        if (!moved)
            failure = GetLastError();
    }
    if (failure != 0) {
        DeleteFileW(temp.c_str());
        error = SystemMessage(failure);
        return false;
    }
    error.clear();
    return true;
}

bool ReadFileBytes(const std::string& path, std::string& out, std::string& error) {
    out.clear();
    // Sharing lets the read go ahead while another program has the file open for reading or
    // writing.
    HANDLE file = CreateFileW(Wide(path).c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                              nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        error = SystemMessage(GetLastError());
        return false;
    }
    std::string data;
    char buffer[65536];
    for (;;) {
        DWORD got = 0;
        if (!ReadFile(file, buffer, sizeof buffer, &got, nullptr)) {
            error = SystemMessage(GetLastError());
            CloseHandle(file);
            return false;
        }
        // A successful read of zero bytes marks the end of the file.
        if (got == 0)
            break;
        data.append(buffer, got);
    }
    CloseHandle(file);
    out.swap(data);
    error.clear();
    return true;
}

#else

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
    // lstat looks at the link itself, where stat would follow it. A path that is missing is passed
    // on as it is, for the caller's own stat to judge.
    if (lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode)) {
        char resolved[PATH_MAX];
        // Follows a chain of links to its end; a link to a missing file fails here, so the save is
        // refused.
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

// A rename changes the folder, so the folder needs its own fsync for the new name to survive a
// power loss. Errors are ignored because the file has already been replaced by then.
void SyncFolder(const std::string& folder) {
    const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        fsync(fd);
        close(fd);
    }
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
    // The temporary file must share the target's folder, as rename cannot cross file systems.
    // "a.txt" gives ".", "/a.txt" gives "/", and "/home/a.txt" gives "/home".
    const std::string folder = cut == std::string::npos ? "." : (cut == 0 ? "/" : target.substr(0, cut));
    const std::string base = cut == std::string::npos ? target : target.substr(cut + 1);

    struct stat old;
    const bool exists = stat(target.c_str(), &old) == 0;
    if (exists) {
        if (S_ISDIR(old.st_mode)) {
            error = Reason(EISDIR);
            return false;
        }
        // rename asks for write permission on the folder only, so the file's own permission has to
        // be checked here.
        if (access(target.c_str(), W_OK) != 0) {
            error = Reason(errno);
            return false;
        }
    } else if (errno != ENOENT) {
        error = Reason(errno);
        return false;
    }

    std::string temp;
    int fd = -1;
    // A short stem keeps the temporary name within the system's name limit.
    const std::string stem =
        folder + "/." + base.substr(0, 100) + ".save-" + std::to_string(getpid()) + "-";
    for (unsigned attempt = 0; attempt < 100; ++attempt) {
        temp = stem + std::to_string(attempt);
        // O_EXCL makes the call fail on a name already in use, even a link. The umask trims 0666
        // for a new file; an existing target's mode is copied below.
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
        // Comes after fchown, which may clear the set-user-ID and set-group-ID bits. The mask
        // drops the file type: 0100644 becomes 0644.
        if (fchmod(fd, old.st_mode & 07777) != 0)
            failure = errno;
    }
    const char* p = bytes.data();
    std::size_t left = bytes.size();
    while (failure == 0 && left > 0) {
        // write may take fewer bytes than asked, so the loop moves on by what was really written;
        // an interrupted call is simply repeated.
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
    // close can still report a delayed write error, so it is checked before the rename.
    if (close(fd) != 0 && failure == 0)
        failure = errno;
    // rename swaps the name in one step: another program opening the path finds either the old
    // file or the new one.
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

bool ReadFileBytes(const std::string& path, std::string& out, std::string& error) {
    out.clear();
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        error = Reason(errno);
        return false;
    }
    // Read straight into the result: one read per large chunk, no copy.
    std::string data;
    struct stat st;
    std::size_t expected = 0;
    if (fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size > 0)
        expected = static_cast<std::size_t>(st.st_size);
    // The spare byte lets the end be found without growing the buffer: for 10 bytes, the first
    // read can take all 10 and the second asks for 1 and gets 0.
    data.resize(expected + 1);
    std::size_t used = 0;
    for (;;) {
        // Reading into a full buffer would ask for 0 bytes and look like the end of the file. With
        // no known size the buffer grows from 1 to 65538 bytes.
        if (used == data.size()) data.resize(data.size() * 2 + 65536);
        const ssize_t n = read(fd, &data[used], data.size() - used);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            // The reason is taken before close, which may change errno.
            error = Reason(errno);
            close(fd);
            return false;
        }
        if (n == 0)
            break;
        used += static_cast<std::size_t>(n);
    }
    data.resize(used);
    close(fd);
    out.swap(data);
    error.clear();
    return true;
}

#endif

#include <csignal>
#include <cstdio>

bool AppendFileBytes(const std::string& path, std::string_view bytes)
{
#ifdef _WIN32
    FILE* f = _wfopen(Wide(path).c_str(), L"ab");
#else
    FILE* f = std::fopen(path.c_str(), "ab");
#endif
    if (!f) return false;
    const bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    // fclose writes out what is still buffered, so its result counts too. It stands first because
    // `ok &&` would skip it, and leave the file open, after a short fwrite.
    return std::fclose(f) == 0 && ok;
}

void PrepareSafeWrites()
{
#ifdef SIGXFSZ
    // With the signal ignored, write fails with EFBIG instead, and WriteFileSafely takes its usual
    // failure path.
    std::signal(SIGXFSZ, SIG_IGN);
#endif
}
