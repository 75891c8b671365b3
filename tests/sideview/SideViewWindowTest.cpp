/*
 * Runs the side view, a folder tree above a file list, inside the real main window, and checks
 * both against folders made on disk. A test stores its settings first, starts the window, acts
 * through commands, direct calls or simulated keys and clicks, and pumps the event loop before it
 * looks, because the list follows the tree and the disk through events. Files dropped into the
 * editor, dropped on the list, renamed or trashed are covered too. The settings store is shared
 * with the window, which is how stored choices are set up and read back.
 */
#include "StrictDialogs.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <thread>

#include <wx/clipbrd.h>
#include <wx/dirctrl.h>
#include <wx/filedlg.h>
#include <wx/textctrl.h>
#include <wx/filename.h>
#include <wx/imaglist.h>
#include <wx/menu.h>
#include <wx/msgdlg.h>
#include <wx/stopwatch.h>
#include <wx/process.h>
#include <wx/timer.h>
#include <wx/treectrl.h>
#include <wx/uiaction.h>

#include "WindowFixture.h"
#include "app/core/RecentFiles.h"
#include "app/SettingsStore.h"
#include "app/TBody.h"
#include "sideview/TFileDrag.h"
#include "sideview/TFileList.h"
#include "sideview/TSideView.h"

#ifdef __WXMSW__
#include "WineTrash.h"
#else
#include <unistd.h>
#endif

namespace {

using Names = std::vector<std::string>;

class SideViewWindowTest : public TWindowTest {
protected:
    void SetUp() override
    {
        TWindowTest::SetUp();
        site_ = JoinPath(root_, "site");
        other_ = JoinPath(root_, "other");
        for (const std::string& d : {site_, other_}) wxFileName::Mkdir(d, 0700, wxPATH_MKDIR_FULL);
        // The names differ in case and type so that sorting and masks show: style.css is not in
        // the default mask, and LOGO.GIF is found by "*.gif" only if case is ignored.
        for (const char* name : {"index.html", "LOGO.GIF", "notes.txt", "style.css", "zeta.HTM"})
            WriteFile(JoinPath(site_, name), "x");
        for (const char* name : {"a.txt", "b.html", "c.css"}) WriteFile(JoinPath(other_, name), "y");
        // The first start would open the welcome page.
        TSettingsStore s;
        s.WriteBool("user", "welcome", false);
    }

    // For settings the window takes at its start, so the tests call it before StartMain or
    // StartWith.
    void StoreUser(const std::string& key, const std::string& value)
    {
        TSettingsStore s;
        s.WriteString("user", key, value);
    }

    // Needs a started window, since it goes through frame_.
    TSideView& Side() { return *frame_->SideView(); }
    // The names come in the order the list shows them, so comparing them checks the sort as well
    // as the mask.
    Names Shown() { return Side().FileBox()->ShownNames(); }

