/*
 * Holds the program's commands as one table of rows, from which menu items, shortcuts and tool-bar
 * buttons can be looked up. BuildTable fills it through TBuilder: first the menus in order, then
 * the rows without a menu, and last a pass that puts the tag commands on the extended bar.
 * CommandTable builds it on first use and keeps it, so the finders and ToolBarRows can hand out
 * pointers into it. Accelerators pass through CanonicalAccelerator on the way in, which gives them
 * one spelling.
 */
#include "app/core/CommandTable.h"

#include <cctype>
#include <string>

#include "editing/core/FormatBar.h"
#include "editing/core/Snippets.h"
#include "editing/core/TagWrap.h"
#include "tools/core/PreviewAddress.h"

namespace {

constexpr TMenuKind N = TMenuKind::Normal;
constexpr TMenuKind C = TMenuKind::Check;

// The tag editing commands keep their captions and shortcuts in their own
// tables; their rows here take them from there.
bool TagCaption(std::string_view handler, std::string& caption, std::string& accel)
{
    // The four tables are tried in turn and the first match wins, so a handler that stood in two
    // of them would take its caption from the earlier one.
    for (const TFormatCommand& c : FormatCommands())
        if (handler == c.handler) {
            caption = c.caption;
            accel = c.shortcut;
            return true;
        }
    for (const TSnippet& s : FixedSnippets())
        if (handler == s.handler) {
            caption = s.caption;
            accel = s.shortcut;
            return true;
        }
    for (const TSpecialChar& s : SpecialChars())
        if (handler == s.handler) {
            caption = s.caption;
            accel = s.shortcut;
            return true;
        }
    for (const TDialogCommand& d : DialogCommands())
        if (handler == d.handler) {
            caption = d.caption;
            accel = d.shortcut;
            return true;
        }
    // The output strings are left as they came in.
    return false;
}

// Collects the rows in the order of the calls. Each method returns the builder, so that Bar can be
// chained to the Item or Tag whose row it completes.
class TBuilder {
public:
    std::vector<TCommandRow> rows;

