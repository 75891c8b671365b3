// The browser previews through the real main window: F9 (the default browser,
// through the shell) and the two browser buttons, which reach stand-in
// browsers through the real preview library: desktop entries in a private
// data folder that run a script writing its arguments to a file.
#include "WindowFixture.h"

#include <wx/aui/auibar.h>

#include <cstdlib>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

#include <wx/filedlg.h>
#include <wx/filename.h>
#include <wx/menu.h>
#include <wx/msgdlg.h>

#include "StrictDialogs.h"

#include "app/SettingsStore.h"
#include "app/core/SettingsTable.h"
#include "app/TBody.h"
#include "app/WxText.h"
#include "platform/Shell.h"

namespace {

class TPreviewWindow : public TWindowTest {
protected:
    void SetUp() override
    {
        TWindowTest::SetUp();
        {
            TSettingsStore s;
            s.Write(QuilletSettings::kUserWelcome, false);
        }
        // A private data folder whose entries hide the system's browsers (the
        // system folders stay as they are: the window library reads them too).
        const char* old = std::getenv("XDG_DATA_HOME");
        savedHad_ = old != nullptr;
        savedHome_ = old ? old : "";
        const std::string home = root_ + "/xdg/home";
        wxFileName::Mkdir(home + "/applications", 0755, wxPATH_MKDIR_FULL);
        setenv("XDG_DATA_HOME", home.c_str(), 1);
        applications_ = home + "/applications/";
        HideBrowsers();
        wxFileName::Mkdir(root_ + "/fake bin", 0755, wxPATH_MKDIR_FULL);
        script_ = root_ + "/fake bin/fake-browser";
        WriteFile(script_, "#!/bin/sh\n"
                           "out=$1; shift\n"
                           "for a in \"$@\"; do printf '%s\\n' \"$a\"; done >\"$out.tmp\" && "
                           "mv \"$out.tmp\" \"$out\"\n");
        chmod(script_.c_str(), 0755);
        site_ = root_ + "/site/sub";
        wxFileName::Mkdir(site_, 0755, wxPATH_MKDIR_FULL);
    }
    void TearDown() override
    {
        if (savedHad_)
            setenv("XDG_DATA_HOME", savedHome_.c_str(), 1);
        else
            unsetenv("XDG_DATA_HOME");
        TWindowTest::TearDown();
    }

    void HideBrowsers()
    {
        for (const char* name : {"chromium.desktop", "firefox-esr.desktop", "firefox.desktop"})
            WriteFile(applications_ + name, "[Desktop Entry]\nHidden=true\n");
    }

    // A stand-in browser under the desktop entry `name`; it writes its
    // arguments, one a line, to the file `out`.
    void Browser(const std::string& name, const std::string& out)
    {
        WriteFile(applications_ + name,
                  "[Desktop Entry]\nType=Application\nName=Fake\nExec=\"" + script_ + "\" " + out + " %u\n");
    }
    // The arguments the stand-in got, once it has written them.
    std::vector<std::string> Arguments(const std::string& out)
    {
        for (int i = 0; i < 200 && access(out.c_str(), F_OK) != 0; ++i) wxMilliSleep(50);
        std::vector<std::string> args;
        std::istringstream in(ReadFile(out));
        for (std::string line; std::getline(in, line);) args.push_back(line);
        return args;
    }
    // Nothing was started: no output after a while.
    void ExpectNotStarted(const std::string& out)
    {
        wxMilliSleep(600);
        EXPECT_NE(access(out.c_str(), F_OK), 0) << out;
    }
    void ServerMode(const std::string& root)
    {
        TSettingsStore s;
        s.Write(QuilletSettings::kUserLocalUpdate, false);
        s.Write(QuilletSettings::kUserHttpRoot, root);
    }
    std::vector<std::string> LogLines()
    {
        std::vector<std::string> lines;
        std::istringstream in(ReadFile(dataDir_ + "/err.txt"));
        for (std::string line; std::getline(in, line);) {
            if (!line.empty() && line.back() == '\r') line.pop_back();
            if (!line.empty()) lines.push_back(line);
        }
        return lines;
    }
    // A document saved under `path`, open in the window and then changed.
    TfrmMain* StartChanged(const std::string& path)
    {
        WriteFile(path, "<p>old</p>");
        TfrmMain* f = StartMain({path});
        f->Body()->AppendText("<p>new</p>");
        Pump(10);
        EXPECT_TRUE(f->Body()->IsModifiedFlag());
        return f;
    }
    void PressF9()
    {
        frame_->Body()->SetFocus();
        Pump(10);
        sim_.Char(WXK_F9);
        Pump(40);
    }
    // A click on a tool button, as the button itself delivers it.
    void Click(int id)
    {
        ASSERT_NE(frame_->Tool(id), nullptr);
        frame_->ClickTool(id);
        Pump(10);
    }

