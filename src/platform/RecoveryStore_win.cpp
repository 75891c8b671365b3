/*
 * Does the recovery folder's file work through the Win32 API: it makes the folder, locks, lists,
 * stamps, renames and removes files. Paths come in and go out as narrow strings and are converted
 * at each system call. A lock is a byte range locked through an open handle, which the TFileLock
 * object keeps and closes. The refusal text stays empty here, since no owner or mode is checked.
 */
#include "platform/RecoveryStore.h"

#include <cstdlib>

#include <windows.h>

#include "platform/WinText.h"

namespace {

std::string& Override()
{
    static std::string folder;
    return folder;
}

// Makes each prefix that ends before a separator: "C:\a\b" skips "C:", which is a drive and no
// folder to create, then makes "C:\a" and "C:\a\b". An existing plain file also gives
// ERROR_ALREADY_EXISTS, so the attributes of the whole path are checked last.
bool MakeFolders(const std::wstring& path)
{
    for (std::size_t i = 1; i <= path.size(); ++i) {
        if (i == path.size() || path[i] == L'\\' || path[i] == L'/') {
            const std::wstring part = path.substr(0, i);
            if (part.size() == 2 && part[1] == L':') continue;
            if (!CreateDirectoryW(part.c_str(), nullptr) && GetLastError() != ERROR_ALREADY_EXISTS) return false;
        }
    }
    const DWORD a = GetFileAttributesW(path.c_str());
    return a != INVALID_FILE_ATTRIBUTES && (a & FILE_ATTRIBUTE_DIRECTORY);
}

// Subtracts the offset to 1970 and turns 100 ns steps into nanoseconds: a value 10 steps past the
// offset gives 1000.
std::int64_t FileTimeToUnixNs(const FILETIME& ft)
{
    ULARGE_INTEGER v;
    v.LowPart = ft.dwLowDateTime;
    v.HighPart = ft.dwHighDateTime;
    // 100 ns steps since 1601.
    return static_cast<std::int64_t>(v.QuadPart - 116444736000000000ull) * 100;
}

} // namespace

void SetRecoveryFolder(const std::string& folder) { Override() = folder; }

std::string RecoveryFolder(std::string* refusal)
{
    if (refusal) refusal->clear();
    std::wstring folder = Wide(Override());
    if (folder.empty()) {
        const wchar_t* local = _wgetenv(L"LOCALAPPDATA");
        if (!local || !*local) return std::string();
        folder = std::wstring(local) + L"\\Quillet\\recovery";
    }
    while (folder.size() > 3 && (folder.back() == L'\\' || folder.back() == L'/')) folder.pop_back();
    if (!MakeFolders(folder)) return std::string();
    return Narrow(folder) + "\\";
}

TFileLock::~TFileLock()
{
    if (handle_ != -1) CloseHandle(reinterpret_cast<HANDLE>(static_cast<intptr_t>(handle_))); // drops the lock
}

