/*
 * Checks the side view's rules that need no window: which names a mask lists, how a dropped path
 * is split, what kind of file a name stands for, when two folder texts are the same, and how names
 * and menu captions are spelled. Most tests run a table of inputs through one function and print
 * the input when a row fails. Separators are passed in where a rule depends on them, so Windows
 * paths are covered on other systems too. The rows also fix the less obvious choices, such as an
 * extension that starts at the first dot.
 */
#include <gtest/gtest.h>

#include "sideview/core/SideRules.h"

namespace {

// A file name, the mask it is held against and whether the list should show it.
struct MaskCase {
    const char* name;
    const char* mask;
    bool listed;
};

TEST(SideMaskTest, PatternsCaseAndBlanks)
{
    // A pattern must cover the whole name, which is why "*.htm" does not list "page.htmx". For
    // "abcabd" and "*abd" the star first takes nothing, "ab" fits and "c" fails against "d". The
    // star then takes more until it holds "abc" and the rest fits. With "abcab" no such place is
    // found.
    const MaskCase cases[] = {
        {"index.html", kDefaultSideMask, true},
        {"index.htm", kDefaultSideMask, true},
        {"LOGO.GIF", kDefaultSideMask, true}, // case does not matter
        {"Photo.JpEg", kDefaultSideMask, true},
        {"script.js", kDefaultSideMask, true},
        {"style.css", kDefaultSideMask, false}, // not in the default mask
        {"index.html.bak", kDefaultSideMask, false},
        {"README", kDefaultSideMask, false},
        {"page.htmx", kDefaultSideMask, false}, // "*.htm" is not a prefix match
        {"LOGO.GIF", "*.gif", true},
        {"logo.gif", "*.GIF", true},
        {"a.txt", "*.gif ; *.txt", true}, // blanks around ";"
        {"a.txt", " *.txt\t", true},
        {"a.gif", "*.gif;;", true}, // empty patterns are skipped
        {"a.css", "*.gif ; *.txt", false},
        {"README", "*.*", true}, // "*.*" lists names without a dot too
        {".profile", "*.*", true},
        {"x.y.z", "*.*", true},
        {"notes", "*", true},
        {"anything", "", true}, // no pattern: everything
        {"anything", " ; ", true},
        {"a1.gif", "a?.gif", true},
        {"a12.gif", "a?.gif", false},
        {"report-2024.txt", "report*.txt", true},
        {"report.txt", "report*.txt", true},
        {"xreport.txt", "report*.txt", false},
        {"abcabd", "*abd", true}, // the star takes more on a mismatch
        {"abcab", "*abd", false},
        {"café.HTML", "*.html", true},
    };
    for (const MaskCase& c : cases)
        EXPECT_EQ(MatchesSideMask(c.name, c.mask), c.listed) << c.name << " with " << c.mask;
}

TEST(SideMaskTest, SplitsPatterns)
{
    // Blanks are cut at both ends of a pattern but kept inside, as in "*.a b". Empty patterns
    // vanish, and order and case stay as written.
    EXPECT_EQ(SideMaskPatterns(" *.gif ;*.JPG;; *.a b ;"), (std::vector<std::string>{"*.gif", "*.JPG", "*.a b"}));
    EXPECT_TRUE(SideMaskPatterns("").empty());
}

// The extension is given without its dot, and is empty when the name has no dot or ends at its
// first one.
struct SplitCase {
    std::string path;
    char separator;
    std::string name;
    std::string extension;
};

TEST(DroppedPathTest, NameAndExtension)
{
    // 140 letters and ".html" make a name of 145 characters, which must come back uncut.
    const std::string longName = std::string(140, 'n') + ".html"; // longer than 127
    const SplitCase cases[] = {
        {"/site/pics/Logo.GIF", '/', "Logo.GIF", "GIF"},
        {"/site/page.old.htm", '/', "page.old.htm", "old.htm"}, // after the first dot
        {"/site/README", '/', "README", ""},                    // no dot
        {"/my.site/README", '/', "README", ""},                 // a folder's dot is not the name's
        {"/site/.profile", '/', ".profile", "profile"},
        {"/site/trailing.", '/', "trailing.", ""},
        {"index.html", '/', "index.html", "html"}, // no separator: the whole path
        {"/site/" + longName, '/', longName, "html"},
        {"C:\\site\\pics\\Logo.GIF", '\\', "Logo.GIF", "GIF"},
        {"C:\\my.site\\page.old.htm", '\\', "page.old.htm", "old.htm"},
        {"C:\\site\\a/b.txt", '\\', "a/b.txt", "txt"}, // only the given separator counts
        {"", '/', "", ""},
    };
    for (const SplitCase& c : cases) {
        const TDroppedName d = SplitDroppedPath(c.path, c.separator);
        // The path is handed back unchanged beside its parts.
        EXPECT_EQ(d.nameWithPath, c.path);
        EXPECT_EQ(d.nameOnly, c.name) << c.path;
        EXPECT_EQ(d.extension, c.extension) << c.path;
    }
}

TEST(DroppedPathTest, PlatformSeparatorByDefault)
{
    // Without a second argument the platform's own separator is used, so the path is built with
    // the same constant. The extension starts behind the first dot and is "b.c", not "c".
    const std::string path = std::string("site") + kPathSeparator + "a.b.c";
    EXPECT_EQ(SplitDroppedPath(path).nameOnly, "a.b.c");
    EXPECT_EQ(SplitDroppedPath(path).extension, "b.c");
}

// drop tells which reference a dropped file becomes, opens whether a click loads it into the
// editor. Neither follows from the other: a style sheet opens and is no anchor, while a movie is
// an anchor and does not open.
struct KindCase {
    const char* path;
    TDropKind drop;
    bool opens;
};

TEST(FileKindTest, FromTheNameNotTheFolders)
{
    using K = TDropKind;
    // The endings are searched for anywhere in the name, so ".htm" also finds "index.html", and
    // for that reason the folders must be cut off first. "shot.gif.css" holds two of them: the
    // image wins for the drop, yet the file still opens on a click.
    const KindCase cases[] = {
        {"/site/pics/Logo.GIF", K::Image, false},
        {"/site/photo.jpeg", K::Image, false}, // ".jpe" is in ".jpeg"
        {"/site/photo.JPG", K::Image, false},
        {"/site/Style.CSS", K::StyleSheet, true},
        {"/site/index.html", K::Anchor, true}, // ".htm" is in ".html"
        {"/site/Page.htm", K::Anchor, true},
        {"/site/data.htx", K::Anchor, true},
        {"/site/err.LOG", K::Anchor, true},
        {"/site/default.asp", K::Anchor, true},
        {"/site/notes.txt", K::Anchor, true},
        {"/site/notes.text", K::Anchor, true},
        {"/site/menu.js", K::Anchor, true},
        {"/site/json.json", K::Anchor, true}, // ".js" is in ".json"
        {"/site/movie.mpg", K::Anchor, false},
        {"/site/README", K::Anchor, false},
        // Folders with dotted names decide nothing.
        {"/site/my.gifs/page.htm", K::Anchor, true},
        {"/site/my.texts/logo.gif", K::Image, false},
        {"/site/old.css/index.html", K::Anchor, true},
        {"/site.htm/movie.mpg", K::Anchor, false},
        {"logo.gif", K::Image, false}, // no folder at all
        // In this order: an image text wins over ".css".
        {"/site/shot.gif.css", K::Image, true},
    };
    for (const KindCase& c : cases) {
        EXPECT_EQ(DropKindOf(c.path, "/"), c.drop) << c.path;
        EXPECT_EQ(OpensOnClick(c.path, "/"), c.opens) << c.path;
    }
    // Windows paths, with the folder ending at a backslash or a drive colon.
    EXPECT_EQ(DropKindOf("C:\\site\\my.gifs\\page.htm", "\\:"), K::Anchor);
    // There is no backslash in this path, so the drive's colon alone ends the folder part.
    EXPECT_EQ(DropKindOf("C:Logo.gif", "\\:"), K::Image);
    // The ".text" in the folder's name would make this picture open as a document if the folder
    // were not cut off.
    EXPECT_FALSE(OpensOnClick("C:\\my.texts\\logo.gif", "\\:"));
}

TEST(FileKindTest, ListPictures)
{
    using K = TSideFileKind;
    // This function takes a bare name without a folder. The dot counts: "gif" alone is of no known
    // kind.
    EXPECT_EQ(SideFileKindOf("index.HTML"), K::Document);
    EXPECT_EQ(SideFileKindOf("a.css"), K::StyleSheet);
    EXPECT_EQ(SideFileKindOf("a.js"), K::Script);
    EXPECT_EQ(SideFileKindOf("a.jpeg"), K::Image);
    EXPECT_EQ(SideFileKindOf("a.txt"), K::Text);
    EXPECT_EQ(SideFileKindOf("archive.tar.gz"), K::Other);
    EXPECT_EQ(SideFileKindOf("gif"), K::Other);
}

TEST(SideFolderTest, TrimAndCompare)
{
    // Only the ends are trimmed. The blank inside "a b" belongs to the folder's name.
    EXPECT_EQ(TrimSideBlanks("  /site/a b/ \t"), "/site/a b/");
    EXPECT_EQ(TrimSideBlanks(""), "");
    EXPECT_TRUE(SameFolderText("/site", "/site/", '/'));
    EXPECT_TRUE(SameFolderText("/site/", "/site", '/'));
    EXPECT_TRUE(SameFolderText("/", "/", '/'));
    // One separator at the end is ignored, but the root is nothing except its separator and must
    // not equal an empty text.
    EXPECT_FALSE(SameFolderText("/", "", '/'));
    EXPECT_FALSE(SameFolderText("/Site", "/site", '/')); // exact letters
    // Only one separator is forgiven, so a doubled one makes a different text.
    EXPECT_FALSE(SameFolderText("/site//", "/site", '/'));
    EXPECT_TRUE(SameFolderText("C:\\site\\", "C:\\site", '\\'));
}

} // namespace

