// The writing help through the real main window, with real keys: the
// completion list, the end tag that "</" completes, the tag case, the
// matching tag and its jump, line numbers, folding, full colouring and the
// options page that holds their settings.
#include "WindowFixture.h"

#include <string>
#include <string_view>

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/menu.h>

#include "StrictDialogs.h"
#include "app/SettingsStore.h"
#include "app/TBody.h"
#include "app/TfrmOptions.h"
#include "editing/FullColoring.h"
#include "editing/TWritingHelp.h"
#include "editing/TWritingHelpPage.h"

namespace {

// Drives the main window by simulated keys and reads the result back from its body. Settings that
// a test changes are written with Set before StartWith or StartMain, so the window comes up with
// them. Type and Press both give the body the focus first, because the simulated keys go to
// whatever window has it.
class TWritingHelpWindow : public TWindowTest {
protected:
    static void Set(const TSettingKey& key, bool on)
    {
        TSettingsStore s;
        s.Write(key, on);
    }
    // Sends the text key by key and lets events run after each one, so that a list or an end tag
    // caused by one key is there before the next arrives. The longer wait at the end lets the last
    // key's effects settle before a test looks.
    void Type(const char* text)
    {
        frame_->Body()->SetFocus();
        Pump(10);
        for (const char* p = text; *p; ++p) {
            // The simulator presses the key that carries the character, without
            // Shift: capitals and these symbols need it on the test display's
            // keyboard ("<" has a key of its own there).
            const bool shifted =
                std::string_view(">&\"!?:_+()").find(*p) != std::string_view::npos || (*p >= 'A' && *p <= 'Z');
            // The cast keeps a byte above 127 from becoming a negative key code where char is
            // signed.
            sim_.Char(static_cast<unsigned char>(*p), shifted ? wxMOD_SHIFT : wxMOD_NONE);
            Pump(10);
        }
        Pump(30);
    }
    // For single keys that Type can't express: Tab, Enter, Escape, or a letter with Ctrl.
    void Press(int key, int modifiers = wxMOD_NONE)
    {
        frame_->Body()->SetFocus();
        Pump(10);
        sim_.Char(key, modifiers);
        Pump(40);
    }
    std::string Text() const { return frame_->Body()->TextUtf8(); }
    // Asks about the one character that starts at byte offset `pos`; a nonzero indicator value
    // means it is marked as part of a matching tag.
    bool Marked(long pos) const
    {
        return frame_->Body()->IndicatorValueAt(TWritingHelp::kMatchIndicator, static_cast<int>(pos)) != 0;
    }

    wxUIActionSimulator sim_;
};

} // namespace

TEST_F(TWritingHelpWindow, TabTakesTheElementTheListOffers)
{
    TfrmMain* f = StartWith("");
    Type("<tabl");
    EXPECT_TRUE(f->Body()->AutoCompActive());
    Press(WXK_TAB);
    EXPECT_EQ(Text(), "<table");
    EXPECT_FALSE(f->Body()->AutoCompActive());
    // Attributes of that element, then a fixed value, with Enter.
    Type(" bo");
    ASSERT_TRUE(f->Body()->AutoCompActive());
    Press(WXK_RETURN);
    EXPECT_EQ(Text(), "<table border");
    // The opening quote alone brings up the values, with no letter typed yet; "ce" then narrows
    // the open list to "center".
    Type(" align=\"");
    ASSERT_TRUE(f->Body()->AutoCompActive());
    Type("ce");
    Press(WXK_TAB);
    EXPECT_EQ(Text(), "<table border align=\"center");
    // Escape closes the list and leaves the text as typed.
    Type("\"><p>caf&eac");
    ASSERT_TRUE(f->Body()->AutoCompActive());
    Press(WXK_ESCAPE);
    EXPECT_FALSE(f->Body()->AutoCompActive());
    EXPECT_EQ(Text(), "<table border align=\"center\"><p>caf&eac");
    // Typing on offers the list again; Enter takes the entity with its ";".
    Type("u");
    ASSERT_TRUE(f->Body()->AutoCompActive());
    Press(WXK_RETURN);
    Type(" &Eac");
    Press(WXK_TAB); // entities keep their case
    EXPECT_EQ(Text(), "<table border align=\"center\"><p>caf&eacute; &Eacute;");
}

