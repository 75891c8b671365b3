// The font, line, table and frameset dialogs driven through the main window,
// and the 16-colour grid control.
#include "WindowFixture.h"

#include "StrictDialogs.h"

#include <functional>
#include <string>
#include <vector>

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/combobox.h>
#include <wx/frame.h>
#include <wx/msgdlg.h>
#include <wx/panel.h>
#include <wx/radiobut.h>
#include <wx/scrolbar.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "app/SettingsStore.h"
#include "app/TBody.h"
#include "app/WxText.h"
#include "dialogs/TColorGrid.h"
#include "dialogs/TfrmFonts.h"
#include "dialogs/TfrmFrame.h"
#include "dialogs/TfrmLine.h"
#include "dialogs/TfrmTable.h"

// Drives modal dialogs through the main window's commands, then checks document text, caret,
// styles and stored settings. A test calls Start, places the selection in body_, and runs a
// command inside wxTEST_DIALOG; the answer callback then stands in for the modal loop, reading and
// filling the dialog's controls and returning the button result. Radio buttons, check boxes and
// scroll bars changed by code send no events, so the free helpers below send them by hand. Pump is
// made public because those helpers are not members. The grid test needs no main window and builds
// its own frame.
class TLayoutDialogsWindow : public TWindowTest {
public:
    using TWindowTest::Pump;

protected:
    // Sets the tag case before the text is loaded. The preference takes effect when a tag is
    // inserted, so a test can also flip Prefs().lowerCaseTags between two dialogs and get the
    // other case from then on.
    TfrmMain* Start(const std::string& text, bool lowerCase = true)
    {
        TfrmMain* f = StartMain();
        f->Prefs().lowerCaseTags = lowerCase;
        body_ = f->Body();
        body_->LoadText(text);
        return f;
    }
    // Null until Start runs. It points into the current main window, so after DestroyMain it must
    // not be used until the next Start has set it again.
    TBody* body_ = nullptr;
};

namespace {

// A message box that must show `text`; answered with OK.
TAnswer<wxMessageDialog> ExpectWarning(const std::string& text)
{
    // The text is captured by copy because the answer runs after ExpectWarning has returned, when
    // a reference to its argument might no longer be valid.
    return TAnswer<wxMessageDialog>([text](wxMessageDialog* m) {
        EXPECT_EQ(Utf8(m->GetMessage()), text);
        EXPECT_EQ(Utf8(m->GetCaption()), "Warning");
        return wxID_OK;
    });
}

// Sends the events a click on these controls sends.
void Click(wxWindow* button)
{
    // ProcessEvent runs the handlers before it returns, so a test can check the outcome on the
    // next line without pumping. Id and event object are both filled in, as a real click would do.
    wxCommandEvent ev(wxEVT_BUTTON, button->GetId());
    ev.SetEventObject(button);
    button->GetEventHandler()->ProcessEvent(ev);
}

void Choose(wxRadioButton* option)
{
    // The value is set before the event goes out, because a handler may read the control instead
    // of the event.
    option->SetValue(true);
    wxCommandEvent ev(wxEVT_RADIOBUTTON, option->GetId());
    ev.SetEventObject(option);
    ev.SetInt(1);
    option->GetEventHandler()->ProcessEvent(ev);
}

void Toggle(wxCheckBox* box)
{
    // Flips the current state, so two calls in a row restore it; the event's integer carries the
    // new state, 1 for ticked and 0 for unticked.
    box->SetValue(!box->GetValue());
    wxCommandEvent ev(wxEVT_CHECKBOX, box->GetId());
    ev.SetEventObject(box);
    ev.SetInt(box->GetValue() ? 1 : 0);
    box->GetEventHandler()->ProcessEvent(ev);
}

void Scroll(wxScrollBar* bar, int pos)
{
    bar->SetThumbPosition(pos);
    // Thumb tracking is the event sent while the thumb is still being dragged, so what the tests
    // check after Scroll has to be updated live, not on release.
    wxScrollEvent ev(wxEVT_SCROLL_THUMBTRACK, bar->GetId(), pos, wxHORIZONTAL);
    ev.SetEventObject(bar);
    bar->GetEventHandler()->ProcessEvent(ev);
}

// Goes through the dialog's own OK handling, which returning wxID_OK from an answer skips. The
// dialog must have a child with the id wxID_OK.
void ClickOk(wxDialog* dlg) { Click(dlg->FindWindow(wxID_OK)); }

// A real left click at the centre of `rect` of `window`.
void MouseClickAt(wxWindow* window, const wxRect& rect)
{
    // The simulator moves the real pointer, so the window has to be visible on screen first.
    // Pumping between the move and the click lets the move be handled before the button goes down.
    wxUIActionSimulator sim;
    sim.MouseMove(window->ClientToScreen(rect.GetPosition() + wxSize(rect.width / 2, rect.height / 2)));
    TLayoutDialogsWindow::Pump(30);
    sim.MouseClick();
    TLayoutDialogsWindow::Pump(50);
}

} // namespace