    std::string site_;
    std::string other_;
};

// The tree shows the program's own pictures of folders and drives (under
// Wine the stock ones are pages) in every window of a run (the first fills
// the shared table of pictures, later ones find it filled), and the stored
// folder opened at start gets the folder picture.
TEST_F(SideViewWindowTest, TheTreeShowsTheProgramsOwnPictures)
{
    // The same colours wherever the picture itself is opaque (the list keeps
    // the transparent rest in its own way).
    auto same = [](const wxBitmap& shown, const wxBitmap& picture) {
        const wxImage x = shown.ConvertToImage(), y = picture.ConvertToImage();
        // A picture without an alpha channel counts as different, because there would be no way to
        // tell which pixels to compare.
        if (x.GetSize() != y.GetSize() || !y.HasAlpha()) return false;
        for (int py = 0; py < y.GetHeight(); ++py)
            for (int px = 0; px < y.GetWidth(); ++px)
                if (y.GetAlpha(px, py) == 255 &&
                    (x.GetRed(px, py) != y.GetRed(px, py) || x.GetGreen(px, py) != y.GetGreen(px, py) ||
                     x.GetBlue(px, py) != y.GetBlue(px, py)))
                    return false;
        return true;
    };
    StoreUser("dir", site_);
    for (int window = 0; window < 2; ++window) {
        SCOPED_TRACE(window);
        StartMain();
        wxGenericDirCtrl* dir = Side().DirBox();
        wxTreeCtrl* tree = dir->GetTreeCtrl();
        wxImageList* images = tree->GetImageList();
        ASSERT_NE(images, nullptr);
        EXPECT_TRUE(same(images->GetBitmap(wxFileIconsTable::folder), SidePicture("folder")));
        EXPECT_TRUE(same(images->GetBitmap(wxFileIconsTable::drive), SidePicture("drive")));
        // Shows that the comparison can fail, and that the folder's place does not hold just
        // another of the program's pictures.
        EXPECT_FALSE(same(images->GetBitmap(wxFileIconsTable::folder), SidePicture("file-other")));
        // The stored folder was opened down to the site: its item is a folder.
        const wxTreeItemId site = tree->GetSelection();
        ASSERT_TRUE(site.IsOk());
        EXPECT_EQ(tree->GetItemImage(site), wxFileIconsTable::folder);
        DestroyMain();
    }
}

TEST_F(SideViewWindowTest, StoredFolderIsSelectedAndListedWithTheMask)
{
    StoreUser("dir", site_);
    StartMain();
    // The tree and the list are asked separately, since each keeps a folder of its own and they
    // must agree.
    EXPECT_EQ(Side().TreeFolder(), site_);
    EXPECT_EQ(Side().ListFolder(), site_);
    // The default mask: "*.gif" lists LOGO.GIF, no "*.css".
    EXPECT_EQ(Shown(), (Names{"index.html", "LOGO.GIF", "notes.txt", "zeta.HTM"}));
    EXPECT_FALSE(frame_->MenuItem(cmdViewSideShowAll)->IsChecked());
}

TEST_F(SideViewWindowTest, StoredMaskWithBlanksAndCase)
{
    StoreUser("dir", site_);
    // The stored mask replaces the default one: pages and pictures are gone, and style.css, which
    // the default leaves out, is listed though the pattern is in capitals.
    StoreUser("sidemask", "*.CSS ; *.txt");
    StartMain();
    EXPECT_EQ(Shown(), (Names{"notes.txt", "style.css"}));
}

TEST_F(SideViewWindowTest, ShowAllOnAndOffThenAnotherFolder)
{
    StoreUser("dir", site_);
    // This mask alone would list one file, so the two states of Show All are easy to tell apart.
    StoreUser("sidemask", "*.txt");
    {
        // StoreUser writes texts only, so the flag is written through a store of its own.
        TSettingsStore s;
        s.WriteBool("user", "sidemaskall", true);
    }
    StartMain();
    EXPECT_TRUE(frame_->MenuItem(cmdViewSideShowAll)->IsChecked());
    EXPECT_EQ(Shown(), (Names{"index.html", "LOGO.GIF", "notes.txt", "style.css", "zeta.HTM"}));

    frame_->RunCommand(cmdViewSideShowAll);
    EXPECT_FALSE(frame_->MenuItem(cmdViewSideShowAll)->IsChecked());
    // The default passed in is the opposite of the expected value, here and further down, so a
    // setting that was never written fails the test as well.
    EXPECT_FALSE(TSettingsStore().ReadBool("user", "sidemaskall", true));
    EXPECT_EQ(Shown(), (Names{"notes.txt"}));

    // The mask holds for the next folder too: of the three files in other_ only a.txt passes.
    Side().SetSideFolder(other_);
    Pump(50);
    EXPECT_EQ(Side().TreeFolder(), other_);
    EXPECT_EQ(Shown(), (Names{"a.txt"}));

    frame_->RunCommand(cmdViewSideShowAll);
    EXPECT_TRUE(frame_->MenuItem(cmdViewSideShowAll)->IsChecked());
    EXPECT_TRUE(TSettingsStore().ReadBool("user", "sidemaskall", false));
    EXPECT_EQ(Shown(), (Names{"a.txt", "b.html", "c.css"}));
}

TEST_F(SideViewWindowTest, FolderThatDoesNotExistChangesNothingButTheSort)
{
    StoreUser("dir", site_);
    StartMain();
    // The descending order is set so that a return to ascending can be seen after the folder
    // request fails.
    Side().FileBox()->SetSort(TFileList::TSortColumn::Name, false);
    EXPECT_EQ(Shown().front(), "zeta.HTM");
    Side().SetSideFolder("  " + JoinPath(root_, "no such folder  "));
    Pump(30);
    EXPECT_EQ(Side().TreeFolder(), site_);
    EXPECT_EQ(Side().ListFolder(), site_);
    // The folder and its files are as before, but the names are ascending again.
    EXPECT_EQ(Shown(), (Names{"index.html", "LOGO.GIF", "notes.txt", "zeta.HTM"}));
    // Blanks around an existing folder are dropped.
    Side().SetSideFolder(" " + JoinPath(other_, " "));
    Pump(30);
    // With the blanks cut off, the text still ends in a separator. The tree names the folder
    // without it.
    EXPECT_EQ(Side().TreeFolder(), other_);
}

TEST_F(SideViewWindowTest, FolderThatCannotBeReadShowsNoChildrenAndNoBox)
{
    // The inner folder makes sure that opening the branch would have had something to list before
    // the removal.
    wxFileName::Mkdir(JoinPath(site_, "gone/deeper"), 0700, wxPATH_MKDIR_FULL);
    StoreUser("dir", site_);
    StartMain();
    wxTreeCtrl* tree = Side().DirBox()->GetTreeCtrl();
    const wxTreeItemId siteItem = tree->GetSelection();
    ASSERT_TRUE(siteItem.IsOk());
    wxTreeItemIdValue cookie;
    // gone is the only subfolder of the site, so it is the first child.
    wxTreeItemId gone = tree->GetFirstChild(siteItem, cookie);
    ASSERT_TRUE(gone.IsOk());
    ASSERT_EQ(tree->GetItemText(gone), "gone");
    EXPECT_TRUE(tree->ItemHasChildren(gone));
    // The folder goes away behind the tree's back; opening its branch then
    // reads nothing and says nothing.
    wxFileName::Rmdir(wxString::FromUTF8(JoinPath(site_, "gone")), wxPATH_RMDIR_RECURSIVE);
    NO_DIALOG({
        tree->Expand(gone);
        Pump(50);
    });
    // The expander goes away once the reading has found nothing, so the branch no longer looks as
    // if it could be opened.
    EXPECT_FALSE(tree->ItemHasChildren(gone));
    EXPECT_EQ(tree->GetChildrenCount(gone), 0u);
}

// The tree lists a folder's subfolders sorted without regard to case, each
// with an expander; not its files, not the hidden ones; a link to a folder
// is a folder.
TEST_F(SideViewWindowTest, TheTreeListsSubfoldersOnly)
{
    for (const char* d : {"beta", "Alpha", "gamma/inner", ".hidden"})
        wxFileName::Mkdir(JoinPath(site_, d), 0700, wxPATH_MKDIR_FULL);
    // Sorted without regard to case, "Alpha" comes before "beta". The name with a leading dot is
    // missing on purpose.
    Names expected{"Alpha", "beta", "gamma"};
#ifndef __WXMSW__
    // The link to a real folder must be listed and the one that leads nowhere must not.
    ASSERT_EQ(symlink(other_.c_str(), JoinPath(site_, "linked").c_str()), 0);
    ASSERT_EQ(symlink("nowhere", JoinPath(site_, "dangling").c_str()), 0);
    expected.push_back("linked");
#endif
    StoreUser("dir", site_);
    StartMain();
    wxTreeCtrl* tree = Side().DirBox()->GetTreeCtrl();
    const wxTreeItemId siteItem = tree->GetSelection();
    ASSERT_TRUE(siteItem.IsOk());
    Names shown;
    wxTreeItemIdValue cookie;
    for (wxTreeItemId i = tree->GetFirstChild(siteItem, cookie); i.IsOk(); i = tree->GetNextChild(siteItem, cookie)) {
        shown.push_back(tree->GetItemText(i).utf8_string());
        EXPECT_TRUE(tree->ItemHasChildren(i)) << shown.back();
    }
    EXPECT_EQ(shown, expected);
    // Opening a branch lists its own subfolders; selecting one lists its files.
    wxTreeItemId g = tree->GetFirstChild(siteItem, cookie);
    // Two steps from "Alpha" lead past "beta" to "gamma". "linked" sorts behind it, so the count
    // is right with or without the links.
    for (int n = 0; n < 2; ++n) g = tree->GetNextSibling(g);
    ASSERT_EQ(tree->GetItemText(g), "gamma");
    tree->Expand(g);
    Pump(30);
    // The false limits the count to direct children.
    ASSERT_EQ(tree->GetChildrenCount(g, false), 1u);
    EXPECT_EQ(tree->GetItemText(tree->GetFirstChild(g, cookie)), "inner");
    tree->SelectItem(g);
    Pump(50);
    EXPECT_EQ(Side().ListFolder(), JoinPath(site_, "gamma"));
    EXPECT_EQ(Side().TreeFolder(), JoinPath(site_, "gamma"));
    // gamma holds a folder but no file, so the list is empty while the tree shows a child.
    EXPECT_TRUE(Shown().empty());
}

TEST_F(SideViewWindowTest, ClickOpensPagesButNotPictures)
{
    wxFileName::Mkdir(JoinPath(root_, "my.texts"), 0700);
    WriteFile(JoinPath(root_, "my.texts/logo.gif"), "GIF89a");
    WriteFile(JoinPath(site_, "index.html"), "<p>index</p>\r\n");
    StoreUser("dir", site_);
    StartMain();
    // Simulated clicks and keys reach a window only when it is on the screen.
    frame_->Show();
    Pump(100);

    ClickListedFile(frame_, "index.html");
    EXPECT_EQ(frame_->Documents().Path(), JoinPath(site_, "index.html"));
    EXPECT_EQ(frame_->Body()->TextUtf8(), "<p>index</p>\r\n");
    // The editor has the keys: Ctrl+End and typing land in the document.
    EXPECT_EQ(wxWindow::FindFocus(), static_cast<wxWindow*>(frame_->Body()));
    {
        wxUIActionSimulator sim;
        sim.Char(WXK_END, wxMOD_CONTROL);
        sim.Text("ok");
        Pump(150);
    }
    EXPECT_EQ(frame_->Body()->TextUtf8(), "<p>index</p>\r\nok");
    // The text is put back and the modified flag cleared, so the clicks that follow start from the
    // file as it was loaded and no unsaved change is left.
    frame_->Body()->SetText("<p>index</p>\r\n");
    frame_->Body()->ClearModifiedFlag();

    ClickListedFile(frame_, "LOGO.GIF");
    // A single click on a picture must leave the open document alone.
    EXPECT_EQ(frame_->Documents().Path(), JoinPath(site_, "index.html"));
    EXPECT_EQ(frame_->Body()->TextUtf8(), "<p>index</p>\r\n");

    // A picture in a folder whose name holds ".text" is no document either.
    Side().SetSideFolder(JoinPath(root_, "my.texts"));
    Pump(50);
    ClickListedFile(frame_, "logo.gif");
    EXPECT_EQ(frame_->Documents().Path(), JoinPath(site_, "index.html"));
    // opened_ collects the paths handed to the desktop's opener. It stays empty because a single
    // click starts no other program.
    EXPECT_TRUE(opened_.empty());
}

TEST_F(SideViewWindowTest, OpeningAFileShowsItsFolder)
{
    StoreUser("dir", site_);
    StartMain();
    WriteFile(JoinPath(other_, "b.html"), "<b>b</b>");
    // The file is opened through the documents, not through the side view, which has to follow by
    // itself.
    frame_->Documents().OpenOrInsertFile(JoinPath(other_, "b.html"));
    Pump(50);
    EXPECT_EQ(Side().TreeFolder(), other_);
    // c.css is in the folder too, but the default mask leaves it out.
    EXPECT_EQ(Shown(), (Names{"a.txt", "b.html"}));
}

TEST_F(SideViewWindowTest, SaveAsShowsTheNewFolderAndClosingStoresIt)
{
    StoreUser("dir", site_);
    StartWith("<p>new</p>");
    // The command does not return until its dialog is closed, so the answer is registered
    // beforehand. It puts in the path and ends the dialog with OK.
    wxTEST_DIALOG(frame_->RunCommand(cmdFileSaveAs), TAnswer<wxFileDialog>([this](wxFileDialog* d) {
                      SetPathNow(d, JoinPath(other_, "saved.html"));
                      return wxID_OK;
                  }));
    Pump(50);
    EXPECT_EQ(ReadFile(JoinPath(other_, "saved.html")), "<p>new</p>");
    EXPECT_EQ(Side().TreeFolder(), other_);
    EXPECT_EQ(Shown(), (Names{"a.txt", "b.html", "saved.html"}));
    // The list follows the tree; closing stores the tree's folder.
    Side().SetSideFolder(site_);
    // There is no Pump after the change of folder, so closing must store the folder just set even
    // if the list has not caught up.
    CloseMain();
    EXPECT_EQ(TSettingsStore().ReadString("user", "dir", ""), site_);
}

TEST_F(SideViewWindowTest, TiledAboveTheEditorTheListShowsColumns)
{
    StoreUser("dir", site_);
    StartMain();
    EXPECT_FALSE(Side().FileBox()->DetailView());
    // Every switch to the detail view shows the same four columns, filled in.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        frame_->RunCommand(cmdViewTileHorizontal);
        TFileList* list = Side().FileBox();
        EXPECT_TRUE(list->DetailView());
        // Columns added again on each switch would show as eight in the second round.
        EXPECT_EQ(list->GetColumnCount(), 4);
        Names headers;
        for (int col = 0; col < list->GetColumnCount(); ++col) {
            wxListItem item;
            item.SetMask(wxLIST_MASK_TEXT);
            list->GetColumn(col, item);
            headers.push_back(item.GetText().utf8_string());
        }
        EXPECT_EQ(headers, (Names{"Name", "Size", "Type", "Modified"}));
        EXPECT_EQ(Shown(), (Names{"index.html", "LOGO.GIF", "notes.txt", "zeta.HTM"}));
        // The row is looked up by name, so the test does not depend on the sort.
        const long logo = list->ItemOfName("LOGO.GIF");
        // The file was written with the single letter "x", hence one byte.
        EXPECT_EQ(list->GetItemText(logo, 1).utf8_string(), "1 B");
        EXPECT_EQ(list->GetItemText(logo, 2).utf8_string(), "Image");
        // The text of the date depends on the clock and the locale, so it is only required to be
        // there.
        EXPECT_FALSE(list->GetItemText(logo, 3).empty());
        frame_->RunCommand(cmdViewTileVertical);
        EXPECT_FALSE(list->DetailView());
        EXPECT_EQ(Shown(), (Names{"index.html", "LOGO.GIF", "notes.txt", "zeta.HTM"}));
    }
}

