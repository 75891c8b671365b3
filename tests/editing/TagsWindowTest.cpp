// The tag editing commands, the snippets and syntax colouring, run through
// the real main window: real keys where a shortcut or the key states matter,
// the tool buttons as a click runs them.
#include "WindowFixture.h"

#include <wx/aui/auibar.h>

#include <memory>

#include <string>
#include <vector>

#include <wx/button.h>
#include <wx/menu.h>

#include "app/SettingsStore.h"
#include "app/TBody.h"
#include "editing/core/Snippets.h"
#include "editing/TagCommandIds.h"
#include "editing/core/TagWrap.h"

namespace {

// Sends simulated input to the main window and reads the result back from its editor as UTF-8 text
// and style bytes.
class TTagsWindow : public TWindowTest {
protected:
    // Simulated keys go to whichever window has the focus, so the editor must get it first.
    // Pumping afterwards lets the key events and the command they trigger run before the test
    // reads the text.
    void Press(int key, int modifiers = wxMOD_NONE)
    {
        frame_->Body()->SetFocus();
        Pump(10);
        sim_.Char(key, modifiers);
        Pump(40);
    }

    // A click on a tool button, as the button itself delivers it.
    void Click(int id)
    {
        // A failed ASSERT returns from this helper only; the calling test is marked as failed but
        // carries on with its next line.
        ASSERT_TRUE(frame_->Tool(id) || frame_->ToolButton(id)) << id;
        frame_->ClickTool(id);
        Pump(10);
    }

    void Select(long start, long length) { frame_->Body()->SelectRange(start, length); }
    std::string Text() const { return frame_->Body()->TextUtf8(); }

    // Gives one style number per byte, which allows a stricter comparison than a mask of painted
    // and plain bytes.
    std::vector<int> Styles() const
    {
        TBody* b = frame_->Body();
        std::vector<int> styles;
        for (int i = 0; i < b->GetLength(); ++i) styles.push_back(b->GetStyleAt(i));
        return styles;
    }

    wxUIActionSimulator sim_;
};

} // namespace

TEST_F(TTagsWindow, EveryRowOfTheCommandTablesHasItsMenuItemShortcutAndButton)
{
    TfrmMain* f = StartMain();
    struct Row {
        const char* handler;
        const char* caption;
        const char* button;
        const char* hint;
        const char* shortcut;
    };
    // The three tables have different row types, so the fields they share are copied into one
    // shape and checked by a single loop.
    std::vector<Row> rows;
    for (const TFormatCommand& c : FormatCommands())
        rows.push_back({c.handler, c.caption, c.button, c.buttonHint, c.shortcut});
    for (const TSnippet& s : FixedSnippets())
        rows.push_back({s.handler, s.caption, s.button, s.buttonHint, s.shortcut});
    for (const TSpecialChar& c : SpecialChars())
        rows.push_back({c.handler, c.caption, c.button, c.buttonHint, c.shortcut});
    for (const Row& row : rows) {
        SCOPED_TRACE(row.handler);
        const int id = TagCommandId(row.handler);
        // An id of 0 stands for a handler without a command, and the lookups below would mean
        // nothing with it, so the test stops here.
        ASSERT_NE(id, 0);
        wxMenuItem* item = f->MenuItem(id);
        ASSERT_NE(item, nullptr);
        // The item label carries the shortcut after a tab, which has to be cut off before
        // comparing it with the caption.
        EXPECT_EQ(item->GetItemLabel().BeforeFirst('\t'), wxString::FromUTF8(row.caption));
        EXPECT_TRUE(f->IsCommandEnabled(id));
        if (*row.shortcut) {
            // The menu's shortcut is the one the table names.
            wxAcceleratorEntry expected;
            // Both shortcuts are compared as parsed flags and key code, so differences in spelling
            // or in the order of modifiers do not count.
            ASSERT_TRUE(expected.FromString(row.shortcut)) << row.shortcut;
            // GetAccel returns a new object that the caller must delete, hence the unique_ptr.
            std::unique_ptr<wxAcceleratorEntry> got(item->GetAccel());
            ASSERT_TRUE(got) << row.shortcut;
            EXPECT_EQ(got->GetFlags(), expected.GetFlags()) << row.shortcut;
            EXPECT_EQ(got->GetKeyCode(), expected.GetKeyCode()) << row.shortcut;
        }
        if (*row.button) {
            wxAuiToolBarItem* button = f->Tool(id);
            ASSERT_NE(button, nullptr);
            EXPECT_EQ(button->GetShortHelp(), wxString::FromUTF8(row.hint));
            EXPECT_EQ(f->ToolName(id), row.button);
            EXPECT_TRUE(f->ToolEnabled(id));
        }
    }
    for (std::size_t i = 0; i < ClosingTagCommands().size(); ++i) EXPECT_NE(ClosingTagCommandId(i), 0) << i;
    EXPECT_TRUE(f->IsCommandEnabled(cmdViewColorize));
}

