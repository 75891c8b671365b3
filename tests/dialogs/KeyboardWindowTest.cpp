// The Color Finder worked with the keyboard alone: real key events on the
// dialog shown for real (the other dialogs: KeyboardWindowTest_posix.cpp).
#include "ShownDialog.h"
#include "WindowFixture.h"

#include <string>

#include <wx/textctrl.h>

#include "app/WxText.h"
#include "editing/TfrmHex.h"

using TKeyboardWindow = TWindowTest;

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
