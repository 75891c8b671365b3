#include "sideview/TFileList.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include <wx/bmpbndl.h>
#include <wx/filename.h>
#include <wx/imaglist.h>
#include <wx/log.h>

#include "app/WxText.h"
#include "platform/AsciiCase.h"
#include "platform/FileNames.h"
#include "platform/FolderEntries.h"
#include "platform/FolderWatch.h"
#include "platform/Paths.h"
#include "sideview/core/SideRules.h"

namespace {

// Picture files of the kinds, in TSideFileKind order.
const char* const kKindPictures[] = {"file-document", "file-stylesheet", "file-script",
                                     "file-image",    "file-text",       "file-other"};
// In the same order as the pictures, since TEntry::kind indexes both. These texts are shown in the
// Type column and are also what sorting by type compares.
const char* const kKindNames[] = {"Web Page", "Style Sheet", "Script", "Image", "Text Document", "File"};

// "/site" becomes "/site/" and "/site/" stays as it is. An empty folder stays empty; a separator
// alone would name the root.
std::string WithSeparator(std::string folder)
{
    if (!folder.empty() && folder.back() != kPathSeparator) folder += kPathSeparator;
    return folder;
}

} // namespace

// One reading of a folder, shared by the list and its thread: the thread
// fills `entries`, sorted as asked, and sets `done`; a list that no longer
// wants it sets `cancelled`.
struct TFileList::TReadJob {
    TSortColumn column;
    bool ascending;
    std::atomic<bool> cancelled{false};
    std::atomic<bool> done{false};
    std::mutex lock;
    std::condition_variable finished;
    std::vector<TEntry> entries;
};

wxBitmap SidePicture(const char* name)
{
    wxBitmapBundle b = wxBitmapBundle::FromSVGFile(Wx(ResourceFolder()) + "icons/" + name + ".svg", wxSize(16, 16));
    return b.IsOk() ? b.GetBitmap(wxSize(16, 16)) : wxBitmap(16, 16);
}

TFileList::TFileList(wxWindow* parent)
    : wxListCtrl(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxLC_REPORT | wxLC_EDIT_LABELS | wxBORDER_SUNKEN),
      watch_(std::make_unique<TFolderWatch>([this] { FolderChanged(); })), refreshTimer_(this), readTimer_(this), fillTimer_(this)
{
    SetName("filebox");
    // The columns are made once, in the detail view, and stay through every
    // change of view. (A Windows list control made in the names-only view
    // counts a column of that view as well, which the detail view would then
    // show as one column too many.)
    AppendColumn("Name", wxLIST_FORMAT_LEFT, FromDIP(140));
    AppendColumn("Size", wxLIST_FORMAT_RIGHT, FromDIP(60));
    AppendColumn("Type", wxLIST_FORMAT_LEFT, FromDIP(100));
    AppendColumn("Modified", wxLIST_FORMAT_LEFT, FromDIP(140));
    SetSingleStyle(wxLC_LIST);
    Bind(wxEVT_SIZE, [this](wxSizeEvent& e) {
        e.Skip();
        if (layout_ == TLayout::Column) NameColumnToWidth();
    });
    auto* images = new wxImageList(16, 16, true);
    for (const char* picture : kKindPictures) images->Add(SidePicture(picture));
    AssignImageList(images, wxIMAGE_LIST_SMALL);
    Bind(wxEVT_LIST_COL_CLICK, &TFileList::OnColumnClick, this);
    // Changes on disk come in bursts (a save writes, truncates, renames); the
    // list is read once the burst is over.
    Bind(
        wxEVT_TIMER, [this](wxTimerEvent&) { Reread(); }, refreshTimer_.GetId());
    Bind(
        wxEVT_TIMER,
        [this](wxTimerEvent&) {
            if (readJob_ && readJob_->done) ReadDone();
        },
        readTimer_.GetId());
    Bind(
        wxEVT_TIMER, [this](wxTimerEvent&) { FillSlice(kFillSlice); }, fillTimer_.GetId());
}

TFileList::~TFileList()
{
    refreshTimer_.Stop();
    readTimer_.Stop();
    fillTimer_.Stop();
    if (readJob_) readJob_->cancelled = true;
}

wxWindow* TFileList::MouseWindow()
{
    // The generic list draws its items in a child window, which gets the
    // clicks; the native one gets them itself.
    for (wxWindow* child : GetChildren())
        if (child->GetClassInfo() && wxString(child->GetClassInfo()->GetClassName()) == "wxListMainWindow")
            return child;
    // With no child of that class the first child is taken, and with no children the control
    // itself, so the result is never null.
    return GetChildren().empty() ? static_cast<wxWindow*>(this) : GetChildren().front();
}

void TFileList::SetFolder(const std::string& folder)
{
    folder_ = folder;
    Reload();
    Watch();
}

// Sets folder and mask before a single read; SetFolder followed by SetFileMask would read the
// folder twice.
void TFileList::ShowFolder(const std::string& folder, const std::string& mask)
{
    folder_ = folder;
    mask_ = mask;
    Reload();
    Watch();
}

