#pragma once
#include <atomic>
#include <memory>
#include <string>
#include <vector>

#include <wx/datetime.h>
#include <wx/listctrl.h>
#include <wx/timer.h>

class TFolderWatch;

// The side view's file list (`filebox`): the files of one folder that match
// the mask, each with a picture for its kind, sorted by name. It watches the
// folder and follows changes on disk by itself.
// One of the side view's 16-pixel pictures, by its file name in the icons
// folder without ".svg" ("file-image", "folder"); an empty one when it is
// missing.
wxBitmap SidePicture(const char* name);

class TFileList : public wxListCtrl {
public:
    explicit TFileList(wxWindow* parent);
    ~TFileList() override;

    // The shown folder ("" for none) and the mask; each reads the folder again.
    const std::string& Folder() const { return folder_; }
    void SetFolder(const std::string& folder);
    const std::string& FileMask() const { return mask_; }
    void SetFileMask(const std::string& mask);
    void ShowFolder(const std::string& folder, const std::string& mask);
    // Reads the folder again, keeping the selection.
    void Reread();
    // True while a large folder is still being read or put into the list.
    bool Reading() const;
    // How long a change of folder waits for the reading thread before the
    // window goes on (a small folder is done well within it); the tests set
    // 0 to see a reading under way.
    void SetReadWait(int ms) { readWaitMs_ = ms; }

    // The sort: by name, ascending, unless a column header was clicked.
    enum class TSortColumn { Name, Size, Type, Modified };
    void SetSort(TSortColumn column, bool ascending);

    // Names only, or the detail view with columns.
    void SetDetailView(bool detail);
    bool DetailView() const { return detail_; }

    // Full path of the first selected file; "" when nothing is selected.
    std::string FirstSelectedPath() const;
    std::vector<std::string> SelectedPaths() const;
    // The shown names, top to bottom.
    std::vector<std::string> ShownNames() const;
    // Selects the file of that name alone; false when it is not shown.
    bool SelectName(const std::string& name);
    long ItemOfName(const std::string& name) const;
    std::string PathOfItem(long item) const;

    // The window that gets the list's mouse events.
    wxWindow* MouseWindow();

protected:
    // The list fills its pane. The generic control's own answer would lay
    // out every item to find the widest, at every layout of the window.
    wxSize DoGetBestClientSize() const override { return FromDIP(wxSize(100, 100)); }

private:
    struct TEntry {
        std::string name;
        wxULongLong size = 0;
        wxDateTime modified;
        int kind = 0;
    };

    struct TReadJob;
    // How often the window looks again whether the reading is done.
    static constexpr int kReadPollMs = 10;
    int readWaitMs_ = 10;
    static std::vector<TEntry> ReadFolder(const std::string& folder, const std::string& mask,
                                          const std::atomic<bool>& cancelled);
    // Reads the folder; `reselect` (full paths) is selected again once the list is filled.
    void Reload(std::vector<std::string> reselect = {});
    void ReadDone();
    // Puts entries_ into the list, sorted first unless they are already.
    void Fill(bool sort = true);
    // Names only up to this many files in the flowed list, one column above.
    static constexpr std::size_t kFlowedListLimit = 5000;
    enum class TLayout { Flowed, Column, Detail };
    void ApplyLayout();
    // Puts the next `count` entries into the list; the last slice selects
    // `reselect_` again.
    static constexpr std::size_t kFillSlice = 2000;
    void FillSlice(std::size_t count);
    void NameColumnToWidth();
    void Watch();
    void FolderChanged();
    void OnColumnClick(wxListEvent& event);
    static void SortEntries(std::vector<TEntry>& entries, TSortColumn column, bool ascending);

    std::string folder_;
    std::string mask_ = "*.*";
    std::vector<TEntry> entries_;
    TSortColumn sortColumn_ = TSortColumn::Name;
    bool ascending_ = true;
    bool detail_ = false;
    TLayout layout_ = TLayout::Flowed;
    int hiddenWidths_[4] = {};
    std::unique_ptr<TFolderWatch> watch_;
    wxTimer refreshTimer_;
    wxTimer readTimer_;
    wxTimer fillTimer_;
    std::size_t filled_ = 0; // entries_[0, filled_) are in the list
    std::shared_ptr<TReadJob> readJob_;
    std::vector<std::string> reselect_;
};
