#include <gtest/gtest.h>

#include "check/MarkupCheck.h"

namespace {

const char* const kHead = "<!DOCTYPE html>\n<html lang=\"en\"><head><title>t</title></head><body>\n";
const char* const kFoot = "\n</body></html>\n";

std::string Page(const std::string& body) { return kHead + body + kFoot; }

// The problem of a page whose message contains `part`, or null.
const TProblem* Find(const std::vector<TProblem>& problems, const std::string& part)
{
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
    EXPECT_EQ(page.substr(p->offset, p->length), c.covers);
}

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
    EXPECT_NE(Find(CheckMarkup(Page(body)), "not allowed for HTML5"), nullptr);
    const std::string html4 = "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\" "
                              "\"http://www.w3.org/TR/html4/loose.dtd\">\n<html><head><title>t</title></head>"
                              "<body>\n" +
                              body + kFoot;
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

TEST(TMarkupCheck, BadBytesAreProblemsNotFailures)
{
    std::string page = Page("<p>a\xFF\xFE b</p>");
    page.insert(page.find("b</p>"), std::string("\0\0", 2));
    const std::vector<TProblem> problems = CheckMarkup(page);
    EXPECT_FALSE(problems.empty());
    for (const TProblem& p : problems) {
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
        EXPECT_EQ(p->column, 4 + head.size()) << head.size();
    }
}

TEST(TMarkupCheck, AStopEndsTheCheckEarlyAndACapKeepsTheFirstProblems)
{
    std::string body;
    for (int i = 0; i < 40000; ++i) body += "<foo>x";
    const std::string page = Page(body);
    const std::size_t all = CheckMarkup(page).size();
    EXPECT_GT(all, 40000u);
    // Asked after the first 64 KB: only what lies before is reported.
    const std::vector<TProblem> early = CheckMarkup(page, static_cast<std::size_t>(-1), [] { return true; });
    EXPECT_LT(early.size(), all / 2);
    ASSERT_FALSE(early.empty());
    EXPECT_LE(early.back().offset, std::size_t{65536});
    const std::vector<TProblem> first = CheckMarkup(page, 10);
    ASSERT_EQ(first.size(), 10u);
    EXPECT_EQ(first[0].message, "<foo> is not recognized!");
}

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
    EXPECT_EQ(OffsetOfPlace("ab", 7, 1), 2u);
    EXPECT_EQ(ProblemSpan("ab\r\n", 2), 0u);
    EXPECT_EQ(ProblemSpan("<b unclosed\nx", 0), 1u);
    EXPECT_EQ(ProblemSpan("word, more", 0), 4u);
}

} // namespace
