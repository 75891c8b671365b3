/*
 * Checks the shared rules with GoogleTest by comparing their results with values written out by
 * hand. A map of texts and a small lambda take the place of the file system, and variables such as
 * the search path are passed as plain arguments, so the results do not depend on the machine's own
 * files or settings. The tests share no data and can run in any order, but the steps inside the
 * desktop entry search build on each other. Table-driven tests print the input of a failing row.
 */
#include "PeekRules.h"

#include <gtest/gtest.h>

#include <map>

using namespace peekhost;

TEST(PeekRules, BrowserTable)
{
    const BrowserRow* ie = FindBrowser(1);
    // ASSERT rather than EXPECT: the lines below dereference the pointer, so the test has to stop
    // here when it is null.
    ASSERT_NE(ie, nullptr);
    EXPECT_STREQ(ie->ddeService, "iexplore");
    EXPECT_STREQ(ie->commandKey, "htmlfile\\shell\\open\\command");
    EXPECT_EQ(ie->desktopEntries, std::vector<std::string>{"chromium.desktop"});
    const BrowserRow* ns = FindBrowser(2);
    ASSERT_NE(ns, nullptr);
    EXPECT_STREQ(ns->ddeService, "NETSCAPE");
    EXPECT_STREQ(ns->commandKey, "NetscapeMarkup\\shell\\open\\command");
    // The order is part of the check, because FindDesktopEntry tries the names in this order
    // within a folder.
    EXPECT_EQ(ns->desktopEntries, (std::vector<std::string>{"firefox-esr.desktop", "firefox.desktop"}));
    // Covers the numbers just outside the table on both sides, a negative one and a distant one.
    for (int n : {0, 3, -1, 100}) EXPECT_EQ(FindBrowser(n), nullptr) << n;
}

TEST(PeekRules, DdeItems)
{
    EXPECT_STREQ(kActivateTopic, "WWW_Activate");
    EXPECT_STREQ(kOpenUrlTopic, "WWW_OpenURL");
    EXPECT_EQ(ActivateItem(), "0xFFFFFFFF,0x0");
    EXPECT_EQ(OpenUrlItem("C:\\site\\index.html"), "\"C:\\site\\index.html\",,0xFFFFFFFF,0x0,,,");
    // Built whole at any length: 300 characters of path, 21 around it.
    std::string longPath = "C:\\" + std::string(297, 'd');
    std::string item = OpenUrlItem(longPath);
    // The path is 3 + 297 = 300 characters. The 21 are the opening quote plus the 20 characters
    // from the closing quote to the last comma.
    EXPECT_EQ(item.size(), 300u + 21u);
    // Starts at 1 to skip the opening quote.
    EXPECT_EQ(item.substr(1, 300), longPath);
}

