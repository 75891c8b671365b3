/*
 * Searches a folder's files in the background and streams the matches into a results window that
 * later searches reuse. The dialog's answers go to StartSearch, which stops a running search,
 * readies the window and hands the worker its inputs. Batches come back through the callback given
 * to search_ and reach Show, which adds rows and progress until a batch marked finished ends the
 * stream.
 */
#include "tools/TFindInFilesCommands.h"

#include <vector>

#include <wx/frame.h>
#include <wx/listctrl.h>

#include "sideview/TSideView.h"
#include "tools/FindInFiles.h"
#include "tools/TSiteResults.h"
#include "tools/TfrmFindInFiles.h"

TFindInFilesCommands::TFindInFilesCommands(TMainFrame& frame, TDocumentRole& documents, TSideView& side)
    : TFramePart(frame), documents_(documents), side_(side),
      search_([this](TSearch::TBatch&& b) { Show(std::move(b)); })
{
    frame_.BindCommand(cmdSearchFindInFiles, [this] { FindInFilesClick(); });
}

// Stopped while all members still exist, because the search's callback holds this object.
TFindInFilesCommands::~TFindInFilesCommands() { search_.Stop(); }

bool TFindInFilesCommands::CanClose()
{
    search_.Stop();
    return true;
}

bool TFindInFilesCommands::Searching() const { return search_.Running(); }

void TFindInFilesCommands::FindInFilesClick()
{
    TfrmFindInFiles d(&frame_.Window(), side_.ListFolder(), side_.CurrentSideMask());
    if (d.ShowModal() != wxID_OK) return;
    StartSearch(d.Folder(), d.Mask(), d.Options());
}

void TFindInFilesCommands::StartSearch(const std::string& folder, const std::string& mask, const TFindOptions& options)
{
    search_.Stop();
    auto pattern = std::make_shared<TFilePattern>(options);
    folder_ = folder;
    if (!results_) {
        results_ = new TSiteResults(&frame_.Window(), "Find in Files", "dlgFindResults", "Text",
                                    [this](const TSiteResult& r) { OpenSiteResult(frame_, documents_, r); });
    }
    results_->BeginStream(folder, [this] { search_.Cancel(); });
    results_->Show();
    // The search outlives this call, so the lambda holds copies and a shared pattern, not
    // references to the arguments.
    search_.Start([pattern, folder, mask](const TSearch::TSink& sink) {
        const std::vector<std::string> files = FilesToSearch(folder, mask);
        sink.total(files.size());
        return SearchFiles(files, *pattern, sink.found, sink.progress, sink.cancel);
    });
}

void TFindInFilesCommands::Show(TSearch::TBatch&& b)
{
    if (!results_) return;
    std::vector<TSiteResult> rows;
    rows.reserve(b.items.size());
    for (TFileMatch& m : b.items) {
        // Cut out before lineText is moved into the row, since the move may leave the string
        // empty.
        std::string select = m.lineText.substr(m.column, m.length);
        rows.push_back({m.path, m.line, std::move(m.lineText), std::move(select), m.column});
    }
    if (!rows.empty()) results_->Append(std::move(rows));
    // 30 files done of 120 gives 25; a total of zero shows 0 instead of dividing by it.
    results_->SetProgress(b.total ? static_cast<int>(b.done * 100 / b.total) : 0);
    if (!b.finished) return;
    const TFindCounts& counts = b.counts;
    std::string summary = std::to_string(counts.matches) + (counts.matches == 1 ? " match" : " matches") + " in " +
                          std::to_string(counts.searched) + " files searched" + SkippedFilesText(counts);
    if (b.cancelled) summary += " (cancelled)";
    results_->EndStream(wxString::FromUTF8(summary));
}
