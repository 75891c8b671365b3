// Safe writes and whole-file reads on Windows.
#include "platform/SafeFile.h"

#include <cerrno>
#include <cstring>
#include <cstdio>
#include <cwchar>

#include <windows.h>

#include "platform/WinText.h"

namespace {

std::string SystemMessage(DWORD code)
{
    wchar_t* buffer = nullptr;
    const DWORD n =
        FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                       nullptr, code, 0, reinterpret_cast<wchar_t*>(&buffer), 0, nullptr);
    std::string text;
    if (n > 0 && buffer) {
        const int len = WideCharToMultiByte(CP_UTF8, 0, buffer, static_cast<int>(n), nullptr, 0, nullptr, nullptr);
        text.resize(static_cast<std::size_t>(len));
        WideCharToMultiByte(CP_UTF8, 0, buffer, static_cast<int>(n), &text[0], len, nullptr, nullptr);
        while (!text.empty() && (text.back() == '\n' || text.back() == '\r' || text.back() == ' ')) text.pop_back();
    }
    if (buffer) LocalFree(buffer);
    if (text.empty()) text = "Error " + std::to_string(code);
    return text;
}

// Writes all of `bytes` to `file`: 0 or the system's error code.
DWORD WriteAll(HANDLE file, std::string_view bytes)
{
    const char* p = bytes.data();
    std::size_t left = bytes.size();
    while (left > 0) {
        const DWORD chunk = left > (1u << 30) ? (1u << 30) : static_cast<DWORD>(left);
        DWORD written = 0;
        if (!WriteFile(file, p, chunk, &written, nullptr) || written == 0)
            return GetLastError() ? GetLastError() : ERROR_WRITE_FAULT;
        p += written;
        left -= written;
    }
    return 0;
}

// Writes `bytes` to a new file `path` (which must not exist yet), flushed to
// the disk: 0 or the system's error code; ERROR_FILE_EXISTS when the name is
// taken.
DWORD WriteNewFile(const std::wstring& path, std::string_view bytes)
{
    HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return GetLastError() == ERROR_ALREADY_EXISTS ? ERROR_FILE_EXISTS : GetLastError();
    DWORD failure = WriteAll(file, bytes);
    if (failure == 0 && !FlushFileBuffers(file)) failure = GetLastError();
    if (!CloseHandle(file) && failure == 0) failure = GetLastError();
    if (failure != 0) DeleteFileW(path.c_str());
    return failure;
}

constexpr const wchar_t* kTempMark = L".qsave-";

// The stem of the temporary names beside `base` in `folder`:
// "<folder>~<name>.qsave-<pid>."; a name is the stem, a number and ".tmp".
std::wstring TempStem(const std::wstring& folder, const std::wstring& base)
{
    // A short stem keeps the temporary names within the system's name limit.
    return folder + L"~" + base.substr(0, 100) + kTempMark + std::to_wstring(GetCurrentProcessId()) + L".";
}

bool AllDigits(const std::wstring& s)
{
    return !s.empty() && s.size() < 11 && s.find_first_not_of(L"0123456789") == std::wstring::npos;
}

// Removes the temporary files that a save of this program left in `folder`
// when its process ended in the middle ("~<name>.qsave-<pid>.<n>.tmp", a plain
// file, no process of that id running). Old contents kept after a failure
// ("backup-<n>.tmp") and every other file stay.
void RemoveStaleTemps(const std::wstring& folder)
{
    WIN32_FIND_DATAW data;
    HANDLE find = FindFirstFileW((folder + L"~*.tmp").c_str(), &data);
    if (find == INVALID_HANDLE_VALUE) return;
    do {
        if (data.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT)) continue;
        std::wstring name = data.cFileName;
        // The pattern may also match by the short (8.3) name: look at the long one.
        if (name.size() < 5 || name.compare(name.size() - 4, 4, L".tmp") != 0) continue;
        name.resize(name.size() - 4);
        const std::size_t last = name.rfind(L'.');
        if (last == std::wstring::npos || last == 0 || !AllDigits(name.substr(last + 1))) continue;
        const std::size_t mark = name.rfind(kTempMark, last - 1);
        const std::size_t from = mark == std::wstring::npos ? 0 : mark + std::wcslen(kTempMark);
        if (mark == std::wstring::npos || mark == 0 || from > last || !AllDigits(name.substr(from, last - from)))
            continue;
        const unsigned long long pid = std::wcstoull(name.substr(from, last - from).c_str(), nullptr, 10);
        if (pid == GetCurrentProcessId() || ProcessMayRun(static_cast<long long>(pid))) continue;
        DeleteFileW((folder + data.cFileName).c_str());
    } while (FindNextFileW(find, &data));
    FindClose(find);
}