TEST_F(SideViewWindowTest, FileMadeOnDiskAppearsByItself)
{
    StoreUser("dir", site_);
    StartMain();
    WriteFile(JoinPath(site_, "new page.html"), "n");
    wxStopWatch sw;
    // The loop waits up to 3 seconds though the check below allows only one. A slow update is then
    // reported with its real time, and the lists are still compared.
    while (sw.Time() < 3000) {
        Pump(20);
        const Names names = Shown();
        if (std::find(names.begin(), names.end(), "new page.html") != names.end()) break;
    }
    EXPECT_LT(sw.Time(), 1000);
    EXPECT_EQ(Shown(), (Names{"index.html", "LOGO.GIF", "new page.html", "notes.txt", "zeta.HTM"}));
    wxRemoveFile(wxString::FromUTF8(JoinPath(site_, "notes.txt")));
    // The watch starts again from zero, so the removal gets its own 3 seconds. Five names were
    // shown, so four means that the list has taken notice.
    sw.Start();
    while (sw.Time() < 3000 && Shown().size() != 4) Pump(20);
    EXPECT_EQ(Shown(), (Names{"index.html", "LOGO.GIF", "new page.html", "zeta.HTM"}));
}

TEST_F(SideViewWindowTest, ListStillFollowsTheDiskAfterMovingBetweenFolders)
{
    StoreUser("dir", site_);
    StartMain();
    // Back and forth between two folders while files change in both.
    for (int i = 0; i < 20; ++i) {
        // Odd rounds choose the site and even ones the other folder. The last round is 19, so the
        // site is the folder shown at the end.
        Side().SetSideFolder(i % 2 ? site_ : other_);
        WriteFile(JoinPath(site_, "s.txt"), std::to_string(i));
        WriteFile(JoinPath(other_, "o.txt"), std::to_string(i));
        // Waits of 0, 1 and 2 ms in turn let the next change of folder come at different stages of
        // the work for the last one.
        Pump(i % 3);
    }
    Pump(300);
    ASSERT_EQ(Side().ListFolder(), site_);
    // After the loop the site lists five names, its four and s.txt. The sixth can appear only if
    // the list still follows this folder.
    WriteFile(JoinPath(site_, "late.html"), "l");
    wxStopWatch sw;
    while (sw.Time() < 3000 && Shown().size() != 6) Pump(20);
    EXPECT_EQ(Shown(), (Names{"index.html", "late.html", "LOGO.GIF", "notes.txt", "s.txt", "zeta.HTM"}));
}

