#include "app/core/SearchText.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

TEST(SearchText, LowerCaseKeepsByteLengths)
{
    const std::string upper = "TABLE \xC3\x80\xC3\x89\xC3\x9E \xC5\xA0\xC5\x92\xC5\xBD \xC3\x97 \xC3\x9F \xC5\xB8";
    const std::string lower = "table \xC3\xA0\xC3\xA9\xC3\xBE \xC5\xA1\xC5\x93\xC5\xBE \xC3\x97 \xC3\x9F \xC5\xB8";
    EXPECT_EQ(LowerCaseText(upper), lower);
    EXPECT_EQ(LowerCaseText(lower), lower);
    // Continuation bytes of other characters are left alone.
    EXPECT_EQ(LowerCaseText("\xE2\x80\x93\xE2\x80\x94"), "\xE2\x80\x93\xE2\x80\x94");
}

TEST(SearchText, SearchFrom)
{
    struct TCase {
        const char* name;
        std::string text, what;
        std::size_t from;
        std::optional<std::size_t> at;
    };
    const std::string page = "<TABLE><tr>table</tr>";
    const std::vector<TCase> cases = {
        {"ignores case", page, "Table", 0, 1},
        {"any substring", page, "Table", 2, 11},
        {"from the match itself", page, "table", 11, 11},
        {"nothing after the last", page, "table", 12, std::nullopt},
        {"match may not run past the end", "abc", "bcd", 0, std::nullopt},
        {"from past the end", "abc", "a", 9, std::nullopt},
        {"from at the end", "abc", "c", 3, std::nullopt},
        {"empty search text", "abc", "", 0, std::nullopt},
        {"accented letters", "Caf\xC3\x89 caf\xC3\xA9", "CAF\xC3\xA9", 1, 6},
        {"no match inside another character", "\xE2\x80\x93", "\xE2\xA0\x93", 0, std::nullopt},
        {"line breaks count as two", "a\r\nb\r\nB", "b", 4, 6},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(SearchFrom(c.text, c.what, c.from), c.at);
    }
}

TEST(SearchText, FindNextWrapsToTheTopAfterNotFound)
{
    const std::string text = "one two ONE";
    struct TStep {
        bool found;
        std::size_t selStart, findStart;
        std::string message;
    };
    const std::vector<TStep> steps = {
        {true, 0, 3, ""},
        {true, 8, 11, ""},
        {false, 0, 0, "\"one\" not found."},
        {true, 0, 3, ""},
    };
    std::size_t findStart = 0;
    for (std::size_t k = 0; k < steps.size(); ++k) {
        SCOPED_TRACE(k);
        const TFindStep step = FindNext(text, "one", findStart, TFindDialog::Find);
        EXPECT_TRUE(step.acted);
        EXPECT_EQ(step.found, steps[k].found);
        if (step.found) {
            EXPECT_EQ(step.selStart, steps[k].selStart);
            EXPECT_EQ(step.selLength, 3u);
        }
        EXPECT_EQ(step.findStart, steps[k].findStart);
        EXPECT_EQ(step.message, steps[k].message);
        findStart = step.findStart;
    }
    EXPECT_FALSE(FindNext(text, "", 0, TFindDialog::Find).acted);
    // The replace dialog continues one character further behind a match.
    const TFindStep r = FindNext(text, "two", 0, TFindDialog::Replace);
    EXPECT_EQ(r.selStart, 4u);
    EXPECT_EQ(r.findStart, 8u);
}

