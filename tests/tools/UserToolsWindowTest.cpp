// The user-defined tools through the real main window: the Tools menu's
// captions and states, a tool that starts, a missing one and none at all.
#include "StrictDialogs.h"
#include "WindowFixture.h"

#include <algorithm>
#include <string>
#include <vector>

#include <wx/filename.h>
#include <wx/log.h>
#include <wx/menu.h>
#include <wx/msgdlg.h>

#include "app/SettingsStore.h"
#include "app/TBody.h"
#include "app/WxText.h"

namespace {

// Keeps what is logged through wxWidgets while it is the active target.
class TRecordedLog : public wxLog {
public:
    // Becomes the active target while previous_ is being initialised. Members are built in the
    // order they are declared, so lines must stay above previous_: a message could otherwise reach
    // a vector that does not exist yet.
    TRecordedLog() : previous_(wxLog::SetActiveTarget(this)) {}
    // Puts the earlier target back, so that wxWidgets is not left with a pointer to a destroyed
    // object.
    ~TRecordedLog() override { wxLog::SetActiveTarget(previous_); }
    std::vector<std::string> lines;

protected:
    void DoLogTextAtLevel(wxLogLevel, const wxString& text) override { lines.push_back(Utf8(text)); }

private:
    wxLog* previous_;
};

// Looks at the tool items in the main window's own menu. Tools are numbered from 1 and their
// command ids follow one another, so tool 3 is cmdToolsUser1 + 2.
class TUserToolsWindow : public TWindowTest {
protected:
    void OpenToolsMenu()
    {
        wxMenuItem* item = frame_->MenuItem(cmdToolsUser1);
        ASSERT_NE(item, nullptr);
        // Sends the window the event of an opening menu without showing one. Captions and states
        // are renewed on this event, so a test calls this after changing settings and before
        // reading the items. A failed ASSERT above leaves only this helper, not the test that
        // called it.
        wxMenuEvent open(wxEVT_MENU_OPEN, 0, item->GetMenu());
        frame_->ProcessWindowEvent(open);
    }
    std::string Label(int i) const { return Utf8(frame_->MenuItem(cmdToolsUser1 + i - 1)->GetItemLabel()); }
    bool Enabled(int i) const { return frame_->MenuItem(cmdToolsUser1 + i - 1)->IsEnabled(); }

    // A log file that does not exist counts as an empty log, so a test can compare with "" when
    // nothing should have been logged.
    std::string Log() const
    {
        const std::string path = dataDir_ + "/err.txt";
        return wxFileName::FileExists(Wx(path)) ? ReadFile(path) : std::string();
    }
};

} // namespace

TEST_F(TUserToolsWindow, CaptionsAndStatesFollowTheSettingsWhenTheMenuOpens)
{
    {
        TSettingsStore s;
        s.WriteString("user", "mapedit", "C:\\tools\\mapper.exe");
        s.WriteString("user", "deftool1", "paint.exe");
        s.WriteString("user", "defname1", "P&aint");
    }
    TfrmMain* f = StartMain();
    // Tool 3 has no command line, yet it is still enabled and has its design caption here: the
    // settings reach the items only when the menu opens.
    EXPECT_EQ(Label(3), "&3 User Defined Tool\tF12");
    EXPECT_TRUE(Enabled(3));
    OpenToolsMenu();
    EXPECT_EQ(Label(1), "&1 mapper.exe\tF10");
    EXPECT_TRUE(Enabled(1));
    EXPECT_EQ(Label(2), "P&aint\tF11");
    EXPECT_EQ(Label(3), "&3 User Defined Tool\tF12");
    EXPECT_FALSE(Enabled(3));

    // A removed command line disables the item, which keeps its caption.
    {
        TSettingsStore s;
        s.WriteString("user", "deftool1", "");
#ifdef _WIN32
        // Each platform gets a path in its own style. Both leave "gimp -n" after the last
        // separator, so one expected caption serves for both.
        s.WriteString("user", "mapedit", "C:\\bin\\gimp -n");
#else
        s.WriteString("user", "mapedit", "/usr/bin/gimp -n");
#endif
        s.WriteString("user", "deftool2", "edit");
        s.WriteString("user", "defname2", "Paint");
    }
    OpenToolsMenu();
    EXPECT_EQ(Label(1), "&1 gimp -n\tF10");
    EXPECT_EQ(Label(2), "P&aint\tF11");
    EXPECT_FALSE(Enabled(2));
    EXPECT_EQ(Label(3), "&3 Paint\tF12");
    EXPECT_TRUE(Enabled(3));
    (void)f;
}

