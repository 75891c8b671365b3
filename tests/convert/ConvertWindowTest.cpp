// The conversion commands through the real main window: entities both ways,
// tag case, tag removal, Remove Empty Spaces and the two list conversions.
// The text rules are the text core's; these tests check that the window
// applies them: editor text, caret, modified flag, Undo, captions, styles,
// message boxes and the error log.
#include "WindowFixture.h"

#include <functional>
#include <string>
#include <vector>

#include <wx/gauge.h>
#include <wx/menu.h>
#include <wx/msgdlg.h>

#include "StrictDialogs.h"

#include "app/SettingsStore.h"
#include "app/TBody.h"
#include "app/WxText.h"
#include "convert/core/Entities.h"
#include "convert/core/LineConversions.h"
#include "convert/core/TagCase.h"
#include "convert/core/TagRemoval.h"

namespace {

// Searches the window and its children depth first and returns the first gauge, or null if there
// is none. The tests use it to reach the panel that holds the gauge.
wxGauge* FindGauge(wxWindow* w)
{
    if (auto* g = wxDynamicCast(w, wxGauge)) return g;
    for (wxWindow* child : w->GetChildren())
        if (wxGauge* g = FindGauge(child)) return g;
    return nullptr;
}

class TConvertWindow : public TWindowTest {
protected:
    std::string Text() const { return frame_->Body()->TextUtf8(); }
    long Caret() const { return frame_->Body()->SelStart(); }
    bool Modified() const { return frame_->Body()->IsModifiedFlag(); }
    bool UndoMenuEnabled() const { return frame_->IsCommandEnabled(cmdEditUndo); }
    // The file is read anew at each call, so a test sees what the command has just logged.
    std::string Log() const { return ReadFile(dataDir_ + "/err.txt"); }

    // Presses a key in the editor, as the user would.
    void Press(int key, int modifiers)
    {
        // Simulated keys go to the window that has the focus. The first Pump lets the focus change
        // take effect, the second lets the key be handled before the caller looks at the text.
        frame_->Body()->SetFocus();
        Pump(10);
        sim_.Char(key, modifiers);
        Pump(50);
    }

    wxUIActionSimulator sim_;
};

} // namespace

TEST_F(TConvertWindow, EveryConversionCommandIsEnabled)
{
    TfrmMain* f = StartMain();
    for (int id : {cmdConvertToUnorderedList, cmdConvertToOrderedList, cmdConvertSpecialToHtml, cmdConvertHtmlToSpecial,
                   cmdConvertUpperCase, cmdConvertLowerCase, cmdToolsRemoveEmptySpaces, cmdToolsRemoveAllTags})
        EXPECT_TRUE(f->IsCommandEnabled(id)) << id;
}

TEST_F(TConvertWindow, OpeningTheSpecialCharactersSubmenuSetsItsCaptions)
{
    TfrmMain* f = StartMain();
    wxMenuItem* toHtml = f->MenuItem(cmdConvertSpecialToHtml);
    wxMenuItem* toChars = f->MenuItem(cmdConvertHtmlToSpecial);
    ASSERT_NE(toHtml, nullptr);
    ASSERT_NE(toChars, nullptr);
    // The label starts with a capital "To"; the handler of the opening menu changes it to "to",
    // and that difference shows that the handler ran.
    EXPECT_EQ(toHtml->GetItemLabel(), "&Special Characters To HTML");
    wxMenu* submenu = toHtml->GetMenu();
    ASSERT_EQ(submenu, toChars->GetMenu());
    // The event is sent straight to the submenu, so no menu has to open on the screen, where it
    // would wait for the user.
    wxMenuEvent open(wxEVT_MENU_OPEN, 0, submenu);
    submenu->ProcessEvent(open);
    EXPECT_EQ(toHtml->GetItemLabel(), "&Special Characters to HTML");
    EXPECT_EQ(toChars->GetItemLabel(), "&HTML to Special Characters");
}

