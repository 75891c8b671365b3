#pragma once
#include <functional>
#include <memory>
#include <string>

#include <wx/event.h>

#include "app/DocumentRole.h"
#include "editing/ColoringRole.h"
#include "app/TFramePart.h"
#include "sideview/core/SideRules.h"
#include "sideview/TFileDrag.h"

class TFileList;
class wxGenericDirCtrl;
class wxContextMenuEvent;
class wxKeyEvent;
class wxListEvent;
class wxMouseEvent;
class wxTreeEvent;
class wxWindow;

// The side view: the folder tree `dirbox` above (or beside) the file list
// `filebox`, and the editor's drop component `eDrag`. It owns both controls,
// the list's watcher and the list's own drop target (files dropped on the
// list are copied into its folder), and binds View > Explorer View > Show All.
class TSideView : public TFramePart, public wxEvtHandler {
public:
    TSideView(TMainFrame& frame, TDocumentRole& documents, TColoringRole& coloring);
    ~TSideView() override;

    void PreferencesApplied() override;
    void DocumentLoaded(const std::string& path) override;
    void DocumentSaved(const std::string& path) override;

    // Shows the folder `path` in the side view.
    void SetSideFolder(const std::string& path);
    // Switches Show All and writes "sidemaskall".
    void ToggleShowAllFiles();
    // Sorts the list by name, ascending.
    void ResetSideSort();

    // Show All and the current side mask, as the preferences give them.
    void ApplyMaskSettings(bool showAll, const std::string& sideMask);
    bool ShowAll() const { return showAll_; }
    const std::string& CurrentSideMask() const { return sideMask_; }

    // The folder selected in the tree ("" when none) and the list's folder.
    std::string TreeFolder() const;
    std::string ListFolder() const;
    // Detail (columns) view when tiled horizontally, names only otherwise.
    void SetDetailView(bool detail);

    wxGenericDirCtrl* DirBox() const { return dirbox; }
    TFileList* FileBox() const { return filebox; }
    TFileDrag* FileDrag() const { return eDrag.get(); }

    // The first file of a drop on the editor becomes a reference in the text.
    void eDragDrop(TFileDrag& sender);
    // The image tag, style-sheet link or anchor for `path`, at the caret.
    void InsertFileReference(const std::string& path);

    // The mouse handlers of the list and the tree.
    void fileboxMouseUp(wxMouseEvent& event);
    void dirboxMouseDown(wxMouseEvent& event);

    // The context menu's commands on the list's selection.
    void OpenSelected();
    void OpenSelectedWithDefault();
    void RenameSelected();
    void TrashSelected();
    void CopySelectedPath();
    void RefreshList();

    // Copies dropped files into the shown folder, asking before an existing
    // name is replaced. Returns how many were copied.
    int CopyIntoFolder(const wxArrayString& files);

private:
    TDocumentRole& documents_;
    TColoringRole& coloring_;

    void OnTreeSelection(wxTreeEvent& event);
    void OnTreeExpanding(wxTreeEvent& event);
    void OnListContextMenu(wxContextMenuEvent& event);
    void OnListKeyDown(wxKeyEvent& event);
    // F6: the focus to the next of editor, folder tree and file list.
    void OnFrameKey(wxKeyEvent& event);
    void FocusNextPane();
    // Runs one command of the list's right-click menu.
    void RunListAction(TSideListAction action);
    void OnListActivated(wxListEvent& event);
    void OnListBeginDrag(wxListEvent& event);
    void OnListEndLabelEdit(wxListEvent& event);
    void ShowListMask();

    wxGenericDirCtrl* dirbox = nullptr;
    TFileList* filebox = nullptr;
    std::unique_ptr<TFileDrag> eDrag;
    bool showAll_ = false;
    std::string sideMask_;
    bool selectingTree_ = false;
};
