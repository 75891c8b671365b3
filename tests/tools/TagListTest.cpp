/*
 * Checks the tag list rules without a window: how an entry is split, what choosing it does to a
 * document's text and caret, and which items and labels the menus get. For the editing tests a
 * TEditModel stands in for the editor: its Context() feeds ApplyTagListEntry and its Apply()
 * carries out the result, after which its text, selection and colouring passes are compared. The
 * other tests call the list functions directly.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../editing/EditModel.h"
#include "tools/core/TagList.h"

TEST(TagList, SplitAtTheFirstClosingBracket)
{
    struct TCase {
        std::string entry;
        bool split;
        std::string opening, rest;
    };
    // The bracket stays with the opening part. An empty rest does not mean that nothing was split:
    // "<nobr>" and "&nbsp;" both have one, and only the split flag tells them apart.
    const std::vector<TCase> cases = {
        {"<dd></dd>", true, "<dd>", "</dd>"},
        {"<nobr>", true, "<nobr>", ""},
        {"<a href=\"x\">link</a>", true, "<a href=\"x\">", "link</a>"},
        {">", true, ">", ""},
        {"&nbsp;", false, "&nbsp;", ""},
        {"", false, "", ""},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.entry);
        const TTagListSplit s = SplitTagListEntry(c.entry);
        EXPECT_EQ(s.split, c.split);
        EXPECT_EQ(s.opening, c.opening);
        EXPECT_EQ(s.rest, c.rest);
    }
}

TEST(TagList, ChoosingAnEntry)
{
    struct TCase {
        const char* name;
        std::string entry;
        std::string text;
        std::size_t selStart, selLength;
        std::string result;
        std::size_t caret;
    };
    // The caret ends up behind the opening part and the wrapped selection: for "go home now" that
    // is 3 + 8 + 4 = 15. An entry without a bracket replaces the selection instead, so "&nbsp;"
    // put in at 1 leaves the caret at 1 + 6 = 7.
    const std::vector<TCase> cases = {
        {"wraps nothing", "<dd></dd>", "", 0, 0, "<dd></dd>", 4},
        {"wraps the selection", "<strong></strong>", "go home now", 3, 4, "go <strong>home</strong> now", 15},
        {"no closing part", "<nobr>", "ab", 1, 0, "a<nobr>b", 7},
        {"no bracket", "&nbsp;", "[abc]", 1, 3, "[&nbsp;]", 7},
        {"empty entry deletes the selection", "", "[abc]", 1, 3, "[]", 1},
        // Entries go in as written, capitals and all.
        {"as written", "<FONT color=red></FONT>", "x", 0, 1, "<FONT color=red>x</FONT>", 17},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        TEditModel doc(c.text);
        doc.Select(c.selStart, c.selLength);
        doc.keepSelected = true;
        doc.Apply(ApplyTagListEntry(doc.Context(), c.entry));
        EXPECT_EQ(doc.text, c.result);
        EXPECT_EQ(doc.selStart, c.caret);
        EXPECT_EQ(doc.selLength, 0u);
    }
}

TEST(TagList, ColouringOnlyAfterASplitEntry)
{
    struct TCase {
        std::string entry;
        int passes;
    };
    for (const TCase& c : std::vector<TCase>{{"<b></b>", 1}, {"&nbsp;", 0}}) {
        TEditModel doc("");
        doc.colorize = true;
        doc.Apply(ApplyTagListEntry(doc.Context(), c.entry));
        EXPECT_EQ(doc.localPasses, c.passes) << c.entry;
    }
}

TEST(TagList, ItemListsEndWithTheirCommand)
{
    // The empty entry keeps its place, so an item's position is still its entry's index. The
    // separator and the command follow even an empty list.
    EXPECT_EQ(TagListItems({"<b></b>", ""}), (std::vector<std::string>{"<b></b>", "", "-", "&Modify Tag List"}));
    EXPECT_EQ(TagListItems({}), (std::vector<std::string>{"-", "&Modify Tag List"}));
    EXPECT_EQ(QuickScriptItems({"a", "", "c", "d", "e"}),
              (std::vector<std::string>{"a", "", "c", "d", "e", "-", "&Edit Scripts"}));
}

TEST(TagList, DropDownItems)
{
    struct TCase {
        std::string item;
        bool separator;
        std::string label;
    };
    // Only an item that is exactly "-" becomes a separator. A tab turns into a space, since
    // wxWidgets takes what follows a tab in a menu label for the shortcut. The long label keeps 3
    // + 54 = 57 characters and gets three dots, 60 in all.
    const std::vector<TCase> cases = {
        {"-", true, ""},
        {"--", false, "--"},
        {" -", false, " -"},
        {"&Modify Tag List", false, "&Modify Tag List"},
        {"&nbsp;", false, "&nbsp;"},
        {"", false, " "},
        {"<td>\t</td>", false, "<td> </td>"},
        {"<p>" + std::string(5000, 'x'), false, "<p>" + std::string(54, 'x') + "..."},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.item);
        const TDropDownItem d = DropDownItem(c.item);
        EXPECT_EQ(d.separator, c.separator);
        EXPECT_EQ(d.label, c.label);
    }
}
