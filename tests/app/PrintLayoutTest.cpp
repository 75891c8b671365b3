/*
 * Checks how a document's text is cut into printed pages. LayoutPrintPages turns a header string,
 * a text and options into pages of lines, each line holding runs of text at an x position. Texts
 * flattens such pages to plain strings, and BodyLines builds on it to keep the body of page one.
 * Without measuring functions of its own, a test counts one unit per character and per line, so
 * widths and heights read as characters and lines.
 */
#include "app/core/PrintLayout.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Every printed line as text, page by page; header lines marked with "H:".
std::vector<std::vector<std::string>> Texts(const std::vector<TPrintPage>& pages)
{
    std::vector<std::vector<std::string>> out;
    for (const TPrintPage& page : pages) {
        out.emplace_back();
        for (const TPrintLine& line : page.lines)
            out.back().push_back((line.header ? "H:" : "") + PrintLineColumns(line));
    }
    return out;
}

std::vector<std::string> BodyLines(const std::string& text, int width)
{
    TPrintLayoutOptions options;
    options.pageWidth = width;
    options.pageHeight = 1000;
    const auto pages = Texts(LayoutPrintPages("h", text, options));
    // The one-character header takes one line at any width from 1 up and the empty line a second,
    // so the body starts at index 2. A height of 1000 keeps the short texts on page one, the only
    // page read here.
    std::vector<std::string> body(pages.at(0).begin() + 2, pages.at(0).end());
    return body;
}

} // namespace

TEST(PrintLayout, HeaderLine)
{
    EXPECT_EQ(PrintHeaderLine("C:\\web\\index.html", "Jan-02-24 10:05"),
              "C:\\web\\index.html  -  Quillet Jan-02-24 10:05");
    EXPECT_EQ(PrintHeaderLine("", "Jan-02-24 10:05"), "  -  Quillet Jan-02-24 10:05");
}

TEST(PrintLayout, HeaderEmptyLineThenEveryLine)
{
    // The break after </html> ends that line and starts no new one, while the empty line between
    // the tags is kept.
    const auto pages = Texts(LayoutPrintPages("head", "<html>\r\n\r\n</html>\r\n", {}));
    const std::vector<std::vector<std::string>> expected = {
        {"H:head", "H:", "<html>", "", "</html>"},
    };
    EXPECT_EQ(pages, expected);
    const auto empty = Texts(LayoutPrintPages("head", "", {}));
    EXPECT_EQ(empty, (std::vector<std::vector<std::string>>{{"H:head", "H:"}}));
}