// ---------------------------------------------------------------------------
// Table

TEST_F(TLayoutDialogsWindow, TableIsAppendedAtTheEndInBothTagCasesAsOneUndoStep)
{
    // One run: the tag case, the text loaded first, and exactly what the command must add behind
    // it.
    struct TCase {
        bool lowerCase;
        std::string document;
        std::string appended;
    };
    const std::vector<TCase> cases = {
        // An open last line is only ended by the first, empty line.
        {true, "<p>x</p>",
         "\r\n<table border=\"1\" width=\"100%\" align=\"center\">\r\n<tr>\r\n  <td></td>\r\n  <td></td>\r\n"
         "</tr>\r\n<tr>\r\n  <td></td>\r\n  <td></td>\r\n</tr>\r\n</table>\r\n\r\n"},
        {false, "<P>x</P>\r\n",
         "\r\n<TABLE BORDER=\"1\" WIDTH=\"100%\" CELLPADDING=\"2\" CELLSPACING=\"2\" ALIGN=\"CENTER\">\r\n<TR>\r\n"
         "  <TD></TD>\r\n  <TD></TD>\r\n</TR>\r\n<TR>\r\n  <TD></TD>\r\n  <TD></TD>\r\n</TR>\r\n</TABLE>\r\n\r\n"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.document);
        TfrmMain* f = Start(c.document, c.lowerCase);
        body_->SetSelStart(1); // the caret does not decide where the table goes
        // The callback captures by reference, which is fine here because wxTEST_DIALOG runs the
        // command and the answer before the loop goes on to the next case.
        wxTEST_DIALOG(f->RunCommand(cmdInsertTable), TAnswer<TfrmTable>([&](TfrmTable* d) {
                          EXPECT_EQ(d->GetTitle(), "Table");
                          EXPECT_EQ(d->txtRows->GetValue(), "1");
                          EXPECT_EQ(d->txtCols->GetValue(), "1");
                          EXPECT_EQ(d->cmbAlign->GetValue(), "<default>");
                          EXPECT_EQ(d->txtRows->GetToolTipText(), "Number of rows");
                          d->txtRows->SetValue("2");
                          d->txtCols->SetValue("2");
                          d->txtBorder->SetValue("1");
                          d->txtWidth->SetValue("100%");
                          // In the lower-case run padding and spacing keep their initial values,
                          // and the expected tag then has no cellpadding or cellspacing attribute.
                          if (!c.lowerCase) {
                              d->txtPadding->SetValue("2");
                              d->txtSpacing->SetValue("2");
                          }
                          // Entry 3 is centre; the tag shows it as center or CENTER, since values
                          // follow the tag case just as names do.
                          d->cmbAlign->SetSelection(3);
                          return wxID_OK;
                      }));
        EXPECT_EQ(body_->TextUtf8(), c.document + c.appended);
        // The caret ends up behind the table with nothing selected, although it stood at 1 before.
        EXPECT_EQ(body_->SelStart(), body_->GetLength());
        EXPECT_EQ(body_->SelLength(), 0);
        // A single Undo must remove the added line breaks and the table together; if they were
        // separate steps, part of the insertion would remain.
        body_->Undo();
        EXPECT_EQ(body_->TextUtf8(), c.document);
        // The next case starts with a new main window, so no text or undo steps carry over from
        // this one.
        DestroyMain();
    }
}

TEST_F(TLayoutDialogsWindow, TableRowsAndColsThatAreNotWholeNumbersKeepTheDialogOpen)
{
    TfrmMain* f = Start("<p>x</p>\r\n");
    // Expectations are used up in the order listed: the table dialog first, then the two warnings
    // that come up while its answer is still running. A warning that is missing or out of order
    // fails the test.
    wxTEST_DIALOG(f->RunCommand(cmdInsertTable), TAnswer<TfrmTable>([&](TfrmTable* d) {
                      // The hook answers in place of ShowModal, so the dialog is not on screen by
                      // itself. It is shown here so that IsShown can tell whether OK closed it.
                      d->Show();
                      d->txtRows->SetValue("two");
                      ClickOk(d);
                      EXPECT_TRUE(d->IsShown());
                      EXPECT_EQ(body_->TextUtf8(), "<p>x</p>\r\n");
                      // Blanks around a whole number are accepted: this click complains about the
                      // columns, not about the rows.
                      d->txtRows->SetValue(" 1 ");
                      d->txtCols->SetValue("1.5");
                      ClickOk(d);
                      EXPECT_TRUE(d->IsShown());
                      d->txtCols->SetValue("1");
                      ClickOk(d);
                      // Outside a modal loop an accepted dialog is hidden rather than ended, which
                      // is what IsShown reports here.
                      EXPECT_FALSE(d->IsShown()) << "whole numbers close the dialog";
                      return wxID_OK;
                  }),
                  ExpectWarning(kTableRowsNotWhole), ExpectWarning(kTableColsNotWhole));
    // Rows and columns of 1 with the other fields untouched give a bare table tag with one cell.
    // The document already ends its line, so the leading line break shows up as an empty line.
    EXPECT_EQ(body_->TextUtf8(), "<p>x</p>\r\n\r\n<table>\r\n<tr>\r\n  <td></td>\r\n</tr>\r\n</table>\r\n\r\n");
}

