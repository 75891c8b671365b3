#include "tools/TReplaceInFilesCommands.h"

#include <atomic>
#include <mutex>

#include <wx/frame.h>
#include <wx/listctrl.h>
#include <wx/msgdlg.h>

#include "app/TBody.h"
#include "platform/RecoveryStore.h"
#include "sideview/TSideView.h"
#include "tools/ReplaceInFiles.h"
#include "tools/TSiteResults.h"
#include "tools/TfrmFindInFiles.h"

// What the worker hands the window: plans not shown yet, how far it is, and
// its counts once it ends.
struct TReplaceState {
    std::atomic<bool> cancel{false};
    std::mutex lock;
    std::vector<TFilePlan> pending;
    std::size_t done = 0;
    std::size_t total = 0;
    bool finished = false;
    TReplaceCounts counts;
};

namespace {

std::string Counted(std::size_t n, const char* one, const char* many)
{
    return std::to_string(n) + " " + (n == 1 ? one : many);
}

// The rows of a plan: each changed line, or one row saying why the file is
// skipped.
void AddRows(const TFilePlan& plan, std::vector<TSiteResult>& rows)
{
    if (plan.skip != TReplaceSkip::None) {
        rows.push_back({plan.path, 1, SkipReason(plan), std::string(), 0});
        return;
    }
    for (const TChangedLine& l : plan.lines)
        rows.push_back({plan.path, l.line, ChangeText(l, 12), l.firstMatch, l.column});
}

wxString SkippedCounts(const TFindCounts& counts)
{
    wxString text;
    if (counts.binary) text += wxString::Format(", %zu binary files skipped", counts.binary);
    if (counts.tooLarge)
        text += wxString::Format(", %zu files over %d MB skipped", counts.tooLarge,
                                 static_cast<int>(kFindFileLimit / (1024 * 1024)));
    if (counts.unreadable) text += wxString::Format(", %zu files could not be read", counts.unreadable);
    return text;
}

} // namespace

TReplaceInFilesCommands::TReplaceInFilesCommands(TMainFrame& frame, TDocumentRole& documents, TSideView& side)
    : TFramePart(frame), documents_(documents), side_(side)
{
    frame_.BindCommand(cmdSearchReplaceInFiles, [this] { ReplaceInFilesClick(); });
    timer_.Bind(wxEVT_TIMER, [this](wxTimerEvent&) { Drain(); });
}

TReplaceInFilesCommands::~TReplaceInFilesCommands() { Stop(); }

bool TReplaceInFilesCommands::CanClose()
{
    Stop();
    return true;
}

bool TReplaceInFilesCommands::Searching() const { return worker_.joinable(); }

void TReplaceInFilesCommands::Stop()
{
    timer_.Stop();
    if (state_) state_->cancel = true;
    if (worker_.joinable()) worker_.join();
}

void TReplaceInFilesCommands::ReplaceInFilesClick()
{
    TfrmFindInFiles d(&frame_.Window(), side_.ListFolder(), side_.CurrentSideMask(), true);
    if (d.ShowModal() != wxID_OK) return;
    StartSearch(d.Folder(), d.Mask(), {d.Options(), d.Replacement()});
}

void TReplaceInFilesCommands::StartSearch(const std::string& folder, const std::string& mask,
                                          const TReplaceOptions& options)
{
    Stop();
    state_.reset();
    plans_.clear();
    auto pattern = std::make_shared<TReplacePattern>(options);
    auto state = std::make_shared<TReplaceState>();
    state_ = state;
    folder_ = folder;
    // The open document is searched as the editor holds it.
    openPath_ = documents_.Path();
    auto open = std::make_shared<TOpenDocument>();
    auto text = std::make_shared<std::string>(frame_.Editor().TextUtf8());
    openDigest_ = ContentDigest(*text);
    open->stamp = ReadFileStamp(openPath_);
    open->text = *text;
    if (!results_) {
        results_ = new TSiteResults(&frame_.Window(), "Replace in Files", "dlgReplaceResults", "Change",
                                    [this](const TSiteResult& r) { OpenSiteResult(frame_, documents_, r); });
        // Room for a line before and after.
        results_->SetSize(results_->FromDIP(wxSize(900, 360)));
        results_->List().SetColumnWidth(2, results_->FromDIP(600));
    }
    results_->BeginStream(folder, [this] {
        if (state_) state_->cancel = true;
    });
    results_->Show();
    worker_ = std::thread([state, pattern, folder, mask, open, text] {
        const std::vector<std::string> files = FilesToSearch(folder, mask);
        {
            std::lock_guard<std::mutex> g(state->lock);
            state->total = files.size();
        }
        const TReplaceCounts counts = PlanFiles(
            files, *pattern,
            [&](TFilePlan&& p) {
                std::lock_guard<std::mutex> g(state->lock);
                state->pending.push_back(std::move(p));
            },
            [&](std::size_t done) {
                std::lock_guard<std::mutex> g(state->lock);
                state->done = done;
            },
            state->cancel, open->stamp.exists ? open.get() : nullptr);
        std::lock_guard<std::mutex> g(state->lock);
        state->counts = counts;
        state->finished = true;
    });
    timer_.Start(50);
}