// Writes `bytes` to a new temporary file "<stem><n>.tmp": 0 or the system's
// error code; `temp` gets its name.
DWORD WriteTempFile(const std::wstring& stem, std::string_view bytes, std::wstring& temp)
{
    DWORD failure = ERROR_FILE_EXISTS;
    for (unsigned attempt = 0; attempt < 100 && failure == ERROR_FILE_EXISTS; ++attempt) {
        temp = stem + std::to_wstring(attempt) + L".tmp";
        failure = WriteNewFile(temp, bytes);
    }
    return failure;
}

// Puts `bytes` into the existing file `path` itself, flushed to the disk:
// 0 or the system's error code. The file keeps its identity, its other names,
// its attributes and its access rights. `opened` tells whether the file was
// opened for writing (when not, it is unchanged).
DWORD WriteInPlace(const std::wstring& path, std::string_view bytes, bool& opened)
{
    HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    opened = file != INVALID_HANDLE_VALUE;
    if (!opened) return GetLastError();
    // Written over from the start, then cut after the new end.
    DWORD failure = WriteAll(file, bytes);
    if (failure == 0 && !SetEndOfFile(file)) failure = GetLastError();
    if (failure == 0 && !FlushFileBuffers(file)) failure = GetLastError();
    if (!CloseHandle(file) && failure == 0) failure = GetLastError();
    return failure;
}

// How many names (hard links) the file has; 1 when that cannot be told.
DWORD LinkCount(const std::wstring& path)
{
    HANDLE file =
        CreateFileW(path.c_str(), FILE_READ_ATTRIBUTES, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                    OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return 1;
    BY_HANDLE_FILE_INFORMATION info;
    const DWORD links = GetFileInformationByHandle(file, &info) ? info.nNumberOfLinks : 1;
    CloseHandle(file);
    return links;
}

// A file with more than one name must stay one file: renaming a new file
// over one name would part it from the others. Its old contents go to a
// backup beside it, the new ones are written into the file itself, and the
// backup goes once they are on the disk. A failure on the way puts the old
// contents back.
bool WriteLinkedFile(const std::string& path, const std::wstring& target, const std::wstring& stem,
                     std::string_view bytes, std::string& error)
{
    std::string old;
    if (!ReadFileBytes(path, old, error)) return false;
    std::wstring backup;
    DWORD failure = ERROR_FILE_EXISTS;
    for (unsigned attempt = 0; attempt < 100 && failure == ERROR_FILE_EXISTS; ++attempt) {
        backup = stem + L"backup-" + std::to_wstring(attempt) + L".tmp";
        failure = WriteNewFile(backup, old);
    }
    if (failure != 0) {
        // Nothing of the file itself has changed yet.
        error = SystemMessage(failure);
        return false;
    }
    bool opened = false;
    failure = WriteInPlace(target, bytes, opened);
    if (failure == 0 || !opened) {
        // Written, or not touched at all: the backup is not needed.
        DeleteFileW(backup.c_str());
        error = failure == 0 ? std::string() : SystemMessage(failure);
        return failure == 0;
    }
    error = SystemMessage(failure);
    if (WriteInPlace(target, old, opened) == 0) {
        DeleteFileW(backup.c_str());
        error += "; the file keeps its old contents";
    } else {
        error += "; the old contents are kept in " + Narrow(backup);
    }
    return false;
}

} // namespace

