// The Windows program's live preview under Wine, where the system's HTML
// control is not there: the pane says what it needs, err.txt says it once,
// and F9 shows the page in the browser as always.
#include "WindowFixture.h"

#include <sstream>

#include <wx/stattext.h>

#include "StrictDialogs.h"

#include "app/SettingsStore.h"
#include "app/core/SettingsTable.h"
#include "app/TBody.h"

namespace {

using TLivePreviewWine = TWindowTest;

TEST_F(TLivePreviewWine, WithoutAnEngineThePaneSaysSoOnceAndF9StillWorks)
{
    {
        TSettingsStore s;
        s.Write(QuilletSettings::kUserWelcome, false);
        s.Write(QuilletSettings::kUserLivePreview, true);
    }
    const std::string doc = InRoot("page.html");
    WriteFile(doc, "<p>old</p>");
    TfrmMain* f = StartMain({doc});
    auto* label = wxDynamicCast(wxWindow::FindWindowByName("lblLivePreview", f), wxStaticText);
    ASSERT_NE(label, nullptr);
    // Wine makes the control, which then loads nothing: the pane gives it
    // a few seconds.
    wxStopWatch watch;
    while (!label->IsShown() && watch.Time() < 20000) Pump(50);
    EXPECT_EQ(wxWindow::FindWindowByName("webLivePreview", f), nullptr);
    EXPECT_TRUE(label->IsShown());
    EXPECT_EQ(label->GetLabel().utf8_string().rfind("Live preview needs ", 0), 0u) << label->GetLabel();
    // Hidden and shown again: the same words, and one line in err.txt.
    f->RunCommand(cmdViewLivePreview);
    f->RunCommand(cmdViewLivePreview);
    Pump(50);
    EXPECT_TRUE(label->IsShown());
    std::istringstream log(ReadFile(JoinPath(dataDir_, "err.txt")));
    int lines = 0;
    for (std::string line; std::getline(log, line);)
        if (line.find("LivePreview: no web engine could be created") != std::string::npos) ++lines;
    EXPECT_EQ(lines, 1);

    f->Body()->AppendText("<p>new</p>");
    f->Body()->SetFocus();
    Pump(10);
    wxUIActionSimulator sim;
    NO_DIALOG(sim.Char(WXK_F9); Pump(40));
    EXPECT_EQ(opened_, std::vector<std::string>{doc});
    EXPECT_EQ(ReadFile(doc), "<p>old</p><p>new</p>");
}

} // namespace
