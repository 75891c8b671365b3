#pragma once
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

// Tag case conversion of a whole text, and the whole-text removal of tags.
// A tag is the text from a "<" to the next ">" after it; comments and script
// code holding a "<" count as tags too.

inline constexpr const char* kConvertingTagsCaption = "Converting Tags - Please wait...";
inline constexpr const char* kConvertCaseBrokenTagWarning = "An error occurred, possibly due to a broken tag.";
inline constexpr const char* kConvertCaseBrokenTagLog = "ConvertAllCase: unmatched closing tag - no closing tag found";

// Called with the share of the text done, 0 to 100, each time it grows.
using TProgressFn = std::function<void(int percent)>;

struct TTagCaseResult {
    std::string text;             // same length as the input
    bool changed = false;         // some letter changed its case
    bool brokenTag = false;       // a "<" with no ">" after it stopped the pass
    std::size_t brokenTagPos = 0; // position of that "<"
};

// Every tag of the text in upper or lower case (ASCII letters only). The
// values of the attributes whose names end in "src", "ref" or "und" keep
// their case: from the character after the "=" up to the closing double
// quote, which is searched from the sixth character after the start of the
// name's ending (so an empty value "" is skipped). A tag where such an
// ending stands without a closing quote is left as it is. A closing quote
// found only after the tag's ">" protects the value up to the ">".
// Text outside the tags never changes. At a "<" with no ">" after it the
// pass stops: the tags before it are converted, the rest is unchanged.
TTagCaseResult ConvertAllCase(std::string_view text, bool upper, const TProgressFn& progress = {});
// The same, into `result`, reusing the memory of its text; `text` must not
// lie inside result.text.
void ConvertAllCase(std::string_view text, bool upper, TTagCaseResult& result, const TProgressFn& progress = {});
