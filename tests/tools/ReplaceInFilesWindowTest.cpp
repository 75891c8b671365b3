/*
 * The Replace in Files command is run in the main window over a small site on disk. Each test
 * answers the dialog, lets the search fill the results window while events are pumped, and then
 * answers or forbids the question that comes before any write. Afterwards the files, the editor's
 * text and the results are compared with what they should be. The page open in the editor is to
 * change there and not on disk.
 */
#include "StrictDialogs.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/filename.h>
#include <wx/listctrl.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>

#include "WindowFixture.h"
#include "app/SettingsStore.h"
#include "app/TBody.h"
#include "sideview/TSideView.h"
#include "tools/TReplaceInFilesCommands.h"
#include "tools/TSiteResults.h"
#include "tools/TfrmFindInFiles.h"

namespace {

class ReplaceInFilesWindowTest : public TWindowTest {
protected:
    void SetUp() override
    {
        TWindowTest::SetUp();
        site_ = JoinPath(root_, "site");
        wxFileName::Mkdir(JoinPath(site_, "sub"), 0700, wxPATH_MKDIR_FULL);
        WriteFile(Site("a.html"), kA);
        WriteFile(Site("sub/b.html"), kB);
        WriteFile(Site("open.html"), kOpen);
        WriteFile(Site("c.html"), "nothing to change\n");
        TSettingsStore s;
        s.WriteBool("user", "welcome", false);
    }
    std::string Site(const std::string& name) const { return JoinPath(site_, name); }
    // Answers the dialog: find "old" (match case, whole words) and put `with`.
    static TAnswer<TfrmFindInFiles> Replace(const std::string& with, std::string* title = nullptr)
    {
        // `with` is copied into the answer because the dialog opens later. `title` is copied only
        // as a pointer, so its string must live until the dialog has been answered.
        return TAnswer<TfrmFindInFiles>([=](TfrmFindInFiles* d) {
            if (title) *title = d->GetTitle().utf8_string();
            d->txtFind->SetValue("old");
            if (!d->txtReplace) return wxID_CANCEL;
            d->txtReplace->SetValue(wxString::FromUTF8(with));
            d->chkMatchCase->SetValue(true);
            // Keeps the "old" inside "bold" from being a match.
            d->chkWholeWord->SetValue(true);
            return d->ConfirmOK() ? wxID_OK : wxID_CANCEL;
        });
    }
    // Runs `start` and pumps until the results window has its last summary.
    static void RunUntilDone(TfrmMain* f, const std::function<void()>& start)
    {
        start();
        TReplaceInFilesCommands* part = f->Part<TReplaceInFilesCommands>();
        // Results() can be null until the window exists, so it is tested before Streaming() is
        // called on it. The question opens while this loop pumps, which is why callers put the
        // whole run inside wxTEST_DIALOG. After 300 rounds the loop gives up, so a search that
        // hangs ends in failed checks and not in a stuck test.
        for (int i = 0; i < 300 && (!part->Results() || part->Results()->Streaming() || part->Searching()); ++i)
            Pump(20);
        Pump(50);
    }
    TfrmMain* StartWithOpenPage()
    {
        TfrmMain* f = StartMain({Site("open.html")});
        // The Replace answer fills in no folder, so the side folder is pointed at the site before
        // the dialog opens.
        f->SideView()->SetSideFolder(site_);
        Pump(50);
        return f;
    }