// ---------------------------------------------------------------------------
// Frameset

TEST_F(TLayoutDialogsWindow, FramesetAfterHorizontalGoesToTheCaret)
{
    TfrmMain* f = Start("ab");
    body_->SetSelStart(1);
    // Checks the vertical defaults first, then switches to horizontal and expects the divider to
    // move to that layout's own starting position.
    wxTEST_DIALOG(f->RunCommand(cmdInsertFrameset), TAnswer<TfrmFrame>([](TfrmFrame* d) {
                      EXPECT_EQ(d->GetTitle(), "Frameset");
                      EXPECT_TRUE(d->optVert->GetValue());
                      EXPECT_FALSE(d->spFrame->IsHorizontal());
                      // The expected percentages in these two tests are half the divider position:
                      // 76 gives 38% below, and 152 gives 76% in the drag test.
                      EXPECT_EQ(d->spFrame->DividerPos(), 112);
                      EXPECT_EQ(d->spFrame->GetClientSize(), wxSize(kFrameBoxSize, kFrameBoxSize));
                      EXPECT_TRUE(d->chkScroll->GetValue());
                      EXPECT_TRUE(d->chkResize->GetValue());
                      EXPECT_EQ(d->txtBorder->GetValue(), "2");
                      // Sent as an event, since SetValue alone would not tell the dialog to turn
                      // the divider round.
                      Choose(d->optHoriz);
                      EXPECT_TRUE(d->spFrame->IsHorizontal());
                      EXPECT_EQ(d->spFrame->DividerPos(), 76);
                      // The box stands for allowing resizing, so unticking it is what adds
                      // noresize to both frames.
                      d->chkResize->SetValue(false);
                      // The blanks are trimmed before the value is written, and the one border
                      // value appears on the frameset and on both frames.
                      d->txtBorder->SetValue(" 3 ");
                      return wxID_OK;
                  }));
    const std::string frameset = "<frameset rows=\"38%,*\" frameborder=\"3\">\r\n"
                                 "  <frame name=\"one\" src=\"\" frameborder=\"3\" scrolling=\"yes\" noresize>\r\n"
                                 "  <frame name=\"two\" src=\"\" frameborder=\"3\" scrolling=\"yes\" noresize>\r\n"
                                 "  <noframes>\r\n"
                                 "     <!-- Support for browsers that don't support frames -->\r\n"
                                 "  </noframes>\r\n"
                                 "</frameset>";
    // The markup goes in at the caret without extra line breaks, and the caret moves behind it: 1
    // for the "a" plus the length of the frameset.
    EXPECT_EQ(body_->TextUtf8(), "a" + frameset + "b");
    EXPECT_EQ(body_->SelStart(), static_cast<long>(1 + frameset.size()));
}

