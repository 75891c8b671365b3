// Recovery copies of unsaved work and files changed by other programs,
// through the real main window.
#include "WindowFixture.h"

#include <algorithm>
#include <functional>

#include <sys/stat.h>
#include <unistd.h>
#ifndef _WIN32
#include <csignal>
#include <cerrno>
#endif

#include <wx/dir.h>
#include <wx/filename.h>
#include <wx/msgdlg.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>

#include "StrictDialogs.h"

#include "app/core/RecentFiles.h"
#include "app/core/RecoveryCopy.h"
#include "app/SettingsStore.h"
#include "app/TBody.h"
#include "app/WxText.h"
#include "platform/RecoveryStore.h"
#include "sideview/TFileList.h"
#include "sideview/TSideView.h"

namespace {

class TRecoveryWindow : public TWindowTest {
protected:
    // Ends in a slash because callers append file names directly.
    std::string Folder() const { return stateDir_ + "/quillet/recovery/"; }

    // The copies in the folder (names).
    std::vector<std::string> Copies() const { return ListRecoveryCopies(Folder()); }

    // A copy as a Quillet that is no longer running leaves it.
    void LeaveCopy(const std::string& stem, const TRecoveryCopy& copy)
    {
        // The copy is planted before the program has run, so the folder and its missing parents
        // have to be made here.
        wxFileName::Mkdir(Folder(), 0700, wxPATH_MKDIR_FULL);
        WriteFile(Folder() + stem + ".qrc", WriteRecoveryCopy(copy));
        // The lock file exists but nobody holds the lock, which is what marks the owner as gone. A
        // test that wants a live owner takes the lock itself.
        WriteFile(Folder() + stem + ".lock", stem + "\n");
    }

    // The text is UTF-8 while the format says Windows-1252, so saving a restored copy has to
    // convert it. An empty path stands for a document without a file.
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
        // Polls in steps of 20 ms and returns as soon as the condition holds, so a generous limit
        // costs time only on failure.
        for (int waited = 0; waited < ms; waited += 20) {
            if (done()) return true;
            Pump(20);
        }
        // One last look, because the final pump may have brought the change.
        return done();
    }

    // This process's own copy and lock, once it has written them.
    std::string OwnCopy() const { return Folder() + RecoveryInstanceName() + ".qrc"; }
    std::string OwnLock() const { return Folder() + RecoveryInstanceName() + ".lock"; }

    // The copy this process wrote, once it has (events run meanwhile).
    bool WaitForOwnCopy(TRecoveryCopy& copy, int ms = 5000)
    {
        return WaitFor([&] { return ReadRecoveryCopy(ReadFile(OwnCopy()), copy) == TRecoveryReadResult::Ok; }, ms);
    }

    // A copy of `page` left by a run that loaded it as "as loaded"; another
    // program has written its own version since.
    TRecoveryCopy LeaveCopyOfARewrittenFile(const std::string& stem, const std::string& page, const std::string& text)
    {
        WriteFile(page, "as loaded\r\n");
        TRecoveryCopy left = Copy(page, text);
        left.fileStamp = ReadFileStamp(page);
        WriteFile(page, "the other program's version\r\n");
        LeaveCopy(stem, left);
        return left;
    }

