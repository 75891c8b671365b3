#pragma once
#include <functional>
#include <memory>
#include <string>

#include <wx/event.h>

#include "sideview/TFileDrag.h"

class TFileList;
class wxGenericDirCtrl;
class wxListEvent;
class wxMouseEvent;
class wxTreeEvent;
class wxWindow;

// What the side view needs of the main window.
class TSideViewHost {
public:
    virtual ~TSideViewHost() = default;
    virtual wxWindow* HostWindow() = 0;
    // Opens a text file as a document, with the save-changes question.
    virtual void OpenOrInsertFile(const std::string& path) = 0;
    // The desktop's default action for a file.
    virtual void OpenInShell(const std::string& path) = 0;
    virtual void LogError(const std::string& message) = 0;
    // Show All: the check mark of its menu item.
    virtual void SetShowAllChecked(bool checked) = 0;
};

// The side view: the folder tree `dirbox` above (or beside) the file list
// `filebox`. It owns both controls, the list's watcher and the list's own
// drop target (files dropped on the list are copied into its folder).
class TSideView : public wxEvtHandler {
public:
    // The tree fills `dirPane`, the list `filePane`.
    TSideView(TSideViewHost& host, wxWindow* dirPane, wxWindow* filePane);
    ~TSideView() override;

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
    void OnTreeSelection(wxTreeEvent& event);
    void OnTreeExpanding(wxTreeEvent& event);
    void OnListContextMenu(wxMouseEvent& event);
    void OnListActivated(wxListEvent& event);
    void OnListBeginDrag(wxListEvent& event);
    void OnListEndLabelEdit(wxListEvent& event);
    void ShowListMask();

    TSideViewHost& host_;
    wxGenericDirCtrl* dirbox = nullptr;
    TFileList* filebox = nullptr;
    bool showAll_ = false;
    std::string sideMask_;
    bool selectingTree_ = false;
};