TEST_F(TLayoutDialogsWindow, FramesetUsesTheDraggedDividerPosition)
{
    TfrmMain* f = Start("", false);
    wxTEST_DIALOG(f->RunCommand(cmdInsertFrameset), TAnswer<TfrmFrame>([](TfrmFrame* d) {
                      // Going to horizontal and back must restore the vertical starting position
                      // of 112, not keep the 76 of the other layout.
                      Choose(d->optHoriz);
                      Choose(d->optVert);
                      EXPECT_EQ(d->spFrame->DividerPos(), 112);
                      // Simulated mouse input reaches a window only when it is on screen, so the
                      // dialog is shown and given time to appear before the drag.
                      d->Show();
                      TLayoutDialogsWindow::Pump(50);
                      // Drag the vertical divider 40 pixels to the right.
                      wxUIActionSimulator sim;
                      // The press lands at 113, one pixel past the divider position of 112. The
                      // divider moves by the distance dragged, so 112 + 40 gives 152 rather than
                      // jumping to the pointer at 153.
                      wxPoint from = d->spFrame->ClientToScreen(wxPoint(113, 100));
                      sim.MouseMove(from);
                      TLayoutDialogsWindow::Pump(30);
                      sim.MouseDown();
                      TLayoutDialogsWindow::Pump(30);
                      // Two moves of 20 pixels with a pump after each let the control see the drag
                      // in progress before the release.
                      sim.MouseMove(from + wxSize(20, 0));
                      TLayoutDialogsWindow::Pump(30);
                      sim.MouseMove(from + wxSize(40, 0));
                      TLayoutDialogsWindow::Pump(30);
                      sim.MouseUp();
                      TLayoutDialogsWindow::Pump(50);
                      EXPECT_EQ(d->spFrame->DividerPos(), 152);
                      return wxID_OK;
                  }));
    // 152 halved is 76, and the vertical layout writes COLS where the horizontal one writes rows.
    EXPECT_EQ(body_->LineTextUtf8(0), "<FRAMESET COLS=\"76%,*\" FRAMEBORDER=\"2\">");
    // The closing bracket directly after the scrolling value shows that NORESIZE is left out while
    // resizing is allowed.
    EXPECT_NE(body_->TextUtf8().find("SCROLLING=\"YES\">"), std::string::npos);
}

// ---------------------------------------------------------------------------
// Horizontal line

TEST_F(TLayoutDialogsWindow, LineIsInsertedAndItsValuesComeBackNextTime)
{
    TfrmMain* f = Start("a  b");
    // SelectRange takes a start and a length: 1 and 2 cover both blanks, which the line tag then
    // replaces.
    body_->SelectRange(1, 2);
    wxTEST_DIALOG(f->RunCommand(cmdInsertHorizontalLine), TAnswer<TfrmLine>([](TfrmLine* d) {
                      EXPECT_EQ(d->GetTitle(), "Line");
                      EXPECT_EQ(d->txtlSize->GetValue(), "2");
                      EXPECT_EQ(d->txtlWidth->GetValue(), "");
                      EXPECT_EQ(d->cmbAlign->GetValue(), "left");
                      EXPECT_EQ(d->cmbColor->GetValue(), "<default>");
                      EXPECT_TRUE(d->chkShade->GetValue());
                      // The colour box offers its items only.
                      EXPECT_TRUE(d->cmbColor->HasFlag(wxCB_READONLY));
                      // The 17 entries are the default plus 16 colours, so a selection is one more
                      // than the colour's position in the list.
                      EXPECT_EQ(d->cmbColor->GetCount(), 17u);
                      d->txtlWidth->SetValue("50%");
                      d->cmbColor->SetSelection(5); // Navy
                      return wxID_OK;
                  }));
    EXPECT_EQ(body_->TextUtf8(), "a<hr align=\"left\" size=\"2\" width=\"50%\" color=\"000080\">b");

    // Upper case, no shading, centred, no colour; then both openings show the last values.
    f->Prefs().lowerCaseTags = false;
    // A caret at 0 with nothing selected puts the second tag in front of the first one.
    body_->SetSelStart(0);
    wxTEST_DIALOG(f->RunCommand(cmdInsertHorizontalLine), TAnswer<TfrmLine>([](TfrmLine* d) {
                      EXPECT_EQ(d->txtlWidth->GetValue(), "50%");
                      EXPECT_EQ(d->cmbColor->GetSelection(), 5);
                      d->txtlWidth->SetValue("");
                      // Entry 0 is the default colour, which leaves the attribute out. An empty
                      // width is left out in the same way.
                      d->cmbColor->SetSelection(0);
                      d->cmbAlign->SetSelection(2);
                      d->chkShade->SetValue(false);
                      return wxID_OK;
                  }));
    EXPECT_EQ(
        body_->TextUtf8(),
        "<HR ALIGN=\"CENTER\" SIZE=\"2\" NOSHADE>a<hr align=\"left\" size=\"2\" width=\"50%\" color=\"000080\">b");
    // This opening is cancelled: it only checks that the accepted values came back, including the
    // emptied width and the unticked shading.
    wxTEST_DIALOG(f->RunCommand(cmdInsertHorizontalLine), TAnswer<TfrmLine>([](TfrmLine* d) {
                      EXPECT_EQ(d->txtlSize->GetValue(), "2");
                      EXPECT_EQ(d->txtlWidth->GetValue(), "");
                      EXPECT_EQ(d->cmbAlign->GetValue(), "center");
                      EXPECT_EQ(d->cmbColor->GetSelection(), 0);
                      EXPECT_FALSE(d->chkShade->GetValue());
                      return wxID_CANCEL;
                  }));
    TSettingsStore s;
    // The store holds list positions, not texts: 0 for the default colour and 2 for center. The
    // fallback of -1 would reveal a key that was never written.
    EXPECT_EQ(s.ReadInteger("hr", "lastColor", -1), 0);
    EXPECT_EQ(s.ReadInteger("hr", "lastalign", -1), 2);
}