    bool savedHad_ = false;
    std::string savedHome_;
    std::string applications_, script_, site_;
    wxUIActionSimulator sim_;
};

TEST_F(TPreviewWindow, F9SavesAndOpensTheDocumentInTheShell)
{
    const std::string doc = site_ + "/index page.html";
    TfrmMain* f = StartChanged(doc);
    NO_DIALOG(PressF9());
    EXPECT_EQ(opened_, std::vector<std::string>{doc});
    // Saved before the browser was called, without the recent-files update.
    EXPECT_EQ(ReadFile(doc), "<p>old</p><p>new</p>");
    EXPECT_FALSE(f->Body()->IsModifiedFlag());
    TSettingsStore s;
    EXPECT_EQ(s.ReadString(QuilletSettings::kRecentFile1), "");

    // Server mode: the root and the file name, whatever the folder.
    opened_.clear();
    ServerMode("http://localhost/~me/");
    NO_DIALOG(f->RunCommand(cmdToolsUpdateBrowser));
    EXPECT_EQ(opened_, std::vector<std::string>{"http://localhost/~me/index page.html"});
    EXPECT_TRUE(LogLines().empty());
}

TEST_F(TPreviewWindow, F9ReportsAShellThatFails)
{
    SetShellOpenHandler([this](const std::string& name) {
        opened_.push_back(name);
        return 2L;
    });
    const std::string doc = site_ + "/index.html";
    StartChanged(doc);
    std::string text, caption;
    wxTEST_DIALOG(PressF9(), Box(wxID_OK, &text, &caption));
    EXPECT_EQ(opened_, std::vector<std::string>{doc});
    EXPECT_EQ(text, "A default Web Browser was not detected");
    EXPECT_EQ(caption, "Error");
    std::vector<std::string> log = LogLines();
    ASSERT_EQ(log.size(), 1u);
    EXPECT_NE(log[0].find(" - updateBrowser: GoToUrl failed"), std::string::npos) << log[0];
}

TEST_F(TPreviewWindow, ButtonsReachTheirBrowsersLocallyAndOnTheServer)
{
    struct Case {
        int button;
        const char* entry;
        bool local;
        const char* root;
        const char* address; // "" for the document's path
    } cases[] = {
        {cmdToolPreviewIE, "chromium.desktop", true, "", ""},
        {cmdToolPreviewNetscape, "firefox-esr.desktop", true, "", ""},
        {cmdToolPreviewNetscape, "firefox.desktop", false, "http://localhost/", "http://localhost/index page.html"},
        // No slash is put between a root without one and the name.
        {cmdToolPreviewIE, "chromium.desktop", false, "http://localhost", "http://localhostindex page.html"},
    };
    const std::string doc = site_ + "/index page.html";
    TfrmMain* f = StartChanged(doc);
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        HideBrowsers();
        const std::string out = root_ + "/out" + std::to_string(++n);
        Browser(c.entry, out);
        if (c.local) {
            TSettingsStore s;
            s.Write(QuilletSettings::kUserLocalUpdate, true);
        } else {
            ServerMode(c.root);
        }
        f->Body()->AppendText("x");
        const std::string shown = f->Body()->TextUtf8();
        NO_DIALOG(Click(c.button));
        // One argument, blanks and all, and the file holds the editor's text.
        EXPECT_EQ(Arguments(out), std::vector<std::string>{*c.address ? c.address : doc});
        EXPECT_EQ(ReadFile(doc), shown);
    }
    EXPECT_TRUE(opened_.empty());
    EXPECT_TRUE(LogLines().empty());
}

TEST_F(TPreviewWindow, UntitledDocument)
{
    const std::string out = root_ + "/out";
    Browser("firefox-esr.desktop", out);
    TfrmMain* f = StartWith("<p>draft</p>");
    // No: nothing is saved, nothing is called.
    std::string question;
    wxTEST_DIALOG(Click(cmdToolPreviewNetscape), Box(wxID_NO, &question));
    EXPECT_EQ(question, "You haven't saved the file, launch browser anyway?");
    // Yes, then the save dialog cancelled: still nothing is called, neither
    // with an empty name nor with the bare server root.
    wxTEST_DIALOG(Click(cmdToolPreviewNetscape), Box(wxID_YES), wxExpectModal<wxFileDialog>("", wxID_CANCEL));
    ServerMode("http://localhost/");
    wxTEST_DIALOG(f->RunCommand(cmdToolsUpdateBrowser), Box(wxID_YES), wxExpectModal<wxFileDialog>("", wxID_CANCEL));
    ExpectNotStarted(out);
    EXPECT_TRUE(opened_.empty());
    EXPECT_EQ(f->Documents().Path(), "");
    // Yes and a name: saved there, then shown.
    const std::string doc = site_ + "/draft.html";
    wxTEST_DIALOG(Click(cmdToolPreviewNetscape), Box(wxID_YES), ChooseFile(doc));
    EXPECT_EQ(ReadFile(doc), "<p>draft</p>");
    EXPECT_EQ(Arguments(out), std::vector<std::string>{"http://localhost/draft.html"});
    EXPECT_TRUE(LogLines().empty());
}

