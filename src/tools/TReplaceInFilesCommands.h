#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "app/DocumentRole.h"
#include "app/TFramePart.h"
#include "tools/ReplaceInFiles.h"
#include "tools/TBackgroundSearch.h"

class TSideView;
class TSiteResults;

// Search > Replace in Files: a worker thread plans the replacement in the
// files of a folder while the changed lines stream into a results list;
// then one question, and the files are written through the safe writer.
// The open document is changed in the editor (one undo step), not on disk.
// A file changed since the search is skipped and listed.
class TReplaceInFilesCommands : public TFramePart {
public:
    TReplaceInFilesCommands(TMainFrame& frame, TDocumentRole& documents, TSideView& side);
    ~TReplaceInFilesCommands() override;

    void StartSearch(const std::string& folder, const std::string& mask, const TReplaceOptions& options);
    bool Searching() const;
    TSiteResults* Results() const { return results_; }
    void SetFileDelayForTests(int ms) { search_.SetFileDelayForTests(ms); }

    bool CanClose() override;

private:
    using TSearch = TBackgroundSearch<TFilePlan, TReplaceCounts>;
    void ReplaceInFilesClick();
    void Show(TSearch::TBatch&& batch);
    void Replace();
    bool ChangeOpenDocument(const TFilePlan& plan);

    TDocumentRole& documents_;
    TSideView& side_;
    TSiteResults* results_ = nullptr;
    std::vector<TFilePlan> plans_;
    TSearch search_;
    std::string folder_;
    // The open document as the search saw it.
    std::string openPath_;
    std::uint64_t openDigest_ = 0;
};