TEST_F(TUserToolsWindow, AToolStartsWithItsArguments)
{
    const std::string tool = CopyEchoProgram("tool");
    {
        TSettingsStore s;
        // The program's path goes in without quotes, so it must not hold a blank, or the rest of
        // it would arrive as arguments.
        s.WriteString("user", "deftool2", tool + " first \"second arg\"");
    }
    TfrmMain* f = StartWith("text");
    NO_DIALOG(f->RunCommand(cmdToolsUser3));
    // The tool runs on its own, so its report has to be waited for after the command returns.
    const TEchoed got = WaitForEcho();
    ASSERT_TRUE(got.arrived);
    EXPECT_EQ(got.args, (std::vector<std::string>{"first", "second arg"}));
#ifdef _WIN32
    EXPECT_EQ(got.command, tool + " first \"second arg\"");
#endif
    EXPECT_EQ(Log(), "");
    EXPECT_EQ(f->Body()->TextUtf8(), "text");
}

TEST_F(TUserToolsWindow, AMissingProgramWarnsAndLogsOnce)
{
    const std::string missing = root_ + "/no-such-tool -x";
    {
        TSettingsStore s;
        s.WriteString("user", "deftool1", missing);
    }
    TfrmMain* f = StartMain();
    TSeenBox box;
    {
        // The warning is the only message: no second one from the library.
        TRecordedLog log;
        wxTEST_DIALOG(f->RunCommand(cmdToolsUser2), Box(wxID_OK, box));
        // Brings out anything wxWidgets still holds back while the recorder is the active target.
        // Later it would go to the earlier target and escape the check.
        wxLog::FlushActive();
        EXPECT_EQ(log.lines, std::vector<std::string>{});
    }
    EXPECT_TRUE(box.style & wxICON_WARNING);
    EXPECT_EQ(box.text, "Couldn't launch Application!  Check Options to see that the path is correct.");
    const std::string log = Log();
    // One line break stands for one entry, so the text cut from the log below is that single
    // entry.
    ASSERT_EQ(std::count(log.begin(), log.end(), '\n'), 1) << log;
    // The entry ends with the command line as stored.
    const std::string entry = log.substr(0, log.find_last_not_of("\r\n") + 1);
    const std::string line = " - ToolsDefTool2Click: failed to launch " + missing;
    // Only the end of the entry is compared, because something else comes before it. The size
    // check also keeps the subtraction below from wrapping round, as sizes are unsigned.
    ASSERT_GT(entry.size(), line.size());
    EXPECT_EQ(entry.substr(entry.size() - line.size()), line);
}

TEST_F(TUserToolsWindow, NoCommandLineWarns)
{
    TfrmMain* f = StartMain();
    // Before the menu first opens the items are enabled, and F10 warns.
    ASSERT_TRUE(f->IsCommandEnabled(cmdToolsUser1));
    TSeenBox box;
    wxTEST_DIALOG(f->RunCommand(cmdToolsUser1), Box(wxID_OK, box));
    EXPECT_TRUE(box.style & wxICON_WARNING);
    EXPECT_EQ(box.text, "No Tool defined.  Specify in Options settings.");
    // Unlike a failed launch, a tool that was never defined leaves nothing in the log.
    EXPECT_EQ(Log(), "");
}
