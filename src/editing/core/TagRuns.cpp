#include "editing/core/TagRuns.h"

#include <cstring>

namespace {

// Paints the tags of [from, to) into `out`, as the whole-text pass does.
void ScanTags(std::string_view text, std::size_t from, std::size_t to, TTagRuns& out)
{
    const char* base = text.data();
    std::size_t p = from;
    while (p < to) {
        const void* lt = std::memchr(base + p, '<', to - p);
        if (!lt) return;
        std::size_t a = static_cast<const char*>(lt) - base;
        const void* gt = std::memchr(base + a, '>', to - a);
        if (!gt) {
            out.stoppedAt = a;
            return;
        }
        std::size_t b = static_cast<const char*>(gt) - base;
        out.runs.push_back(TTagRun{a, b - a + 1});
        p = b + 1;
    }
}

// How many "<" stand in [from, to): no pass paints more runs than that.
std::size_t CountOpenings(std::string_view text, std::size_t from, std::size_t to)
{
    std::size_t count = 0;
    if (from >= to) return count;
    const char* p = text.data() + from;
    const char* const end = text.data() + to;
    while (const void* hit = std::memchr(p, '<', static_cast<std::size_t>(end - p))) {
        ++count;
        p = static_cast<const char*>(hit) + 1;
    }
    return count;
}

bool IsBreak(char c) { return c == '\r' || c == '\n'; }

// First position of the line holding `pos` (scans backwards only).
std::size_t LineStartBefore(std::string_view text, std::size_t pos)
{
    while (pos > 0 && !IsBreak(text[pos - 1])) --pos;
    return pos;
}

// Position just after the last character of the line holding `pos`: its
// line break, or the end of the text.
std::size_t LineContentEnd(std::string_view text, std::size_t pos)
{
    const char* base = text.data();
    std::size_t end = text.size();
    if (pos >= end) return end;
    const void* lf = std::memchr(base + pos, '\n', end - pos);
    std::size_t limit = lf ? static_cast<const char*>(lf) - base : end;
    const void* cr = std::memchr(base + pos, '\r', limit - pos);
    return cr ? static_cast<const char*>(cr) - base : limit;
}

// Length of the line break that starts at `pos` (0 at the end of the text).
std::size_t BreakLength(std::string_view text, std::size_t pos)
{
    if (pos >= text.size()) return 0;
    if (text[pos] == '\r' && pos + 1 < text.size() && text[pos + 1] == '\n') return 2;
    return 1;
}

} // namespace

TTagRuns FindTagRuns(std::string_view text)
{
    TTagRuns out;
    out.scanStart = 0;
    out.scanEnd = text.size();
    // Growing the vector tag by tag costs more than the scan itself on large
    // texts; one count of the "<" gives an allocation that always suffices.
    out.runs.reserve(CountOpenings(text, 0, text.size()));
    ScanTags(text, 0, text.size(), out);
    return out;
}

TTagRuns FindTagRunsNearCaret(std::string_view text, std::size_t caret)
{
    TTagRuns out;
    if (caret > text.size()) caret = text.size();
    // A position between the CR and the LF of one break belongs to the line
    // that the break ends.
    if (caret > 0 && caret < text.size() && text[caret] == '\n' && text[caret - 1] == '\r') --caret;

    // Up to 50 lines above the caret line.
    std::size_t first = LineStartBefore(text, caret);
    std::size_t above = 0;
    while (above < kRecolorLinesAbove && first > 0) {
        std::size_t breakAt = first - 1;
        if (text[breakAt] == '\n' && breakAt > 0 && text[breakAt - 1] == '\r') --breakAt;
        first = LineStartBefore(text, breakAt);
        ++above;
    }

    // Down to line S + 50, or the last line.
    std::size_t last = LineContentEnd(text, caret);
    for (std::size_t below = kRecolorLinesAbove - above; below > 0 && last < text.size(); --below)
        last = LineContentEnd(text, last + BreakLength(text, last));

    out.scanStart = first;
    out.scanEnd = last;
    ScanTags(text, first, last, out);
    return out;
}
