/*
 * Runs the command-line checker from its arguments to its exit code. RunCheckCommand parses the
 * options, gathers the files with a site folder for each, reads and decodes them into run.pages,
 * and then builds the checkers and passes each page through them. Checkers return problems rather
 * than print them; a page's problems are merged, sorted and written before the next page starts.
 * Spellers and link checkers are made on first need and kept for the run. Bad usage returns 2
 * before any problem line is written, while an unreadable file sets code 1 and the run goes on.
 */
#include "check/CheckCommand.h"

#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <ostream>
#include <set>
#include <sstream>

#include "app/core/DocumentText.h"
#include "check/CheckFolders.h"
#include "check/MarkupCheck.h"
#include "check/Speller.h"
#include "check/SpellWords.h"
#include "tools/core/LinkCheck.h"

namespace fs = std::filesystem;

namespace {

const char* const kUsage = "usage: quillet --check [--spell] [--site FOLDER] PATH...\n"
                           "Checks the HTML files named and those under the folders named (*.htm*), and the links\n"
                           "of their pages and style sheets (*.css) against the site folder: FOLDER, else the\n"
                           "folder named that holds the page, else the page's own folder.\n";

std::string LowerExtension(const fs::path& p)
{
    std::string ext = p.extension().u8string();
    // The unsigned char parameter matters: std::tolower is undefined for the negative values a
    // plain char can hold in a non-ASCII extension.
    std::transform(ext.begin(), ext.end(), ext.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return ext;
}

// Compares the first four characters, so ".htm", ".HTML" and ".htmx" pass and ".ht" does not.
bool IsPageName(const fs::path& p) { return LowerExtension(p).compare(0, 4, ".htm") == 0; }

bool IsStyleSheetName(const fs::path& p) { return LowerExtension(p) == ".css"; }

// `p` absolute and in normal form without a trailing separator, so that
// folders compare by their names.
fs::path NormalPath(const fs::path& p)
{
    // With the error code, a path that cannot be made absolute is used as given instead of
    // throwing.
    std::error_code ec;
    const fs::path a = fs::absolute(p, ec);
    fs::path n = (ec ? p : a).lexically_normal();
    // "/w/docs/" ends in an empty file name, which parent_path() drops to give "/w/docs". A bare
    // root such as "/" has no relative part and stays whole.
    if (!n.has_filename() && n.has_relative_path()) n = n.parent_path();
    return n;
}

// The "/"-separated path of `file` inside `folder`; empty when it is not inside.
std::string PathInside(const fs::path& file, const fs::path& folder)
{
    // Works on names alone, without following links on disk. For the folder /w/docs, the file
    // /w/docs/en/a.htm gives "en/a.htm", while /w/b.htm gives "../b.htm" and so an empty result.
    const std::string rel = NormalPath(file).lexically_relative(NormalPath(folder)).generic_u8string();
    if (rel.empty() || rel == "." || rel == ".." || rel.compare(0, 3, "../") == 0) return {};
    return rel;
}

bool ReadFile(const fs::path& p, std::string& bytes)
{
    std::ifstream in(p, std::ios::binary);
    if (!in) return false;
    std::ostringstream s;
    s << in.rdbuf();
    // Asks the input stream, not `s`: inserting an empty file sets the fail bit of `s`, yet such a
    // file is read successfully as empty text. `bytes` is changed only on success.
    if (in.bad()) return false;
    bytes = std::move(s).str();
    return true;
}

// The spelling of every page, one speller per dictionary.
class TRunSpelling {
public:
    explicit TRunSpelling(const TCheckRun& run) : run_(run) {}

    std::vector<TProblem> Check(const TCheckedPage& page)
    {
        // The page's own language comes first, then the run's. When no dictionary is found for it,
        // the page gives no spelling problems.
        std::string lang = PageLanguage(page.text);
        if (lang.empty()) lang = run_.language;
        const TDictionaryFiles files = FindDictionary(run_.dictionaryFolders, lang);
        if (!files.found()) return {};
        // A reference into the map: a new name gets a null pointer here, and the speller made
        // below is stored in place. The user's words are therefore added once per dictionary, not
        // once per page.
        std::unique_ptr<TSpeller>& speller = spellers_[files.name];
        if (!speller) {
            speller = std::make_unique<TSpeller>(files);
            for (const std::string& w : ReadWordList(run_.wordListPath)) speller->Add(w);
        }
        return speller->CheckPage(page.text);
    }

private:
    // Held by reference, so the run must outlive this object and any checker that shares it.
    const TCheckRun& run_;
    std::map<std::string, std::unique_ptr<TSpeller>> spellers_;
};

// The links of every page, one link checker per site folder, so that each
// folder and each target's anchors are read once in a run.
class TRunLinks {
public:
    std::vector<TProblem> Check(const TCheckedPage& page)
    {
        // The first page of a site folder adds an empty entry, filled just below; later pages with
        // the same siteRoot string reuse it.
        TSite& site = sites_[page.siteRoot];
        if (!site.checker) {
            site.files = DiskSite(page.siteRoot);
            site.checker = std::make_unique<TLinkChecker>(*site.files);
        }
        std::vector<TProblem> problems;
        TTextPlaces places(page.text);
        for (const TLinkFault& f : site.checker->CheckPage(page.sitePath, page.text)) {
            TProblem p;
            p.offset = f.offset;
            places.Place(f.offset, p.line, p.column);
            // A target that is not there, or is there only for a system that
            // ignores case, breaks on the server; a missing #name or a link out
            // of the folder may be meant.
            p.level = f.kind == TLinkFaultKind::Missing || f.kind == TLinkFaultKind::CaseOnly ? TProblemLevel::Error
                                                                                              : TProblemLevel::Warning;
            p.kind = TProblemKind::Link;
            p.message = f.message;
            problems.push_back(std::move(p));
        }
        return problems;
    }

private:
    struct TSite {
        std::unique_ptr<TSiteFiles> files;
        // Built on *files, and declared after it so that it is destroyed first.
        std::unique_ptr<TLinkChecker> checker;
    };
    std::map<std::string, TSite> sites_;
};

} // namespace

std::string ProblemLine(const std::string& path, const TProblem& p)
{
    // A line break inside a message would split the problem over two lines of output, where each
    // must take one.
    std::string message = p.message;
    std::replace(message.begin(), message.end(), '\n', ' ');
    return path + ":" + std::to_string(p.line) + ":" + std::to_string(p.column) + ": " + ProblemLevelName(p.level) +
           ": " + message;
}

std::vector<TPageChecker> CommandLineCheckers(const TCheckRun& run)
{
    std::vector<TPageChecker> checkers;
    checkers.push_back({"markup", [](const TCheckedPage& page) {
                            return page.styleSheet ? std::vector<TProblem>() : CheckMarkup(page.text);
                        }});
    if (run.spell) {
        // Shared ownership because std::function needs a callable it can copy; copies of the
        // checker then use the same spellers. TRunSpelling keeps a reference to `run`, so the
        // caller must keep that alive while the checkers are in use.
        auto spelling = std::make_shared<TRunSpelling>(run);
        checkers.push_back({"spelling", [spelling](const TCheckedPage& page) {
                                return page.styleSheet ? std::vector<TProblem>() : spelling->Check(page);
                            }});
    }
    auto links = std::make_shared<TRunLinks>();
    checkers.push_back({"links", [links](const TCheckedPage& page) { return links->Check(page); }});
    return checkers;
}

bool IsCheckCommand(int argc, const char* const* argv) { return argc >= 2 && std::string(argv[1]) == "--check"; }

int RunCheckCommand(const std::vector<std::string>& args, TCheckRun run, std::ostream& out, std::ostream& err)
{
    std::vector<std::string> paths;
    std::string site;
    // Kept apart from `site` so that "--site=" with nothing after it is refused as a missing
    // folder, not taken as no option.
    bool hasSite = false;
    bool options = true;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (i == 0 && a == "--check") continue;
        // After "--" every argument is a path, which lets a file named "-a.htm" be checked.
        if (options && a == "--") {
            options = false;
        } else if (options && a == "--spell") {
            run.spell = true;
        } else if (options && (a == "--site" || a.compare(0, 7, "--site=") == 0)) {
            if (a == "--site" && i + 1 == args.size()) {
                err << "quillet: --site needs a folder\n" << kUsage;
                return 2;
            }
            // "--site docs" takes the next argument and steps over it; "--site=docs" takes what
            // follows its seven characters. If the option is repeated, the last one wins.
            site = a == "--site" ? args[++i] : a.substr(7);
            hasSite = true;
        } else if (options && a.size() > 1 && a[0] == '-') {
            err << "quillet: unknown option " << a << "\n" << kUsage;
            return 2;
        } else {
            paths.push_back(a);
        }
    }
    if (paths.empty()) {
        err << kUsage;
        return 2;
    }
    std::error_code siteError;
    if (hasSite && !fs::is_directory(fs::u8path(site), siteError)) {
        err << "quillet: " << site << ": no such folder\n";
        return 2;
    }