void TFileList::SetFileMask(const std::string& mask)
{
    mask_ = mask;
    Reload();
}

void TFileList::Reread()
{
    refreshTimer_.Stop();
    Reload(SelectedPaths());
}

void TFileList::SetSort(TSortColumn column, bool ascending)
{
    if (column == sortColumn_ && ascending == ascending_) return;
    sortColumn_ = column;
    ascending_ = ascending;
    // A folder still being read is sorted once it is done; one still being
    // put in keeps what it is to select again.
    if (readJob_) return;
    if (filled_ == entries_.size()) reselect_ = SelectedPaths();
    Fill();
}

void TFileList::SetDetailView(bool detail)
{
    if (detail == detail_) return;
    detail_ = detail;
    Fill();
}

void TFileList::ApplyLayout()
{
    // The flowed list of names measures every name at each change of the
    // list or its size (seconds for 100,000 names in the generic control);
    // a very large folder shows its names in one column instead, whose rows
    // need no measuring.
    const TLayout want = detail_ ? TLayout::Detail
                                 : (entries_.size() > kFlowedListLimit ? TLayout::Column : TLayout::Flowed);
    if (want == layout_) return;
    if (layout_ == TLayout::Column)
        for (int col = 1; col < GetColumnCount(); ++col) SetColumnWidth(col, hiddenWidths_[col]);
    SetSingleStyle(want == TLayout::Flowed ? wxLC_LIST : wxLC_REPORT);
    SetSingleStyle(wxLC_NO_HEADER, want == TLayout::Column);
    if (want == TLayout::Column) {
        for (int col = 1; col < GetColumnCount() && col < 4; ++col) {
            hiddenWidths_[col] = GetColumnWidth(col);
            SetColumnWidth(col, 0);
        }
        NameColumnToWidth();
    }
    layout_ = want;
}

void TFileList::NameColumnToWidth()
{
    SetColumnWidth(0, std::max(FromDIP(140), GetClientSize().x));
}

std::vector<TFileList::TEntry> TFileList::ReadFolder(const std::string& folder, const std::string& maskText,
                                                     const std::atomic<bool>& cancelled)
{
    std::vector<TEntry> entries;
    if (folder.empty()) return entries;
    // A folder that cannot be read lists nothing and shows no error box.
    const TSideMask mask(maskText);
    std::vector<TFolderEntry> files;
    ReadFolderEntries(
        folder, TFolderPart::Files, files, [&mask](const std::string& name) { return mask.Matches(name); },
        &cancelled);
    entries.reserve(files.size());
    for (TFolderEntry& f : files) {
        TEntry e;
        e.kind = static_cast<int>(SideFileKindOf(f.name));
        e.name = std::move(f.name);
        e.size = f.size;
        if (f.timeKnown) e.modified = wxDateTime(static_cast<time_t>(f.modified));
        entries.push_back(std::move(e));
    }
    return entries;
}

void TFileList::Reload(std::vector<std::string> reselect)
{
    // The folder is read and sorted by a thread of its own, so that a folder
    // of many thousands of files keeps no key waiting. A small folder is
    // done well within the wait here and shows at once, as before.
    if (readJob_) readJob_->cancelled = true;
    auto job = std::make_shared<TReadJob>();
    job->column = sortColumn_;
    job->ascending = ascending_;
    readJob_ = job;
    reselect_ = std::move(reselect);
    std::thread([job, folder = folder_, mask = mask_] {
        std::vector<TEntry> entries = ReadFolder(folder, mask, job->cancelled);
        if (!job->cancelled) SortEntries(entries, job->column, job->ascending);
        std::lock_guard<std::mutex> hold(job->lock);
        job->entries = std::move(entries);
        job->done = true;
        job->finished.notify_all();
    }).detach();
    {
        std::unique_lock<std::mutex> hold(job->lock);
        job->finished.wait_for(hold, std::chrono::milliseconds(readWaitMs_), [&job] { return job->done.load(); });
    }
    if (job->done) {
        ReadDone();
        return;
    }
    // Until the thread is done the list shows nothing of the old folder.
    fillTimer_.Stop();
    entries_.clear();
    filled_ = 0;
    DeleteAllItems();
    readTimer_.Start(kReadPollMs);
}

void TFileList::ReadDone()
{
    readTimer_.Stop();
    if (!readJob_ || !readJob_->done) return;
    std::shared_ptr<TReadJob> job = std::move(readJob_);
    {
        std::lock_guard<std::mutex> hold(job->lock);
        entries_ = std::move(job->entries);
    }
    // Sorted already, unless the sort changed meanwhile.
    Fill(job->column != sortColumn_ || job->ascending != ascending_);
}

bool TFileList::Reading() const { return readJob_ != nullptr || filled_ < entries_.size(); }

