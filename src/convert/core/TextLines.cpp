/*
 * Finds line bounds by scanning outward from a position, and cuts a text into lines by scanning
 * forward. The functions share no state and take CR LF as one break, so a caller can walk a text
 * by passing a line's end to SkipLineBreak and starting the next line at the result.
 */
#include "convert/core/TextLines.h"

#include <cstring>

namespace {
inline bool IsLineBreak(char c) { return c == '\r' || c == '\n'; }
} // namespace

std::size_t FirstLineEnd(std::string_view text) { return LineEndAt(text, 0); }

std::size_t LineStartAt(std::string_view text, std::size_t pos)
{
    if (pos > text.size()) pos = text.size();
    // Between the CR and the LF of a pair: still the line the pair ends.
    if (pos > 0 && pos < text.size() && text[pos - 1] == '\r' && text[pos] == '\n') --pos;
    while (pos > 0 && !IsLineBreak(text[pos - 1])) --pos;
    return pos;
}

std::size_t LineEndAt(std::string_view text, std::size_t pos)
{
    if (pos > text.size()) pos = text.size();
    // Between CR and LF the line ends at the CR: position 3 in "ab\r\n" gives 2.
    if (pos > 0 && pos < text.size() && text[pos - 1] == '\r' && text[pos] == '\n') return pos - 1;
    while (pos < text.size() && !IsLineBreak(text[pos])) ++pos;
    return pos;
}

std::size_t SkipLineBreak(std::string_view text, std::size_t lineEnd)
{
    if (lineEnd >= text.size()) return text.size();
    if (text[lineEnd] == '\r' && lineEnd + 1 < text.size() && text[lineEnd + 1] == '\n') return lineEnd + 2;
    return lineEnd + 1;
}

std::vector<std::string> SplitLines(std::string_view text)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    // A break at the very end leaves start at the text size, so "a\n" gives one line, while
    // "a\n\n" gives "a" and an empty line.
    while (start < text.size()) {
        const std::size_t end = text.find_first_of("\r\n", start);
        if (end == std::string_view::npos) {
            lines.emplace_back(text.substr(start));
            break;
        }
        lines.emplace_back(text.substr(start, end - start));
        start = end + ((text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n') ? 2 : 1);
    }
    return lines;
}