TEST_F(TConvertWindow, EntityConversionBothWaysKeepsTheCaretPositionAndIsOneUndoStep)
{
    // Both caret values are byte positions in the UTF-8 text, while the position kept by the
    // conversion counts characters.
    struct Case {
        const char* name;
        int command;
        std::string before;
        long caret;
        std::string after;
        long caretAfter;
    };
    // In the first case 6 bytes are five characters, as the accented letter has two bytes; five
    // characters into the new text is byte 5. In the second the caret is 17 characters in, but the
    // new text has only six, so it stops at the end, byte 8.
    const std::vector<Case> cases = {
        // The caret comes back at the same character position: after five
        // characters ("Caf", e-acute, blank), which is "Caf&e" afterwards.
        {"to entities", cmdConvertSpecialToHtml, "Caf\xC3\xA9 &copy;", 6, "Caf&eacute; &copy;", 5},
        {"to characters", cmdConvertHtmlToSpecial, "Caf&eacute; &copy;", 17, "Caf\xC3\xA9 \xC2\xA9", 8},
        // One character in: after the copyright sign, not inside its bytes.
        {"caret inside a character", cmdConvertHtmlToSpecial, "&copy;x", 1, "\xC2\xA9x", 2},
        // Character 2 is the LF of the CR LF afterwards: the caret goes
        // before the pair, never between its two halves.
        {"caret inside a line break", cmdConvertHtmlToSpecial, "&eacute;\r\nab", 2, "\xC3\xA9\r\nab", 2},
        {"lines on their own", cmdConvertHtmlToSpecial, "Q&A\r\nTom &copy;", 0, "Q&A\r\nTom \xC2\xA9", 0},
        // Nothing to convert: every line is still written back.
        {"nothing to convert", cmdConvertSpecialToHtml, "5 < 6 & 7\r\nx", 3, "5 < 6 & 7\r\nx", 3},
        {"nothing to convert, empty first line", cmdConvertHtmlToSpecial, "\r\nplain", 4, "\r\nplain", 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TfrmMain* f = StartWith(c.before);
        // The Undo menu is turned off first, so finding it enabled afterwards shows that the
        // conversion did it.
        f->Editing().SetUndoMenuEnabled(false);
        f->Body()->SetSelStart(c.caret);
        NO_DIALOG(f->RunCommand(c.command));
        EXPECT_EQ(Text(), c.after);
        EXPECT_EQ(Caret(), c.caretAfter);
        EXPECT_EQ(f->Body()->SelLength(), 0);
        // This holds for the cases with nothing to convert too, as writing the lines back counts
        // as a change.
        EXPECT_TRUE(Modified());
        EXPECT_TRUE(UndoMenuEnabled()) << "a change of the text enables Undo";
        NO_DIALOG(f->RunCommand(cmdEditUndo));
        EXPECT_EQ(Text(), c.before);
    }
}

// The keys a user presses: the caret five characters in, the conversion,
// then typing. The X lands where the caret was, not inside the CR LF.
TEST_F(TConvertWindow, TypingAfterHtmlToSpecialCharactersGoesWhereTheCaretWas)
{
    const std::string path = root_ + "/caret.html";
    // On disk the accented letter is the single byte E9, in the editor it has two. The test thus
    // also goes through the change of encoding at opening and at saving.
    WriteFile(path, "\xE9 &eacute;\r\nabc\r\n");
    TfrmMain* f = StartMain({path});
    f->Body()->SetFocus();
    wxUIActionSimulator sim;
    sim.KeyDown(WXK_HOME, wxMOD_CONTROL);
    sim.KeyUp(WXK_HOME, wxMOD_CONTROL);
    // Five steps pass the accented letter, the blank and "&ea". In the converted text the first
    // five characters are the letter, the blank, the letter, CR and LF, so the X must come before
    // "abc".
    for (int i = 0; i < 5; ++i) sim.Char(WXK_RIGHT);
    Pump(50);
    NO_DIALOG(f->RunCommand(cmdConvertHtmlToSpecial));
    sim.Char('X', wxMOD_SHIFT);
    Pump(50);
    NO_DIALOG(f->RunCommand(cmdFileSave));
    EXPECT_EQ(ReadFile(path), "\xE9 \xE9\r\nXabc\r\n");
}

TEST_F(TConvertWindow, TagCaseConversionRewritesTheTagsAndDisablesUndo)
{
    struct Case {
        int command;
        std::string before, after;
    };
    // Tag and attribute names change case, but not every value does: the addresses in href, src
    // and background keep theirs, while the alt text becomes "MY PIC" and the colour becomes
    // "#ffffff". Text outside the tags stays as it is.
    const std::vector<Case> cases = {
        {cmdConvertUpperCase, "<a href=\"Page.html\">Link</a>\r\n<img src=\"Pic.gif\" alt=\"My Pic\">\r\n",
         "<A HREF=\"Page.html\">Link</A>\r\n<IMG SRC=\"Pic.gif\" ALT=\"MY PIC\">\r\n"},
        {cmdConvertLowerCase, "Text\r\n<BODY BACKGROUND=\"Back.GIF\" BGCOLOR=\"#FFFFFF\">",
         "Text\r\n<body background=\"Back.GIF\" bgcolor=\"#ffffff\">"},
        // No tag to convert: the document still counts as changed.
        {cmdConvertUpperCase, "plain\r\ntext", "plain\r\ntext"},
        {cmdConvertUpperCase, "\r\nplain", "\r\nplain"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.before);
        TfrmMain* f = StartWith(c.before);
        const wxString caption = f->GetTitle();
        // The caret starts at the end of the text, so finding it at the end of the first line
        // shows that the command moved it. With an empty first line that place is 0.
        f->Body()->SetSelStart(static_cast<long>(c.before.size()));
        NO_DIALOG(f->RunCommand(c.command));
        EXPECT_EQ(Text(), c.after);
        EXPECT_EQ(Caret(), static_cast<long>(c.after.find('\r'))) << "caret at the end of the first line";
        EXPECT_TRUE(Modified());
        // The Undo menu item is off although the tool button, checked next, stays on: they are
        // separate states.
        EXPECT_FALSE(UndoMenuEnabled());
        EXPECT_TRUE(f->IsCommandEnabled(cmdToolUndo)) << "the tool button keeps its own state";
        EXPECT_EQ(f->GetTitle(), caption);
        // The scroll bars and the hidden gauge show that the window is back in its usual state
        // after the work.
        EXPECT_TRUE(f->Body()->GetUseVerticalScrollBar());
        EXPECT_TRUE(f->Body()->GetUseHorizontalScrollBar());
        wxGauge* gauge = FindGauge(f);
        ASSERT_NE(gauge, nullptr);
        // The gauge is looked at through its parent, as it is the panel around it that is shown
        // and hidden.
        EXPECT_FALSE(gauge->GetParent()->IsShown());
    }
}

TEST_F(TConvertWindow, TagCaseConversionKeepsTheColoursOfTheTags)
{
    TfrmMain* f = StartColouredFile("<p>One <b>two</b></p>\r\nthree <a href=\"X.html\">four</a>\r\n");
    // The mask has one character per byte: coloured bytes appear as themselves, the others as
    // dots. The eight dots in the middle are the CR LF and the six bytes of "three ".
    EXPECT_EQ(ColouredMask(), "<p>....<b>...</b></p>........<a href=\"X.html\">....</a>..");
    NO_DIALOG(f->RunCommand(cmdConvertUpperCase));
    EXPECT_EQ(Text(), "<P>One <B>two</B></P>\r\nthree <A HREF=\"X.html\">four</A>\r\n");
    // The tags changed case and are still the coloured bytes.
    EXPECT_EQ(ColouredMask(), "<P>....<B>...</B></P>........<A HREF=\"X.html\">....</A>..");
    // Undo and Redo keep them too.
    f->Body()->Undo();
    // Undo and Redo put text back without running the command again, so the colours have to come
    // back with the text.
    EXPECT_EQ(ColouredMask(), "<p>....<b>...</b></p>........<a href=\"X.html\">....</a>..");
    f->Body()->Redo();
    EXPECT_EQ(ColouredMask(), "<P>....<B>...</B></P>........<A HREF=\"X.html\">....</A>..");
}

TEST_F(TConvertWindow, BrokenTagStopsTheCaseConversionWithAWarningAndALogLine)
{
    // The "<" in the second line has no ">" behind it, which makes it a broken tag. The good tags
    // stand before it, so the test can see how far the conversion got.
    TfrmMain* f = StartWith("<b>x</b>\r\na < b");
    const wxString caption = f->GetTitle();
    TSeenBox seen;
    wxTEST_DIALOG(f->RunCommand(cmdConvertUpperCase), Box(wxID_OK, seen));
    EXPECT_EQ(seen.text, kConvertCaseBrokenTagWarning);
    EXPECT_EQ(seen.caption, "Warning");
    EXPECT_TRUE(seen.style & wxICON_WARNING);
    EXPECT_EQ(Text(), "<B>x</B>\r\na < b") << "the tags before the broken one stay converted";
    // The log line is expected to end with CR CR LF, so a search for a plain CR LF right behind
    // the text would fail.
    EXPECT_NE(Log().find(std::string(" - ") + kConvertCaseBrokenTagLog + "\r\r\n"), std::string::npos) << Log();
    EXPECT_EQ(f->GetTitle(), caption);
    EXPECT_TRUE(f->Body()->GetUseVerticalScrollBar());
    EXPECT_TRUE(f->Body()->GetUseHorizontalScrollBar());
    wxGauge* gauge = FindGauge(f);
    ASSERT_NE(gauge, nullptr);
    EXPECT_FALSE(gauge->GetParent()->IsShown());
    EXPECT_FALSE(UndoMenuEnabled()) << "disabled after the error too";
    // The first line has 8 bytes, so the caret goes to its end after the warning too, as it does
    // after a full conversion.
    EXPECT_EQ(Caret(), 8);
}

TEST_F(TConvertWindow, RemovingTagsRestoresTheModifiedFlag)
{
    for (bool modifiedBefore : {false, true}) {
        SCOPED_TRACE(modifiedBefore ? "modified before" : "unchanged before");
        TfrmMain* f = StartWith("<html><head><title>T</title>\r\n<p>one</p><p>two</p>");
        // An "!" added at the end of the text sets the modified flag. It is outside the tags, so
        // it is still there after the removal.
        if (modifiedBefore) {
            f->Body()->SetSelStart(f->Body()->GetLength());
            f->Body()->ReplaceSelUtf8("!");
        }
        ASSERT_EQ(Modified(), modifiedBefore);
        const wxString caption = f->GetTitle();
        NO_DIALOG(f->RunCommand(cmdToolsRemoveAllTags));
        EXPECT_EQ(Text(), modifiedBefore ? "T\r\nonetwo!" : "T\r\nonetwo");
        // Removing tags changes the text and yet leaves the flag as it was before: a page that was
        // unchanged still counts as unchanged afterwards.
        EXPECT_EQ(Modified(), modifiedBefore);
        // Only the title's T is left on the first line, so its end is at 1.
        EXPECT_EQ(Caret(), 1);
        EXPECT_FALSE(UndoMenuEnabled());
        EXPECT_EQ(f->GetTitle(), caption);
    }
}

TEST_F(TConvertWindow, BrokenTagStopsTheRemovalWithItsOwnWarningAndLogLine)
{
    TfrmMain* f = StartWith("<b>a</b> 5 < 6");
    const wxString caption = f->GetTitle();
    TSeenBox seen;
    wxTEST_DIALOG(f->RunCommand(cmdToolsRemoveAllTags), Box(wxID_OK, seen));
    EXPECT_EQ(seen.text, kRemoveTagsBrokenTagWarning);
    EXPECT_EQ(seen.caption, "Warning");
    // The two good tags are gone and the text from the broken one on is kept, so the page is left
    // partly changed.
    EXPECT_EQ(Text(), "a 5 < 6");
    EXPECT_NE(Log().find(std::string(" - ") + kRemoveTagsBrokenTagLog + "\r\r\n"), std::string::npos) << Log();
    EXPECT_EQ(f->GetTitle(), caption);
    // The removal stays a change, and Undo is left as it was.
    EXPECT_TRUE(Modified());
    // This differs from a removal that reaches the end, which restores the flag and turns the Undo
    // menu off.
    EXPECT_TRUE(UndoMenuEnabled());
}

TEST_F(TConvertWindow, RemoveEmptySpacesAsksFirstAndJoinsOnlyTheSelectedLines)
{
    // Each line has one letter and a CR LF except the last, so bytes 0 to 7 cover "a", "b" and "c"
    // without the break behind the "c".
    const std::string doc = "a\r\nb\r\nc\r\nd";
    {
        SCOPED_TRACE("nothing selected");
        TfrmMain* f = StartWith(doc);
        TSeenBox seen;
        wxTEST_DIALOG(f->RunCommand(cmdToolsRemoveEmptySpaces), Box(wxID_OK, seen));
        EXPECT_EQ(seen.text, kJoinNoSelectionMessage);
        EXPECT_EQ(seen.caption, "Information");
        EXPECT_EQ(Text(), doc);
        EXPECT_FALSE(Modified());
        EXPECT_TRUE(UndoMenuEnabled());
    }
    {
        SCOPED_TRACE("answered No");
        TfrmMain* f = StartWith(doc);
        f->Body()->SelectRange(0, 7);
        TSeenBox seen;
        wxTEST_DIALOG(f->RunCommand(cmdToolsRemoveEmptySpaces), Box(wxID_NO, seen));
        EXPECT_EQ(seen.text, kJoinQuestion);
        EXPECT_TRUE(seen.style & wxYES_NO);
        EXPECT_EQ(Text(), doc);
        EXPECT_FALSE(Modified());
        // The selection is still there after No, so the user can go on with it.
        EXPECT_EQ(f->Body()->SelStart(), 0);
        EXPECT_EQ(f->Body()->SelLength(), 7);
        EXPECT_TRUE(UndoMenuEnabled());
    }
    {
        SCOPED_TRACE("answered Yes with Ctrl+J");
        TfrmMain* f = StartWith(doc);
        f->Body()->SelectRange(0, 7); // a, b and c without the break after c
        auto press = [this] { Press('j', wxMOD_CONTROL); };
        wxTEST_DIALOG(press(), Box(wxID_YES));
        // The selected breaks become single blanks, and the one behind the "c", outside the
        // selection, stays.
        EXPECT_EQ(Text(), "a b c\r\nd");
        EXPECT_EQ(Caret(), 0);
        EXPECT_EQ(f->Body()->SelLength(), 0);
        EXPECT_TRUE(Modified());
        EXPECT_FALSE(UndoMenuEnabled());
    }
}

TEST_F(TConvertWindow, ListConversionTurnsTheSelectedLinesIntoItems)
{
    const std::string doc = "one\r\ntwo\r\nthree\r\nafter";
    struct Case {
        const char* name;
        int command;
        bool lowerCaseTags;
        long selLength;
        std::string after;
    };
    // The lines start at 0, 5, 10 and 17. The line in which the selection ends is not converted,
    // even when it is selected up to its last letter: a length of 17 ends at the start of "after"
    // and takes three lines, while 15 ends behind "three" and takes only two.
    const std::vector<Case> cases = {
        {"three whole lines", cmdConvertToUnorderedList, true, 17,
         "<ul>\r\n  <li>one</li>\r\n  <li>two</li>\r\n  <li>three</li>\r\n</ul>\r\nafter"},
        {"ending after three", cmdConvertToUnorderedList, true, 15,
         "<ul>\r\n  <li>one</li>\r\n  <li>two</li>\r\n</ul>\r\nthree\r\nafter"},
        {"upper tag case", cmdConvertToOrderedList, false, 17,
         "<OL>\r\n  <LI>one</LI>\r\n  <LI>two</LI>\r\n  <LI>three</LI>\r\n</OL>\r\nafter"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TfrmMain* f = StartWith(doc);
        // The setting has to be made before the command runs, as it decides the case of the list
        // tags put in.
        f->Prefs().lowerCaseTags = c.lowerCaseTags;
        f->Body()->SelectRange(0, c.selLength);
        NO_DIALOG(f->RunCommand(c.command));
        EXPECT_EQ(Text(), c.after);
        // The caret goes to the start of the line that held the selection end.
        const std::string endLine = c.selLength == 17 ? "after" : "three";
        EXPECT_EQ(Caret(), static_cast<long>(c.after.find(endLine)));
        EXPECT_EQ(f->Body()->SelLength(), 0);
        EXPECT_TRUE(Modified());
        EXPECT_FALSE(UndoMenuEnabled());
    }
}

TEST_F(TConvertWindow, ListConversionNeedsASelectionAndColoursItsTags)
{
    {
        SCOPED_TRACE("nothing selected");
        TfrmMain* f = StartWith("one\r\ntwo");
        TSeenBox seen;
        wxTEST_DIALOG(f->RunCommand(cmdConvertToOrderedList), Box(wxID_OK, seen));
        EXPECT_EQ(seen.text, kListNoSelectionMessage);
        EXPECT_EQ(seen.caption, "Information");
        EXPECT_EQ(Text(), "one\r\ntwo");
        EXPECT_FALSE(Modified());
    }
    {
        SCOPED_TRACE("Ctrl+Alt+U with colouring on");
        TfrmMain* f = StartColouredFile("one\r\ntwo\r\n");
        // Ten bytes are both lines with their breaks, so the end lies on the empty last line and
        // both become items.
        f->Body()->SelectRange(0, 10);
        NO_DIALOG(Press('u', wxMOD_CONTROL | wxMOD_ALT));
        EXPECT_EQ(Text(), "<ul>\r\n  <li>one</li>\r\n  <li>two</li>\r\n</ul>\r\n");
        // Only the new tags are coloured. The four dots before an item are the CR LF and the two
        // blanks of its indent.
        EXPECT_EQ(ColouredMask(), "<ul>....<li>...</li>....<li>...</li>..</ul>..");
    }
}

// A conversion with changes on many lines is put in as separate stretches,
// still one undo step: Undo and Redo (by call and by the editor's own key)
// give the exact texts back, and a key typed after undoing it leaves a
// history of that key alone. The window keeps the step's stretches until
// then and lets them go once the step can no longer be redone.
TEST_F(TConvertWindow, AConversionOfManyLinesUndoesAndRedoesExactly)
{
    std::string text;
    for (int i = 0; i < 40; ++i)
        text += "<p class=\"x\">Caf\xC3\xA9 " + std::to_string(i) +
                " and some words to keep lines apart, enough of them for the changes to be kept apart too</p>\r\n";
    // The two bytes of the letter are added to reach the place behind it, where the last change
    // put back by Undo ends.
    const long afterLastAccent = static_cast<long>(text.rfind("\xC3\xA9") + 2);
    // The expected texts come from the conversion functions themselves. The test therefore does
    // not repeat their rules, but checks that the window puts exactly their result into the editor
    // and can take it back.
    const struct {
        int command;
        std::string converted;
        long caretAfterUndo; // -1: not checked
    } cases[] = {
        {cmdConvertSpecialToHtml, CharsToEntities(text), afterLastAccent},
        {cmdConvertUpperCase, ConvertAllCase(text, true).text, -1},
        {cmdToolsRemoveAllTags, RemoveAllTags(text).text, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command);
        TfrmMain* f = StartWith(text);
        TBody* body = f->Body();
        NO_DIALOG(f->RunCommand(c.command));
        EXPECT_EQ(Text(), c.converted);
        // Something has to be kept for a step made of separate stretches, but less than half of
        // the text, so a copy of the whole page does not pass.
        EXPECT_GT(body->KeptStepBytes(), 0u);
        EXPECT_LT(body->KeptStepBytes(), text.size() / 2) << "the changes, not the text";
        body->Undo();
        EXPECT_EQ(Text(), text);
        if (c.caretAfterUndo >= 0) {
            EXPECT_EQ(Caret(), c.caretAfterUndo) << "after the last stretch undone";
        }
        // If each stretch were an undo step of its own, more steps would still be waiting here.
        EXPECT_FALSE(body->CanUndo()) << "one step";
        body->Redo();
        EXPECT_EQ(Text(), c.converted);
        body->Undo();
        // The key goes through the editor's own handling and not through the Redo call used above,
        // so both ways must give the same text.
        Press('z', wxMOD_CONTROL | wxMOD_SHIFT);
        EXPECT_EQ(Text(), c.converted) << "the editor's Redo key";
        body->Undo();
        EXPECT_EQ(Text(), text);
        body->SetSelStart(0);
        // The conversion has just been undone, so typing now ends the chance to redo it. From here
        // on the kept stretches serve no purpose, and their size has to be 0.
        Press('q', 0);
        EXPECT_EQ(Text(), "q" + text);
        EXPECT_FALSE(body->CanRedo());
        EXPECT_EQ(body->KeptStepBytes(), 0u) << "let go once it cannot be redone";
        // The one step left is the typed key; after it is undone the history must be empty, with
        // nothing of the conversion behind it.
        body->Undo();
        EXPECT_EQ(Text(), text);
        EXPECT_FALSE(body->CanUndo());
        body->ClearModifiedFlag();
    }
}
