// The colour dialogs and the New dialog worked with the keyboard alone:
// real key events on the dialogs shown for real.
#include "ShownDialog.h"
#include "WindowFixture.h"

#include <string>

#include <wx/choice.h>
#include <wx/radiobut.h>
#include <wx/scrolbar.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "app/SettingsStore.h"
#include "app/TfrmOptions.h"
#include "app/WxText.h"
#include "dialogs/TColorGrid.h"
#include "editing/TfrmHex.h"
#include "generate/TfrmNew.h"

namespace {

std::string FocusName()
{
    wxWindow* w = wxWindow::FindFocus();
    return w ? w->GetName().utf8_string() : "(none)";
}

void Press(wxUIActionSimulator& sim, int key, int modifiers = wxMOD_NONE)
{
    sim.Char(key, modifiers);
    Settle();
}

} // namespace

using TKeyboardWindow = TWindowTest;

// Enter with the focus where the dialog puts it (the part list) presses OK
// and the choices are stored.
TEST_F(TKeyboardWindow, EnterInTheNewDialogPressesOk)
{
    TfrmMain* f = StartMain();
    TfrmNew d(f);
    std::string focused;
    EXPECT_EQ(RunShown(d, [&](wxUIActionSimulator& sim) {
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
        EXPECT_EQ(RunShown(d, [&](wxUIActionSimulator& sim) {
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

// The Color Finder's bars: letters focus them, the keys move them and the
// code follows.
TEST_F(TKeyboardWindow, ColorFinderBarsByKeyboard)
{
    TfrmMain* f = StartMain();
    TfrmHex d(f, TTagCase::Upper, wxPoint(40, 40), [](const std::string&) {});
    std::string afterG, afterB, code;
    RunShown(d, [&](wxUIActionSimulator& sim) {
        Press(sim, 'g', wxMOD_ALT);
        afterG = FocusName();
        Press(sim, WXK_END);
        Press(sim, WXK_LEFT);
        Press(sim, 'b', wxMOD_ALT);
        afterB = FocusName();
        Press(sim, WXK_PAGEDOWN);
        Press(sim, WXK_TAB);
        code = Utf8(d.txtColor->GetValue());
    });
    EXPECT_EQ(afterG, "scrGreen");
    EXPECT_EQ(afterB, "scrBlue");
    EXPECT_EQ(code, "00FE0F");
}
