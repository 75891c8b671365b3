/*
 * Checks the markup for style sheet links, refresh tags, keywords, generator and script blocks.
 * The first two replace the selection, while the other three are appended as lines at the end of
 * the document. For appended markup the caller first asks DocumentEndsOpen about the text and
 * passes the answer on, because the line breaks depend on it.
 */
#include <gtest/gtest.h>

#include <functional>

#include "dialogs/core/MetaMarkup.h"

namespace {

TEST(MetaMarkupTest, StyleSheetLink)
{
    EXPECT_EQ(StyleSheetTag("main.css", true), R"(<link rel=stylesheet href="main.css" type="text/css">)");
    // Upper case reaches the unquoted rel value but not the quoted type value or the file name.
    EXPECT_EQ(StyleSheetTag("Main.css", false), R"(<LINK REL=STYLESHEET HREF="Main.css" TYPE="text/css">)");
    EXPECT_EQ(StyleSheetTag("", true), R"(<link rel=stylesheet href="" type="text/css">)");
    // The name is used exactly as typed, blanks included.
    EXPECT_EQ(StyleSheetTag(" a.css", true), R"(<link rel=stylesheet href=" a.css" type="text/css">)");
    // The second argument is a set of separator characters, not one string: the path holds no
    // backslash directly followed by a colon, yet everything up to the last backslash is cut off.
    EXPECT_EQ(StyleFieldFromBrowse("C:\\site\\css\\main.css", "\\:"), "main.css");
    EXPECT_EQ(StyleFieldFromBrowse("/srv/site/css/main.css", "/"), "main.css");
}

TEST(MetaMarkupTest, RefreshTag)
{
    EXPECT_EQ(RefreshTag("10", "index2.html", false), R"(<META HTTP-EQUIV="REFRESH" CONTENT="10;url=index2.html">)");
    // Both fields lose their outer blanks here, unlike the style sheet name.
    EXPECT_EQ(RefreshTag(" 5 ", "  Next.html ", true), R"(<meta http-equiv="refresh" content="5;url=Next.html">)");
    // Empty fields are not refused; the separator and the url part are still written.
    EXPECT_EQ(RefreshTag("", "", true), R"(<meta http-equiv="refresh" content=";url=">)");
    EXPECT_STREQ(kRefreshSecs.initial, "5");
}

TEST(MetaMarkupTest, DialogsReplaceTheSelection)
{
    TMarkupDocument doc{"xx SEL yy", 3, 3};
    EXPECT_EQ(ApplyMarkupEdit(doc, StyleSheetMarkup("s.css", true)).text,
              R"(xx <link rel=stylesheet href="s.css" type="text/css"> yy)");
    EXPECT_EQ(ApplyMarkupEdit(doc, RefreshMarkup("1", "a", true)).text,
              R"(xx <meta http-equiv="refresh" content="1;url=a"> yy)");
}

struct AppendCase {
    const char* what;
    // Receives the open-line flag last, so that one loop can run edits whose other arguments
    // differ.
    std::function<TMarkupEdit(bool documentEndsOpen)> edit;
    std::string document;
    std::string expected;
};

TEST(MetaMarkupTest, AppendedLines)
{
    // The empty line inside the block closes the text again, so the lines after it carry their
    // break behind them. That is why the block ends with a break even after an open line, whereas
    // a single keywords line does not.
    const std::string script = "<script language=\"\">\r\n<!-- \r\n\r\n// -->\r\n</script>\r\n";
    const std::string scriptUpper = "<SCRIPT LANGUAGE=\"\">\r\n<!-- \r\n\r\n// -->\r\n</SCRIPT>\r\n";
    auto keywords = [](bool lower) { return [lower](bool open) { return KeywordsMarkup(lower, open); }; };
    auto generator = [](std::string name, bool lower) {
        // The name is captured by copy because the returned function is called after this one has
        // ended.
        return [name, lower](bool open) { return GeneratorMarkup(name, lower, open); };
    };
    auto scriptBlock = [](bool lower) { return [lower](bool open) { return ScriptMarkup(lower, open); }; };
    const std::vector<AppendCase> cases = {
        {"keywords after an open line", keywords(true), "ab\r\ncd",
         "ab\r\ncd\r\n<meta name=\"keywords\" content=\"\">"},
        {"keywords upper after a break", keywords(false), "ab\r\n", "ab\r\n<META NAME=\"KEYWORDS\" CONTENT=\"\">\r\n"},
        {"generator, name trimmed", generator("  Jane Doe ", true), "",
         "<meta name=\"generator\" content=\"Jane Doe\">\r\n"},
        {"generator upper keeps the name", generator("Jane Doe", false), "",
         "<META NAME=\"GENERATOR\" CONTENT=\"Jane Doe\">\r\n"},
        {"generator without a name", generator("", true), "x", "x\r\n<meta name=\"generator\" content=\"\">"},
        {"script on an empty document", scriptBlock(true), "", script},
        {"script after a break", scriptBlock(true), "x\r\n", "x\r\n" + script},
        {"script after an open line keeps its empty line", scriptBlock(true), "x", "x\r\n" + script},
        {"script upper after an open line", scriptBlock(false), "x", "x\r\n" + scriptUpper},
    };
    for (const AppendCase& c : cases) {
        TMarkupEdit edit = c.edit(DocumentEndsOpen(c.document));
        // Stops the test here, since the caret checks below hold for an appended edit.
        ASSERT_EQ(edit.place, TMarkupPlace::AppendAtEnd) << c.what;
        // A selection in the middle stays as it is; the caret goes to the end.
        TMarkupDocument out = ApplyMarkupEdit({c.document, 0, c.document.size() / 2}, edit);
        EXPECT_EQ(out.text, c.expected) << c.what;
        EXPECT_EQ(out.selStart, out.text.size()) << c.what;
        EXPECT_EQ(out.selLength, 0u) << c.what;
    }
}

} // namespace
