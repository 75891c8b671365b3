/*
 * Replaces text across a folder in two stages, a background search that only plans and a write
 * that follows the user's consent. StartSearch records the open document's path and digest, then
 * Show collects the streamed plans in plans_ and lists their changes. When an uncancelled search
 * ends with matches, Show asks once and Replace carries out the plans. Each plan goes either to
 * the editor or to disk, and one that no longer fits is marked as skipped. The results window is
 * then refilled with what was really done.
 */
#include "tools/TReplaceInFilesCommands.h"

#include <wx/frame.h>
#include <wx/listctrl.h>
#include <wx/msgdlg.h>

#include "app/TBody.h"
#include "platform/RecoveryStore.h"
#include "sideview/TSideView.h"
#include "tools/ReplaceInFiles.h"
#include "tools/TSiteResults.h"
#include "tools/TfrmFindInFiles.h"

namespace {

// The number with its noun: 1 gives "1 match", while 0 and 2 give "0 matches" and "2 matches".
std::string Counted(std::size_t n, const char* one, const char* many)
{
    return std::to_string(n) + " " + (n == 1 ? one : many);
}

// The rows of a plan: each changed line, or one row saying why the file is
// skipped. A row selects the first match of its line when opened, or once
// `replaced`, what it became.
void AddRows(const TFilePlan& plan, std::vector<TSiteResult>& rows, bool replaced = false)
{
    if (plan.skip != TReplaceSkip::None) {
        rows.push_back({plan.path, 1, SkipReason(plan), std::string(), 0});
        return;
    }
    for (const TChangedLine& l : plan.lines)
        rows.push_back({plan.path, l.line, ChangeText(l, 12), replaced ? l.firstReplacement : l.firstMatch, l.column});
}

} // namespace

TReplaceInFilesCommands::TReplaceInFilesCommands(TMainFrame& frame, TDocumentRole& documents, TSideView& side)
    : TFramePart(frame), documents_(documents), side_(side),
      search_([this](TSearch::TBatch&& b) { Show(std::move(b)); })
{
    frame_.BindCommand(cmdSearchReplaceInFiles, [this] { ReplaceInFilesClick(); });
}

// The search is stopped before any member is destroyed, since its callback adds to plans_ through
// this object.
TReplaceInFilesCommands::~TReplaceInFilesCommands() { search_.Stop(); }

bool TReplaceInFilesCommands::CanClose()
{
    // A running search never refuses the close; it is stopped and the answer is yes.
    search_.Stop();
    return true;
}

bool TReplaceInFilesCommands::Searching() const { return search_.Running(); }

void TReplaceInFilesCommands::ReplaceInFilesClick()
{
    TfrmFindInFiles d(&frame_.Window(), side_.ListFolder(), side_.CurrentSideMask(), true);
    if (d.ShowModal() != wxID_OK) return;
    StartSearch(d.Folder(), d.Mask(), {d.Options(), d.Replacement()});
}

void TReplaceInFilesCommands::StartSearch(const std::string& folder, const std::string& mask,
                                          const TReplaceOptions& options)
{
    // The old search must stop before its plans are dropped, so that plans_ holds those of one
    // search only.
    search_.Stop();
    plans_.clear();
    auto pattern = std::make_shared<TReplacePattern>(options);
    folder_ = folder;
    // The open document is searched as the editor holds it.
    openPath_ = documents_.Path();
    // The worker reads this copy and not the editor, where the user can go on typing during the
    // search.
    auto text = std::make_shared<std::string>(frame_.Editor().TextUtf8());
    // Kept to tell later whether the text still is the one the planned offsets were counted in.
    openDigest_ = ContentDigest(*text);
    const TFileStamp openStamp = ReadFileStamp(openPath_);
    if (!results_) {
        results_ = new TSiteResults(&frame_.Window(), "Replace in Files", "dlgReplaceResults", "Change",
                                    [this](const TSiteResult& r) { OpenSiteResult(frame_, documents_, r); });
        // Room for a line before and after.
        results_->SetSize(results_->FromDIP(wxSize(900, 360)));
        results_->List().SetColumnWidth(2, results_->FromDIP(600));
    }
    results_->BeginStream(folder, [this] { search_.Cancel(); });
    results_->Show();
    search_.Start([pattern, folder, mask, text, openStamp](const TSearch::TSink& sink) {
        const std::vector<std::string> files = FilesToSearch(folder, mask);
        sink.total(files.size());
        // The stamp lets the planner recognise the open document among the files; a document with
        // no file on disk is not passed at all.
        const TOpenDocument open{openStamp, *text};
        return PlanFiles(files, *pattern, sink.found, sink.progress, sink.cancel, openStamp.exists ? &open : nullptr);
    });
}

void TReplaceInFilesCommands::Show(TSearch::TBatch&& b)
{
    if (!results_) return;
    std::vector<TSiteResult> rows;
    for (TFilePlan& p : b.items) {
        // The rows are made before the plan is moved into plans_, because AddRows reads its lines.
        AddRows(p, rows);
        plans_.push_back(std::move(p));
    }
    if (!rows.empty()) results_->Append(std::move(rows));
    results_->SetProgress(b.total ? static_cast<int>(b.done * 100 / b.total) : 0);
    if (!b.finished) return;
    const TReplaceCounts& counts = b.counts;
    const std::string found =
        Counted(counts.matches, "match", "matches") + " in " + Counted(counts.files, "file", "files");
    const wxString summary = wxString::FromUTF8(found + " to replace, " + std::to_string(counts.find.searched) +
                                                " files searched" + SkippedFilesText(counts.find));
    // A cancelled search has planned only part of the files, so it ends here without offering to
    // replace.
    if (b.cancelled) {
        results_->EndStream(summary + " (cancelled; nothing replaced)");
        return;
    }
    // The stream ends before the question, so the gauge and the Cancel button are gone while the
    // box is up.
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
    // Both must hold: another document or a single edit since the search makes the offsets wrong.
    // The caller then marks the plan as changed and nothing is touched.
    if (documents_.Path() != openPath_ || ContentDigest(body.TextView()) != openDigest_) return false;
    // From the end, so that the offsets before each edit stay true.
    body.BeginUndoAction();
    // With edits at 10 and 50, the one at 50 goes first; whatever length it gains or loses, offset
    // 10 still points at its match.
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
    // Taken afresh, because the user may have opened another document since the search began.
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
        // Read again because the attempt above can turn a planned change into a skip, and only
        // files that were changed may be counted.
        if (p.skip == TReplaceSkip::None) {
            ++files;
            matches += p.Matches();
            // The old text is gone from these lines, so the rows select the replacement instead.
            AddRows(p, changed, true);
        } else {
            AddRows(p, skipped);
        }
    }
    std::string summary = "Replaced " + Counted(matches, "match", "matches") + " in " + Counted(files, "file", "files");
    // Each skipped plan gives exactly one row, so the number of rows is the number of files.
    if (!skipped.empty()) summary += "; " + Counted(skipped.size(), "file", "files") + " skipped (listed first)";
    skipped.insert(skipped.end(), std::make_move_iterator(changed.begin()), std::make_move_iterator(changed.end()));
    results_->SetResults(folder_, std::move(skipped), wxString::FromUTF8(summary));
    // The plans are spent: their offsets describe the text before the replacement and must not be
    // applied again.
    plans_.clear();
}
