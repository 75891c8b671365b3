#include "sideview/TSideView.h"

#include <algorithm>
#include <vector>

#include <wx/accel.h>
#include <wx/clipbrd.h>
#include <wx/dirctrl.h>
#include <wx/frame.h>
#include <wx/hash.h>
#include <wx/dir.h>
#include <wx/image.h>
#include <wx/imaglist.h>
#include <wx/imaggif.h>
#include <wx/imagjpeg.h>
#include <wx/filename.h>
#include <wx/log.h>
#include <wx/menu.h>
#include <wx/msgdlg.h>
#include <wx/sizer.h>
#include <wx/treectrl.h>

#include "app/Desktop.h"
#include "app/SettingsStore.h"
#include "app/core/SettingsTable.h"
#include "app/PictureFile.h"
#include "app/core/Preferences.h"
#include "app/TBody.h"
#include "app/WxText.h"
#include "platform/FileNames.h"
#include "platform/FolderEntries.h"
#include "sideview/InsertFileReference.h"
#include "platform/Trash.h"
#include "sideview/core/SideRules.h"
#include "sideview/TFileList.h"

namespace {

// Fills `pane` with `control`.
void FillPane(wxWindow* pane, wxWindow* control)
{
    // SetSizer hands the sizer to the pane, which deletes it. Proportion 1 with wxEXPAND makes the
    // control follow the pane in both directions, and Layout applies this at once instead of at
    // the next resize.
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(control, 1, wxEXPAND);
    pane->SetSizer(sizer);
    pane->Layout();
}

// The items of the list's right-click menu take ids from here on, one per
// row of SideListMenu().
constexpr int kSideMenuFirstId = wxID_HIGHEST + 700;

// Files dropped on the list are copied into its folder, once the drop is over.
class TListDropTarget : public wxFileDropTarget {
public:
    explicit TListDropTarget(TSideView& view) : view_(view) {}
    bool OnDropFiles(wxCoord, wxCoord, const wxArrayString& files) override
    {
        // The lambda holds its own copy of `files`, because the reference ends with this call.
        // Waiting also keeps the questions CopyIntoFolder may ask out of the drag itself.
        view_.CallAfter([this, files] { view_.CopyIntoFolder(files); });
        // Accepts the drop before anything is copied; later failures are reported by
        // CopyIntoFolder.
        return true;
    }
    // Shows the copy cursor whatever keys are held, since a drop here never moves the source
    // files.
    wxDragResult OnDragOver(wxCoord, wxCoord, wxDragResult) override { return wxDragCopy; }

private:
    TSideView& view_;
};

// The folder part of a file's path, with or without its trailing separator.
std::string FolderOf(const std::string& path, bool withSeparator)
{
    // Index where the file name starts, which is also the length of the folder part with its
    // separator. For "/a/b.txt" it is 8 - 5 = 3, giving "/a/" with the separator and "/a" without;
    // a bare name gives 0 and so "".
    const std::size_t name = path.size() - FileNamePart(path).size();
    if (name == 0) return "";
    return path.substr(0, withSeparator ? name : name - 1);
}

// The picture's size in pixels; 0 x 0 for a file that is no readable picture.
wxSize PictureSize(const std::string& path)
{
    wxImage picture;
    if (!LoadPictureFile(path, picture)) return wxSize(0, 0);
    return picture.GetSize();
}

// The tree shows the program's own pictures on every system (under Wine the
// stock ones of folders and drives are plain pages).
wxImageList* OwnTreePictures()
{
    // In the order of the picture numbers the control gives its items.
    static_assert(wxFileIconsTable::folder == 0 && wxFileIconsTable::folder_open == 1 &&
                      wxFileIconsTable::computer == 2 && wxFileIconsTable::drive == 3 && wxFileIconsTable::cdrom == 4 &&
                      wxFileIconsTable::floppy == 5 && wxFileIconsTable::removeable == 6 &&
                      wxFileIconsTable::file == 7 && wxFileIconsTable::executable == 8,
                  "the dir control's picture numbers");
    const char* const pictures[] = {"folder", "folder-open", "drive",      "drive",     "drive",
                                    "drive",  "drive",       "file-other", "file-other"};
    auto* images = new wxImageList(16, 16, true);
    for (const char* picture : pictures) images->Add(SidePicture(picture));
    return images;
}

// The control takes its pictures from wx's shared file icons table, which
// on first use makes the stock ones and looks the executable's picture up in
// the MIME database (a fifth of an empty start on Linux). Before the control
// is made, an unused table gets ours instead; the table owns them from then
// on. False when the table was in use already.
class TFileIconsTableAccess : public wxFileIconsTable {
public:
    static bool TakeOwnPictures()
    {
        if (!wxTheFileIconsTable || wxTheFileIconsTable->IsOk()) return false;
        // Through member pointers named in this class: the members are the
        // table's protected ones.
        wxImageList* wxFileIconsTable::*list = &TFileIconsTableAccess::m_smallImageList;
        wxHashTable* wxFileIconsTable::*byExtension = &TFileIconsTableAccess::m_HashTable;
        wxTheFileIconsTable->*list = OwnTreePictures();
        // A file's picture looked up later still finds its place.
        if (!(wxTheFileIconsTable->*byExtension)) wxTheFileIconsTable->*byExtension = new wxHashTable(wxKEY_STRING);
        return true;
    }
};

// The folder tree, whose top level has expanders: a Windows tree view draws
// them there only when it is made with the style, which setting it later
// does not give.
class TDirCtrl : public wxGenericDirCtrl {
protected:
    wxTreeCtrl* CreateTreeCtrl(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size,
                               long treeStyle) override
    {
        auto* tree = new wxTreeCtrl(parent, id, pos, size, treeStyle | wxTR_LINES_AT_ROOT);
        UseOwnTreeButtons(*tree);
        return tree;
    }

