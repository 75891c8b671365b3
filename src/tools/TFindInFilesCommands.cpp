#include "tools/TFindInFilesCommands.h"

#include <atomic>
#include <chrono>
#include <mutex>
#include <vector>

#include <wx/frame.h>
#include <wx/listctrl.h>

#include "sideview/TSideView.h"
#include "tools/FindInFiles.h"
#include "tools/TSiteResults.h"
#include "tools/TfrmFindInFiles.h"

// What the worker hands the window: matches not shown yet, how far it is,
// and its counts once it ends.
struct TFindState {
    std::atomic<bool> cancel{false};
    std::mutex lock;
    std::vector<TFileMatch> pending;
    std::size_t done = 0;
    std::size_t total = 0;
    bool finished = false;
    TFindCounts counts;
};

TFindInFilesCommands::TFindInFilesCommands(TMainFrame& frame, TDocumentRole& documents, TSideView& side)
    : TFramePart(frame), documents_(documents), side_(side)
{
    frame_.BindCommand(cmdSearchFindInFiles, [this] { FindInFilesClick(); });
    timer_.Bind(wxEVT_TIMER, [this](wxTimerEvent&) { Drain(); });
}

TFindInFilesCommands::~TFindInFilesCommands() { Stop(); }

bool TFindInFilesCommands::CanClose()
{
    Stop();
    return true;
}

bool TFindInFilesCommands::Searching() const { return worker_.joinable(); }

void TFindInFilesCommands::Stop()
{
    timer_.Stop();
    if (state_) state_->cancel = true;
    if (worker_.joinable()) worker_.join();
}

void TFindInFilesCommands::FindInFilesClick()
{
    TfrmFindInFiles d(&frame_.Window(), side_.ListFolder(), side_.CurrentSideMask());
    if (d.ShowModal() != wxID_OK) return;
    StartSearch(d.Folder(), d.Mask(), d.Options());
}

void TFindInFilesCommands::StartSearch(const std::string& folder, const std::string& mask, const TFindOptions& options)
{
    Stop();
    if (state_ && results_) Drain(); // the rest of the search stopped
    auto pattern = std::make_shared<TFilePattern>(options);
    auto state = std::make_shared<TFindState>();
    state_ = state;
    folder_ = folder;
    if (!results_) {
        results_ = new TSiteResults(&frame_.Window(), "Find in Files", "dlgFindResults", "Text",
                                    [this](const TSiteResult& r) { OpenSiteResult(frame_, documents_, r); });
    }
    results_->BeginStream(folder, [this] {
        if (state_) state_->cancel = true;
    });
    results_->Show();
    const int delay = fileDelayMs_;
    worker_ = std::thread([state, pattern, folder, mask, delay] {
        const std::vector<std::string> files = FilesToSearch(folder, mask);
        {
            std::lock_guard<std::mutex> g(state->lock);
            state->total = files.size();
        }
        const TFindCounts counts = SearchFiles(
            files, *pattern,
            [&](TFileMatch&& m) {
                std::lock_guard<std::mutex> g(state->lock);
                state->pending.push_back(std::move(m));
            },
            [&](std::size_t done) {
                if (delay) std::this_thread::sleep_for(std::chrono::milliseconds(delay));
                std::lock_guard<std::mutex> g(state->lock);
                state->done = done;
            },
            state->cancel);
        std::lock_guard<std::mutex> g(state->lock);
        state->counts = counts;
        state->finished = true;
    });
    timer_.Start(50);
}

void TFindInFilesCommands::Drain()
{
    if (!state_ || !results_) return;
    std::vector<TFileMatch> got;
    std::size_t done = 0, total = 0;
    bool finished = false;
    TFindCounts counts;
    {
        std::lock_guard<std::mutex> g(state_->lock);
        got.swap(state_->pending);
        done = state_->done;
        total = state_->total;
        finished = state_->finished;
        counts = state_->counts;
    }
    std::vector<TSiteResult> rows;
    rows.reserve(got.size());
    for (TFileMatch& m : got) rows.push_back({m.path, m.line, std::move(m.lineText), std::string(), m.column});
    for (std::size_t i = 0; i < rows.size(); ++i) rows[i].select = rows[i].message.substr(got[i].column, got[i].length);
    if (!rows.empty()) results_->Append(std::move(rows));
    results_->SetProgress(total ? static_cast<int>(done * 100 / total) : 0);
    if (!finished) return;
    timer_.Stop();
    if (worker_.joinable()) worker_.join();
    const bool cancelled = state_->cancel.load();
    wxString summary = wxString::Format("%zu %s in %zu files searched", counts.matches,
                                        counts.matches == 1 ? "match" : "matches", counts.searched);
    if (counts.binary) summary += wxString::Format(", %zu binary files skipped", counts.binary);
    if (counts.tooLarge)
        summary += wxString::Format(", %zu files over %d MB skipped", counts.tooLarge,
                                    static_cast<int>(kFindFileLimit / (1024 * 1024)));
    if (counts.unreadable) summary += wxString::Format(", %zu files could not be read", counts.unreadable);
    if (cancelled) summary += " (cancelled)";
    results_->EndStream(summary);
}
