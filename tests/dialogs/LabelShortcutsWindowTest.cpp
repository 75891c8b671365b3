// The letters of every dialog's labels, pressed with Alt on the real dialog:
// each focuses its own field.
#include "ShownDialog.h"
#include "WindowFixture.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/dcmemory.h>
#include <wx/notebook.h>
#include <wx/radiobut.h>
#include <wx/textctrl.h>
#include <wx/timer.h>

#include "app/TDialogBase.h"
#include "app/TfrmEditorFont.h"
#include "app/TfrmGoLine.h"
#include "app/TfrmOptions.h"
#include "dialogs/TColorGrid.h"
#include "dialogs/TfrmEMail.h"
#include "dialogs/TfrmFonts.h"
#include "dialogs/TfrmFrame.h"
#include "dialogs/TfrmImage.h"
#include "dialogs/TfrmLine.h"
#include "dialogs/TfrmLink.h"
#include "dialogs/TfrmMeta.h"
#include "dialogs/TfrmStyle.h"
#include "dialogs/TfrmTable.h"
#include "editing/TfrmHex.h"
#include "generate/TfrmNew.h"

namespace {

struct TPress {
    char letter;
    const char* focused; // the name of the control that has the focus afterwards
};

// Every letter a caption in `w` offers (labels, check boxes, buttons, radio
// buttons), shown or not.
void OfferedLetters(wxWindow* w, std::string& out)
{
    for (wxWindow* child : w->GetChildren()) {
        if (child->IsTopLevel()) continue;
        if (const wxChar c = MnemonicLetter(child->GetLabel())) out += static_cast<char>(c);
        OfferedLetters(child, out);
    }
}

// Shows `d` for real, lets `prepare` run once it is up, presses Alt with
// each letter in turn and notes which control has the focus after each.
std::vector<std::string> PressLetters(wxDialog& d, const std::vector<TPress>& presses,
                                      const std::function<void()>& prepare = {})
{
    std::vector<std::string> focused;
    EXPECT_EQ(RunShown(d,
                       [&](wxUIActionSimulator& sim) {
                           if (prepare) prepare();
                           for (const TPress& p : presses) {
                               sim.Char(p.letter, wxMOD_ALT);
                               Settle();
                               wxWindow* w = wxWindow::FindFocus();
                               // A combo box's entry is a part of the combo box.
                               while (w && w->GetName().empty() == false && w->GetParent() != &d &&
                                      !w->GetName().StartsWith("txt") && !w->GetName().StartsWith("cmb") &&
                                      !w->GetName().StartsWith("chk") && !w->GetName().StartsWith("btn") &&
                                      !w->GetName().StartsWith("opt") && !w->GetName().StartsWith("lst") &&
                                      !w->GetName().StartsWith("scr") && !w->GetName().EndsWith("Bar"))
                                   w = w->GetParent();
                               focused.push_back(w ? w->GetName().utf8_string() : "(none)");
                           }
                       }),
              wxID_CANCEL);
    return focused;
}

std::vector<std::string> Expected(const std::vector<TPress>& presses)
{
    std::vector<std::string> names;
    for (const TPress& p : presses) names.push_back(p.focused);
    return names;
}

// The letters the presses cover, each once.
std::string Covered(const std::vector<TPress>& presses)
{
    std::string letters;
    for (const TPress& p : presses)
        if (letters.find(p.letter) == std::string::npos) letters += p.letter;
    return letters;
}

std::string Sorted(std::string s)
{
    std::sort(s.begin(), s.end());
    s.erase(std::unique(s.begin(), s.end()), s.end());
    return s;
}

} // namespace

using TLabelShortcutsWindow = TWindowTest;

TEST_F(TLabelShortcutsWindow, ImageDialogLettersFocusTheirFields)
{
    TfrmMain* f = StartMain();
    TfrmImage d(f, true);
    // Align and Alternate Text share their letter: the second press moves on.
    const std::vector<TPress> presses = {
        {'b', "cmbBorder"}, {'w', "txtWidth"}, {'h', "txtHeight"}, {'a', "cmbAlign"},
        {'a', "txtAlt"},    {'i', "txtImage"}, {'l', "chkLink"},
    };
    std::string offered;
    OfferedLetters(&d, offered);
    EXPECT_EQ(Sorted(offered), Sorted(Covered(presses)));
    EXPECT_EQ(PressLetters(d, presses), Expected(presses));
    EXPECT_TRUE(d.chkLink->GetValue()) << "the check box's own letter ticks it";
}

