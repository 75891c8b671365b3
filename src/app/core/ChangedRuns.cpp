/*
 * Finds where two texts differ by first cutting off their common beginning and end, then comparing
 * what is left line by line. Each unequal pair of lines is trimmed the same way, and the remainder
 * goes through a local helper that joins it to the previous run when the gap is small. Offsets in
 * the results count from the start of the full texts.
 */
#include "app/core/ChangedRuns.h"

#include <algorithm>
#include <cstring>

namespace {

bool Continues(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// The length of the common beginning of a[0, la) and b[0, lb), moved back so
// that it ends neither inside a character nor between a CR and its LF.
std::size_t CommonStart(const char* a, std::size_t la, const char* b, std::size_t lb)
{
    const std::size_t common = std::min(la, lb);
    std::size_t p = static_cast<std::size_t>(std::mismatch(a, a + common, b).first - a);
    // Either text may be the one that forbids the cut. For C3 A9 against C3 A8 the first byte
    // matches, but p = 1 lies before a continuation byte, so p goes back to 0 and the whole
    // character counts as changed.
    while (p > 0 && ((p < la && Continues(a[p])) || (p < lb && Continues(b[p])) ||
                     (a[p - 1] == '\r' && ((p < la && a[p] == '\n') || (p < lb && b[p] == '\n')))))
        --p;
    return p;
}

// The length of the common end of a[from, la) and b[from, lb), moved back in
// the same way.
std::size_t CommonEnd(const char* a, std::size_t la, const char* b, std::size_t lb, std::size_t from)
{
    // Bytes already claimed by the common beginning are left out, or the two could overlap. From
    // "aa" to "aaa" the beginning is 2, so most = 0 and the run is a plain insertion at 2.
    const std::size_t most = std::min(la, lb) - from;
    std::size_t s = 0;
    while (s < most && a[la - 1 - s] == b[lb - 1 - s]) ++s;
    while (s > 0 && (Continues(a[la - s]) || (a[la - s] == '\n' && ((la - s > from && a[la - s - 1] == '\r') ||
                                                                     (lb - s > from && b[lb - s - 1] == '\r')))))
        --s;
    return s;
}

std::size_t LineEnd(std::string_view text, std::size_t from, std::size_t limit)
{
    const void* lf = std::memchr(text.data() + from, '\n', limit - from);
    return lf ? static_cast<std::size_t>(static_cast<const char*>(lf) - text.data()) + 1 : limit;
}

} // namespace

std::vector<TChangedRun> ChangedRuns(std::string_view old, std::string_view now, std::size_t mergeGap)
{
    std::vector<TChangedRun> runs;
    const std::size_t n = old.size(), m = now.size();
    const std::size_t p = CommonStart(old.data(), n, now.data(), m);
    if (p == n && p == m) return runs;
    const std::size_t s = CommonEnd(old.data(), n, now.data(), m, p);
    const std::size_t oldEnd = n - s, newEnd = m - s;

    auto add = [&](std::size_t oldStart, std::size_t oldLength, std::size_t newStart, std::size_t newLength) {
        if (!runs.empty()) {
            TChangedRun& last = runs.back();
            const std::size_t lastEnd = last.oldStart + last.oldLength;
            // The gap is measured in the old text, but it is equally long in the new one because
            // the text between runs is the same. With mergeGap 4, a gap of 3 merges and a gap of 4
            // does not.
            if (oldStart - lastEnd < mergeGap) {
                last.oldLength = oldStart + oldLength - last.oldStart;
                last.newLength = newStart + newLength - last.newStart;
                return;
            }
        }
        runs.push_back({oldStart, oldLength, newStart, newLength});
    };

    // Both sides start at p, which may be in the middle of a line; from then on i and j move on by
    // one line each, whatever the lengths.
    std::size_t i = p, j = p;
    while (i < oldEnd && j < newEnd) {
        const std::size_t ie = LineEnd(old, i, oldEnd), je = LineEnd(now, j, newEnd);
        const std::size_t la = ie - i, lb = je - j;
        if (la != lb || std::memcmp(old.data() + i, now.data() + j, la) != 0) {
            const std::size_t q = CommonStart(old.data() + i, la, now.data() + j, lb);
            const std::size_t r = CommonEnd(old.data() + i, la, now.data() + j, lb, q);
            add(i + q, la - q - r, j + q, lb - q - r);
        }
        i = ie;
        j = je;
    }
    // One side has run out of lines, so the rest of the other is a pure insertion or deletion. A
    // line inserted between equal ones skips the loop and arrives here with old length 0.
    if (i < oldEnd || j < newEnd) add(i, oldEnd - i, j, newEnd - j);
    return runs;
}