TEST_F(SideViewWindowTest, ClickInTheTreeResortsByName)
{
    StoreUser("dir", site_);
    StartMain();
    frame_->Show();
    Pump(100);
    Side().FileBox()->SetSort(TFileList::TSortColumn::Name, false);
    EXPECT_EQ(Shown().front(), "zeta.HTM");
    wxTreeCtrl* tree = Side().DirBox()->GetTreeCtrl();
    wxRect r;
    // With true the rectangle covers the label only, so its middle is on the name and not on the
    // expander.
    ASSERT_TRUE(tree->GetBoundingRect(tree->GetSelection(), r, true));
    wxUIActionSimulator sim;
    sim.MouseMove(tree->ClientToScreen(wxPoint(r.x + r.width / 2, r.y + r.height / 2)));
    Pump(30);
    sim.MouseClick();
    Pump(100);
    // The folder clicked was selected already. The click sorts the list again even though the
    // folder does not change.
    EXPECT_EQ(Shown().front(), "index.html");
}

// ---- Files dropped into the editor -----------------------------------------

class FileDropWindowTest : public SideViewWindowTest {
protected:
    // The drop target is taken from the editor itself, so the tests also prove that one of the
    // right class is installed there. Needs a started window. The check is an EXPECT because an
    // ASSERT cannot be used in a function that returns a value.
    TFileDropTarget* Target()
    {
        auto* t = dynamic_cast<TFileDropTarget*>(frame_->Body()->GetDropTarget());
        EXPECT_NE(t, nullptr);
        return t;
    }
    wxArrayString Files(const Names& names)
    {
        wxArrayString a;
        for (const std::string& n : names) a.Add(wxString::FromUTF8(n));
        return a;
    }
};