void TReplaceInFilesCommands::Drain()
{
    if (!state_ || !results_) return;
    std::vector<TFilePlan> got;
    std::size_t done = 0, total = 0;
    bool finished = false;
    TReplaceCounts counts;
    {
        std::lock_guard<std::mutex> g(state_->lock);
        got.swap(state_->pending);
        done = state_->done;
        total = state_->total;
        finished = state_->finished;
        counts = state_->counts;
    }
    std::vector<TSiteResult> rows;
    for (TFilePlan& p : got) {
        AddRows(p, rows);
        plans_.push_back(std::move(p));
    }
    if (!rows.empty()) results_->Append(std::move(rows));
    results_->SetProgress(total ? static_cast<int>(done * 100 / total) : 0);
    if (!finished) return;
    timer_.Stop();
    if (worker_.joinable()) worker_.join();
    const bool cancelled = state_->cancel.load();
    state_.reset();
    const std::string found = Counted(counts.matches, "match", "matches") + " in " +
                              Counted(counts.files, "file", "files");
    wxString summary = wxString::FromUTF8(found) + wxString::Format(" to replace, %zu files searched", counts.find.searched) +
                       SkippedCounts(counts.find);
    if (cancelled) {
        results_->EndStream(summary + " (cancelled; nothing replaced)");
        return;
    }
    results_->EndStream(summary);
    if (counts.matches == 0) return;
    const int answer = wxMessageBox(wxString::FromUTF8("Replace " + found + "?"), "Replace in Files",
                                    wxYES_NO | wxICON_QUESTION, results_);
    if (answer != wxYES) {
        results_->EndStream(summary + " (nothing replaced)");
        return;
    }
    Replace();
}

bool TReplaceInFilesCommands::ChangeOpenDocument(const TFilePlan& plan)
{
    TBody& body = frame_.Editor();
    if (documents_.Path() != openPath_ || ContentDigest(body.TextView()) != openDigest_) return false;
    // From the end, so that the offsets before each edit stay true.
    body.BeginUndoAction();
    for (auto e = plan.edits.rbegin(); e != plan.edits.rend(); ++e) {
        body.SetTargetStart(static_cast<int>(e->offset));
        body.SetTargetEnd(static_cast<int>(e->offset + e->length));
        body.ReplaceTargetRaw(e->text.data(), static_cast<int>(e->text.size()));
    }
    body.EndUndoAction();
    return true;
}

void TReplaceInFilesCommands::Replace()
{
    std::size_t files = 0, matches = 0;
    std::vector<TSiteResult> skipped, changed;
    const TFileStamp openNow = ReadFileStamp(documents_.Path());
    for (TFilePlan& p : plans_) {
        if (p.skip == TReplaceSkip::None) {
            if (p.openDocument) {
                if (!ChangeOpenDocument(p)) p.skip = TReplaceSkip::Changed;
            } else if (SameFile(openNow, p.stamp)) {
                // Opened in the editor since the search: not written behind its back.
                p.skip = TReplaceSkip::Changed;
            } else {
                WritePlannedFile(p);
            }
        }
        if (p.skip == TReplaceSkip::None) {
            ++files;
            matches += p.Matches();
            AddRows(p, changed);
        } else {
            AddRows(p, skipped);
        }
    }
    std::string summary = "Replaced " + Counted(matches, "match", "matches") + " in " + Counted(files, "file", "files");
    if (!skipped.empty()) summary += "; " + Counted(skipped.size(), "file", "files") + " skipped (listed first)";
    skipped.insert(skipped.end(), std::make_move_iterator(changed.begin()), std::make_move_iterator(changed.end()));
    results_->SetResults(folder_, std::move(skipped), wxString::FromUTF8(summary));
    plans_.clear();
}
