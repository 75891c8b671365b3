/*
 * Checks the links of a site folder in one synchronous pass and lists the faults in a window that
 * later checks reuse. The menu command picks the folder, CheckFolder runs the checker and turns
 * each fault into a row, and an activated row goes through OpenResult to the shared opening code.
 * Unlike a streamed search, the rows are complete before the window shows them.
 */
#include "tools/TLinkCheckCommands.h"

#include <algorithm>
#include <vector>

#include <wx/frame.h>
#include <wx/listctrl.h>

#include "app/WxText.h"
#include "app/core/MainRules.h"
#include "sideview/TSideView.h"
#include "tools/core/LinkCheck.h"
#include "tools/TSiteResults.h"

namespace {

std::string FolderOfPath(const std::string& path)
{
    // Either separator counts: "site/a.html" gives "site", while a bare "a.html" or an empty path
    // gives an empty string.
    const std::size_t cut = path.find_last_of("/\\");
    return cut == std::string::npos ? std::string() : path.substr(0, cut);
}

} // namespace

TLinkCheckCommands::TLinkCheckCommands(TMainFrame& frame, TDocumentRole& documents, TSideView& side)
    : TFramePart(frame), documents_(documents), side_(side)
{
    frame_.BindCommand(cmdToolsCheckLinks, [this] { ToolsCheckLinksClick(); });
}

void TLinkCheckCommands::ToolsCheckLinksClick()
{
    // The site is the side view's folder; with none shown, the document's.
    std::string folder = side_.ListFolder();
    if (folder.empty()) folder = FolderOfPath(documents_.Path());
    // An unsaved document with no folder shown leaves nothing to check, so the command ends
    // quietly.
    if (folder.empty()) return;
    CheckFolder(folder);
}

namespace {

// A page's file: the site names its pages with "/", the file system with
// its own separator.
std::string PagePath(const std::string& folder, std::string page)
{
    std::replace(page.begin(), page.end(), '/', kPathSeparator);
    return folder + kPathSeparator + page;
}

} // namespace

void TLinkCheckCommands::CheckFolder(const std::string& folder)
{
    std::vector<TSiteResult> rows;
    std::size_t pages = 0;
    {
        // The pass, the site and the checker end with this block, before the results window
        // appears.
        TLongPass pass(frame_, "Checking links", false);
        const std::unique_ptr<TSiteFiles> site = DiskSite(folder);
        TLinkChecker checker(*site);
        pages = checker.SitePages().size();
        for (const TLinkFault& f : checker.CheckSite())
            rows.push_back({PagePath(folder, f.page), f.line, f.message, f.link, 0});
    }
    if (!results_) {
        results_ = new TSiteResults(&frame_.Window(), "Check Links", "dlgLinkResults", "Message",
                                    [this](const TSiteResult& r) { OpenResult(r); });
    }
    // Made before the rows are moved out below, as it needs their number.
    const wxString summary = wxString::Format("%zu pages checked, %zu broken links", pages, rows.size());
    results_->SetResults(folder, std::move(rows), summary);
    results_->Show();
    results_->Raise();
    results_->List().SetFocus();
}

void TLinkCheckCommands::OpenResult(const TSiteResult& r) { OpenSiteResult(frame_, documents_, r); }
