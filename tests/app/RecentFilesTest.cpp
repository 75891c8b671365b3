/*
 * Checks the list of four recently used files and the menu made from it. AddRecentFile and
 * RenameRecentFile take a stored list and return the new one, and ShowRecentFiles turns a list
 * into captions, file names and flags for what is shown. RecentFileFromCaption goes the other way,
 * from a caption back to the file name. Case sensitivity is passed as an argument, so both kinds
 * of file names are tested on every system.
 */
#include "app/core/RecentFiles.h"

#include <gtest/gtest.h>

#include <vector>

TEST(RecentFiles, AddRecentFile)
{
    struct TCase {
        const char* name;
        TRecentList stored;
        std::string added;
        bool caseSensitive;
        TRecentList expected;
    };
    const TRecentList full = {"c:\\a.html", "c:\\b.html", "c:\\c.html", "c:\\d.html"};
    // A name already in the list, at whatever position, leaves the list as it is; a new one goes
    // on top and pushes the others down. Without case sensitivity the new name is stored in lower
    // case, but older entries are not rewritten. Matching folds more than ASCII: \xC3\x89 and
    // \xC3\xA9 are the capital and small form of one accented letter.
    const std::vector<TCase> cases = {
        {"new name on top, the fourth falls out",
         full,
         "C:\\New.html",
         false,
         {"c:\\new.html", "c:\\a.html", "c:\\b.html", "c:\\c.html"}},
        {"name already in the list does not move", full, "C:\\C.HTML", false, full},
        {"oldest entry already in the list", full, "c:\\d.html", false, full},
        {"empty list", {}, "C:\\X.html", false, {"c:\\x.html", "", "", ""}},
        {"list with gaps", {"a", "b", "", ""}, "c", false, {"c", "a", "b", ""}},
        {"older entries move as stored",
         {"C:\\Mixed.html", "", "", ""},
         "c:\\n.html",
         false,
         {"c:\\n.html", "C:\\Mixed.html", "", ""}},
        {"stored mixed case still matches",
         {"C:\\Mixed.html", "", "", ""},
         "c:\\mixed.HTML",
         false,
         {"C:\\Mixed.html", "", "", ""}},
        {"case-sensitive names keep their case",
         {"/w/index.html", "", "", ""},
         "/w/Index.html",
         true,
         {"/w/Index.html", "/w/index.html", "", ""}},
        {"case-sensitive exact duplicate",
         {"/w/a.html", "/w/Index.html", "", ""},
         "/w/Index.html",
         true,
         {"/w/a.html", "/w/Index.html", "", ""}},
        {"case-insensitive accented letters",
         {"c:\\caf\xC3\xA9.html", "", "", ""},
         "C:\\CAF\xC3\x89.HTML",
         false,
         {"c:\\caf\xC3\xA9.html", "", "", ""}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(AddRecentFile(c.stored, c.added, c.caseSensitive), c.expected);
    }
}

TEST(RecentFiles, MenuShowsEachNameOnceForItsHighestEntry)
{
    struct TCase {
        const char* name;
        TRecentList stored;
        bool caseSensitive;
        std::array<bool, 4> shown;
    };
    // An entry is shown if it is not empty and no later entry has the same name. With x, y, y, x
    // the first x gives way to entry 4 and the first y to entry 3, so entries 3 and 4 remain.
    const std::vector<TCase> cases = {
        {"entries 1 and 3 equal", {"x", "y", "x", "z"}, false, {false, true, true, true}},
        {"all four equal", {"x", "x", "x", "x"}, false, {false, false, false, true}},
        {"two pairs", {"x", "y", "y", "x"}, false, {false, false, true, true}},
        {"entries 2 and 4 equal", {"w", "x", "y", "x"}, false, {true, false, true, true}},
        {"all different", {"a", "b", "c", "d"}, false, {true, true, true, true}},
        {"gaps", {"a", "", "", "b"}, false, {true, false, false, true}},
        {"names differing in case", {"C:\\A.html", "c:\\a.html", "", ""}, false, {false, true, false, false}},
        {"names differing in case, case-sensitive", {"/A.html", "/a.html", "", ""}, true, {true, true, false, false}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const TRecentMenu menu = ShowRecentFiles(c.stored, c.caseSensitive);
        EXPECT_EQ(menu.shown, c.shown);
        // Every case above shows at least one entry; the separator goes away when none is shown,
        // as checked after the loop.
        EXPECT_TRUE(menu.separatorShown);
        for (std::size_t k = 0; k < 4; ++k) {
            if (!menu.shown[k]) {
                EXPECT_EQ(menu.caption[k], "");
            }
        }
    }
    const TRecentMenu empty = ShowRecentFiles(TRecentList{}, false);
    EXPECT_EQ(empty.shown, (std::array<bool, 4>{false, false, false, false}));
    EXPECT_FALSE(empty.separatorShown);
}

TEST(RecentFiles, CaptionsAndTheFilesTheyOpen)
{
    // The digit is the entry's position in the list, so the gaps do not renumber entry 4. An
    // ampersand in a name is doubled because a single one marks the shortcut key in a menu;
    // reading the caption back has to undo that.
    const TRecentMenu lower = ShowRecentFiles({"C:\\Web\\Index.html", "", "", "c:\\r&d.html"}, false);
    EXPECT_EQ(lower.caption[0], "&1 c:\\web\\index.html");
    EXPECT_EQ(lower.fileName[0], "c:\\web\\index.html");
    EXPECT_EQ(lower.caption[3], "&4 c:\\r&&d.html");
    EXPECT_EQ(RecentFileFromCaption(lower.caption[0]), "c:\\web\\index.html");
    EXPECT_EQ(RecentFileFromCaption(lower.caption[3]), "c:\\r&d.html");

    const TRecentMenu exact = ShowRecentFiles({"", "/home/u/Site/Page.html", "", ""}, true);
    EXPECT_EQ(exact.caption[1], "&2 /home/u/Site/Page.html");
    EXPECT_EQ(RecentFileFromCaption(exact.caption[1]), "/home/u/Site/Page.html");
    EXPECT_EQ(RecentFileFromCaption("&1 "), "");
}

TEST(RecentFiles, MissingFileTexts)
{
    EXPECT_EQ(RecentFileMissingMessage("c:\\gone.html"),
              "Can't find \"c:\\gone.html\". Check to see that the path is correct.");
    EXPECT_EQ(RecentFileMissingLog("c:\\gone.html"), "LoadMRUFile: failed to open c:\\gone.html from MRU list");
}

TEST(RecentFiles, ARenamedFileKeepsItsPlaceUnderItsNewName)
{
    // The old name stands in entries 1 and 4, and both are renamed where they are.
    const TRecentList stored = {"/w/a.html", "/w/b.html", "", "/w/a.html"};
    EXPECT_EQ(RenameRecentFile(stored, "/w/a.html", "/w/c.html", true),
              (TRecentList{"/w/c.html", "/w/b.html", "", "/w/c.html"}));
    EXPECT_EQ(RenameRecentFile(stored, "/w/A.html", "/w/c.html", true), stored);
    // An empty old name must not match the gap in entry 3, or the gap would turn into a file.
    EXPECT_EQ(RenameRecentFile(stored, "", "/w/c.html", true), stored);
    // Where names are not case-sensitive the entry is found in any case and
    // stored in lower case.
    EXPECT_EQ(RenameRecentFile({"c:\\w\\a.html", "", "", ""}, "C:\\W\\A.HTML", "C:\\W\\New.html", false),
              (TRecentList{"c:\\w\\new.html", "", "", ""}));
}