// Bytes that form valid UTF-8 stay as they are, and each byte that does not becomes a percent sign
// and two hex digits. In "caf\xE9.html" the byte E9 announces two more bytes, but a dot follows,
// so it is written as %E9. EF BF BD is a valid character of its own and stays, even next to a bad
// byte.
TEST(SideRules, ReferenceNameSpellsOddBytesAsInAnAddress)
{
    const struct {
        const char* path;
        const char* reference;
    } cases[] = {
        {"index.html", "index.html"},
        {"caf\xC3\xA9.html", "caf\xC3\xA9.html"},
        {"bad\xFF\xFE.html", "bad%FF%FE.html"},
        {"caf\xE9.html", "caf%E9.html"},
        {"keep\xEF\xBF\xBD\xE9", "keep\xEF\xBF\xBD%E9"},
    };
    for (const auto& c : cases) EXPECT_EQ(ReferenceName(c.path), c.reference) << c.path;
}

TEST(SideListMenuTest, TheTrashRowIsNamedForTheSystem)
{
    // The row is found by its action, so the menu's order may change. The pointer is used after
    // the loop, so the list that SideListMenu returns has to outlive the call.
    const TSideListItem* trash = nullptr;
    for (const TSideListItem& item : SideListMenu())
        if (item.action == TSideListAction::Trash) trash = &item;
    ASSERT_NE(trash, nullptr);
    // The access key is the first letter of the system's name for its trash, T or R.
    EXPECT_EQ(SideListCaption(*trash, "Trash"), "Move to &Trash...");
    EXPECT_EQ(SideListCaption(*trash, "Recycle Bin"), "Move to &Recycle Bin...");
    // A row other than the trash takes no notice of the name passed in.
    EXPECT_EQ(SideListCaption(SideListMenu().front(), "Recycle Bin"), "&Open");
}