TEST_F(FileDropWindowTest, ThreeFilesGiveAReferenceToTheFirst)
{
    StartWith("home");
    // The selected word becomes the text of the link.
    frame_->Body()->SelectRange(0, 4);
    EXPECT_TRUE(Target()->DropFiles(
        Files({JoinPath(site_, "index.html"), JoinPath(site_, "LOGO.GIF"), JoinPath(site_, "style.css")})));
    Pump(20);
    EXPECT_EQ(frame_->Body()->TextUtf8(), "<a href=\"index.html\">home</a>");
    // The caret stands in front of the closing tag.
    EXPECT_EQ(frame_->Body()->GetCurrentPos(), static_cast<int>(std::string("<a href=\"index.html\">home").size()));
    // The reference uses only the first file, but the drag object keeps the names of the whole
    // drop, in the order they came.
    TFileDrag* d = Side().FileDrag();
    EXPECT_EQ(d->FileCount(), 3);
    EXPECT_EQ(d->NameWithPath(),
              (Names{JoinPath(site_, "index.html"), JoinPath(site_, "LOGO.GIF"), JoinPath(site_, "style.css")}));
    EXPECT_EQ(d->NameOnly(), (Names{"index.html", "LOGO.GIF", "style.css"}));
    EXPECT_EQ(d->Extension(), (Names{"html", "GIF", "css"}));
}

TEST_F(FileDropWindowTest, NothingWhenDropsAreOff)
{
    StartWith("home");
    // With drops switched off the target answers false, the text stays and the drag object records
    // no file.
    Side().FileDrag()->SetEnableDrop(false);
    EXPECT_FALSE(Target()->DropFiles(Files({JoinPath(site_, "index.html")})));
    Pump(20);
    EXPECT_EQ(frame_->Body()->TextUtf8(), "home");
    EXPECT_EQ(Side().FileDrag()->FileCount(), 0);
    Side().FileDrag()->SetEnableDrop(true);
    EXPECT_TRUE(Target()->DropFiles(Files({JoinPath(site_, "style.css")})));
    // Nothing is selected and the caret stands at the start, so the link goes in front of "home".
    // The text is checked without a Pump, so DropFiles has to insert it before it returns.
    EXPECT_EQ(frame_->Body()->TextUtf8(), "<link rel=stylesheet href=\"style.css\" type=\"text/css\">home");
}

TEST_F(FileDropWindowTest, PictureGetsItsRealSizeAndThePrefix)
{
    StoreUser("preimage", "images/");
    const std::string gif = JoinPath(site_, "Logo.GIF");
    // A real picture is needed here, since width and height are read from the file: 37 and 23 in
    // the markup are the size of this one.
    WriteFile(gif, ReadFile(std::string(QUILLET_TEST_DATA) + "/sideview/fixtures/Logo.GIF"));
    StartWith("");
    EXPECT_TRUE(Target()->DropFiles(Files({gif})));
    Pump(20);
    // The name keeps its case where names are case-sensitive.
    const std::string source = kCaseSensitiveNames ? "images/Logo.GIF" : "images/logo.gif";
    EXPECT_EQ(frame_->Body()->TextUtf8(),
              "<img src=\"" + source + "\" align=\"\" width=\"37\" height=\"23\" border=\"0\" alt=\"\">\r\n");
}

TEST_F(FileDropWindowTest, UpperCaseTagsAndTheDocumentsLineBreak)
{
    {
        TSettingsStore s;
        // With this setting off, tags and attribute names are written in capitals.
        s.WriteBool("user", "case", false);
    }
    const std::string gif = JoinPath(site_, "Logo.GIF");
    WriteFile(gif, ReadFile(std::string(QUILLET_TEST_DATA) + "/sideview/fixtures/Logo.GIF"));
    WriteFile(JoinPath(root_, "unix.html"), "a\nb\n");
    StartMain({JoinPath(root_, "unix.html")});
    // Position 2 is the start of the second line, behind "a" and its line break. The file has only
    // LF, so the reference must end with LF and not with CR LF.
    frame_->Body()->SetSelStart(2);
    EXPECT_TRUE(Target()->DropFiles(Files({gif})));
    const std::string source = kCaseSensitiveNames ? "Logo.GIF" : "logo.gif";
    EXPECT_EQ(frame_->Body()->TextUtf8(),
              "a\n<IMG SRC=\"" + source + "\" ALIGN=\"\" WIDTH=\"37\" HEIGHT=\"23\" BORDER=\"0\" ALT=\"\">\nb\n");
}