TEST_F(TTagsWindow, CtrlBWrapsTheSelectionAndKeepsItSelectedWhenAsked)
{
    struct Case {
        bool keep;
        long selStart;
        long selLength;
    };
    // With the selection kept, it starts after "<b>" at 10 + 3 = 13. Otherwise the caret goes to
    // the end of the insertion, 10 + 3 + 3 + 4 = 20.
    const Case cases[] = {{true, 13, 3}, {false, 20, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keep ? "keep selection" : "no keep selection");
        // Each case gets its own window, closed at the end of the round, so neither the preference
        // nor the undo history carries over.
        TfrmMain* f = StartWith("0123456789abc xyz");
        f->Prefs().keepSelection = c.keep;
        Select(10, 3);
        Press('b', wxMOD_CONTROL);
        EXPECT_EQ(Text(), "0123456789<b>abc</b> xyz");
        EXPECT_EQ(f->Body()->SelStart(), c.selStart);
        EXPECT_EQ(f->Body()->SelLength(), c.selLength);
        // One undo step takes the whole command back.
        f->Body()->Undo();
        EXPECT_EQ(Text(), "0123456789abc xyz");
        CloseMain();
    }

    // Nothing selected: the opening tag alone, the caret after it.
    TfrmMain* f = StartWith("ab");
    f->Body()->SetSelStart(1);
    Press('b', wxMOD_CONTROL);
    EXPECT_EQ(Text(), "a<b>b");
    // The caret moves from 1 past the three bytes of "<b>" to 4.
    EXPECT_EQ(f->Body()->SelStart(), 4);
    EXPECT_EQ(f->Body()->SelLength(), 0);

    // A selection across a line break counts the break as two bytes.
    f->Body()->LoadText("x\r\ny");
    Select(0, 4);
    Press('i', wxMOD_CONTROL);
    EXPECT_EQ(Text(), "<i>x\r\ny</i>");
    EXPECT_EQ(f->Body()->SelStart(), 3);
    EXPECT_EQ(f->Body()->SelLength(), 4);
}

// Shortcuts that the editor itself binds by default (Ctrl+D duplicates a
// line, Ctrl+L cuts one, Ctrl+T swaps lines, Ctrl+U lowers case) run the
// menu commands.
TEST_F(TTagsWindow, ShortcutsTheEditorAlsoBindsRunTheFormatCommands)
{
    struct Case {
        int key;
        const char* expected;
    };
    const Case cases[] = {{'d', "<td>x</td>"}, {'l', "<li>x</li>"}, {'t', "<center>x</center>"},
                          {'u', "<ul>x</ul>"}, {'y', "<tt>x</tt>"}, {'r', "<tr>x</tr>"}};
    TfrmMain* f = StartWith("");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        // Reloading the text each round keeps the result of one shortcut out of the next.
        f->Body()->LoadText("x");
        Select(0, 1);
        Press(c.key, wxMOD_CONTROL);
        EXPECT_EQ(Text(), c.expected);
    }
}

TEST_F(TTagsWindow, UpperTagCaseForMarqueeAndTheClosingHeading)
{
    TfrmMain* f = StartWith("x");
    f->Prefs().lowerCaseTags = false;
    Select(0, 1);
    Press('w', wxMOD_ALT | wxMOD_SHIFT);
    EXPECT_EQ(Text(), "<MARQUEE>x</MARQUEE>");
    // Moving the caret to the end drops any selection the wrap left behind; the closing tag would
    // otherwise replace the selected "x".
    f->Body()->SetSelStart(f->Body()->GetLength());
    Press('1', wxMOD_CONTROL | wxMOD_SHIFT);
    EXPECT_EQ(Text(), "<MARQUEE>x</MARQUEE></H1>");
    // The chord before this one set the Shift-Ctrl state, which would make a wrap do nothing.
    // Key-downs with Alt and Shift together clear it, so the opening tag goes in.
    Press('b', wxMOD_ALT | wxMOD_SHIFT);
    EXPECT_EQ(Text(), "<MARQUEE>x</MARQUEE></H1><BLINK>");
}

