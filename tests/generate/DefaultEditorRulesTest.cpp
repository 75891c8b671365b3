/*
 * Checks the text rules by which the program becomes an editor for HTML files: the edit command,
 * the list of added associations and the desktop entry. The rules work on plain strings, so most
 * tests run a table of inputs and expected results and name the failing row. Writers are also
 * checked against their readers: what was added must be found again, what was removed must not,
 * and a command or entry just written must be recognised. Only the desktop entry test reads a
 * file, the shipped entry it compares with.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "platform/DefaultEditorRules.h"

namespace {

const std::string kId = kDesktopId;

// A command is ours when its program part equals the path, whatever the letter case, the quotes
// around it or the blanks beside it. An argument has to follow: the bare path with nothing after
// it does not count.
TEST(DefaultEditorRulesTest, EditCommandNamesTheProgram)
{
    const std::string exe = "C:\\Program Files\\Quillet\\Quillet.exe";
    struct Case {
        const char* command;
        bool ours;
    } cases[] = {
        {"C:\\Program Files\\Quillet\\Quillet.exe %1", true},
        {"  c:\\program files\\quillet\\QUILLET.EXE   %1", true},
        {"C:\\Program Files\\Quillet\\Quillet.exe %L", true}, // any last three characters
        {"\"C:\\Program Files\\Quillet\\Quillet.exe\" \"%1\"", true},
        {"\"c:\\program files\\quillet\\quillet.exe\" %1", true},
        {"notepad.exe %1", false},
        {"\"C:\\Other\\Quillet.exe\" \"%1\"", false},
        {"C:\\Program Files\\Quillet\\Quillet.exe", false},
        {"", false},
        {"%1", false},
    };
    for (const Case& c : cases) EXPECT_EQ(EditCommandRunsProgram(c.command, exe), c.ours) << c.command;
    // An unknown program path never matches, not even an empty command.
    EXPECT_FALSE(EditCommandRunsProgram("", ""));
    // The three characters of "abc" can all be taken for the argument, which leaves an empty
    // program part. That must not count as equal to a blank program path.
    EXPECT_FALSE(EditCommandRunsProgram("abc", "  "));
}

// Ties the writer to the reader. If the written form changed and the recognising rule did not, the
// program would no longer know its own registration.
TEST(DefaultEditorRulesTest, WrittenCommandIsRecognisedAgain)
{
    for (const char* exe : {"C:\\Program Files\\Quillet\\Quillet.exe", "d:\\q.exe"}) {
        // Both the program and %1 stand in quotes, so a path with blanks, of the program or of the
        // document, stays one argument.
        EXPECT_EQ(EditCommandFor(exe), std::string("\"") + exe + "\" \"%1\"");
        EXPECT_TRUE(EditCommandRunsProgram(EditCommandFor(exe), exe)) << exe;
    }
    EXPECT_FALSE(EditCommandRunsProgram(kPlainEditCommand, "C:\\q.exe"));
}

// The entry goes to the end of the text/html list in the added group, and a missing list or group
// is made. A new group is set off by one blank line, and a new key goes before the blank line that
// ends its group. Line breaks follow the file, as the CR LF row shows.
TEST(DefaultEditorRulesTest, AddAssociation)
{
    struct Case {
        const char* what;
        std::string before, after;
    } cases[] = {
        {"empty file", "", "[Added Associations]\ntext/html=quillet.desktop;\n"},
        {"other groups only", "[Default Applications]\ntext/html=firefox.desktop\n",
         "[Default Applications]\ntext/html=firefox.desktop\n\n[Added Associations]\n"
         "text/html=quillet.desktop;\n"},
        {"no final line break", "[Default Applications]\ntext/html=firefox.desktop",
         "[Default Applications]\ntext/html=firefox.desktop\n\n[Added Associations]\n"
         "text/html=quillet.desktop;\n"},
        {"ends with a blank line", "[Default Applications]\nx/y=a.desktop\n\n",
         "[Default Applications]\nx/y=a.desktop\n\n[Added Associations]\ntext/html=quillet.desktop;\n"},
        {"existing list: added last, order kept",
         "[Added Associations]\ntext/html=firefox.desktop;geany.desktop;\nimage/png=gimp.desktop;\n",
         "[Added Associations]\ntext/html=firefox.desktop;geany.desktop;quillet.desktop;\n"
         "image/png=gimp.desktop;\n"},
        {"list without final semicolon", "[Added Associations]\ntext/html=firefox.desktop\n",
         "[Added Associations]\ntext/html=firefox.desktop;quillet.desktop;\n"},
        {"empty list", "[Added Associations]\ntext/html=\n", "[Added Associations]\ntext/html=quillet.desktop;\n"},
        {"key with blanks", "[Added Associations]\ntext/html = a.desktop; \n",
         "[Added Associations]\ntext/html = a.desktop;quillet.desktop;\n"},
        {"group without the key, before the next group",
         "[Added Associations]\nimage/png=gimp.desktop;\n\n[Removed Associations]\ntext/html=b.desktop;\n",
         "[Added Associations]\nimage/png=gimp.desktop;\ntext/html=quillet.desktop;\n\n"
         "[Removed Associations]\ntext/html=b.desktop;\n"},
        {"empty group at the end without a line break", "[Added Associations]",
         "[Added Associations]\ntext/html=quillet.desktop;\n"},
        {"the key in another group is not ours",
         "[Default Applications]\ntext/html=a.desktop;\n[Added Associations]\n# mine\n",
         "[Default Applications]\ntext/html=a.desktop;\n[Added Associations]\n# mine\n"
         "text/html=quillet.desktop;\n"},
        {"CR LF file", "[Added Associations]\r\nimage/png=g.desktop;\r\n",
         "[Added Associations]\r\nimage/png=g.desktop;\r\ntext/html=quillet.desktop;\r\n"},
        {"already there: unchanged", "[Added Associations]\ntext/html=quillet.desktop;a.desktop\n# end",
         "[Added Associations]\ntext/html=quillet.desktop;a.desktop\n# end"},
    };
    for (const Case& c : cases) {
        const std::string after = MimeAppsAddAssociation(c.before, kId);
        EXPECT_EQ(after, c.after) << c.what;
        EXPECT_TRUE(MimeAppsHasAssociation(after, kId)) << c.what;
        // Adding has to be repeatable: a second run finds the entry and must leave the text as it
        // is, byte for byte.
        EXPECT_EQ(MimeAppsAddAssociation(after, kId), after) << c.what << ": adding twice";
    }
}

// Removal takes out whole entries equal to the id, each time they occur, and only from the
// text/html list of the added group. A list left empty loses its line, and a group left empty goes
// too, along with the blank line before it. A comment in the group is enough to keep it.
TEST(DefaultEditorRulesTest, RemoveAssociationTouchesNothingElse)
{
    struct Case {
        const char* what;
        std::string before, after;
    } cases[] = {
        {"our own line goes",
         "[Default Applications]\ntext/html=firefox.desktop\n\n[Added Associations]\n"
         "text/html=quillet.desktop;\n",
         "[Default Applications]\ntext/html=firefox.desktop\n"},
        {"others in the list stay", "[Added Associations]\ntext/html=firefox.desktop;quillet.desktop;geany.desktop;\n",
         "[Added Associations]\ntext/html=firefox.desktop;geany.desktop;\n"},
        {"last entry without semicolon", "[Added Associations]\ntext/html=a.desktop;quillet.desktop\n",
         "[Added Associations]\ntext/html=a.desktop;\n"},
        {"twice in the list", "[Added Associations]\ntext/html=quillet.desktop;a.desktop;quillet.desktop;\n",
         "[Added Associations]\ntext/html=a.desktop;\n"},
        {"only the HTML key", "[Added Associations]\ntext/plain=quillet.desktop;\ntext/html=quillet.desktop;\n",
         "[Added Associations]\ntext/plain=quillet.desktop;\n"},
        {"other groups keep it",
         "[Default Applications]\ntext/html=quillet.desktop\n[Added Associations]\ntext/html=quillet.desktop;\n",
         "[Default Applications]\ntext/html=quillet.desktop\n"},
        {"a group with something else stays", "[Added Associations]\n# mine\ntext/html=quillet.desktop;\n",
         "[Added Associations]\n# mine\n"},
        {"the whole file was ours", "[Added Associations]\ntext/html=quillet.desktop;\n", ""},
        {"a similar name stays", "[Added Associations]\ntext/html=myquillet.desktop;quillet.desktop.bak;\n",
         "[Added Associations]\ntext/html=myquillet.desktop;quillet.desktop.bak;\n"},
        {"last line without break", "[Added Associations]\nimage/png=g;\ntext/html=quillet.desktop;",
         "[Added Associations]\nimage/png=g;\n"},
        {"CR LF kept", "[Added Associations]\r\ntext/html=a.desktop;quillet.desktop;\r\n# c\r\n",
         "[Added Associations]\r\ntext/html=a.desktop;\r\n# c\r\n"},
        {"not there", "[Added Associations]\ntext/html=a.desktop;\n", "[Added Associations]\ntext/html=a.desktop;\n"},
        {"empty file", "", ""},
    };
    for (const Case& c : cases) {
        const std::string after = MimeAppsRemoveAssociation(c.before, kId);
        EXPECT_EQ(after, c.after) << c.what;
        // Holds for the rows where the id remains elsewhere as well: under text/plain, in the
        // default group or as part of a longer name, none of which counts as an association.
        EXPECT_FALSE(MimeAppsHasAssociation(after, kId)) << c.what;
    }
}

// The files here end with a line break or are empty, which the round trip needs: adding to a file
// without a final break puts one in, and removal does not take it out again.
TEST(DefaultEditorRulesTest, AddThenRemoveGivesBackTheFile)
{
    const std::string files[] = {
        "[Added Associations]\ntext/html=firefox.desktop;\nimage/png=gimp.desktop;\n",
        "[Added Associations]\nimage/png=gimp.desktop;\n\n[Default Applications]\ntext/html=f.desktop\n",
        // The group the addition made goes again.
        "[Default Applications]\ntext/html=f.desktop\n",
        "",
    };
    for (const std::string& f : files) EXPECT_EQ(MimeAppsRemoveAssociation(MimeAppsAddAssociation(f, kId), kId), f);
}

// The key is matched without regard to letter case or blanks around the equals sign. A line counts
// only inside the added group, so the same line under another group, under no group or behind a #
// gives false.
TEST(DefaultEditorRulesTest, HasAssociation)
{
    struct Case {
        const char* text;
        bool has;
    } cases[] = {
        {"[Added Associations]\ntext/html=a.desktop;quillet.desktop;\n", true},
        {"[Added Associations]\nTEXT/HTML = quillet.desktop\n", true},
        {"[Added Associations]\n#text/html=quillet.desktop;\n", false},
        {"[Default Applications]\ntext/html=quillet.desktop;\n", false},
        {"[Removed Associations]\ntext/html=quillet.desktop;\n", false},
        {"[Added Associations]\ntext/xml=quillet.desktop;\n", false},
        {"text/html=quillet.desktop;\n", false},
        {"", false},
    };
    for (const Case& c : cases) EXPECT_EQ(MimeAppsHasAssociation(c.text, kId), c.has) << c.text;
}

TEST(DefaultEditorRulesTest, DesktopEntry)
{
    const std::string entry = DesktopEntryText("/opt/quillet/bin/Quillet");
    // rfind with start 0 can match at the very beginning only, so this tests for a prefix.
    EXPECT_EQ(entry.rfind("[Desktop Entry]\n", 0), 0u);
    EXPECT_NE(entry.find("\nType=Application\n"), std::string::npos);
    EXPECT_NE(entry.find("\nName=Quillet\n"), std::string::npos);
    EXPECT_NE(entry.find("\nExec=\"/opt/quillet/bin/Quillet\" %f\n"), std::string::npos);
    EXPECT_TRUE(IsEntryWrittenByProgram(entry));
    // As complete as the entry the package installs: every other line of it
    // is in this one.
    std::ifstream shipped(std::string(QUILLET_TEST_DATA) + "/../resources/app/quillet.desktop");
    // Without the shipped file the loop below would compare nothing, so the test stops here.
    ASSERT_TRUE(shipped.good());
    std::string line;
    int compared = 0;
    while (std::getline(shipped, line)) {
        // These lines name the program's place, which differs between the package and the path
        // given above.
        if (line.rfind("Exec=", 0) == 0 || line.rfind("TryExec=", 0) == 0) continue;
        EXPECT_NE(entry.find(line + "\n"), std::string::npos) << line;
        ++compared;
    }
    // Guards against a shipped file that opens but holds next to nothing, with which the loop
    // would pass without proving much.
    EXPECT_GT(compared, 10);
    // The program's name in an entry is not enough to recognise it as one the program wrote.
    EXPECT_FALSE(IsEntryWrittenByProgram("[Desktop Entry]\nName=Quillet\n"));
}

// Two layers of escaping add up. Inside the quotes a dollar sign, quote, backtick or backslash
// gets a backslash, and the file format then doubles each backslash. So the file holds two
// backslashes before a dollar sign, and one backslash in the path becomes four. A percent sign is
// doubled because % starts a field code, and a line break is written as backslash and n. The C++
// literals here double every backslash once more.
TEST(DefaultEditorRulesTest, ExecArgumentEscapesReservedCharacters)
{
    struct Case {
        const char* path;
        const char* argument;
    } cases[] = {
        {"/usr/bin/Quillet", "\"/usr/bin/Quillet\""},
        {"/home/a b/Quillet", "\"/home/a b/Quillet\""},
        {"/x/100%/q", "\"/x/100%%/q\""},
        {"/x/$HOME/q", "\"/x/\\\\$HOME/q\""},
        {"/x/a\"b/q", "\"/x/a\\\\\"b/q\""},
        {"/x/a`b/q", "\"/x/a\\\\`b/q\""},
        {"/x/a\\b/q", "\"/x/a\\\\\\\\b/q\""},
        {"/x/a\nb/q", "\"/x/a\\nb/q\""},
    };
    for (const Case& c : cases) EXPECT_EQ(DesktopExecArgument(c.path), c.argument) << c.path;
}

} // namespace