    // As a whole word "old" comes twice in kA, once in kB and twice in kOpen, which makes the 5
    // matches in 3 files of the question. The byte E9 before a space is not valid UTF-8, so kB is
    // taken as Windows-1252.
    static constexpr const char* kA = "\xEF\xBB\xBF<p>old one</p>\r\n<p>bold old</p>\r\n";
    static constexpr const char* kB = "<p>caf\xE9 old</p>\n";
    static constexpr const char* kOpen = "<h1>old</h1>\n<p>old</p>\n";
    std::string site_;
};

TEST_F(ReplaceInFilesWindowTest, ChangesTheFilesAndTheOpenDocumentAsOneUndoStep)
{
    TfrmMain* f = StartWithOpenPage();
    TBody& body = *f->Body();
    ASSERT_EQ(body.TextUtf8(), kOpen);
    std::string title;
    TSeenBox question;
    // The answers are used in the order the dialogs come up: first the dialog, then the question.
    // An expected dialog that does not appear fails the test.
    wxTEST_DIALOG(RunUntilDone(f,
                               [&] {
                                   // The menu's shortcut, as a user reaches it.
                                   body.SetFocus();
                                   // The focus has to settle first, as the simulated key goes to
                                   // whichever window holds it.
                                   Pump(20);
                                   wxUIActionSimulator().Char('e', wxMOD_CONTROL | wxMOD_SHIFT);
                                   Pump(50);
                               }),
                  Replace("n\xC3\xA9w", &title), Box(wxID_YES, question));
    EXPECT_EQ(title, "Replace in Files");
    EXPECT_EQ(question.count, 1);
    EXPECT_EQ(question.text, "Replace 5 matches in 3 files?");

    // Every byte but the matches as it was: byte order mark, CR LF, "bold";
    // the Windows-1252 page got the replacement in Windows-1252.
    EXPECT_EQ(ReadFile(Site("a.html")), "\xEF\xBB\xBF<p>n\xC3\xA9w one</p>\r\n<p>bold n\xC3\xA9w</p>\r\n");
    EXPECT_EQ(ReadFile(Site("sub/b.html")), "<p>caf\xE9 n\xE9w</p>\n");
    // The open page is changed in the editor, not on disk, and stays modified.
    EXPECT_EQ(ReadFile(Site("open.html")), kOpen);
    EXPECT_EQ(body.TextUtf8(), "<h1>n\xC3\xA9w</h1>\n<p>n\xC3\xA9w</p>\n");
    EXPECT_TRUE(body.IsModifiedFlag());

    TSiteResults* results = f->Part<TReplaceInFilesCommands>()->Results();
    ASSERT_NE(results, nullptr);
    EXPECT_EQ(results->Summary().utf8_string(), "Replaced 5 matches in 3 files");
    wxListCtrl& list = results->List();
    // Rows 0 and 1 belong to a.html, 2 and 3 to open.html and 4 to sub/b.html.
    ASSERT_EQ(list.GetItemCount(), 5); // one row a changed line
    EXPECT_EQ(list.GetItemText(1, 0).utf8_string(), "a.html");
    EXPECT_EQ(list.GetItemText(1, 1).utf8_string(), "2");
    EXPECT_EQ(list.GetItemText(1, 2).utf8_string(), "<p>bold old</p>  \xE2\x86\x92  <p>bold n\xC3\xA9w</p>");
    EXPECT_EQ(list.GetItemText(4, 0).utf8_string(), JoinPath("sub", "b.html"));
    EXPECT_EQ(list.GetItemText(4, 2).utf8_string(),
              "<p>caf\xC3\xA9 old</p>  \xE2\x86\x92  <p>caf\xC3\xA9 n\xC3\xA9w</p>");

    // One Ctrl+Z takes the whole replacement back.
    f->Raise();
    // The results window may hold the focus by now, and the key must reach the editor.
    body.SetFocus();
    Pump(50);
    wxUIActionSimulator().Char('z', wxMOD_CONTROL);
    Pump(50);
    EXPECT_EQ(body.TextUtf8(), kOpen);
    // The page had two matches. Were they two undo steps, one Ctrl+Z would leave a replacement and
    // the modified flag behind.
    EXPECT_FALSE(body.IsModifiedFlag());

    // A row opens its file with what the match became selected.
    NO_DIALOG({
        results->OpenRow(1);
        Pump(50);
    });
    EXPECT_EQ(f->Documents().Path(), Site("a.html"));
    EXPECT_EQ(body.SelTextUtf8(), "n\xC3\xA9w");
    EXPECT_EQ(body.LineOfPos(body.SelStart()), 1);
    EXPECT_EQ(body.SelStart(), body.LineStart(1) + 8);
}

TEST_F(ReplaceInFilesWindowTest, AFileChangedInBetweenIsNotWritten)
{
    TfrmMain* f = StartWithOpenPage();
    TBody& body = *f->Body();
    // It still holds "old" as a word, so a write made in spite of the change would show.
    const std::string changed = "<p>old, and edited elsewhere</p>\n";
    TSeenBox question;
    // While the question is up another program changes a.html, and the
    // open page gets a key.
    auto answer = TAnswer<wxMessageDialog>([&](wxMessageDialog* d) {
        question.text = d->GetMessage().utf8_string();
        WriteFile(Site("a.html"), changed);
        // Moves the page's text by one, so edits planned before it would land one place off.
        body.InsertText(0, "x");
        return wxID_YES;
    });
    wxTEST_DIALOG(RunUntilDone(f, [&] { f->RunCommand(cmdSearchReplaceInFiles); }), Replace("new"), answer);
    EXPECT_EQ(question.text, "Replace 5 matches in 3 files?");
    EXPECT_EQ(ReadFile(Site("a.html")), changed);
    // A skipped file does not stop the others from being written.
    EXPECT_EQ(ReadFile(Site("sub/b.html")), "<p>caf\xE9 new</p>\n");
    EXPECT_EQ(body.TextUtf8(), std::string("x") + kOpen);

    TSiteResults* results = f->Part<TReplaceInFilesCommands>()->Results();
    ASSERT_NE(results, nullptr);
    EXPECT_EQ(results->Summary().utf8_string(), "Replaced 1 match in 1 file; 2 files skipped (listed first)");
    wxListCtrl& list = results->List();
    // One row for each skipped file, then the one changed line of sub/b.html.
    ASSERT_EQ(list.GetItemCount(), 3);
    EXPECT_EQ(list.GetItemText(0, 0).utf8_string(), "a.html");
    EXPECT_EQ(list.GetItemText(0, 2).utf8_string(), "skipped: changed since the search");
    EXPECT_EQ(list.GetItemText(1, 0).utf8_string(), "open.html");
    EXPECT_EQ(list.GetItemText(1, 2).utf8_string(), "skipped: changed since the search");
}

TEST_F(ReplaceInFilesWindowTest, NoWritesWhenTheQuestionIsAnsweredNo)
{
    TfrmMain* f = StartWithOpenPage();
    wxTEST_DIALOG(RunUntilDone(f, [&] { f->RunCommand(cmdSearchReplaceInFiles); }), Replace("new"), Box(wxID_NO));
    EXPECT_EQ(ReadFile(Site("a.html")), kA);
    EXPECT_EQ(ReadFile(Site("sub/b.html")), kB);
    EXPECT_EQ(f->Body()->TextUtf8(), kOpen);
    EXPECT_FALSE(f->Body()->IsModifiedFlag());
    TSiteResults* results = f->Part<TReplaceInFilesCommands>()->Results();
    ASSERT_NE(results, nullptr);
    EXPECT_EQ(results->List().GetItemCount(), 5); // the preview stays
    EXPECT_NE(results->Summary().Find("(nothing replaced)"), wxNOT_FOUND) << results->Summary();
}

TEST_F(ReplaceInFilesWindowTest, CancelAsksNothingAndWritesNothing)
{
    TfrmMain* f = StartWithOpenPage();
    TReplaceInFilesCommands* part = f->Part<TReplaceInFilesCommands>();
    ASSERT_NE(part, nullptr);
    part->SetFileDelayForTests(300); // four files: over a second
    // RunUntilDone would wait for the end, so the command is run directly and returns while the
    // search is still going.
    wxTEST_DIALOG(f->RunCommand(cmdSearchReplaceInFiles), Replace("new"));
    TSiteResults* results = part->Results();
    ASSERT_NE(results, nullptr);
    // Unless the search is under way here, the click below would prove nothing.
    ASSERT_TRUE(results->Streaming());
    // Cancel, clicked for real; no question may come.
    NO_DIALOG({
        ClickControl(results->CancelButton());
        for (int i = 0; i < 150 && (results->Streaming() || part->Searching()); ++i) Pump(20);
    });
    EXPECT_FALSE(results->Streaming());
    EXPECT_FALSE(part->Searching());
    EXPECT_NE(results->Summary().Find("(cancelled; nothing replaced)"), wxNOT_FOUND) << results->Summary();
    EXPECT_EQ(ReadFile(Site("a.html")), kA);
    EXPECT_EQ(ReadFile(Site("sub/b.html")), kB);
    EXPECT_EQ(f->Body()->TextUtf8(), kOpen);
}

} // namespace
