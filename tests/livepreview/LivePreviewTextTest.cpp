#include <gtest/gtest.h>

#include "livepreview/core/LivePreviewText.h"

namespace {

struct TMarkCase {
    const char* text;
    const char* html;
    std::vector<std::size_t> starts;
};

class LivePreviewMarks : public ::testing::TestWithParam<TMarkCase> {};

TEST_P(LivePreviewMarks, MarksEachStartTagWithItsPosition)
{
    const TMarkCase& c = GetParam();
    const TSourceMarks m = MarkSourceElements(c.text);
    EXPECT_EQ(m.html, c.html);
    EXPECT_EQ(m.starts, c.starts);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LivePreviewMarks,
    ::testing::Values(
        TMarkCase{"", "", {}}, TMarkCase{"plain text", "plain text", {}},
        TMarkCase{"<p>a</p>\r\n<P class=x>b", "<p data-qsrc=\"0\">a</p>\r\n<P data-qsrc=\"1\" class=x>b", {0, 10}},
        // Self-closing, end tags, comments and declarations.
        TMarkCase{"<!DOCTYPE html><br/><!-- <b> --></i><?x <y>?>",
                  "<!DOCTYPE html><br data-qsrc=\"0\"/><!-- <b> --></i><?x <y>?>",
                  {15}},
        // A ">" inside a quoted value does not end the tag; an apostrophe in
        // an unquoted value does not open a quote.
        TMarkCase{"<a title=\"1 > 0\" href='x>y'>t</a><i t=it's>u",
                  "<a data-qsrc=\"0\" title=\"1 > 0\" href='x>y'>t</a><i data-qsrc=\"1\" t=it's>u",
                  {0, 33}},
        // Raw text: tags in a script, a style or a title are not tags.
        TMarkCase{"<script>if (a<b) x='<p>';</SCRIPT><b>",
                  "<script data-qsrc=\"0\">if (a<b) x='<p>';</SCRIPT><b data-qsrc=\"1\">",
                  {0, 34}},
        TMarkCase{"<title>a <b> c</title ><style>p<q{}</style>",
                  "<title data-qsrc=\"0\">a <b> c</title ><style data-qsrc=\"1\">p<q{}</style>",
                  {0, 23}},
        // A "<" that opens no tag, and a tag the text ends inside.
        TMarkCase{"a < b <3 <p", "a < b <3 <p", {}},
        TMarkCase{"<b>x<i class=\"open", "<b data-qsrc=\"0\">x<i class=\"open", {0}},
        // A script never closed: the rest is its text.
        TMarkCase{"<script>var p = '<p>';", "<script data-qsrc=\"0\">var p = '<p>';", {0}},
        // An unclosed comment hides the rest.
        TMarkCase{"<b><!-- <p>", "<b data-qsrc=\"0\"><!-- <p>", {0}}));

TEST(LivePreviewMapping, CaretToMarkAndBack)
{
    const std::vector<std::size_t> starts{5, 10, 30};
    EXPECT_EQ(MarkAtPosition(starts, 0), -1);
    EXPECT_EQ(MarkAtPosition(starts, 4), -1);
    EXPECT_EQ(MarkAtPosition(starts, 5), 0);
    EXPECT_EQ(MarkAtPosition(starts, 29), 1);
    EXPECT_EQ(MarkAtPosition(starts, 1000), 2);
    EXPECT_EQ(MarkAtPosition({}, 3), -1);
    EXPECT_EQ(PositionOfMark(starts, 1), 10);
    EXPECT_EQ(PositionOfMark(starts, 3), -1);
    EXPECT_EQ(PositionOfMark(starts, -1), -1);
    // The marks of a real text lead back to its tags.
    const std::string text = "<html>\r\n<body>\r\n<h1>T</h1>\r\n<p>one <b>two</b></p>\r\n</body></html>";
    const TSourceMarks m = MarkSourceElements(text);
    ASSERT_EQ(m.starts.size(), 5u);
    const std::size_t two = text.find("two");
    EXPECT_EQ(text.substr(static_cast<std::size_t>(PositionOfMark(m.starts, MarkAtPosition(m.starts, two))), 3), "<b>");
}

TEST(LivePreviewAddress, FileAddresses)
{
    EXPECT_EQ(FileAddress(""), "");
    EXPECT_EQ(FileAddress("/home/a b/x.html"), "file:///home/a%20b/x.html");
    EXPECT_EQ(FileAddress("/w/#1%?.html"), "file:///w/%231%25%3F.html");
    EXPECT_EQ(FileAddress("/w/caf\xC3\xA9.html"), "file:///w/caf%C3%A9.html");
    EXPECT_EQ(FileAddress("C:\\Web\\x.html"), "file:///C:/Web/x.html");
    EXPECT_EQ(FileAddress("\\\\server\\share\\x.html"), "file://server/share/x.html");
}

TEST(LivePreviewAddress, OnlyBrowserLinksAreHandedOn)
{
    for (const char* a : {"http://example.org/", "HTTPS://x", "ftp://f", "file:///w/b.html", "mailto:a@b"})
        EXPECT_TRUE(IsOpenableLink(a)) << a;
    for (const char* a : {"javascript:alert(1)", "data:text/html,x", "about:blank", "", "x"})
        EXPECT_FALSE(IsOpenableLink(a)) << a;
}

TEST(LivePreviewLimit, LargeDocumentsPause)
{
    EXPECT_FALSE(LiveUpdatesPaused(100, 100));
    EXPECT_TRUE(LiveUpdatesPaused(101, 100));
    EXPECT_FALSE(LiveUpdatesPaused(1u << 30, 0));
    EXPECT_EQ(PausedNotice(4194304, "Shift+F9"),
              "Live updates are paused: this document is larger than 4096 KB. Press Shift+F9 to update the preview.");
}

} // namespace