TEST_F(TWritingHelpWindow, EndTagClosesTheInnermostOpenElement)
{
    StartWith("");
    // The "/" triggers the completion: the name and the ">" are added behind it. The caret has to
    // end up after that ">", or the next "</" would land inside the finished tag.
    Type("<table><tr><td>x</");
    EXPECT_EQ(Text(), "<table><tr><td>x</td>");
    Type("</");
    EXPECT_EQ(Text(), "<table><tr><td>x</td></tr>");
    EXPECT_EQ(frame_->Body()->SelStart(), frame_->Body()->GetLength());
    // A void element is never closed.
    Type("<br></");
    EXPECT_EQ(Text(), "<table><tr><td>x</td></tr><br></table>");
}

TEST_F(TWritingHelpWindow, UpperCaseSettingGivesUpperCaseNames)
{
    Set(QuilletSettings::kUserLowerCase, false);
    StartWith("");
    Type("<tabl");
    Press(WXK_TAB);
    EXPECT_EQ(Text(), "<TABLE");
    // The ">" first ends the completed "<TABLE". The td is typed in lower case, yet its end tag
    // comes out as "</TD>": the setting decides the case, not the start tag.
    Type("><tr><td>x</");
    EXPECT_EQ(Text(), "<TABLE><tr><td>x</TD>");
}

TEST_F(TWritingHelpWindow, SwitchedOffNothingIsOfferedOrClosed)
{
    // Completion and closing have a setting each, so both must be off for the typed text to stay
    // exactly as it is.
    Set(QuilletSettings::kUserCompletion, false);
    Set(QuilletSettings::kUserCloseTags, false);
    TfrmMain* f = StartWith("");
    Type("<tabl");
    EXPECT_FALSE(f->Body()->AutoCompActive());
    Type("e><td>x</");
    EXPECT_EQ(Text(), "<table><td>x</");
}

TEST_F(TWritingHelpWindow, StartTagGetsItsEndTagWhenChosen)
{
    Set(QuilletSettings::kUserCloseStartTags, true);
    StartWith("");
    Type("<div>");
    EXPECT_EQ(Text(), "<div></div>");
    // Offset 5 is the length of "<div>": the caret stays between the two tags, so what is typed
    // next becomes the element's content.
    EXPECT_EQ(frame_->Body()->SelStart(), 5);
    Type("<br><img src=x>");
    EXPECT_EQ(Text(), "<div><br><img src=x></div>");
}

TEST_F(TWritingHelpWindow, MatchingTagIsMarkedAndTheCommandJumpsToIt)
{
    TfrmMain* f = StartWith("<div><p>x</p>\r\n</div>");
    f->Body()->SetFocus();
    // Offsets in this text: "<div>" covers 0 to 4, "<p>" starts at 5, the line break is at 13 and
    // 14, and "</div>" covers 15 to 20. The caret at 2 is inside the start tag, so both div tags
    // are marked from first to last character.
    f->Body()->SetSelStart(2);
    Pump(50);
    EXPECT_TRUE(Marked(0));
    EXPECT_TRUE(Marked(4));
    EXPECT_FALSE(Marked(5));
    EXPECT_TRUE(Marked(15));
    EXPECT_TRUE(Marked(20));
    // The jump goes to the "<" of the partner. A caret at the "<" counts as in the tag, which is
    // why a second jump from 15 leads back to 0.
    Press('M', wxMOD_CONTROL);
    EXPECT_EQ(f->Body()->SelStart(), 15);
    Press('M', wxMOD_CONTROL);
    EXPECT_EQ(f->Body()->SelStart(), 0);
    EXPECT_FALSE(f->Body()->IsModifiedFlag()); // marks are no change
    // Into the text: the marks go.
    f->Body()->SetSelStart(8);
    Pump(50);
    EXPECT_FALSE(Marked(0));
    EXPECT_FALSE(Marked(15));
}

TEST_F(TWritingHelpWindow, UnbalancedTagMarksNothingAndTheJumpStays)
{
    // The div has no end tag, so there is no partner to mark or to jump to.
    TfrmMain* f = StartWith("<div><p>x</p>");
    f->Body()->SetFocus();
    f->Body()->SetSelStart(2);
    Pump(50);
    EXPECT_FALSE(Marked(0));
    Press('M', wxMOD_CONTROL);
    EXPECT_EQ(f->Body()->SelStart(), 2);
}

