#pragma once
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// The tag runs that syntax colouring paints. A tag is the text from a "<" up
// to and including the next ">" after it; nothing else is recognised
// (comments are tags like any other, attribute values get no colour of their
// own). Positions are byte offsets into the text.
//
// The passes only say what to paint in the syntax colour. They never ask for
// colour to be removed: text that stops being a tag keeps its colour until the
// whole text is reset to the window-text colour.

struct TTagRun {
    std::size_t start;
    std::size_t length;
};

inline bool operator==(const TTagRun& a, const TTagRun& b) { return a.start == b.start && a.length == b.length; }

struct TTagRuns {
    // The runs to paint, in text order, never overlapping.
    std::vector<TTagRun> runs;
    // The part of the text the pass looked at: [scanStart, scanEnd).
    std::size_t scanStart = 0;
    std::size_t scanEnd = 0;
    // The "<" that found no ">" before scanEnd and so ended the pass; npos
    // when the pass ran out of "<" first. Text from here on is left as it is.
    std::size_t stoppedAt = std::string_view::npos;
};

// Lines above the caret line that the local pass looks at; the window holds
// at most this many lines plus one.
inline constexpr std::size_t kRecolorLinesAbove = 50;

// Whole-text pass: every tag of the text. The search for the next "<" starts
// after the ">" that closed the previous tag, so a "<" inside a tag belongs to
// that tag; the first "<" without a later ">" ends the pass.
TTagRuns FindTagRuns(std::string_view text);

// Local pass around the caret: the tags that lie wholly inside the window of
// lines S to S + n, where S is the caret line minus 50 (not below line 0) and
// S + n is line S + 50 or the last line, whichever comes first. A tag that
// starts in the window and ends after it is not painted and ends the pass.
// Only the window is read, whatever the size of the text; line breaks are
// CR LF, LF or a lone CR, as the editor counts them.
//
// (The local pass restarts its search one byte after each "<" rather than
// after the ">": a "<" found inside a painted tag ends at the same ">" and so
// adds nothing to what is painted. The runs returned are the resulting
// coloured ranges, without such repeats.)
TTagRuns FindTagRunsNearCaret(std::string_view text, std::size_t caret);
