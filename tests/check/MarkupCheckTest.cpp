/*
 * Checks the markup checker, the helpers that turn a line and column into a byte offset and back,
 * and the shortcut that moves known problems after an edit instead of checking the page again.
 * Most pages are built by Page and checked by CheckMarkup, and Find picks one problem by a part of
 * its message. The moving tests need the problems of the old text first, pass them with both texts
 * to MovedMarkupProblems, and compare the result with a full check of the new text. A full check
 * is thus the measure of what moving may return.
 */
#include <gtest/gtest.h>

#include "check/MarkupCheck.h"

namespace {

const char* const kHead = "<!DOCTYPE html>\n<html lang=\"en\"><head><title>t</title></head><body>\n";
const char* const kFoot = "\n</body></html>\n";

std::string Page(const std::string& body) { return kHead + body + kFoot; }

// The problem of a page whose message contains `part`, or null.
const TProblem* Find(const std::vector<TProblem>& problems, const std::string& part)
{
    // The pointer goes into the caller's vector, so that vector must live as long as the pointer
    // is used. With several matches the first in report order is returned.
    for (const TProblem& p : problems)
        if (p.message.find(part) != std::string::npos) return &p;
    return nullptr;
}

struct TMarkupCase {
    const char* name;
    const char* body;
    const char* message; // part of the message expected
    TProblemLevel level;
    std::size_t column; // on line 3, the body's line
    const char* covers; // the text the problem covers
};

class TMarkupCheckTable : public ::testing::TestWithParam<TMarkupCase> {};

TEST_P(TMarkupCheckTable, ReportsTheProblemAtItsPlace)
{
    const TMarkupCase& c = GetParam();
    const std::string page = Page(c.body);
    const std::vector<TProblem> problems = CheckMarkup(page);
    const TProblem* p = Find(problems, c.message);
    ASSERT_NE(p, nullptr) << c.body;
    EXPECT_EQ(p->level, c.level);
    EXPECT_EQ(p->kind, TProblemKind::Markup);
    EXPECT_EQ(p->line, 3u);
    EXPECT_EQ(p->column, c.column);
    // Offset and length count bytes of the page while the column counts characters, so this
    // catches a problem whose column is right but whose bytes are not.
    EXPECT_EQ(page.substr(p->offset, p->length), c.covers);
}

// Columns count from 1 in the body. In "Misnested" the p and b tags take columns 1 to 6, so the i
// tag is at 7; in "DuplicateId" the first paragraph takes 15 characters, so the second starts at
// 16. In "TabAndAccent" the foo tag is at column 3 although three bytes precede it, as the
// accented letter has two. The last argument names each test after its case.
INSTANTIATE_TEST_SUITE_P(
    Pages, TMarkupCheckTable,
    ::testing::Values(
        // tidy places a misnesting at the element it closes early.
        TMarkupCase{"Misnested", "<p><b><i>x</b></i></p>", "replacing unexpected b", TProblemLevel::Warning, 7, "<i>"},
        TMarkupCase{"UnclosedInside", "<div><b>x</div>", "missing </b> before </div>", TProblemLevel::Warning, 6,
                    "<b>"},
        TMarkupCase{"UnclosedAtEnd", "<div>x", "missing </div>", TProblemLevel::Warning, 1, "<div>"},
        TMarkupCase{"UnknownElement", "<p>x<foo>y</foo></p>", "<foo> is not recognized", TProblemLevel::Error, 5,
                    "<foo>"},
        TMarkupCase{"UnknownAttribute", "<p zork=\"1\">x</p>", "proprietary attribute \"zork\"", TProblemLevel::Warning,
                    1, "<p zork=\"1\">"},
        TMarkupCase{"MissingAlt", "<p><img src=\"a.png\"></p>", "lacks \"alt\" attribute", TProblemLevel::Warning, 4,
                    "<img src=\"a.png\">"},
        TMarkupCase{"DuplicateId", "<p id=\"a\">1</p><p id=\"a\">2</p>", "anchor \"a\" already defined",
                    TProblemLevel::Warning, 16, "<p id=\"a\">"},
        // A tab is one column; a character beyond ASCII is one.
        TMarkupCase{"TabAndAccent", "\t\xC3\xA9<foo>", "<foo> is not recognized", TProblemLevel::Error, 3, "<foo>"}),
    [](const auto& info) { return std::string(info.param.name); });

// This shows that the head and foot add no problem of their own, so what the other tests find
// comes from their bodies.
TEST(TMarkupCheck, CleanPageHasNoProblems) { EXPECT_TRUE(CheckMarkup(Page("<p>Hello, <b>world</b>.</p>")).empty()); }

TEST(TMarkupCheck, DocumentLevelProblemsSitAtTheStart)
{
    const std::vector<TProblem> problems = CheckMarkup("<p>hello</p>");
    const TProblem* p = Find(problems, "missing <!DOCTYPE>");
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->line, 1u);
    EXPECT_EQ(p->column, 1u);
    EXPECT_EQ(p->offset, 0u);
}

