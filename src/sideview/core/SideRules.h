#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "app/core/MainRules.h"

// The rules of the side view and of files dropped into the editor that need
// no window: the file mask of the list, which kind a file is, the parts of a
// dropped path, and the folder comparisons of SetSideFolder.

// The mask the list uses when no "sidemask" is stored.
inline constexpr const char* kDefaultSideMask = "*.html;*.htm;*.shtml;*.asp;*.htx;*.txt;*.map;*.gif;*.jpg;*.jpeg;*.js";
// The mask of Show All.
inline constexpr const char* kShowAllMask = "*.*";

// The patterns of a mask: split at ";", blanks and tabs around each pattern
// removed, empty patterns dropped.
std::vector<std::string> SideMaskPatterns(std::string_view mask);

// Whether `name` (a file name without folder) matches one `pattern` with the
// wildcards "*" (any run of characters) and "?" (one character), compared
// without regard to ASCII case. "*.*" matches every name, also one without a
// dot, as the file lists of the system the program was made for do.
bool MatchesFilePattern(std::string_view name, std::string_view pattern);

// Whether `name` matches any pattern of `mask`. A mask with no pattern at all
// lists every file.
bool MatchesSideMask(std::string_view name, std::string_view mask);

// A mask already split, for the list that tests many names against it.
class TSideMask {
public:
    explicit TSideMask(std::string_view mask);
    bool Matches(std::string_view name) const;

private:
    std::vector<std::string> patterns_;
    bool all_ = false;
};

// What a dropped or clicked file is. The decision looks at the file's own
// name only, lower-cased, never at the folders above it.
enum class TDropKind {
    Image,      // ".gif", ".jpg" or ".jpe" in the name: an image tag
    StyleSheet, // ".css": a style-sheet link
    Anchor,     // anything else: an anchor around the selection
};
TDropKind DropKindOf(const std::string& path, const char* separators = kPathSeparators);

// Whether a left click in the list opens the file as a document: its name
// holds ".htm", ".htx", ".log", ".css", ".asp", ".txt", ".text" or ".js".
bool OpensOnClick(const std::string& path, const char* separators = kPathSeparators);

// The picture the list shows beside a name.
enum class TSideFileKind { Document, StyleSheet, Script, Image, Text, Other };
TSideFileKind SideFileKindOf(std::string_view name);

// One dropped file, split as the drop component reports it.
struct TDroppedName {
    std::string nameWithPath; // as the drop gave it
    std::string nameOnly;     // after the last `separator`; the whole path without one
    std::string extension;    // after the first dot of nameOnly; empty without a dot
};
TDroppedName SplitDroppedPath(const std::string& path, char separator = kPathSeparator);

// A file name as it goes into a reference in the page: its bytes that are
// not UTF-8 as %XX, as a browser's address of that file spells them.
std::string ReferenceName(std::string_view path);

// `text` without blanks at either end (what SetSideFolder trims).
std::string TrimSideBlanks(std::string_view text);

// Whether two folder paths name the same folder as text: equal once a single
// trailing separator is ignored on either side ("/site" and "/site/").
bool SameFolderText(std::string_view a, std::string_view b, char separator = kPathSeparator);

// The file list's right-click menu, in order, and the keys that run its
// commands while the list has the focus. A row without a caption is a
// separator; `key` is written as the command table writes shortcuts ("F2",
// "Del"), "" for none.
enum class TSideListAction { None, Open, OpenWithDefault, Rename, Trash, CopyPath, Refresh };
struct TSideListItem {
    TSideListAction action;
    const char* caption; // "Re&name"; nullptr for a separator
    const char* key;
};
const std::vector<TSideListItem>& SideListMenu();
// The caption the list's menu shows for `item`, on a system whose wastebasket
// is called `trashName` ("Move to &Recycle Bin..." on Windows).
std::string SideListCaption(const TSideListItem& item, std::string_view trashName);
