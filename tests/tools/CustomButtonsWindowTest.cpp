// The custom buttons through the real main window: the buttons and their
// menu items, the Shift-held state from real keys, the hidden closing-tag
// shortcuts, the Custom menu's captions and the customisation dialog.
#include "StrictDialogs.h"
#include "WindowFixture.h"

#include <string>

#include <wx/button.h>
#include <wx/menu.h>
#include <wx/textctrl.h>

#include "app/core/CommandTable.h"
#include "app/SettingsStore.h"
#include "app/TBody.h"
#include "app/WxText.h"
#include "tools/core/CustomButtons.h"
#include "tools/TfrmCustom.h"

namespace {

// Reaches the buttons in two ways. Click and RightClick hand an event straight to the button,
// which needs no visible toolbar; sim_ produces real keys and mouse input, which depend on focus
// and on the pointer's place. Each helper pumps the event loop afterwards so that queued work is
// done before a test looks at the result.
class TCustomButtonsWindow : public TWindowTest {
protected:
    // Buttons are numbered from 1 and their command ids follow one another, so button 10 is
    // cmdCustom1 + 9.
    wxControl* Button(int n) const { return dynamic_cast<wxControl*>(frame_->ToolButton(cmdCustom1 + n - 1)); }

    // A click on button n, as the button delivers it.
    void Click(int n)
    {
        wxCommandEvent click(wxEVT_BUTTON, cmdCustom1 + n - 1);
        click.SetEventObject(Button(n));
        Button(n)->ProcessWindowEvent(click);
        Pump(10);
    }

    void RightClick(int n)
    {
        // A mouse event does not travel up to parent windows as a command event does, so it has to
        // be sent to the button itself.
        wxMouseEvent down(wxEVT_RIGHT_DOWN);
        down.SetEventObject(Button(n));
        Button(n)->GetEventHandler()->ProcessEvent(down);
        Pump(20);
    }

    void Press(int key, int modifiers)
    {
        // Simulated keys go to whichever window has the focus, so the editor gets it first and the
        // pump lets the change take effect.
        frame_->Body()->SetFocus();
        Pump(10);
        sim_.Char(key, modifiers);
        Pump(40);
    }

    std::string Text() const { return frame_->Body()->TextUtf8(); }

    wxUIActionSimulator sim_;
};

} // namespace

TEST_F(TCustomButtonsWindow, DefaultsWithAndWithoutASelectionEachOneUndoStep)
{
    TfrmMain* f = StartWith("abc");
    TBody* b = f->Body();
    ASSERT_TRUE(f->IsCommandEnabled(cmdCustom1));

    // The start text is 10 characters long, so the selection moves from 0 to 10 and still covers
    // "abc". A single Undo has to take out both texts.
    b->SelectRange(0, 3);
    Click(1);
    EXPECT_EQ(Text(), "<Custom 1>abc</Custom 1>");
    EXPECT_EQ(b->SelStart(), 10);
    EXPECT_EQ(b->SelLength(), 3);
    b->Undo();
    EXPECT_EQ(Text(), "abc");

    // A caret at the end, and the command run without its button: only the start text goes in, and
    // the caret moves to 3 + 11 = 14.
    b->SelectRange(3, 0);
    f->RunCommand(cmdCustom1 + 9);
    EXPECT_EQ(Text(), "abc<Custom 10>");
    EXPECT_EQ(b->SelStart(), 14);
    EXPECT_EQ(b->SelLength(), 0);
}

