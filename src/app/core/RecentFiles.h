#pragma once
#include <array>
#include <string>
#include <string_view>

// The list of the four most recently used files on the File menu. Entry 0 is
// the newest (settings key "1"), entry 3 the oldest ("4"); an empty string is
// an empty entry.
//
// Where file names are not case-sensitive, names are stored and compared in
// lower case. Where they are (`caseSensitiveNames`), names are kept as they
// are and compared exactly, so that an entry always opens the file it names.

inline constexpr std::size_t kRecentFileCount = 4;
using TRecentList = std::array<std::string, kRecentFileCount>;

// Whether this system's file names are case-sensitive.
#ifdef _WIN32
inline constexpr bool kCaseSensitiveNames = false;
#else
inline constexpr bool kCaseSensitiveNames = true;
#endif

// A name as it is stored and compared.
std::string RecentFileKey(std::string_view name, bool caseSensitiveNames);

// The list after opening or saving `fileName`: unchanged when the name is
// already in it (it does not move); otherwise the name becomes entry 0 and the
// others move down (copied as stored), the oldest falling out.
TRecentList AddRecentFile(const TRecentList& stored, const std::string& fileName, bool caseSensitiveNames);

// The list after the file `from` was renamed to `to`: each entry naming it
// names `to` instead, in its place.
TRecentList RenameRecentFile(const TRecentList& stored, const std::string& from, const std::string& to,
                             bool caseSensitiveNames);

// The File menu's view of the list.
struct TRecentMenu {
    std::array<bool, kRecentFileCount> shown{};
    std::array<std::string, kRecentFileCount> caption;  // "&1 " + name, when shown
    std::array<std::string, kRecentFileCount> fileName; // the name the item opens
    bool separatorShown = false;
};

// Builds the menu items: a name that occurs more than once is shown only for
// the entry with the highest number. An "&" in a name is doubled in the
// caption so that the menu shows it instead of taking it as an accelerator.
TRecentMenu ShowRecentFiles(const TRecentList& stored, bool caseSensitiveNames);

// The file a recent-file item's caption names: the caption without its first
// three characters ("&1 "), with doubled "&" undone.
std::string RecentFileFromCaption(std::string_view caption);

// "Can't find \"name\". Check to see that the path is correct."
std::string RecentFileMissingMessage(std::string_view name);
// "LoadMRUFile: failed to open name from MRU list"
std::string RecentFileMissingLog(std::string_view name);
