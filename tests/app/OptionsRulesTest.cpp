/*
 * Checks the rules behind the options dialog on plain numbers and strings, with no window and no
 * settings store. A stored tab number picks a page, a script number gives a file name, and the
 * bytes of a script give either a tab caption or the text of a memo. The two memo functions work
 * as a pair: ScriptMemoFromFile returns the text in UTF-8 with bare line feeds, and the same
 * object later tells ScriptFileFromMemo which bytes to write back.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/core/OptionsRules.h"

namespace {

TEST(OptionsRulesTest, ShowTabChoosesThePage)
{
    struct Case {
        long showTab;
        int page;
    } cases[] = {{1, kPageGeneral}, {2, kPageUserInfo}, {4, kPageScripts},  {3, kPageGeneral},
                 {5, kPageGeneral}, {0, kPageGeneral},  {-4, kPageGeneral}, {1000000, kPageGeneral}};
    // Just 2 and 4 leave the General page. The 3 between them, zero, negative and huge numbers
    // fall back to it.
    for (const Case& c : cases) EXPECT_EQ(OptionsPageOfShowTab(c.showTab), c.page) << c.showTab;
}

TEST(OptionsRulesTest, ScriptFileNames)
{
    EXPECT_EQ(QuickScriptFileName(1), "qh1.htx");
    EXPECT_EQ(QuickScriptFileName(5), "qh5.htx");
}

TEST(OptionsRulesTest, ScriptTitles)
{
    // The first three characters of the first line are dropped whatever they are, so "// Counter"
    // gives "Counter". A closing mark stays in the title.
    struct Case {
        std::string bytes, title;
    } cases[] = {
        {"<!--Header-->\r\n<p>\r\n", "-Header-->"},
        {"// Counter\r\nvar i;", "Counter"},
        {"<!- One line, no break", " One line, no break"},
        {"abc\r\nmore", ""}, // three characters or fewer
        {"ab", ""},
        {"", ""},
        {"\r\n<!--x", ""},        // an empty first line
        {"<!-a\nb\r\nc", "a\nb"}, // a line feed alone stays in the line
        {"<!-ab\x1a"
         "cd\r\n",
         "ab"},                                                 // code 26 ends the file
        {"<!-Caf\xE9\r\n", "Caf\xC3\xA9"},                      // Windows-1252
        {"\xC3\xA9\xC3\xA9\xC3\xA9T\xC3\xA9\r\n", "T\xC3\xA9"}, // UTF-8: characters, not bytes
    };
    for (const Case& c : cases) EXPECT_EQ(QuickScriptTitle(c.bytes), c.title) << c.bytes;
}

TEST(OptionsRulesTest, ScriptMemoKeepsEncodingAndLineBreaks)
{
    struct Case {
        const char* what;
        std::string bytes, memo;
    } cases[] = {
        {"CR LF, Windows-1252", "<!--Caf\xE9-->\r\nx\r\n", "<!--Caf\xC3\xA9-->\nx\n"},
        {"LF, UTF-8", "<!--Caf\xC3\xA9-->\nx", "<!--Caf\xC3\xA9-->\nx"},
        {"UTF-8 with its mark", "\xEF\xBB\xBF<!--a-->\r\n", "<!--a-->\n"},
        {"CR only", "a\rb\r", "a\nb\n"},
        {"empty", "", ""},
    };
    for (const Case& c : cases) {
        const TScriptMemo m = ScriptMemoFromFile(c.bytes);
        EXPECT_EQ(m.text, c.memo) << c.what;
        // Unchanged text must give back the very bytes that were read, including the mark and a
        // lone CR.
        EXPECT_EQ(ScriptFileFromMemo(m.text, m), c.bytes) << c.what;
    }
    // An edit keeps the file's encoding and its line break.
    const TScriptMemo m = ScriptMemoFromFile("<!--a-->\r\n\xE9\r\n");
    EXPECT_EQ(ScriptFileFromMemo("<!--b-->\n\xC3\xA8\nnew", m), "<!--b-->\r\n\xE8\r\nnew");
    // A character Windows-1252 has not makes the file UTF-8.
    EXPECT_EQ(ScriptFileFromMemo("\xE2\x82\xAC \xE2\x86\x92", m), "\xEF\xBB\xBF\xE2\x82\xAC \xE2\x86\x92");
}

TEST(OptionsRulesTest, MultiLineFields)
{
    // A bare line feed gains a CR, while an existing CR LF is not doubled.
    EXPECT_EQ(StoredLines("1 Main St\nTown"), "1 Main St\r\nTown");
    EXPECT_EQ(StoredLines("a\r\nb"), "a\r\nb");
    EXPECT_EQ(MemoLines(kOptionsAddress), "1 Main Street\nYourtown, ST 00000");
    EXPECT_EQ(StoredLines(MemoLines(kOptionsAddress)), kOptionsAddress);
}

} // namespace