TEST_F(TCustomButtonsWindow, ShiftHeldInTheEditorGivesTheClosingTagAlone)
{
    TfrmMain* f = StartWith("abc");
    TBody* b = f->Body();
    b->SelectRange(0, 3);
    b->SetFocus();
    Pump(10);
    sim_.KeyDown(WXK_SHIFT);
    Pump(40);
    // Checked before the click, because without the held state the click would wrap the selection
    // and the test would fail for a less obvious reason.
    ASSERT_TRUE(f->Markup().ShiftHeld());
    Click(2);
    // The key is still down during the click and is let go only afterwards, as a user would do it.
    sim_.KeyUp(WXK_SHIFT);
    Pump(40);
    EXPECT_EQ(Text(), "</Custom 2>");
    EXPECT_FALSE(f->Markup().ShiftHeld());
    // The next click wraps again.
    b->SelectRange(0, 0);
    // Nothing is selected, so only the start text goes in, at 0, just ahead of the closing tag
    // that is already there.
    Click(2);
    EXPECT_EQ(Text(), "<Custom 2></Custom 2>");
}

// Alt with a digit inserts the start text, and Shift+Alt with a digit the stop text. The presses
// all add to one line of text, so a shortcut that fires twice or not at all shows in the next
// comparison.
TEST_F(TCustomButtonsWindow, ShiftAltDigitInsertsTheClosingTagAlone)
{
    TfrmMain* f = StartWith("x");
    f->Body()->SelectRange(1, 0);
    Press('1', wxMOD_ALT);
    EXPECT_EQ(Text(), "x<Custom 1>");
    Press('3', wxMOD_SHIFT | wxMOD_ALT);
    EXPECT_EQ(Text(), "x<Custom 1></Custom 3>");
    // With the custom bar shown too.
    f->RunCommand(cmdViewCustomToolbar);
    ASSERT_TRUE(f->ToolbarShown(2));
    Press('2', wxMOD_ALT);
    EXPECT_EQ(Text(), "x<Custom 1></Custom 3><Custom 2>");
    // Shift+Alt+9 and Shift+Alt+0 by their keys, though Shift makes "(" and
    // ")" of them (which the display's keymap also has keys of their own for).
    const TCommandRow* close10 = FindCommand(cmdCustomClose1 + 9);
    // The 0 key stands for button 10, whose closing-tag command is the tenth in its row.
    ASSERT_NE(close10, nullptr);
    EXPECT_EQ(close10->accelerator, "Shift+Alt+0");
    Press('9', wxMOD_SHIFT | wxMOD_ALT);
    EXPECT_EQ(Text(), "x<Custom 1></Custom 3><Custom 2></Custom 9>");
    Press('0', wxMOD_SHIFT | wxMOD_ALT);
    EXPECT_EQ(Text(), "x<Custom 1></Custom 3><Custom 2></Custom 9></Custom 10>");
    Press('8', wxMOD_SHIFT | wxMOD_ALT);
    EXPECT_EQ(Text(), "x<Custom 1></Custom 3><Custom 2></Custom 9></Custom 10></Custom 8>") << "once each";
}

TEST_F(TCustomButtonsWindow, StoredTextsGoInExactlyWithLocalColouring)
{
    {
        // Written before the window starts, so that it finds these values when it loads its
        // settings. The inner block ends the store's life before that.
        TSettingsStore s;
        s.WriteString("custom", "start5", "<FONT Face=\"Arial\">");
        s.WriteString("custom", "stop5", "</FONT>");
        s.WriteString("custom", "start6", "");
        s.WriteString("custom", "stop6", "");
    }
    TfrmMain* f = StartColouredFile("word");
    // The capitals below prove something only while the preference for lower-case tags is on.
    ASSERT_TRUE(f->Prefs().lowerCaseTags);
    f->Body()->SelectRange(0, 4);
    Click(5);
    EXPECT_EQ(Text(), "<FONT Face=\"Arial\">word</FONT>");
    EXPECT_EQ(ColouredMask(), "<FONT Face=\"Arial\">....</FONT>");
    f->Body()->SelectRange(0, 0);
    // Both texts of button 6 are stored as empty, so the click must leave the document as it was.
    Click(6);
    EXPECT_EQ(Text(), "<FONT Face=\"Arial\">word</FONT>");
}

