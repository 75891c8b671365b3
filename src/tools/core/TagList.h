#pragma once
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "editing/core/EditResult.h"

// The Tags and Script drop-down buttons of the extended tool bar and what
// their entries do.

inline constexpr const char* kModifyTagListItem = "&Modify Tag List";
inline constexpr const char* kEditScriptsItem = "&Edit Scripts";
inline constexpr const char* kSeparatorItem = "-";

// The items of the Tags button: one per tag list entry, then "-" and
// "&Modify Tag List".
std::vector<std::string> TagListItems(const std::vector<std::string>& entries);
// The items of the Script button: the five titles, then "-" and "&Edit Scripts".
std::vector<std::string> QuickScriptItems(const std::vector<std::string>& titles);

// How one item shows in the drop-down menu.
struct TDropDownItem {
    bool separator = false; // the item is exactly "-"
    // The menu label: the item with its ampersand marking the accelerator. A
    // tab (which would start a shortcut) shows as a blank, and an empty item
    // as one blank, since a menu item needs a label.
    std::string label;
};

TDropDownItem DropDownItem(std::string_view item);

// A tag list entry split at its first ">": the opening part up to and
// including it and the rest. Without a ">" the entry has no split.
struct TTagListSplit {
    bool split = false;
    std::string opening; // the whole entry when there is no split
    std::string rest;
};

TTagListSplit SplitTagListEntry(std::string_view entry);

// Choosing a tag list entry other than "&Modify Tag List". A split entry
// wraps the selection (or goes in whole at the caret) and leaves the caret
// in front of the rest, with nothing selected, followed by the local
// colouring pass while colouring is on. An entry without ">" replaces the
// selection and leaves the caret after it. Entries go in exactly as written.
TEditResult ApplyTagListEntry(const TEditContext& ctx, std::string_view entry);
