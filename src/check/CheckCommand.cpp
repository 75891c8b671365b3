#include "check/CheckCommand.h"

#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <ostream>
#include <sstream>

#include "app/core/DocumentText.h"
#include "check/CheckFolders.h"
#include "check/MarkupCheck.h"
#include "check/Speller.h"
#include "check/SpellWords.h"

namespace fs = std::filesystem;

namespace {

const char* const kUsage = "usage: quillet --check [--spell] PATH...\n"
                           "Checks the HTML files named and those under the folders named (*.htm*).\n";

bool IsPageName(const fs::path& p)
{
    std::string ext = p.extension().u8string();
    std::transform(ext.begin(), ext.end(), ext.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return ext.compare(0, 4, ".htm") == 0;
}

bool ReadFile(const fs::path& p, std::string& bytes)
{
    std::ifstream in(p, std::ios::binary);
    if (!in) return false;
    std::ostringstream s;
    s << in.rdbuf();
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
        std::string lang = PageLanguage(page.text);
        if (lang.empty()) lang = run_.language;
        const TDictionaryFiles files = FindDictionary(run_.dictionaryFolders, lang);
        if (!files.found()) return {};
        std::unique_ptr<TSpeller>& speller = spellers_[files.name];
        if (!speller) {
            speller = std::make_unique<TSpeller>(files);
            for (const std::string& w : ReadWordList(run_.wordListPath)) speller->Add(w);
        }
        return speller->CheckPage(page.text);
    }

private:
    const TCheckRun& run_;
    std::map<std::string, std::unique_ptr<TSpeller>> spellers_;
};

} // namespace

std::string ProblemLine(const std::string& path, const TProblem& p)
{
    std::string message = p.message;
    std::replace(message.begin(), message.end(), '\n', ' ');
    return path + ":" + std::to_string(p.line) + ":" + std::to_string(p.column) + ": " + ProblemLevelName(p.level) +
           ": " + message;
}

std::vector<TPageChecker> CommandLineCheckers(const TCheckRun& run)
{
    std::vector<TPageChecker> checkers;
    checkers.push_back({"markup", [](const TCheckedPage& page) { return CheckMarkup(page.text); }});
    if (run.spell) {
        auto spelling = std::make_shared<TRunSpelling>(run);
        checkers.push_back({"spelling", [spelling](const TCheckedPage& page) { return spelling->Check(page); }});
    }
    return checkers;
}

bool IsCheckCommand(int argc, const char* const* argv) { return argc >= 2 && std::string(argv[1]) == "--check"; }

int RunCheckCommand(const std::vector<std::string>& args, TCheckRun run, std::ostream& out, std::ostream& err)
{
    std::vector<std::string> paths;
    bool options = true;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (i == 0 && a == "--check") continue;
        if (options && a == "--") {
            options = false;
        } else if (options && a == "--spell") {
            run.spell = true;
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

    // The files: those named, and the pages under the folders named, each
    // folder's in name order.
    std::vector<std::string> files;
    for (const std::string& path : paths) {
        std::error_code ec;
        const fs::path p = fs::u8path(path);
        if (fs::is_directory(p, ec)) {
            std::vector<std::string> found;
            for (fs::recursive_directory_iterator it(p, fs::directory_options::skip_permission_denied, ec), end;
                 !ec && it != end; it.increment(ec)) {
                std::error_code fe;
                if (it->is_regular_file(fe) && IsPageName(it->path())) found.push_back(it->path().u8string());
            }
            std::sort(found.begin(), found.end());
            files.insert(files.end(), found.begin(), found.end());
        } else if (fs::exists(p, ec)) {
            files.push_back(path);
        } else {
            err << "quillet: " << path << ": no such file or folder\n";
            return 2;
        }
    }

    int code = 0;
    for (const std::string& f : files) {
        std::string bytes;
        if (!ReadFile(fs::u8path(f), bytes)) {
            err << "quillet: " << f << ": cannot be read\n";
            code = 1;
            continue;
        }
        run.pages.push_back({f, DecodeDocument(std::move(bytes)).text});
    }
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
    run.language = lang && *lang && std::string(lang) != "C" && std::string(lang) != "POSIX"
                       ? std::string(lang).substr(0, std::string(lang).find('.'))
                       : "en-US";
    ConnectCheckOutput();
    return RunCheckCommand(CheckCommandArguments(argc, argv), std::move(run), std::cout, std::cerr);
}