TEST(TMarkupCheck, TheDeclaredDoctypeDecidesWhatIsAllowed)
{
    const std::string body = "<p align=\"center\">x</p>";
    // The vector here is a temporary that dies at the end of the statement; comparing the pointer
    // with null inside it is fine, keeping the pointer would not be.
    EXPECT_NE(Find(CheckMarkup(Page(body)), "not allowed for HTML5"), nullptr);
    const std::string html4 = "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\" "
                              "\"http://www.w3.org/TR/html4/loose.dtd\">\n<html><head><title>t</title></head>"
                              "<body>\n" +
                              body + kFoot;
    // The search is for "align" alone, so a complaint about the attribute in any wording fails the
    // test.
    EXPECT_EQ(Find(CheckMarkup(html4), "align"), nullptr);
}

TEST(TMarkupCheck, PlacesCountCrLfAsOneBreak)
{
    const std::string page =
        "<!DOCTYPE html>\r\n<html><head><title>t</title></head><body>\r\n\r\n  <foo></foo></body></html>";
    const std::vector<TProblem> problems = CheckMarkup(page);
    const TProblem* p = Find(problems, "<foo> is not recognized");
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->line, 4u);
    EXPECT_EQ(p->column, 3u);
    EXPECT_EQ(page.substr(p->offset, 5), "<foo>");
}

// libtidy goes round one loop for ever on this page (found by the fuzzer),
// reporting one message again and again: the check must come back, and the
// next page must be checked as usual.
TEST(TMarkupCheck, APageThatSendsTidyRoundForEverEnds)
{
    const std::string page = "<!DOCT<!--html>\x0a<htm<table><tr><td:x</table><dl>\xbc" "div\x0a\xa8iv\x0a<<<>>\xa8\xa8" "Abl>d:x</table><dl>\xa8\xa8\xa8\xa8\xa8\xa8\xa8\xa8\xa8\xa8\xa8\xa8\xa8\xa8</tab";
    const std::vector<TProblem> problems = CheckMarkup(page);
    EXPECT_FALSE(problems.empty());
    // The number of problems has to stay within a bound that grows with the page, so a loop that
    // repeats one message cannot fill memory.
    EXPECT_LE(problems.size(), 1000 + 4 * page.size());
    // A clean page gives nothing and a faulty one still gives something, so the abandoned check
    // has left neither stale problems nor a checker that reports no more.
    EXPECT_TRUE(CheckMarkup(Page("<p>Hello, <b>world</b>.</p>")).empty());
    const std::vector<TProblem> next = CheckMarkup(Page("<p>Hello <b>world</p>"));
    ASSERT_FALSE(next.empty());
}

TEST(TMarkupCheck, BadBytesAreProblemsNotFailures)
{
    std::string page = Page("<p>a\xFF\xFE b</p>");
    // The length is passed because a string built from the literal alone would end at its first
    // NUL and be empty.
    page.insert(page.find("b</p>"), std::string("\0\0", 2));
    const std::vector<TProblem> problems = CheckMarkup(page);
    EXPECT_FALSE(problems.empty());
    for (const TProblem& p : problems) {
        // Spans must stay inside the page even with bytes that are not UTF-8, since callers cut
        // the text with them.
        EXPECT_LE(p.offset + p.length, page.size());
        EXPECT_FALSE(p.message.empty());
    }
}

TEST(TMarkupCheck, ControlCharactersBeforeAProblemLeaveItOnItsElement)
{
    // tidy counts no column for a NUL or most other controls; the column
    // given back counts every character, as the editor does.
    const std::string heads[] = {std::string("\0", 1), std::string("\0\0\0", 3), "\x01\x1f", "\x0b\x0c", "\t", "\x1b" "a"};
    for (const std::string& head : heads) {
        const std::string page = Page("<p>" + head + "<foo>x</foo></p>");
        const std::vector<TProblem> problems = CheckMarkup(page);
        const TProblem* p = Find(problems, "<foo> is not recognized");
        ASSERT_NE(p, nullptr) << head.size();
        EXPECT_EQ(page.substr(p->offset, p->length), "<foo>") << head.size();
        EXPECT_EQ(p->line, 3u);
        // The p tag takes columns 1 to 3, and each of these control characters or letters is one
        // byte and one column. Three NULs therefore put the foo tag at column 7.
        EXPECT_EQ(p->column, 4 + head.size()) << head.size();
    }
}