    // The defaults make a plain command without a handler name. Such a row cannot be found by
    // FindCommandByHandler, and CommandName falls back on its caption.
    TBuilder& Item(const char* menu, int id, const char* caption, const char* accel, TMenuKind kind = N,
                   const char* handler = "")
    {
        TCommandRow r;
        r.id = id;
        r.menu = menu;
        r.caption = caption;
        // Stored in canonical form, so that two rows with the same shortcut hold equal strings. An
        // accelerator that cannot be parsed becomes empty, just like a row that has none.
        r.accelerator = CanonicalAccelerator(accel);
        r.kind = kind;
        r.handler = handler;
        rows.push_back(r);
        return *this;
    }
    // A tag editing command, captioned from its own table.
    TBuilder& Tag(const char* menu, int id, const char* handler)
    {
        // The result of TagCaption is not looked at: with a handler that is in none of its tables,
        // both strings stay empty and the row is added without caption or shortcut. The handler
        // must therefore be spelled exactly as in its table, case included.
        std::string caption, accel;
        TagCaption(handler, caption, accel);
        return Item(menu, id, caption.c_str(), accel.c_str(), N, handler);
    }
    // Sets no id. The menu path is needed here too, because it decides whether the line divides a
    // menu or its submenu.
    TBuilder& Sep(const char* menu)
    {
        TCommandRow r;
        r.menu = menu;
        r.kind = TMenuKind::Separator;
        rows.push_back(r);
        return *this;
    }
    // Puts the row just added on a tool bar.
    TBuilder& Bar(TToolBar bar, int position, const char* hint, const char* icon, const char* art = "",
                  const char* control = nullptr)
    {
        // Works on the last row, so it has to follow Item or Tag directly; after Sep it would mark
        // the separator, and on an empty builder back() is undefined.
        TCommandRow& r = rows.back();
        r.bar = bar;
        r.barPosition = position;
        r.hint = hint;
        r.icon = icon;
        r.art = art;
        // Without a control name of its own, the button goes by its hint: the New button's control
        // is "New".
        r.control = control ? control : hint;
        return *this;
    }
};

// Rows of a menu are added in the order they are listed, while tool-bar places are given as
// numbers. The closing pass over the format buttons searches the rows by handler, so it has to
// stay behind the calls that add them.
std::vector<TCommandRow> BuildTable()
{
    TBuilder b;
    using T = TToolBar;
    const char* file = "&File";
    b.Item(file, cmdFileNew, "&New", "Alt+N").Bar(T::Standard, 0, "New", "new", "wxART_NEW");
    b.Item(file, cmdFileOpen, "&Open...", "Alt+O").Bar(T::Standard, 1, "Open", "open", "wxART_FILE_OPEN");
    b.Sep(file);
    b.Item(file, cmdFileSave, "&Save", "Ctrl+S").Bar(T::Standard, 2, "Save", "save", "wxART_FILE_SAVE");
    b.Item(file, cmdFileSaveAs, "Save &As...", "").Bar(T::Standard, 3, "Save As", "saveas");
    b.Sep(file);
    b.Item(file, cmdFilePrint, "&Print", "");
    b.Sep(file);
    // The recent files; the window shows them only while the list has entries.
    b.Item(file, cmdMru1, "&1", "").Item(file, cmdMru2, "&2", "").Item(file, cmdMru3, "&3", "");
    b.Item(file, cmdMru4, "&4", "");
    b.Sep(file);
    b.Item(file, cmdFileExit, "E&xit", "");

    const char* edit = "&Edit";
    b.Item(edit, cmdEditUndo, "&Undo", "Ctrl+Z");
    b.Sep(edit);
    b.Item(edit, cmdEditCut, "Cu&t", "Ctrl+X").Bar(T::Standard, 5, "Cut", "cut", "wxART_CUT");
    b.Item(edit, cmdEditCopy, "&Copy", "Ctrl+C").Bar(T::Standard, 6, "Copy", "copy", "wxART_COPY");
    b.Item(edit, cmdEditPaste, "&Paste", "Ctrl+V").Bar(T::Standard, 7, "Paste", "paste", "wxART_PASTE");
    b.Sep(edit);
    b.Item(edit, cmdEditSelectAll, "Select &All", "Ctrl+A");
    b.Sep(edit);
    b.Item(edit, cmdEditFind, "&Find...", "Ctrl+F").Bar(T::Standard, 8, "Find", "find", "wxART_FIND");
    b.Item(edit, cmdEditFindNext, "Find &Next", "F3");
    b.Item(edit, cmdEditReplace, "&Replace", "Ctrl+H")
        .Bar(T::Standard, 9, "Replace", "replace", "wxART_FIND_AND_REPLACE");
    b.Sep(edit);
    b.Item(edit, cmdEditGoLine, "&Go to line...", "Alt+G");
    b.Item(edit, cmdEditMatchingTag, "&Matching Tag", "Ctrl+M", N, "EditMatchingTagClick");
    b.Sep(edit);
    b.Item(edit, cmdEditWordWrap, "&Word Wrap", "", C);

    const char* search = "&Search";
    b.Item(search, cmdSearchFindInFiles, "Find in &Files...", "Ctrl+Shift+G");
    b.Item(search, cmdSearchReplaceInFiles, "&Replace in Files...", "Ctrl+Shift+E");

    const char* view = "&View";
    // The part after the slash is the submenu. Sep(side) below divides the submenu and Sep(view)
    // its parent, so each separator needs the right path.
    const char* side = "&View/E&xplorer View";
    b.Item(view, cmdViewStandardToolbar, "&Standard Toolbar", "", C);
    b.Item(view, cmdViewExtendedToolbar, "&Extended Toolbar", "", C);
    b.Item(view, cmdViewCustomToolbar, "C&ustom Toolbar", "", C);
    b.Sep(view);
    b.Item(side, cmdViewSideHide, "&Hide", "F8", C);
    b.Item(side, cmdViewSideShowAll, "&Show All", "", C);
    b.Sep(side);
    b.Item(side, cmdViewTileHorizontal, "Tile Hori&zontal", "", C);
    b.Item(side, cmdViewTileVertical, "Tile &Vertical", "", C);
    b.Item(view, cmdViewStatusBar, "S&tatus Bar", "", C);
    b.Item(view, cmdViewProblems, "&Problems List", "", C);
    b.Sep(view);
    b.Item(view, cmdViewColorize, "S&yntax Highlighting", "", C);
    b.Item(view, cmdViewLineNumbers, "&Line Numbers", "", C, "ViewLineNumbersClick");
    b.Item(view, cmdViewEditorFont, "Editor &Font...", "");
    b.Sep(view);
    b.Item(view, cmdViewRefresh, "&Refresh", "F5");
    b.Sep(view);
    // No tool button: both bars are full at the window's default width.
    b.Item(view, cmdViewLivePreview, "&Live Preview", "Ctrl+F9", C, "LivePreviewClick");
    b.Item(view, cmdViewLivePreviewUpdate, "Up&date Live Preview", "Ctrl+F5", N, "LivePreviewUpdateClick");

    const char* format = "For&mat";
    const char* heading = "For&mat/&Heading";
    b.Tag(format, cmdFormatParagraph, "FormatPClick");
    b.Tag(format, cmdFormatBold, "FormatBoldClick");
    b.Tag(format, cmdFormatItalic, "FormatItalicClick");
    b.Tag(format, cmdFormatUnderline, "formatUnderlineClick");
    b.Tag(format, cmdFormatCenter, "FormatCenterClick");
    b.Tag(format, cmdFormatComments, "FormatCommentsClick");
    b.Sep(format);
    b.Tag(format, cmdFormatTableCell, "FormatCellClick");
    b.Tag(format, cmdFormatTableRow, "FormatRowClick");
    b.Sep(format);
    b.Tag(heading, cmdFormatHeading1, "Heading11Click");
    b.Tag(heading, cmdFormatHeading2, "Heading21Click");
    b.Tag(heading, cmdFormatHeading3, "Heading31Click");
    b.Tag(heading, cmdFormatHeading4, "Heading41Click");
    b.Tag(heading, cmdFormatHeading5, "Heading51Click");
    b.Tag(heading, cmdFormatHeading6, "Heading61Click");
    b.Sep(format);
    b.Tag(format, cmdFormatOrderedList, "FormatOrderedListClick");
    b.Tag(format, cmdFormatUnorderedList, "UnorderedList1Click");
    b.Tag(format, cmdFormatListItem, "FormatLineItemClick");
    b.Sep(format);
    b.Tag(format, cmdFormatTypedText, "FormatTextClick");
    b.Tag(format, cmdFormatPreformatted, "PreformattedText1Click");
    b.Sep(format);
    b.Item(format, cmdFormatFontAttributes, "&Font Attributes", "Ctrl+Shift+F", N, "FormatFontClick")
        .Bar(T::Extended, 21, "Font", "font");

    const char* insert = "&Insert";
    b.Tag(insert, cmdInsertBody, "Body1Click");
    b.Item(insert, cmdInsertFrameset, "Fra&meset", "Ctrl+Shift+F8", N, "insertFrameClick");
    b.Item(insert, cmdInsertTable, "T&able", "Ctrl+Shift+F9", N, "insertTableClick");
    b.Sep(insert);
    // Bar positions are independent of the menu order: E-Mail Link comes before Image in the menu,
    // but has position 12 on the bar against 11 for Image.
    b.Tag(insert, cmdInsertAnchor, "InsertHlinkClick").Bar(T::Standard, 10, "Anchor", "anchor");
    b.Tag(insert, cmdInsertEmail, "InsertElinkClick").Bar(T::Standard, 12, "E-Mail Link", "email");
    b.Tag(insert, cmdInsertImage, "InsertImageClick").Bar(T::Standard, 11, "Image", "image");
    b.Item(insert, cmdInsertStyleSheet, "Sty&le Sheet", "Shift+Alt+Y", N, "InsertStyleClick")
        .Bar(T::Standard, 14, "Style Sheet", "stylesheet");
    b.Sep(insert);
    b.Tag(insert, cmdInsertLineBreak, "InsertBreakClick");
    b.Tag(insert, cmdInsertHorizontalLine, "HorizontalLine1Click").Bar(T::Standard, 13, "Horizontal Line", "hline");
    b.Tag(insert, cmdInsertSpace, "Space1Click");
    b.Sep(insert);
    b.Tag(insert, cmdInsertForm, "InserFormClick");
    b.Tag(insert, cmdInsertHidden, "InsertHiddenClick");
    b.Tag(insert, cmdInsertTextBox, "InsertTextFieldClick");
    b.Tag(insert, cmdInsertTextArea, "InsertTextAreaClick");
    b.Tag(insert, cmdInsertRadio, "InsertRadioClick");
    b.Tag(insert, cmdInsertCheckBox, "InsertCheckBoxClick");
    b.Tag(insert, cmdInsertListBox, "InsertDropDownClick");
    b.Tag(insert, cmdInsertSubmit, "InsertSubmitClick");
    b.Tag(insert, cmdInsertReset, "InsertClearClick");
    b.Sep(insert);
    b.Item(insert, cmdInsertTextFromFile, "Text From A&nother File", "Ctrl+Shift+Ins")
        .Bar(T::Standard, 15, "Insert Text", "inserttext");
    // The art argument is passed as empty only to reach the control name, which differs from the
    // hint here.
    b.Item(insert, cmdInsertUpdateStamp, "Update &Stamp", "Ctrl+Shift+S", N, "UpdateStamp1Click")
        .Bar(T::Standard, 16, "Update Stamp", "stamp", "", "btnUpdate");

    const char* special = "&Special";
    const char* meta = "&Special/Meta Command";
    b.Tag(special, cmdSpecialMarquee, "Marquee1Click");
    b.Tag(special, cmdSpecialBlink, "SpecialBlinkClick");
    b.Tag(special, cmdSpecialApplet, "InsertAppletClick");
    b.Sep(special);
    b.Item(special, cmdSpecialScript, "&Script", "", N, "Script1Click");
    b.Item(meta, cmdSpecialMetaKeywords, "&Keywords", "", N, "N36Click");
    b.Item(meta, cmdSpecialMetaGenerator, "&Generator", "", N, "N38Click");
    b.Sep(meta);
    b.Item(meta, cmdSpecialMetaRefresh, "&Refresh", "", N, "N40Click");
    b.Sep(special);
    b.Tag(special, cmdSpecialRegistered, "SpecialRegClick");
    b.Tag(special, cmdSpecialCopyright, "SpecialCopyClick");
    b.Tag(special, cmdSpecialTrademark, "SpecialTradeClick");
    b.Sep(special);
    b.Tag(special, cmdSpecialOneFourth, "OneFourth1Click");
    b.Tag(special, cmdSpecialOneHalf, "OneHalf1Click");
    b.Tag(special, cmdSpecialThreeFourths, "ThreeFourths1Click");
    b.Tag(special, cmdSpecialMicro, "Micro1Click");
    b.Tag(special, cmdSpecialDegree, "Degree1Click");
    b.Tag(special, cmdSpecialCent, "Cent1Click");
    b.Tag(special, cmdSpecialPound, "PoundSterling1Click");
    b.Tag(special, cmdSpecialYen, "Yen1Click");

    // Adding i to cmdCustom1 needs the ten custom ids to be consecutive. The same holds for
    // cmdCustomClose1 further down.
    for (int i = 0; i < 10; ++i) {
        const std::string caption = "&" + std::to_string(i + 1) + " Custom";
        // The remainder gives the tenth button the key 0: i = 9 yields (9 + 1) % 10 = 0, hence
        // "Alt+0", while i = 0 yields "Alt+1".
        const std::string accel = "Alt+" + std::to_string((i + 1) % 10);
        const std::string name = "btnCustom" + std::to_string(i + 1);
        const std::string handler = name + "Click";
        b.Item("&Custom", cmdCustom1 + i, caption.c_str(), accel.c_str(), N, handler.c_str())
            .Bar(T::Custom, i, "Right-Click to Customize", "", "", name.c_str());
        // Set directly on the last row because neither Item nor Bar takes a button caption, so
        // nothing may be added in between.
        b.rows.back().buttonCaption = "Custom #" + std::to_string(i + 1);
    }

    const char* convert = "Conve&rt";
    const char* convertSpecial = "Conve&rt/&Convert Special Characters";
    const char* allTags = "Conve&rt/Con&vert All Tags To..";
    b.Item(convert, cmdConvertToUnorderedList, "Convert to &Un-ordered List", "Ctrl+Alt+U");
    b.Item(convert, cmdConvertToOrderedList, "Convert to Ordered &List", "Ctrl+Alt+O");
    b.Sep(convert);
    b.Item(convertSpecial, cmdConvertSpecialToHtml, "&Special Characters To HTML", "");
    b.Item(convertSpecial, cmdConvertHtmlToSpecial, "&HTML to Special Characters", "");
    b.Item(allTags, cmdConvertUpperCase, "&Upper Case", "");
    b.Item(allTags, cmdConvertLowerCase, "&Lower Case", "");

    const char* tools = "&Tools";
    b.Item(tools, cmdToolsUpdateBrowser, "Update &Web Browser", "F9", N, "ToolsBrowserClick");
    b.Sep(tools);
    b.Item(tools, cmdToolsColorFinder, "Co&lor Finder...", "F7");
    b.Sep(tools);
    b.Item(tools, cmdToolsUser1, "&1 User Defined Tool", "F10");
    b.Item(tools, cmdToolsUser2, "&2 User Defined Tool", "F11");
    b.Item(tools, cmdToolsUser3, "&3 User Defined Tool", "F12");
    b.Sep(tools);
    b.Item(tools, cmdToolsRemoveEmptySpaces, "&Remove Empty Spaces", "Ctrl+J");
    b.Item(tools, cmdToolsRemoveAllTags, "R&emove All Tags", "");
    b.Item(tools, cmdToolsQuickPage, "&Quick Page Wizard", "", N, "FileQPageClick");
    b.Item(tools, cmdToolsCheckLinks, "Check Lin&ks", "Ctrl+Shift+K");
    b.Sep(tools);
    b.Item(tools, cmdToolsFormatDocument, "&Format Document", "Ctrl+Alt+F");
    b.Item(tools, cmdToolsNextProblem, "&Next Problem", "F4");
    b.Item(tools, cmdToolsPreviousProblem, "&Previous Problem", "Ctrl+F4");
    b.Sep(tools);
    b.Item(tools, cmdToolsOptions, "&Options...", "");

    const char* help = "&Help";
    b.Item(help, cmdHelpContents, "&Contents", "F1");
    b.Sep(help);
    b.Item(help, cmdHelpAbout, "&About Quillet...", "");

    // Rows without a menu item: tool buttons and hidden shortcuts.
    b.Item("", cmdHiddenCut, "Cut", "Shift+Del");
    // A row holds a single accelerator, so a second shortcut for the same action needs a row and
    // an id of its own: copying has Ctrl+C in the Edit menu and Ctrl+Ins here.
    b.Item("", cmdHiddenCopy, "Copy", "Ctrl+Ins");
    b.Item("", cmdHiddenPaste, "Paste", "Shift+Ins");
    // The Undo button has its own id, apart from cmdEditUndo. Position 4 puts it between Save As
    // at 3 and Cut at 5, although its row is added long after theirs.
    b.Item("", cmdToolUndo, "Undo", "").Bar(T::Standard, 4, "Undo", "undo", "wxART_UNDO");
    // The hint serves as caption too, and since it comes from a constant, the control gets a fixed
    // name instead of following the hint.
    b.Item("", cmdToolPreviewIE, kBrowser1Hint, "", N, "btnIexploreClick")
        .Bar(T::Standard, 17, kBrowser1Hint, "ie", "", "btnIexplore");
    b.Item("", cmdToolPreviewNetscape, kBrowser2Hint, "", N, "btnNetscapeClick")
        .Bar(T::Standard, 18, kBrowser2Hint, "netscape", "", "btnNetscape");
    // Icon and art are both empty, and the control name is given because the hint is a whole
    // sentence.
    b.Item("", cmdToolColorGrid, "Color Grid", "")
        .Bar(T::Standard, 19, "Hex Color Codes - Right Click for Custom Colors", "", "", "ColorGrid");
    b.Item("", cmdToolQuick, "Quick-Insert Items", "").Bar(T::Extended, 22, "Quick-Insert Items", "");
    b.rows.back().buttonCaption = " Script";
    b.Item("", cmdToolTagList, "Custom Tag List Entries", "").Bar(T::Extended, 23, "Custom Tag List Entries", "");
    b.rows.back().buttonCaption = " Tags";

    // The closing-tag shortcuts of the tag commands.
    const std::vector<TClosingTagCommand>& closing = ClosingTagCommands();
    // The ids are handed out by position in the closing-tag table, up to and including
    // cmdHiddenTagLast. Entries beyond that range get no row, so that their ids cannot run into
    // those of other commands.
    for (std::size_t i = 0; i < closing.size() && cmdHiddenTagFirst + static_cast<int>(i) <= cmdHiddenTagLast; ++i)
        b.Item("", cmdHiddenTagFirst + static_cast<int>(i), closing[i].caption, closing[i].shortcut, N,
               closing[i].handler);
    // The custom buttons' closing-tag items: Shift+Alt+1 to Shift+Alt+0.
    for (int i = 0; i < 10; ++i) {
        const std::string caption = "close" + std::to_string(i + 1);
        const std::string accel = "Shift+Alt+" + std::to_string((i + 1) % 10);
        // A further 1 stands between the number and "Click", so the first handler is
        // "close11Click" and the tenth "close101Click".
        const std::string handler = "close" + std::to_string(i + 1) + "1Click";
        b.Item("", cmdCustomClose1 + i, caption.c_str(), accel.c_str(), N, handler.c_str());
    }
    // The Script drop-down's "&Edit Scripts" item.
    b.Item("", cmdScriptEdit, "&Edit Scripts", "", N, "EditScriptsClick");

    // The extended tool bar: the tag buttons in their own table's order,
    // with their control names; five show a picture instead of a caption.
    const std::vector<TFormatBarButton>& buttons = FormatBarButtons();
    // The index in the button table becomes the bar position, so reordering that table reorders
    // the bar. A button whose handler matches no row is passed over without notice.
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        for (TCommandRow& r : b.rows) {
            if (r.handler != buttons[i].handler) continue;
            // These assignments replace whatever Bar had set on the row, except for art, which is
            // left alone.
            r.bar = T::Extended;
            r.barPosition = static_cast<int>(i);
            r.control = buttons[i].button;
            r.hint = buttons[i].hint;
            r.buttonCaption = buttons[i].caption;
            const std::string_view name = buttons[i].button;
            // The names that are not listed here get an empty icon and show their caption.
            r.icon = name == "btnPara"        ? "paragraph"
                     : name == "btnBold"      ? "bold"
                     : name == "btnItalic"    ? "italic"
                     : name == "btnCenter"    ? "center"
                     : name == "btnUnderline" ? "underline"
                                              : "";
            // Only the first row with the handler becomes a button; a later row that shares it
            // keeps its own settings.
            break;
        }
    }
    return b.rows;
}

} // namespace