TEST_F(TTagsWindow, ShiftHeldInTheEditorMakesTheBoldButtonCloseTheTag)
{
    TfrmMain* f = StartWith("abc");
    Select(0, 3);
    // The key stays down across the click, because the button reads the state left by this
    // key-down. The matching KeyUp is needed so that later input does not arrive with Shift
    // pressed.
    sim_.KeyDown(WXK_SHIFT);
    Pump(40);
    EXPECT_TRUE(f->Markup().ShiftHeld());
    Click(cmdFormatBold);
    sim_.KeyUp(WXK_SHIFT);
    Pump(40);
    EXPECT_EQ(Text(), "</b>");
    EXPECT_FALSE(f->Markup().ShiftHeld());
    // Shift released: the button opens the tag again.
    Click(cmdFormatBold);
    // The first click consumed the selection, so this one has nothing to wrap and inserts only the
    // opening tag at the caret.
    EXPECT_EQ(Text(), "</b><b>");
}

TEST_F(TTagsWindow, ShiftCtrlStateLeavesItalicInertUntilAnotherKey)
{
    TfrmMain* f = StartWith("");
    Press('b', wxMOD_CONTROL | wxMOD_SHIFT);
    EXPECT_EQ(Text(), "</b>");
    // The state outlasts the release of both keys, and that is what makes the next click do
    // nothing.
    EXPECT_TRUE(f->Markup().ShiftCtrlHeld());
    Click(cmdFormatItalic);
    EXPECT_EQ(Text(), "</b>");
    // The arrow key clears the state but also moves the caret from 4 to 3, so the italic tag lands
    // before the ">" of "</b>".
    Press(WXK_LEFT);
    EXPECT_FALSE(f->Markup().ShiftCtrlHeld());
    Click(cmdFormatItalic);
    EXPECT_EQ(Text(), "</b<i>>");
}

TEST_F(TTagsWindow, CommentsInItsThreeFormsAndTheClosingShortcut)
{
    TfrmMain* f = StartWith("note");
    f->Prefs().colorize = true; // the Comments command never colours
    Select(0, 4);
    Press('n', wxMOD_CONTROL);
    EXPECT_EQ(Text(), "<!-- note -->");
    // The caret follows the closing part: 5 bytes of opening, 4 of text and 4 of closing make 13.
    EXPECT_EQ(f->Body()->SelStart(), 13);
    EXPECT_EQ(f->Body()->SelLength(), 0);
    EXPECT_EQ(ColouredMask(), std::string(13, '.'));

    f->Body()->LoadText("");
    Press('n', wxMOD_CONTROL);
    EXPECT_EQ(Text(), "<!-- ");

    // Shift held in the editor, then the Comment button.
    f->Body()->LoadText("a");
    Select(0, 1);
    sim_.KeyDown(WXK_SHIFT);
    Pump(40);
    Click(cmdFormatComments);
    sim_.KeyUp(WXK_SHIFT);
    Pump(40);
    EXPECT_EQ(Text(), " -->");
    EXPECT_FALSE(f->Markup().ShiftHeld());

    f->Body()->LoadText("a");
    Select(0, 1);
    Press('n', wxMOD_CONTROL | wxMOD_SHIFT);
    EXPECT_EQ(Text(), " -->");
}