TEST_F(FileDropWindowTest, DraggedTextStillMovesInsideTheEditor)
{
    StartWith("alpha beta");
    frame_->Show();
    frame_->Raise();
    Pump(200);
    TBody* body = frame_->Body();
    // Selects "alpha". The drag must start on a selected letter, and position 2 below lies inside
    // the word. Position 10 is the end of the text, where the word is to be dropped.
    body->SelectRange(0, 5);
    Pump(50);
    const wxPoint from = body->ClientToScreen(body->PointFromPosition(2)) + wxPoint(0, 5);
    const wxPoint to = body->ClientToScreen(body->PointFromPosition(10)) + wxPoint(3, 5);
    // Once the drag has started, it runs an event loop of its own until the
    // button is released, so the pointer is moved from outside that loop.
#ifdef __WXMSW__
    // Windows: through the system's input queue (SendInput), from a thread.
    // The simulator scales each move by the display's size; it is asked here
    // first, so that the thread does not set up the display list itself.
    (void)wxGetDisplaySize();
    // Written by the thread and read by the loop below, hence atomic.
    std::atomic<bool> released{false};
    std::thread driver([&] {
        wxUIActionSimulator sim;
        sim.MouseMove(from);
        wxMilliSleep(50);
        sim.MouseDown();
        // Twelve small steps, because a single jump may not be taken for a drag. The distance is
        // multiplied before it is divided, so it is not rounded away, and step 12 ends exactly on
        // the target.
        for (int i = 1; i <= 12; ++i) {
            wxMilliSleep(50);
            sim.MouseMove(from + (to - from) * i / 12);
        }
        wxMilliSleep(300);
        sim.MouseUp();
        released = true;
    });
    wxStopWatch sw;
    while (!released && sw.Time() < 5000) Pump(20);
    // The thread is joined even when the wait ran out, because destroying a thread that can still
    // be joined ends the program.
    driver.join();
#else
    // Elsewhere by a program of its own.
    wxString script = wxString::Format("xdotool mousemove %d %d mousedown 1", from.x, from.y);
    for (int i = 1; i <= 12; ++i) {
        const wxPoint p = from + (to - from) * i / 12;
        script += wxString::Format(" sleep 0.05 mousemove %d %d", p.x, p.y);
    }
    script += " sleep 0.3 mouseup 1";
    ASSERT_EQ(RunShellWhilePumping(script.utf8_string(), 5000), 0) << "xdotool is needed for this test";
#endif
    Pump(300);
    // The word was moved, not copied: " beta" is left and "alpha" follows at its end.
    EXPECT_EQ(body->TextUtf8(), " betaalpha");
}

// ---- Files dropped on the list, the context menu's commands ----------------

TEST_F(SideViewWindowTest, DroppedFilesAreCopiedInAndNeverReplacedUnasked)
{
    StoreUser("dir", site_);
    StartMain();
    // index.html now exists in both folders with different texts, so its content tells whether it
    // was replaced. a.txt is only in the other folder.
    WriteFile(JoinPath(other_, "index.html"), "from other");
    wxArrayString files;
    files.Add(wxString::FromUTF8(JoinPath(other_, "a.txt")));
    files.Add(wxString::FromUTF8(JoinPath(other_, "index.html")));
    int copied = 0;
    // One question is expected, for index.html. After No that file is skipped, but the copy of
    // a.txt goes through and is counted.
    wxTEST_DIALOG(copied = Side().CopyIntoFolder(files), wxExpectModal<wxMessageDialog>(wxID_NO));
    EXPECT_EQ(copied, 1);
    EXPECT_EQ(ReadFile(JoinPath(site_, "a.txt")), "y");
    EXPECT_EQ(ReadFile(JoinPath(site_, "index.html")), "x");
    // Now both names are taken, a.txt by the first copy, so each file brings a question, in the
    // order of the array.
    wxTEST_DIALOG(copied = Side().CopyIntoFolder(files), wxExpectModal<wxMessageDialog>(wxID_YES).Describe("a.txt"),
                  wxExpectModal<wxMessageDialog>(wxID_YES).Describe("index.html"));
    EXPECT_EQ(copied, 2);
    EXPECT_EQ(ReadFile(JoinPath(site_, "index.html")), "from other");
    EXPECT_EQ(Shown(), (Names{"a.txt", "index.html", "LOGO.GIF", "notes.txt", "zeta.HTM"}));
}

TEST_F(SideViewWindowTest, MoveToTrashAsksFirst)
{
#ifdef __WXMSW__
    // The Recycle Bin: under Wine the trash folder of XDG_DATA_HOME, which
    // wine-run points at a folder beside its prefix; it is never the user's.
    if (!UnderWine()) GTEST_SKIP() << "the Recycle Bin outside Wine is the user's own";
    const TWineTrash trash = PrivateWineTrash();
    ASSERT_TRUE(trash.ok) << trash.why;
    const char* bin = "Recycle Bin";
#else
    const char* old = std::getenv("XDG_DATA_HOME");
    // The value is copied before the variable is changed. Afterwards old is only tested for null,
    // to tell whether there was a value to restore.
    const std::string saved = old ? old : "";
    wxSetEnv("XDG_DATA_HOME", wxString::FromUTF8((JoinPath(root_, "data-home"))));
    const char* bin = "Trash";
#endif
    StoreUser("dir", site_);
    StartMain();
    frame_->Show();
    Pump(50);
    ASSERT_TRUE(Side().FileBox()->SelectName("notes.txt"));
    // The Delete key asks the same question.
    Side().FileBox()->SetFocus();
    Pump(30);
    std::string question;
    wxTEST_DIALOG(
        {
            wxUIActionSimulator sim;
            sim.Char(WXK_DELETE);
            Pump(100);
        },
        TAnswer<wxMessageDialog>([&](wxMessageDialog* d) {
            // The message is copied while the dialog is open, and compared after it has closed.
            question = d->GetMessage().utf8_string();
            return wxID_NO;
        }));
    EXPECT_EQ(question, std::string("Move \"notes.txt\" to the ") + bin + "?");
    const std::string notes = JoinPath(site_, "notes.txt");
    EXPECT_TRUE(wxFileName::FileExists(wxString::FromUTF8(notes)));
#ifdef __WXMSW__
    // Taken while the file still exists, because it is needed to find the entry once the file has
    // gone.
    const std::string unixNotes = WineUnixName(notes);
    ASSERT_FALSE(unixNotes.empty()) << notes;
    EXPECT_EQ(TrashedCopy(trash, unixNotes), "<none>") << "No put nothing in the Recycle Bin";
#endif
    // The same action is called directly this time and answered with Yes.
    wxTEST_DIALOG(Side().TrashSelected(), wxExpectModal<wxMessageDialog>(wxID_YES));
    EXPECT_FALSE(wxFileName::FileExists(wxString::FromUTF8(notes)));
#ifdef __WXMSW__
    // Found by the original name its entry records, and taken out again.
    EXPECT_EQ(TrashedCopy(trash, unixNotes, true), "x");
#else
    EXPECT_EQ(ReadFile(JoinPath(root_, "data-home/Trash/files/notes.txt")), "x");
#endif
    EXPECT_EQ(Shown(), (Names{"index.html", "LOGO.GIF", "zeta.HTM"}));
#ifndef __WXMSW__
    if (old)
        wxSetEnv("XDG_DATA_HOME", wxString::FromUTF8(saved));
    else
        wxUnsetEnv("XDG_DATA_HOME");
#endif
}

