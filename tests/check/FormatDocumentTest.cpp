/*
 * Reformats small literal pages and looks at the text that comes back: its indent, its line
 * breaks, a fragment, and a page that cannot be formatted. These tests go through FormatDocument,
 * whose result carries an ok flag, the text and a message. The caret test instead gives
 * CaretAfterFormat a hand-written pair of texts, so it does not depend on how tidy lays a page
 * out.
 */
#include <gtest/gtest.h>

#include "check/FormatDocument.h"

namespace {

TEST(TFormatDocument, IndentsAndKeepsTheLineBreakOfTheText)
{
    const std::string page = "<!DOCTYPE html>\r\n<html><head><title>T</title></head><body><div><p>One &amp; "
                             "caf\xC3\xA9 &eacute;</p></div></body></html>\r\n";
    const TFormatResult r = FormatDocument(page, {});
    ASSERT_TRUE(r.ok) << r.message;
    EXPECT_NE(r.text.find("\r\n  <div>\r\n"), std::string::npos) << r.text;
    EXPECT_NE(r.text.find("One &amp; caf\xC3\xA9 &eacute;"), std::string::npos) << r.text;
    // Finding the first LF right behind the first CR LF pair shows that the text has a break at
    // all; the loop below would also pass on a text with none.
    EXPECT_EQ(r.text.find('\n', 0), r.text.find("\r\n", 0) + 1);
    for (std::size_t i = 0; i < r.text.size(); ++i) {
        if (r.text[i] == '\n') {
            ASSERT_EQ(r.text[i - 1], '\r') << "a bare LF at " << i;
        }
    }
    EXPECT_EQ(r.text.find("generator"), std::string::npos);
    EXPECT_EQ(r.text.substr(r.text.size() - 9), "</html>\r\n");
}

// The page libtidy goes round one loop for ever on (see the markup check's
// test): formatting gives up with its message instead of hanging the window.
TEST(TFormatDocument, APageThatSendsTidyRoundForEverFails)
{
    // The literal is split before "div" and "Abl" because a hex escape takes in every hex digit
    // that follows: the d or the A would become part of the byte.
    const TFormatResult result = FormatDocument("<!DOCT<!--html>\x0a<htm<table><tr><td:x</table><dl>\xbc" "div\x0a\xa8iv\x0a<<<>>\xa8\xa8" "Abl>d:x</table><dl>\xa8\xa8\xa8\xa8\xa8\xa8\xa8\xa8\xa8\xa8\xa8\xa8\xa8\xa8</tab", TFormatOptions{});
    EXPECT_TRUE(result.text.empty());
    EXPECT_FALSE(result.message.empty());
}

TEST(TFormatDocument, OptionsSetTheIndent)
{
    const std::string page =
        "<!DOCTYPE html>\n<html><head><title>T</title></head><body><div><p>x</p></div></body></html>";
    TFormatOptions options;
    options.indentSpaces = 4;
    const TFormatResult r = FormatDocument(page, options);
    ASSERT_TRUE(r.ok);
    EXPECT_NE(r.text.find("\n    <div>\n"), std::string::npos) << r.text;
    EXPECT_NE(r.text.back(), '\n');
}

TEST(TFormatDocument, AFragmentStaysAFragment)
{
    const TFormatResult r = FormatDocument("<ul><li>a</li><li>b</li></ul>\n", {});
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(r.text.find("<html"), std::string::npos) << r.text;
    EXPECT_NE(r.text.find("<li>a</li>"), std::string::npos) << r.text;
}

TEST(TFormatDocument, CaretStaysOnTheSameElement)
{
    const std::string before = "<html><body><p>first</p><p>second <b>bold</b></p></body></html>";
    const std::string after = "<html>\n  <body>\n    <p>first</p>\n    <p>second <b>bold</b></p>\n  </body>\n</html>\n";
    // Inside "bold": after "bo".
    const std::size_t caret = before.find("bold") + 2;
    // The new text has 13 more bytes of breaks and indent before this word, so caret 39 becomes
    // 52.
    EXPECT_EQ(CaretAfterFormat(before, caret, after), after.find("bold") + 2);
    // Inside the second <p>'s tag.
    EXPECT_EQ(CaretAfterFormat(before, before.find("<p>second") + 1, after), after.find("<p>second") + 1);
    // Before any tag, and at the very end.
    EXPECT_EQ(CaretAfterFormat(before, 0, after), 0u);
    // The end maps to just behind the closing html tag, which is before the final LF of the new
    // text.
    EXPECT_EQ(CaretAfterFormat(before, before.size(), after), after.find("</html>") + 7);
}

} // namespace
