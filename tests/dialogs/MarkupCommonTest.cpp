/*
 * Checks the helpers that the dialog markup shares: testing for an unfinished last line, joining
 * lines for appending, applying an edit to a document, and changing case or trimming. The result
 * of DocumentEndsOpen is what AppendLinesText takes as its first argument, since it decides on
 * which side of a line the break is written.
 */
#include <gtest/gtest.h>
#include "editing/core/MarkupCase.h"

#include "dialogs/core/MarkupCommon.h"

namespace {

TEST(MarkupCommonTest, DocumentEndsOpenOnlyAfterTextWithoutBreak)
{
    EXPECT_FALSE(DocumentEndsOpen(""));
    EXPECT_TRUE(DocumentEndsOpen("abc"));
    EXPECT_FALSE(DocumentEndsOpen("abc\r\n"));
    EXPECT_FALSE(DocumentEndsOpen("abc\n"));
    EXPECT_FALSE(DocumentEndsOpen("abc\r"));
}

struct AppendCase {
    const char* what;
    bool endsOpen;
    std::vector<std::string> lines;
    std::string expected;
};

TEST(MarkupCommonTest, AppendLinesFollowsTheAddLineOperation)
{
    // After an open line the break goes before the new line, otherwise behind it, and this is
    // decided afresh for each line. So x and y after an open line give break, x, break, y. An
    // empty line that follows an own open line takes two breaks, one to end that line and one for
    // itself.
    const std::vector<AppendCase> cases = {
        {"one line after a break", false, {"x"}, "x\r\n"},
        {"one line after an open line", true, {"x"}, "\r\nx"},
        {"lines after an open line", true, {"x", "y"}, "\r\nx\r\ny"},
        {"empty first line only ends the open line", true, {"", "x", ""}, "\r\nx\r\n\r\n"},
        {"empty first line after a break", false, {"", "x", ""}, "\r\nx\r\n\r\n"},
        {"own empty line after an own open line stays", true, {"a", "", "b"}, "\r\na\r\n\r\nb\r\n"},
        {"own empty line after a break", false, {"a", "", "b"}, "a\r\n\r\nb\r\n"},
        {"nothing", true, {}, ""},
    };
    for (const AppendCase& c : cases) {
        EXPECT_EQ(AppendLinesText(c.endsOpen, c.lines), c.expected) << c.what;
    }
}

TEST(MarkupCommonTest, ApplyReplacesSelectionOrAppendsAtTheEnd)
{
    TMarkupDocument doc{"Go Home now", 3, 4};
    TMarkupDocument replaced = ApplyMarkupEdit(doc, {TMarkupPlace::ReplaceSelection, "<b>Home</b>"});
    EXPECT_EQ(replaced.text, "Go <b>Home</b> now");
    // Three characters before the selection plus eleven inserted ones put the caret at 14.
    EXPECT_EQ(replaced.selStart, 14u);
    EXPECT_EQ(replaced.selLength, 0u);

    TMarkupDocument atCaret = ApplyMarkupEdit({"ab", 1, 0}, {TMarkupPlace::ReplaceSelection, "<hr>"});
    EXPECT_EQ(atCaret.text, "a<hr>b");
    EXPECT_EQ(atCaret.selStart, 5u);

    TMarkupDocument appended = ApplyMarkupEdit(doc, {TMarkupPlace::AppendAtEnd, "\r\nx"});
    EXPECT_EQ(appended.text, "Go Home now\r\nx");
    EXPECT_EQ(appended.selStart, appended.text.size());
    EXPECT_EQ(appended.selLength, 0u);
}

TEST(MarkupCommonTest, TagCaseTouchesAsciiLettersOnly)
{
    EXPECT_EQ(ToTagCase("<Font Face=\"Zürich 9\">", true), "<font face=\"zürich 9\">");
    // The bytes of a letter outside ASCII must stay untouched, or its UTF-8 sequence could be
    // damaged.
    EXPECT_EQ(ToTagCase("<Font Face=\"Zürich 9\">", false), "<FONT FACE=\"ZüRICH 9\">");
    EXPECT_EQ(dialog_markup::TrimBlanks(" \t 4 x \r\n"), "4 x");
    EXPECT_EQ(dialog_markup::TrimBlanks("   "), "");
}

} // namespace