TEST_F(TTagsWindow, FullCellTagAndTheFortyThreeByteRule)
{
    TfrmMain* f = StartWith("");
    f->Prefs().extendedCellTag = true;
    f->Prefs().lowerCaseTags = false;
    const std::string open = "<TD WIDTH=\"\" ALIGN=\"\" VALIGN=\"\" BGCOLOR=\"\">";
    Press('d', wxMOD_CONTROL);
    EXPECT_EQ(Text(), open);
    // The tag is 43 bytes long, and the caret stands right after it.
    EXPECT_EQ(f->Body()->SelStart(), static_cast<long>(open.size()));

    f->Body()->LoadText("ab x");
    Select(3, 1);
    Press('d', wxMOD_CONTROL);
    EXPECT_EQ(Text(), "ab " + open + "x</TD>");
    // The kept selection starts after the three bytes of "ab " and the 43 of the tag, at 46, and
    // still covers the one byte "x".
    EXPECT_EQ(f->Body()->SelStart(), 3 + 43);
    EXPECT_EQ(f->Body()->SelLength(), 1);

    // The full cell tag reads neither key state: Shift held still opens it.
    f->Body()->LoadText("");
    sim_.KeyDown(WXK_SHIFT);
    Pump(40);
    Click(cmdFormatTableCell);
    sim_.KeyUp(WXK_SHIFT);
    Pump(40);
    EXPECT_EQ(Text(), open);
}

TEST_F(TTagsWindow, ListBoxInsertsFiveLinesEachColouredAsOneUndoStep)
{
    TfrmMain* f = StartWith("");
    f->Prefs().colorize = true;
    Press(WXK_F7, wxMOD_SHIFT);
    const std::string expected = "<select name=\"\"> \r\n"
                                 "  <option value=\"\" selected> \r\n"
                                 "  <option value=\"\"> \r\n"
                                 "  <option value=\"\"> \r\n"
                                 "</select> \r\n";
    EXPECT_EQ(Text(), expected);
    EXPECT_EQ(f->Body()->SelStart(), static_cast<long>(expected.size()));
    // The three dots ending each line are the trailing space, the carriage return and the line
    // feed; the two leading dots are the indentation. Only the tags themselves are painted.
    EXPECT_EQ(ColouredMask(), "<select name=\"\">..."
                              "..<option value=\"\" selected>..."
                              "..<option value=\"\">..."
                              "..<option value=\"\">..."
                              "</select>...");
    // A single undo has to empty the document, although five lines were inserted and coloured.
    f->Body()->Undo();
    EXPECT_EQ(Text(), "");
}

TEST_F(TTagsWindow, AppletSkeletonIsNeverColouredOnInsertion)
{
    TfrmMain* f = StartWith("");
    // Colouring is on here, so the all-dots mask below comes from the command itself and not from
    // the preference.
    f->Prefs().colorize = true;
    Press('a', wxMOD_ALT | wxMOD_SHIFT);
    const std::string expected = "\r\n<applet codebase=\"\" code=\".class\">\r\n<param name=\"\" value=\"\">\r\n"
                                 "<param name=\"\" value=\"\">\r\n</applet>\r\n";
    EXPECT_EQ(Text(), expected);
    EXPECT_EQ(f->Body()->SelStart(), static_cast<long>(expected.size()));
    EXPECT_EQ(ColouredMask(), std::string(expected.size(), '.'));
}

TEST_F(TTagsWindow, SnippetsGoInTheTagCaseAndEntitiesAsListed)
{
    struct Case {
        int id;
        bool lower;
        const char* expected;
    };
    // The tag case applies to attribute values as well, so the submit button reads "SUBMIT" in
    // upper case. Entities ignore the preference, because their names are case-sensitive in HTML:
    // "&nbsp;" has to stay as it is.
    const Case cases[] = {
        {cmdInsertTextBox, true, "<input name=\"\" size=\"\">"},
        {cmdInsertSubmit, true, "<input type=\"submit\" value=\"submit\">"},
        {cmdInsertSubmit, false, "<INPUT TYPE=\"SUBMIT\" VALUE=\"SUBMIT\">"},
        {cmdInsertLineBreak, false, "<BR>"},
        {cmdInsertForm, true, "<form method=\"\" action=\"\">\r\n\r\n</form>\r\n"},
        {cmdSpecialTrademark, false, "&#153;"},
        {cmdInsertSpace, false, "&nbsp;"},
        {cmdSpecialYen, true, "&yen;"},
    };
    TfrmMain* f = StartWith("");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        f->Body()->LoadText("abc");
        f->Prefs().lowerCaseTags = c.lower;
        Select(0, 3);
        f->RunCommand(c.id);
        EXPECT_EQ(Text(), c.expected);
        EXPECT_EQ(f->Body()->SelStart(), static_cast<long>(std::string(c.expected).size()));
    }
    // The text box from its shortcut, replacing the selection.
    f->Prefs().lowerCaseTags = true;
    f->Body()->LoadText("abc");
    Select(0, 3);
    Press(WXK_F3, wxMOD_SHIFT);
    EXPECT_EQ(Text(), "<input name=\"\" size=\"\">");
}

