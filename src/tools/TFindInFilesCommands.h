#pragma once
#include <memory>
#include <string>

#include "app/DocumentRole.h"
#include "app/TFramePart.h"
#include "tools/FindInFiles.h"
#include "tools/TBackgroundSearch.h"

class TSideView;
class TSiteResults;

// Search > Find in Files: a worker thread searches the files of a folder
// while the results stream into a results list, with progress and Cancel.
class TFindInFilesCommands : public TFramePart {
public:
    TFindInFilesCommands(TMainFrame& frame, TDocumentRole& documents, TSideView& side);
    ~TFindInFilesCommands() override;

    // Starts a search (stopping one that runs); the results window shows it.
    void StartSearch(const std::string& folder, const std::string& mask, const TFindOptions& options);
    bool Searching() const;
    TSiteResults* Results() const { return results_; }
    // For the tests: each file takes this much longer, so that a search
    // lasts long enough to be watched.
    void SetFileDelayForTests(int ms) { search_.SetFileDelayForTests(ms); }

    bool CanClose() override;

private:
    using TSearch = TBackgroundSearch<TFileMatch, TFindCounts>;
    void FindInFilesClick();
    void Show(TSearch::TBatch&& batch);

    TDocumentRole& documents_;
    TSideView& side_;
    TSiteResults* results_ = nullptr;
    TSearch search_;
    std::string folder_;
};