TEST_F(TLayoutDialogsWindow, LineToolButtonOpensTheDialog)
{
    TfrmMain* f = Start("");
    ASSERT_NE(f->Tool(cmdInsertHorizontalLine), nullptr);
    EXPECT_TRUE(f->ToolEnabled(cmdInsertHorizontalLine));
    // Accepting the dialog untouched gives the initial size and alignment, and neither a width nor
    // a colour.
    wxTEST_DIALOG(f->ClickTool(cmdInsertHorizontalLine), TAnswer<TfrmLine>([](TfrmLine*) { return wxID_OK; }));
    EXPECT_EQ(body_->TextUtf8(), "<hr align=\"left\" size=\"2\">");
}

// ---------------------------------------------------------------------------
// Font

TEST_F(TLayoutDialogsWindow, FontWrapsTheSelectionAndRemembersItsValues)
{
    TfrmMain* f = Start("a word b");
    // Start 2 and length 4 cover "word", which gets an opening and a closing tag around it.
    body_->SelectRange(2, 4);
    wxTEST_DIALOG(f->RunCommand(cmdFormatFontAttributes), TAnswer<TfrmFonts>([](TfrmFonts* d) {
                      EXPECT_EQ(d->GetTitle(), "Font");
                      EXPECT_EQ(d->cmbSize->GetValue(), "<default>");
                      EXPECT_EQ(d->cmbSize->GetCount(), 14u);
                      EXPECT_EQ(d->pnlPreview->Text(), "000000");
                      EXPECT_TRUE(d->chkColor->GetValue());
                      EXPECT_EQ(d->GetSize().x, 333);
                      EXPECT_FALSE(d->CustomPanelOpen());
                      d->cmbSize->SetSelection(5); // +2
                      d->txtFontFace->SetValue("Arial");
                      // Calls the palette's click handler directly with a palette index; 9 is red.
                      // The mouse route to it has its own test further down.
                      d->FontClrClick(9);
                      EXPECT_EQ(d->pnlPreview->Text(), "FF0000");
                      EXPECT_EQ(d->pnlPreview->SampleColour(), wxColour(255, 0, 0));
                      return wxID_OK;
                  }));
    // Lower-case tags also lower the face name and the hex digits in the document, while the next
    // opening still shows Arial and FF0000 as they were entered.
    EXPECT_EQ(body_->TextUtf8(), "a <font size=\"+2\" color=\"#ff0000\" face=\"arial\">word</font> b");

    // Nothing selected: the opening tag alone. A typed size that is an item
    // comes back as that item.
    f->Prefs().lowerCaseTags = false;
    body_->SetSelStart(0);
    wxTEST_DIALOG(f->RunCommand(cmdFormatFontAttributes), TAnswer<TfrmFonts>([](TfrmFonts* d) {
                      EXPECT_EQ(d->cmbSize->GetValue(), "+2");
                      EXPECT_EQ(d->txtFontFace->GetValue(), "Arial");
                      EXPECT_EQ(d->pnlPreview->Text(), "FF0000");
                      // Typed as text, not picked; the third opening finds it at position 10, five
                      // entries after the +2 at position 5.
                      d->cmbSize->SetValue("+7");
                      d->txtFontFace->SetValue("Times New Roman");
                      d->FontClrClick(7);
                      return wxID_OK;
                  }));
    EXPECT_EQ(body_->LineTextUtf8(0),
              "<FONT SIZE=\"+7\" COLOR=\"#C0C0C0\" FACE=\"TIMES NEW ROMAN\">a <font size=\"+2\" "
              "color=\"#ff0000\" face=\"arial\">word</font> b");
    wxTEST_DIALOG(f->RunCommand(cmdFormatFontAttributes), TAnswer<TfrmFonts>([](TfrmFonts* d) {
                      EXPECT_EQ(d->cmbSize->GetSelection(), 10);
                      // Palette entry 7 is held in lower case. The tag above has C0C0C0 because
                      // the upper-case preference acts on the markup, not on the stored value.
                      EXPECT_EQ(d->pnlPreview->Text(), "c0c0c0") << "stored as shown";
                      EXPECT_EQ(d->txtFontFace->GetValue(), "Times New Roman");
                      return wxID_CANCEL;
                  }));
}

