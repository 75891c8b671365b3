// The live preview pane through the real main window, in every build: hidden
// it makes no engine; shown it holds the engine or, where none can be made,
// says what it needs.
#include "WindowFixture.h"

#include <wx/menu.h>
#include <wx/splitter.h>
#include <wx/stattext.h>

#include "app/SettingsStore.h"
#include "app/core/SettingsTable.h"
#include "app/TBody.h"

namespace {

using TLivePreviewPane = TWindowTest;

// Every window under `w` whose class is a web view.
int CountWebViews(wxWindow* w)
{
    int n = wxString(w->GetClassInfo()->GetClassName()).Contains("WebView") ? 1 : 0;
    for (wxWindow* child : w->GetChildren()) n += CountWebViews(child);
    return n;
}

TEST_F(TLivePreviewPane, HiddenMakesNoEngineAndTheToggleIsStored)
{
    {
        TSettingsStore s;
        s.Write(QuilletSettings::kUserWelcome, false);
    }
    TfrmMain* f = StartWith("<p>one</p>");
    auto* split = wxDynamicCast(wxWindow::FindWindowByName("spLivePreview", f), wxSplitterWindow);
    ASSERT_NE(split, nullptr);
    f->Body()->SetSelStart(3);
    wxUIActionSimulator sim;
    sim.Text("typed");
    Pump(400);
    EXPECT_EQ(f->Body()->TextUtf8(), "<p>typedone</p>");
    EXPECT_EQ(CountWebViews(f), 0);
    EXPECT_FALSE(split->IsSplit());
    EXPECT_FALSE(f->MenuItem(cmdViewLivePreview)->IsChecked());

    // Ctrl+F9 shows it: the engine, or the one line that says what is missing.
    f->Body()->SetFocus();
    sim.Char(WXK_F9, wxMOD_CONTROL);
    Pump(200);
    EXPECT_TRUE(split->IsSplit());
    EXPECT_TRUE(f->MenuItem(cmdViewLivePreview)->IsChecked());
    auto* label = wxDynamicCast(wxWindow::FindWindowByName("lblLivePreview", f), wxStaticText);
    ASSERT_NE(label, nullptr);
    // On Linux the build has WebKitGTK and must start it; the Windows
    // program may find the system's control missing (as under Wine).
    const bool engine = CountWebViews(f) == 1;
#if QUILLET_PREVIEW_ENGINE && !defined(_WIN32)
    EXPECT_TRUE(engine);
#endif
    if (engine) {
        EXPECT_FALSE(label->IsShown());
    } else {
        EXPECT_EQ(CountWebViews(f), 0);
        EXPECT_TRUE(label->IsShown());
        EXPECT_EQ(label->GetLabel().utf8_string().rfind("Live preview needs ", 0), 0u) << label->GetLabel();
    }
    {
        TSettingsStore s;
        EXPECT_TRUE(s.ReadBool(QuilletSettings::kUserLivePreview));
    }
    // Hidden again, the engine goes.
    f->RunCommand(cmdViewLivePreview);
    Pump(100);
    EXPECT_FALSE(split->IsSplit());
    EXPECT_EQ(CountWebViews(f), 0);
    {
        TSettingsStore s;
        EXPECT_FALSE(s.ReadBool(QuilletSettings::kUserLivePreview));
    }
    f->Body()->ClearModifiedFlag();
}

// A pane stored as shown comes back at start-up, at its stored sash position.
TEST_F(TLivePreviewPane, ShownPaneAndItsSizeComeBack)
{
    {
        TSettingsStore s;
        s.Write(QuilletSettings::kUserWelcome, false);
        s.Write(QuilletSettings::kUserLivePreview, true);
        s.Write(QuilletSettings::kUserLivePreviewPos, 300L);
    }
    TfrmMain* f = StartMain();
    Pump(200);
    auto* split = wxDynamicCast(wxWindow::FindWindowByName("spLivePreview", f), wxSplitterWindow);
    ASSERT_NE(split, nullptr);
    EXPECT_TRUE(split->IsSplit());
    EXPECT_EQ(split->GetSashPosition(), 300);
    EXPECT_TRUE(f->MenuItem(cmdViewLivePreview)->IsChecked());
}

} // namespace