    static void Activate(TfrmMain* f)
    {
        // Sent straight to the frame and handled before the call returns, so a question it raises
        // appears inside the dialog macro around the call.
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
    ASSERT_TRUE(WaitFor(
        [&] { return ReadRecoveryCopy(ReadFile(Folder() + Copies()[0]), copy) == TRecoveryReadResult::Ok; }, 2000));
    EXPECT_EQ(copy.path, page);
    EXPECT_EQ(copy.text, "<p>caf\xC3\xA9 \xC3\xA9</p>\r\n");
    EXPECT_EQ(copy.format.encoding, TDocumentEncoding::Windows1252);
    EXPECT_EQ(copy.lineBreak, "\r\n");
    // Only a running Quillet's own lock file stands beside it.
    EXPECT_EQ(TFileLock::TryTake(Folder() + Copies()[0].substr(0, Copies()[0].size() - 4) + ".lock"), nullptr);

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

#ifndef _WIN32
// A copy of a file whose name is not UTF-8: the question shows the name with
// replacement characters, Restore and Save reach the file by its own bytes.
TEST_F(TRecoveryWindow, RestoreKeepsANameThatIsNotUtf8)
{
    const std::string page = root_ + "/bad\xFF\xFE.html";
    WriteFile(page, "old\r\n");
    LeaveCopy("4242-1", Copy(page, "new\r\n"));
    std::string question;
    wxTEST_DIALOG(StartMain(), Box(wxID_YES, &question));
    TfrmMain* f = frame_;
    EXPECT_NE(question.find("of bad\xEF\xBF\xBD\xEF\xBF\xBD.html (saved "), std::string::npos) << question;
    EXPECT_EQ(f->Documents().Path(), page);
    f->RunCommand(cmdFileSave);
    EXPECT_EQ(ReadFile(page), "new\r\n");
}
#endif

// In the restore question Cancel means later and No means discard. The first start must leave the
// copy in place through closing, so that the second start can ask again.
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
    // Discarding takes the lock file along with the copy.
    EXPECT_FALSE(wxFileExists(Wx(Folder() + "1-1.lock")));
}

TEST_F(TRecoveryWindow, ACopyOfAQuilletStillRunningIsNotOffered)
{
    LeaveCopy("77-7", Copy("", "theirs\r\n"));
    // Holding this lock plays the running owner, so the variable has to live past the start of the
    // window.
    auto running = TFileLock::TryTake(Folder() + "77-7.lock");
    ASSERT_NE(running, nullptr);
    NO_DIALOG(StartMain());
    EXPECT_EQ(frame_->Body()->TextUtf8(), "");
    EXPECT_EQ(Copies(), std::vector<std::string>{"77-7.qrc"});
}

// Half a copy is reported, then renamed with its bytes unchanged. The new name no longer counts as
// a copy, so the list is empty.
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

// The dialogs are answered in the order given: first the restore question, then the one about
// saving the restored text.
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

    // The copy is planted again because the first round used it up.
    LeaveCopy("9-9", Copy(root_ + "/page.html", "restored\r\n"));
    // Cancel keeps the restored text and leaves the file unopened.
    wxTEST_DIALOG(StartMain({other}), Box(wxID_YES), Box(wxID_CANCEL));
    EXPECT_EQ(frame_->Body()->TextUtf8(), "restored\r\n");
    EXPECT_TRUE(frame_->Body()->IsModifiedFlag());
}

TEST_F(TRecoveryWindow, AFolderThatCannotBeWrittenIsLoggedOnce)
{
    // An ordinary file at this path keeps the recovery folder from being created beneath it.
    WriteFile(stateDir_, "a file where the folder should be");
    TfrmMain* f = StartMain();
    f->Body()->ReplaceSelUtf8("x");
    Pump(100);
    f->Body()->ReplaceSelUtf8("y");
    const std::string log = ReadFile(dataDir_ + "/err.txt");
    EXPECT_NE(log.find("Recovery: "), std::string::npos);
    // First and last occurrence being the same place means one entry. The check before it is
    // needed, since an empty log would give equal results too.
    EXPECT_EQ(log.find("Recovery: "), log.rfind("Recovery: "));
}

TEST_F(TRecoveryWindow, SavingOverAFileAnotherProgramChangedIsAsked)
{
    const std::string page = root_ + "/page.html";
    WriteFile(page, "mine\r\n");
    TfrmMain* f = StartMain({page});
    f->Body()->SetSelStart(0);
    f->Body()->ReplaceSelUtf8("edited ");
    // Written behind the window's back and longer than the original, so the size alone already
    // shows the change.
    WriteFile(page, "written by another program\r\n");
    std::string question;
    wxTEST_DIALOG(f->RunCommand(cmdFileSave), Box(wxID_NO, &question));
    EXPECT_EQ(question, "page.html was changed by another program since Quillet opened it. Overwrite it?");
    EXPECT_EQ(ReadFile(page), "written by another program\r\n");
    EXPECT_TRUE(f->Body()->IsModifiedFlag());

    // Answering No did not settle the matter: the next save asks again, and Yes writes the edited
    // text.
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
    // Coming back to an unchanged file must stay silent.
    NO_DIALOG(Activate(f));
    WriteFile(page, "second version\r\n");
    std::string question;
    wxTEST_DIALOG(Activate(f), Box(wxID_YES, &question));
    EXPECT_EQ(question, "page.html was changed by another program. Reload it?");
    EXPECT_EQ(f->Body()->TextUtf8(), "second version\r\n");
    EXPECT_FALSE(f->Body()->IsModifiedFlag());
    // The reload has to remember the new state of the file, or the same change would be offered
    // again.
    NO_DIALOG(Activate(f));

    // With unsaved changes the question says they would be lost; No keeps them.
    f->Body()->ReplaceSelUtf8("mine ");
    WriteFile(page, "third\r\n");
    wxTEST_DIALOG(Activate(f), Box(wxID_NO, &question));
    EXPECT_EQ(question, "page.html was changed by another program. Reload it and lose your unsaved changes?");
    // The typed word stands in front because the caret was at the start after the reload.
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
    // Unsaved work like any other: copied within the usual two seconds,
    // without a key being typed.
    TRecoveryCopy copy;
    ASSERT_TRUE(WaitForOwnCopy(copy, 4000));
    EXPECT_EQ(copy.path, page);
    EXPECT_EQ(copy.text, "keep me\r\n");
}