const std::vector<TCommandRow>& CommandTable()
{
    // A function-local static is built on the first call, and C++ makes that safe when threads
    // race for it. As the table is const and does not change afterwards, pointers to its rows stay
    // valid until the program's static objects are destroyed.
    static const std::vector<TCommandRow> table = BuildTable();
    return table;
}

const TCommandRow* FindCommand(int id)
{
    // Id 0 stands for no command, as in the popup rows, so it must not match a row that has no id.
    if (id == 0) return nullptr;
    for (const TCommandRow& r : CommandTable())
        if (r.id == id) return &r;
    return nullptr;
}

const TCommandRow* FindCommandByHandler(std::string_view handler)
{
    // Many rows have no handler. Without this test an empty name would match the first of them,
    // which is "&New", instead of finding nothing.
    if (handler.empty()) return nullptr;
    // Handlers are compared exactly, case included, and the first row in table order wins.
    for (const TCommandRow& r : CommandTable())
        if (r.handler == handler) return &r;
    return nullptr;
}

std::vector<const TCommandRow*> ToolBarRows(TToolBar bar)
{
    // Holds pointers into the shared table, not copies, so sorting them leaves the table's own
    // order alone. The vector belongs to the caller.
    std::vector<const TCommandRow*> out;
    // Rows without an id are left out, so separators do not turn into buttons. What remains is
    // still in table order, with Undo near the end of the standard bar's rows until the sort moves
    // it to its place.
    for (const TCommandRow& r : CommandTable())
        if (r.bar == bar && r.id != 0) out.push_back(&r);
    // A stable insertion sort keeps equal positions in table order.
    for (std::size_t i = 1; i < out.size(); ++i)
        for (std::size_t j = i; j > 0 && out[j]->barPosition < out[j - 1]->barPosition; --j)
            std::swap(out[j], out[j - 1]);
    return out;
}

