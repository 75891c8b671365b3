// The New dialog, the palettes and the options' page letters worked with the
// keyboard alone: real key events on the dialogs shown for real. Linux only:
// under Wine, Enter from a list or a palette and the page letters do not
// arrive as on the desktop (see the note of these tests' change).
#include "ShownDialog.h"
#include "WindowFixture.h"

#include <string>

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/notebook.h>
#include <wx/radiobut.h>
#include <wx/scrolbar.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "app/SettingsStore.h"
#include "app/TfrmOptions.h"
#include "app/WxText.h"
#include "dialogs/TColorGrid.h"
#include "generate/TfrmNew.h"

using TKeyboardWindow = TWindowTest;

// Enter with the focus where the dialog puts it (the part list) presses OK
// and the choices are stored.
TEST_F(TKeyboardWindow, EnterInTheNewDialogPressesOk)
{
    TfrmMain* f = StartMain();
    TfrmNew d(f);
    std::string focused;
    EXPECT_EQ(RunShown(d,
                       [&](wxUIActionSimulator& sim) {
                           d.cmbPart->SetFocus();
                           Settle();
                           focused = FocusName();
                           Press(sim, WXK_RETURN);
                       }),
              wxID_OK);
    EXPECT_EQ(focused, "cmbPart");
    TSettingsStore s;
    EXPECT_EQ(s.ReadInteger(QuilletSettings::kUserLastTemplate), 2) << "Normal stays chosen";
    EXPECT_EQ(s.ReadInteger(QuilletSettings::kDocumentTemplate), 1);
}

// Tab through every control leaves the template alone; Enter from the custom
// path field presses OK; typing in the field chooses Custom.
TEST_F(TKeyboardWindow, TabThroughTheNewDialogKeepsTheTemplate)
{
    TfrmMain* f = StartMain();
    {
        TfrmNew d(f);
        bool customAfterTabs = true;
        bool passedCustom = false;
        EXPECT_EQ(RunShown(d,
                           [&](wxUIActionSimulator& sim) {
                               d.cmbPart->SetFocus();
                               Settle();
                               for (int i = 0; i < 40 && !passedCustom; ++i) {
                                   Press(sim, WXK_TAB);
                                   passedCustom = FocusName() == "txtCustom";
                               }
                               for (int i = 0; i < 40; ++i) Press(sim, WXK_TAB);
                               customAfterTabs = d.optCustom->GetValue();
                               d.txtCustom->SetFocus();
                               Settle();
                               Press(sim, WXK_RETURN);
                           }),
                  wxID_OK);
        EXPECT_TRUE(passedCustom) << "Tab reaches the custom path field";
        EXPECT_FALSE(customAfterTabs);
        EXPECT_EQ(TSettingsStore().ReadInteger(QuilletSettings::kUserLastTemplate), 2);
    }
    TfrmNew d(f);
    bool customAfterTyping = false;
    RunShown(d, [&](wxUIActionSimulator& sim) {
        d.txtCustom->SetFocus();
        Settle();
        Press(sim, WXK_END);
        Press(sim, 'x');
        customAfterTyping = d.optCustom->GetValue();
    });
    EXPECT_TRUE(customAfterTyping);
}