TEST_F(TCustomButtonsWindow, CaptionsHintsAndTheCustomMenu)
{
    {
        TSettingsStore s;
        // This is button 4's own design caption, so its hint stays the general one although start
        // and stop texts exist. Button 7 has another caption and shows its texts.
        s.WriteString("custom", "caption4", "Custom #4");
        s.WriteString("custom", "caption7", "T&able");
        s.WriteString("custom", "start7", "<table>");
        s.WriteString("custom", "stop7", "</table>");
    }
    TfrmMain* f = StartMain();
    auto* b1 = dynamic_cast<wxButton*>(Button(1));
    ASSERT_NE(b1, nullptr);
    // The buttons show their captions with the accelerator underlined.
    EXPECT_EQ(Utf8(b1->GetLabelText()), "Custom 1");
    EXPECT_EQ(Utf8(Button(10)->GetLabelText()), "Custom 10");
    EXPECT_EQ(Utf8(Button(1)->GetToolTipText()), "<Custom 1> .. </Custom 1>");
    EXPECT_EQ(Utf8(Button(4)->GetToolTipText()), "Right-Click to Customize");
    EXPECT_EQ(Utf8(Button(7)->GetToolTipText()), "<table> .. </table>");

    // Before the menu opens its items have their design captions.
    wxMenuItem* item7 = f->MenuItem(cmdCustom1 + 6);
    ASSERT_NE(item7, nullptr);
    EXPECT_EQ(Utf8(item7->GetItemLabel()), "&7 Custom\tAlt+7");
    // The items take their captions when the menu opens. The event is sent by hand, so no menu has
    // to appear on the screen.
    wxMenuEvent open(wxEVT_MENU_OPEN, 0, item7->GetMenu());
    f->ProcessWindowEvent(open);
    // Only the part before the tab changes; the shortcut after it has to survive the new caption.
    EXPECT_EQ(Utf8(item7->GetItemLabel()), "T&able\tAlt+7");
    EXPECT_EQ(Utf8(f->MenuItem(cmdCustom1)->GetItemLabel()), "Custom &1\tAlt+1");
    EXPECT_EQ(Utf8(f->MenuItem(cmdCustom1 + 9)->GetItemLabel()), "Custom 1&0\tAlt+0");
    EXPECT_EQ(Utf8(f->MenuItem(cmdCustom1 + 3)->GetItemLabel()), "Custom #4\tAlt+4");
}

TEST_F(TCustomButtonsWindow, OkStoresTheTextsAsTypedAndReloads)
{
    TfrmMain* f = StartWith("go");
    // Nothing is stored for button 3 yet, so the dialog opens with the defaults. The spaces typed
    // around the start text check that it is not trimmed on the way to the settings, the hint or
    // the document.
    wxTEST_DIALOG(RightClick(3), TAnswer<TfrmCustom>([&](TfrmCustom* d) {
                      EXPECT_EQ(Utf8(d->GetTitle()), "Customize Button #3");
                      EXPECT_EQ(Utf8(d->txtStart->GetValue()), "<Custom 3>");
                      EXPECT_EQ(Utf8(d->txtStop->GetValue()), "</Custom 3>");
                      EXPECT_EQ(Utf8(d->txtCaption->GetValue()), "Custom &3");
                      d->txtStart->ChangeValue(" <Em> ");
                      d->txtStop->ChangeValue("</Em>");
                      d->txtCaption->ChangeValue("&Em");
                      // The click handler is called directly, and the returned wxID_OK then ends
                      // the dialog.
                      d->btnOkClick();
                      return wxID_OK;
                  }));
    TSettingsStore s;
    EXPECT_EQ(s.ReadInteger("custom", "set", 0), 3);
    EXPECT_EQ(s.ReadString("custom", "start3", "?"), " <Em> ");
    EXPECT_EQ(s.ReadString("custom", "caption3", "?"), "&Em");
    EXPECT_EQ(Utf8(Button(3)->GetLabelText()), "Em");
    // Two spaces stand before the dots: one ends the typed start text, the other belongs to the
    // separator.
    EXPECT_EQ(Utf8(Button(3)->GetToolTipText()), " <Em>  .. </Em>");
    f->Body()->SelectRange(0, 2);
    Click(3);
    EXPECT_EQ(Text(), " <Em> go</Em>");
}