std::unique_ptr<TFileLock> TFileLock::TryTake(const std::string& path, const std::string& contents)
{
    // The share flags let others open, read or delete the file meanwhile; what keeps a second
    // owner out is the range lock below, not the opening.
    HANDLE h = CreateFileW(Wide(path).c_str(), GENERIC_READ | GENERIC_WRITE,
                           FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_ALWAYS,
                           FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
    if (h == INVALID_HANDLE_VALUE) return nullptr;
    // A link (reparse point) at the name is opened itself, and refused.
    BY_HANDLE_FILE_INFORMATION info{};
    if (!GetFileInformationByHandle(h, &info) || (info.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT)) {
        CloseHandle(h);
        return nullptr;
    }
    // The lock covers one byte far past any contents, so other programs can
    // still read what the file says.
    OVERLAPPED at{};
    // OffsetHigh counts units of 2^32, so the locked byte is at 4294967296. Every instance must
    // lock this same byte, or their locks would not meet.
    at.OffsetHigh = 1;
    if (!LockFileEx(h, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0, &at)) {
        CloseHandle(h);
        return nullptr;
    }
    if (!contents.empty()) {
        // SetEndOfFile cuts at the file pointer, so the pointer goes to the start first and no
        // tail of a longer old text remains.
        SetFilePointer(h, 0, nullptr, FILE_BEGIN);
        SetEndOfFile(h);
        DWORD written = 0;
        WriteFile(h, contents.data(), static_cast<DWORD>(contents.size()), &written, nullptr);
    }
    std::unique_ptr<TFileLock> lock(new TFileLock());
    lock->path_ = path;
    lock->handle_ = static_cast<long long>(reinterpret_cast<intptr_t>(h));
    return lock;
}

std::string RecoveryInstanceName()
{
    FILETIME created{}, exited{}, kernel{}, user{};
    GetProcessTimes(GetCurrentProcess(), &created, &exited, &kernel, &user);
    ULARGE_INTEGER v;
    v.LowPart = created.dwLowDateTime;
    v.HighPart = created.dwHighDateTime;
    // The creation time is in 100 ns steps, 10000000 to the second; the division keeps whole
    // seconds. It is fixed for the life of the process, so repeated calls give the same name.
    return std::to_string(static_cast<unsigned long>(GetCurrentProcessId())) + "-" +
           std::to_string(static_cast<unsigned long long>(v.QuadPart / 10000000ull));
}

TFileStamp ReadFileStamp(const std::string& path)
{
    TFileStamp s;
    if (path.empty()) return s;
    // Access 0 asks for attributes only, so a file this user may not read can still be stamped.
    // FILE_FLAG_BACKUP_SEMANTICS is what lets a folder be opened too.
    HANDLE h = CreateFileW(Wide(path).c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                           OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (h == INVALID_HANDLE_VALUE) return s;
    BY_HANDLE_FILE_INFORMATION info{};
    if (GetFileInformationByHandle(h, &info)) {
        s.exists = true;
        s.size = (static_cast<std::uint64_t>(info.nFileSizeHigh) << 32) | info.nFileSizeLow;
        s.modifiedNs = FileTimeToUnixNs(info.ftLastWriteTime);
        s.device = info.dwVolumeSerialNumber;
        s.inode = (static_cast<std::uint64_t>(info.nFileIndexHigh) << 32) | info.nFileIndexLow;
    }
    CloseHandle(h);
    return s;
}

namespace {

std::vector<std::string> ListEndingWith(const std::string& folder, const std::string& suffix)
{
    std::vector<std::string> names;
    WIN32_FIND_DATAW data;
    HANDLE find = FindFirstFileW(Wide(folder + "*" + suffix).c_str(), &data);
    if (find == INVALID_HANDLE_VALUE) return names;
    do {
        const std::string name = Narrow(data.cFileName);
        // The pattern also matches short (8.3) names: look at the long one.
        if (!(data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) && name.size() > suffix.size() &&
            name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0)
            names.push_back(name);
    } while (FindNextFileW(find, &data));
    FindClose(find);
    return names;
}

} // namespace

std::vector<std::string> ListRecoveryCopies(const std::string& folder) { return ListEndingWith(folder, ".qrc"); }

std::vector<std::string> ListRecoveryLocks(const std::string& folder) { return ListEndingWith(folder, ".lock"); }

bool RemoveFileIfPresent(const std::string& path)
{
    return DeleteFileW(Wide(path).c_str()) || GetLastError() == ERROR_FILE_NOT_FOUND;
}

bool RenameFile(const std::string& from, const std::string& to)
{
    // Without the flag the move fails when the target exists, unlike rename on POSIX systems,
    // which replaces it.
    return MoveFileExW(Wide(from).c_str(), Wide(to).c_str(), MOVEFILE_REPLACE_EXISTING) != 0;
}