// The New dialog's palette and bars: their letters focus them, the arrow
// keys move them, Space and Enter choose a palette colour, and Tab goes from
// the palette to the bars.
TEST_F(TKeyboardWindow, NewDialogColoursByKeyboard)
{
    TfrmMain* f = StartMain();
    TfrmNew d(f);
    std::string afterP, afterTab, afterR, afterU;
    std::string maroon, navy, redBar, blueBar;
    RunShown(d, [&](wxUIActionSimulator& sim) {
        d.cmbPart->SetFocus();
        Settle();
        Press(sim, 'p', wxMOD_ALT);
        afterP = FocusName();
        Press(sim, WXK_RIGHT);
        Press(sim, WXK_SPACE);
        maroon = d.PartHex(TfrmNew::kBackground);
        // Palette index 4 is navy (0, 0, 128), chosen with Enter.
        for (int i = 0; i < 3; ++i) Press(sim, WXK_RIGHT);
        Press(sim, WXK_RETURN);
        navy = d.PartHex(TfrmNew::kBackground);
        Press(sim, WXK_TAB);
        afterTab = FocusName();
        Press(sim, 'r', wxMOD_ALT);
        afterR = FocusName();
        for (int i = 0; i < 3; ++i) Press(sim, WXK_RIGHT);
        Press(sim, WXK_LEFT);
        redBar = d.PartHex(TfrmNew::kBackground);
        Press(sim, 'u', wxMOD_ALT);
        afterU = FocusName();
        Press(sim, WXK_END);
        blueBar = d.PartHex(TfrmNew::kBackground);
    });
    EXPECT_EQ(afterP, "ColorBar");
    EXPECT_EQ(maroon, "800000");
    EXPECT_EQ(navy, "000080");
    EXPECT_EQ(afterTab, "scrRed");
    EXPECT_EQ(afterR, "scrRed");
    EXPECT_EQ(redBar, "020080");
    EXPECT_EQ(afterU, "scrBlue");
    EXPECT_EQ(blueBar, "0200FF");
    EXPECT_EQ(d.lblBlue->GetLabel(), "255");
}

// The syntax colour palette of the options: Alt+Y focuses it, the arrow keys
// move its focus cell, Enter chooses.
TEST_F(TKeyboardWindow, OptionsSyntaxPaletteByKeyboard)
{
    TfrmMain* f = StartMain();
    TfrmOptions d(f, f->GetFont());
    std::string afterY;
    int chosen = -2;
    RunShown(d, [&](wxUIActionSimulator& sim) {
        Press(sim, 'y', wxMOD_ALT);
        afterY = FocusName();
        Press(sim, WXK_DOWN);
        Press(sim, WXK_RIGHT);
        Press(sim, WXK_RETURN);
        chosen = d.SyntaxClrBar->GetSelection();
    });
    EXPECT_EQ(afterY, "SyntaxClrBar");
    EXPECT_TRUE(d.SyntaxClrBar->AcceptsFocusFromKeyboard());
    EXPECT_EQ(chosen, 9) << "second row, second cell";
}

// The options' page letters switch pages; a letter that a page shares with a
// control of the page in front reaches each in turn, and a check box that
// shares its letter with a page is no longer ticked by it.
TEST_F(TKeyboardWindow, OptionsPageLettersSwitchPages)
{
    TfrmMain* f = StartMain();
    TfrmOptions d(f, f->GetFont());
    struct TStep {
        char letter;
        const char* focused;
        int page;
    };
    // From the tab strip a page letter wins; from a page, its control first.
    const std::vector<TStep> steps = {
        {'l', "chkCase", 0}, {'l', "pgPrefs", 4},      {'g', "pgPrefs", 0}, {'l', "pgPrefs", 4},
        {'s', "pgPrefs", 2}, {'i', "pgPrefs", 3},      {'s', "pgPrefs", 2}, {'u', "pgPrefs", 1},
        {'n', "txtName", 1}, {'u', "txtURL", 1},       {'u', "pgPrefs", 1}, {'u', "txtURL", 1},
        {'g', "pgPrefs", 0}, {'y', "SyntaxClrBar", 0}, {'l', "chkCase", 0}, {'l', "pgPrefs", 4},
    };
    std::vector<std::string> seen;
    const bool caseBefore = d.chkCase->GetValue();
    bool caseAfter = !caseBefore;
    EXPECT_EQ(RunShown(d,
                       [&](wxUIActionSimulator& sim) {
                           for (const TStep& step : steps) {
                               sim.Char(step.letter, wxMOD_ALT);
                               Settle();
                               wxWindow* w = wxWindow::FindFocus();
                               seen.push_back(std::string(1, step.letter) + " " +
                                              (w ? w->GetName().utf8_string() : "(none)") + " " +
                                              std::to_string(d.pgPrefs->GetSelection()));
                           }
                           caseAfter = d.chkCase->GetValue();
                       }),
              wxID_CANCEL);
    std::vector<std::string> expected;
    for (const TStep& step : steps)
        expected.push_back(std::string(1, step.letter) + " " + step.focused + " " + std::to_string(step.page));
    EXPECT_EQ(seen, expected);
    EXPECT_EQ(caseAfter, caseBefore) << "Alt+L leaves \"Use lower case tags\" alone";
}