TEST(TMarkupCheck, AStopEndsTheCheckEarlyAndACapKeepsTheFirstProblems)
{
    std::string body;
    // Six bytes repeated 40000 times make a body of 240000 bytes, far beyond the 64 KB after which
    // the stop function is asked.
    for (int i = 0; i < 40000; ++i) body += "<foo>x";
    const std::string page = Page(body);
    const std::size_t all = CheckMarkup(page).size();
    EXPECT_GT(all, 40000u);
    // Asked after the first 64 KB: only what lies before is reported.
    const std::vector<TProblem> early = CheckMarkup(page, static_cast<std::size_t>(-1), [] { return true; });
    EXPECT_LT(early.size(), all / 2);
    ASSERT_FALSE(early.empty());
    EXPECT_LE(early.back().offset, std::size_t{65536});
    // With a cap and no stop function, the ten problems kept must be those from the start of the
    // page.
    const std::vector<TProblem> first = CheckMarkup(page, 10);
    ASSERT_EQ(first.size(), 10u);
    EXPECT_EQ(first[0].message, "<foo> is not recognized!");
}

// Line and column count from 1, the offset from 0 in bytes.
struct TPlaceCase {
    const char* name;
    const char* text;
    std::size_t line, column, offset;
};

class TPlaceTable : public ::testing::TestWithParam<TPlaceCase> {};

TEST_P(TPlaceTable, LineAndColumnMapToTheOffset)
{
    const TPlaceCase& c = GetParam();
    EXPECT_EQ(OffsetOfPlace(c.text, c.line, c.column), c.offset);
    // Both start at 0, which is no valid line or column, so a call that leaves them unset fails.
    std::size_t line = 0, column = 0;
    PlaceOfOffset(c.text, c.offset, line, column);
    EXPECT_EQ(line, c.line);
    EXPECT_EQ(column, c.column);
}

