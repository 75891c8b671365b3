// Safe writes and whole-file reads on Windows.
#include "platform/SafeFile.h"

#include <cerrno>
#include <cstring>
#include <cstdio>

#include <windows.h>

#include "platform/WinText.h"

namespace {

std::string SystemMessage(DWORD code) {
    wchar_t* buffer = nullptr;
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
        const DWORD chunk = left > (1u << 30) ? (1u << 30) : static_cast<DWORD>(left);
        DWORD written = 0;
        if (!WriteFile(file, p, chunk, &written, nullptr) || written == 0)
            failure = GetLastError() ? GetLastError() : ERROR_WRITE_FAULT;
        p += written;
        left -= written;
    }
    if (failure == 0 && !FlushFileBuffers(file))
        failure = GetLastError();
    if (!CloseHandle(file) && failure == 0)
        failure = GetLastError();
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

bool ReadFileBytes(const std::string& path, std::string& out, std::string& error, TReadFailure* why,
                   std::size_t maxBytes) {
    out.clear();
    auto fail = [&](TReadFailure kind, const std::string& reason) {
        error = reason;
        if (why) *why = kind;
        return false;
    };
    const DWORD attributes = GetFileAttributesW(Wide(path).c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY))
        return fail(TReadFailure::NotRegularFile, SystemMessage(ERROR_DIRECTORY));
    HANDLE file = CreateFileW(Wide(path).c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                              nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return fail(TReadFailure::System, SystemMessage(GetLastError()));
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
        if (got == 0)
            break;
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