TEST_F(TLabelShortcutsWindow, FontDialogLettersFocusTheirFieldsAndKeepTheColour)
{
    TfrmMain* f = StartMain();
    TfrmFonts d(f, true, "");
    const std::vector<TPress> first = {{'s', "cmbSize"}, {'f', "txtFontFace"}};
    EXPECT_EQ(PressLetters(d, first), Expected(first));
    EXPECT_TRUE(d.chkColor->GetValue()) << "Alt+F leaves Color alone";
    const std::vector<TPress> color = {{'c', "chkColor"}};
    EXPECT_EQ(PressLetters(d, color), Expected(color));
    EXPECT_FALSE(d.chkColor->GetValue()) << "the check box's own letter unticks it";

    // With the custom colour panel open, its buttons' letters too; Apply,
    // which closes the panel and so takes its button out of view, last: the
    // focus then goes to the button that opens the panel again.
    TfrmFonts d2(f, true, "");
    const std::vector<TPress> custom = {{'d', "btnDarker"}, {'l', "btnLighter"}, {'a', "btnCustom"}};
    std::string offered;
    OfferedLetters(&d2, offered);
    EXPECT_EQ(Sorted(offered), Sorted(Covered(first) + Covered(color) + Covered(custom)));
    EXPECT_EQ(PressLetters(d2, custom, [&] { d2.btnCustomClick(); }), Expected(custom));
    EXPECT_EQ(d2.btnCustom->GetLabel(), kFontCustomOpen) << "Alt+A applied and closed the panel";
}

TEST_F(TLabelShortcutsWindow, OtherDialogsLettersFocusTheirOwnControls)
{
    TfrmMain* f = StartMain();
    {
        SCOPED_TRACE("frameset");
        TfrmFrame d(f, true);
        const std::vector<TPress> presses = {{'h', "optHoriz"}, {'v', "optVert"}};
        std::string offered;
        OfferedLetters(&d, offered);
        EXPECT_EQ(Sorted(offered), Sorted(Covered(presses)));
        EXPECT_EQ(PressLetters(d, presses), Expected(presses));
    }
    {
        SCOPED_TRACE("editor font");
        TfrmEditorFont d(f, TEditorFont{"Courier New", 9, false, false}, [](const TEditorFont&) {});
        const std::vector<TPress> presses = {{'s', "cmbSize"}, {'y', "lstStyle"}, {'f', "lstFace"}};
        std::string offered;
        OfferedLetters(&d, offered);
        // The Apply button's letter presses it, which the test leaves out.
        EXPECT_EQ(Sorted(offered), Sorted(Covered(presses) + "a"));
        EXPECT_EQ(PressLetters(d, presses), Expected(presses));
    }
    // The element dialogs whose labels had no letters: one on each label,
    // no two alike in a dialog.
    TfrmLink link(f, "", true, false);
    TfrmEMail mail(f, "", true);
    TfrmLine line(f, true);
    TfrmTable table(f, true);
    TfrmStyle style(f, true);
    TfrmMeta meta(f, true);
    const std::vector<std::pair<wxDialog*, std::vector<TPress>>> dialogs = {
        {&link, {{'a', "txtAddr"}, {'d', "txtDesc"}, {'t', "txtTarget"}}},
        {&mail, {{'a', "txtAddress"}, {'d', "txtDesc"}}},
        {&line, {{'s', "txtlSize"}, {'w', "txtlWidth"}, {'a', "cmbAlign"}, {'c', "cmbColor"}, {'h', "chkShade"}}},
        {&table,
         {{'w', "txtWidth"},
          {'b', "txtBorder"},
          {'s', "txtSpacing"},
          {'p', "txtPadding"},
          {'r', "txtRows"},
          {'o', "txtCols"},
          {'a', "cmbAlign"}}},
        {&style, {{'s', "txtStyle"}}},
        {&meta, {{'u', "txtUrl"}, {'s', "txtSecs"}}},
    };
    for (const auto& [d, presses] : dialogs) {
        SCOPED_TRACE(d->GetName().utf8_string());
        std::string offered;
        OfferedLetters(d, offered);
        EXPECT_EQ(Sorted(offered), Sorted(Covered(presses)));
        EXPECT_EQ(offered.size(), Covered(presses).size()) << "no letter twice";
        EXPECT_EQ(PressLetters(*d, presses), Expected(presses));
    }
}