TEST_F(TLayoutDialogsWindow, FontWithNothingSetAndCancelInsertNothingAndSaveNothing)
{
    TfrmMain* f = Start("text");
    body_->SelectRange(0, 4);
    wxTEST_DIALOG(f->RunCommand(cmdFormatFontAttributes), TAnswer<TfrmFonts>([](TfrmFonts* d) {
                      Toggle(d->chkColor); // unticked
                      // The default size is recognised in capitals too, so together with the
                      // unticked colour and an empty face there is nothing to write.
                      d->cmbSize->SetValue("<DEFAULT>");
                      return wxID_OK;
                  }));
    wxTEST_DIALOG(f->RunCommand(cmdFormatFontAttributes), TAnswer<TfrmFonts>([](TfrmFonts* d) {
                      d->txtFontFace->SetValue("Arial");
                      return wxID_CANCEL;
                  }));
    EXPECT_EQ(body_->TextUtf8(), "text");
    EXPECT_FALSE(body_->IsModifiedFlag());
    TSettingsStore s;
    // Neither an accepted dialog without any attribute nor a cancelled one may create the section.
    EXPECT_FALSE(s.SectionExists("fonts"));
}

TEST_F(TLayoutDialogsWindow, FontCustomMixerWidensTheDialogAndGivesTheColour)
{
    TfrmMain* f = Start("");
    {
        // Remembered mixer positions come back with their labels.
        TSettingsStore s;
        // Written before the dialog opens, because it picks up the mixer positions at that point.
        // No colour text is stored, so the hex text and the sample start out different.
        s.WriteInteger("fonts", "redpos", 3);
        s.WriteInteger("fonts", "greenpos", 250);
        s.WriteInteger("fonts", "bluepos", 128);
    }
    wxTEST_DIALOG(f->RunCommand(cmdFormatFontAttributes), TAnswer<TfrmFonts>([](TfrmFonts* d) {
                      EXPECT_EQ(d->lblGreen->GetLabel(), "250");
                      EXPECT_EQ(d->pnlPreview->Text(), "000000") << "the hex text stays the remembered one";
                      EXPECT_EQ(d->pnlPreview->SampleColour(), wxColour(3, 250, 128));
                      const int x = d->GetPosition().x;
                      EXPECT_EQ(d->btnCustom->GetLabel(), ">");
                      Click(d->btnCustom);
                      EXPECT_TRUE(d->CustomPanelOpen());
                      EXPECT_EQ(d->GetSize().x, 539);
                      // The dialog grows by 539 - 333 = 206 pixels and moves left by half of that,
                      // 103, so its centre stays where it was.
                      EXPECT_EQ(d->GetPosition().x, x - 103);
                      EXPECT_EQ(d->btnCustom->GetLabel(), "<");
                      Click(d->btnDarker);
                      EXPECT_EQ(d->lblRed->GetLabel(), "0");
                      // Darker takes 7 from each channel and stops at 0: 3 becomes 0, 250 becomes
                      // 243 (F3) and 128 becomes 121 (79).
                      EXPECT_EQ(d->pnlPreview->Text(), "00F379");
                      Click(d->btnLighter);
                      Click(d->btnLighter);
                      // Two steps of 7 take green from 243 to 250 and then to the limit of 255.
                      // Red reaches 14 and blue 135.
                      EXPECT_EQ(d->scrGreen->GetThumbPosition(), 255);
                      Click(d->btnFineDown);
                      // The fine step is 1: 14, 255 and 135 become 13 (0D), 254 (FE) and 134 (86).
                      EXPECT_EQ(d->pnlPreview->Text(), "0DFE86");
                      Scroll(d->scrBlue, 16);
                      EXPECT_EQ(d->lblBlue->GetLabel(), "16");
                      EXPECT_EQ(d->pnlPreview->Text(), "0DFE10");
                      EXPECT_EQ(d->pnlCustomPreview->SampleColour(), wxColour(13, 254, 16));
                      // Picks a palette colour first, so that Apply has to bring the mixer's
                      // colour back for the next check to pass.
                      d->FontClrClick(4);
                      Click(d->btnApply);
                      EXPECT_EQ(d->pnlPreview->Text(), "0DFE10") << "Apply takes the mixer's colour";
                      EXPECT_FALSE(d->CustomPanelOpen());
                      EXPECT_EQ(d->GetSize().x, 333);
                      EXPECT_EQ(d->GetPosition().x, x);
                      // Unticking Color closes the panel and hides the palette.
                      Click(d->btnCustom);
                      Toggle(d->chkColor);
                      EXPECT_FALSE(d->CustomPanelOpen());
                      EXPECT_FALSE(d->btnCustom->IsShown());
                      EXPECT_TRUE(d->pnlNone->IsShown());
                      EXPECT_FALSE(d->FontClr->IsShown());
                      // Ticking the box again brings the palette controls back and keeps the
                      // colour, which the inserted tag then carries.
                      Toggle(d->chkColor);
                      EXPECT_TRUE(d->btnCustom->IsShown());
                      EXPECT_FALSE(d->pnlNone->IsShown());
                      return wxID_OK;
                  }));
    EXPECT_EQ(body_->TextUtf8(), "<font color=\"#0dfe10\">");
    TSettingsStore s;
    // The mixer positions and the hex text are stored side by side: 13 and 16 are the 0D and 10 of
    // 0DFE10.
    EXPECT_EQ(s.ReadInteger("fonts", "redpos", -1), 13);
    EXPECT_EQ(s.ReadInteger("fonts", "bluepos", -1), 16);
    EXPECT_EQ(s.ReadString("fonts", "lastcolor", ""), "0DFE10");
}