TEST_F(SideViewWindowTest, RenameInPlace)
{
    StoreUser("dir", site_);
    StartMain();
    frame_->Show();
    Pump(100);
    TFileList* list = Side().FileBox();
    // Renames as a user does: select, open the label for editing, type the new name, press Enter.
    // An ASSERT in here leaves only the lambda, not the test.
    auto rename = [&](const std::string& from, const std::string& to) {
        ASSERT_TRUE(list->SelectName(from));
        Side().RenameSelected();
        Pump(50);
        // The list has an edit control only while a label is being edited, so this also proves
        // that the renaming has begun.
        wxTextCtrl* edit = list->GetEditControl();
        ASSERT_NE(edit, nullptr);
        edit->SetValue(wxString::FromUTF8(to));
        // The simulated Enter goes to the window that has the focus, which must be the edit
        // control.
        edit->SetFocus();
        Pump(20);
        wxUIActionSimulator sim;
        sim.Char(WXK_RETURN);
        Pump(100);
    };
    rename("notes.txt", "todo.txt");
    EXPECT_FALSE(wxFileName::FileExists(wxString::FromUTF8(JoinPath(site_, "notes.txt"))));
    EXPECT_EQ(ReadFile(JoinPath(site_, "todo.txt")), "x");
    EXPECT_EQ(Shown(), (Names{"index.html", "LOGO.GIF", "todo.txt", "zeta.HTM"}));
    // The selection stays with the file under its new name.
    EXPECT_EQ(list->FirstSelectedPath(), JoinPath(site_, "todo.txt"));
    // A name that is taken is refused with a message; nothing changes.
    std::string message;
    // The message appears while Enter is being handled inside the lambda, so the whole call is
    // wrapped with the answer to it.
    wxTEST_DIALOG(rename("todo.txt", "index.html"), TAnswer<wxMessageDialog>([&](wxMessageDialog* d) {
                      message = d->GetMessage().utf8_string();
                      return wxID_OK;
                  }));
    EXPECT_EQ(message, "A file named \"index.html\" already exists.");
    EXPECT_EQ(ReadFile(JoinPath(site_, "index.html")), "x");
    EXPECT_EQ(ReadFile(JoinPath(site_, "todo.txt")), "x");
    EXPECT_EQ(Shown(), (Names{"index.html", "LOGO.GIF", "todo.txt", "zeta.HTM"}));
}

TEST_F(SideViewWindowTest, CopyPathPutsTheFullPathOnTheClipboard)
{
    StoreUser("dir", site_);
    StartMain();
    ASSERT_TRUE(Side().FileBox()->SelectName("LOGO.GIF"));
    Side().CopySelectedPath();
    wxTextDataObject text;
    // The clipboard can be read only while it is open, and is closed again so that other programs
    // can use it.
    ASSERT_TRUE(wxTheClipboard->Open());
    EXPECT_TRUE(wxTheClipboard->GetData(text));
    wxTheClipboard->Close();
    EXPECT_EQ(text.GetText().utf8_string(), JoinPath(site_, "LOGO.GIF"));
}

TEST_F(SideViewWindowTest, DoubleClickRunsTheDefaultApplication)
{
    StoreUser("dir", site_);
    StartMain();
    frame_->Show();
    Pump(100);
    TFileList* list = Side().FileBox();
    const long item = list->ItemOfName("LOGO.GIF");
    wxRect r;
    // The label's rectangle is used so that the double click lands on the name.
    ASSERT_TRUE(list->GetItemRect(item, r, wxLIST_RECT_LABEL));
    wxUIActionSimulator sim;
    sim.MouseMove(list->ClientToScreen(wxPoint(r.x + r.width / 2, r.y + r.height / 2)));
    Pump(30);
    sim.MouseDblClick();
    Pump(200);
    // Exactly one path: the two clicks of a double click must not start the program twice.
    EXPECT_EQ(opened_, (Names{JoinPath(site_, "LOGO.GIF")}));
    // The picture went to its program and not into the editor, which still has no file.
    EXPECT_TRUE(frame_->Documents().Path().empty());
}

} // namespace

namespace {

// Climbs from the focused window through its parents, since the focus may be in a child that the
// control made for itself. Without a focused window the answer is false.
bool FocusWithin(const wxWindow* area)
{
    for (const wxWindow* w = wxWindow::FindFocus(); w; w = w->GetParent())
        if (w == area) return true;
    return false;
}

} // namespace

