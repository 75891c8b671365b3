#include "app/core/TextSwap.h"

#include <algorithm>
#include <cstring>

#include "app/core/ChangedRuns.h"

namespace {

// Stretches closer than this are kept as one: the bytes between two joined
// ones are held once, a stretch of its own costs twelve bytes here and a
// replacement in the editor (about a microsecond) each time it is put in.
constexpr std::size_t kJoinGap = 64;

// The pieces that, taken out of `longer`, leave `shorter`, if there are such
// (matched from the start, each byte as early as it can be): as runs from
// `longer` (old) to `shorter` (new). False when `shorter` is not `longer`
// with pieces taken out.
bool TakenOutPieces(std::string_view longer, std::string_view shorter, std::vector<TChangedRun>& runs)
{
    runs.clear();
    const std::size_t n = longer.size(), m = shorter.size();
    const char* a = longer.data();
    const char* b = shorter.data();
    std::size_t i = 0, j = 0;
    while (i < n) {
        // Equal stretches eight bytes at a time, then byte by byte.
        while (i + 8 <= n && j + 8 <= m && std::memcmp(a + i, b + j, 8) == 0) {
            i += 8;
            j += 8;
        }
        if (j < m && a[i] == b[j]) {
            ++i;
            ++j;
            continue;
        }
        const std::size_t from = i;
        while (i < n && (j >= m || a[i] != b[j])) ++i;
        if (!runs.empty() && from - (runs.back().oldStart + runs.back().oldLength) < kJoinGap) {
            TChangedRun& last = runs.back();
            last.oldLength = i - last.oldStart;
            last.newLength = j - last.newStart;
        } else {
            runs.push_back({from, i - from, j, 0});
        }
    }
    return j == m;
}

// A line's run of the same length on both sides (a tag's case) goes from the
// first difference in the line to the last: cut where the two agree for at
// least a join's length.
std::vector<TChangedRun> SplitSameLength(std::string_view old, std::string_view now, std::vector<TChangedRun> runs)
{
    std::vector<TChangedRun> out;
    out.reserve(runs.size());
    for (const TChangedRun& r : runs) {
        if (r.oldLength != r.newLength || r.oldLength < 2 * kJoinGap) {
            out.push_back(r);
            continue;
        }
        const char* a = old.data() + r.oldStart;
        const char* b = now.data() + r.newStart;
        const std::size_t n = r.oldLength;
        std::size_t i = 0, start = 0, lastDiff = 0;
        bool open = false;
        for (; i < n; ++i) {
            if (a[i] == b[i]) continue;
            if (open && i - lastDiff > kJoinGap) {
                out.push_back({r.oldStart + start, lastDiff + 1 - start, r.newStart + start, lastDiff + 1 - start});
                open = false;
            }
            if (!open) {
                start = i;
                open = true;
            }
            lastDiff = i;
        }
        if (open) out.push_back({r.oldStart + start, lastDiff + 1 - start, r.newStart + start, lastDiff + 1 - start});
    }
    return out;
}

std::size_t HeldFor(const std::vector<TChangedRun>& runs, bool oldSide)
{
    std::size_t held = 0;
    for (const TChangedRun& r : runs) held += oldSide ? r.oldLength : r.newLength;
    return held;
}

// What a step cut into `runs` holds at most: the larger side's bytes of the
// stretches, and the stretches.
std::size_t Cost(const std::vector<TChangedRun>& runs)
{
    return std::max(HeldFor(runs, true), HeldFor(runs, false)) + 12 * runs.size();
}

} // namespace

TTextSwap TTextSwap::Between(std::string_view old, std::string_view now)
{
    std::vector<TChangedRun> best = SplitSameLength(old, now, ChangedRuns(old, now, kJoinGap));
    // Pieces only taken out (or only put in) hold no more than what went
    // (or came): tried when that could hold less than the lines do.
    const bool shorter = now.size() < old.size();
    const std::size_t least = shorter ? old.size() - now.size() : now.size() - old.size();
    if (!best.empty() && least > 0 && Cost(best) > least + least / 4) {
        std::vector<TChangedRun> pieces;
        if (TakenOutPieces(shorter ? old : now, shorter ? now : old, pieces)) {
            if (!shorter) {
                for (TChangedRun& r : pieces) {
                    std::swap(r.oldStart, r.newStart);
                    std::swap(r.oldLength, r.newLength);
                }
            }
            if (Cost(pieces) < Cost(best)) best.swap(pieces);
        }
    }
    TTextSwap swap;
    swap.runs_.reserve(best.size());
    swap.held_.reserve(HeldFor(best, false));
    std::size_t at = 0;
    for (const TChangedRun& r : best) {
        swap.runs_.push_back({static_cast<std::uint32_t>(r.oldStart - at), static_cast<std::uint32_t>(r.oldLength),
                              static_cast<std::uint32_t>(r.newLength)});
        swap.held_.append(now.data() + r.newStart, r.newLength);
        at = r.oldStart + r.oldLength;
    }
    return swap;
}

std::vector<TTextSwap::TPlace> TTextSwap::Places(std::string_view current, std::string& kept)
{
    std::vector<TPlace> places;
    places.reserve(runs_.size());
    std::size_t keptSize = 0;
    for (const TRun& r : runs_) keptSize += Here(r);
    kept.reserve(keptSize);
    std::size_t at = 0, from = 0;
    std::ptrdiff_t shift = 0; // how far the text made has moved the stretches
    for (std::size_t k = 0; k < runs_.size(); ++k) {
        const TRun& r = runs_[k];
        at += r.same;
        places.push_back({at, from});
        kept.append(current.data() + at, Here(r));
        const std::size_t end = static_cast<std::size_t>(static_cast<std::ptrdiff_t>(at) + shift) + There(r);
        if (k == 0) firstEnd_ = end;
        lastEnd_ = end;
        shift += static_cast<std::ptrdiff_t>(There(r)) - static_cast<std::ptrdiff_t>(Here(r));
        at += Here(r);
        from += There(r);
    }
    return places;
}