TEST_F(TWritingHelpWindow, LineNumbersAreStoredAndComeBack)
{
    TfrmMain* f = StartWith("a\r\nb\r\nc");
    // A width of 0 means the margin is hidden. The menu item's check mark has to follow the width
    // at each step.
    EXPECT_EQ(f->Body()->GetMarginWidth(TWritingHelp::kLineNumberMargin), 0);
    EXPECT_FALSE(f->MenuItem(cmdViewLineNumbers)->IsChecked());
    f->RunCommand(cmdViewLineNumbers);
    EXPECT_GT(f->Body()->GetMarginWidth(TWritingHelp::kLineNumberMargin), 0);
    EXPECT_TRUE(f->MenuItem(cmdViewLineNumbers)->IsChecked());
    {
        TSettingsStore s;
        EXPECT_TRUE(s.ReadBool(QuilletSettings::kUserLineNumbers));
    }
    // The second window can know the choice only from the stored setting. `f` must be taken anew,
    // as it pointed to the window just closed.
    CloseMain();
    f = StartWith("x");
    EXPECT_GT(f->Body()->GetMarginWidth(TWritingHelp::kLineNumberMargin), 0);
    EXPECT_TRUE(f->MenuItem(cmdViewLineNumbers)->IsChecked());
    f->RunCommand(cmdViewLineNumbers);
    EXPECT_EQ(f->Body()->GetMarginWidth(TWritingHelp::kLineNumberMargin), 0);
    TSettingsStore s;
    EXPECT_FALSE(s.ReadBool(QuilletSettings::kUserLineNumbers));
}

TEST_F(TWritingHelpWindow, FoldingAnElementHidesItsLines)
{
    Set(QuilletSettings::kUserFolding, true);
    WriteFile(InRoot("list.html"), "<ul>\r\n<li>a</li>\r\n<li>b</li>\r\n</ul>\r\nafter");
    TfrmMain* f = StartMain({InRoot("list.html")});
    TBody* b = f->Body();
    Pump(50);
    EXPECT_GT(b->GetMarginWidth(TWritingHelp::kFoldMargin), 0);
    EXPECT_TRUE(b->GetFoldLevel(0) & wxSTC_FOLDLEVELHEADERFLAG);
    EXPECT_FALSE(b->GetFoldLevel(1) & wxSTC_FOLDLEVELHEADERFLAG);
    // A real click on the fold margin beside the first line.
    const int x = b->GetMarginWidth(0) + b->GetMarginWidth(1) + b->GetMarginWidth(2) / 2;
    const int y = b->PointFromPosition(0).y + b->TextHeight(0) / 2;
    sim_.MouseMove(b->ClientToScreen(wxPoint(x, y)));
    Pump(20);
    sim_.MouseClick();
    Pump(60);
    EXPECT_FALSE(b->GetLineVisible(1));
    EXPECT_FALSE(b->GetLineVisible(2));
    EXPECT_TRUE(b->GetLineVisible(4));
    // A new element typed above: the levels follow.
    b->SetSelStart(0);
    Type("<div>\r");
    Pump(50);
    EXPECT_TRUE(b->GetFoldLevel(0) & wxSTC_FOLDLEVELHEADERFLAG);
    EXPECT_EQ(b->GetFoldLevel(1), (wxSTC_FOLDLEVELBASE + 1) | wxSTC_FOLDLEVELHEADERFLAG);
    EXPECT_FALSE(b->GetLineVisible(2)); // the list moved down a line, still folded
    EXPECT_TRUE(b->GetLineVisible(5));
}