bool WriteFileSafely(const std::string& path, std::string_view bytes, std::string& error)
{
    const std::wstring target = Wide(path);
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

    const std::wstring stem = TempStem(folder, base);
    RemoveStaleTemps(folder);
    if (exists && LinkCount(target) > 1) return WriteLinkedFile(path, target, stem, bytes, error);

    std::wstring temp;
    DWORD failure = WriteTempFile(stem, bytes, temp);
    if (failure != 0) {
        error = SystemMessage(failure);
        return false;
    }
    // ReplaceFile keeps the target's attributes and access rights.
    const BOOL moved =
        exists ? ReplaceFileW(target.c_str(), temp.c_str(), nullptr, REPLACEFILE_IGNORE_MERGE_ERRORS, nullptr, nullptr)
               : MoveFileExW(temp.c_str(), target.c_str(), MOVEFILE_WRITE_THROUGH);
    if (!moved) {
        failure = GetLastError();
        DeleteFileW(temp.c_str());
        error = SystemMessage(failure);
        return false;
    }
    error.clear();
    return true;
}

bool WriteOwnFileSafely(const std::string& path, std::string_view bytes, std::string& error)
{
    const std::wstring target = Wide(path);
    const std::size_t cut = target.find_last_of(L"\\/:");
    const std::wstring folder = cut == std::wstring::npos ? std::wstring() : target.substr(0, cut + 1);
    const std::wstring base = cut == std::wstring::npos ? target : target.substr(cut + 1);
    const std::wstring stem = TempStem(folder, base);
    RemoveStaleTemps(folder);
    std::wstring temp;
    DWORD failure = WriteTempFile(stem, bytes, temp);
    // A move over the name replaces whatever has it, a symbolic link
    // included, and never writes through it; the file takes the rights of
    // its folder (the user's own local application data).
    if (failure == 0 &&
        !MoveFileExW(temp.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        failure = GetLastError();
        DeleteFileW(temp.c_str());
    }
    if (failure != 0) {
        error = SystemMessage(failure);
        return false;
    }
    error.clear();
    return true;
}

void UseUnnamedTempFiles(bool) {}

bool ProcessMayRun(long long pid)
{
    if (pid <= 0 || pid > 0xFFFFFFFFll) return false;
    HANDLE process = OpenProcess(SYNCHRONIZE, FALSE, static_cast<DWORD>(pid));
    if (!process) return GetLastError() != ERROR_INVALID_PARAMETER; // no such process
    const bool running = WaitForSingleObject(process, 0) == WAIT_TIMEOUT;
    CloseHandle(process);
    return running;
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
    const DWORD attributes = GetFileAttributesW(Wide(path).c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY))
        return fail(TReadFailure::NotRegularFile, SystemMessage(ERROR_DIRECTORY));
    HANDLE file = CreateFileW(Wide(path).c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                              OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return fail(TReadFailure::System, SystemMessage(GetLastError()));
    // Pipes, consoles and devices are not documents.
    if (GetFileType(file) != FILE_TYPE_DISK) {
        CloseHandle(file);
        return fail(TReadFailure::NotRegularFile, "not a regular file");
    }
    LARGE_INTEGER size;
    if (GetFileSizeEx(file, &size) && static_cast<unsigned long long>(size.QuadPart) > maxBytes) {
        CloseHandle(file);
        return fail(TReadFailure::TooLarge, SystemMessage(ERROR_FILE_TOO_LARGE));
    }
    std::string data;
    char buffer[65536];
    for (;;) {
        DWORD got = 0;
        if (!ReadFile(file, buffer, sizeof buffer, &got, nullptr)) {
            const DWORD code = GetLastError();
            CloseHandle(file);
            return fail(TReadFailure::System, SystemMessage(code));
        }
        if (got == 0) break;
        if (data.size() + got > maxBytes) {
            CloseHandle(file);
            return fail(TReadFailure::TooLarge, SystemMessage(ERROR_FILE_TOO_LARGE));
        }
        data.append(buffer, got);
    }
    CloseHandle(file);
    out.swap(data);
    error.clear();
    if (why) *why = TReadFailure::None;
    return true;
}

bool AppendFileBytes(const std::string& path, std::string_view bytes)
{
    FILE* f = _wfopen(Wide(path).c_str(), L"ab");
    if (!f) return false;
    const bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    return std::fclose(f) == 0 && ok;
}

void PrepareSafeWrites() {}