TEST(PrintLayout, WrapsTabsAndLineBreaks)
{
    struct TCase {
        const char* name;
        std::string text;
        int width;
        std::vector<std::string> lines;
    };
    // Tab stops are counted from the left edge. In "ab\tcdefg" at width 10 the tab goes from
    // column 2 to 8, c and d fill columns 8 and 9, and efg wraps. In "abcdefgh\tx" at width 10 the
    // tab would end at 16, past the edge, so x starts the next line at column 0.
    const std::vector<TCase> cases = {
        {"long line broken at the last character that fits",
         "abcdefghijKLMNOPQRSTuv",
         10,
         {"abcdefghij", "KLMNOPQRST", "uv"}},
        {"exactly the width", "abcdefghij", 10, {"abcdefghij"}},
        {"blanks are characters like any other", "aaaa bbbb cc", 5, {"aaaa ", "bbbb ", "cc"}},
        {"tab to the next multiple of eight", "a\tb", 80, {"a       b"}},
        {"tab at a stop moves a whole stop", "abcdefgh\tx", 80, {"abcdefgh        x"}},
        {"two tabs", "\t\tx", 80, {"                x"}},
        {"tab past the right edge continues on the next line", "abcdefgh\tx", 10, {"abcdefgh", "x"}},
        {"text after a tab wraps", "ab\tcdefg", 10, {"ab      cd", "efg"}},
        {"characters, not bytes", "\xC3\xA9\xC3\xA9\xC3\xA9", 2, {"\xC3\xA9\xC3\xA9", "\xC3\xA9"}},
        {"LF and lone CR end lines", "a\nb\rc", 80, {"a", "b", "c"}},
        {"empty lines are printed", "a\r\n\r\n\r\nb", 80, {"a", "", "", "b"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(BodyLines(c.text, c.width), c.lines);
    }
}

TEST(PrintLayout, LongHeaderWrapsToo)
{
    TPrintLayoutOptions options;
    // Eight header characters at width 6 give two header lines, so the fixed skip of two lines in
    // BodyLines would not work here.
    options.pageWidth = 6;
    const auto pages = Texts(LayoutPrintPages("abcdefgh", "x", options));
    EXPECT_EQ(pages, (std::vector<std::vector<std::string>>{{"H:abcdef", "H:gh", "H:", "x"}}));
}

TEST(PrintLayout, PageBreaksByLinesPerPage)
{
    TPrintLayoutOptions options;
    // The header and the empty line leave three of the five lines on page one. Page two repeats no
    // header, so the other five body lines fill it exactly.
    options.pageHeight = 5;
    const auto pages = LayoutPrintPages("h", "1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n8", options);
    const std::vector<std::vector<std::string>> expected = {
        {"H:h", "H:", "1", "2", "3"},
        {"4", "5", "6", "7", "8"},
    };
    EXPECT_EQ(Texts(pages), expected);
    ASSERT_EQ(pages.size(), 2u);
    for (std::size_t k = 0; k < 5; ++k) EXPECT_EQ(pages[1].lines[k].y, static_cast<int>(k));
}

TEST(PrintLayout, MeasuredFontsAndLineHeights)
{
    // A proportional body font: W is three units wide, anything else one.
    TPrintLayoutOptions options;
    // On page one the header and the empty line take 14 units each, so the first body line covers
    // 28 to 38 of the 40 units and a second would reach 48.
    options.pageWidth = 6;
    options.pageHeight = 40;
    options.headerLineHeight = 14;
    options.bodyLineHeight = 10;
    options.tabWidth = 4;
    options.measureHeader = [](std::string_view s) { return static_cast<int>(s.size()) * 2; };
    options.measureBody = [](std::string_view s) {
        int w = 0;
        for (const char c : s) w += c == 'W' ? 3 : 1;
        return w;
    };
    const auto pages = LayoutPrintPages("abc", "WWa\r\na\tb\r\nW\r\nz\r\nq", options);
    ASSERT_EQ(pages.size(), 3u);

    // Page 1: the header (6 units fit exactly), the empty line, then "WW"
    // (6 units); the "a" that follows would not fit above the bottom margin.
    const auto& p1 = pages[0].lines;
    ASSERT_EQ(p1.size(), 3u);
    EXPECT_TRUE(p1[0].header);
    EXPECT_EQ(p1[0].runs.at(0).text, "abc");
    EXPECT_EQ(p1[1].y, 14);
    EXPECT_TRUE(p1[1].runs.empty());
    EXPECT_EQ(p1[2].y, 28);
    EXPECT_EQ(p1[2].runs.at(0).text, "WW");

    // Page 2: "a"; "a" and "b" at the tab stop; "W"; "z" just fits (30 + 10).
    const auto& p2 = pages[1].lines;
    ASSERT_EQ(p2.size(), 4u);
    EXPECT_EQ(p2[0].runs.at(0).text, "a");
    EXPECT_EQ(p2[0].y, 0);
    ASSERT_EQ(p2[1].runs.size(), 2u);
    // The tab follows the one-unit "a" and ends at the next multiple of tabWidth, which is 4.
    EXPECT_EQ(p2[1].runs[1].x, 4);
    EXPECT_EQ(p2[1].runs[1].text, "b");
    EXPECT_EQ(p2[2].runs.at(0).text, "W");
    EXPECT_EQ(p2[3].y, 30);
    EXPECT_EQ(p2[3].runs.at(0).text, "z");

    EXPECT_EQ(pages[2].lines.at(0).runs.at(0).text, "q");
    EXPECT_EQ(pages[2].lines.at(0).y, 0);
}

TEST(PrintLayout, CharacterWiderThanThePageStillPrints)
{
    // Each character is 3 units wide on a page of 2. A line must take at least one character, or
    // the layout could not advance.
    TPrintLayoutOptions options;
    options.pageWidth = 2;
    options.measureBody = [](std::string_view s) { return static_cast<int>(s.size()) * 3; };
    const auto pages = Texts(LayoutPrintPages("", "abc", options));
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(std::vector<std::string>(pages[0].begin() + 2, pages[0].end()),
              (std::vector<std::string>{"a", "b", "c"}));
}

TEST(PrintLayout, VeryLongLineWrapsCompletely)
{
    const std::string line(100000, 'x');
    TPrintLayoutOptions options;
    options.pageWidth = 77;
    options.pageHeight = 100000;
    const auto pages = LayoutPrintPages("", line, options);
    std::string joined;
    std::size_t count = 0;
    for (const auto& l : pages.at(0).lines) {
        // The empty line below the header carries the header flag too, so this skips both.
        if (l.header) continue;
        ++count;
        ASSERT_EQ(l.runs.size(), 1u);
        EXPECT_LE(l.runs[0].text.size(), 77u);
        joined += l.runs[0].text;
    }
    EXPECT_EQ(joined, line);
    // Division rounded up: 1298 full lines hold 99946 characters and one more line the last 54.
    EXPECT_EQ(count, (100000u + 76u) / 77u);
}

// Bytes that are no valid UTF-8 still print, each byte exactly once.
TEST(PrintLayout, EveryByteOfInvalidTextPrints)
{
    // Some literals are split because a hex escape takes every hex digit after it: in "\x80abc"
    // the letters would join the escape.
    const std::string cases[] = {
        "\x80\x80"
        "abc",
        "ab\x80",
        "\xC3",
        "\xC3\xA9\x80\x80",
        "\xE2\x80",
        "\xF0\x9F\x98\x80x",
        "\xFF\xFE"
        "a",
        "\xC3"
        "a\xC3",
        "\xF4\x8F\xBF\xBF\xBF",
    };
    for (const std::string& text : cases) {
        for (int width : {1, 2, 80}) {
            SCOPED_TRACE(std::to_string(width));
            TPrintLayoutOptions options;
            options.pageWidth = width;
            options.pageHeight = 1000;
            std::string joined;
            for (const TPrintPage& page : LayoutPrintPages("", text, options))
                for (const TPrintLine& line : page.lines)
                    if (!line.header)
                        for (const TPrintRun& run : line.runs) joined += run.text;
            EXPECT_EQ(joined, text);
        }
    }
    EXPECT_EQ(BodyLines("\x80\x80"
                        "abc",
                        80),
              (std::vector<std::string>{"\x80\x80"
                                        "abc"}));
    // The two stray bytes take one column each, so they fill a line of width 2.
    EXPECT_EQ(BodyLines("\x80\x80"
                        "abc",
                        2),
              (std::vector<std::string>{"\x80\x80", "ab", "c"}));
}