    // The files: those named, and the pages and style sheets under the
    // folders named, each folder's in name order; each with its site folder.
    struct TFile {
        std::string path;
        fs::path root;
        bool styleSheet = false;
    };
    std::vector<TFile> files;
    // Collected in a pass of their own, so that a file named before its folder, as in "docs/a.htm
    // docs", still finds it.
    std::vector<fs::path> folders;
    for (const std::string& path : paths) {
        std::error_code ec;
        if (fs::is_directory(fs::u8path(path), ec)) folders.push_back(fs::u8path(path));
    }
    for (const std::string& path : paths) {
        std::error_code ec;
        const fs::path p = fs::u8path(path);
        if (fs::is_directory(p, ec)) {
            std::vector<TFile> found;
            for (fs::recursive_directory_iterator it(p, fs::directory_options::skip_permission_denied, ec), end;
                 !ec && it != end; it.increment(ec)) {
                // Separate from `ec`, which ends the walk: an entry whose type cannot be read is
                // passed over and the search continues.
                std::error_code fe;
                if (it->is_regular_file(fe) && (IsPageName(it->path()) || IsStyleSheetName(it->path())))
                    found.push_back(
                        {it->path().u8string(), hasSite ? fs::u8path(site) : p, IsStyleSheetName(it->path())});
            }
            // Directory iteration has no set order; sorting keeps the output the same from run to
            // run.
            std::sort(found.begin(), found.end(), [](const TFile& a, const TFile& b) { return a.path < b.path; });
            files.insert(files.end(), found.begin(), found.end());
        } else if (fs::exists(p, ec)) {
            fs::path root = hasSite ? fs::u8path(site) : p.parent_path();
            if (!hasSite) {
                // "a.htm" has an empty parent path, so the current folder stands in for it.
                if (root.empty()) root = ".";
                // The innermost folder named that holds the file.
                std::size_t depth = 0;
                // Folders that hold the same file lie one inside the other, so the one with the
                // most path parts is innermost. For /w/docs/en/a.htm, /w/docs has three parts and
                // /w/docs/en four, so the latter is taken.
                for (const fs::path& folder : folders) {
                    const fs::path normal = NormalPath(folder);
                    const std::size_t d = static_cast<std::size_t>(std::distance(normal.begin(), normal.end()));
                    if (!PathInside(p, folder).empty() && d > depth) {
                        root = folder;
                        depth = d;
                    }
                }
            }
            // A file named directly is taken whatever its extension; anything but ".css" is
            // checked as a page.
            files.push_back({path, root, IsStyleSheetName(p)});
        } else {
            err << "quillet: " << path << ": no such file or folder\n";
            return 2;
        }
    }

