#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "editing/core/MarkupCase.h"

// The writing help's rules: what the completion list offers at the caret,
// which element "</" closes, which end tag a typed start tag gets, the tag
// that pairs with the one at the caret, and the fold levels of elements.
//
// Every rule reads only the text it is given: the window passes a stretch of
// the document around the caret (a few hundred kilobytes at most), never the
// whole document, so that a key costs the same in a document of any size.
// Positions are byte offsets into that stretch.

// How many bytes before and after the caret the window hands to the rules.
inline constexpr std::size_t kWritingHelpReach = std::size_t(256) * 1024;

enum class TCompletionKind { None, Element, Attribute, Value, Entity };

struct TCompletion {
    TCompletionKind kind = TCompletionKind::None;
    // The bytes before the caret that the word chosen replaces.
    std::size_t typed = 0;
    // The words offered, in the order the list shows them: names sorted
    // without regard to case (names in the tag case), entities with their
    // ";" and sorted by their bytes, since their case matters.
    std::vector<std::string> words;
};

// What the completion list offers with the caret at `caret`: after "<" and a
// letter, the element names; inside a start tag, once a letter of an
// attribute is typed, the attributes that element takes and the global ones
// (less those the tag already has); right after `attr="` of an attribute with
// fixed values, those values; after "&", the entity names. Nothing inside a
// comment or in the content of script and style (where "<" is no tag).
TCompletion CompletionAt(std::string_view text, std::size_t caret, TTagCase tagCase);

// The element that an end tag typed at `at` closes: the innermost element
// still open there, in lower case; empty when none is. Void elements and
// self-closed tags never count; an end tag closes the elements left open
// inside it; inside a comment nothing is closed; in the content of script or
// style only that element is.
std::string ElementToClose(std::string_view text, std::size_t at);

// When the ">" at `gt` ends a start tag of an element that takes an end
// tag, that element's name as written; empty otherwise (a void element, a
// self-closed tag, an end tag, a comment, a "<" in script content).
std::string StartTagEndedAt(std::string_view text, std::size_t gt);

// A whole tag, "<" to ">": [start, end).
struct TTagSpan {
    std::size_t start = 0;
    std::size_t end = 0;
};
inline bool operator==(const TTagSpan& a, const TTagSpan& b) { return a.start == b.start && a.end == b.end; }

struct TTagPair {
    TTagSpan here;
    TTagSpan partner;
};

// With the caret in a start or end tag (from its "<" to its ">", or right
// after the ">"), that tag and its partner: the end tag of the same name at
// the same depth after a start tag, the start tag before an end tag.
// Nothing for a void or self-closed tag, a comment, or a tag whose partner
// is not within the text (an unbalanced tag).
std::optional<TTagPair> MatchingTag(std::string_view text, std::size_t caret);
// A quick look whether the caret may stand in a tag (MatchingTag can find
// something only then); reads back only to the nearest "<" or ">".
bool CaretInTag(std::string_view text, std::size_t caret);

// The stretches of CSS, the content of style elements, in `text`, which
// follows `before` in the document: a sheet opened in `before` counts from
// the start of `text` on. Positions are offsets into `text`.
std::vector<TTagSpan> StyleSheetsIn(std::string_view before, std::string_view text);

// Element folding. The state at a line's start is one int: how many
// elements are open, and whether the line starts inside a tag, a comment, or
// the content of script or style.
struct TFoldLine {
    int depth = 0;       // elements open at the line's start
    bool header = false; // more are open at its end: the line opens a fold
    int state = 0;       // the whole state at the line's start
};
// Reads `text`, which starts at a line's start in the state `state`, and
// adds one entry to `lines` for each line that starts in it (lines end at
// CR LF, LF or CR); `state` becomes the state after the text.
void FoldLines(std::string_view text, int& state, std::vector<TFoldLine>& lines);
