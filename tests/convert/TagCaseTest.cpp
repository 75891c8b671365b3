/*
 * Checks that ConvertAllCase changes letter case from each "<" up to the next ">", while text
 * outside tags and quoted values after src=, ref= and und= keep theirs. A table of fixed inputs
 * covers the rules one at a time. Separate tests cover the position of a broken tag, the message
 * constants and the progress calls. The last test compares the function with ModelConvertAllCase,
 * a slow and simple version of the same rules, on random text.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "convert/core/TagCase.h"

namespace {

struct TCaseCase {
    // Becomes the test's name through the lambda at the end of the table, so it must be unique
    // there and use only letters, digits and underscores.
    const char* label;
    bool upper;
    std::string input;
    std::string expected;
};

// GoogleTest finds this by argument-dependent lookup. Without it a failing row would be printed as
// the raw bytes of the struct.
void PrintTo(const TCaseCase& c, std::ostream* os) { *os << c.label; }

class ConvertAllCaseTest : public ::testing::TestWithParam<TCaseCase> {};

TEST_P(ConvertAllCaseTest, Converts)
{
    const TCaseCase& c = GetParam();
    const TTagCaseResult r = ConvertAllCase(c.input, c.upper);
    EXPECT_EQ(r.text, c.expected);
    EXPECT_FALSE(r.brokenTag);
    // Derived from the row itself: where expected equals input, as in "no_tags", the result has to
    // report no change.
    EXPECT_EQ(r.changed, c.input != c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ConvertAllCaseTest,
    ::testing::Values(
        TCaseCase{"anchor_href_upper", true, "<a href=\"Page.html\">Link Text</a>",
                  "<A HREF=\"Page.html\">Link Text</A>"},
        TCaseCase{"img_src_kept_alt_converted", true, "<img src=\"Pic.gif\" alt=\"My Pic\">",
                  "<IMG SRC=\"Pic.gif\" ALT=\"MY PIC\">"},
        TCaseCase{"body_background_lower", false, "<BODY BACKGROUND=\"Back.GIF\" BGCOLOR=\"#FFFFFF\">",
                  "<body background=\"Back.GIF\" bgcolor=\"#ffffff\">"},
        // The quote search starts past the empty value, so up to the next
        // quote everything keeps its case.
        TCaseCase{"empty_protected_value", true, "<img src=\"\" alt=\"My Pic\">", "<IMG SRC=\"\" alt=\"MY PIC\">"},
        TCaseCase{"ending_matched_without_case", false, "<A HREF=\"Up.HTM\" Name=\"X\">",
                  "<a href=\"Up.HTM\" name=\"x\">"},
        TCaseCase{"names_ending_like_protected", true, "<img lowsrc=\"Lo.gif\"><link xref=\"A.css\">",
                  "<IMG LOWSRC=\"Lo.gif\"><LINK XREF=\"A.css\">"},
        // An ending without a quote after it: the whole tag stays as it was.
        TCaseCase{"unquoted_value_leaves_tag", true, "<img src=Pic.gif alt=x><b>", "<img src=Pic.gif alt=x><B>"},
        // Two protected values in one tag both keep their case.
        TCaseCase{"two_protected_values", true, "<a href=\"Page.html\" src=\"Pic.gif\" title=\"t\">",
                  "<A HREF=\"Page.html\" SRC=\"Pic.gif\" TITLE=\"T\">"},
        TCaseCase{"protected_inside_protected", true, "<img src=\"a.cgi?ref=Xy\" id=\"i\">",
                  "<IMG SRC=\"a.cgi?ref=Xy\" ID=\"I\">"},
        TCaseCase{"text_and_entities_outside", true, "Caf&eacute; <p>Hello &amp; bye</p> end",
                  "Caf&eacute; <P>Hello &amp; bye</P> end"},
        TCaseCase{"accented_letters_unchanged", true, "<p title=\"caf\xC3\xA9\">\xC3\xA9</p>",
                  "<P TITLE=\"CAF\xC3\xA9\">\xC3\xA9</P>"},
        TCaseCase{"comment_and_script_are_tags", true, "<!-- note --><script>if (a < b) x();</script>",
                  "<!-- NOTE --><SCRIPT>if (a < B) X();</SCRIPT>"},
        TCaseCase{"no_tags", true, "plain text > here", "plain text > here"}, TCaseCase{"empty", false, "", ""},
        // The closing quote of a protected value lies beyond the tag's ">":
        // the value is kept up to the ">", nothing after the tag changes.
        TCaseCase{"quote_after_tag_end", true, "<a href=\"x.html>Go</a>\" q", "<A HREF=\"x.html>Go</A>\" q"},
        // No quote within the tag's length after the ending: the tag stays.
        TCaseCase{"quote_too_far_leaves_tag", true, "<a href=\"x.html>Go Home</a> \"q\"",
                  "<a href=\"x.html>Go Home</A> \"q\""},
        TCaseCase{"quote_search_starts_past_tag", true, "<a href=>Go</a>\"", "<A HREF=>Go</A>\""},
        TCaseCase{"crlf_inside_tag", true, "<td\r\nwidth=\"5\">x</td>\r\n", "<TD\r\nWIDTH=\"5\">x</TD>\r\n"},
        TCaseCase{"long_tag", false, "<TABLE BORDER=\"1\" CELLPADDING=\"2\" CELLSPACING=\"0\" WIDTH=\"100%\">",
                  "<table border=\"1\" cellpadding=\"2\" cellspacing=\"0\" width=\"100%\">"}),
    [](const auto& info) { return std::string(info.param.label); });

TEST(ConvertAllCaseBrokenTagTest, StopsAtTheBrokenTag)
{
    const std::string text = "<b>Bold</b> a < b and <i>";
    const TTagCaseResult r = ConvertAllCase(text, true);
    // A "<" in the text pairs with the ">" of the next tag: nothing is broken.
    EXPECT_FALSE(r.brokenTag);
    // The last tag runs from the "<" before "b" to the first ">" behind it, so the words " b and
    // <i" count as inside the tag and are converted.
    EXPECT_EQ(r.text, "<B>Bold</B> a < B AND <I>");

    // The last "<" has no ">" after it. It sits at offset 11, behind "<b>x</b>" (8 bytes) and " a
    // " (3 bytes). Tags before it stay converted, which is why changed is true as well.
    const TTagCaseResult broken = ConvertAllCase("<b>x</b> a < b", true);
    EXPECT_TRUE(broken.brokenTag);
    EXPECT_EQ(broken.brokenTagPos, 11u);
    EXPECT_EQ(broken.text, "<B>x</B> a < b");
    EXPECT_TRUE(broken.changed);

    const TTagCaseResult only = ConvertAllCase("a < b", false);
    EXPECT_TRUE(only.brokenTag);
    EXPECT_EQ(only.brokenTagPos, 2u);
    EXPECT_EQ(only.text, "a < b");
    EXPECT_FALSE(only.changed);
}

TEST(ConvertAllCaseBrokenTagTest, MessagesForTheWindow)
{
    EXPECT_STREQ(kConvertCaseBrokenTagWarning, "An error occurred, possibly due to a broken tag.");
    EXPECT_STREQ(kConvertCaseBrokenTagLog, "ConvertAllCase: unmatched closing tag - no closing tag found");
    EXPECT_STREQ(kConvertingTagsCaption, "Converting Tags - Please wait...");
}

TEST(ConvertAllCaseProgressTest, ReportsRisingPercentagesUpTo100)
{
    std::string text;
    // Ten bytes a round make 50000 bytes, enough for the percentage to pass through many values.
    for (int i = 0; i < 5000; ++i) text += "<p>x</p>\r\n";
    std::vector<int> seen;
    ConvertAllCase(text, true, [&](int percent) { seen.push_back(percent); });
    ASSERT_FALSE(seen.empty());
    // Strictly rising whole numbers from 0 to 100 allow 101 calls at most.
    EXPECT_LE(seen.size(), 101u);
    EXPECT_GE(seen.size(), 50u);
    EXPECT_EQ(seen.front(), 0);
    EXPECT_EQ(seen.back(), 100);
    for (std::size_t i = 1; i < seen.size(); ++i) EXPECT_LT(seen[i - 1], seen[i]);

    seen.clear();
    ConvertAllCase("no tags", false, [&](int percent) { seen.push_back(percent); });
    // Even text without a tag reports the start and the end.
    EXPECT_EQ(seen, (std::vector<int>{0, 100}));
}

// A plain model of the conversion, written with std::string::find, to check
// the word-at-a-time scanning against on many small texts.
std::string ModelConvertAllCase(std::string t, bool upper, bool& broken)
{
    // Only ASCII letters move, by 32: "a" (97) becomes "A" (65). The bytes of a UTF-8 letter such
    // as C3 A9 lie outside both ranges and pass through.
    const auto conv = [upper](char c) {
        if (upper && c >= 'a' && c <= 'z') return static_cast<char>(c - 32);
        if (!upper && c >= 'A' && c <= 'Z') return static_cast<char>(c + 32);
        return c;
    };
    broken = false;
    std::size_t p = 0;
    for (;;) {
        const std::size_t b = t.find('<', p);
        if (b == std::string::npos) break;
        // The first ">" ends the tag even when it stands inside a quoted value or behind another
        // "<". The tag is [b, a), without the ">".
        const std::size_t a = t.find('>', b);
        if (a == std::string::npos) {
            broken = true;
            break;
        }
        // The lower-case copy serves only to find the endings. Its offsets match those of the tag
        // in t, where the conversion takes place.
        std::string lowerTag = t.substr(b, a - b);
        for (char& c : lowerTag) c = (c >= 'A' && c <= 'Z') ? static_cast<char>(c + 32) : c;
        std::vector<bool> keep(a - b, false);
        bool anyEnding = false, anyKept = false;
        for (const char* ending : {"src=", "ref=", "und="}) {
            // Only the first occurrence of each ending counts, and it may be the tail of a longer
            // name, as in "lowsrc=" or "xref=".
            const std::size_t c = lowerTag.find(ending);
            if (c == std::string::npos) continue;
            anyEnding = true;
            // The ending is four bytes long, so c + 4 is the opening quote and c + 6 the second
            // byte of the value. In <img src="" alt="My Pic"> c is 5: the search starts at 11,
            // misses the closing quote at 10 and finds the one at 16, so " alt=" is kept too.
            const std::size_t from = b + c + 6;
            // The window is as long as the tag and may reach past its ">". The size check is
            // needed because substr throws when it starts beyond the end: "<src=>" has 6 bytes and
            // from is 7.
            const std::size_t d = from < t.size() ? t.substr(from, a - b).find('"') : std::string::npos;
            if (d == std::string::npos) continue;
            anyKept = true;
            // Cut off at the end of the tag, so the range can be empty. In <a href=>Go</a>" the
            // quote is found at 15 but the tag ends at 8: nothing is kept, yet anyKept is set and
            // the tag is converted.
            for (std::size_t i = b + c + 4; i < std::min(from + d, a); ++i) keep[i - b] = true;
        }
        // A tag is left alone only when it holds an ending and no quote was found for any of them.
        if (!anyEnding || anyKept) {
            for (std::size_t i = b; i < a; ++i)
                if (!keep[i - b]) t[i] = conv(t[i]);
        }
        p = a;
    }
    return t;
}

TEST(ConvertAllCaseModelTest, AgreesWithThePlainModel)
{
    // The pieces join into endings in mixed case, stray quotes and unclosed tags. The 16-letter
    // piece adds longer runs without a special character.
    const std::vector<std::string> pieces = {"<",     ">",       "=", "\"", "src", "SRC",  "ref",
                                             "und",   "hRef=\"", "a", "B",  " ",   "\r\n", "abcdefghijklmnop",
                                             "X.Gif", "\xC3\xA9"};
    // A fixed seed with plain remainders gives the same texts on every platform, so a failure can
    // be repeated.
    std::mt19937 rng(11);
    for (int round = 0; round < 5000; ++round) {
        std::string text;
        const int count = static_cast<int>(rng() % 24);
        for (int i = 0; i < count; ++i) text += pieces[rng() % pieces.size()];
        const bool upper = rng() % 2 == 0;
        bool broken = false;
        const std::string expected = ModelConvertAllCase(text, upper, broken);
        const TTagCaseResult r = ConvertAllCase(text, upper);
        ASSERT_EQ(r.text, expected) << text;
        ASSERT_EQ(r.brokenTag, broken) << text;
        ASSERT_EQ(r.changed, expected != text) << text;
    }
}

} // namespace
