// The side view's Move to Recycle Bin of the Windows program, under Wine,
// when the Recycle Bin cannot take the file: the shell asks before it would
// delete the file for good; No keeps it, Yes deletes it.
#include "WindowFixture.h"

#include <atomic>
#include <string>
#include <thread>

#include <windows.h>
#include <commctrl.h>

#include <wx/dirctrl.h>
#include <wx/file.h>
#include <wx/treectrl.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/imaglist.h>
#include <wx/msgdlg.h>

#include "StrictDialogs.h"
#include "WineTrash.h"

#include "app/SettingsStore.h"
#include "app/WxText.h"
#include "sideview/TFileList.h"
#include "sideview/TSideView.h"

namespace {

// Answers the first question box of the shell that this process shows (a
// dialog of the system's dialog class) from a thread of its own, while the
// program waits for it, and notes its caption and texts.
class TShellQuestionAnswer {
public:
    explicit TShellQuestionAnswer(int button) : thread_([this, button] { Run(button); }) {}
    ~TShellQuestionAnswer() { Finish(); }
    // What the box said, once the thread has ended; empty when none came.
    std::string Finish()
    {
        stop_ = true;
        if (thread_.joinable()) thread_.join();
        return seen_;
    }

private:
    static BOOL CALLBACK FindBox(HWND w, LPARAM found)
    {
        DWORD pid = 0;
        ::GetWindowThreadProcessId(w, &pid);
        wchar_t cls[32] = {};
        ::GetClassNameW(w, cls, 32);
        if (pid != ::GetCurrentProcessId() || !::IsWindowVisible(w) || std::wstring(cls) != L"#32770") return TRUE;
        *reinterpret_cast<HWND*>(found) = w;
        return FALSE;
    }
    static BOOL CALLBACK AddText(HWND w, LPARAM text)
    {
        wchar_t buffer[512] = {};
        ::GetWindowTextW(w, buffer, 512);
        *reinterpret_cast<std::wstring*>(text) += std::wstring(L"|") + buffer;
        return TRUE;
    }
    void Run(int button)
    {
        const DWORD start = ::GetTickCount();
        while (!stop_ && ::GetTickCount() - start < 15000) {
            HWND box = nullptr;
            ::EnumWindows(FindBox, reinterpret_cast<LPARAM>(&box));
            if (box) {
                wchar_t caption[256] = {};
                ::GetWindowTextW(box, caption, 256);
                std::wstring text = caption;
                ::EnumChildWindows(box, AddText, reinterpret_cast<LPARAM>(&text));
                seen_ = wxString(text).utf8_string();
                if (HWND b = ::GetDlgItem(box, button))
                    ::PostMessageW(b, BM_CLICK, 0, 0);
                else
                    ::PostMessageW(box, WM_COMMAND, button, 0);
                return;
            }
            ::Sleep(50);
        }
    }
    std::atomic<bool> stop_{false};
    std::string seen_;
    std::thread thread_;
};

class TWindowsSideViewWindow : public TWindowTest {
protected:
    void SetUp() override
    {
        TWindowTest::SetUp();
        if (IsSkipped()) return;
        site_ = JoinPath(root_, "site");
        wxFileName::Mkdir(wxString::FromUTF8(site_), 0700, wxPATH_MKDIR_FULL);
        for (const char* name : {"index.html", "notes.txt"}) WriteFile(JoinPath(site_, name), "x");
        TSettingsStore s;
        s.WriteBool("user", "welcome", false);
        s.WriteString("user", "dir", site_);
    }
    std::string site_;
};

// The trash's folder of files made a plain file for the span of a test, so
// that Wine can put nothing in it.
class TBlockedTrash {
public:
    explicit TBlockedTrash(const TWineTrash& t) : files_(wxString::FromUTF8(t.files)), kept_(files_ + ".kept")
    {
        if (!wxDirExists(files_)) wxFileName::Mkdir(files_, 0700, wxPATH_MKDIR_FULL);
        ok_ = !wxFileName::Exists(kept_) && wxRenameFile(files_, kept_) && wxFile().Create(files_);
    }
    ~TBlockedTrash()
    {
        if (wxFileExists(files_)) wxRemoveFile(files_);
        if (wxDirExists(kept_)) wxRenameFile(kept_, files_);
    }
    bool ok_ = false;

private:
    wxString files_, kept_;
};

} // namespace