    int code = 0;
    std::set<std::string> seen; // a file named and under a folder named is checked once
    for (const TFile& f : files) {
        // Normal form makes "docs/a.htm" and "./docs/a.htm" one key; the first mention gives the
        // path that is printed.
        if (!seen.insert(NormalPath(fs::u8path(f.path)).u8string()).second) continue;
        TCheckedPage page;
        page.path = f.path;
        page.siteRoot = f.root.u8string();
        page.sitePath = PathInside(fs::u8path(f.path), f.root);
        page.styleSheet = f.styleSheet;
        // Links are resolved from the page's place in its site, so a file outside the folder stops
        // the run.
        if (page.sitePath.empty()) {
            err << "quillet: " << f.path << ": not inside the site folder " << site << "\n";
            return 2;
        }
        std::string bytes;
        if (!ReadFile(fs::u8path(f.path), bytes)) {
            err << "quillet: " << f.path << ": cannot be read\n";
            code = 1;
            continue;
        }
        page.text = DecodeDocument(std::move(bytes)).text;
        run.pages.push_back(std::move(page));
    }
    // Made once every page is read, and `run` must stay unchanged from here because the spelling
    // checker refers to it.
    const std::vector<TPageChecker> checkers = CommandLineCheckers(run);
    for (const TCheckedPage& page : run.pages) {
        std::vector<TProblem> problems;
        for (const TPageChecker& c : checkers) {
            std::vector<TProblem> found = c.check(page);
            problems.insert(problems.end(), found.begin(), found.end());
        }
        SortProblems(problems);
        for (const TProblem& p : problems) {
            out << ProblemLine(page.path, p) << "\n";
            // Warnings are printed but leave the exit code alone; once it is 1 it stays 1.
            if (p.level == TProblemLevel::Error) code = 1;
        }
    }
    out.flush();
    return code;
}

int RunCheckCommandLine(int argc, const char* const* argv)
{
    TCheckRun run;
    run.dictionaryFolders = DictionaryFolders();
    run.wordListPath = PersonalWordListPath();
    const char* lang = std::getenv("LANG");
    // "de_DE.UTF-8" becomes "de_DE"; without a dot, find gives npos and the whole value is kept.
    // The null test must come first, as a std::string cannot be made from a null pointer.
    run.language = lang && *lang && std::string(lang) != "C" && std::string(lang) != "POSIX"
                       ? std::string(lang).substr(0, std::string(lang).find('.'))
                       : "en-US";
    ConnectCheckOutput();
    return RunCheckCommand(CheckCommandArguments(argc, argv), std::move(run), std::cout, std::cerr);
}
