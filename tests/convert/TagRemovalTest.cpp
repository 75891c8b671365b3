/*
 * Checks that RemoveAllTags cuts out everything from a "<" through the next ">" and keeps all
 * other text, line breaks included. Each table row gives the input, the remaining text and the
 * flags. A "<" without a later ">" stops the removal, and the rest of the text from there on is
 * kept. A separate test pins the wording of the messages.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "convert/core/TagRemoval.h"

namespace {

struct TRemovalCase {
    const char* label;
    std::string input;
    std::string expected;
    bool removed;
    bool broken;
    // Offset in the text that remains, not in the input: "<b>x</b> 5 < 6 <" becomes "x 5 < 6 <"
    // and the first unpaired "<" is at 4. Rows that are not broken hold 0, which is not compared.
    std::size_t brokenPos;
};

void PrintTo(const TRemovalCase& c, std::ostream* os) { *os << c.label; }

class RemoveAllTagsTest : public ::testing::TestWithParam<TRemovalCase> {};

TEST_P(RemoveAllTagsTest, Removes)
{
    const TRemovalCase& c = GetParam();
    const TTagRemovalResult r = RemoveAllTags(c.input);
    EXPECT_EQ(r.text, c.expected);
    EXPECT_EQ(r.removed, c.removed);
    EXPECT_EQ(r.brokenTag, c.broken);
    if (c.broken) {
        EXPECT_EQ(r.brokenTagPos, c.brokenPos);
        // Ties the offset to the returned text, so an offset counted in the input would show up
        // here.
        EXPECT_EQ(r.text[r.brokenTagPos], '<');
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RemoveAllTagsTest,
    ::testing::Values(TRemovalCase{"adjacent_tags_at_start", "<html><head><title>T</title>", "T", true, false, 0},
                      TRemovalCase{"empty_tags", "<><>x<>", "x", true, false, 0},
                      TRemovalCase{"text_kept", "<p>One <b>two</b></p>\r\n<br>three", "One two\r\nthree", true, false,
                                   0},
                      // A "<" in script code pairs with the next ">".
                      TRemovalCase{"comment_and_script", "<!-- c --> text <script>if (a < b) x();</script>!",
                                   " text if (a !", true, false, 0},
                      TRemovalCase{"tag_over_line_break", "<td\r\nwidth=5>X\r\n", "X\r\n", true, false, 0},
                      TRemovalCase{"no_tags", "5 > 4 and plain", "5 > 4 and plain", false, false, 0},
                      TRemovalCase{"empty", "", "", false, false, 0},
                      TRemovalCase{"broken_after_tags", "<b>x</b> 5 < 6 <", "x 5 < 6 <", true, true, 4},
                      TRemovalCase{"broken_only", "5 < 6", "5 < 6", false, true, 2},
                      TRemovalCase{"broken_at_end", "<i>a</i>b<", "ab<", true, true, 2}),
    [](const auto& info) { return std::string(info.param.label); });

TEST(RemoveAllTagsTest, MessagesForTheWindow)
{
    EXPECT_STREQ(kRemoveTagsBrokenTagWarning, "An error occurred, possibly due to a broken or unmatched tag.");
    EXPECT_STREQ(kRemoveTagsBrokenTagLog, "RemoveAllTags: unmatched closing tag - no closing tag found");
    EXPECT_STREQ(kRemovingTagsCaption, "Removing Tags - Please wait...");
}

} // namespace