TEST_F(TLayoutDialogsWindow, FontPreviewsShowOnThePageBackground)
{
    struct TCase {
        std::string document;
        wxColour expected;
    };
    // The colour comes from the body tag, whatever the case of the attribute name and with or
    // without the number sign. The paragraph's white in the first case must not win.
    const std::vector<TCase> cases = {
        {"<body BGCOLOR=\"#336699\"><p bgcolor=\"#ffffff\">", wxColour(0x33, 0x66, 0x99)},
        {"<body bgcolor=\"80a0C0\">", wxColour(0x80, 0xa0, 0xc0)},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.document);
        TfrmMain* f = Start(c.document);
        wxTEST_DIALOG(f->RunCommand(cmdFormatFontAttributes), TAnswer<TfrmFonts>([&](TfrmFonts* d) {
                          EXPECT_EQ(d->pnlPreview->GetBackgroundColour(), c.expected);
                          EXPECT_EQ(d->pnlCustomPreview->GetBackgroundColour(), c.expected);
                          return wxID_CANCEL;
                      }));
        DestroyMain();
    }
}

TEST_F(TLayoutDialogsWindow, FontPaletteClickThroughTheMouse)
{
    TfrmMain* f = Start("");
    wxTEST_DIALOG(f->RunCommand(cmdFormatFontAttributes), TAnswer<TfrmFonts>([](TfrmFonts* d) {
                      d->Show();
                      TLayoutDialogsWindow::Pump(50);
                      // Goes through hit testing and the grid's click event, unlike the direct
                      // FontClrClick calls above. Cell 12 is blue.
                      MouseClickAt(d->FontClr, d->FontClr->CellRect(12));
                      EXPECT_EQ(d->pnlPreview->Text(), "0000FF");
                      EXPECT_EQ(d->pnlPreview->SampleColour(), wxColour(0, 0, 255));
                      return wxID_OK;
                  }));
    EXPECT_EQ(body_->TextUtf8(), "<font color=\"#0000ff\">");
}

// ---------------------------------------------------------------------------
// All four

TEST_F(TLayoutDialogsWindow, ShortcutsAndTheFontButtonOpenTheDialogs)
{
    TfrmMain* f = Start("x");
    for (int id : {cmdFormatFontAttributes, cmdInsertHorizontalLine, cmdInsertTable, cmdInsertFrameset})
        EXPECT_TRUE(f->IsCommandEnabled(id)) << id;
    wxUIActionSimulator sim;
    auto press = [&](int key) {
        // Focus is set before each key press, since the previous dialog may have taken it away
        // from the editor.
        body_->SetFocus();
        sim.Char(key, wxMOD_CONTROL | wxMOD_SHIFT);
        Pump(100);
    };
    wxTEST_DIALOG(press('f'), wxExpectDismissableModal<TfrmFonts>(wxID_CANCEL));
    wxTEST_DIALOG(press('h'), wxExpectDismissableModal<TfrmLine>(wxID_CANCEL));
    wxTEST_DIALOG(press(WXK_F9), wxExpectDismissableModal<TfrmTable>(wxID_CANCEL));
    wxTEST_DIALOG(press(WXK_F8), wxExpectDismissableModal<TfrmFrame>(wxID_CANCEL));
    ASSERT_NE(f->Tool(cmdFormatFontAttributes), nullptr);
    wxTEST_DIALOG(f->ClickTool(cmdFormatFontAttributes), wxExpectDismissableModal<TfrmFonts>(wxID_CANCEL));
    // All five openings are cancelled, so the text must be unchanged.
    EXPECT_EQ(body_->TextUtf8(), "x");
}

