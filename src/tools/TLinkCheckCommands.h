#pragma once
#include <string>

#include "app/DocumentRole.h"
#include "app/TFramePart.h"

class TSideView;
class TSiteResults;
struct TSiteResult;

// Tools > Check Links: every link of the pages under the side view's folder
// resolved against that folder; the faults go to a results list whose rows
// open the page at the link.
class TLinkCheckCommands : public TFramePart {
public:
    TLinkCheckCommands(TMainFrame& frame, TDocumentRole& documents, TSideView& side);

    // The results window of the last check; nullptr before the first.
    TSiteResults* Results() const { return results_; }
    // Checks the site in `folder` and shows the faults.
    void CheckFolder(const std::string& folder);

private:
    void ToolsCheckLinksClick();
    void OpenResult(const TSiteResult& result);

    TDocumentRole& documents_;
    TSideView& side_;
    TSiteResults* results_ = nullptr;
};
