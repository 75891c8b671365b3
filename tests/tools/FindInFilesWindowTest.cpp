/*
 * Runs a search from the menu command through the dialog to the results list, in the real main
 * window. Each test sets the side folder, answers the dialog and then pumps the event loop,
 * because the rows arrive while the search goes on. One test cancels a search that has been slowed
 * down; the other lets it finish and opens a result in the editor.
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
#include "tools/TFindInFilesCommands.h"
#include "tools/TSiteResults.h"
#include "tools/TfrmFindInFiles.h"

namespace {

class FindInFilesWindowTest : public TWindowTest {
protected:
    void SetUp() override
    {
        // The base class goes first, since root_ is needed for the folder below.
        TWindowTest::SetUp();
        site_ = JoinPath(root_, "site");
        wxFileName::Mkdir(JoinPath(site_, "pages"), 0700, wxPATH_MKDIR_FULL);
        // Forty pages, p100 to p139, each with one match on its third line. The number after
        // "Needle" lets a test pick out a single page.
        for (int i = 0; i < 40; ++i)
            WriteFile(JoinPath(site_, "pages/p" + std::to_string(100 + i) + ".html"),
                      "<html>\r\n<p>first</p>\r\n<p>the Needle " + std::to_string(i) + "</p>\r\n</html>\r\n");
        WriteFile(JoinPath(site_, "notes.txt"), "Needle in a text file\n");
        TSettingsStore s;
        s.WriteBool("user", "welcome", false);
    }
    // Answers the dialog with `text` and the folder and mask it offers.
    static TAnswer<TfrmFindInFiles> Find(const std::string& text, std::string* folder = nullptr)
    {
        // The lambda copies the text but only the pointer to the folder, so the caller's string
        // has to live until the dialog has been answered.
        return TAnswer<TfrmFindInFiles>([=](TfrmFindInFiles* d) {
            d->txtFind->SetValue(wxString::FromUTF8(text));
            d->chkMatchCase->SetValue(true);
            if (folder) *folder = d->Folder();
            return d->ConfirmOK() ? wxID_OK : wxID_CANCEL;
        });
    }
    std::string site_;
};

TEST_F(FindInFilesWindowTest, ResultsStreamAndCancelStops)
{
    TfrmMain* f = StartMain();
    f->SideView()->SetSideFolder(site_);
    Pump(50);
    TFindInFilesCommands* part = f->Part<TFindInFilesCommands>();
    ASSERT_NE(part, nullptr);
    part->SetFileDelayForTests(40); // 40 files: over a second and a half
    std::string folder;
    wxTEST_DIALOG(f->RunCommand(cmdSearchFindInFiles), Find("Needle", &folder));
    EXPECT_EQ(folder, site_);
    TSiteResults* results = part->Results();
    ASSERT_NE(results, nullptr);
    ASSERT_TRUE(results->Streaming());
    // Rows arrive while the search still runs.
    for (int i = 0; i < 100 && results->List().GetItemCount() < 3; ++i) Pump(20);
    const int early = results->List().GetItemCount();
    EXPECT_GE(early, 3);
    EXPECT_TRUE(part->Searching());
    EXPECT_TRUE(results->Streaming());
    // Cancel, clicked for real.
    ClickControl(results->CancelButton());
    for (int i = 0; i < 100 && results->Streaming(); ++i) Pump(20);
    EXPECT_FALSE(results->Streaming());
    EXPECT_FALSE(part->Searching());
    // Rows that had arrived before the click stay, so the count cannot fall below the earlier one,
    // and fewer than 40 proves that the search ended early. The pump and second count below make
    // sure that no late row slips in.
    const int rows = results->List().GetItemCount();
    EXPECT_LT(rows, 40);
    EXPECT_GE(rows, early);
    EXPECT_NE(results->Summary().Find("(cancelled)"), wxNOT_FOUND) << results->Summary();
    Pump(200);
    EXPECT_EQ(results->List().GetItemCount(), rows);
}

TEST_F(FindInFilesWindowTest, AResultOpensAtItsLine)
{
    TfrmMain* f = StartMain();
    f->SideView()->SetSideFolder(site_);
    Pump(50);
    TFindInFilesCommands* part = f->Part<TFindInFilesCommands>();
    ASSERT_NE(part, nullptr);
    // Only page 107 matches: "Needle 17" does not contain this text, and the numbers end at 39.
    wxTEST_DIALOG(f->RunCommand(cmdSearchFindInFiles), Find("Needle 7"));
    TSiteResults* results = part->Results();
    ASSERT_NE(results, nullptr);
    for (int i = 0; i < 200 && results->Streaming(); ++i) Pump(20);
    ASSERT_FALSE(results->Streaming());
    wxListCtrl& list = results->List();
    ASSERT_EQ(list.GetItemCount(), 1); // "Needle 7" only
    EXPECT_EQ(list.GetItemText(0, 0).utf8_string(), JoinPath("pages", "p107.html"));
    EXPECT_EQ(list.GetItemText(0, 1).utf8_string(), "3");
    EXPECT_EQ(list.GetItemText(0, 2).utf8_string(), "<p>the Needle 7</p>");
    // The 40 pages and notes.txt make 41, so the mask that the dialog offers takes in text files
    // as well.
    EXPECT_EQ(results->Summary().utf8_string(), "1 match in 41 files searched");

    // Return goes to the focused control and acts on its current row, so the list needs the focus
    // and the row both states.
    list.SetFocus();
    list.SetItemState(0, wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED, wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED);
    Pump(50);
    NO_DIALOG({
        wxUIActionSimulator sim;
        sim.Char(WXK_RETURN);
        Pump(200);
    });
    EXPECT_EQ(f->Documents().Path(), JoinPath(site_, "pages/p107.html"));
    TBody& body = *f->Body();
    EXPECT_EQ(body.SelTextUtf8(), "Needle 7");
    // The editor counts lines from 0, so this is the line that the list shows as 3.
    EXPECT_EQ(body.LineOfPos(body.SelStart()), 2);
}

} // namespace
