#include "WindowFixture.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <wx/evtloop.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/stopwatch.h>
#include <wx/window.h>

#include "app/SettingsStore.h"
#include "app/TBody.h"
#include "sideview/TFileList.h"
#include "sideview/TSideView.h"
#include "platform/Paths.h"
#include "platform/RecoveryStore.h"
#include "platform/Registry.h"
#include "platform/Shell.h"

namespace {

// Window tests that cannot work in the Windows suite, which runs under Wine,
// each with its reason. Keep the list short: a test skipped for convenience
// hides a fault.
struct TSkippedTest {
    const char* name;
    const char* reason;
};
const std::vector<TSkippedTest> kSkippedUnderWine = {};

// Window tests that fail on Windows and are not fixed yet: known faults of
// the Windows program or of the test, each with what was seen; a test on it
// shows as skipped in every run. Empty now: keep it that way.
const std::vector<TSkippedTest> kNotYetPassingOnWindows = {};

// Why the running test is skipped here, or nullptr.
const char* SkipReason()
{
#ifdef __WXMSW__
    const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
    if (!info) return nullptr;
    const std::string name = std::string(info->test_suite_name()) + "." + info->name();
    for (const TSkippedTest& t : kSkippedUnderWine)
        if (name == t.name) return t.reason;
    for (const TSkippedTest& t : kNotYetPassingOnWindows)
        if (name == t.name) return t.reason;
#endif
    return nullptr;
}

} // namespace

void TWindowTest::SetUp()
{
    // A fresh folder, with no dot in its name: some rules look for a dot
    // anywhere in a document's full name.
    static unsigned serial = 0;
    wxString base =
        wxFileName::GetTempDir() + wxFILE_SEP_PATH + wxString::Format("quillet-wtest-%lu-", wxGetProcessId());
    wxString folder;
    for (int tries = 0; tries < 1000; ++tries) {
        folder = base + wxString::Format("%u", ++serial);
        if (!wxFileName::Exists(folder) && wxFileName::Mkdir(folder, 0700)) break;
        folder.clear();
    }
    ASSERT_FALSE(folder.empty()) << "no test folder could be made in " << wxFileName::GetTempDir();
    root_ = folder.utf8_string();
    configDir_ = InRoot("config");
    dataDir_ = InRoot("data");
    wxFileName::Mkdir(configDir_, 0700, wxPATH_MKDIR_FULL);
    wxFileName::Mkdir(dataDir_, 0700, wxPATH_MKDIR_FULL);
    // Settings: a file in the test's own folder elsewhere; on Windows the
    // real registry key, emptied for each test (the tests run in a Wine
    // prefix of their own).
    wxSetEnv("XDG_CONFIG_HOME", wxString::FromUTF8(configDir_));
    ClearWindowsSettings();
    // Recovery copies of this test stay in its own folder.
    stateDir_ = InRoot("state");
    wxSetEnv("XDG_STATE_HOME", wxString::FromUTF8(stateDir_));
    SetRecoveryFolder(stateDir_ + "/quillet/recovery");
    // Where a started stand-in program reports (it inherits the variable).
    echoReport_ = InRoot("echo-report.txt");
    wxSetEnv("QUILLET_ECHO_TO", wxString::FromUTF8(echoReport_));
    // Anything a test leaves in the working folder lands in its own folder.
    savedCwd_ = wxGetCwd().utf8_string();
    wxSetWorkingDirectory(wxString::FromUTF8(root_));
    SetProgramDataFolder(dataDir_);
    SetShellOpenHandler([this](const std::string& name) {
        opened_.push_back(name);
        return 42L;
    });
    // Last, so that the fixtures' own set-up and tear-down run as usual.
    if (const char* reason = SkipReason()) GTEST_SKIP() << "skipped on Windows: " << reason;
}

void TWindowTest::TearDown()
{
    DestroyMain();
    for (wxWindow* w : wxTopLevelWindows) w->Destroy();
    Pump();
    SetShellOpenHandler(nullptr);
    wxUnsetEnv("QUILLET_ECHO_TO");
    wxSetWorkingDirectory(wxString::FromUTF8(savedCwd_));
    wxFileName::Rmdir(root_, wxPATH_RMDIR_RECURSIVE);
    ClearWindowsSettings();
}

void TWindowTest::ClearWindowsSettings()
{
#ifdef __WXMSW__
    TRegistryKey software(TRegRoot::CurrentUser, "Software");
    software.DeleteSubKey("Brightfold");
#endif
}

std::string TWindowTest::JoinPath(const std::string& folder, const std::string& name)
{
    std::string tail = name;
    for (char& c : tail)
        if (c == '/') c = static_cast<char>(wxFILE_SEP_PATH);
    return folder + static_cast<char>(wxFILE_SEP_PATH) + tail;
}

TfrmMain* TWindowTest::StartMain(const std::vector<std::string>& params, const std::string& cwd)
{
    frame_ = new TfrmMain(params, cwd.empty() ? root_ : cwd);
    Pump(50);
    return frame_;
}