TEST(SearchText, ReplaceThenReplace)
{
    std::string text = "cat cat cat";
    const TFindStep first = FindNext(text, "cat", 0, TFindDialog::Replace);
    ASSERT_TRUE(first.found);
    std::size_t selStart = first.selStart, selLength = first.selLength;
    std::size_t findStart = first.findStart;

    struct TExpected {
        std::string text;
        bool found;
        std::size_t selStart, selLength, findStart;
        std::string message;
    };
    const std::vector<TExpected> expected = {
        {"dog cat cat", true, 4, 3, 8, ""},
        {"dog dog cat", true, 8, 3, 12, ""},
        {"dog dog dog", false, 11, 0, 15, "\"cat\" not found."},
    };
    for (std::size_t k = 0; k < expected.size(); ++k) {
        SCOPED_TRACE(k);
        const TReplaceStep step = ReplaceNext(text, selStart, selLength, "cat", "dog", findStart);
        ASSERT_TRUE(step.acted);
        ASSERT_TRUE(step.replaced);
        EXPECT_EQ(step.editStart, selStart);
        EXPECT_EQ(step.editLength, selLength);
        text.replace(step.editStart, step.editLength, "dog");
        EXPECT_EQ(text, expected[k].text);
        EXPECT_EQ(step.found, expected[k].found);
        EXPECT_EQ(step.selStart, expected[k].selStart);
        EXPECT_EQ(step.selLength, expected[k].selLength);
        EXPECT_EQ(step.findStart, expected[k].findStart);
        EXPECT_EQ(step.message, expected[k].message);
        selStart = step.selStart;
        selLength = step.selLength;
        findStart = step.findStart;
    }
}

TEST(SearchText, ReplaceNeverSelectsHalfACharacter)
{
    // "a" then "é" (two bytes): the selection left after the last Replace
    // would end inside the é; it is widened to the end of the character, so
    // the next Replace cannot cut it in two.
    std::string text = "a\xC3\xA9 x";
    const TFindStep first = FindNext(text, "a", 0, TFindDialog::Replace);
    ASSERT_TRUE(first.found);
    std::size_t selStart = first.selStart, selLength = first.selLength, findStart = first.findStart;
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        const TReplaceStep step = ReplaceNext(text, selStart, selLength, "a", "b", findStart);
        if (step.replaced) text.replace(step.editStart, step.editLength, "b");
        auto inside = [&](std::size_t pos) {
            return pos < text.size() && (static_cast<unsigned char>(text[pos]) & 0xC0) == 0x80;
        };
        EXPECT_FALSE(inside(step.selStart));
        EXPECT_FALSE(inside(step.selStart + step.selLength));
        selStart = step.selStart;
        selLength = step.selLength;
        findStart = step.findStart;
    }
    // Every byte of the é is still there, whole.
    EXPECT_NE(text.find("\xC3\xA9"), std::string::npos) << text;
}

TEST(SearchText, ReplaceWithoutSelectionOnlySearches)
{
    const TReplaceStep step = ReplaceNext("x CAT", 1, 0, "cat", "dog", 0);
    EXPECT_TRUE(step.acted);
    EXPECT_FALSE(step.replaced);
    EXPECT_TRUE(step.found);
    EXPECT_EQ(step.selStart, 2u);
    EXPECT_EQ(step.selLength, 3u);
    EXPECT_EQ(step.findStart, 6u);

    const TReplaceStep none = ReplaceNext("x y", 1, 0, "cat", "dog", 0);
    EXPECT_FALSE(none.found);
    EXPECT_EQ(none.message, "\"cat\" not found.");
    EXPECT_EQ(none.findStart, 1u + 3u + 1u); // behind the caret

    EXPECT_FALSE(ReplaceNext("cat", 0, 3, "", "dog", 0).acted);
}

