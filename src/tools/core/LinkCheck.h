#pragma once
#include <cstddef>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

// Check Links: the links of a site's pages resolved against the site folder
// as a case-sensitive web server would resolve them.

// One link of a page: the value of an href, src or background attribute
// (entities decoded), or of a CSS url() or @import in a style sheet, a
// <style> block or a style attribute.
struct TPageLink {
    std::string target;
    std::size_t offset = 0; // byte offset of the value in the page
    int line = 1;           // 1-based
};

// Every link of `page`; `styleSheet` reads the whole text as CSS.
std::vector<TPageLink> PageLinks(std::string_view page, bool styleSheet);

// The ids of `page` and the names of its <a> elements: what a #fragment may name.
std::set<std::string> PageAnchors(std::string_view page);

// The site folder as the check sees it. Paths are relative to the site's
// root, "/"-separated, without a leading "/"; "" is the root itself.
struct TSiteEntry {
    std::string name;
    bool folder = false;
};
class TSiteFiles {
public:
    virtual ~TSiteFiles() = default;
    // The entries of folder `dir`; false when there is no such folder.
    virtual bool ListFolder(const std::string& dir, std::vector<TSiteEntry>& entries) const = 0;
    // The bytes of file `file`; false when it cannot be read.
    virtual bool ReadFile(const std::string& file, std::string& text) const = 0;
};

// The site folder on disk at `root` (the file system's bytes).
std::unique_ptr<TSiteFiles> DiskSite(const std::string& root);

enum class TLinkFaultKind { Missing, CaseOnly, Fragment, LeavesSite };

struct TLinkFault {
    std::string page; // relative to the site root
    int line = 1;
    std::size_t offset = 0;
    std::string link; // as the page writes it
    TLinkFaultKind kind = TLinkFaultKind::Missing;
    std::string message;
};

// Whether Check Links reads the file: HTML pages and style sheets.
bool IsCheckedPage(std::string_view name);

// Checks the links of pages of one site; keeps the folders and anchors it
// has read, so that a whole site reads each only once.
class TLinkChecker {
public:
    explicit TLinkChecker(const TSiteFiles& site) : site_(site) {}
    // The faults of the links of `page` (site-relative), whose text is `text`.
    std::vector<TLinkFault> CheckPage(const std::string& page, std::string_view text);
    // The faults of every page of the site, page by page in name order.
    std::vector<TLinkFault> CheckSite();
    // The site-relative paths of every checked page, in name order.
    std::vector<std::string> SitePages();

private:
    // The entry of `dir` named `name`, or one differing only in ASCII case
    // (`exact` false); nullptr when there is neither.
    const TSiteEntry* FindEntry(const std::string& dir, const std::string& name, bool& exact);
    const std::set<std::string>* Anchors(const std::string& file);

    const TSiteFiles& site_;
    std::map<std::string, std::vector<TSiteEntry>> folders_;
    std::set<std::string> missingFolders_;
    std::map<std::string, std::set<std::string>> anchors_;
};

// One line of the results for `fault`: "<page>:<line>: <message>".
std::string LinkFaultLine(const TLinkFault& fault);

// The faults of the site in folder `root` on disk, one line each as
// LinkFaultLine writes them: what a command-line check prints.
std::vector<std::string> CheckSiteLinks(const std::string& root);
