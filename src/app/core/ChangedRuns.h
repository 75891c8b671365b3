#pragma once
#include <cstddef>
#include <string_view>
#include <vector>

// The stretches in which two texts differ, for putting a whole-text result
// back into the editor as a few replacements instead of one of the whole
// text: the editor's undo step then keeps only what changed.

// Replace old[oldStart, oldStart + oldLength) by now[newStart, newStart + newLength).
struct TChangedRun {
    std::size_t oldStart = 0, oldLength = 0;
    std::size_t newStart = 0, newLength = 0;
};

// The runs that turn `old` into `now`, in text order, not overlapping; the
// text between two runs is the same in both. The texts are compared line by
// line (a line ends after its LF), so a change that keeps the lines in step
// (a character or a tag's case) gives one run per changed stretch of a line.
// Two runs closer than `mergeGap` bytes become one. No run starts or ends
// inside a UTF-8 character or between a CR and its LF.
std::vector<TChangedRun> ChangedRuns(std::string_view old, std::string_view now, std::size_t mergeGap);
