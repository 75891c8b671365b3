// The browser previews of the Windows program through the real main window,
// the real peekhost.dll and the real shell: the stand-in browser of peekhost's
// own tests (FakeBrowser.exe) is registered in the test prefix's registry
// where the library looks a browser's program up, or runs as the browsers'
// DDE server, and reports what reached it.
#include "WindowFixture.h"

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/msgdlg.h>
#include <wx/process.h>
#include <wx/stopwatch.h>
#include <wx/utils.h>

#include <windows.h>

#include "StrictDialogs.h"

#include "app/SettingsStore.h"
#include "app/core/SettingsTable.h"
#include "app/TBody.h"
#include "platform/Registry.h"
#include "platform/Shell.h"

namespace {

using TLines = std::vector<std::string>;

const char* const kIeCommand = "htmlfile\\shell\\open\\command";
const char* const kNetscapeCommand = "NetscapeMarkup\\shell\\open\\command";
// A file type of the tests' own, for the shell's "open".
const char* const kTestType = "QuilletPreviewTest.Document";
const char* const kTestExtension = ".qpreview";

class TWindowsPreviewWindow : public TWindowTest {
protected:
    void SetUp() override
    {
        TWindowTest::SetUp();
        if (IsSkipped()) return;
        {
            TSettingsStore s;
            s.Write(QuilletSettings::kUserWelcome, false);
        }
        for (const char* key : {kIeCommand, kNetscapeCommand}) saved_.push_back(Save(key));
        browser_ = CopyFakeBrowser();
        starts_ = InRoot("starts.log");
        wxSetEnv("FAKEBROWSER_LOG", wxString::FromUTF8(starts_));
        site_ = InRoot("site\\sub");
        wxFileName::Mkdir(wxString::FromUTF8(site_), 0755, wxPATH_MKDIR_FULL);
    }
    void TearDown() override
    {
        StopServer();
        TRegistryKey classes(TRegRoot::ClassesRoot, "");
        for (const TSaved& s : saved_) {
            if (!s.classExisted)
                classes.DeleteSubKey(s.key.substr(0, s.key.find('\\')));
            else if (s.hadValue)
                classes.Write(s.key, "", s.value);
        }
        classes.DeleteSubKey(kTestExtension);
        classes.DeleteSubKey(kTestType);
        wxUnsetEnv("FAKEBROWSER_LOG");
        TWindowTest::TearDown();
    }

    // What a browser's command key held before the test.
    struct TSaved {
        std::string key;
        bool classExisted = false;
        bool hadValue = false;
        std::string value;
    };
    static TSaved Save(const std::string& key)
    {
        TSaved s;
        s.key = key;
        TRegistryKey classes(TRegRoot::ClassesRoot, "");
        s.classExisted = classes.SubKeyExists(key.substr(0, key.find('\\')));
        s.hadValue = classes.Read(key, "", s.value);
        return s;
    }
    static void SetCommand(const std::string& key, const std::string& command)
    {
        TRegistryKey classes(TRegRoot::ClassesRoot, "");
        ASSERT_TRUE(classes.Write(key, "", command)) << key;
    }

    // The stand-in browser, in a folder whose name has a blank.
    std::string CopyFakeBrowser()
    {
        const std::string folder = InRoot("fake browser");
        wxFileName::Mkdir(wxString::FromUTF8(folder), 0755, wxPATH_MKDIR_FULL);
        const std::string path = JoinPath(folder, "FakeBrowser.exe");
        EXPECT_TRUE(wxCopyFile(QUILLET_FAKE_BROWSER, wxString::FromUTF8(path))) << path;
        return path;
    }

    // The lines of `path` once it has some; none after `ms`.
    TLines Lines(const std::string& path, int ms = 5000)
    {
        wxStopWatch watch;
        while (!wxFileName::FileExists(wxString::FromUTF8(path)) && watch.Time() < ms) Pump(20);
        Pump(200); // a report being written is finished
        TLines lines;
        std::istringstream in(ReadFile(path));
        for (std::string line; std::getline(in, line);) {
            if (!line.empty() && line.back() == '\r') line.pop_back();
            lines.push_back(line);
        }
        return lines;
    }
    // What the started stand-in reported, read once: the next start reports
    // afresh.
    TLines Started(int ms = 5000)
    {
        TLines lines = Lines(starts_, ms);
        if (wxFileName::FileExists(wxString::FromUTF8(starts_))) wxRemoveFile(wxString::FromUTF8(starts_));
        return lines;
    }