// The New dialog's and the Color Finder's letters, the palette and the bars
// among them.
TEST_F(TLabelShortcutsWindow, ColourDialogsLettersFocusTheirControls)
{
    TfrmMain* f = StartMain();
    {
        TfrmNew d(f);
        // The radio buttons' own letters choose them; Blank last, so that
        // the dialog's template ends as it began for the next test.
        const std::vector<TPress> presses = {
            {'p', "ColorBar"},   {'r', "scrRed"},    {'g', "scrGreen"},  {'u', "scrBlue"},   {'i', "txtBgImage"},
            {'d', "txtDocType"}, {'c', "optCustom"}, {'f', "optFrames"}, {'n', "optNormal"}, {'b', "optBlank"},
        };
        std::string offered;
        OfferedLetters(&d, offered);
        EXPECT_EQ(Sorted(offered), Sorted(Covered(presses)));
        EXPECT_EQ(PressLetters(d, presses), Expected(presses));
        EXPECT_TRUE(d.optBlank->GetValue());
    }
    TfrmHex d(f, TTagCase::Upper, wxPoint(40, 40), [](const std::string&) {});
    const std::vector<TPress> presses = {{'r', "scrRed"}, {'g', "scrGreen"}, {'b', "scrBlue"}};
    std::string offered;
    OfferedLetters(&d, offered);
    // The buttons' letters press them (Insert, Copy, Darker, Lighter, Close),
    // which the test leaves out.
    EXPECT_EQ(Sorted(offered), Sorted(Covered(presses) + "icdlo"));
    EXPECT_EQ(PressLetters(d, presses), Expected(presses));
}

// Passing through the image dialog's link field with Tab leaves "Link to:"
// as it is; typing in it ticks it.
TEST_F(TLabelShortcutsWindow, TabbingThroughTheLinkFieldDoesNotTickLinkTo)
{
    TfrmMain* f = StartMain();
    TfrmImage d(f, true);
    bool afterTabs = true, afterTyping = false;
    EXPECT_EQ(RunShown(d,
                       [&](wxUIActionSimulator& sim) {
                           d.txtLink->SetFocus();
                           Settle();
                           // Round the whole dialog and back into the field and out again.
                           for (int i = 0; i < 16; ++i) {
                               sim.Char(WXK_TAB);
                               Settle();
                           }
                           afterTabs = d.chkLink->GetValue();
                           d.txtLink->SetFocus();
                           Settle();
                           sim.Char(WXK_END);
                           sim.Char('x');
                           Settle();
                           afterTyping = d.chkLink->GetValue();
                       }),
              wxID_CANCEL);
    EXPECT_FALSE(afterTabs);
    EXPECT_TRUE(afterTyping);
    EXPECT_EQ(d.txtLink->GetValue(), "http://x");
}

// The font dialog's palette is worked with the keys too: it takes the focus,
// shows the focus mark while it has it, Right then Space choose the second
// colour, and Tab moves on.
TEST_F(TLabelShortcutsWindow, FontPaletteShowsTheFocusAndTakesKeys)
{
    TfrmMain* f = StartMain();
    TfrmFonts d(f, true, "");
    const wxSize size = d.FontClr->GetClientSize();
    auto snapshot = [&] {
        wxBitmap bitmap(size);
        {
            wxMemoryDC dc(bitmap);
            d.FontClr->PaintTo(dc);
        }
        return bitmap.ConvertToImage();
    };
    wxImage focused, unfocused;
    wxString chosen;
    bool hadFocus = false, leftWithTab = false;
    EXPECT_EQ(RunShown(d,
                       [&](wxUIActionSimulator& sim) {
                           d.FontClr->SetFocus();
                           Settle();
                           hadFocus = wxWindow::FindFocus() == d.FontClr;
                           focused = snapshot();
                           sim.Char(WXK_RIGHT);
                           sim.Char(WXK_SPACE);
                           Settle();
                           chosen = d.pnlPreview->Text();
                           // Tab still leaves it for the next control.
                           sim.Char(WXK_TAB);
                           Settle();
                           leftWithTab = wxWindow::FindFocus() != d.FontClr;
                           d.txtFontFace->SetFocus();
                           Settle();
                           unfocused = snapshot();
                       }),
              wxID_CANCEL);
    EXPECT_TRUE(d.FontClr->AcceptsFocusFromKeyboard());
    EXPECT_TRUE(hadFocus);
    ASSERT_TRUE(focused.IsOk() && unfocused.IsOk());
    EXPECT_NE(std::string(reinterpret_cast<const char*>(focused.GetData()), size.x * size.y * 3),
              std::string(reinterpret_cast<const char*>(unfocused.GetData()), size.x * size.y * 3))
        << "a focus mark while the palette has the focus";
    EXPECT_EQ(chosen, "800000") << "the second palette colour, maroon";
    EXPECT_EQ(d.FontClr->GetSelection(), 1);
    EXPECT_TRUE(leftWithTab);
}
