// Recovery copies of unsaved work and files changed by other programs,
// through the real main window.
#include "WindowFixture.h"

#include <unistd.h>

#include <wx/filename.h>
#include <wx/msgdlg.h>

#include "StrictDialogs.h"

#include "app/RecoveryCopy.h"
#include "app/TBody.h"
#include "app/WxText.h"
#include "platform/RecoveryStore.h"

namespace {

class TRecoveryWindow : public TWindowTest {
protected:
    std::string Folder() const { return stateDir_ + "/quillet/recovery/"; }

    // The copies in the folder (names).
    std::vector<std::string> Copies() const { return ListRecoveryCopies(Folder()); }

    // A copy as a Quillet that is no longer running leaves it.
    void LeaveCopy(const std::string& stem, const TRecoveryCopy& copy)
    {
        wxFileName::Mkdir(Folder(), 0700, wxPATH_MKDIR_FULL);
        WriteFile(Folder() + stem + ".qrc", WriteRecoveryCopy(copy));
        WriteFile(Folder() + stem + ".lock", stem + "\n");
    }

    static TRecoveryCopy Copy(const std::string& path, const std::string& text)
    {
        TRecoveryCopy c;
        c.path = path;
        c.format.encoding = TDocumentEncoding::Windows1252;
        c.lineBreak = "\r\n";
        c.savedAt = 1798042200;
        c.text = text;
        return c;
    }

    // Waits, with events running, until `done` holds or `ms` have passed.
    static bool WaitFor(const std::function<bool()>& done, int ms)
    {
        for (int waited = 0; waited < ms; waited += 20) {
            if (done()) return true;
            Pump(20);
        }
        return done();
    }