    // Runs the stand-in as the browsers' DDE server (it serves both
    // "iexplore" and "NETSCAPE") until StopServer; `mode` is one of its
    // own ("hang": it stops answering at the first request).
    void StartServer(const std::string& mode = "")
    {
        requests_ = InRoot("requests.log");
        const std::string ready = InRoot("server.ready");
        stop_ = InRoot("server.stop");
        const std::string line = "\"" + browser_ + "\" serve \"" + requests_ + "\" \"" + ready + "\" \"" + stop_ +
                                 "\"" + (mode.empty() ? "" : " " + mode);
        server_ = wxExecute(wxString::FromUTF8(line), wxEXEC_ASYNC);
        ASSERT_NE(server_, 0) << line;
        wxStopWatch watch;
        while (!wxFileName::FileExists(wxString::FromUTF8(ready)) && watch.Time() < 20000) Pump(50);
        ASSERT_TRUE(wxFileName::FileExists(wxString::FromUTF8(ready))) << "the DDE server did not come up";
    }
    void StopServer()
    {
        if (server_ == 0) return;
        WriteFile(stop_, "stop");
        wxStopWatch watch;
        while (wxProcess::Exists(server_) && watch.Time() < 10000) Pump(50);
        if (wxProcess::Exists(server_)) wxKill(server_, wxSIGKILL);
        server_ = 0;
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
    void Click(int id)
    {
        ASSERT_NE(frame_->Tool(id), nullptr);
        frame_->ClickTool(id);
        Pump(10);
    }
    void PressF9()
    {
        frame_->Body()->SetFocus();
        Pump(10);
        wxUIActionSimulator sim;
        sim.Char(WXK_F9);
        Pump(40);
    }
    TLines LogLines()
    {
        TLines lines;
        std::istringstream in(ReadFile(JoinPath(dataDir_, "err.txt")));
        for (std::string line; std::getline(in, line);) {
            if (!line.empty() && line.back() == '\r') line.pop_back();
            if (!line.empty()) lines.push_back(line);
        }
        return lines;
    }
    std::vector<TSaved> saved_;
    std::string browser_, starts_, site_, requests_, stop_;
    long server_ = 0;
};

} // namespace

TEST_F(TWindowsPreviewWindow, ButtonsStartTheBrowserProgramFromTheRegistry)
{
    struct Case {
        int button;
        const char* key;
        bool local;
        const char* root;
        const char* address; // "" for the document's path
    } cases[] = {
        {cmdToolPreviewIE, kIeCommand, true, "", ""},
        {cmdToolPreviewNetscape, kNetscapeCommand, true, "", ""},
        {cmdToolPreviewNetscape, kNetscapeCommand, false, "http://localhost/", "http://localhost/index page.html"},
    };
    const std::string doc = JoinPath(site_, "index page.html");
    TfrmMain* f = StartChanged(doc);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + (c.local ? " local" : " server"));
        // The command's own arguments are left out: the program is cut
        // after ".exe" and given the address alone.
        SetCommand(c.key, "\"" + browser_ + "\" -nohome \"%1\"");
        {
            TSettingsStore s;
            s.Write(QuilletSettings::kUserLocalUpdate, c.local);
            s.Write(QuilletSettings::kUserHttpRoot, c.root);
        }
        f->Body()->AppendText("x");
        const std::string shown = f->Body()->TextUtf8();
        NO_DIALOG(Click(c.button));
        const std::string address = *c.address ? c.address : doc;
        // One argument, blanks and all, in quotes on the command line.
        EXPECT_EQ(Started(),
                  (TLines{"start command \"" + browser_ + "\" \"" + address + "\"", "start arg " + address}));
        EXPECT_EQ(ReadFile(doc), shown) << "saved before the browser was called";
    }
    EXPECT_TRUE(opened_.empty());
    EXPECT_EQ(LogLines(), TLines{});
}

TEST_F(TWindowsPreviewWindow, ABrowserNotRegisteredIsReported)
{
    TRegistryKey(TRegRoot::ClassesRoot, "").DeleteSubKey("NetscapeMarkup");
    const std::string doc = JoinPath(site_, "index.html");
    StartChanged(doc);
    std::string text, caption;
    wxTEST_DIALOG(Click(cmdToolPreviewNetscape), Box(wxID_OK, &text, &caption));
    EXPECT_EQ(text, "This Web Browser is not installed.");
    EXPECT_EQ(caption, "Warning");
    const TLines log = LogLines();
    ASSERT_EQ(log.size(), 1u);
    EXPECT_NE(log[0].find(" - updateBrowser: PreviewInBrowser(2) returned false"), std::string::npos) << log[0];
    EXPECT_EQ(ReadFile(doc), "<p>old</p><p>new</p>") << "saved all the same";
}

TEST_F(TWindowsPreviewWindow, ARunningBrowserGetsTheDocumentThroughDde)
{
    // Registered as well: a running browser is asked, not started again.
    SetCommand(kIeCommand, "\"" + browser_ + "\"");
    SetCommand(kNetscapeCommand, "\"" + browser_ + "\"");
    StartServer();
    const std::string doc = JoinPath(site_, "index page.html");
    TfrmMain* f = StartChanged(doc);
    NO_DIALOG(Click(cmdToolPreviewNetscape));
    NO_DIALOG(Click(cmdToolPreviewIE));
    EXPECT_EQ(ReadFile(doc), f->Body()->TextUtf8());
    StopServer();
    EXPECT_EQ(Lines(requests_), (TLines{
                                    "request NETSCAPE|WWW_Activate|0xFFFFFFFF,0x0",
                                    "request NETSCAPE|WWW_OpenURL|\"" + doc + "\",,0xFFFFFFFF,0x0,,,",
                                    "request iexplore|WWW_Activate|0xFFFFFFFF,0x0",
                                    "request iexplore|WWW_OpenURL|\"" + doc + "\",,0xFFFFFFFF,0x0,,,",
                                }));
    EXPECT_EQ(Started(1000), TLines{}) << "nothing was started";
    EXPECT_EQ(LogLines(), TLines{});
}