    // A folder's branch gets its subfolders from one pass over the folder
    // that tells folders from files without a stat of every file (the
    // control's own reading took a quarter of a second for a folder of
    // 100,000 files, on the window thread). As the control does: sorted
    // without regard to case, each assumed to have subfolders until opened.
    void ExpandDir(wxTreeItemId parentId) override
    {
        wxTreeCtrl* tree = GetTreeCtrl();
        auto* data = static_cast<wxDirItemData*>(tree->GetItemData(parentId));
        // The top level and the root's sections are the control's own.
        if (!data || data->m_isExpanded || parentId == tree->GetRootItem() || data->m_path.empty()) {
            wxGenericDirCtrl::ExpandDir(parentId);
            return;
        }
        wxString base = data->m_path;
        // A drive ("C:") is read at its root.
        if (!wxEndsWithPathSeparator(base)) base += wxFILE_SEP_PATH;
        std::vector<TFolderEntry> entries;
        if (!ReadFolderEntries(PathBytes(base), TFolderPart::Folders, entries)) {
            // Unreadable, or a drive without its disc: no children, tried
            // again when opened again.
            tree->SetItemHasChildren(parentId, false);
            return;
        }
        data->m_isExpanded = true;
        std::vector<wxString> names;
        names.reserve(entries.size());
        for (const TFolderEntry& e : entries) names.push_back(WxPath(e.name));
        std::sort(names.begin(), names.end(), [](const wxString& a, const wxString& b) {
            const int c = a.CmpNoCase(b);
            return c != 0 ? c < 0 : a.Cmp(b) < 0;
        });
        tree->SetItemHasChildren(parentId, !names.empty());
        for (const wxString& name : names) {
            const wxTreeItemId item = AppendItem(parentId, name, wxFileIconsTable::folder, -1,
                                                 new wxDirItemData(base + name, name, true));
            tree->SetItemImage(item, wxFileIconsTable::folder_open, wxTreeItemIcon_Expanded);
            tree->SetItemHasChildren(item);
        }
    }
};

} // namespace