    static void Activate(TfrmMain* f)
    {
        wxActivateEvent e(wxEVT_ACTIVATE, true, f->GetId());
        e.SetEventObject(f);
        f->ProcessWindowEvent(e);
    }
};

TEST_F(TRecoveryWindow, UnsavedTextIsCopiedAfterAPauseAndTheCopyGoesWithTheSave)
{
    const std::string page = root_ + "/page.html";
    WriteFile(page, "<p>\xE9</p>\r\n"); // Windows-1252
    TfrmMain* f = StartMain({page});
    EXPECT_TRUE(Copies().empty());
    f->Body()->SetSelStart(3);
    f->Body()->ReplaceSelUtf8("caf\xC3\xA9 ");
    // Not on the keystroke itself: about two seconds later.
    Pump(300);
    EXPECT_TRUE(Copies().empty());
    ASSERT_TRUE(WaitFor([&] { return Copies().size() == 1; }, 4000));
    TRecoveryCopy copy;
    ASSERT_TRUE(WaitFor([&] { return ReadRecoveryCopy(ReadFile(Folder() + Copies()[0]), copy) ==
                                     TRecoveryReadResult::Ok; }, 2000));
    EXPECT_EQ(copy.path, page);
    EXPECT_EQ(copy.text, "<p>caf\xC3\xA9 \xC3\xA9</p>\r\n");
    EXPECT_EQ(copy.format.encoding, TDocumentEncoding::Windows1252);
    EXPECT_EQ(copy.lineBreak, "\r\n");
    // Only a running Quillet's own lock file stands beside it.
    EXPECT_EQ(TFileLock::TryTake(Folder() + Copies()[0].substr(0, Copies()[0].size() - 4) + ".lock"),
              nullptr);

    f->RunCommand(cmdFileSave);
    EXPECT_TRUE(Copies().empty());
    EXPECT_EQ(ReadFile(page), "<p>caf\xE9 \xE9</p>\r\n");
}

TEST_F(TRecoveryWindow, RestoreGivesBackTheTextAsAModifiedDocumentThatSavesToItsFile)
{
    const std::string page = root_ + "/page.html";
    WriteFile(page, "old\r\n");
    LeaveCopy("4242-1", Copy(page, "new caf\xC3\xA9\r\n"));
    std::string question;
    wxTEST_DIALOG(StartMain(), Box(wxID_YES, &question));
    TfrmMain* f = frame_;
    EXPECT_EQ(question.rfind("Quillet did not close normally. Restore the unsaved changes of page.html (saved ", 0), 0u)
        << question;
    EXPECT_EQ(f->Body()->TextUtf8(), "new caf\xC3\xA9\r\n");
    EXPECT_TRUE(f->Body()->IsModifiedFlag());
    EXPECT_EQ(f->Documents().Path(), page);
    EXPECT_EQ(f->StatusText(3), "Modified");
    // The old copy is gone; the restored text is this run's unsaved work now.
    const std::vector<std::string> now = Copies();
    ASSERT_EQ(now.size(), 1u);
    EXPECT_NE(now[0], "4242-1.qrc");
    f->RunCommand(cmdFileSave);
    EXPECT_EQ(ReadFile(page), "new caf\xE9\r\n");
    EXPECT_TRUE(Copies().empty());
}

TEST_F(TRecoveryWindow, DiscardDeletesTheCopyAndLaterKeepsIt)
{
    LeaveCopy("1-1", Copy("", "typed\r\n"));
    std::string question;
    wxTEST_DIALOG(StartMain(), Box(wxID_CANCEL, &question)); // Later
    EXPECT_NE(question.find("of untitled.html"), std::string::npos) << question;
    EXPECT_EQ(frame_->Body()->TextUtf8(), "");
    EXPECT_EQ(Copies(), std::vector<std::string>{"1-1.qrc"});
    CloseMain();

    wxTEST_DIALOG(StartMain(), Box(wxID_NO)); // Discard
    EXPECT_EQ(frame_->Body()->TextUtf8(), "");
    EXPECT_TRUE(Copies().empty());
    EXPECT_FALSE(wxFileExists(Wx(Folder() + "1-1.lock")));
}

TEST_F(TRecoveryWindow, ACopyOfAQuilletStillRunningIsNotOffered)
{
    LeaveCopy("77-7", Copy("", "theirs\r\n"));
    auto running = TFileLock::TryTake(Folder() + "77-7.lock");
    ASSERT_NE(running, nullptr);
    NO_DIALOG(StartMain());
    EXPECT_EQ(frame_->Body()->TextUtf8(), "");
    EXPECT_EQ(Copies(), std::vector<std::string>{"77-7.qrc"});
}

TEST_F(TRecoveryWindow, ADamagedCopyIsSetAsideAndNeverLoaded)
{
    std::string bytes = WriteRecoveryCopy(Copy("", "half of it"));
    wxFileName::Mkdir(Folder(), 0700, wxPATH_MKDIR_FULL);
    WriteFile(Folder() + "5-5.qrc", bytes.substr(0, bytes.size() / 2));
    std::string note;
    wxTEST_DIALOG(StartMain(), Box(wxID_OK, &note));
    EXPECT_NE(note.find("5-5.qrc is damaged"), std::string::npos) << note;
    EXPECT_EQ(frame_->Body()->TextUtf8(), "");
    EXPECT_TRUE(Copies().empty());
    EXPECT_EQ(ReadFile(Folder() + "5-5.qrc.damaged"), bytes.substr(0, bytes.size() / 2));
}

TEST_F(TRecoveryWindow, AFileOnTheCommandLineOpensAfterTheQuestion)
{
    const std::string other = root_ + "/other.html";
    WriteFile(other, "other\r\n");
    LeaveCopy("9-9", Copy(root_ + "/page.html", "restored\r\n"));
    // Restore, then the save-changes question for the restored text before
    // the named file replaces it: No gives it up.
    wxTEST_DIALOG(StartMain({other}), Box(wxID_YES), Box(wxID_NO));
    EXPECT_EQ(frame_->Body()->TextUtf8(), "other\r\n");
    EXPECT_FALSE(frame_->Body()->IsModifiedFlag());
    CloseMain();

    LeaveCopy("9-9", Copy(root_ + "/page.html", "restored\r\n"));
    // Cancel keeps the restored text and leaves the file unopened.
    wxTEST_DIALOG(StartMain({other}), Box(wxID_YES), Box(wxID_CANCEL));
    EXPECT_EQ(frame_->Body()->TextUtf8(), "restored\r\n");
    EXPECT_TRUE(frame_->Body()->IsModifiedFlag());
}

TEST_F(TRecoveryWindow, AFolderThatCannotBeWrittenIsLoggedOnce)
{
    WriteFile(stateDir_, "a file where the folder should be");
    TfrmMain* f = StartMain();
    f->Body()->ReplaceSelUtf8("x");
    Pump(100);
    f->Body()->ReplaceSelUtf8("y");
    const std::string log = ReadFile(dataDir_ + "/err.txt");
    EXPECT_NE(log.find("Recovery: "), std::string::npos);
    EXPECT_EQ(log.find("Recovery: "), log.rfind("Recovery: "));
}

TEST_F(TRecoveryWindow, SavingOverAFileAnotherProgramChangedIsAsked)
{
    const std::string page = root_ + "/page.html";
    WriteFile(page, "mine\r\n");
    TfrmMain* f = StartMain({page});
    f->Body()->SetSelStart(0);
    f->Body()->ReplaceSelUtf8("edited ");
    WriteFile(page, "written by another program\r\n");
    std::string question;
    wxTEST_DIALOG(f->RunCommand(cmdFileSave), Box(wxID_NO, &question));
    EXPECT_EQ(question, "page.html was changed by another program since Quillet opened it. Overwrite it?");
    EXPECT_EQ(ReadFile(page), "written by another program\r\n");
    EXPECT_TRUE(f->Body()->IsModifiedFlag());

    wxTEST_DIALOG(f->RunCommand(cmdFileSave), Box(wxID_YES));
    EXPECT_EQ(ReadFile(page), "edited mine\r\n");
    EXPECT_FALSE(f->Body()->IsModifiedFlag());
    // Saved by us: the next save asks nothing.
    f->Body()->ReplaceSelUtf8("again ");
    NO_DIALOG(f->RunCommand(cmdFileSave));
}

TEST_F(TRecoveryWindow, ComingBackToTheWindowOffersToReloadAChangedFile)
{
    const std::string page = root_ + "/page.html";
    WriteFile(page, "first\r\n");
    TfrmMain* f = StartMain({page});
    NO_DIALOG(Activate(f));
    WriteFile(page, "second version\r\n");
    std::string question;
    wxTEST_DIALOG(Activate(f), Box(wxID_YES, &question));
    EXPECT_EQ(question, "page.html was changed by another program. Reload it?");
    EXPECT_EQ(f->Body()->TextUtf8(), "second version\r\n");
    EXPECT_FALSE(f->Body()->IsModifiedFlag());
    NO_DIALOG(Activate(f));

    // With unsaved changes the question says they would be lost; No keeps them.
    f->Body()->ReplaceSelUtf8("mine ");
    WriteFile(page, "third\r\n");
    wxTEST_DIALOG(Activate(f), Box(wxID_NO, &question));
    EXPECT_EQ(question, "page.html was changed by another program. Reload it and lose your unsaved changes?");
    EXPECT_EQ(f->Body()->TextUtf8(), "mine second version\r\n");
    // Asked once for that change.
    NO_DIALOG(Activate(f));
}

TEST_F(TRecoveryWindow, AFileDeletedFromOutsideKeepsItsTextAsUnsaved)
{
    const std::string page = root_ + "/page.html";
    WriteFile(page, "keep me\r\n");
    TfrmMain* f = StartMain({page});
    ASSERT_EQ(unlink(page.c_str()), 0);
    std::string note;
    wxTEST_DIALOG(Activate(f), Box(wxID_OK, &note));
    EXPECT_EQ(note, "page.html was deleted by another program. Its text stays open in Quillet as unsaved changes.");
    EXPECT_EQ(f->Body()->TextUtf8(), "keep me\r\n");
    EXPECT_TRUE(f->Body()->IsModifiedFlag());
    NO_DIALOG(Activate(f));
}

} // namespace