TEST_F(TLayoutDialogsWindow, WithColouringOnTheInsertedTagsAreColoured)
{
    TfrmMain* f = Start("text ");
    f->Prefs().colorize = true;
    // Position 5 is the end of "text ", so the inserted tag runs from there to the end of the
    // document; its first and last characters are checked below.
    body_->SetSelStart(5);
    wxTEST_DIALOG(f->RunCommand(cmdInsertHorizontalLine), TAnswer<TfrmLine>([](TfrmLine*) { return wxID_OK; }));
    ASSERT_EQ(body_->TextUtf8(), "text <hr align=\"left\" size=\"2\">");
    EXPECT_EQ(body_->GetStyleAt(0), TBody::kStylePlain);
    EXPECT_EQ(body_->GetStyleAt(5), TBody::kStyleSyntax);
    EXPECT_EQ(body_->GetStyleAt(body_->GetLength() - 1), TBody::kStyleSyntax);

    wxTEST_DIALOG(f->RunCommand(cmdInsertTable), TAnswer<TfrmTable>([](TfrmTable*) { return wxID_OK; }));
    const long table = body_->FindForward("</table>", 0, body_->GetLength());
    ASSERT_GE(table, 0);
    // Two characters into the closing tag, at the "t" of table, far from where the insertion
    // began. This shows that colouring reaches the end of a block of several lines.
    EXPECT_EQ(body_->GetStyleAt(table + 2), TBody::kStyleSyntax);
}

TEST_F(TLayoutDialogsWindow, CancelInsertsNothing)
{
    TfrmMain* f = Start("keep");
    // A selection is set so that a cancelled dialog that still removed the selected text would be
    // noticed.
    body_->SelectRange(1, 2);
    wxTEST_DIALOG(f->RunCommand(cmdInsertHorizontalLine), TAnswer<TfrmLine>([](TfrmLine* d) {
                      d->txtlSize->SetValue("9");
                      return wxID_CANCEL;
                  }));
    wxTEST_DIALOG(f->RunCommand(cmdInsertTable), TAnswer<TfrmTable>([](TfrmTable* d) {
                      d->txtRows->SetValue("3");
                      return wxID_CANCEL;
                  }));
    wxTEST_DIALOG(f->RunCommand(cmdInsertFrameset), wxExpectDismissableModal<TfrmFrame>(wxID_CANCEL));
    EXPECT_EQ(body_->TextUtf8(), "keep");
    EXPECT_FALSE(body_->IsModifiedFlag());
    TSettingsStore s;
    // The size of 9 typed before cancelling must not be remembered either.
    EXPECT_FALSE(s.SectionExists("hr"));
}

// ---------------------------------------------------------------------------
// The colour grid

TEST_F(TLayoutDialogsWindow, ColorGridClickReportsThePaletteIndex)
{
    auto* frame = new wxFrame(nullptr, wxID_ANY, "grid", wxPoint(50, 50), wxSize(300, 200));
    // Five columns of four rows: the last four cells are beyond the palette.
    auto* panel = new wxPanel(frame, wxID_ANY);
    // The arguments after the id are columns, rows, cell size and position, so the client area
    // comes to 5 * 20 by 4 * 16, that is 100 by 64.
    auto* grid = new TColorGrid(panel, wxID_ANY, 5, 4, wxSize(20, 16), wxPoint(10, 10));
    std::vector<int> reported;
    // Bound on the frame, two levels above the grid: the click is a command event and travels up
    // through the panel.
    frame->Bind(EVT_COLORGRID_CLICK, [&](wxCommandEvent& e) {
        EXPECT_EQ(e.GetEventObject(), grid);
        reported.push_back(e.GetInt());
    });
    frame->Show();
    Pump(100);
    EXPECT_EQ(grid->GetClientSize(), wxSize(100, 64));
    EXPECT_EQ(grid->CellCount(), 16);
    for (int index : {0, 7, 15}) MouseClickAt(grid, grid->CellRect(index));
    // A cell past the palette reports nothing.
    MouseClickAt(grid, wxRect(2 * 20, 3 * 16, 20, 16));
    // The click in column 2 of row 3 would be index 3 * 5 + 2 = 17, past the last colour at 15, so
    // it adds nothing here and leaves the selection at 15.
    EXPECT_EQ(reported, (std::vector<int>{0, 7, 15}));
    EXPECT_EQ(grid->GetSelection(), 15);
    // Cells count along the rows: x 25 is column 1 and y 17 is row 1, giving 1 * 5 + 1 = 6.
    EXPECT_EQ(grid->IndexAt(wxPoint(25, 17)), 6);
    // Valid x values run from 0 to 99, so 100 is already outside.
    EXPECT_EQ(grid->IndexAt(wxPoint(100, 0)), -1);
    // A top-level window is deleted later, not inside Destroy, so the event loop gets a turn
    // before the test ends.
    frame->Destroy();
    Pump();
}