// A row with id 0 and a null caption is a divider, so a caller has to test for it before using the
// caption. The captions are written out here because several differ from the main menu's: "Prin&t"
// against "&Print", for instance.
const std::vector<TPopupRow>& PopupMenuRows()
{
    static const std::vector<TPopupRow> rows = {
        {cmdEditUndo, "&Undo"},
        {0, nullptr},
        {cmdEditCut, "Cu&t"},
        {cmdEditCopy, "&Copy"},
        {cmdEditPaste, "&Paste"},
        {cmdEditSelectAll, "Select &All"},
        {0, nullptr},
        {cmdFilePrint, "Prin&t"},
        {0, nullptr},
        {cmdEditFind, "&Find"},
        {cmdEditReplace, "&Replace"},
        {0, nullptr},
        {cmdToolsColorFinder, "&Color Finder..."},
        {cmdInsertTextFromFile, "Insert Te&xt..."},
        {0, nullptr},
        {cmdViewEditorFont, "&Editor Font"},
    };
    return rows;
}

namespace {

// Ignores case when comparing key and modifier names. The casts to unsigned char are required,
// since tolower is undefined for negative values other than EOF, which a plain char above 127 can
// be.
bool SameWord(std::string_view a, std::string_view b)
{
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

} // namespace

// Brings an accelerator into one spelling: modifiers in the order Ctrl, Shift, Alt, then the key.
// So "alt+ctrl+f" becomes "Ctrl+Alt+F". Text that names no key, or goes on after the key, gives an
// empty string.
std::string CanonicalAccelerator(std::string_view accel)
{
    // Flags instead of a list make the order of the modifiers irrelevant and let a repeated one
    // count once.
    bool ctrl = false, shift = false, alt = false;
    std::string key;
    while (!accel.empty()) {
        // In "Ctrl++" the first round finds the plus at 4, takes "Ctrl" and leaves "+". In the
        // second round the plus is at 0 and is all that is left, so it is read as the key and not
        // as a separator.
        std::size_t plus = accel.find('+');
        // "Ctrl++" names the plus key.
        if (plus == 0 && accel.size() == 1) plus = std::string_view::npos;
        const std::string_view part = plus == std::string_view::npos ? accel : accel.substr(0, plus);
        accel = plus == std::string_view::npos ? std::string_view() : accel.substr(plus + 1);
        // Also refuses a second key: "F+G" gives an empty string, as "F+Ctrl" does.
        if (!key.empty()) return ""; // a modifier after the key
        if (SameWord(part, "Ctrl"))
            ctrl = true;
        else if (SameWord(part, "Shift"))
            shift = true;
        else if (SameWord(part, "Alt"))
            alt = true;
        else if (part.empty())
            return "";
        else if (part.size() == 1)
            key = std::string(1, static_cast<char>(std::toupper(static_cast<unsigned char>(part[0]))));
        else if (SameWord(part, "Delete") || SameWord(part, "Del"))
            key = "Del";
        else if (SameWord(part, "Insert") || SameWord(part, "Ins"))
            key = "Ins";
        else {
            // Other names are kept as written apart from a capital first letter: "f10" becomes
            // "F10" and "home" becomes "Home". The part cannot be empty here, so key[0] exists.
            key = std::string(part);
            key[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(key[0])));
        }
    }
    // Reached with empty input, and with modifiers alone such as "Ctrl+Shift".
    if (key.empty()) return "";
    std::string out;
    if (ctrl) out += "Ctrl+";
    if (shift) out += "Shift+";
    if (alt) out += "Alt+";
    return out + key;
}

// Gives a command a readable name: its handler if it has one, otherwise its caption cleaned up, so
// that "&Go to line..." becomes "Go to line".
std::string CommandName(int id)
{
    const TCommandRow* row = FindCommand(id);
    // An id that is not in the table still gets a name, with the number in it, so the caller need
    // not check first. Id 0 ends here as well and gives "command 0".
    if (!row) return "command " + std::to_string(id);
    if (!row->handler.empty()) return row->handler;
    std::string name;
    // Drops the marks for the menu's underlined letters, wherever they stand: "E&xit" becomes
    // "Exit".
    for (char c : row->caption)
        if (c != '&') name += c;
    // Only dots at the very end go, and a caption that is nothing but "..." is kept, so this step
    // cannot leave the name empty.
    if (name.size() > 3 && name.compare(name.size() - 3, 3, "...") == 0) name.resize(name.size() - 3);
    return name;
}
