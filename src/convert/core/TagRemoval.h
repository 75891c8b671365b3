#pragma once
#include <cstddef>
#include <string>
#include <string_view>

// Removal of every tag (the text from a "<" to the next ">") of a whole text.

inline constexpr const char* kRemovingTagsCaption = "Removing Tags - Please wait...";
inline constexpr const char* kRemoveTagsBrokenTagWarning =
    "An error occurred, possibly due to a broken or unmatched tag.";
inline constexpr const char* kRemoveTagsBrokenTagLog = "RemoveAllTags: unmatched closing tag - no closing tag found";

struct TTagRemovalResult {
    std::string text;
    bool removed = false;         // at least one tag was removed
    bool brokenTag = false;       // a "<" with no ">" after it stopped the pass
    std::size_t brokenTagPos = 0; // position of that "<" in the result text
};

// The text without its tags; tags standing next to each other all go. At a
// "<" with no ">" after it the pass stops: the tags before it are removed
// and the rest, from that "<" on, stays as it is.
TTagRemovalResult RemoveAllTags(std::string_view text);
// The same, into `result`, reusing the memory of its text; `text` must not
// lie inside result.text.
void RemoveAllTags(std::string_view text, TTagRemovalResult& result);
