/*
 * Checks the parts of the user tools that need no window: the table of settings keys and
 * shortcuts, the menu captions made from the settings, and the splitting and quoting of command
 * lines. Quoting and splitting have to agree, so each quoted path is also sent back through
 * SplitCommandLine and must come out as one word.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/core/SettingsTable.h"
#include "tools/core/UserTools.h"

TEST(UserTools, Table)
{
    // The first tool has key names of its own, so the numbered keys run one behind the tools: tool
    // 3 is named by "defname2". The log line carries the tool's own number instead, "DefTool2" for
    // tool 2.
    EXPECT_STREQ(UserTool(1).commandKey, "mapedit");
    EXPECT_STREQ(UserTool(1).nameKey, "mapname");
    EXPECT_STREQ(UserTool(2).commandKey, "deftool1");
    EXPECT_STREQ(UserTool(3).nameKey, "defname2");
    EXPECT_STREQ(UserTool(3).shortcut, "F12");
    EXPECT_EQ(UserToolLogLine(2, "gimp x.png"), "ToolsDefTool2Click: failed to launch gimp x.png");
    // Tools are numbered from 1, and 3 is the last. A number past the end throws.
    EXPECT_THROW(UserTool(4), std::out_of_range);
    // The settings rows name the same keys.
    using namespace QuilletSettings;
    EXPECT_STREQ(kUserTool1Path.name, UserTool(1).commandKey);
    EXPECT_STREQ(kUserTool1Name.name, UserTool(1).nameKey);
    EXPECT_STREQ(kUserTool2Path.name, UserTool(2).commandKey);
    EXPECT_STREQ(kUserTool2Name.name, UserTool(2).nameKey);
    EXPECT_STREQ(kUserTool3Path.name, UserTool(3).commandKey);
    EXPECT_STREQ(kUserTool3Name.name, UserTool(3).nameKey);
}

TEST(UserTools, ItemCaptions)
{
    struct TCase {
        const char* name;
        int i;
        std::string commandLine, toolName, current;
        bool enabled;
        std::string caption;
    };
    const std::string design = "&1 User Defined Tool";
    // Without a tool name the caption is whatever follows the last separator of the whole command
    // line, arguments included, so "C:\bin\edit.exe C:\maps\a.map" shows as "a.map". The number is
    // put in front unless the text already has an ampersand as its access key. With no command
    // line the item is disabled, the tool name is ignored and the current caption stays, numbered
    // if it has no ampersand.
    const std::vector<TCase> cases = {
        {"file name part", 1, "C:\\tools\\mapper.exe", "", design, true, "&1 mapper.exe"},
        {"name with ampersand", 2, "paint.exe", "P&aint", design, true, "P&aint"},
        {"plain name", 2, "paint.exe", "Paint", design, true, "&2 Paint"},
        {"arguments after the last separator", 3, "C:\\bin\\edit.exe C:\\maps\\a.map", "", design, true, "&3 a.map"},
        {"arguments without separator", 3, "C:\\bin\\edit.exe -n 2", "", design, true, "&3 edit.exe -n 2"},
        {"no separator", 1, "mapper", "", design, true, "&1 mapper"},
        {"ampersand in the command line", 1, "C:\\A&B\\x.exe", "", design, true, "&1 x.exe"},
        {"no command line keeps the caption", 2, "", "Paint", "&2 Paint", false, "&2 Paint"},
        {"no command line, design caption", 2, "", "", "&2 User Defined Tool", false, "&2 User Defined Tool"},
        {"no command line, caption without ampersand", 3, "", "", "edit.exe", false, "&3 edit.exe"},
        {"command line ending in a separator", 1, "C:\\tools\\", "", design, true, "&1 "},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        const TToolItemState s = UserToolItem(c.i, c.commandLine, c.toolName, c.current, "\\");
        EXPECT_EQ(s.enabled, c.enabled);
        EXPECT_EQ(s.caption, c.caption);
    }
    // Where "/" separates folders as well.
    EXPECT_EQ(UserToolItem(1, "/usr/bin/gimp", "", "", "\\/").caption, "&1 gimp");
    // A long name is cut for the menu.
    EXPECT_EQ(UserToolItem(2, "/usr/bin/gimp", std::string(200, 'n'), "", "\\/").caption,
              "&2 " + std::string(54, 'n') + "...");
    // The last argument lists the separator characters. With the backslash alone, "/" is an
    // ordinary character and nothing is cut off.
    EXPECT_EQ(UserToolItem(1, "/usr/bin/gimp", "", "", "\\").caption, "&1 /usr/bin/gimp");
}

TEST(UserTools, CommandLineSplit)
{
    using TWords = std::vector<std::string>;
    struct TCase {
        std::string line;
        TWords words;
    };
    // Quotes group text and then disappear, even in the middle of a word. An empty pair still
    // makes a word, while blanks alone make none. Outside quotes a backslash does not escape: in
    // a\"b it is kept and the quote opens a group that runs to the end, giving a\b.
    const std::vector<TCase> cases = {
        {"", {}},
        {"   \t ", {}},
        {"gimp", {"gimp"}},
        {"  gimp   a.png\tb.png  ", {"gimp", "a.png", "b.png"}},
        {"\"/opt/My Tools/map\" -f \"a b.map\"", {"/opt/My Tools/map", "-f", "a b.map"}},
        {"x \"\" y", {"x", "", "y"}},
        {"a\"b c\"d", {"ab cd"}},
        {"echo \"say \\\"hi\\\"\"", {"echo", "say \"hi\""}},
        {"echo \"a\\\\b\"", {"echo", "a\\b"}},
        // Other backslashes are kept, inside quotes and out (Windows paths).
        {"\"C:\\Program Files\\x.exe\" C:\\a.txt", {"C:\\Program Files\\x.exe", "C:\\a.txt"}},
        {"a\\\"b", {"a\\b"}},
        {"\"unclosed quote", {"unclosed quote"}},
        {"\"\"", {""}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(SplitCommandLine(c.line), c.words);
    }
}

TEST(UserTools, LongCommandLineIsSplitWhole)
{
    const std::string arg(300, 'a');
    const std::vector<std::string> words = SplitCommandLine("tool " + arg);
    // Ends the test on a wrong count, because words[1] is read next.
    ASSERT_EQ(words.size(), 2u);
    EXPECT_EQ(words[1], arg);
}

// A chosen program's path comes back whole from its command line.
TEST(UserTools, ChosenProgramIsQuotedWhenItHoldsABlank)
{
    // Quotes are added only around a path with a blank, and then whatever the splitter would
    // unescape needs a backslash more. Of the two backslashes before "server" the first is
    // doubled, as another one follows it, and the second is not, which makes three. The one at the
    // end of "/ends with\" is doubled too, or it would escape the closing quote.
    const struct {
        const char* path;
        const char* line;
    } cases[] = {
        {"/usr/bin/gimp", "/usr/bin/gimp"},
        {"/home/u/my tools/map", "\"/home/u/my tools/map\""},
        {"C:\\Program Files\\x.exe", "\"C:\\Program Files\\x.exe\""},
        {"\\\\server\\share\\a b.exe", "\"\\\\\\server\\share\\a b.exe\""},
        {"/odd/say \"hi\"", "\"/odd/say \\\"hi\\\"\""},
        {"/ends with\\", "\"/ends with\\\\\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(ProgramCommandLine(c.path), c.line);
        EXPECT_EQ(SplitCommandLine(ProgramCommandLine(c.path)), std::vector<std::string>{c.path});
    }
}
