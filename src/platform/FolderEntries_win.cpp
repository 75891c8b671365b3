#include "platform/FolderEntries.h"

#include "platform/WinText.h"

bool ReadFolderEntries(const std::string& folder, TFolderPart part, std::vector<TFolderEntry>& entries,
                       const std::function<bool(const std::string& name)>& wanted,
                       const std::atomic<bool>* cancelled)
{
    std::wstring pattern = Wide(folder);
    if (!pattern.empty() && pattern.back() != L'\\' && pattern.back() != L'/') pattern += L'\\';
    pattern += L'*';
    WIN32_FIND_DATAW data;
    // A drive without its disc would say so in a box of the system's.
    const UINT oldMode = SetErrorMode(SEM_FAILCRITICALERRORS);
    // The short names are not needed; the system fetches larger batches.
    HANDLE find = FindFirstFileExW(pattern.c_str(), FindExInfoBasic, &data, FindExSearchNameMatch, nullptr,
                                   FIND_FIRST_EX_LARGE_FETCH);
    // Systems before Windows 7 know neither.
    if (find == INVALID_HANDLE_VALUE && GetLastError() == ERROR_INVALID_PARAMETER)
        find = FindFirstFileW(pattern.c_str(), &data);
    const DWORD error = GetLastError();
    SetErrorMode(oldMode);
    // An empty drive root has no entries at all, not even "." .
    if (find == INVALID_HANDLE_VALUE) return error == ERROR_FILE_NOT_FOUND;
    do {
        if (cancelled && *cancelled) break;
        const wchar_t* n = data.cFileName;
        if (n[0] == L'.' && (n[1] == L'\0' || (n[1] == L'.' && n[2] == L'\0'))) continue;
        if (data.dwFileAttributes & (FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM)) continue;
        const bool isFolder = (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
        if (isFolder != (part == TFolderPart::Folders)) continue;
        TFolderEntry entry;
        entry.name = Narrow(n);
        if (wanted && !wanted(entry.name)) continue;
        if (part == TFolderPart::Files) {
            entry.size = (static_cast<std::uint64_t>(data.nFileSizeHigh) << 32) | data.nFileSizeLow;
            // From 100 ns steps since 1601 to seconds since 1970.
            const std::uint64_t ticks =
                (static_cast<std::uint64_t>(data.ftLastWriteTime.dwHighDateTime) << 32) |
                data.ftLastWriteTime.dwLowDateTime;
            entry.modified = static_cast<std::int64_t>(ticks / 10000000ULL) - 11644473600LL;
            entry.timeKnown = ticks != 0;
        }
        entries.push_back(std::move(entry));
    } while (FindNextFileW(find, &data));
    FindClose(find);
    return true;
}
