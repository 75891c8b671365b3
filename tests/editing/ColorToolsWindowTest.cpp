// The colour tools through the real main window: the colour bar, the colour
// finder from the Tools menu and from a right click on a colour value.
#include "StrictDialogs.h"
#include "WindowFixture.h"

#include <string>

#include <wx/clipbrd.h>
#include <wx/dataobj.h>
#include <wx/menu.h>
#include <wx/msgdlg.h>
#include <wx/scrolbar.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "app/SettingsStore.h"
#include "app/TBody.h"
#include "app/WxText.h"
#include "dialogs/TColorGrid.h"
#include "editing/TfrmHex.h"

namespace {

// Adds shortcuts that hand events straight to the controls, so that most tests depend neither on
// the mouse pointer nor on screen positions.
class TColorToolsWindow : public TWindowTest {
protected:
    void ClickCell(int index)
    {
        wxWindow* grid = frame_->ToolButton(cmdToolColorGrid);
        // A failure here leaves this helper but not the calling test, which goes on without a
        // click.
        ASSERT_NE(grid, nullptr);
        wxCommandEvent click(EVT_COLORGRID_CLICK, cmdToolColorGrid);
        // The cell number travels as the integer of the command event.
        click.SetInt(index);
        click.SetEventObject(grid);
        grid->ProcessWindowEvent(click);
        Pump(10);
    }
    void RightClick(wxWindow* w)
    {
        wxMouseEvent down(wxEVT_RIGHT_DOWN);
        down.SetEventObject(w);
        // Goes through the event handler chain of the window, so a handler pushed onto it sees the
        // event as well.
        w->GetEventHandler()->ProcessEvent(down);
        Pump(20);
    }
    std::string Text() const { return frame_->Body()->TextUtf8(); }
};

// Compares the dialog's bars with its code field, since a change on one side has to show up on the
// other. The code is compared as text, so its letter case matters.
void ExpectBars(TfrmHex* d, int r, int g, int b, const std::string& code)
{
    EXPECT_EQ(d->scrRed->GetThumbPosition(), r);
    EXPECT_EQ(d->scrGreen->GetThumbPosition(), g);
    EXPECT_EQ(d->scrBlue->GetThumbPosition(), b);
    EXPECT_EQ(Utf8(d->lblRed->GetLabel()), std::to_string(r));
    EXPECT_EQ(Utf8(d->lblBlue->GetLabel()), std::to_string(b));
    EXPECT_EQ(Utf8(d->txtColor->GetValue()), code);
}

} // namespace

TEST_F(TColorToolsWindow, ColourBarInBothTagCasesWithColouringOn)
{
    TfrmMain* f = StartColouredFile("<body bgcolor=\"\">");
    ASSERT_TRUE(f->IsCommandEnabled(cmdToolColorGrid));
    TBody* b = f->Body();
    // Position 15 lies between the two quotes of the empty value.
    b->SelectRange(15, 0);
    ClickCell(9);
    EXPECT_EQ(Text(), "<body bgcolor=\"#ff0000\">");
    // The insertion point 15 plus seven inserted characters, the number sign included.
    EXPECT_EQ(b->SelStart(), 22);
    EXPECT_EQ(b->SelLength(), 0);
    // The digits take the syntax colour, the "#" keeps its own.
    EXPECT_EQ(ColouredMask().substr(15, 7), ".ff0000");
    // A single undo must take back the whole insertion, colouring included, or the text would not
    // be the original again.
    b->Undo();
    EXPECT_EQ(Text(), "<body bgcolor=\"\">");

    // After a "#" no second one; upper case while the tag case is upper.
    f->Prefs().lowerCaseTags = false;
    b->SelectRange(15, 0);
    b->ReplaceSelUtf8("#");
    ClickCell(7);
    EXPECT_EQ(Text(), "<body bgcolor=\"#C0C0C0\">");
    EXPECT_EQ(ColouredMask().substr(15, 7), ".C0C0C0");
    EXPECT_EQ(b->SelStart(), 22);
}