TEST_F(TCustomButtonsWindow, CancelWritesNothingButStillReloads)
{
    StartWith("");
    wxTEST_DIALOG(RightClick(10), TAnswer<TfrmCustom>([&](TfrmCustom* d) {
                      EXPECT_EQ(Utf8(d->GetTitle()), "Customize Button #10");
                      // The dialog's default caption differs from the button's.
                      EXPECT_EQ(Utf8(d->txtCaption->GetValue()), "Custom &10");
                      EXPECT_EQ(Utf8(Button(10)->GetLabelText()), "Custom 10");
                      d->txtStart->ChangeValue("<typed>");
                      // Something else changed the settings meanwhile.
                      TSettingsStore s;
                      // Written while the dialog is open. The button can show "Other" after Cancel
                      // only if the captions are read again from the settings.
                      s.WriteString("custom", "caption10", "Other");
                      return wxID_CANCEL;
                  }));
    TSettingsStore s;
    // The typed start text was never confirmed, so not even its key may exist.
    EXPECT_FALSE(s.HasValue("custom", "start10"));
    EXPECT_EQ(Utf8(Button(10)->GetLabelText()), "Other");
}

TEST_F(TCustomButtonsWindow, LimitsOfTheDialogFields)
{
    StartWith("");
    wxTEST_DIALOG(RightClick(1), TAnswer<TfrmCustom>([&](TfrmCustom* d) {
                      // Typed one character at a time, as a user does.
                      d->txtCaption->ChangeValue("");
                      // WriteText adds to the field as typing does, so the length limit applies to
                      // each step: of the 14 digits the first ten stay. The start field takes 255
                      // of the 300 letters in the same way.
                      for (char c : std::string("12345678901234")) d->txtCaption->WriteText(wxString(c));
                      EXPECT_EQ(Utf8(d->txtCaption->GetValue()), "1234567890");
                      d->txtStart->ChangeValue("");
                      for (int i = 0; i < 300; ++i) d->txtStart->WriteText("a");
                      EXPECT_EQ(d->txtStart->GetValue().length(), 255u);
                      return wxID_CANCEL;
                  }));
}

TEST_F(TCustomButtonsWindow, RealRightClickOnAButtonCustomisesIt)
{
    TfrmMain* f = StartWith("");
    // The pointer can only hit a button that is on the screen, so the custom toolbar has to be
    // shown first.
    f->RunCommand(cmdViewCustomToolbar);
    Pump(50);
    wxWindow* button = Button(4);
    ASSERT_TRUE(button->IsShownOnScreen());
    // The middle of the button, turned from its own coordinates into those of the screen.
    sim_.MouseMove(button->ClientToScreen(wxPoint(button->GetSize().x / 2, button->GetSize().y / 2)));
    Pump(30);
    // The click and the pump both belong inside the macro: the real click is only delivered while
    // events are pumped, and the dialog has to open while its answer is waiting.
    wxTEST_DIALOG(
        {
            sim_.MouseClick(wxMOUSE_BTN_RIGHT);
            Pump(100);
        },
        TAnswer<TfrmCustom>([&](TfrmCustom* d) {
            EXPECT_EQ(Utf8(d->GetTitle()), "Customize Button #4");
            return wxID_CANCEL;
        }));
    // The left button is the normal click.
    sim_.MouseClick();
    Pump(60);
    // The pointer has not moved since the right click, and the cancelled dialog changed nothing,
    // so the default start text is all there is.
    EXPECT_EQ(Text(), "<Custom 4>");
}
