#pragma once
#include <cstddef>
#include <string>
#include <string_view>

// Conversions of the selected lines: joining them into one line, and turning
// them into the items of a list. Both are computed as one replacement of a
// range of the text, for the window to apply as one edit.

inline constexpr const char* kJoinNoSelectionMessage =
    "You must select an area of text from which you would like to remove line-feeds and carriage-returns.";
inline constexpr const char* kJoinQuestion =
    "This will remove all Returns and Line Feeds. You cannot undo this later, continue?";
inline constexpr const char* kListNoSelectionMessage = "You do not have any lines selected.";

// Replace [start, start + length) of the text by `text`, then put the caret
// at `caret` (a position in the new text) with nothing selected. The forms
// that fill a TTextReplacement given to them reuse the memory of its text
// (the source text must not lie inside it).
struct TTextReplacement {
    std::size_t start = 0;
    std::size_t length = 0;
    std::string text;
    std::size_t caret = 0;
    bool changed = false; // whether the replacement differs from what it replaces
};

// Remove Empty Spaces: every line break inside the selection [selStart,
// selStart + selLength) becomes one blank. A CR LF pair counts as one break
// (also when its CR stands just before the selection), as does a lone LF
// or a lone CR. Blanks and tabs already in the text stay. The caret goes
// to the selection start.
TTextReplacement JoinSelectedLines(std::string_view text, std::size_t selStart, std::size_t selLength);
void JoinSelectedLines(std::string_view text, std::size_t selStart, std::size_t selLength, TTextReplacement& r);

// The list of one kind in one tag case.
struct TListTags {
    std::string open, close, itemPrefix, itemSuffix;
};
// "<ul>"/"</ul>" or "<ol>"/"</ol>", "  <li>" and "</li>", in capitals when
// `upperTagCase`.
TListTags ListTags(bool ordered, bool upperTagCase);

// Convert to (Un-)ordered List: the line holding the selection start gets a
// line with the opening tag above it; each line from there up to, but not
// including, the line holding the selection end becomes prefix + line +
// suffix; a line with the closing tag goes just above the line holding the
// selection end, which stays as it is. A selection inside one line gives
// just the two tag lines above it. New lines end with `lineBreak`; the
// items keep their own line breaks. The caret goes to the start of the
// line that held the selection end.
TTextReplacement ConvertLinesToList(std::string_view text, std::size_t selStart, std::size_t selLength, bool ordered,
                                    bool upperTagCase, std::string_view lineBreak = "\r\n");
void ConvertLinesToList(std::string_view text, std::size_t selStart, std::size_t selLength, bool ordered,
                        bool upperTagCase, std::string_view lineBreak, TTextReplacement& r);
