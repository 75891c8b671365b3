/*
 * Snippet files are checked as a round trip: bytes are read into UTF-8 lines plus a format, and
 * the lines are written back with that format. The rest covers what is built on such lines: the
 * default tag list, script titles, the text of an edit field, and the place where a script goes
 * into a document. Most tests run a table of cases, with the case traced so that a failure names
 * its row.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tools/core/SnippetFiles.h"

using TLines = std::vector<std::string>;

TEST(SnippetFiles, LineRules)
{
    struct TCase {
        const char* name;
        std::string bytes;
        TLines lines;
    };
    // A CR ends a line and takes an LF right after it along, while an LF without a CR is ordinary
    // text. So in "a\r\r\nb" the first CR ends "a" and the CR LF ends an empty line. Code 26 cuts
    // off everything from itself on. It stands in a literal of its own because its hex escape
    // would take in a following "a" or "c".
    const std::vector<TCase> cases = {
        {"empty file", "", {}},
        {"one line break", "\r\n", {""}},
        {"last line break gives no empty line", "a\r\nb\r\n", {"a", "b"}},
        {"no last line break", "a\r\nb", {"a", "b"}},
        {"empty lines stay", "a\r\n\r\nb\r\n", {"a", "", "b"}},
        {"lone LF stays in the line", "a\nb\r\nc", {"a\nb", "c"}},
        {"lone LF at the end", "a\n", {"a\n"}},
        {"lone CR ends a line", "a\rb", {"a", "b"}},
        {"CR CR LF", "a\r\r\nb", {"a", "", "b"}},
        {"code 26 ends the file",
         "a\r\nb\x1a"
         "c\r\nd\r\n",
         {"a", "b"}},
        {"code 26 first",
         "\x1a"
         "a\r\n",
         {}},
        {"code 26 after a line break", "a\r\n\x1a", {"a"}},
        {"NUL stays", std::string("a\0b", 3), {std::string("a\0b", 3)}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ReadSnippetLines(c.bytes).lines, c.lines);
    }
}

TEST(SnippetFiles, DecodedLikeDocumentsAndWrittenBackTheSameWay)
{
    struct TCase {
        const char* name;
        std::string bytes;
        TLines lines;
        TDocumentEncoding encoding;
        std::string written;
    };
    // `written` can differ from `bytes`: the last line always gets a CR LF, and code 26 with what
    // follows is dropped. The FF after it would make the text invalid as UTF-8, so the end has to
    // be found before the encoding is judged.
    const std::vector<TCase> cases = {
        {"UTF-8", "caf\xC3\xA9\r\n", {"caf\xC3\xA9"}, TDocumentEncoding::Utf8, "caf\xC3\xA9\r\n"},
        {"Windows-1252",
         "caf\xE9\r\n\x80\r\n",
         {"caf\xC3\xA9", "\xE2\x82\xAC"},
         TDocumentEncoding::Windows1252,
         "caf\xE9\r\n\x80\r\n"},
        // Plain ASCII reads the same in both; like a document it counts as Windows-1252.
        {"ASCII", "<b></b>\r\n", {"<b></b>"}, TDocumentEncoding::Windows1252, "<b></b>\r\n"},
        {"byte order mark", "\xEF\xBB\xBF<p>\r\n", {"<p>"}, TDocumentEncoding::Utf8, "\xEF\xBB\xBF<p>\r\n"},
        // What follows the end mark does not decide the encoding.
        {"junk after code 26", "caf\xC3\xA9\x1a\xFF", {"caf\xC3\xA9"}, TDocumentEncoding::Utf8, "caf\xC3\xA9\r\n"},
        {"Windows-1252 without a last line break",
         "\xE9t\xE9",
         {"\xC3\xA9t\xC3\xA9"},
         TDocumentEncoding::Windows1252,
         "\xE9t\xE9\r\n"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        const TSnippetLines read = ReadSnippetLines(c.bytes);
        EXPECT_EQ(read.lines, c.lines);
        EXPECT_EQ(read.format.encoding, c.encoding);
        EXPECT_EQ(WriteSnippetLines(read.lines, read.format), c.written);
    }
}

TEST(SnippetFiles, WritingACharacterTheEncodingLacksSwitchesToUtf8)
{
    TDocumentFormat w1252{TDocumentEncoding::Windows1252, false};
    EXPECT_EQ(WriteSnippetLines({"\xC3\xA9"}, w1252), "\xE9\r\n");
    // U+2192 has no place in Windows-1252, so the whole file changes to UTF-8 and gets a byte
    // order mark.
    EXPECT_EQ(WriteSnippetLines({"\xE2\x86\x92"}, w1252), "\xEF\xBB\xBF\xE2\x86\x92\r\n");
    // No lines give no bytes, while one empty line gives a line break, so the two can be told
    // apart when read back.
    EXPECT_EQ(WriteSnippetLines({}, TDocumentFormat{}), "");
    EXPECT_EQ(WriteSnippetLines({""}, TDocumentFormat{}), "\r\n");
}

TEST(SnippetFiles, DefaultTagListReadsBackAsTenEntries)
{
    const TLines& entries = DefaultTagList();
    ASSERT_EQ(entries.size(), 10u);
    EXPECT_EQ(entries.front(), "<address></address>");
    EXPECT_EQ(entries[5], "<nobr>");
    EXPECT_EQ(entries.back(), "<th></th>");
    const std::string bytes = WriteSnippetLines(entries, TDocumentFormat{});
    // "<address></address>" is 19 bytes, the line break 2 and "<big" 4, which makes 25.
    EXPECT_EQ(bytes.substr(0, 25), "<address></address>\r\n<big");
    EXPECT_EQ(ReadSnippetLines(bytes).lines, entries);
}

TEST(SnippetFiles, ScriptTitles)
{
    struct TCase {
        std::string line, title;
    };
    // The title is what is left after the first three characters, whatever they are, and is not
    // trimmed: "//  x  " keeps its second space. A line of three characters or fewer has an empty
    // title.
    const std::vector<TCase> cases = {
        {"", ""},
        {"<!-", ""},
        {"ab", ""},
        {"<!--", "-"},
        {"// Java Script", "Java Script"},
        {"<!-- Counter -->", "- Counter -->"},
        {"// ", ""},
        {"//  x  ", " x  "},
        // Characters, not bytes: "é" is one of the three.
        {"\xC3\xA9\xC3\xA9"
         "ab",
         "b"},
        {"\xC3\xA9\xC3\xA9\xC3\xA9", ""},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(ScriptTitle(c.line), c.title);
    }
    EXPECT_EQ(QuickScriptFile(1), "qh1.htx");
    EXPECT_EQ(QuickScriptFile(5), "qh5.htx");
}

TEST(SnippetFiles, LinesOfAnEditText)
{
    EXPECT_EQ(LinesOfText(""), TLines{});
    // Unlike in a snippet file, a lone LF does end a line here.
    EXPECT_EQ(LinesOfText("a\nb\n"), (TLines{"a", "b"}));
    EXPECT_EQ(LinesOfText("a\r\n\r\nb"), (TLines{"a", "", "b"}));
    EXPECT_EQ(LinesOfText("\n"), TLines{""});
    EXPECT_EQ(LineCountLabel(10), "10 Lines");
    EXPECT_EQ(LineCountLabel(0), "0 Lines");
}

TEST(SnippetFiles, ScriptGoesAfterTheCaretLine)
{
    struct TCase {
        const char* name;
        std::string text;
        std::size_t caret;
        std::string lineBreak;
        TLines lines;
        std::string result;
        std::size_t caretAfter;
    };
    // The script goes in where the next line starts, and the caret ends up behind it: in the first
    // row 3 plus the 9 characters of "// s\r\nx\r\n" is 12. On a last line without a break, the
    // break goes before the script instead: 4 plus 9 is 13.
    const std::vector<TCase> cases = {
        {"middle line", "a\r\nb\r\nc", 1, "\r\n", {"// s", "x"}, "a\r\n// s\r\nx\r\nb\r\nc", 12},
        {"selection on the first line", "ab\r\ncd", 0, "\r\n", {"x"}, "ab\r\nx\r\ncd", 7},
        {"last line", "a\r\nb", 4, "\r\n", {"// s", "x"}, "a\r\nb\r\n// s\r\nx", 13},
        {"empty document", "", 0, "\r\n", {"// s", "x"}, "// s\r\nx\r\n", 9},
        {"empty last line", "a\r\n", 3, "\r\n", {"x"}, "a\r\nx\r\n", 6},
        {"caret line before an empty last line", "a\r\n", 0, "\r\n", {"x"}, "a\r\nx\r\n", 6},
        {"LF document", "a\nb", 0, "\n", {"x", "y"}, "a\nx\ny\nb", 6},
        {"empty first line of the script", "a", 0, "\r\n", {""}, "a\r\n", 3},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The caret line's end and whether a line follows it, as the editor tells.
        TCaretLine at;
        at.textLength = c.text.size();
        // An empty text counts as ending with a line break, so no break is put before the script.
        at.endsWithLineBreak = c.text.empty() || c.text.back() == '\n' || c.text.back() == '\r';
        const std::size_t brk = c.text.find_first_of("\r\n", c.caret);
        // When no break follows the caret, nextLineStart keeps its default, which stands for no
        // next line. A CR LF is stepped over as one break.
        if (brk != std::string::npos) at.nextLineStart = brk + (c.text.compare(brk, 2, "\r\n") == 0 ? 2 : 1);
        const TScriptInsertion ins = ScriptInsertion(c.lines, at, c.lineBreak);
        ASSERT_TRUE(ins.changes);
        std::string text = c.text;
        text.insert(ins.position, ins.text);
        EXPECT_EQ(text, c.result);
        EXPECT_EQ(ins.caret, c.caretAfter);
    }
    EXPECT_FALSE(ScriptInsertion({}, TCaretLine{}, "\r\n").changes);
}