TEST_F(TRecoveryWindow, AFileWhoseWholeFolderWasDeletedIsCopiedToo)
{
    const std::string site = InRoot("site");
    wxFileName::Mkdir(site, 0700, wxPATH_MKDIR_FULL);
    WriteFile(InRoot("site/page.html"), "in a folder\r\n");
    TfrmMain* f = StartMain({InRoot("site/page.html")});
    ASSERT_TRUE(wxFileName::Rmdir(site, wxPATH_RMDIR_RECURSIVE));
    std::string note;
    wxTEST_DIALOG(Activate(f), Box(wxID_OK, &note));
    EXPECT_EQ(note, "page.html was deleted by another program. Its text stays open in Quillet as unsaved changes.");
    TRecoveryCopy copy;
    ASSERT_TRUE(WaitForOwnCopy(copy, 4000));
    EXPECT_EQ(copy.text, "in a folder\r\n");
}

// The copy's run loaded page.html; another program rewrote it before this
// start. The question says so, and the restored text does not silently
// replace the other program's version.
TEST_F(TRecoveryWindow, RestoringOverAFileAnotherProgramChangedSaysSoAndSaveAsks)
{
    const std::string page = root_ + "/page.html";
    TRecoveryCopy left = LeaveCopyOfARewrittenFile("4242-1", page, "as loaded, edited\r\n");
    std::string question;
    wxTEST_DIALOG(StartMain(), Box(wxID_YES, &question));
    EXPECT_NE(question.find("?\n\npage.html has been changed by another program since then."), std::string::npos)
        << question;
    EXPECT_EQ(frame_->Body()->TextUtf8(), "as loaded, edited\r\n");
    // Coming back to the window does not ask again: the question has told.
    NO_DIALOG(Activate(frame_));
    std::string overwrite;
    wxTEST_DIALOG(frame_->RunCommand(cmdFileSave), Box(wxID_NO, &overwrite));
    EXPECT_EQ(overwrite, "page.html was changed by another program since Quillet opened it. Overwrite it?");
    EXPECT_EQ(ReadFile(page), "the other program's version\r\n");
    EXPECT_TRUE(frame_->Body()->IsModifiedFlag());
    // The copy of this run still records the file as it was loaded.
    TRecoveryCopy mine;
    ASSERT_TRUE(WaitForOwnCopy(mine));
    EXPECT_EQ(mine.fileStamp.size, left.fileStamp.size);
    EXPECT_EQ(mine.fileStamp.modifiedNs, left.fileStamp.modifiedNs);
    wxTEST_DIALOG(frame_->RunCommand(cmdFileSave), Box(wxID_YES));
    EXPECT_EQ(ReadFile(page), "as loaded, edited\r\n");
    CloseMain();

    // The same copy left of an unchanged file: the question does not claim a
    // change and Save asks nothing.
    WriteFile(page, "as loaded\r\n");
    left.fileStamp = ReadFileStamp(page);
    LeaveCopy("4242-2", left);
    wxTEST_DIALOG(StartMain(), Box(wxID_YES, &question));
    EXPECT_EQ(question.find("since then"), std::string::npos) << question;
    NO_DIALOG(frame_->RunCommand(cmdFileSave));
    EXPECT_EQ(ReadFile(page), "as loaded, edited\r\n");
}