INSTANTIATE_TEST_SUITE_P(Texts, TPlaceTable,
                         ::testing::Values(TPlaceCase{"Start", "abc", 1, 1, 0}, TPlaceCase{"Inside", "abc", 1, 3, 2},
                                           TPlaceCase{"CrLf", "a\r\nb", 2, 1, 3},
                                           TPlaceCase{"CrAndLf", "a\rb\nc", 3, 1, 4},
                                           TPlaceCase{"Accent", "\xC3\xA9x", 1, 2, 2},
                                           TPlaceCase{"LineEnd", "ab\ncd", 2, 3, 5}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(TProblemPlaces, APlacePastItsLineStaysOnTheLine)
{
    EXPECT_EQ(OffsetOfPlace("ab\r\ncd", 1, 99), 2u);
    // A line the text does not have gives the end of the text.
    EXPECT_EQ(OffsetOfPlace("ab", 7, 1), 2u);
    // At a line break there is nothing to cover. A tag not closed on its line is covered by its
    // first character only, and a word without the comma behind it.
    EXPECT_EQ(ProblemSpan("ab\r\n", 2), 0u);
    EXPECT_EQ(ProblemSpan("<b unclosed\nx", 0), 1u);
    EXPECT_EQ(ProblemSpan("word, more", 0), 4u);
}

} // namespace

namespace {

// A page with many kinds of problem, and text in many places.
const char* const kBusyPage =
    "<!DOCTYPE html>\n<html lang=\"en\"><head><title>Shop</title>\nstray words in the head\n</head><body>\n"
    "<p>Fresh bread <b><i>daily</b></i> from the oven.</p>\n"
    "<p id=\"a\">First</p><p id=\"a\">Second with a duplicate id</p>\n"
    "<table><tr><td>cell</td></tr>loose text in a table</table>\n"
    "<foo>unknown element text</foo>\n"
    "<p>Fish &amp chips and caf&eacute; and &copy 2027</p>\n"
    "<p></p>\n"
    "<p>A sum: 1 < 2 and more words here</p>\n"
    "<img src=\"x.png\">\n"
    "<p align=\"middle\">Old attribute</p>\n"
    "<script>if (a > b && c < d) { x = 1; }</script>\n"
    "<!-- a comment with words -->\n"
    "<p>Unclosed paragraph\n"
    "<p>Last words of the page</p>\n"
    "</body></html>\n";

// Text before the doctype, as after typing at the very start of a page.
const char* const kLeadingText = "the quick brown fox<!DOCTYPE html>\n<html lang=\"en\"><head><title>t</title></head>"
                                 "<body>\n<p>One <foo>two</foo></p>\n</body></html>\n";

// The anchor must occur in the page without a line break inside it, as its bytes are looked up in
// the CR LF form too.
struct TEditCase {
    const char* page;
    const char* anchor; // the edit is at the first place of this text
    std::size_t into;   // bytes into it
    std::size_t removed;
    const char* added;
    bool moved; // whether the problems are only moved (else the page is checked again)
};

class TMovedProblemsTable : public ::testing::TestWithParam<TEditCase> {};

// The problems after an edit, moved, equal those a check of the new text finds.
TEST_P(TMovedProblemsTable, MovedProblemsEqualAFullCheck)
{
    const TEditCase& c = GetParam();
    for (const bool crlf : {false, true}) {
        std::string before = c.page, added = c.added;
        if (crlf) {
            // After the insertion the LF is at i + 1, so the search goes on from i + 2; from i + 1
            // it would find the same LF for ever. The added text is changed as well, so the edited
            // page does not mix two kinds of break.
            for (std::string* s : {&before, &added})
                for (std::size_t i = s->find('\n'); i != std::string::npos; i = s->find('\n', i + 2))
                    s->insert(i, 1, '\r');
        }
        const std::size_t at = before.find(c.anchor);
        ASSERT_NE(at, std::string::npos) << c.anchor;
        std::string after = before;
        after.replace(at + c.into, c.removed, added);
        const std::vector<TProblem> found = CheckMarkup(before);
        // Without any problem the comparison below would compare two empty lists and prove
        // nothing.
        ASSERT_FALSE(found.empty());
        std::vector<TProblem> moved;
        // False means that the caller has to check the page again; what is in the output vector is
        // then not looked at.
        ASSERT_EQ(MovedMarkupProblems(before, found, after, moved), c.moved) << c.anchor << (crlf ? " (CR LF)" : "");
        if (!c.moved) continue;
        const std::vector<TProblem> full = CheckMarkup(after);
        // The sizes have to agree before the loop uses one index for both lists.
        ASSERT_EQ(moved.size(), full.size()) << c.anchor;
        for (std::size_t i = 0; i < full.size(); ++i) {
            SCOPED_TRACE(std::string(c.anchor) + (crlf ? " (CR LF): " : ": ") + full[i].message);
            EXPECT_EQ(moved[i].offset, full[i].offset);
            EXPECT_EQ(moved[i].length, full[i].length);
            EXPECT_EQ(moved[i].line, full[i].line);
            EXPECT_EQ(moved[i].column, full[i].column);
            EXPECT_EQ(moved[i].level, full[i].level);
            EXPECT_EQ(moved[i].message, full[i].message);
        }
    }
}

// The same at every place of the pages, for a few kinds of edit: wherever
// the problems are only moved, they are those a check finds.
TEST(TMovedProblems, AtEveryPlaceMovedProblemsEqualAFullCheck)
{
    std::size_t movedCount = 0, places = 0;
    for (const char* page : {kBusyPage, kLeadingText}) {
        const std::string before = page;
        const std::vector<TProblem> found = CheckMarkup(before);
        // The end of the text is a place too: text can be added behind the last byte.
        for (std::size_t at = 0; at <= before.size(); ++at) {
            // Two insertions, one of them with a line break, a deletion, and a replacement that
            // shortens the text by one byte. They shift later problems by 1, 6, -1 and -1 bytes.
            const std::pair<std::size_t, const char*> edits[] = {{0, "x"}, {0, "  a b\n"}, {1, ""}, {2, "q"}};
            for (const auto& [removed, added] : edits) {
                // Removals that reach past the end are left out: at the last byte the two-byte
                // one, at the end both.
                if (at + removed > before.size()) continue;
                std::string after = before;
                after.replace(at, removed, added);
                std::vector<TProblem> moved;
                // This counts edits tried, not positions: 4n + 1 of them for a page of n bytes.
                ++places;
                if (!MovedMarkupProblems(before, found, after, moved)) continue;
                ++movedCount;
                const std::vector<TProblem> full = CheckMarkup(after);
                ASSERT_EQ(moved.size(), full.size()) << after;
                for (std::size_t i = 0; i < full.size(); ++i) {
                    ASSERT_EQ(moved[i].offset, full[i].offset) << after << full[i].message;
                    ASSERT_EQ(moved[i].length, full[i].length) << after << full[i].message;
                    ASSERT_EQ(moved[i].line, full[i].line) << after << full[i].message;
                    ASSERT_EQ(moved[i].column, full[i].column) << after << full[i].message;
                    ASSERT_EQ(moved[i].message, full[i].message) << after;
                    ASSERT_EQ(moved[i].level, full[i].level) << after;
                }
            }
        }
    }
    // Most edits in text are only moved; the rest were checked again.
    EXPECT_GT(movedCount, places / 5) << movedCount << " of " << places;
}

// The numbers are bytes into the anchor and bytes removed there. "First" with 1 and 2 loses its
// second and third letters and becomes "Fst". In the last case 13 goes past the 12 bytes of "Fresh
// bread " and the "<", so the x lands inside the tag name and the page must be checked again.
INSTANTIATE_TEST_SUITE_P(
    Edits, TMovedProblemsTable,
    ::testing::Values(
        // Only moved: text typed, deleted or replaced inside text.
        TEditCase{kBusyPage, "Fresh bread", 6, 0, "x", true}, TEditCase{kBusyPage, "from the oven", 4, 0, "hot ", true},
        TEditCase{kBusyPage, "oven.", 5, 0, " Yes, really!", true},
        TEditCase{kBusyPage, "Fresh bread", 0, 0, "Very ", true}, TEditCase{kBusyPage, "daily</b>", 2, 0, "x", true},
        TEditCase{kBusyPage, "Fresh bread", 5, 0, "\n", true}, TEditCase{kBusyPage, "Fresh bread", 5, 0, "\n\n  ", true},
        TEditCase{kBusyPage, "First", 1, 2, "", true}, TEditCase{kBusyPage, "Second", 0, 6, "Third", true},
        TEditCase{kBusyPage, "unknown element text", 8, 0, "e", true},
        TEditCase{kBusyPage, "Unclosed paragraph", 3, 0, "x", true},
        TEditCase{kBusyPage, "Unclosed paragraph", 18, 0, " and more", true},
        TEditCase{kBusyPage, "Old attribute", 0, 0, "An ", true},
        TEditCase{kBusyPage, "Last words", 4, 1, "", true}, TEditCase{kBusyPage, "more words here", 4, 0, "   ", true},
        TEditCase{kBusyPage, "more words here", 5, 0, "'n' \"fish\" (2); ", true},
        TEditCase{kLeadingText, "One", 3, 0, " and", true},
        // Checked again: text in a run that has a problem of its own (text
        // where none is allowed, a character reference without its ";"),
        // next to a character reference or a "<", markup or its characters
        // typed, a run emptied or without text, a tag, a script, a comment.
        TEditCase{kBusyPage, "loose text in a table", 5, 0, "more ", false},
        TEditCase{kBusyPage, "stray words in the head", 6, 0, "x", false},
        TEditCase{kBusyPage, "stray words in the head", 0, 0, "very ", false},
        TEditCase{kLeadingText, "fox<!DOCTYPE", 3, 0, " jumps", false},
        TEditCase{kBusyPage, "chips and", 6, 0, "x", false}, TEditCase{kBusyPage, "&amp chips", 4, 0, "x", false},
        TEditCase{kBusyPage, "&copy 2027", 5, 1, "", false}, TEditCase{kBusyPage, "< 2", 1, 1, "", false},
        TEditCase{kBusyPage, "Last words", 4, 0, "<", false}, TEditCase{kBusyPage, "Last words", 4, 0, "&", false},
        TEditCase{kBusyPage, "Last words", 4, 0, "\xC3\xA9", false}, TEditCase{kBusyPage, "Last words", 4, 0, "\t", false},
        TEditCase{kBusyPage, "<p></p>", 3, 0, "x", false}, TEditCase{kBusyPage, "First", 0, 5, "", false},
        TEditCase{kBusyPage, "First", 0, 5, "   ", false}, TEditCase{kBusyPage, "align=\"middle\"", 8, 0, "x", false},
        TEditCase{kBusyPage, "x = 1", 1, 0, "y", false}, TEditCase{kBusyPage, "a comment with", 2, 0, "x", false},
        TEditCase{kBusyPage, "<foo>", 2, 0, "o", false}, TEditCase{kBusyPage, "Fresh bread <b>", 13, 0, "x", false}));

} // namespace
