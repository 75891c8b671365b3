#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "editing/core/TagRuns.h"

namespace {

constexpr std::size_t npos = std::string_view::npos;

// The passes done step by step the way the editor's find primitive works,
// over a line list, with one colour flag per byte.
struct TLineList {
    std::vector<std::size_t> start; // first byte of each line
    std::vector<std::size_t> end;   // just after its last character
};

TLineList SplitLines(const std::string& text)
{
    TLineList lines;
    std::size_t s = 0;
    for (std::size_t i = 0; i < text.size();) {
        if (text[i] == '\r' || text[i] == '\n') {
            lines.start.push_back(s);
            lines.end.push_back(i);
            i += (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ? 2 : 1;
            s = i;
        } else {
            ++i;
        }
    }
    if (s < text.size()) { // an empty last line is not counted
        lines.start.push_back(s);
        lines.end.push_back(text.size());
    }
    return lines;
}

std::size_t Find(const std::string& text, char c, std::size_t from, std::size_t to)
{
    for (std::size_t i = from; i < to && i < text.size(); ++i)
        if (text[i] == c) return i;
    return npos;
}

std::vector<char> ReferenceWhole(const std::string& text)
{
    std::vector<char> col(text.size(), 0);
    std::size_t p = 0;
    for (;;) {
        std::size_t a = Find(text, '<', p, text.size());
        if (a == npos) break;
        std::size_t b = Find(text, '>', a, text.size());
        if (b == npos) break;
        for (std::size_t i = a; i <= b; ++i) col[i] = 1;
        p = b + 1;
    }
    return col;
}

std::vector<char> ReferenceLocal(const std::string& text, std::size_t caret)
{
    std::vector<char> col(text.size(), 0);
    TLineList lines = SplitLines(text);
    std::size_t count = lines.start.size();
    if (count == 0) return col;
    // After a final line break the caret stands on the empty, uncounted line.
    std::size_t caretLine = 0;
    for (std::size_t i = 0; i < count; ++i)
        if (lines.start[i] <= caret) caretLine = i;
    if (caret == text.size() && (text.back() == '\r' || text.back() == '\n')) caretLine = count;
    std::size_t s = caretLine >= 50 ? caretLine - 50 : 0;
    std::size_t n = 50;
    while (s + n > count - 1) --n;
    std::size_t a0 = lines.start[s];
    std::size_t z = lines.end[s + n];
    std::size_t q = a0; // one past the previous "<"
    for (;;) {
        std::size_t c = Find(text, '<', q, z);
        if (c == npos) break;
        std::size_t d = Find(text, '>', c, z);
        if (d == npos) break;
        for (std::size_t i = c; i <= d; ++i) col[i] = 1;
        q = c + 1;
    }
    return col;
}

std::vector<char> Painted(const TTagRuns& runs, std::size_t size)
{
    std::vector<char> col(size, 0);
    for (const TTagRun& run : runs.runs)
        for (std::size_t i = run.start; i < run.start + run.length; ++i) col[i] = 1;
    return col;
}

// "0: <a>\r\n1: <b>\r\n..." with `count` lines, one tag on each.
std::string NumberedLines(int count)
{
    std::string text;
    for (int i = 0; i < count; ++i) text += std::to_string(i) + ": <t" + std::to_string(i) + ">\r\n";
    return text;
}

std::size_t LineStart(const std::string& text, int line)
{
    return SplitLines(text).start.at(static_cast<std::size_t>(line));
}

// The numbers of the lines whose "<tN>" tag was painted.
std::vector<int> PaintedLines(const std::string& text, const TTagRuns& runs)
{
    std::vector<int> lines;
    TLineList list = SplitLines(text);
    for (const TTagRun& run : runs.runs)
        for (std::size_t i = 0; i < list.start.size(); ++i)
            if (list.start[i] <= run.start && run.start < list.end[i] &&
                (lines.empty() || lines.back() != static_cast<int>(i)))
                lines.push_back(static_cast<int>(i));
    return lines;
}

std::vector<int> Range(int first, int last)
{
    std::vector<int> v;
    for (int i = first; i <= last; ++i) v.push_back(i);
    return v;
}

struct TWholeCase {
    const char* name;
    std::string text;
    std::vector<TTagRun> runs;
    std::size_t stoppedAt;
};

} // namespace

TEST(TagRuns, WholeTextPass)
{
    const std::vector<TWholeCase> cases = {
        {"empty text", "", {}, npos},
        {"lone closing bracket", "a > b", {}, npos},
        {"plain less-than runs to a later >", "x a < b\r\nc d > e", {{4, 10}}, npos},
        {"tags in a row", "<p>x</p>", {{0, 3}, {4, 4}}, npos},
        {"< inside a tag belongs to it", "<a <b> c>", {{0, 6}}, npos},
        {"empty tag", "<>", {{0, 2}}, npos},
        {"< without > ends the pass", "<p>x</p> <b and <i>", {{0, 3}, {4, 4}, {9, 10}}, npos},
        {"last < without >", "<i>x</i> <b no end", {{0, 3}, {4, 4}}, 9},
        {"non-ASCII text around tags", "\xC3\xA9<b>\xE2\x82\xAC</b>", {{2, 3}, {8, 4}}, npos},
    };
    for (const TWholeCase& c : cases) {
        SCOPED_TRACE(c.name);
        TTagRuns runs = FindTagRuns(c.text);
        EXPECT_EQ(runs.runs, c.runs);
        EXPECT_EQ(runs.stoppedAt, c.stoppedAt);
        EXPECT_EQ(runs.scanStart, 0u);
        EXPECT_EQ(runs.scanEnd, c.text.size());
    }
}

TEST(TagRuns, LocalWindowEndsAtCaretLineWhenFiftyLinesAreAbove)
{
    const std::string text = NumberedLines(200);
    // Caret in the middle of line 120.
    const std::size_t caret = LineStart(text, 120) + 3;
    TTagRuns runs = FindTagRunsNearCaret(text, caret);
    EXPECT_EQ(PaintedLines(text, runs), Range(70, 120));
    EXPECT_EQ(runs.scanStart, LineStart(text, 70));
    EXPECT_EQ(runs.scanEnd, LineStart(text, 121) - 2);
    EXPECT_EQ(runs.stoppedAt, npos);
}

TEST(TagRuns, LocalWindowReachesDownWhenFewLinesAreAbove)
{
    {
        const std::string text = NumberedLines(10);
        TTagRuns runs = FindTagRunsNearCaret(text, LineStart(text, 3));
        EXPECT_EQ(PaintedLines(text, runs), Range(0, 9));
    }
    {
        // Caret on line 10 of 200: lines 0 to 50.
        const std::string text = NumberedLines(200);
        TTagRuns runs = FindTagRunsNearCaret(text, LineStart(text, 10) + 1);
        EXPECT_EQ(PaintedLines(text, runs), Range(0, 50));
    }
    {
        // A tag inserted on the first line, caret after it.
        const std::string text = "<b>x\r\nplain";
        TTagRuns runs = FindTagRunsNearCaret(text, 3);
        EXPECT_EQ(runs.runs, (std::vector<TTagRun>{{0, 3}}));
    }
}

TEST(TagRuns, LocalPassOnEmptyTextFindsNothing)
{
    TTagRuns runs = FindTagRunsNearCaret("", 0);
    EXPECT_TRUE(runs.runs.empty());
    EXPECT_EQ(runs.scanStart, 0u);
    EXPECT_EQ(runs.scanEnd, 0u);
}

TEST(TagRuns, TagCrossingWindowEdgesIsNotPainted)
{
    // Caret on line 120: the window is lines 70 to 120. Line 120 ends with a
    // "<y" that is closed only on line 121; line 70 starts with the end of a
    // tag opened on line 69.
    std::vector<std::string> lines;
    for (int i = 0; i < 200; ++i) lines.push_back("<t" + std::to_string(i) + ">");
    lines[69] += " <open";
    lines[70] = "close> " + lines[70];
    lines[120] += " <x> <y";
    lines[121] = "z> " + lines[121];
    std::string text;
    for (const std::string& line : lines) text += line + "\r\n";

    const std::size_t line70 = LineStart(text, 70);
    const std::size_t line120 = LineStart(text, 120);
    TTagRuns runs = FindTagRunsNearCaret(text, line120);
    ASSERT_FALSE(runs.runs.empty());
    EXPECT_EQ(runs.runs.front(), (TTagRun{line70 + 7, 5})); // "<t70>", not "close>"
    EXPECT_EQ(runs.runs.back(), (TTagRun{line120 + 7, 3})); // "<x>"
    EXPECT_EQ(runs.stoppedAt, line120 + 11);                // the "<y"
    EXPECT_EQ(PaintedLines(text, runs), Range(70, 120));
}

TEST(TagRuns, LocalPassHandlesEveryKindOfLineBreak)
{
    // 60 lines with LF, CR and CR LF mixed; caret on line 55 sees lines 5 to 55.
    std::string text;
    const char* breaks[] = {"\n", "\r", "\r\n"};
    std::vector<std::size_t> starts;
    for (int i = 0; i < 60; ++i) {
        starts.push_back(text.size());
        text += "<l" + std::to_string(i) + ">" + breaks[i % 3];
    }
    TTagRuns runs = FindTagRunsNearCaret(text, starts[55] + 2);
    EXPECT_EQ(runs.scanStart, starts[5]);
    ASSERT_EQ(runs.runs.size(), 51u);
    EXPECT_EQ(runs.runs.front().start, starts[5]);
    EXPECT_EQ(runs.runs.back().start, starts[55]);
}

TEST(TagRuns, CaretAtEndOrBetweenCrAndLf)
{
    const std::string text = NumberedLines(60); // ends with a line break
    // Caret after the last break: the caret line is the empty line 60, so the
    // window starts on line 10.
    TTagRuns atEnd = FindTagRunsNearCaret(text, text.size());
    EXPECT_EQ(atEnd.scanStart, LineStart(text, 10));
    EXPECT_EQ(PaintedLines(text, atEnd), Range(10, 59));
    // A caret beyond the end is taken as the end.
    EXPECT_EQ(FindTagRunsNearCaret(text, text.size() + 100).runs, atEnd.runs);
    // Between the CR and the LF that end line 55: still line 55.
    const std::size_t lf = LineStart(text, 56) - 1;
    TTagRuns mid = FindTagRunsNearCaret(text, lf);
    EXPECT_EQ(PaintedLines(text, mid), Range(5, 55));
}

// The passes against the step-by-step reference on many random texts made of
// brackets, letters and line breaks of every kind.
TEST(TagRuns, MatchStepByStepReference)
{
    std::mt19937 rng(12345);
    const char* const pieces[] = {"<", ">", "a", "bc", " ", "\r\n", "\n", "\r", "\r\n", "\r\n"};
    for (int round = 0; round < 3000; ++round) {
        std::string text;
        const int length = static_cast<int>(rng() % 600);
        for (int i = 0; i < length; ++i) text += pieces[rng() % 10];
        SCOPED_TRACE(testing::Message() << "round " << round);

        EXPECT_EQ(Painted(FindTagRuns(text), text.size()), ReferenceWhole(text));

        for (int k = 0; k < 4; ++k) {
            std::size_t caret = text.empty() ? 0 : rng() % (text.size() + 1);
            // The editor never puts the caret between CR and LF.
            if (caret > 0 && caret < text.size() && text[caret - 1] == '\r' && text[caret] == '\n') --caret;
            TTagRuns runs = FindTagRunsNearCaret(text, caret);
            if (Painted(runs, text.size()) != ReferenceLocal(text, caret)) {
                std::string shown;
                for (char ch : text) shown += ch == '\r' ? 'R' : ch == '\n' ? 'N' : ch;
                FAIL() << "caret " << caret << " text " << shown << " scan " << runs.scanStart << ".." << runs.scanEnd;
            }
            for (std::size_t i = 1; i < runs.runs.size(); ++i)
                EXPECT_GE(runs.runs[i].start, runs.runs[i - 1].start + runs.runs[i - 1].length);
        }
    }
}