// Started as "Quillet page.html": Restore, then Yes to "Save changes?" for
// the restored text before the named file opens.
TEST_F(TRecoveryWindow, YesToSaveChangesAtStartAsksBeforeWritingOverAChangedFile)
{
    const std::string page = root_ + "/page.html";
    LeaveCopyOfARewrittenFile("9-9", page, "restored\r\n");
    std::string overwrite;
    wxTEST_DIALOG(StartMain({page}), Box(wxID_YES), Box(wxID_YES), Box(wxID_NO, &overwrite));
    EXPECT_EQ(overwrite, "page.html was changed by another program since Quillet opened it. Overwrite it?");
    EXPECT_EQ(ReadFile(page), "the other program's version\r\n");
    // Nothing was saved, so the restored text stays in the editor.
    EXPECT_EQ(frame_->Body()->TextUtf8(), "restored\r\n");
    EXPECT_TRUE(frame_->Body()->IsModifiedFlag());
}

// A copy whose "saved" time is beyond any real date (a 19-digit number
// overflowed the date's arithmetic) is damaged, not from the year 59092342.
TEST_F(TRecoveryWindow, ACopySavedAtAnImpossibleTimeIsDamaged)
{
    TRecoveryCopy c = Copy("", "typed\r\n");
    std::string bytes = BeginRecoveryCopy(c, c.text);
    bytes.replace(bytes.find("saved 1798042200"), 16, "saved 9223372036854775807");
    FinishRecoveryCopy(bytes);
    wxFileName::Mkdir(Folder(), 0700, wxPATH_MKDIR_FULL);
    WriteFile(Folder() + "6-6.qrc", bytes);
    std::string note;
    wxTEST_DIALOG(StartMain(), Box(wxID_OK, &note));
    EXPECT_NE(note.find("6-6.qrc is damaged"), std::string::npos) << note;
    EXPECT_EQ(frame_->Body()->TextUtf8(), "");
    EXPECT_EQ(ReadFile(Folder() + "6-6.qrc.damaged"), bytes);
}

TEST_F(TRecoveryWindow, SavingAfterNoToTheReloadQuestionStillAsks)
{
    const std::string page = root_ + "/page.html";
    WriteFile(page, "first\r\n");
    TfrmMain* f = StartMain({page});
    f->Body()->ReplaceSelUtf8("mine ");
    WriteFile(page, "the other program's edits\r\n");
    wxTEST_DIALOG(Activate(f), Box(wxID_NO));
    std::string question;
    wxTEST_DIALOG(f->RunCommand(cmdFileSave), Box(wxID_NO, &question));
    EXPECT_EQ(question, "page.html was changed by another program since Quillet opened it. Overwrite it?");
    EXPECT_EQ(ReadFile(page), "the other program's edits\r\n");
    // Asked again at each save until one is allowed.
    wxTEST_DIALOG(f->RunCommand(cmdFileSave), Box(wxID_YES));
    EXPECT_EQ(ReadFile(page), "mine first\r\n");
    NO_DIALOG(f->RunCommand(cmdFileSave));
}

// Renaming the open document in the side view renames it in Quillet.
TEST_F(TRecoveryWindow, TheDocumentFollowsARenameInTheSideView)
{
    wxFileName::Mkdir(InRoot("site"), 0700, wxPATH_MKDIR_FULL);
    const std::string before = InRoot("site/index.html"), after = InRoot("site/home.html");
    WriteFile(before, "<p>x</p>\r\n");
    TfrmMain* f = StartMain({before});
    f->Show();
    f->RunCommand(cmdFileSave); // puts it into the recent files
    {
        TSettingsStore s;
        ASSERT_EQ(s.ReadString("MRU List", "1", ""), RecentFileKey(before, kCaseSensitiveNames));
    }
    f->Body()->SetSelStart(0);
    f->Body()->ReplaceSelUtf8("edited ");
    TRecoveryCopy copy;
    ASSERT_TRUE(WaitForOwnCopy(copy, 4000));
    ASSERT_EQ(copy.path, before);

    TFileList* list = f->SideView()->FileBox();
    ASSERT_TRUE(WaitFor([&] { return list->SelectName("index.html"); }, 2000));
    f->SideView()->RenameSelected();
    Pump(50);
    wxTextCtrl* edit = list->GetEditControl();
    ASSERT_NE(edit, nullptr);
    edit->SetValue("home.html");
    edit->SetFocus();
    Pump(20);
    wxUIActionSimulator sim;
    sim.Char(WXK_RETURN);
    Pump(100);
    ASSERT_TRUE(wxFileExists(Wx(after)));

    EXPECT_EQ(f->Documents().Path(), after);
    EXPECT_EQ(f->GetTitle().utf8_string(), "home.html - Quillet");
    {
        TSettingsStore s;
        EXPECT_EQ(s.ReadString("MRU List", "1", ""), RecentFileKey(after, kCaseSensitiveNames));
    }
    ASSERT_TRUE(WaitFor(
        [&] { return ReadRecoveryCopy(ReadFile(OwnCopy()), copy) == TRecoveryReadResult::Ok && copy.path == after; },
        4000));
    // The file is the same one under another name: Save asks nothing and
    // makes no file of the old name again.
    NO_DIALOG(f->RunCommand(cmdFileSave));
    EXPECT_EQ(ReadFile(after), "edited <p>x</p>\r\n");
    EXPECT_FALSE(wxFileExists(Wx(before)));
}