TEST_F(TTagsWindow, CopyrightIsPaintedAndTheNextTypedCharacterIsNot)
{
    TfrmMain* f = StartColouredFile("<p>a");
    f->Body()->SetSelStart(4);
    Press('c', wxMOD_ALT | wxMOD_SHIFT);
    EXPECT_EQ(Text(), "<p>a&copy;");
    // The entity is six bytes long, so the caret moves from 4 to 10, and that is also where the
    // "x" typed next is stored.
    EXPECT_EQ(f->Body()->SelStart(), 10);
    EXPECT_EQ(ColouredMask(), "<p>.&copy;");
    Press('x');
    EXPECT_EQ(Text(), "<p>a&copy;x");
    // Text typed directly behind a painted entity must not take over its style.
    EXPECT_EQ(f->Body()->GetStyleAt(10), TBody::kStylePlain);
    EXPECT_EQ(ColouredMask(), "<p>.&copy;.");

    // The whole-text pass leaves the painted entity between two tags alone.
    f->RunCommand(cmdFormatItalic);
    EXPECT_EQ(ColouredMask(), "<p>.&copy;.<i>");
    f->Coloring().ColorizeAll();
    EXPECT_EQ(ColouredMask(), "<p>.&copy;.<i>");

    // A key pressed on a selected tag takes its colour away.
    Select(0, 3);
    // The arrow key changes no text, yet the three bytes of "<p>" turn plain. The entity and the
    // italic tag keep their colour.
    Press(WXK_RIGHT);
    EXPECT_EQ(ColouredMask(), "....&copy;.<i>");
}

TEST_F(TTagsWindow, ColouringOffAndOnGivesTheColoursOfAFreshLoad)
{
    const std::string doc = "<html>\r\na < b\r\nc > d <i>e</i>\r\n> lone\r\n<b>x</b> <br\r\nend";
    TfrmMain* f = StartColouredFile(doc);
    // A painted stretch runs from "<" to the next ">", even over a line break, so "< b" and "c >"
    // form one piece. The lone ">" and the "<br" that is never closed stay plain.
    const std::string fresh = "<html>....< b\r\nc >...<i>.</i>..........<b>.</b>.........";
    EXPECT_EQ(ColouredMask(), fresh);
    EXPECT_EQ(f->Body()->SelStart(), 0);
    EXPECT_FALSE(f->Body()->IsModifiedFlag());
    EXPECT_FALSE(f->Body()->CanUndo()) << "colouring is no undo step";
    EXPECT_TRUE(f->MenuItem(cmdViewColorize)->IsChecked());
    // Kept for an exact comparison of style numbers once colouring has been switched off and on
    // again.
    const std::vector<int> freshStyles = Styles();

    f->RunCommand(cmdViewColorize);
    EXPECT_FALSE(f->Prefs().colorize);
    EXPECT_FALSE(f->MenuItem(cmdViewColorize)->IsChecked());
    EXPECT_EQ(ColouredMask(), std::string(doc.size(), '.'));
    EXPECT_EQ(f->Body()->SelStart(), 0);
    {
        TSettingsStore s;
        // The default passed in is the opposite of the expected value, so a setting that was never
        // written fails the check. The later read uses false for the same reason.
        EXPECT_FALSE(s.ReadBool("user", "colorize", true));
    }
    // Off, the commands colour nothing.
    f->Body()->SetSelStart(0);
    f->RunCommand(cmdFormatBold);
    f->RunCommand(cmdSpecialCopyright);
    // The nine extra bytes are "<b>" with three and "&copy;" with six.
    EXPECT_EQ(ColouredMask(), std::string(doc.size() + 9, '.'));
    // Each command is an undo step of its own, so two undos bring the loaded text back.
    f->Body()->Undo();
    f->Body()->Undo();
    EXPECT_EQ(Text(), doc);

    f->RunCommand(cmdViewColorize);
    EXPECT_TRUE(f->Prefs().colorize);
    EXPECT_TRUE(f->MenuItem(cmdViewColorize)->IsChecked());
    EXPECT_EQ(Styles(), freshStyles);
    EXPECT_EQ(f->Body()->SelStart(), 0);
    {
        TSettingsStore s;
        EXPECT_TRUE(s.ReadBool("user", "colorize", false));
    }
    EXPECT_EQ(f->GetTitle(), "doc.html - Quillet");
}