// F6 goes from the editor to the folder tree, the file list and back; the
// arrow keys move in the tree (the list follows) and in the list; Enter
// opens the file as a click does.
TEST_F(SideViewWindowTest, F6AndTheArrowKeysWorkTheSideView)
{
    StoreUser("dir", site_);
    StartMain();
    wxTreeCtrl* tree = Side().DirBox()->GetTreeCtrl();
    TFileList* list = Side().FileBox();
    wxUIActionSimulator sim;
    // The pause after each key lets the change of focus or folder, and the list that follows it,
    // be finished before the next check.
    auto press = [&](int key) {
        sim.Char(key);
        Pump(150);
    };
    frame_->Body()->SetFocus();
    Pump(30);
    press(WXK_F6);
    EXPECT_TRUE(FocusWithin(tree)) << "F6 from the editor: the tree";
    // Which folder lies above the site is not fixed, so the test only asks that it is another one
    // and that the list shows the same. Down must then lead back.
    press(WXK_UP);
    const std::string above = Side().TreeFolder();
    EXPECT_NE(above, site_);
    EXPECT_EQ(Side().ListFolder(), above) << "the list follows the tree";
    press(WXK_DOWN);
    EXPECT_EQ(Side().TreeFolder(), site_);
    EXPECT_EQ(Side().ListFolder(), site_);
    press(WXK_F6);
    EXPECT_TRUE(FocusWithin(list)) << "F6 from the tree: the list";
    // GetNextItem gives -1 when no item has the mark.
    EXPECT_GE(list->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_FOCUSED), 0) << "an item carries the focus mark";
    // The first name is index.html; Down selects it, Enter opens it.
    press(WXK_DOWN);
    // Home makes the first name the selected one, wherever Down has led.
    press(WXK_HOME);
    EXPECT_EQ(list->FirstSelectedPath(), JoinPath(site_, "index.html"));
    press(WXK_RETURN);
    EXPECT_EQ(frame_->Documents().Path(), JoinPath(site_, "index.html"));
    // The files were written with the single letter "x", so this is the content of index.html.
    EXPECT_EQ(frame_->Body()->TextUtf8(), "x");
    EXPECT_TRUE(opened_.empty()) << "opened in the editor, not by the desktop";
    list->SetFocus();
    Pump(30);
    press(WXK_F6);
    EXPECT_TRUE(FocusWithin(frame_->Body())) << "F6 from the list: the editor";
}

// A folder of many files is read by a thread of its own and put into the
// list by slices: keys typed into the editor meanwhile all arrive, and the
// list then holds every file.
TEST_F(SideViewWindowTest, KeysTypedWhileALargeFolderIsReadAllArrive)
{
    const std::string big = JoinPath(root_, "big");
    wxFileName::Mkdir(big, 0700, wxPATH_MKDIR_FULL);
    // More than the flowed list takes, so the names go in by slices too.
    constexpr int kFiles = 6000;
    // The longest name, such as "page05999.html", has 14 characters and fits with its closing
    // zero.
    char name[32];
    for (int i = 0; i < kFiles; ++i) {
        std::snprintf(name, sizeof name, "page%05d.html", i);
        WriteFile(JoinPath(big, name), "p");
    }
    // Opening a page makes the side view show its folder, so the first reading of the large folder
    // starts here.
    StartMain({JoinPath(big, "page00000.html")});
    TFileList* list = Side().FileBox();
    wxStopWatch read;
    while (list->Reading() && read.Time() < 60000) Pump(20);
    ASSERT_FALSE(list->Reading()) << Shown().size() << " files shown after 60 s";
    ASSERT_EQ(Shown().size(), static_cast<std::size_t>(kFiles));
    frame_->Body()->SetFocus();
    // The caret goes in front of the single "p" of the page, so the keys must end up before it.
    frame_->Body()->SetSelStart(0);
    Pump(20);
    // With no wait, Reread comes back while the thread is still at work, which the next check
    // demands. Otherwise the keys would not meet a reading at all.
    list->SetReadWait(0);
    list->Reread();
    ASSERT_TRUE(list->Reading()) << "the folder is still being read when the keys come";
    wxUIActionSimulator sim;
    sim.Text("typed");
    // The loop goes on until the reading is done and the text has 6 characters, the five typed and
    // the "p". Comparing the whole text then also finds keys in the wrong order.
    wxStopWatch waited;
    while ((list->Reading() || frame_->Body()->TextUtf8().size() < 6) && waited.Time() < 30000) Pump(20);
    EXPECT_EQ(frame_->Body()->TextUtf8(), "typedp");
    EXPECT_EQ(Shown().size(), static_cast<std::size_t>(kFiles));
    frame_->Body()->ClearModifiedFlag();
}

// What the list shows once a reading under way is done: the sort asked for
// meanwhile, and the selection it had before.
TEST_F(SideViewWindowTest, ASortAskedWhileTheFolderIsReadHolds)
{
    StoreUser("dir", site_);
    StartMain();
    TFileList* list = Side().FileBox();
    // The selection is made before the reading, so that its survival can be checked at the end.
    ASSERT_TRUE(list->SelectName("notes.txt"));
    list->SetReadWait(0);
    list->Reread();
    // The order is changed while the reading is still under way, and its result must not bring the
    // old order back.
    list->SetSort(TFileList::TSortColumn::Name, false);
    wxStopWatch waited;
    while (list->Reading() && waited.Time() < 10000) Pump(10);
    EXPECT_EQ(Shown(), (Names{"zeta.HTM", "notes.txt", "LOGO.GIF", "index.html"}));
    // The selection belongs to the name and not to the row: notes.txt was third and is now second.
    EXPECT_EQ(list->SelectedPaths(), (Names{JoinPath(site_, "notes.txt")}));
}