TEST(PeekRules, CommandCut)
{
    // The rows pair a stored command with the program expected from it. Where no ".exe" is found
    // nothing is cut, so the quoted NETSCAPE.EXE row loses its first quote but keeps the inner one
    // and the %1. A lone quote ends up as empty as an empty command.
    struct Case {
        const char* stored;
        const char* program;
    } cases[] = {
        {"\"C:\\Program Files\\Internet Explorer\\iexplore.exe\" -nohome",
         "C:\\Program Files\\Internet Explorer\\iexplore.exe"},
        {"C:\\NETSCAPE\\netscape.exe -h \"%1\"", "C:\\NETSCAPE\\netscape.exe"},
        // Capital EXE is no ".exe": used whole, arguments and all.
        {"C:\\PROGRA~1\\NETSCAPE.EXE -h \"%1\"", "C:\\PROGRA~1\\NETSCAPE.EXE -h \"%1\""},
        {"\"C:\\NS\\NETSCAPE.EXE\" %1", "C:\\NS\\NETSCAPE.EXE\" %1"},
        // The first ".exe" counts, even inside a folder name.
        {"C:\\a.exe\\b.exe -x", "C:\\a.exe"},
        {"", ""},
        {"\"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(CutCommand(c.stored), c.program) << c.stored;
    // Longer than any fixed buffer.
    std::string longCommand = "\"C:\\b.exe\" " + std::string(2000, 'x');
    // The 2000 characters all lie after the cut, so none of them may show up in the result.
    EXPECT_EQ(CutCommand(longCommand), "C:\\b.exe");
}

TEST(PeekRules, WindowsArgumentQuoting)
{
    // Backslashes alone do not cause quoting, as the first row shows; a blank, a tab, a quote or
    // an empty argument does. In the last row a run of one backslash meets a quote, giving 1 * 2 +
    // 1 = 3 backslashes before it.
    struct Case {
        const char* arg;
        const char* quoted;
    } cases[] = {
        {"C:\\site\\index.html", "C:\\site\\index.html"},
        {"http://host/index.html", "http://host/index.html"},
        {"C:\\my site\\index.html", "\"C:\\my site\\index.html\""},
        {"C:\\my\tsite", "\"C:\\my\tsite\""},
        {"", "\"\""},
        {"a \"b\" c", "\"a \\\"b\\\" c\""},
        // Backslashes count only before a quote, the closing one included.
        {"C:\\my dir\\", "\"C:\\my dir\\\\\""},
        {"x\\\"y", "\"x\\\\\\\"y\""},
    };
    for (const Case& c : cases) EXPECT_EQ(QuoteWindowsArgument(c.arg), c.quoted) << c.arg;
}

TEST(PeekRules, ReadDesktopEntry)
{
    // One text combines several cases: a carriage return after the group header, a localized key
    // that must not match Exec, blanks around the equals sign, a second Exec that must lose to the
    // first, and a Hidden key in another group that must not count.
    DesktopEntry e = ReadDesktopEntry("# comment\n"
                                      "[Desktop Entry]\r\n"
                                      "Name=Chromium\n"
                                      "Exec[de]=wrong %u\n"
                                      "Exec = /usr/bin/chromium\\s--flag %U\n"
                                      "Exec=second\n"
                                      "[Desktop Action new-window]\n"
                                      "Hidden=true\n");
    EXPECT_TRUE(e.hasExec);
    // The file holds \s, which the reader turns into the blank before --flag.
    EXPECT_EQ(e.exec, "/usr/bin/chromium --flag %U");
    EXPECT_FALSE(e.hidden);

    // An Exec key outside the main group is not taken.
    e = ReadDesktopEntry("[Desktop Action x]\nExec=a\n");
    EXPECT_FALSE(e.hasExec);

    // The last line has no newline and must still be read. Being hidden does not stop the Exec
    // value from being filled in.
    e = ReadDesktopEntry("[Desktop Entry]\nHidden=true\nExec=a");
    EXPECT_TRUE(e.hidden);
    EXPECT_EQ(e.exec, "a");

    // String escapes come first; the Exec quoting escapes stay for later.
    e = ReadDesktopEntry("[Desktop Entry]\nExec=\"/opt/a b/run\" \"x\\\\\\\\y\" \"\\$HOME\"\n");
    // Four backslashes in the file become two here, and SplitExec would later make them one. The
    // backslash before the dollar sign is no string escape, so it stays for SplitExec to resolve.
    EXPECT_EQ(e.exec, "\"/opt/a b/run\" \"x\\\\y\" \"\\$HOME\"");
}

TEST(PeekRules, SplitExec)
{
    // The blank in the address makes the rows that use it also prove that it stays one argument.
    const std::string a = "/home/u/my site/index.html";
    // The row with i\nj keeps its backslash, since n is not among the four characters that can be
    // escaped inside quotes. With --name=%c only the code goes, because the argument has text of
    // its own.
    struct Case {
        const char* exec;
        std::vector<std::string> argv;
    } cases[] = {
        {"/usr/lib/firefox-esr/firefox-esr %u", {"/usr/lib/firefox-esr/firefox-esr", a}},
        {"chromium %U", {"chromium", a}},
        {"firefox %f", {"firefox", a}},
        {"firefox %F", {"firefox", a}},
        // Quoting: blanks kept, the four escapes resolved.
        {"\"/opt/my browser/run\" --new-tab %u", {"/opt/my browser/run", "--new-tab", a}},
        {"run \"a\\\"b\" \"c\\\\d\" \"e\\$f\" \"g\\`h\" \"i\\nj\"", {"run", "a\"b", "c\\d", "e$f", "g`h", "i\\nj", a}},
        {"run \"\" x", {"run", "", "x", a}},
        {"run pre\"fix x\"post %u", {"run", "prefix xpost", a}},
        // Other field codes are dropped, and with them the arguments they filled.
        {"run %i %c %k %u", {"run", a}},
        {"run --name=%c %u", {"run", "--name=", a}},
        {"run --url=%u", {"run", "--url=" + a}},
        {"run 100%% %u", {"run", "100%", a}},
        {"run %d %D %n %N %v %m %u", {"run", a}},
        // Without a file code the address goes last.
        {"run --private", {"run", "--private", a}},
        {"  run\t\t%u  ", {"run", a}},
        {"run 50% x", {"run", "50%", "x", a}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> argv;
        EXPECT_TRUE(SplitExec(c.exec, a, argv)) << c.exec;
        EXPECT_EQ(argv, c.argv) << c.exec;
    }
    std::vector<std::string> argv;
    // Three refusals: a quote left open, an empty line, and a line whose only argument is a
    // dropped code. In the last one the address must not move up to become the program.
    EXPECT_FALSE(SplitExec("\"/opt/unclosed %u", a, argv));
    EXPECT_FALSE(SplitExec("", a, argv));
    EXPECT_FALSE(SplitExec("%i", a, argv));
    // Looks at the state after the last refusal: a false return leaves no arguments behind.
    EXPECT_TRUE(argv.empty());
}

TEST(PeekRules, DesktopEntryFolders)
{
    using V = std::vector<std::string>;
    // dataHome is set, so the home folder plays no part, and the slash at the end of "/d/two/" is
    // not doubled.
    EXPECT_EQ(DesktopEntryFolders("/d/home", "/d/one:/d/two/", "/home/u"),
              (V{"/d/home/applications", "/d/one/applications", "/d/two/applications"}));
    EXPECT_EQ(DesktopEntryFolders(nullptr, nullptr, "/home/u"),
              (V{"/home/u/.local/share/applications", "/usr/local/share/applications", "/usr/share/applications"}));
    // Empty strings must give the same folders as the null pointers above.
    EXPECT_EQ(DesktopEntryFolders("", "", "/home/u"),
              (V{"/home/u/.local/share/applications", "/usr/local/share/applications", "/usr/share/applications"}));
    // Relative and empty folders are skipped.
    EXPECT_EQ(DesktopEntryFolders("rel", "::rel:/d/x", nullptr), (V{"/d/x/applications"}));
}

TEST(PeekRules, FindDesktopEntry)
{
    std::map<std::string, std::string> files;
    // Captures the map by reference, so files added further down are seen by later searches
    // through the same lambda.
    auto read = [&](const std::string& path, std::string& text) {
        auto it = files.find(path);
        if (it == files.end()) return false;
        text = it->second;
        return true;
    };
    // The order sets the priority: /h stands for the user's folder and /s for the system's.
    const std::vector<std::string> folders{"/h/applications", "/s/applications"};
    const std::vector<std::string> names{"firefox-esr.desktop", "firefox.desktop"};
    DesktopEntry e;
    EXPECT_EQ(FindDesktopEntry(folders, names, read, e), "");

    // From here each step adds to or replaces the files left by the steps before, so their order
    // matters.
    files["/s/applications/firefox.desktop"] = "[Desktop Entry]\nExec=ff %u\n";
    EXPECT_EQ(FindDesktopEntry(folders, names, read, e), "/s/applications/firefox.desktop");
    EXPECT_EQ(e.exec, "ff %u");
    // In one folder the first name wins.
    files["/s/applications/firefox-esr.desktop"] = "[Desktop Entry]\nExec=esr %u\n";
    EXPECT_EQ(FindDesktopEntry(folders, names, read, e), "/s/applications/firefox-esr.desktop");
    // The user's folder comes before the system's, for either name.
    files["/h/applications/firefox.desktop"] = "[Desktop Entry]\nExec=mine %u\n";
    EXPECT_EQ(FindDesktopEntry(folders, names, read, e), "/h/applications/firefox.desktop");
    EXPECT_EQ(e.exec, "mine %u");
    // A hidden entry hides its name further down, not the other name.
    files["/h/applications/firefox.desktop"] = "[Desktop Entry]\nHidden=true\n";
    // firefox.desktop is hidden in /h, yet firefox-esr.desktop has no entry there and is found in
    // /s.
    EXPECT_EQ(FindDesktopEntry(folders, names, read, e), "/s/applications/firefox-esr.desktop");
    files["/h/applications/firefox-esr.desktop"] = "[Desktop Entry]\nHidden=true\n";
    // Both names still have usable entries in /s, but each is now hidden by /h, which is searched
    // first.
    EXPECT_EQ(FindDesktopEntry(folders, names, read, e), "");
}

TEST(PeekRules, ResolveProgram)
{
    // Two folders hold the program, so the first lookup also shows that the earlier folder wins.
    auto exists = [](const std::string& p) { return p == "/b/run" || p == "/c/run"; };
    EXPECT_EQ(ResolveProgram("run", "/a:/b:/c", exists), "/b/run");
    // The two empty parts before /c are skipped instead of standing for the current folder.
    EXPECT_EQ(ResolveProgram("run", "::/c", exists), "/c/run");
    EXPECT_EQ(ResolveProgram("run", "/a", exists), "");
    // The lambda knows no /x/run; the name comes back all the same, because a name with a slash is
    // not checked.
    EXPECT_EQ(ResolveProgram("/x/run", "/b", exists), "/x/run");
    EXPECT_EQ(ResolveProgram("./run", "/b", exists), "./run");
    EXPECT_EQ(ResolveProgram("", "/b", exists), "");
}

TEST(PeekRules, OpenResultFromOpener)
{
    // Compares with the limit of 32 and not with the exact number, so the success value may change
    // as long as it stays above it.
    EXPECT_GT(OpenResultFromOpener(OpenerExit::Exited, 0), 32);
    EXPECT_GT(OpenResultFromOpener(OpenerExit::StillRunning, 0), 32);
    EXPECT_EQ(OpenResultFromOpener(OpenerExit::Exited, 2), 2);
    for (int status : {1, 3, 4, 255}) EXPECT_EQ(OpenResultFromOpener(OpenerExit::Exited, status), 31);
    // Status 0 would mean success for an opener that exited; here it must not count.
    EXPECT_EQ(OpenResultFromOpener(OpenerExit::Killed, 0), 31);
    EXPECT_EQ(OpenResultFromOpener(OpenerExit::NotStarted, 0), 31);
}