TEST_F(TWritingHelpWindow, FullColouringGivesEachPartItsStyle)
{
    Set(QuilletSettings::kUserFullColor, true);
    const std::string page = "<!DOCTYPE html>\r\n<p class=\"x\">caf&eacute; <!-- note -->\r\n"
                             "<script>var a = 1;</script><style>p { color: red }</style>";
    TfrmMain* f = StartColouredFile(page);
    TBody* b = f->Body();
    Pump(100);
    // Styling is normally done as far as it is needed for display; this forces it from the start
    // to the end (-1), so that each offset asked for below has its style.
    b->Colourise(0, -1);
    // Looks at the first place where `what` occurs, so the search text must be chosen to hit the
    // intended part. If it isn't found, -1 comes back, which matches no style. The page is plain
    // ASCII, so string offsets are also editor positions.
    auto styleOf = [&](const char* what, int offset = 0) {
        const std::size_t at = page.find(what);
        return at == std::string::npos ? -1 : b->GetStyleAt(static_cast<int>(at) + offset);
    };
    EXPECT_EQ(b->GetLexer(), wxSTC_LEX_HTML);
    EXPECT_EQ(styleOf("DOCTYPE"), wxSTC_H_SGML_COMMAND);
    EXPECT_EQ(styleOf("p class"), wxSTC_H_TAG);
    EXPECT_EQ(styleOf("class"), wxSTC_H_ATTRIBUTE);
    EXPECT_EQ(styleOf("\"x\""), wxSTC_H_DOUBLESTRING);
    EXPECT_EQ(styleOf("&eacute;"), wxSTC_H_ENTITY);
    EXPECT_EQ(styleOf("note"), wxSTC_H_COMMENT);
    EXPECT_EQ(styleOf("caf"), wxSTC_H_DEFAULT);
    EXPECT_EQ(styleOf("var"), wxSTC_HJ_KEYWORD);
    // Style sheet content is recognised by an indicator laid over the text, not by a style number;
    // script content must not carry it.
    const int css = static_cast<int>(page.find("color"));
    EXPECT_NE(b->IndicatorValueAt(kCssIndicator, css), 0);
    EXPECT_EQ(b->IndicatorValueAt(kCssIndicator, static_cast<int>(page.find("var"))), 0);
    // The page stays white, and the element names keep the syntax colour.
    EXPECT_EQ(b->StyleGetBackground(wxSTC_H_ATTRIBUTE), *wxWHITE);
    EXPECT_EQ(b->StyleGetForeground(wxSTC_H_TAG), b->StyleGetForeground(TBody::kStyleSyntax));
    EXPECT_FALSE(b->IsModifiedFlag());
    // Colouring off: plain text again, the program's own styling back.
    f->RunCommand(cmdViewColorize);
    EXPECT_EQ(b->GetLexer(), wxSTC_LEX_CONTAINER);
    EXPECT_EQ(styleOf("class"), TBody::kStylePlain);
    f->RunCommand(cmdViewColorize);
    EXPECT_EQ(b->GetLexer(), wxSTC_LEX_HTML);
}

TEST_F(TWritingHelpWindow, OptionsPageStoresEverySetting)
{
    TfrmMain* f = StartMain();
    // The lambda runs in place of the dialog's modal loop. Its first checks pin down the defaults;
    // then each box is inverted, so a setting that failed to be stored would still read as its
    // default afterwards.
    wxTEST_DIALOG(f->RunCommand(cmdToolsOptions), TAnswer<TfrmOptions>([](TfrmOptions* d) {
                      TWritingHelpPage* p = d->pgWritingHelp;
                      EXPECT_TRUE(p->chkCompletion->GetValue());
                      EXPECT_TRUE(p->chkCloseTags->GetValue());
                      EXPECT_FALSE(p->chkCloseStartTags->GetValue());
                      EXPECT_TRUE(p->chkMatchTags->GetValue());
                      EXPECT_FALSE(p->chkLineNumbers->GetValue());
                      EXPECT_FALSE(p->chkFolding->GetValue());
                      EXPECT_FALSE(p->chkFullColor->GetValue());
                      for (wxCheckBox* c : {p->chkCompletion, p->chkCloseTags, p->chkCloseStartTags, p->chkMatchTags,
                                            p->chkLineNumbers, p->chkFolding, p->chkFullColor})
                          c->SetValue(!c->GetValue());
                      d->Show();
                      // Returning wxID_OK merely ends the modal call. The button event is sent to
                      // the OK button itself so that the dialog's own OK handling runs.
                      wxCommandEvent ev(wxEVT_BUTTON, wxID_OK);
                      ev.SetEventObject(d->btnOK);
                      d->btnOK->GetEventHandler()->ProcessEvent(ev);
                      return wxID_OK;
                  }));
    // Reads through a store of its own, so the values checked are those the dialog wrote.
    TSettingsStore s;
    using namespace QuilletSettings;
    EXPECT_FALSE(s.ReadBool(kUserCompletion));
    EXPECT_FALSE(s.ReadBool(kUserCloseTags));
    EXPECT_TRUE(s.ReadBool(kUserCloseStartTags));
    EXPECT_FALSE(s.ReadBool(kUserMatchTags));
    EXPECT_TRUE(s.ReadBool(kUserLineNumbers));
    EXPECT_TRUE(s.ReadBool(kUserFolding));
    EXPECT_TRUE(s.ReadBool(kUserFullColor));
    // Applied at once: the margins show.
    EXPECT_GT(f->Body()->GetMarginWidth(TWritingHelp::kLineNumberMargin), 0);
    EXPECT_GT(f->Body()->GetMarginWidth(TWritingHelp::kFoldMargin), 0);
    EXPECT_TRUE(f->MenuItem(cmdViewLineNumbers)->IsChecked());
}