TSideView::TSideView(TMainFrame& frame, TDocumentRole& documents, TColoringRole& coloring)
    : TFramePart(frame), documents_(documents), coloring_(coloring), sideMask_(frame.Prefs().sideMask)
{
    wxWindow* dirPane = &frame_.SideTreePane();
    wxWindow* filePane = &frame_.SideListPane();
    bool ownPictures;
    {
        // The tree lists the home folder and the root (the drives on Windows);
        // a folder it cannot read gives no error box.
        wxLogNull quiet;
        ownPictures = TFileIconsTableAccess::TakeOwnPictures();
        // Made in two steps, so that the control's Create calls this class's
        // CreateTreeCtrl.
        dirbox = new TDirCtrl();
        dirbox->Create(dirPane, wxID_ANY, wxString(), wxDefaultPosition, wxDefaultSize,
                       wxDIRCTRL_DIR_ONLY | wxDIRCTRL_3D_INTERNAL | wxBORDER_SUNKEN);
    }
    dirbox->SetName("dirbox");
    // The table held the stock pictures already: the tree gets ours for itself.
    if (!ownPictures) dirbox->GetTreeCtrl()->AssignImageList(OwnTreePictures());
    FillPane(dirPane, dirbox);
    filebox = new TFileList(filePane);
    FillPane(filePane, filebox);
    filebox->SetDropTarget(new TListDropTarget(*this));
    SetAccessibleRole(*dirbox->GetTreeCtrl(), TAccessibleRole::Tree, "Folders");
    SetAccessibleRole(*filebox, TAccessibleRole::List, "Files");

    dirbox->Bind(wxEVT_DIRCTRL_SELECTIONCHANGED, &TSideView::OnTreeSelection, this);
    wxTreeCtrl* tree = dirbox->GetTreeCtrl();
    tree->Bind(wxEVT_TREE_ITEM_EXPANDING, &TSideView::OnTreeExpanding, this);
    for (auto type : {wxEVT_LEFT_DOWN, wxEVT_RIGHT_DOWN, wxEVT_MIDDLE_DOWN})
        tree->Bind(type, &TSideView::dirboxMouseDown, this);

    wxWindow* mouse = filebox->MouseWindow();
    for (auto type : {wxEVT_LEFT_UP, wxEVT_RIGHT_UP, wxEVT_MIDDLE_UP})
        mouse->Bind(type, &TSideView::fileboxMouseUp, this);
    // Bound to methods, not to lambdas: the controls outlive this part, and
    // wx drops the bindings of a handler object when it goes.
    filebox->Bind(wxEVT_CONTEXT_MENU, &TSideView::OnListContextMenu, this);
    filebox->Bind(wxEVT_LIST_ITEM_ACTIVATED, &TSideView::OnListActivated, this);
    filebox->Bind(wxEVT_LIST_BEGIN_DRAG, &TSideView::OnListBeginDrag, this);
    filebox->Bind(wxEVT_LIST_END_LABEL_EDIT, &TSideView::OnListEndLabelEdit, this);
    filebox->Bind(wxEVT_KEY_DOWN, &TSideView::OnListKeyDown, this);

    // Files dropped on the editor; dragged text goes through the same target.
    eDrag = std::make_unique<TFileDrag>(&frame_.Editor());
    eDrag->OnDrop = [this](TFileDrag& sender) { eDragDrop(sender); };
    frame_.BindCommand(cmdViewSideShowAll, [this] { ToggleShowAllFiles(); });
    frame_.Window().Bind(wxEVT_CHAR_HOOK, &TSideView::OnFrameKey, this);
}

namespace {

bool Within(const wxWindow* w, const wxWindow* area)
{
    for (; w; w = w->GetParent())
        if (w == area) return true;
    return false;
}

} // namespace

void TSideView::OnFrameKey(wxKeyEvent& event)
{
    if (event.GetKeyCode() != WXK_F6 || event.GetModifiers() != wxMOD_NONE) {
        event.Skip();
        return;
    }
    FocusNextPane();
}