void TFileList::SortEntries(std::vector<TEntry>& entries, TSortColumn column, bool ascending)
{
    const auto compare = [column](const TEntry& a, const TEntry& b) {
        int c = 0;
        switch (column) {
        case TSortColumn::Name: break;
        case TSortColumn::Size: c = a.size < b.size ? -1 : (b.size < a.size ? 1 : 0); break;
        case TSortColumn::Type: c = CompareIgnoringAsciiCase(kKindNames[a.kind], kKindNames[b.kind]); break;
        case TSortColumn::Modified:
            c = a.modified.IsValid() && b.modified.IsValid()
                    ? (a.modified < b.modified ? -1 : (b.modified < a.modified ? 1 : 0))
                    : 0;
            break;
        }
        if (c == 0) c = CompareIgnoringAsciiCase(a.name, b.name);
        if (c == 0) c = a.name.compare(b.name);
        return c;
    };
    if (ascending)
        std::sort(entries.begin(), entries.end(), [&](const TEntry& a, const TEntry& b) { return compare(a, b) < 0; });
    else
        std::sort(entries.begin(), entries.end(), [&](const TEntry& a, const TEntry& b) { return compare(a, b) > 0; });
}

void TFileList::Fill(bool sort)
{
    if (sort) SortEntries(entries_, sortColumn_, ascending_);
    Freeze();
    DeleteAllItems();
    ApplyLayout();
    filled_ = 0;
    // A very large folder goes in by slices between the window's other
    // events, so that keys typed meanwhile wait no longer than a slice.
    if (entries_.size() > kFlowedListLimit) {
        FillSlice(kFillSlice);
        Thaw();
        if (filled_ < entries_.size()) fillTimer_.Start(1);
        return;
    }
    FillSlice(entries_.size());
    Thaw();
}

void TFileList::FillSlice(std::size_t count)
{
    const std::size_t end = std::min(entries_.size(), filled_ + count);
    for (; filled_ < end; ++filled_) {
        const TEntry& e = entries_[filled_];
        const long item = InsertItem(static_cast<long>(filled_), Wx(e.name), e.kind);
        if (detail_) {
            SetItem(item, 1, wxFileName::GetHumanReadableSize(e.size, "0 B", 1, wxSIZE_CONV_TRADITIONAL));
            SetItem(item, 2, kKindNames[e.kind]);
            if (e.modified.IsValid()) SetItem(item, 3, Wx(FormatLocalDate("ddddd t", LocalTimeOf(e.modified))));
        }
    }
    if (filled_ < entries_.size()) return;
    fillTimer_.Stop();
    for (const std::string& path : reselect_) {
        const long item = ItemOfName(FileNamePart(path));
        if (item >= 0) SetItemState(item, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
    }
    reselect_.clear();
}

void TFileList::Watch() { watch_->Watch(folder_); }

// Each notice starts the wait afresh: changes at 0, 50 and 90 ms lead to one read at about 190 ms.
void TFileList::FolderChanged()
{
    // Reading the list again within a tenth of a second of the last change.
    refreshTimer_.StartOnce(100);
}

void TFileList::OnColumnClick(wxListEvent& event)
{
    const TSortColumn columns[] = {TSortColumn::Name, TSortColumn::Size, TSortColumn::Type, TSortColumn::Modified};
    const int col = event.GetColumn();
    if (col < 0 || col > 3) return;
    const TSortColumn column = columns[col];
    SetSort(column, column == sortColumn_ ? !ascending_ : true);
}

std::string TFileList::PathOfItem(long item) const
{
    if (item < 0 || item >= GetItemCount()) return "";
    // Item i shows entries_[i] (Fill puts them in order); its text may show
    // a name that is not UTF-8 with replacement characters.
    if (static_cast<std::size_t>(item) >= entries_.size()) return "";
    return WithSeparator(folder_) + entries_[static_cast<std::size_t>(item)].name;
}

std::string TFileList::FirstSelectedPath() const
{
    return PathOfItem(GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED));
}

std::vector<std::string> TFileList::SelectedPaths() const
{
    std::vector<std::string> paths;
    for (long i = GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED); i >= 0;
         i = GetNextItem(i, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED))
        paths.push_back(PathOfItem(i));
    return paths;
}

std::vector<std::string> TFileList::ShownNames() const
{
    std::vector<std::string> names;
    for (long i = 0; i < GetItemCount() && static_cast<std::size_t>(i) < entries_.size(); ++i)
        names.push_back(entries_[static_cast<std::size_t>(i)].name);
    return names;
}

long TFileList::ItemOfName(const std::string& name) const
{
    for (long i = 0; i < GetItemCount(); ++i)
        if (static_cast<std::size_t>(i) < entries_.size() && entries_[static_cast<std::size_t>(i)].name == name)
            return i;
    return -1;
}

bool TFileList::SelectName(const std::string& name)
{
    // The old selection is cleared before the search, so an unknown name returns false and leaves
    // nothing selected.
    for (long i = GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED); i >= 0;
         i = GetNextItem(i, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED))
        SetItemState(i, 0, wxLIST_STATE_SELECTED);
    const long item = ItemOfName(name);
    if (item < 0) return false;
    // The third argument names the state bits to change, the second their new values; both are
    // needed to move selection and keyboard focus together.
    SetItemState(item, wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED, wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED);
    EnsureVisible(item);
    return true;
}
