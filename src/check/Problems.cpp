#include "check/Problems.h"

#include <algorithm>

const char* ProblemLevelName(TProblemLevel level)
{
    return level == TProblemLevel::Error ? "error" : "warning";
}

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

// The offset after the line break at `i` (which is a CR or LF).
std::size_t AfterLineBreak(std::string_view text, std::size_t i)
{
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') return i + 2;
    return i + 1;
}

bool IsWordByte(unsigned char b)
{
    return (b >= 'a' && b <= 'z') || (b >= 'A' && b <= 'Z') || (b >= '0' && b <= '9') || b == '_' ||
           b == '-' || b >= 0x80;
}

} // namespace

std::size_t OffsetOfPlace(std::string_view text, std::size_t line, std::size_t column)
{
    std::size_t i = 0;
    for (std::size_t l = 1; l < line && i < text.size();) {
        if (IsLineBreak(text[i])) {
            i = AfterLineBreak(text, i);
            ++l;
        } else {
            ++i;
        }
    }
    for (std::size_t c = 1; c < column && i < text.size() && !IsLineBreak(text[i]); ++c) {
        ++i;
        while (i < text.size() && IsContinuationByte(static_cast<unsigned char>(text[i]))) ++i;
    }
    return i;
}

void PlaceOfOffset(std::string_view text, std::size_t offset, std::size_t& line, std::size_t& column)
{
    offset = std::min(offset, text.size());
    line = 1;
    std::size_t lineStart = 0;
    for (std::size_t i = 0; i < offset;) {
        if (IsLineBreak(text[i])) {
            i = AfterLineBreak(text, i);
            if (i > offset) break; // inside a CR LF
            ++line;
            lineStart = i;
        } else {
            ++i;
        }
    }
    // Characters as OffsetOfPlace steps over them: a byte and the
    // continuation bytes after it.
    column = 1;
    for (std::size_t i = lineStart; i < offset; ++column) {
        ++i;
        while (i < offset && IsContinuationByte(static_cast<unsigned char>(text[i]))) ++i;
    }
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
    if (end == offset || (text[offset] == '<' && end > offset)) {
        // One character: the byte and its continuation bytes.
        end = offset + 1;
        while (end < text.size() && IsContinuationByte(static_cast<unsigned char>(text[end]))) ++end;
    }
    return end - offset;
}
