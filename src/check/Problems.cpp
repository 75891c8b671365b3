/*
 * Sorts problems and converts between byte offsets and line and column places. TTextPlaces records
 * once where each line starts and ends, then Offset and Place both go through Walk, which moves a
 * shared cursor forward along one line. Asking for places in ascending order is therefore cheap,
 * while going back on a line restarts from its beginning. ProblemSpan is independent of this and
 * decides how many bytes to mark.
 */
#include "check/Problems.h"

#include <algorithm>

const char* ProblemLevelName(TProblemLevel level) { return level == TProblemLevel::Error ? "error" : "warning"; }

void SortProblems(std::vector<TProblem>& problems)
{
    std::stable_sort(problems.begin(), problems.end(), [](const TProblem& a, const TProblem& b) {
        if (a.offset != b.offset) return a.offset < b.offset;
        return a.level == TProblemLevel::Error && b.level != TProblemLevel::Error;
    });
}

namespace {

bool IsContinuationByte(unsigned char b) { return (b & 0xC0) == 0x80; }

bool IsLineBreak(char c) { return c == '\n' || c == '\r'; }

bool IsUncountedControl(unsigned char b) { return b < 0x20 && b != '\t' && b != 0x1b; }

// The offset after the line break at `i` (which is a CR or LF).
std::size_t AfterLineBreak(std::string_view text, std::size_t i)
{
    // CR LF is stepped over as one break; taken singly it would add an empty line between the two.
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') return i + 2;
    return i + 1;
}

bool IsWordByte(unsigned char b)
{
    return (b >= 'a' && b <= 'z') || (b >= 'A' && b <= 'Z') || (b >= '0' && b <= '9') || b == '_' || b == '-' ||
           b >= 0x80;
}

} // namespace

TTextPlaces::TTextPlaces(std::string_view text, bool controlsTakeNoColumn)
    : text_(text), controlsTakeNoColumn_(controlsTakeNoColumn)
{
    starts_.push_back(0);
    for (std::size_t i = 0; i < text.size();) {
        if (IsLineBreak(text[i])) {
            ends_.push_back(i);
            i = AfterLineBreak(text, i);
            starts_.push_back(i);
        } else {
            ++i;
        }
    }
    ends_.push_back(text.size());
}

void TTextPlaces::Walk(std::size_t lineIndex, std::size_t column, std::size_t offset)
{
    // The cursor only moves forward, so another line or a target behind it starts over at the
    // line's first byte.
    if (line_ != lineIndex || column_ > column || offset_ > offset) {
        line_ = lineIndex;
        column_ = characters_ = 1;
        offset_ = starts_[lineIndex];
    }
    // Characters as a byte and the continuation bytes after it.
    const std::size_t end = std::min(ends_[lineIndex], offset);
    for (;;) {
        // A control character that takes no column is passed on the way to
        // the one after it (with any continuation bytes after it, which are
        // one character with it, as below).
        while (controlsTakeNoColumn_ && offset_ < end && IsUncountedControl(static_cast<unsigned char>(text_[offset_]))) {
            ++offset_;
            while (offset_ < end && IsContinuationByte(static_cast<unsigned char>(text_[offset_]))) ++offset_;
            // Only the character count grows here: for "a", NUL, "b" and column 2, the walk ends
            // at offset 2 with characters_ 3.
            ++characters_;
        }
        if (column_ >= column || offset_ >= end) break;
        ++offset_;
        while (offset_ < end && IsContinuationByte(static_cast<unsigned char>(text_[offset_]))) ++offset_;
        ++column_;
        ++characters_;
    }
}

std::size_t TTextPlaces::Offset(std::size_t& line, std::size_t& column)
{
    if (line < 1) line = 1;
    if (column < 1) column = 1;
    if (line > starts_.size()) {
        line = starts_.size();
        // The largest column makes Walk run to the end of the last line.
        column = static_cast<std::size_t>(-1);
    }
    Walk(line - 1, column, text_.size());
    column = characters_;
    return offset_;
}

void TTextPlaces::Place(std::size_t offset, std::size_t& line, std::size_t& column)
{
    offset = std::min(offset, text_.size());
    // The last line start at or before the offset: with starts 0 and 4, offsets 4 and 5 both give
    // index 1. starts_ begins with 0, so the subtraction cannot wrap.
    const std::size_t index =
        static_cast<std::size_t>(std::upper_bound(starts_.begin(), starts_.end(), offset) - starts_.begin()) - 1;
    Walk(index, static_cast<std::size_t>(-1), offset);
    line = index + 1;
    column = characters_;
}

std::size_t OffsetOfPlace(std::string_view text, std::size_t line, std::size_t column)
{
    return TTextPlaces(text).Offset(line, column);
}

void PlaceOfOffset(std::string_view text, std::size_t offset, std::size_t& line, std::size_t& column)
{
    TTextPlaces(text).Place(offset, line, column);
}

std::size_t ProblemSpan(std::string_view text, std::size_t offset)
{
    if (offset >= text.size() || IsLineBreak(text[offset])) return 0;
    std::size_t end = offset;
    if (text[offset] == '<') {
        const std::size_t limit = std::min(text.size(), offset + 200);
        for (end = offset + 1; end < limit && !IsLineBreak(text[end]); ++end)
            if (text[end] == '>') return end + 1 - offset;
    } else {
        while (end < text.size() && IsWordByte(static_cast<unsigned char>(text[end]))) ++end;
    }
    // Reached with a "<" that found no ">" on its line within 200 bytes, or with a byte that is in
    // no word, such as a comma.
    if (end == offset || (text[offset] == '<' && end > offset)) {
        // One character: the byte and its continuation bytes.
        end = offset + 1;
        while (end < text.size() && IsContinuationByte(static_cast<unsigned char>(text[end]))) ++end;
    }
    return end - offset;
}