void TSideView::FocusNextPane()
{
    // Editor, folder tree, file list and round again; a pane out of view is
    // passed over.
    wxTreeCtrl* tree = dirbox->GetTreeCtrl();
    wxWindow* editor = &frame_.Editor();
    const wxWindow* focus = wxWindow::FindFocus();
    wxWindow* order[] = {editor, tree, filebox};
    int at = Within(focus, tree) ? 1 : Within(focus, filebox) ? 2 : 0;
    for (int step = 1; step <= 3; ++step) {
        wxWindow* next = order[(at + step) % 3];
        if (!next->IsShownOnScreen()) continue;
        next->SetFocus();
        // The focus mark needs an item to stand on.
        if (next == filebox && filebox->GetItemCount() > 0 &&
            filebox->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_FOCUSED) < 0)
            filebox->SetItemState(0, wxLIST_STATE_FOCUSED, wxLIST_STATE_FOCUSED);
        if (next == tree && tree->GetFocusedItem().IsOk() == false && tree->GetSelection().IsOk())
            tree->SetFocusedItem(tree->GetSelection());
        return;
    }
}

TSideView::~TSideView() = default;

std::string TSideView::TreeFolder() const { return PathBytes(dirbox->GetPath()); }

std::string TSideView::ListFolder() const { return filebox->Folder(); }

void TSideView::SetDetailView(bool detail) { filebox->SetDetailView(detail); }

void TSideView::ApplyMaskSettings(bool showAll, const std::string& sideMask)
{
    // With Show All on, sideMask_ itself becomes kShowAllMask and the given mask is not kept here.
    // Switching Show All off therefore has to fetch the mask from the settings again.
    showAll_ = showAll;
    sideMask_ = showAll ? kShowAllMask : sideMask;
    frame_.MenuItem(cmdViewSideShowAll)->Check(showAll);
    filebox->SetFileMask(sideMask_);
}

void TSideView::ShowListMask() { filebox->SetFileMask(showAll_ ? kShowAllMask : sideMask_); }

void TSideView::SetSideFolder(const std::string& rawPath)
{
    const std::string path = TrimSideBlanks(rawPath);
    if (!path.empty() && wxFileName::DirExists(WxPath(path))) {
        bool treeChanged = false;
        // A trailing separator does not make another folder, so the tree is
        // not selected again for the folder it already shows.
        const std::string tree = TrimSideBlanks(TreeFolder());
        if (!SameFolderText(tree, path)) {
            wxLogNull quiet;
            selectingTree_ = true;
            dirbox->ExpandPath(WxPath(path));
            selectingTree_ = false;
            treeChanged = true;
        }
        if (treeChanged || !SameFolderText(filebox->Folder(), path)) {
            filebox->ShowFolder(path, showAll_ ? kShowAllMask : sideMask_);
        }
    }
    ResetSideSort();
}

void TSideView::ToggleShowAllFiles()
{
    TSettingsStore s;
    if (showAll_) {
        showAll_ = false;
        frame_.MenuItem(cmdViewSideShowAll)->Check(false);
        s.Write(QuilletSettings::kUserSideMaskAll, false);
        // Read from the settings because sideMask_ may hold kShowAllMask since ApplyMaskSettings.
        // The frame's preferences get the same value, so that a later PreferencesApplied passes on
        // the current mask.
        sideMask_ = s.ReadString(QuilletSettings::kUserSideMask);
        frame_.Prefs().sideMask = sideMask_;
        filebox->SetFileMask(sideMask_);
    } else {
        showAll_ = true;
        frame_.MenuItem(cmdViewSideShowAll)->Check(true);
        s.Write(QuilletSettings::kUserSideMaskAll, true);
        // sideMask_ is left alone here; showAll_ decides which mask SetSideFolder passes on.
        filebox->SetFileMask(kShowAllMask);
    }
}

void TSideView::PreferencesApplied()
{
    bool showAll;
    {
        // Show All is read from the settings store, while the mask comes from the frame's
        // preferences. The inner block closes the store before the list is read again.
        TSettingsStore s;
        showAll = s.ReadBool(QuilletSettings::kUserSideMaskAll);
    }
    ApplyMaskSettings(showAll, frame_.Prefs().sideMask);
}

void TSideView::DocumentLoaded(const std::string& path)
{
    // The opened file's folder, without a trailing separator.
    SetSideFolder(FolderOf(path, false));
}

void TSideView::DocumentSaved(const std::string& path)
{
    // Save As (a new name) shows the new file's folder; every save sorts the
    // list by name again.
    if (path != documents_.Path())
        SetSideFolder(FolderOf(path, true));
    else
        ResetSideSort();
}

