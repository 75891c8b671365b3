/*
 * Tests turning selected lines into an HTML list, joining selected lines into one, and the
 * line-boundary functions for CR LF, LF and CR. The two conversions don't return the whole new
 * text but a replacement: a range of the old text, the text to put there and a caret position.
 * Apply() carries it out, so the cases can state the complete document they expect. The dialog
 * texts are checked word for word as well.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "convert/core/LineConversions.h"
#include "convert/core/TextLines.h"

namespace {

// Needs start and start + length to lie within the text, since substr throws std::out_of_range for
// a position past the end. A replacement that reaches too far therefore fails the test.
std::string Apply(const std::string& text, const TTextReplacement& r)
{
    return text.substr(0, r.start) + r.text + text.substr(r.start + r.length);
}

// Selection and caret are byte offsets, so a CR LF counts as two. The selection refers to the old
// text, the caret to the text after the replacement.
struct TListCase {
    const char* label;
    std::string text;
    std::size_t selStart, selLength;
    bool ordered, upper;
    std::string expected;
    std::size_t caret;
};

void PrintTo(const TListCase& c, std::ostream* os) { *os << c.label; }

class ConvertLinesToListTest : public ::testing::TestWithParam<TListCase> {};

TEST_P(ConvertLinesToListTest, Converts)
{
    const TListCase& c = GetParam();
    const TTextReplacement r = ConvertLinesToList(c.text, c.selStart, c.selLength, c.ordered, c.upper);
    EXPECT_EQ(Apply(c.text, r), c.expected);
    EXPECT_EQ(r.caret, c.caret);
}

// The lines start at 0, 5, 10 and 17, which explains the selections below: 0 with length 17 takes
// exactly the first three lines.
const std::string kThree = "one\r\ntwo\r\nthree\r\nafter\r\n";

// A start inside a line moves back to the start of that line, but a line becomes an item only if
// the selection also covers its break. So inside_one_line, 6 to 8 within "two", gives an empty
// list in front of that line. The caret lands just behind the break after the closing tag: in
// whole_lines that is 6 for the opening tag, 16 + 16 + 18 for the items and 7 for the closing tag,
// 63 in all.
INSTANTIATE_TEST_SUITE_P(
    Cases, ConvertLinesToListTest,
    ::testing::Values(
        // Whole lines, the selection ending at the start of the next line.
        TListCase{"whole_lines", kThree, 0, 17, false, false,
                  "<ul>\r\n  <li>one</li>\r\n  <li>two</li>\r\n  <li>three</li>\r\n</ul>\r\nafter\r\n", 63},
        // Ending after the e of three: that line is not part of the list.
        TListCase{"ending_mid_line", kThree, 0, 15, false, false,
                  "<ul>\r\n  <li>one</li>\r\n  <li>two</li>\r\n</ul>\r\nthree\r\nafter\r\n", 45},
        TListCase{"inside_one_line", kThree, 6, 2, false, false, "one\r\n<ul>\r\n</ul>\r\ntwo\r\nthree\r\nafter\r\n",
                  18},
        TListCase{"ordered_upper_one_line", kThree, 5, 5, true, true,
                  "one\r\n<OL>\r\n  <LI>two</LI>\r\n</OL>\r\nthree\r\nafter\r\n", 34},
        TListCase{"starting_mid_line", kThree, 1, 9, true, false,
                  "<ol>\r\n  <li>one</li>\r\n  <li>two</li>\r\n</ol>\r\nthree\r\nafter\r\n", 45},
        TListCase{"empty_line_becomes_item", "a\r\n\r\nb\r\n", 0, 5, false, false,
                  "<ul>\r\n  <li>a</li>\r\n  <li></li>\r\n</ul>\r\nb\r\n", 40},
        // Selecting to the end of a text that ends with a line break.
        TListCase{"to_end_of_text", "a\r\nb\r\n", 0, 6, false, false,
                  "<ul>\r\n  <li>a</li>\r\n  <li>b</li>\r\n</ul>\r\n", 41},
        TListCase{"last_line_without_break", "a\r\nb", 0, 4, false, false, "<ul>\r\n  <li>a</li>\r\n</ul>\r\nb", 27}),
    [](const auto& info) { return std::string(info.param.label); });

TEST(ConvertLinesToListTest, KeepsTheDocumentLineBreaks)
{
    const std::string text = "a\nb\nc";
    // Length 4 covers "a\nb\n", so c stays outside. The last argument is the break written after
    // each tag line; the calls without it expect CR LF.
    const TTextReplacement r = ConvertLinesToList(text, 0, 4, false, false, "\n");
    EXPECT_EQ(Apply(text, r), "<ul>\n  <li>a</li>\n  <li>b</li>\n</ul>\nc");
}

// Many short lines make the result outgrow its first size.
TEST(ConvertLinesToListTest, ManyShortLines)
{
    std::string text, expected = "<ul>\r\n";
    for (int i = 0; i < 20000; ++i) {
        // Lengths go 0, 1, 2 and start again, so empty lines are included. Each item adds 11
        // characters of tags and indent to a line of at most two, which takes about 60,000
        // characters to about 280,000.
        const std::string line(static_cast<std::size_t>(i % 3), static_cast<char>('a' + i % 26));
        text += line + "\r\n";
        expected += "  <li>" + line + "</li>\r\n";
    }
    // The selection covers this line too, but it has no break and so must stay behind the list.
    text += "tail";
    expected += "</ul>\r\ntail";
    const TTextReplacement r = ConvertLinesToList(text, 0, text.size(), false, false);
    EXPECT_EQ(Apply(text, r), expected);
}

TEST(ConvertLinesToListTest, TagsInEachCase)
{
    // The first argument chooses between ul and ol, the second the case of the tags. The indent of
    // two blanks belongs to the item prefix in both cases.
    const TListTags lower = ListTags(false, false);
    EXPECT_EQ(lower.open, "<ul>");
    EXPECT_EQ(lower.close, "</ul>");
    EXPECT_EQ(lower.itemPrefix, "  <li>");
    EXPECT_EQ(lower.itemSuffix, "</li>");
    const TListTags upper = ListTags(true, true);
    EXPECT_EQ(upper.open, "<OL>");
    EXPECT_EQ(upper.close, "</OL>");
    EXPECT_EQ(upper.itemPrefix, "  <LI>");
    EXPECT_EQ(upper.itemSuffix, "</LI>");
}

// The flag says whether the selection held a break to remove, which tells an untouched text from a
// joined one.
struct TJoinCase {
    const char* label;
    std::string text;
    std::size_t selStart, selLength;
    std::string expected;
    bool changed;
};

void PrintTo(const TJoinCase& c, std::ostream* os) { *os << c.label; }

class JoinSelectedLinesTest : public ::testing::TestWithParam<TJoinCase> {};

TEST_P(JoinSelectedLinesTest, Joins)
{
    const TJoinCase& c = GetParam();
    const TTextReplacement r = JoinSelectedLines(c.text, c.selStart, c.selLength);
    EXPECT_EQ(Apply(c.text, r), c.expected);
    EXPECT_EQ(r.changed, c.changed);
    // The caret stays at the start of the selection as given, even where the replacement has to
    // begin earlier to take in a CR.
    EXPECT_EQ(r.caret, c.selStart);
}

// Each break becomes one blank and existing blanks are kept, so an empty line leaves two. A CR LF
// cut by the selection goes by its LF: with the LF selected both characters go, with only the CR
// selected both stay. A length of 99 on a text of four characters is cut at its end.
INSTANTIATE_TEST_SUITE_P(Cases, JoinSelectedLinesTest,
                         ::testing::Values(
                             // The break after c lies outside the selection and stays.
                             TJoinCase{"three_lines", "a\r\nb\r\nc\r\nd", 0, 7, "a b c\r\nd", true},
                             TJoinCase{"empty_line_two_blanks", "a\r\n\r\nb", 0, 6, "a  b", true},
                             TJoinCase{"blanks_and_tabs_stay", "a \t\r\n b", 0, 7, "a \t  b", true},
                             TJoinCase{"selection_with_final_break", "x a\r\nb\r\nc", 2, 6, "x a b c", true},
                             // LF-only and CR-only breaks are joined too, and never take a letter with them.
                             TJoinCase{"lf_breaks", "a\nb\nc", 0, 5, "a b c", true},
                             TJoinCase{"cr_breaks", "a\rb", 0, 3, "a b", true},
                             // The selection starts between CR and LF: the whole break goes.
                             TJoinCase{"starts_inside_break", "a\r\nb", 2, 2, "a b", true},
                             // The selection ends between CR and LF: that break is not in it.
                             TJoinCase{"ends_inside_break", "a\r\nb", 0, 2, "a\r\nb", false},
                             TJoinCase{"no_break", "abc\r\n", 0, 3, "abc\r\n", false},
                             TJoinCase{"nothing_selected", "a\r\nb", 1, 0, "a\r\nb", false},
                             TJoinCase{"selection_past_end", "a\r\nb", 0, 99, "a b", true}),
                         [](const auto& info) { return std::string(info.param.label); });

TEST(LineConversionMessagesTest, Texts)
{
    // STREQ compares the characters; comparing the pointers would say nothing about the wording.
    EXPECT_STREQ(kJoinNoSelectionMessage,
                 "You must select an area of text from which you would like to remove line-feeds and "
                 "carriage-returns.");
    EXPECT_STREQ(kJoinQuestion, "This will remove all Returns and Line Feeds. You cannot undo this later, continue?");
    EXPECT_STREQ(kListNoSelectionMessage, "You do not have any lines selected.");
}

TEST(TextLinesTest, LineBoundaries)
{
    // Offsets: CR LF at 2 and 3, LF at 6, CR at 8, and f at 9 as the last character, so the size
    // is 10.
    const std::string t = "ab\r\ncd\ne\rf";
    EXPECT_EQ(FirstLineEnd(t), 2u);
    EXPECT_EQ(FirstLineEnd("no break"), 8u);
    EXPECT_EQ(LineStartAt(t, 0), 0u);
    EXPECT_EQ(LineStartAt(t, 3), 0u); // between CR and LF
    EXPECT_EQ(LineStartAt(t, 4), 4u);
    EXPECT_EQ(LineStartAt(t, 7), 7u);
    EXPECT_EQ(LineStartAt(t, 9), 9u);
    EXPECT_EQ(LineStartAt(t, 99), 9u);
    // From the LF of a CR LF the end is the CR before it, so a position inside a break belongs to
    // the line that the break ends.
    EXPECT_EQ(LineEndAt(t, 3), 2u);
    EXPECT_EQ(LineEndAt(t, 4), 6u);
    EXPECT_EQ(LineEndAt(t, 8), 8u);
    // CR LF is passed as one break of two characters, a lone LF as one. At the end of the text
    // there is nothing to skip and the position comes back unchanged.
    EXPECT_EQ(SkipLineBreak(t, 2), 4u);
    EXPECT_EQ(SkipLineBreak(t, 6), 7u);
    EXPECT_EQ(SkipLineBreak(t, 10), 10u);
}

} // namespace