TEST_F(TColorToolsWindow, FinderReopensWhereItWasClosedWithItsLastColour)
{
    TfrmMain* f = StartWith("x");
    const wxRect main = f->GetRect();
    // The answer runs while the dialog is open inside RunCommand, so capturing the locals by
    // reference is fine here.
    wxTEST_DIALOG(f->RunCommand(cmdToolsColorFinder), TAnswer<TfrmHex>([&](TfrmHex* d) {
                      EXPECT_EQ(Utf8(d->GetTitle()), "Color Finder");
                      // The top left corner of the finder starts at the middle of the main window
                      // as long as no position has been stored.
                      EXPECT_EQ(d->GetPosition(), wxPoint(main.x + main.width / 2, main.y + main.height / 2));
                      ExpectBars(d, 0, 0, 0, "000000");
                      d->SetBar(d->scrRed, 245);
                      d->SetBar(d->scrGreen, 250);
                      d->SetBar(d->scrBlue, 255);
                      d->btnLighterClick();
                      // Each bar is clamped on its own: 245 rises by 7 to 252, while 250 and 255
                      // both end at 255.
                      ExpectBars(d, 252, 255, 255, "fcffff");
                      d->SetBar(d->scrRed, 3);
                      d->SetBar(d->scrGreen, 7);
                      d->SetBar(d->scrBlue, 100);
                      d->btnDarkerClick();
                      // Red 3 and green 7 reach 0, and blue falls from 100 to 93, which is 5d in
                      // hex.
                      ExpectBars(d, 0, 0, 93, "00005d");
                      d->btnLittleLighterClick();
                      ExpectBars(d, 1, 1, 94, "01015e");
                      // Moves the window away from its default place, so that the stored position
                      // can be told from a computed one.
                      d->Move(40, 30);
                      return wxID_CANCEL;
                  }));
    TSettingsStore s;
    // The fallback of -1 differs from the expected value, so a missing entry would fail. Position
    // and bars are stored although the dialog was cancelled.
    EXPECT_EQ(s.ReadInteger("hexwin", "left", -1), 40);
    EXPECT_EQ(s.ReadInteger("hexwin", "bluepos", -1), 94);
    EXPECT_EQ(Text(), "x");

    // Upper tag case: the code field shows capitals.
    f->Prefs().lowerCaseTags = false;
    wxTEST_DIALOG(f->RunCommand(cmdToolsColorFinder), TAnswer<TfrmHex>([&](TfrmHex* d) {
                      EXPECT_EQ(d->GetPosition(), wxPoint(40, 30));
                      ExpectBars(d, 1, 1, 94, "01015E");
                      // Letters typed into the code field take the tag case.
                      d->txtColor->ChangeValue("");
                      d->txtColor->WriteText("c0ffee");
                      EXPECT_EQ(Utf8(d->txtColor->GetValue()), "C0FFEE");
                      return wxID_CANCEL;
                  }));
}

TEST_F(TColorToolsWindow, FinderInsertCopyAndAnInvalidCode)
{
    TfrmMain* f = StartWith("color=\"#\"");
    TBody* b = f->Body();
    // Position 8 is right behind the number sign, so the inserted code must not bring another one.
    b->SelectRange(8, 0);
    // Two dialogs are expected, nested: the warning about the bad code appears while the answer
    // for the finder is still running, which is why its answer comes second.
    wxTEST_DIALOG(f->RunCommand(cmdToolsColorFinder), TAnswer<TfrmHex>([&](TfrmHex* d) {
                      // Enter in the code field reads it into the bars.
                      d->txtColor->ChangeValue("zz12");
                      wxCommandEvent enter(wxEVT_TEXT_ENTER, d->txtColor->GetId());
                      enter.SetEventObject(d->txtColor);
                      d->txtColor->ProcessWindowEvent(enter);
                      // A rejected code leaves the bars where they were and the typed text in the
                      // field.
                      ExpectBars(d, 0, 0, 0, "zz12");
                      d->txtColor->ChangeValue("a0B1c");
                      EXPECT_TRUE(d->SetBarsFromHex());
                      // Five digits leave the single c for blue, so its bar is 0x0c, and the field
                      // is rewritten in full as a0b10c.
                      ExpectBars(d, 0xa0, 0xb1, 0x0c, "a0b10c");
                      d->btnInsertClick();
                      return wxID_OK;
                  }),
                  TAnswer<wxMessageDialog>([](wxMessageDialog* m) {
                      EXPECT_EQ(Utf8(m->GetMessage()), "\"zz12\" is not a valid colour code");
                      return wxID_OK;
                  }));
    EXPECT_EQ(Text(), "color=\"#a0b10c\"");
    EXPECT_EQ(b->SelStart(), 14);

    wxTEST_DIALOG(f->RunCommand(cmdToolsColorFinder), TAnswer<TfrmHex>([&](TfrmHex* d) {
                      // Copying puts the bare code on the clipboard, without a number sign, and
                      // leaves the document as it was.
                      d->btnCopyClick();
                      return wxID_OK;
                  }));
    EXPECT_EQ(Text(), "color=\"#a0b10c\"");
    // The clipboard has to be open for GetData and is closed again before the comparison, so that
    // it is not held any longer than needed.
    ASSERT_TRUE(wxTheClipboard->Open());
    wxTextDataObject data;
    EXPECT_TRUE(wxTheClipboard->GetData(data));
    wxTheClipboard->Close();
    EXPECT_EQ(Utf8(data.GetText()), "a0b10c");
}

