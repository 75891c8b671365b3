#pragma once
#include <atomic>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// The entries of one folder in one pass over it, without the hidden ones
// (a leading "." on Linux; the hidden or system attribute on Windows) and
// without "." and "..". On Linux the folder's own listing says which entries
// are folders, so a folder of many files is told apart without a stat per
// file; a file's size and time take one stat, and only for a wanted name.
struct TFolderEntry {
    std::string name; // the file system's bytes (UTF-8 on Windows)
    std::uint64_t size = 0;
    std::int64_t modified = 0; // seconds since 1970 (UTC)
    bool timeKnown = false;
};

enum class TFolderPart {
    Folders, // subfolders (a link to a folder counts as one), names only
    Files,   // everything else, with size and time
};

// Reads `folder`'s entries of that part whose name `wanted` accepts (all when
// it is empty), in the order the system gives them; stops early once
// `cancelled` is set. False when the folder cannot be opened.
bool ReadFolderEntries(const std::string& folder, TFolderPart part, std::vector<TFolderEntry>& entries,
                       const std::function<bool(const std::string& name)>& wanted = {},
                       const std::atomic<bool>* cancelled = nullptr);