void TSideView::eDragDrop(TFileDrag& sender)
{
    // Further dropped files are ignored.
    if (sender.FileCount() > 0) InsertFileReference(sender.NameWithPath().front());
}

void TSideView::InsertFileReference(const std::string& path)
{
    std::string prefix;
    {
        TSettingsStore s;
        prefix = s.ReadString(QuilletSettings::kUserImagePrefix);
    }
    TFileReferenceTarget target{frame_.Editor(), prefix, frame_.Prefs().lowerCaseTags, PictureSize, {}};
    if (frame_.Prefs().colorize) target.recolorNearCaret = [this] { coloring_.RecolorNearCaret(); };
    ::InsertFileReference(path, target);
}

void TSideView::ResetSideSort() { filebox->SetSort(TFileList::TSortColumn::Name, true); }

void TSideView::OnTreeSelection(wxTreeEvent& event)
{
    // Lets the directory control handle its own selection event too.
    event.Skip();
    if (selectingTree_) return;
    // The tree shows its folder in the list, with the list's mask.
    const std::string folder = TreeFolder();
    // SetFolder changes the folder alone, so the list keeps its mask. The comparison avoids a
    // second read when the list already shows this folder.
    if (!folder.empty() && !SameFolderText(folder, filebox->Folder())) filebox->SetFolder(folder);
}

void TSideView::OnTreeExpanding(wxTreeEvent& event)
{
    wxTreeCtrl* tree = dirbox->GetTreeCtrl();
    const wxTreeItemId item = event.GetItem();
    const std::string path = PathBytes(dirbox->GetPath(item));
    bool readable = true;
    if (!path.empty()) {
        wxLogNull quiet;
        wxDir dir(WxPath(path));
        readable = dir.IsOpened();
    }
    if (!readable) {
        // No children, no error box.
        tree->SetItemHasChildren(item, false);
        event.Veto();
        return;
    }
    event.Skip();
}

void TSideView::dirboxMouseDown(wxMouseEvent& event)
{
    // Without Skip the tree would not select or expand on the click. The sort returns to name
    // order on any of the three buttons, even if the folder stays the same.
    event.Skip();
    ResetSideSort();
}

void TSideView::fileboxMouseUp(wxMouseEvent& event)
{
    event.Skip();
    const bool left = event.GetEventType() == wxEVT_LEFT_UP;
    // The list finishes its own handling of the click first; opening may ask
    // the save-changes question.
    CallAfter([this, left] {
        dirbox->GetTreeCtrl()->SetFocus();
        if (left) {
            const std::string path = filebox->FirstSelectedPath();
            if (!path.empty() && OpensOnClick(path)) {
                // The opened file is for typing into: the editor keeps the
                // focus that opening gave it (the list's type-ahead would
                // take the keys otherwise).
                documents_.OpenOrInsertFile(path);
                frame_.Editor().SetFocus();
                return;
            }
        }
        filebox->SetFocus();
    });
}

void TSideView::OnListKeyDown(wxKeyEvent& event)
{
    for (const TSideListItem& item : SideListMenu()) {
        // Rows with an empty key text have no shortcut.
        if (!*item.key) continue;
        wxAcceleratorEntry key;
        // The tab puts the key text in the form of a menu label, the same one OnListContextMenu
        // builds, so the shown shortcut and the working one come from the same row.
        if (!key.FromString(wxString("\t") + item.key)) continue;
        // wx gives accelerator flags and key modifiers the same bit values, so they compare
        // directly. The match is exact: with Ctrl held as well, a plain key does not match. A
        // matched key is not skipped, so the list does not act on it too.
        if (event.GetKeyCode() == key.GetKeyCode() && event.GetModifiers() == key.GetFlags()) {
            RunListAction(item.action);
            return;
        }
    }
    event.Skip();
}