TEST_F(TColorToolsWindow, RightClickOnABgcolorValueThenInsert)
{
    TfrmMain* f = StartColouredFile("<body bgcolor=\"#123456\">");
    TBody* b = f->Body();
    // Selects the six digits without the number sign; the closing quote directly after them is
    // what lets the finder open.
    b->SelectRange(16, 6);
    wxTEST_DIALOG(RightClick(b), TAnswer<TfrmHex>([&](TfrmHex* d) {
                      ExpectBars(d, 0x12, 0x34, 0x56, "123456");
                      // Changing just the red bar shows that green and blue were taken over from
                      // the selection.
                      d->SetBar(d->scrRed, 255);
                      d->btnInsertClick();
                      return wxID_OK;
                  }));
    EXPECT_EQ(Text(), "<body bgcolor=\"#ff3456\">");
    // The mask equals the whole text because the document is one single tag, and the replaced
    // digits keep the syntax colour like the rest of it.
    EXPECT_EQ(ColouredMask(), "<body bgcolor=\"#ff3456\">");
    EXPECT_EQ(b->SelStart(), 22);
}

TEST_F(TColorToolsWindow, RightClickOpensNothingElsewhere)
{
    TfrmMain* f = StartWith("<font color=\"#12345\" x=\"123456 \">");
    TBody* b = f->Body();
    b->SelectRange(15, 5); // five characters
    NO_DIALOG(RightClick(b));
    b->SelectRange(24, 6); // six, followed by a blank
    NO_DIALOG(RightClick(b));
    b->SelectRange(13, 6); // "#12345" is followed by a quote but holds no code
    std::string message;
    // The selection passes the test for six characters before a quote, so the click is acted upon;
    // reading the value then fails and the warning appears.
    wxTEST_DIALOG(RightClick(b), TAnswer<wxMessageDialog>([&](wxMessageDialog* m) {
                      message = Utf8(m->GetMessage());
                      return wxID_OK;
                  }));
    EXPECT_EQ(message, "\"#12345\" is not a valid colour code");
    EXPECT_EQ(Text(), "<font color=\"#12345\" x=\"123456 \">");
}

TEST_F(TColorToolsWindow, RealMouseClicksOnTheBarAndTheText)
{
    TfrmMain* f = StartWith("<p bgcolor=\"\">");
    TBody* b = f->Body();
    b->SelectRange(12, 0);
    // The cast gives access to CellRect, which is needed to aim the pointer at one cell.
    auto* grid = dynamic_cast<TColorGrid*>(f->ToolButton(cmdToolColorGrid));
    ASSERT_NE(grid, nullptr);
    wxUIActionSimulator sim;
    // A popup menu that opens is counted and closed with Escape, so that the
    // test goes on whatever the program shows.
    int popups = 0;
    f->Bind(wxEVT_MENU_OPEN, [&](wxMenuEvent& event) {
        // Lets the program's own handlers for the event run as well.
        event.Skip();
        if (!event.IsPopup()) return;
        ++popups;
        // Delayed, because the menu is only just opening when this event arrives; the Escape key
        // has to come once it is shown and can receive it.
        f->CallAfter([&sim] {
            wxMilliSleep(100);
            sim.Char(WXK_ESCAPE);
        });
    });
    // The simulator works in screen coordinates, hence the conversion. The small offset puts the
    // pointer inside cell 12, the blue one, instead of on its corner.
    sim.MouseMove(grid->ClientToScreen(grid->CellRect(12).GetPosition() + wxPoint(3, 3)));
    Pump(30);
    sim.MouseClick();
    Pump(60);
    EXPECT_EQ(Text(), "<p bgcolor=\"#0000ff\">");

    // A right click on the bar opens the finder.
    wxTEST_DIALOG(
        {
            sim.MouseClick(wxMOUSE_BTN_RIGHT);
            Pump(100);
        },
        wxExpectDismissableModal<TfrmHex>(wxID_CANCEL));

    // A right click on the selected digits opens it on them, and no popup menu.
    b->SelectRange(13, 6);
    Pump(20);
    // Position 15 is within the selected range 13 to 19, so the click lands on the selected
    // digits.
    sim.MouseMove(b->ClientToScreen(b->PointFromPosition(15) + wxPoint(2, 4)));
    Pump(30);
    wxTEST_DIALOG(
        {
            sim.MouseClick(wxMOUSE_BTN_RIGHT);
            Pump(100);
        },
        TAnswer<TfrmHex>([&](TfrmHex* d) {
            EXPECT_EQ(Utf8(d->txtColor->GetValue()), "0000ff");
            return wxID_CANCEL;
        }));
    Pump(100);
    // Checked after more waiting, so that a menu opening late would still be counted.
    EXPECT_EQ(popups, 0);
    EXPECT_EQ(Text(), "<p bgcolor=\"#0000ff\">");

    // Elsewhere in the text a right click opens the popup menu as always.
    b->SelectRange(1, 1);
    Pump(20);
    sim.MouseMove(b->ClientToScreen(b->PointFromPosition(1) + wxPoint(2, 4)));
    Pump(30);
    NO_DIALOG({
        sim.MouseClick(wxMOUSE_BTN_RIGHT);
        Pump(300);
    });
    // The counter goes from 0 to 1, which also proves that the binding above does notice popup
    // menus.
    EXPECT_EQ(popups, 1);
    EXPECT_EQ(Text(), "<p bgcolor=\"#0000ff\">");
}
