/*
 * Runs the link check through the real main window on a small site on disk, then opens faults from
 * the results list by keyboard and by mouse. The fixture writes the site before the window starts,
 * and the test points the side view at it, runs the command and compares the rows. The steps
 * depend on one another: the first row opened replaces an unsaved document and so brings up a
 * question, and the second is opened in the page this left behind.
 */
#include "StrictDialogs.h"

#include <wx/filename.h>
#include <wx/listctrl.h>
#include <wx/uiaction.h>

#include "WindowFixture.h"
#include "app/SettingsStore.h"
#include "app/TBody.h"
#include "sideview/TSideView.h"
#include "tools/TSiteResults.h"

namespace {

class LinkCheckWindowTest : public TWindowTest {
protected:
    void SetUp() override
    {
        // Comes first, since root_ is used right after it.
        TWindowTest::SetUp();
        site_ = JoinPath(root_, "site");
        // The full flag creates "site" along with "img", so the files below have a folder to go
        // into.
        wxFileName::Mkdir(JoinPath(site_, "img"), 0700, wxPATH_MKDIR_FULL);
        WriteFile(JoinPath(site_, "index.html"), "<html><body>\r\n"
                                                 "<a href=\"about.html#team\">Team</a>\r\n"
                                                 "<img src=\"img/Logo.png\">\r\n"
                                                 "<a href=\"about.html#history\">History</a>\r\n"
                                                 "<a href=\"contact.html\">Contact</a>\r\n"
                                                 "</body></html>\r\n");
        WriteFile(JoinPath(site_, "about.html"), "<h1 id=\"team\">Team</h1>\r\n");
        WriteFile(JoinPath(site_, "img/logo.png"), "");
        TSettingsStore s;
        s.WriteBool("user", "welcome", false);
    }
    // Looks the window up by name on each call. The result is null when there is no such window or
    // it is of another type, so test it before use.
    TSiteResults* Results() const { return dynamic_cast<TSiteResults*>(wxWindow::FindWindowByName("dlgLinkResults")); }
    std::string site_;
};

TEST_F(LinkCheckWindowTest, FindsTheFaultsAndOpensTheRowAtTheLink)
{
    TfrmMain* f = StartMain();
    f->SideView()->SetSideFolder(site_);
    Pump(50);
    // An edited untitled document: opening a result asks about it first.
    f->Body()->ReplaceSelUtf8("<p>unsaved</p>");
    ASSERT_TRUE(f->Body()->IsModifiedFlag());

    // The check runs without a question even though the document is modified; only opening a row
    // asks.
    NO_DIALOG(f->RunCommand(cmdToolsCheckLinks));
    Pump(50);
    TSiteResults* results = Results();
    ASSERT_NE(results, nullptr);
    ASSERT_TRUE(results->IsShown());
    wxListCtrl& list = results->List();
    ASSERT_EQ(list.GetItemCount(), 3);
    const char* const want[][3] = {
        {"index.html", "3",
         "The target exists only in another letter case (\"Logo.png\" is \"logo.png\"): img/Logo.png"},
        {"index.html", "4", "No id or name \"history\" in about.html: about.html#history"},
        {"index.html", "5", "The target does not exist: contact.html"},
    };
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col)
            EXPECT_EQ(list.GetItemText(row, col).utf8_string(), want[row][col]) << row << "," << col;
    // The pages are index.html and about.html; the image is not counted.
    EXPECT_EQ(results->Summary().utf8_string(), "2 pages checked, 3 broken links");

    // Enter on the second row: the save-changes question, then the page
    // opens with the link selected.
    list.SetFocus();
    // The second argument says which states to set and the third which of them to touch. The row
    // is both selected and focused, so that Enter acts on it.
    list.SetItemState(1, wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED, wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED);
    Pump(50);
    std::string question;
    // The pump is part of the key press: the event is handled there, so the question appears while
    // wxTEST_DIALOG is still watching for it.
    auto pressEnter = [] {
        wxUIActionSimulator sim;
        sim.Char(WXK_RETURN);
        Pump(200);
    };
    // Answering No drops the unsaved text and lets the page open.
    wxTEST_DIALOG(pressEnter(), Box(wxID_NO, &question));
    EXPECT_EQ(question, "Save Changes to untitled.html?");
    EXPECT_EQ(f->Documents().Path(), JoinPath(site_, "index.html"));
    TBody& body = *f->Body();
    EXPECT_EQ(body.SelTextUtf8(), "about.html#history");
    EXPECT_EQ(body.LineOfPos(body.SelStart()), 3);

    // A double click on the first row, in the page now open: no question.
    // The results window comes to the front first, as a click on it brings it.
    results->Raise();
    Pump(50);
    wxRect r;
    ASSERT_TRUE(list.GetItemRect(0, r, wxLIST_RECT_LABEL));
    wxUIActionSimulator sim;
    // The item's rectangle is relative to the list but the simulator wants screen positions, so
    // the middle of the label is converted first.
    sim.MouseMove(list.ClientToScreen(wxPoint(r.x + r.width / 2, r.y + r.height / 2)));
    Pump(30);
    NO_DIALOG({
        sim.MouseDblClick();
        Pump(200);
    });
    // The selection has moved from the history link to this one, which shows that the double click
    // took effect in the page already open.
    EXPECT_EQ(body.SelTextUtf8(), "img/Logo.png");
    EXPECT_EQ(body.LineOfPos(body.SelStart()), 2);
}

} // namespace