void TSideView::RunListAction(TSideListAction action)
{
    switch (action) {
    case TSideListAction::Open: OpenSelected(); break;
    case TSideListAction::OpenWithDefault: OpenSelectedWithDefault(); break;
    case TSideListAction::Rename: RenameSelected(); break;
    case TSideListAction::Trash: TrashSelected(); break;
    case TSideListAction::CopyPath: CopySelectedPath(); break;
    case TSideListAction::Refresh: RefreshList(); break;
    // Rows without a command, and nothing else, end here without effect.
    case TSideListAction::None: break;
    }
}

void TSideView::OnListContextMenu(wxContextMenuEvent&)
{
    const wxPoint pt = filebox->ScreenToClient(wxGetMousePosition());
    int flags = 0;
    const long hit = filebox->HitTest(pt, flags);
    if (hit >= 0 && !(filebox->GetItemState(hit, wxLIST_STATE_SELECTED) & wxLIST_STATE_SELECTED))
        filebox->SelectName(FileNamePart(filebox->PathOfItem(hit)));
    const std::string path = filebox->FirstSelectedPath();
    const bool any = !path.empty();
    const std::vector<TSideListItem>& items = SideListMenu();
    wxMenu menu;
    for (std::size_t i = 0; i < items.size(); ++i) {
        const TSideListItem& item = items[i];
        if (!item.caption) {
            menu.AppendSeparator();
            continue;
        }
        const int id = kSideMenuFirstId + static_cast<int>(i);
        wxString label = Wx(SideListCaption(item, TrashName()));
        if (*item.key) label += wxString("\t") + item.key;
        menu.Append(id, label);
        // Refresh needs no selection; Open only a file that opens on a click.
        if (item.action == TSideListAction::Open)
            menu.Enable(id, any && OpensOnClick(path));
        else if (item.action != TSideListAction::Refresh)
            menu.Enable(id, any);
    }
    const int chosen = filebox->GetPopupMenuSelectionFromUser(menu) - kSideMenuFirstId;
    if (chosen >= 0 && chosen < static_cast<int>(items.size()))
        RunListAction(items[static_cast<std::size_t>(chosen)].action);
}

void TSideView::OpenSelected()
{
    const std::string path = filebox->FirstSelectedPath();
    if (!path.empty() && OpensOnClick(path)) documents_.OpenOrInsertFile(path);
}

void TSideView::OpenSelectedWithDefault()
{
    const std::string path = filebox->FirstSelectedPath();
    if (!path.empty()) frame_.OpenInShell(path);
}

void TSideView::OnListActivated(wxListEvent& event)
{
    // A double click runs the desktop's default action for the file.
    const std::string path = filebox->PathOfItem(event.GetIndex());
    if (!path.empty()) frame_.OpenInShell(path);
}

void TSideView::RenameSelected()
{
    // Takes the first selected file. This just starts the edit in the list; OnListEndLabelEdit
    // does the renaming.
    const long item = filebox->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED);
    if (item >= 0) filebox->EditLabel(item);
}

void TSideView::OnListEndLabelEdit(wxListEvent& event)
{
    if (event.IsEditCancelled()) return;
    const std::string oldPath = filebox->PathOfItem(event.GetIndex());
    const std::string oldName = FileNamePart(oldPath);
    const std::string newName = TrimSideBlanks(PathBytes(event.GetLabel()));
    if (oldPath.empty() || newName == oldName) return;
    wxWindow* parent = &frame_.Window();
    std::string problem;
    if (newName.empty() || newName == "." || newName == ".." ||
        newName.find_first_of(kPathSeparators) != std::string::npos || newName.find('/') != std::string::npos)
        problem = "\"" + newName + "\" is not a valid file name.";
    const std::string newPath = oldPath.substr(0, oldPath.size() - oldName.size()) + newName;
    if (problem.empty() && wxFileName::Exists(WxPath(newPath)))
        problem = "A file named \"" + newName + "\" already exists.";
    if (problem.empty() && !wxRenameFile(WxPath(oldPath), WxPath(newPath), false)) {
        problem = "\"" + oldName + "\" could not be renamed.";
        frame_.LogError("RenameSelected: could not rename " + oldPath + " to " + newPath);
    }
    if (!problem.empty()) {
        event.Veto();
        wxMessageBox(Wx(problem), "Rename", wxOK | wxICON_ERROR, parent);
        return;
    }
    // The open document and the recent files follow the file to its new name.
    documents_.FileRenamed(oldPath, newPath);
    // The list is sorted: read it again once the edit has ended.
    CallAfter([this, newName] {
        filebox->Reread();
        filebox->SelectName(newName);
    });
}