TEST_F(TWindowsSideViewWindow, AFileTheRecycleBinCannotTakeIsKeptUnlessTheUserSaysOtherwise)
{
    if (!UnderWine()) GTEST_SKIP() << "the Recycle Bin outside Wine is the user's own";
    const TWineTrash trash = PrivateWineTrash();
    ASSERT_TRUE(trash.ok) << trash.why;
    const std::string notes = JoinPath(site_, "notes.txt");
    const std::string unixNotes = WineUnixName(notes);
    {
        TBlockedTrash blocked(trash);
        ASSERT_TRUE(blocked.ok_) << trash.files;
        StartMain();
        frame_->Show();
        Pump(50);
        ASSERT_TRUE(frame_->SideView()->FileBox()->SelectName("notes.txt"));
        std::string message;
        TShellQuestionAnswer answer(IDNO);
        wxTEST_DIALOG(frame_->SideView()->TrashSelected(), wxExpectModal<wxMessageDialog>(wxID_YES),
                      TAnswer<wxMessageDialog>([&](wxMessageDialog* d) {
                          message = d->GetMessage().utf8_string();
                          return wxID_OK;
                      }));
        const std::string asked = answer.Finish();
        // (Wine paints the question's text itself: only the caption and the
        // buttons can be read.)
        EXPECT_NE(asked.find("|&No"), std::string::npos) << "the shell asked before deleting for good: " << asked;
        EXPECT_EQ(ReadFile(notes), "x") << "No keeps the file";
        EXPECT_EQ(message.rfind("\"notes.txt\" could not be moved to the Recycle Bin", 0), 0u) << message;
        EXPECT_GE(frame_->SideView()->FileBox()->ItemOfName("notes.txt"), 0);

        // Yes to the shell deletes it, as the user chose, without an error.
        ASSERT_TRUE(frame_->SideView()->FileBox()->SelectName("notes.txt"));
        TShellQuestionAnswer yes(IDYES);
        wxTEST_DIALOG(frame_->SideView()->TrashSelected(), wxExpectModal<wxMessageDialog>(wxID_YES));
        EXPECT_NE(yes.Finish().find("|&Yes"), std::string::npos);
        EXPECT_FALSE(wxFileName::FileExists(wxString::FromUTF8(notes)));
        EXPECT_LT(frame_->SideView()->FileBox()->ItemOfName("notes.txt"), 0);
    }
    EXPECT_EQ(TrashedCopy(trash, unixNotes, true), "<none>");
}

// The drives have expanders and drive pictures (the pictures themselves are
// checked on every system in SideViewWindowTest.cpp).
TEST_F(TWindowsSideViewWindow, TheTreeShowsFoldersAndDrivesWithTheirPicturesAndExpanders)
{
    StartMain();
    wxGenericDirCtrl* dir = frame_->SideView()->DirBox();
    wxTreeCtrl* tree = dir->GetTreeCtrl();
    // The native tree draws expanders at its top level only with this style.
    HWND native = static_cast<HWND>(tree->GetHWND());
    EXPECT_NE(::GetWindowLongW(native, GWL_STYLE) & TVS_LINESATROOT, 0);
    wxTreeItemIdValue cookie;
    int drives = 0;
    for (wxTreeItemId it = tree->GetFirstChild(tree->GetRootItem(), cookie); it.IsOk();
         it = tree->GetNextChild(tree->GetRootItem(), cookie)) {
        SCOPED_TRACE(Utf8(dir->GetPath(it)));
        ++drives;
        EXPECT_TRUE(tree->ItemHasChildren(it));
        EXPECT_EQ(tree->GetItemImage(it), wxFileIconsTable::drive);
    }
    EXPECT_GE(drives, 1);
}