// The session's end that may be refused asks the save-changes question as
// Exit does; Cancel refuses it.
TEST_F(TRecoveryWindow, ASessionEndThatMayBeRefusedAsksAsExitDoes)
{
    const std::string page = root_ + "/page.html";
    WriteFile(page, "text\r\n");
    TfrmMain* f = StartMain({page});
    f->Body()->ReplaceSelUtf8("typed ");
    wxCloseEvent query(wxEVT_QUERY_END_SESSION);
    query.SetCanVeto(true);
    std::string question;
    wxTEST_DIALOG(wxTheApp->ProcessEvent(query), Box(wxID_CANCEL, &question));
    EXPECT_EQ(question, "Save changes to page.html?");
    EXPECT_TRUE(query.GetVeto());
    EXPECT_EQ(f->Body()->TextUtf8(), "typed text\r\n");

    wxCloseEvent again(wxEVT_QUERY_END_SESSION);
    again.SetCanVeto(true);
    wxTEST_DIALOG(wxTheApp->ProcessEvent(again), Box(wxID_YES));
    EXPECT_FALSE(again.GetVeto());
    EXPECT_EQ(ReadFile(page), "typed text\r\n");
    Pump();
    frame_ = nullptr; // closed by the session's end
}

// The session's end that cannot be refused: the text typed a moment ago is
// copied at once, and the copy outlives the program for the next start.
TEST_F(TRecoveryWindow, TheSessionsEndCopiesTheLastTypingAtOnceAndKeepsIt)
{
    const std::string page = root_ + "/page.html";
    WriteFile(page, "text\r\n");
    TfrmMain* f = StartMain({page});
    f->Body()->ReplaceSelUtf8("typed just now ");
    wxCloseEvent end(wxEVT_END_SESSION);
    end.SetCanVeto(false);
    NO_DIALOG(wxTheApp->ProcessEvent(end));
    TRecoveryCopy copy;
    ASSERT_EQ(ReadRecoveryCopy(ReadFile(OwnCopy()), copy), TRecoveryReadResult::Ok);
    EXPECT_EQ(copy.text, "typed just now text\r\n");
    Pump();
    frame_ = nullptr;
    EXPECT_EQ(ReadFile(page), "text\r\n");
    ASSERT_EQ(ReadRecoveryCopy(ReadFile(OwnCopy()), copy), TRecoveryReadResult::Ok) << "the copy was removed";
}

#ifndef _WIN32

unsigned ModeOf(const std::string& path)
{
    struct stat st {};
    return lstat(path.c_str(), &st) == 0 ? st.st_mode & 07777 : 0xFFFFu;
}

// Copies and locks are the user's alone, in a folder the user owns and
// nobody else can write.
TEST_F(TRecoveryWindow, CopiesAndLocksAreTheOwnersAlone)
{
    wxFileName::Mkdir(stateDir_ + "/quillet", 0755, wxPATH_MKDIR_FULL);
    ASSERT_EQ(mkdir(Folder().c_str(), 0777), 0);
    ASSERT_EQ(chmod(Folder().c_str(), 0777), 0);
    const mode_t mask = umask(022);
    TfrmMain* f = StartMain();
    f->Body()->ReplaceSelUtf8("private");
    TRecoveryCopy copy;
    const bool copied = WaitForOwnCopy(copy, 4000);
    umask(mask);
    ASSERT_TRUE(copied);
    EXPECT_EQ(ModeOf(Folder()), 0700u);
    EXPECT_EQ(ModeOf(OwnCopy()), 0600u);
    EXPECT_EQ(ModeOf(OwnLock()), 0600u);
}