TfrmMain* TWindowTest::StartWith(const std::string& text)
{
    TfrmMain* f = StartMain();
    f->Body()->LoadText(text);
    f->Body()->SetFocus();
    Pump(20);
    return f;
}

TfrmMain* TWindowTest::StartColouredFile(const std::string& text)
{
    {
        TSettingsStore s;
        s.WriteBool("user", "colorize", true);
    }
    WriteFile(InRoot("doc.html"), text);
    TfrmMain* f = StartMain({InRoot("doc.html")});
    f->Body()->SetFocus();
    Pump(20);
    return f;
}

std::string TWindowTest::ColouredMask() const
{
    TBody* b = frame_->Body();
    std::string text = b->TextUtf8();
    std::string mask(text.size(), '.');
    for (std::size_t i = 0; i < text.size(); ++i)
        if (b->GetStyleAt(static_cast<int>(i)) == TBody::kStyleSyntax) mask[i] = text[i];
    return mask;
}

void TWindowTest::DestroyMain()
{
    if (!frame_) return;
    frame_->Destroy();
    frame_ = nullptr;
    Pump();
}

void TWindowTest::CloseMain()
{
    ASSERT_NE(frame_, nullptr);
    wxWindow* f = frame_;
    bool closed = f->Close();
    Pump();
    if (closed) frame_ = nullptr;
}

void TWindowTest::Pump(int ms)
{
    wxStopWatch sw;
    do {
        wxTheApp->ProcessPendingEvents();
        while (wxTheApp->Pending()) wxTheApp->Dispatch();
        if (ms > 0) wxMilliSleep(5);
        wxYield();
    } while (sw.Time() < ms);
}

namespace {
// A file's name as the streams take it: on Windows the UTF-8 name as wide
// characters (the narrow form would be read in the ANSI code page), elsewhere
// the bytes themselves.
#ifdef _WIN32
std::filesystem::path NativeName(const std::string& path)
{
    return std::filesystem::path(wxString::FromUTF8(path).ToStdWstring());
}
#else
const std::string& NativeName(const std::string& path) { return path; }
#endif
} // namespace

std::string TWindowTest::ReadFile(const std::string& path) const
{
    std::ifstream in(NativeName(path), std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

void TWindowTest::WriteFile(const std::string& path, const std::string& bytes) const
{
    std::ofstream out(NativeName(path), std::ios::binary);
    out << bytes;
}

std::string TWindowTest::EchoProgram() { return QUILLET_ARGUMENT_ECHO; }

std::string TWindowTest::CopyEchoProgram(const std::string& name) const
{
#ifdef _WIN32
    const std::string path = InRoot(name + ".exe");
#else
    const std::string path = InRoot(name);
#endif
    const wxFileName file(wxString::FromUTF8(path));
    wxFileName::Mkdir(file.GetPath(), 0755, wxPATH_MKDIR_FULL);
    // wxCopyFile keeps the program's permissions.
    EXPECT_TRUE(wxCopyFile(wxString::FromUTF8(EchoProgram()), file.GetFullPath())) << path;
    return path;
}

TWindowTest::TEchoed TWindowTest::WaitForEcho(int ms)
{
    TEchoed echoed;
    wxStopWatch watch;
    while (!wxFileName::FileExists(wxString::FromUTF8(echoReport_))) {
        if (watch.Time() >= ms) return echoed;
        Pump(20);
    }
    std::istringstream in(ReadFile(echoReport_));
    wxRemoveFile(wxString::FromUTF8(echoReport_));
    echoed.arrived = true;
    for (std::string line; std::getline(in, line);) {
        if (line.rfind("command ", 0) == 0)
            echoed.command = line.substr(8);
        else if (line.rfind("arg ", 0) == 0)
            echoed.args.push_back(line.substr(4));
        else
            ADD_FAILURE() << "unexpected line in the report: " << line;
    }
    return echoed;
}

std::string TWindowTest::SettingsFileText() const
{
    return ReadFile(TRegistryKey::RootFilePath(TRegRoot::CurrentUser));
}

void TWindowTest::ClickControl(wxWindow& control)
{
    wxGetTopLevelParent(&control)->Raise();
    Pump(50);
    wxUIActionSimulator sim;
    sim.MouseMove(control.ClientToScreen(wxPoint(control.GetSize().x / 2, control.GetSize().y / 2)));
    Pump(30);
    sim.MouseClick();
}

void TWindowTest::ClickListedFile(TfrmMain* f, const std::string& name)
{
    TFileList* list = f->SideView()->FileBox();
    const long item = list->ItemOfName(name);
    ASSERT_GE(item, 0) << name;
    wxRect r;
    ASSERT_TRUE(list->GetItemRect(item, r, wxLIST_RECT_LABEL));
    wxUIActionSimulator sim;
    sim.MouseMove(list->ClientToScreen(wxPoint(r.x + r.width / 2, r.y + r.height / 2)));
    Pump(30);
    sim.MouseClick();
    Pump(150);
}
