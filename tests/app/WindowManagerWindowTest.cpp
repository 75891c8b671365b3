// The main window under a window manager (openbox, started by the test run):
// the stored position is where the window appears, and a window that
// started maximized goes back to its stored bounds when it is restored.
// These tests run in a suite of their own (window_tests_wm).
#include "WindowFixture.h"

#include <algorithm>
#include <cstdlib>

#include "app/SettingsStore.h"

namespace {

bool UnderWindowManager()
{
    const char* wm = std::getenv("QUILLET_TEST_WM");
    return wm && *wm;
}

// Lets the window manager's replies arrive.
void Settle(int rounds = 20)
{
    for (int i = 0; i < rounds; ++i) {
        wxTheApp->Yield(true);
        wxMilliSleep(25);
    }
}

} // namespace

class TWindowManagerWindow : public TWindowTest {
protected:
    void SetUp() override
    {
        TWindowTest::SetUp();
        if (!UnderWindowManager()) GTEST_SKIP() << "needs a window manager (tests/window/with-openbox)";
    }
    static void StoreBounds(bool maxed)
    {
        TSettingsStore s;
        s.Write(QuilletSettings::kWindowLeft, 300);
        s.Write(QuilletSettings::kWindowTop, 200);
        s.Write(QuilletSettings::kWindowWidth, 700);
        s.Write(QuilletSettings::kWindowHeight, 500);
        s.Write(QuilletSettings::kWindowMaximized, maxed);
    }
    static wxRect StoredBounds()
    {
        TSettingsStore s;
        return wxRect(static_cast<int>(s.ReadInteger(QuilletSettings::kWindowLeft)),
                      static_cast<int>(s.ReadInteger(QuilletSettings::kWindowTop)),
                      static_cast<int>(s.ReadInteger(QuilletSettings::kWindowWidth)),
                      static_cast<int>(s.ReadInteger(QuilletSettings::kWindowHeight)));
    }
};

TEST_F(TWindowManagerWindow, TheStoredPositionIsWhereTheWindowAppears)
{
    StoreBounds(false);
    TfrmMain* f = StartMain();
    Settle();
    EXPECT_EQ(f->GetRect(), wxRect(300, 200, 700, 500));
    CloseMain();
    EXPECT_EQ(StoredBounds(), wxRect(300, 200, 700, 500)) << "stored as it was";
}

TEST_F(TWindowManagerWindow, AMaximizedStartRestoresToTheStoredBounds)
{
    StoreBounds(true);
    TfrmMain* f = StartMain();
    Settle();
    ASSERT_TRUE(f->IsMaximized());
    // A double click on the title bar (the window manager's own restore).
    const wxRect outer = f->GetScreenRect();
    wxUIActionSimulator sim;
    sim.MouseMove(outer.x + outer.width / 2, outer.y + 6);
    Settle(4);
    sim.MouseDblClick();
    Settle();
    EXPECT_FALSE(f->IsMaximized());
    EXPECT_EQ(f->GetSize(), wxSize(700, 500));
    CloseMain();
    EXPECT_EQ(StoredBounds().GetSize(), wxSize(700, 500)) << "no strip is stored";
}
