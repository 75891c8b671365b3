/*
 * Finds the start and end of a line and the start of the next one as byte offsets, taking CR LF, a
 * lone CR and a lone LF each as one break. Offsets past the text count as its end.
 */
#include "convert/TextLines.h"

#include <cstring>

namespace {
inline bool IsLineBreak(char c) { return c == '\r' || c == '\n'; }
} // namespace

std::size_t FirstLineEnd(std::string_view text)
{
    return LineEndAt(text, 0);
}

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
    // Between the CR and LF of "a\r\nb", position 2 gives 1, the same end that position 0 gives.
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