TEST_F(TPreviewWindow, FailedSaveCallsNoBrowser)
{
    const std::string out = root_ + "/out";
    Browser("chromium.desktop", out);
    const std::string doc = site_ + "/index.html";
    TfrmMain* f = StartChanged(doc);
    // The document's folder is gone: the save fails with its own error box.
    wxFileName::Rmdir(site_, wxPATH_RMDIR_RECURSIVE);
    std::string text;
    wxTEST_DIALOG(Click(cmdToolPreviewIE), Box(wxID_OK, &text));
    EXPECT_NE(text.find(doc), std::string::npos) << text;
    wxTEST_DIALOG(f->RunCommand(cmdToolsUpdateBrowser), Box(wxID_OK));
    ExpectNotStarted(out);
    EXPECT_TRUE(opened_.empty());
    EXPECT_TRUE(f->Body()->IsModifiedFlag());
}

TEST_F(TPreviewWindow, MissingBrowserIsReported)
{
    const std::string doc = site_ + "/index.html";
    TfrmMain* f = StartChanged(doc);
    struct Case {
        int button;
        const char* log;
    } cases[] = {
        {cmdToolPreviewIE, " - updateBrowser: PreviewInBrowser(1) returned false"},
        {cmdToolPreviewNetscape, " - updateBrowser: PreviewInBrowser(2) returned false"},
    };
    for (const Case& c : cases) {
        unlink((dataDir_ + "/err.txt").c_str());
        std::string text, caption;
        wxTEST_DIALOG(Click(c.button), Box(wxID_OK, &text, &caption));
        EXPECT_EQ(text, "This Web Browser is not installed.");
        EXPECT_EQ(caption, "Warning");
        std::vector<std::string> log = LogLines();
        ASSERT_EQ(log.size(), 1u);
        EXPECT_NE(log[0].find(c.log), std::string::npos) << log[0];
    }
    // The document was saved all the same.
    EXPECT_EQ(ReadFile(doc), "<p>old</p><p>new</p>");
    EXPECT_FALSE(f->Body()->IsModifiedFlag());
}

TEST_F(TPreviewWindow, UpdateWebBrowserIsEnabledByTheBrowserSetting)
{
    TfrmMain* f = StartMain();
    wxMenuItem* item = f->MenuItem(cmdToolsUpdateBrowser);
    ASSERT_NE(item, nullptr);
    auto openTools = [&] {
        wxMenuEvent open(wxEVT_MENU_OPEN, 0, item->GetMenu());
        f->ProcessWindowEvent(open);
    };
    // Absent: the default is a program path, so the item is enabled.
    openTools();
    EXPECT_TRUE(item->IsEnabled());
    {
        TSettingsStore s;
        s.Write(QuilletSettings::kUserBrowser, "");
    }
    openTools();
    EXPECT_FALSE(item->IsEnabled());
    {
        TSettingsStore s;
        s.Write(QuilletSettings::kUserBrowser, "firefox");
    }
    openTools();
    EXPECT_TRUE(item->IsEnabled());
}

TEST_F(TPreviewWindow, ButtonsNameTheBrowserTheyReach)
{
    TfrmMain* f = StartMain();
    wxAuiToolBarItem* ie = f->Tool(cmdToolPreviewIE);
    wxAuiToolBarItem* ns = f->Tool(cmdToolPreviewNetscape);
    ASSERT_NE(ie, nullptr);
    ASSERT_NE(ns, nullptr);
    EXPECT_EQ(Utf8(ie->GetShortHelp()), "Chromium Preview");
    EXPECT_EQ(Utf8(ns->GetShortHelp()), "Firefox Preview");
    EXPECT_EQ(f->ToolName(cmdToolPreviewIE), "btnIexplore");
    EXPECT_EQ(f->ToolName(cmdToolPreviewNetscape), "btnNetscape");
    EXPECT_TRUE(f->ToolEnabled(cmdToolPreviewIE));
    EXPECT_TRUE(f->ToolEnabled(cmdToolPreviewNetscape));
}

} // namespace