void TSideView::TrashSelected()
{
    const std::vector<std::string> paths = filebox->SelectedPaths();
    if (paths.empty()) return;
    const wxString what = paths.size() == 1 ? "\"" + Wx(FileNamePart(paths.front())) + "\""
                                            : wxString::Format("these %d files", static_cast<int>(paths.size()));
    const int answer = wxMessageBox("Move " + what + " to the " + Wx(TrashName()) + "?", "Move to " + Wx(TrashName()),
                                    wxYES_NO | wxICON_QUESTION, &frame_.Window());
    if (answer != wxYES) return;
    for (const std::string& path : paths) {
        std::string error;
        if (!MoveToTrash(path, error)) {
            frame_.LogError("TrashSelected: " + path + ": " + error);
            wxMessageBox("\"" + Wx(FileNamePart(path)) + "\" could not be moved to the " + Wx(TrashName()) + ": " +
                             Wx(error),
                         "Move to " + Wx(TrashName()), wxOK | wxICON_ERROR, &frame_.Window());
            break;
        }
    }
    filebox->Reread();
}

void TSideView::CopySelectedPath()
{
    const std::vector<std::string> paths = filebox->SelectedPaths();
    if (paths.empty()) return;
    std::string text;
    // Puts a line break between paths and none after the last, so a single path can be pasted as
    // it is.
    for (const std::string& p : paths) text += (text.empty() ? "" : "\n") + p;
    if (wxTheClipboard->Open()) {
        // The clipboard takes ownership of the data object, so it is not deleted here.
        wxTheClipboard->SetData(new wxTextDataObject(Wx(text)));
        wxTheClipboard->Close();
    }
}

void TSideView::RefreshList() { filebox->Reread(); }

void TSideView::OnListBeginDrag(wxListEvent&)
{
    const std::vector<std::string> paths = filebox->SelectedPaths();
    if (paths.empty()) return;
    wxFileDataObject files;
    for (const std::string& p : paths) files.AddFile(WxPath(p));
    wxDropSource source(files, filebox);
    source.DoDragDrop(wxDrag_CopyOnly);
}

int TSideView::CopyIntoFolder(const wxArrayString& files)
{
    const std::string folder = filebox->Folder();
    if (folder.empty() || !wxFileName::DirExists(WxPath(folder))) return 0;
    int copied = 0;
    for (const wxString& file : files) {
        if (!wxFileName::FileExists(file)) continue; // folders are not copied
        const std::string source = PathBytes(file);
        const std::string name = FileNamePart(source);
        std::string target = folder;
        if (target.back() != kPathSeparator) target += kPathSeparator;
        target += name;
        wxFileName a(file), b(WxPath(target));
        a.Normalize(wxPATH_NORM_ABSOLUTE | wxPATH_NORM_DOTS);
        b.Normalize(wxPATH_NORM_ABSOLUTE | wxPATH_NORM_DOTS);
        if (a.SameAs(b)) continue; // dropped on its own folder
        if (wxFileName::Exists(WxPath(target))) {
            const int answer = wxMessageBox("\"" + Wx(name) + "\" already exists in this folder. Replace it?",
                                            "Copy Files", wxYES_NO | wxCANCEL | wxICON_QUESTION, &frame_.Window());
            if (answer == wxCANCEL) break;
            if (answer != wxYES) continue;
        }
        wxLogNull quiet;
        if (wxCopyFile(file, WxPath(target), true)) {
            ++copied;
        } else {
            frame_.LogError("CopyIntoFolder: could not copy " + source + " to " + target);
            wxMessageBox("\"" + Wx(name) + "\" could not be copied.", "Copy Files", wxOK | wxICON_ERROR,
                         &frame_.Window());
            break;
        }
    }
    filebox->Reread();
    return copied;
}
