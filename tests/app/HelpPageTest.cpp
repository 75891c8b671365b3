// The bundled help page against the command table: the page names only
// commands, buttons and shortcuts that exist, and it documents every menu
// item and every shortcut the window builds.
//
// Every shortcut of the main window comes from a row of the command table
// (the menu items' accelerators and, for rows without a menu item, the
// window's hidden shortcut table); the side view's file list takes its keys
// from SideListMenu(). Both are read here from those same sources.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "app/core/CommandTable.h"
#include "editing/core/TagWrap.h"
#include "sideview/core/SideRules.h"

namespace {

std::string ReadPage()
{
    std::ifstream in(QUILLET_TEST_DATA "/../resources/help.html", std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

const std::string& Page()
{
    static const std::string page = ReadPage();
    return page;
}

// One element of the page: its start tag and what stands between it and
// its end tag (elements of the same name are not nested in this page).
struct TElement {
    std::string start;
    std::string inner;
};

// Every element in `html` whose start tag begins with `open` ("<dt class=\"command\"").
std::vector<TElement> Elements(std::string_view html, std::string_view open, std::string_view close)
{
    std::vector<TElement> out;
    std::size_t at = 0;
    while ((at = html.find(open, at)) != std::string_view::npos) {
        const std::size_t startEnd = html.find('>', at);
        if (startEnd == std::string_view::npos) break;
        const std::size_t end = html.find(close, startEnd);
        if (end == std::string_view::npos) break;
        out.push_back({std::string(html.substr(at, startEnd + 1 - at)),
                       std::string(html.substr(startEnd + 1, end - startEnd - 1))});
        at = end + close.size();
    }
    return out;
}

std::string Attribute(const std::string& startTag, const std::string& name)
{
    const std::string key = " " + name + "=\"";
    const std::size_t at = startTag.find(key);
    if (at == std::string::npos) return "";
    const std::size_t from = at + key.size();
    return startTag.substr(from, startTag.find('"', from) - from);
}

// `text` with runs of white space made one blank, no blanks at either end.
std::string CollapseBlanks(std::string_view text)
{
    std::string out;
    for (char c : text) {
        if (std::isspace(static_cast<unsigned char>(c))) {
            if (!out.empty() && out.back() != ' ') out += ' ';
        } else {
            out += c;
        }
    }
    if (!out.empty() && out.back() == ' ') out.pop_back();
    return out;
}

// The text a reader sees: tags dropped, the page's entities decoded, blanks
// collapsed.
std::string PlainText(std::string_view html)
{
    std::string text;
    for (std::size_t i = 0; i < html.size(); ++i) {
        if (html[i] == '<') {
            i = html.find('>', i);
            if (i == std::string_view::npos) break;
            continue;
        }
        if (html[i] == '&') {
            static const std::pair<const char*, const char*> entities[] = {
                {"&lt;", "<"}, {"&gt;", ">"}, {"&amp;", "&"}, {"&quot;", "\""}, {"&nbsp;", " "}};
            bool decoded = false;
            for (const auto& [name, character] : entities)
                if (html.compare(i, std::string_view(name).size(), name) == 0) {
                    text += character;
                    i += std::string_view(name).size() - 1;
                    decoded = true;
                    break;
                }
            if (decoded) continue;
        }
        text += html[i];
    }
    return CollapseBlanks(text);
}

std::string WithoutAmpersand(std::string_view caption)
{
    std::string out;
    for (char c : caption)
        if (c != '&') out += c;
    return out;
}

// "&View/E&xplorer View" -> "View > Explorer View".
std::string MenuPathText(const std::string& menu)
{
    std::string out = WithoutAmpersand(menu);
    for (std::size_t at; (at = out.find('/')) != std::string::npos;) out.replace(at, 1, " > ");
    return out;
}

std::string Lower(std::string s)
{
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// How the shortcut table names the command of `row`.
std::string ShortcutName(const TCommandRow& row)
{
    if (!row.menu.empty()) return MenuPathText(row.menu) + " > " + WithoutAmpersand(row.caption);
    for (const TClosingTagCommand& c : ClosingTagCommands())
        if (row.handler == c.handler) return CollapseBlanks(std::string("Closing tag ") + c.text);
    if (kCustomCloseRange.Contains(row.id))
        return "Closing tag of custom button " + std::to_string(row.id - kCustomCloseRange.first + 1);
    return WithoutAmpersand(row.caption);
}

struct TShortcutRow {
    std::string key;     // as the page writes it
    std::string command; // the reader's text
    std::string scope;   // "" for the main window, "file list" for the side view's list
};

std::vector<TShortcutRow> ShortcutRows()
{
    const std::string& page = Page();
    const std::size_t from = page.find("<table id=\"shortcuts\">");
    const std::size_t to = page.find("</table>", from);
    if (from == std::string::npos || to == std::string::npos) return {};
    const std::string table = page.substr(from, to - from);
    std::vector<TShortcutRow> rows;
    for (const TElement& tr : Elements(table, "<tr", "</tr>")) {
        const std::vector<TElement> keys = Elements(tr.inner, "<td class=\"key\"", "</td>");
        const std::vector<TElement> commands = Elements(tr.inner, "<td class=\"command\"", "</td>");
        if (keys.empty() && commands.empty()) continue; // a heading row
        EXPECT_EQ(keys.size(), 1u) << tr.inner;
        EXPECT_EQ(commands.size(), 1u) << tr.inner;
        if (keys.size() != 1 || commands.size() != 1) continue;
        rows.push_back(
            {PlainText(keys[0].inner), PlainText(commands[0].inner), Attribute(keys[0].start, "data-scope")});
    }
    return rows;
}

// The command rows that the page describes, in page order.
std::vector<const TCommandRow*> DescribedCommands()
{
    std::vector<const TCommandRow*> out;
    for (const TElement& dt : Elements(Page(), "<dt class=\"command\"", "</dt>")) {
        const std::string menu = Attribute(dt.start, "data-menu");
        const std::vector<TElement> captions = Elements(dt.inner, "<span class=\"caption\"", "</span>");
        EXPECT_FALSE(captions.empty()) << dt.inner;
        for (const TElement& span : captions) {
            const std::string caption = PlainText(span.inner);
            const TCommandRow* found = nullptr;
            for (const TCommandRow& row : CommandTable())
                if (row.kind != TMenuKind::Separator && !row.menu.empty() && WithoutAmpersand(row.menu) == menu &&
                    WithoutAmpersand(row.caption) == caption)
                    found = &row;
            EXPECT_NE(found, nullptr) << "the page describes \"" << caption << "\" in menu \"" << menu
                                      << "\", which has no such item";
            if (found) out.push_back(found);
        }
    }
    return out;
}

} // namespace

TEST(HelpPage, IsAPlainUtf8PageWithoutOutsideResources)
{
    const std::string& page = Page();
    ASSERT_FALSE(page.empty()) << "resources/help.html is missing or empty";
    EXPECT_EQ(page.rfind("<!DOCTYPE html>", 0), 0u);
    EXPECT_NE(page.find("<meta charset=\"utf-8\">"), std::string::npos);
    EXPECT_NE(page.find("</html>"), std::string::npos);
    // Well-formed UTF-8: every lead byte has its continuation bytes.
    for (std::size_t i = 0; i < page.size();) {
        const auto c = static_cast<unsigned char>(page[i]);
        const std::size_t n = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
        ASSERT_NE(n, 0u) << "byte " << i;
        ASSERT_LE(i + n, page.size());
        for (std::size_t k = 1; k < n; ++k)
            ASSERT_EQ(static_cast<unsigned char>(page[i + k]) >> 6, 0x2u) << "byte " << i;
        i += n;
    }
    // Everything it shows is in the file itself.
    for (const char* outside : {"<link", "<script", "<img", "<iframe", "@import", "url(", "src=", "href=\"http"})
        EXPECT_EQ(page.find(outside), std::string::npos) << outside;
    // Every link inside the page leads to a section of it.
    for (const TElement& a : Elements(page, "<a ", "</a>")) {
        const std::string target = Attribute(a.start, "href");
        ASSERT_EQ(target.rfind("#", 0), 0u) << a.start;
        EXPECT_NE(page.find("id=\"" + target.substr(1) + "\""), std::string::npos) << target;
    }
}

TEST(HelpPage, ShortcutTableListsOnlyShortcutsOfTheirCommands)
{
    const std::vector<TShortcutRow> rows = ShortcutRows();
    ASSERT_FALSE(rows.empty()) << "no <table id=\"shortcuts\"> rows";
    std::map<std::string, int> listed;
    for (const TShortcutRow& shown : rows) {
        if (!shown.scope.empty()) continue;
        EXPECT_EQ(CanonicalAccelerator(shown.key), shown.key) << "not written in the table's spelling: " << shown.key;
        EXPECT_EQ(++listed[shown.key], 1) << shown.key << " is listed twice";
        const TCommandRow* owner = nullptr;
        for (const TCommandRow& row : CommandTable())
            if (!row.accelerator.empty() && row.accelerator == CanonicalAccelerator(shown.key)) owner = &row;
        if (!owner) {
            ADD_FAILURE() << "the page lists " << shown.key << " (" << shown.command << "), which no command has";
            continue;
        }
        EXPECT_EQ(shown.command, ShortcutName(*owner)) << shown.key;
    }
}

TEST(HelpPage, ShortcutTableDocumentsEveryShortcut)
{
    std::map<std::string, std::string> listed;
    for (const TShortcutRow& shown : ShortcutRows())
        if (shown.scope.empty()) listed[CanonicalAccelerator(shown.key)] = shown.command;
    int shortcuts = 0;
    for (const TCommandRow& row : CommandTable()) {
        if (row.accelerator.empty()) continue;
        ++shortcuts;
        auto found = listed.find(row.accelerator);
        EXPECT_NE(found, listed.end()) << row.accelerator << " (" << ShortcutName(row)
                                       << ") is not in the page's table";
    }
    // Menu items, closing tags, custom buttons and hidden clipboard keys.
    EXPECT_GT(shortcuts, 100);
}

TEST(HelpPage, FileListKeysAreThoseOfTheListsMenu)
{
    std::map<std::string, std::string> keys;
    for (const TSideListItem& item : SideListMenu())
        if (item.caption && *item.key) {
            EXPECT_EQ(CanonicalAccelerator(item.key), item.key);
            keys[item.key] = WithoutAmpersand(item.caption);
        }
    ASSERT_FALSE(keys.empty());
    std::map<std::string, std::string> shown;
    for (const TShortcutRow& row : ShortcutRows()) {
        if (row.scope.empty()) continue;
        EXPECT_EQ(row.scope, "file list");
        shown[row.key] = row.command;
    }
    EXPECT_EQ(shown, keys);
}

TEST(HelpPage, DescribesEveryMenuItemInMenuOrder)
{
    const std::vector<const TCommandRow*> described = DescribedCommands();
    std::vector<const TCommandRow*> items;
    for (const TCommandRow& row : CommandTable())
        if (!row.menu.empty() && row.kind != TMenuKind::Separator) items.push_back(&row);
    for (const TCommandRow* item : items)
        EXPECT_EQ(std::count(described.begin(), described.end(), item), 1)
            << MenuPathText(item->menu) << " > " << WithoutAmpersand(item->caption) << " is not described once";
    // The sections and the items in them follow the menus as the window builds them.
    EXPECT_EQ(described, items);
}

TEST(HelpPage, PopupMenuSectionNamesThePopupsItems)
{
    std::vector<std::string> expected;
    for (const TPopupRow& row : PopupMenuRows())
        if (row.id != 0) expected.push_back(WithoutAmpersand(row.caption));
    std::vector<std::string> shown;
    for (const TElement& dt : Elements(Page(), "<dt class=\"popup\"", "</dt>")) {
        std::string text = PlainText(dt.inner);
        for (std::size_t at; (at = text.find(", ")) != std::string::npos; text.erase(0, at + 2))
            shown.push_back(text.substr(0, at));
        shown.push_back(text);
    }
    EXPECT_EQ(shown, expected);
}

// Buttons that differ by system (the browser previews) are named for each,
// marked with the system they belong to; this program's are its own.
#ifdef _WIN32
constexpr const char* kThisSystem = "windows";
#else
constexpr const char* kThisSystem = "linux";
#endif

TEST(HelpPage, ToolBarSectionsNameTheButtonsLeftToRight)
{
    for (const auto& [bar, name] :
         {std::pair{TToolBar::Standard, "standard"}, std::pair{TToolBar::Extended, "extended"}}) {
        std::vector<std::string> expected;
        for (const TCommandRow* row : ToolBarRows(bar)) expected.push_back(Lower(row->hint));
        std::vector<std::string> shown;
        for (const TElement& list :
             Elements(Page(), std::string("<ul class=\"buttons\" data-bar=\"") + name + "\"", "</ul>"))
            for (const TElement& hint : Elements(list.inner, "<span class=\"hint\"", "</span>")) {
                const std::string system = Attribute(hint.start, "data-system");
                EXPECT_TRUE(system.empty() || system == "linux" || system == "windows") << hint.start;
                if (system.empty() || system == kThisSystem) shown.push_back(Lower(PlainText(hint.inner)));
            }
        EXPECT_EQ(shown, expected) << name << " tool bar";
    }
}