TEST_F(TTagsWindow, ColouringLeavesTheModifiedFlagAsItWas)
{
    TfrmMain* f = StartColouredFile("<p>x");
    f->Body()->SetSelStart(4);
    Press('y');
    ASSERT_TRUE(f->Body()->IsModifiedFlag());
    f->RunCommand(cmdViewColorize);
    EXPECT_TRUE(f->Body()->IsModifiedFlag());
    f->RunCommand(cmdViewColorize);
    EXPECT_TRUE(f->Body()->IsModifiedFlag());
    EXPECT_EQ(ColouredMask(), "<p>..");
    // The other direction: with the flag cleared, neither painting the whole text nor removing the
    // colours may set it.
    f->Body()->ClearModifiedFlag();
    f->Coloring().ColorizeAll();
    f->Coloring().ResetColors();
    EXPECT_FALSE(f->Body()->IsModifiedFlag());
}

// The local pass after a command colours the 51 lines that end at the caret
// line and nothing outside them, however long the document.
TEST_F(TTagsWindow, CommandsColourTheLinesAboveTheCaretOnly)
{
    std::string doc;
    for (int i = 0; i < 200; ++i) doc += "<p>line\r\n";
    TfrmMain* f = StartWith(doc);
    f->Prefs().colorize = true;
    TBody* b = f->Body();
    b->SetSelStart(b->LineStart(120));
    f->RunCommand(cmdInsertLineBreak);
    std::vector<int> coloured;
    for (int line = 0; line < b->GetLineCount(); ++line)
        if (b->GetStyleAt(static_cast<int>(b->LineStart(line)) + 1) == TBody::kStyleSyntax) coloured.push_back(line);
    // Must stop the test on failure, since front() and back() on an empty vector are undefined.
    ASSERT_FALSE(coloured.empty());
    EXPECT_EQ(coloured.front(), 70);
    EXPECT_EQ(coloured.back(), 120);
    EXPECT_EQ(coloured.size(), 51u);
    EXPECT_EQ(b->GetStyleAt(static_cast<int>(b->LineStart(120))), TBody::kStyleSyntax) << "the new <br>";
    EXPECT_EQ(b->SelStart(), b->LineStart(120) + 4);

    // A tag on the first line is coloured too.
    b->LoadText("abc");
    b->SetSelStart(0);
    Press('b', wxMOD_CONTROL);
    // There are no 50 lines above the first one, so the pass has to start at the top of the
    // document.
    EXPECT_EQ(ColouredMask(), "<b>...");
}

// Typing and scrolling keep every painted byte painted: the editor lays out
// and styles lazily, and must not restyle what the program painted.
TEST_F(TTagsWindow, EditingAndScrollingKeepThePaintedStyles)
{
    // One "<" and one ">" enclose 300 lines, which makes the whole document a single tag. Every
    // byte is painted, line breaks included, and the mask equals the text.
    std::string doc = "<";
    for (int i = 0; i < 300; ++i) doc += "one long tag\r\n";
    doc += ">";
    TfrmMain* f = StartColouredFile(doc);
    ASSERT_EQ(ColouredMask(), doc);
    f->Body()->SetSelStart(0);
    // The "z" goes in before the "<", so it stays plain and moves every painted byte along by one.
    Press('z');
    // Scrolling to far lines, with a pump after each jump, makes the editor lay out parts it has
    // not shown yet, where a restyle would wipe the paint.
    f->Body()->ScrollToLine(150);
    Pump(100);
    f->Body()->ScrollToLine(290);
    Pump(100);
    EXPECT_EQ(Text(), "z" + doc);
    EXPECT_EQ(ColouredMask(), "." + doc);
}