TEST_F(TRecoveryWindow, AFolderOfAnotherUserIsNotUsed)
{
    if (geteuid() != 0) GTEST_SKIP() << "giving a folder to another user takes root";
    wxFileName::Mkdir(Folder(), 0700, wxPATH_MKDIR_FULL);
    const std::string folder = Folder().substr(0, Folder().size() - 1);
    ASSERT_EQ(chown(folder.c_str(), 65534, 65534), 0);
    TfrmMain* f = StartMain();
    f->Body()->ReplaceSelUtf8("x");
    Pump(2600);
    f->Body()->ReplaceSelUtf8("y");
    Pump(2600);
    EXPECT_TRUE(Copies().empty());
    const std::string log = ReadFile(dataDir_ + "/err.txt");
    EXPECT_NE(log.find("Recovery: " + folder + " belongs to another user; unsaved work is not copied in this run"),
              std::string::npos)
        << log;
    EXPECT_EQ(log.find("Recovery: "), log.rfind("Recovery: ")) << "one line";
}

TEST_F(TRecoveryWindow, ALinkAtTheCopysNameIsReplacedNotWrittenThrough)
{
    const std::string victim = root_ + "/victim.html";
    WriteFile(victim, "not Quillet's\r\n");
    wxFileName::Mkdir(Folder(), 0700, wxPATH_MKDIR_FULL);
    ASSERT_EQ(symlink(victim.c_str(), OwnCopy().c_str()), 0);
    ASSERT_EQ(symlink(victim.c_str(), OwnLock().c_str()), 0);
    TfrmMain* f = StartMain();
    f->Body()->ReplaceSelUtf8("typed");
    TRecoveryCopy copy;
    ASSERT_TRUE(WaitForOwnCopy(copy, 4000));
    EXPECT_EQ(copy.text, "typed");
    EXPECT_EQ(ReadFile(victim), "not Quillet's\r\n");
    struct stat st {};
    ASSERT_EQ(lstat(OwnCopy().c_str(), &st), 0);
    EXPECT_TRUE(S_ISREG(st.st_mode));
    EXPECT_EQ(st.st_mode & 07777, 0600u);
    // The lock too is a file of its own, and held.
    ASSERT_EQ(lstat(OwnLock().c_str(), &st), 0);
    EXPECT_TRUE(S_ISREG(st.st_mode));
    EXPECT_EQ(TFileLock::TryTake(OwnLock()), nullptr);
}

// The ids of two processes that do not run. Not of children made for the
// purpose: their SIGCHLD would reach the GUI library's own signal handling.
std::vector<pid_t> ProcessesNotRunning()
{
    std::vector<pid_t> ids;
    for (pid_t id = 4000000; ids.size() < 2 && id > 1000; --id)
        if (kill(id, 0) != 0 && errno == ESRCH) ids.push_back(id);
    return ids;
}

TEST_F(TRecoveryWindow, LockFilesOfEndedQuilletsGoAtStart)
{
    const std::vector<pid_t> ended = ProcessesNotRunning();
    ASSERT_EQ(ended.size(), 2u);
    const std::string dead = std::to_string(ended[0]), other = std::to_string(ended[1]);
    const std::string running = std::to_string(getppid());
    wxFileName::Mkdir(Folder(), 0700, wxPATH_MKDIR_FULL);
    for (const std::string& name :
         {dead + "-100.lock", other + "-7.lock", running + "-5.lock", std::string("notes.lock")})
        WriteFile(Folder() + name, "");
    // A copy waits beside its lock for a start that offers it (Later).
    LeaveCopy(dead + "-200", Copy("", "later\r\n"));
    wxTEST_DIALOG(StartMain(), Box(wxID_CANCEL));
    std::vector<std::string> names;
    wxDir dir(Wx(Folder()));
    wxString name;
    for (bool more = dir.GetFirst(&name); more; more = dir.GetNext(&name)) names.push_back(Utf8(name));
    std::sort(names.begin(), names.end());
    std::vector<std::string> expected = {dead + "-200.lock", dead + "-200.qrc", running + "-5.lock", "notes.lock",
                                         RecoveryInstanceName() + ".lock"};
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(names, expected);
}

#endif

} // namespace
