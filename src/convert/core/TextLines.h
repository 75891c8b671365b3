#pragma once
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

// Line arithmetic over a whole text. A line ends at CR LF, at a lone LF or at
// a lone CR; the break is not part of the line. A position between the CR
// and the LF of a CR LF belongs to the line that the pair ends.

// The lines of a text split at CR LF, LF or CR; an empty last line is not
// counted.
std::vector<std::string> SplitLines(std::string_view text);

// Position of the first line break, or the text length when there is none:
// where the caret stands after the first line was rewritten.
std::size_t FirstLineEnd(std::string_view text);

// Start of the line holding `pos` (pos is clamped to the text length).
std::size_t LineStartAt(std::string_view text, std::size_t pos);

// End of the line holding `pos`: the position of its line break, or the
// text length on the last line.
std::size_t LineEndAt(std::string_view text, std::size_t pos);

// Position after the line break that starts at `lineEnd` (lineEnd itself
// at the end of the text).
std::size_t SkipLineBreak(std::string_view text, std::size_t lineEnd);

// First CR or LF in [p, end), or end. Looks at eight bytes at a time.
inline const char* FindLineBreak(const char* p, const char* end)
{
    constexpr std::uint64_t kOnes = 0x0101010101010101ULL;
    constexpr std::uint64_t kHigh = 0x8080808080808080ULL;
    while (end - p >= 8) {
        std::uint64_t w;
        std::memcpy(&w, p, 8);
        const std::uint64_t cr = w ^ (kOnes * '\r');
        const std::uint64_t lf = w ^ (kOnes * '\n');
        // A zero byte in cr or lf marks a CR or an LF in this word.
        if (((cr - kOnes) & ~cr & kHigh) | ((lf - kOnes) & ~lf & kHigh)) break;
        p += 8;
    }
    while (p < end && *p != '\r' && *p != '\n') ++p;
    return p;
}