TEST(SearchText, ReplaceAll)
{
    struct TCase {
        const char* name;
        std::string text, what, with, result;
        std::size_t count;
    };
    const std::vector<TCase> cases = {
        {"replacement holding the search text", "a a", "a", "aa", "aa aa", 2},
        {"no occurrence", "b b", "a", "x", "b b", 0},
        {"ignores case", "A a", "a", "b", "b b", 2},
        {"left to right, no overlap", "aaaa", "aa", "b", "bb", 2},
        {"odd overlap", "aaa", "aa", "b", "ba", 1},
        {"empty replacement", "<B>x</b><b>y", "<b>", "", "x</b>y", 2},
        {"accented letters", "\xC3\x89t\xC3\xA9", "\xC3\xA9", "e", "ete", 2},
        {"whole text", "abc", "ABC", "", "", 1},
        {"CR LF", "a\r\nb\r\n", "\r\n", "\n", "a\nb\n", 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const TReplaceAll r = ReplaceAll(c.text, c.what, c.with);
        EXPECT_TRUE(r.acted);
        EXPECT_EQ(r.text, c.result);
        EXPECT_EQ(r.count, c.count);
        EXPECT_EQ(r.message, std::to_string(c.count) + " replacements made.");
    }
    EXPECT_FALSE(ReplaceAll("abc", "", "x").acted);

    std::string many;
    for (int k = 0; k < 100000; ++k) many += "<B>x";
    const TReplaceAll big = ReplaceAll(many, "<b>", "<strong>");
    EXPECT_EQ(big.count, 100000u);
    EXPECT_EQ(big.text.size(), many.size() + 100000u * 5);
    EXPECT_EQ(big.text.substr(0, 18), "<strong>x<strong>x");
}

TEST(SearchText, FindAllOccurrencesAreWhereReplaceAllReplaces)
{
    struct TCase {
        const char* name;
        std::string text, what, with;
    };
    std::string repeated;
    for (int k = 0; k < 2000; ++k) repeated += "aaaaaaab";
    const std::vector<TCase> cases = {
        {"replacement holding the search text", "a a", "a", "aa"},
        {"no occurrence", "b b", "a", "x"},
        {"ignores case", "xA ay", "a", "b"},
        {"left to right, no overlap", "aaaa", "aa", "b"},
        {"odd overlap", "aaa", "aa", "b"},
        {"a border of the search text", "abababcab", "ababc", "!"},
        {"empty replacement", "<B>x</b><b>y", "<b>", ""},
        {"accented letters", "\xC3\x89t\xC3\xA9", "\xC3\xA9", "e"},
        {"capital search text", "\xC3\xA9t\xC3\x89", "\xC3\x89", "e"},
        {"whole text", "abc", "ABC", ""},
        {"CR LF", "a\r\nb\r\n", "\r\n", "\n"},
        {"text around", "head kitchen, KITCHEN tail", "kitchen", "scullery"},
        {"repeating search text", repeated, "aaaaaaab", "c"},
        {"near misses", repeated, "aaaaaaaa", "c"},
        {"at the very end", "xyzab", "AB", "-"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const TReplaceAll whole = ReplaceAll(c.text, c.what, c.with);
        const TOccurrences found = FindAllOccurrences(c.text, c.what);
        EXPECT_TRUE(found.acted);
        EXPECT_EQ(found.at.size(), whole.count);
        EXPECT_EQ(found.message, whole.message);
        // Replacing at the places found, left to right, gives ReplaceAll's text.
        std::string rebuilt;
        std::size_t copied = 0;
        for (std::size_t at : found.at) {
            ASSERT_GE(at, copied);
            ASSERT_LE(at + c.what.size(), c.text.size());
            EXPECT_EQ(LowerCaseText(c.text.substr(at, c.what.size())), LowerCaseText(c.what));
            rebuilt += c.text.substr(copied, at - copied) + c.with;
            copied = at + c.what.size();
        }
        rebuilt += c.text.substr(copied);
        EXPECT_EQ(rebuilt, whole.text);
    }
    EXPECT_FALSE(FindAllOccurrences("abc", "").acted);
}

TEST(SearchText, CountLines)
{
    struct TCase {
        std::string text;
        std::size_t lines;
    };
    const std::vector<TCase> cases = {
        {"", 0}, {"a", 1}, {"a\r\n", 1}, {"a\r\nb", 2}, {"\r\n", 1}, {"\r\n\r\n", 2}, {"a\nb\n", 2}, {"a\rb", 2},
    };
    for (const auto& c : cases) EXPECT_EQ(CountLines(c.text), c.lines) << c.text;
}

TEST(SearchText, GoToLineAcceptsOneToLineCountMinusOne)
{
    for (const std::string lineBreak : {"\r\n", "\n"}) {
        SCOPED_TRACE(lineBreak.size());
        std::string text;
        for (int k = 1; k <= 10; ++k) text += "line " + std::to_string(k) + lineBreak;
        ASSERT_EQ(CountLines(text), 10u);
        for (int n = 1; n <= 9; ++n) {
            SCOPED_TRACE(n);
            const TGoToLine go = GoToLine(std::to_string(n), text);
            ASSERT_EQ(go.action, TGoToLineAction::Go);
            EXPECT_EQ(go.line, n);
            // The caret sits at the end of line n, just before its line break.
            ASSERT_LT(go.caret, text.size());
            EXPECT_EQ(text.substr(go.caret, lineBreak.size()), lineBreak);
            const std::string before = text.substr(0, go.caret);
            EXPECT_EQ(before.substr(before.rfind(' ') + 1), std::to_string(n));
        }
        const TGoToLine ten = GoToLine("10", text);
        EXPECT_EQ(ten.action, TGoToLineAction::OutOfRange);
        EXPECT_EQ(ten.message, "Line number out of range.");
    }
}

TEST(SearchText, GoToLineEntries)
{
    const std::string text = "a\r\nb\r\nc";
    struct TCase {
        std::string entry;
        TGoToLineAction action;
        std::string message;
        std::size_t caret;
    };
    const std::vector<TCase> cases = {
        {"", TGoToLineAction::Ignore, "", 0},
        {"abc", TGoToLineAction::NotANumber, "'abc' is not a valid integer value.", 0},
        {"2x", TGoToLineAction::NotANumber, "'2x' is not a valid integer value.", 0},
        {" ", TGoToLineAction::NotANumber, "' ' is not a valid integer value.", 0},
        {"99999999999999999999", TGoToLineAction::NotANumber, "'99999999999999999999' is not a valid integer value.",
         0},
        {"3", TGoToLineAction::OutOfRange, "Line number out of range.", 0},
        {"2", TGoToLineAction::Go, "", 4},
        {" 1 ", TGoToLineAction::Go, "", 1},
        {"+1", TGoToLineAction::Go, "", 1},
        {"0", TGoToLineAction::Go, "", 0},
        {"-5", TGoToLineAction::Go, "", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("entry '" + c.entry + "'");
        const TGoToLine go = GoToLine(c.entry, text);
        EXPECT_EQ(go.action, c.action);
        EXPECT_EQ(go.message, c.message);
        EXPECT_EQ(go.caret, c.caret);
    }
}

TEST(SearchText, UndoEnabling)
{
    struct TCase {
        TUndoState before;
        TUndoEvent event;
        TUndoState after;
    };
    const std::vector<TCase> cases = {
        {{true, true}, TUndoEvent::WholeTextCommandFinished, {false, true}},
        {{false, false}, TUndoEvent::WholeTextCommandFinished, {false, false}},
        {{false, true}, TUndoEvent::TextChanged, {true, true}},
        {{false, false}, TUndoEvent::Cut, {true, true}},
        {{false, false}, TUndoEvent::Paste, {true, true}},
    };
    for (const auto& c : cases) {
        const TUndoState s = ApplyUndoEvent(c.before, c.event);
        EXPECT_EQ(s.menuEnabled, c.after.menuEnabled);
        EXPECT_EQ(s.buttonEnabled, c.after.buttonEnabled);
    }
    // After a whole-text command the tool button stays enabled but shows the message.
    const TUndoState afterCommand = ApplyUndoEvent(TUndoState{}, TUndoEvent::WholeTextCommandFinished);
    EXPECT_TRUE(afterCommand.buttonEnabled);
    EXPECT_EQ(UndoClickAction(afterCommand), TUndoAction::ShowCannotUndo);
    EXPECT_EQ(std::string(kCannotUndoMessage), "The last action cannot be undone.");
    EXPECT_EQ(UndoClickAction(ApplyUndoEvent(afterCommand, TUndoEvent::TextChanged)), TUndoAction::UndoInEditor);
}

namespace {

// The first match at or after `from`, comparing the lower-cased texts at
// every position.
std::optional<std::size_t> NaiveSearch(const std::string& text, const std::string& what, std::size_t from)
{
    if (what.empty() || from > text.size()) return std::nullopt;
    const std::string hay = LowerCaseText(text);
    const std::string needle = LowerCaseText(what);
    // The byte at `from` is lower-cased as part of the whole text.
    for (std::size_t i = from; i + needle.size() <= hay.size(); ++i)
        if (hay.compare(i, needle.size(), needle) == 0) return i;
    return std::nullopt;
}

} // namespace

// Texts where a search that restarts at every position does the most work,
// and needles whose prefixes repeat: every start agrees with a plain scan.
TEST(SearchText, SearchAgreesWithAPlainScan)
{
    const std::string longA(3000, 'a');
    const struct {
        std::string text, what;
    } cases[] = {
        {longA, "b" + std::string(500, 'a')},
        {longA + "b" + longA, "b" + std::string(500, 'a')},
        {longA + "B" + longA, std::string(499, 'a') + "b"},
        {"aaab", "aab"},
        {"abaabab", "abab"},
        {"abababcabababd", "ababd"},
        {"xAbAbAbAcx", "ABABAC"},
        {"\xC3\x89\xC3\xA9\xC3\x89", "\xC3\xA9\xC3\xA9"},
        {"\xC3\x80\xC3\x80", "\x80"},
        {"\xC5\xA0\xC5\xA1", "\xC5\xA1\xC5\xA1"},
        {"a\r\nb\r\n\r\n", "\r\n\r\n"},
        {std::string("a\0b\0B", 5), std::string("\0b", 2)},
    };
    for (const auto& c : cases) {
        for (std::size_t from = 0; from <= c.text.size() + 1; from += (c.text.size() > 100 ? 97 : 1)) {
            SCOPED_TRACE(c.what.substr(0, 20) + " from " + std::to_string(from));
            EXPECT_EQ(SearchFrom(c.text, c.what, from), NaiveSearch(c.text, c.what, from));
        }
        // Replace All finds the same occurrences, left to right without overlap.
        std::size_t count = 0;
        std::string expected;
        std::size_t copied = 0;
        while (auto at = NaiveSearch(c.text, c.what, copied)) {
            expected += c.text.substr(copied, *at - copied) + "<>";
            copied = *at + c.what.size();
            ++count;
        }
        expected += c.text.substr(copied);
        const TReplaceAll r = ReplaceAll(c.text, c.what, "<>");
        EXPECT_EQ(r.count, count);
        EXPECT_EQ(r.text, expected);
    }
}

// Where the caret goes after Replace All: just behind the last replacement.
TEST(SearchText, ReplaceAllTellsWhereTheLastReplacementEnds)
{
    EXPECT_EQ(ReplaceAll("a-a-b", "A", "xyz").lastEnd, std::string("xyz-xyz").size());
    EXPECT_EQ(ReplaceAll("ba", "a", "").lastEnd, 1u);
    EXPECT_EQ(ReplaceAll("abc", "z", "y").lastEnd, 0u);
}

TEST(SearchText, AFindDialogMovesOffTheMatch)
{
    const TScreenRect area{0, 0, 1000, 700};
    struct Case {
        const char* what;
        TScreenRect dialog, match;
        int x, y; // where the dialog ends up; its size stays
    } cases[] = {
        {"apart: stays", {100, 400, 300, 150}, {120, 100, 50, 16}, 100, 400},
        {"over the first lines: just below the match", {100, 80, 300, 150}, {120, 100, 50, 16}, 100, 124},
        {"touching at the left edge only", {100, 80, 300, 150}, {60, 100, 40, 16}, 100, 80},
        {"no room below: just above", {100, 500, 300, 150}, {120, 600, 50, 16}, 100, 442},
        {"too tall for either: to the right", {100, 20, 300, 650}, {120, 150, 50, 16}, 178, 20},
        {"too tall, no room right: to the left", {600, 20, 300, 650}, {850, 150, 50, 16}, 542, 20},
        {"nowhere to go: stays", {0, 0, 1000, 700}, {120, 150, 50, 16}, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const TScreenRect placed = PlaceOffMatch(c.dialog, c.match, area);
        EXPECT_EQ(placed.y, c.y);
        EXPECT_EQ(placed.x, c.x);
        EXPECT_EQ(placed.width, c.dialog.width);
        EXPECT_EQ(placed.height, c.dialog.height);
    }
}