TEST_F(TWindowsPreviewWindow, F9OpensTheDocumentWithTheShell)
{
    // The real shell, and a file type of the test's own whose program is
    // the stand-in.
    SetShellOpenHandler(nullptr);
    {
        TRegistryKey classes(TRegRoot::ClassesRoot, "");
        ASSERT_TRUE(classes.Write(kTestExtension, "", kTestType));
        ASSERT_TRUE(
            classes.Write(std::string(kTestType) + "\\shell\\open\\command", "", "\"" + browser_ + "\" \"%1\""));
    }
    const std::string doc = JoinPath(site_, "page one" + std::string(kTestExtension));
    TfrmMain* f = StartChanged(doc);
    NO_DIALOG(PressF9());
    const TLines started = Started();
    ASSERT_FALSE(started.empty());
    EXPECT_EQ(started.back(), "start arg " + doc);
    EXPECT_EQ(ReadFile(doc), f->Body()->TextUtf8());
    EXPECT_EQ(LogLines(), TLines{});
}

TEST_F(TWindowsPreviewWindow, F9ReportsATypeWithoutAProgram)
{
    SetShellOpenHandler(nullptr);
    const std::string doc = JoinPath(site_, "page.qnothing");
    StartChanged(doc);
    std::string text, caption;
    wxTEST_DIALOG(PressF9(), Box(wxID_OK, &text, &caption));
    EXPECT_EQ(text, "A default Web Browser was not detected");
    EXPECT_EQ(caption, "Error");
    const TLines log = LogLines();
    ASSERT_EQ(log.size(), 1u);
    EXPECT_NE(log[0].find(" - updateBrowser: GoToUrl failed"), std::string::npos) << log[0];
    EXPECT_EQ(ReadFile(doc), "<p>old</p><p>new</p>") << "saved all the same";
}

// The browsers' DDE items are 8-bit: a name the ANSI code page cannot hold
// goes over as its short (8.3) name, which names the same file.
TEST_F(TWindowsPreviewWindow, ANameOutsideTheCodePageGoesAsItsShortName)
{
    SetCommand(kIeCommand, "\"" + browser_ + "\"");
    SetCommand(kNetscapeCommand, "\"" + browser_ + "\"");
    StartServer();
    // No Windows code page holds these letters.
    const std::string doc = JoinPath(site_, "\xC4\x9D"
                                            "is \xC5\x9D"
                                            "an\xC4\x9D"
                                            "o.html");
    TfrmMain* f = StartChanged(doc);
    NO_DIALOG(Click(cmdToolPreviewNetscape));
    EXPECT_EQ(ReadFile(doc), f->Body()->TextUtf8());
    StopServer();
    const std::wstring wide = wxString::FromUTF8(doc).ToStdWstring();
    wchar_t shortName[MAX_PATH] = L"";
    ASSERT_GT(GetShortPathNameW(wide.c_str(), shortName, MAX_PATH), 0u);
    const std::string shortUtf8 = wxString(shortName).ToStdString(wxConvUTF8);
    ASSERT_NE(shortUtf8, doc);
    for (unsigned char c : shortUtf8) ASSERT_LT(c, 0x80) << shortUtf8;
    EXPECT_EQ(Lines(requests_), (TLines{
                                    "request NETSCAPE|WWW_Activate|0xFFFFFFFF,0x0",
                                    "request NETSCAPE|WWW_OpenURL|\"" + shortUtf8 + "\",,0xFFFFFFFF,0x0,,,",
                                }));
    EXPECT_EQ(LogLines(), TLines{});
}

// A browser that stops answering holds the library's call, not the window:
// the call is given up, and said so, while the browser still hangs.
TEST_F(TWindowsPreviewWindow, AHungBrowserIsGivenUpAndReported)
{
    SetCommand(kIeCommand, "\"" + browser_ + "\"");
    StartServer("hang");
    const std::string doc = JoinPath(site_, "index.html");
    StartChanged(doc);
    std::string text, caption;
    wxTEST_DIALOG(Click(cmdToolPreviewIE), Box(wxID_OK, &text, &caption));
    EXPECT_EQ(text, "The Web Browser did not answer in time.");
    EXPECT_EQ(caption, "Warning");
    const std::string requests = ReadFile(requests_);
    EXPECT_NE(requests.find("hanging"), std::string::npos) << requests;
    EXPECT_EQ(requests.find("woke"), std::string::npos) << "the window waited the browser out";
    const TLines log = LogLines();
    ASSERT_EQ(log.size(), 1u);
    EXPECT_NE(log[0].find(" - updateBrowser: PreviewInBrowser(1) did not answer in time"), std::string::npos) << log[0];
    // Still hanging: no need to wait for its stop file.
    wxKill(server_, wxSIGKILL);
    server_ = 0;
}
