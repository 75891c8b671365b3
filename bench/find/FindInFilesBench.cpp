// Find in Files against grep -r on the same generated folder: `--pages` pages
// of about `--kb` KB each (GenerateHtmlDocument), searched for a literal
// word and for a regular expression, each way `--runs` times in turn. Both
// sides must report the same number of matching lines, or nothing is
// published. Prints the median wall time of each side and their ratio.
//   quillet_find_bench [--pages 10000] [--kb 10] [--runs 5] [--folder DIR]
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "DocGen.h"
#include "tools/FindInFiles.h"

namespace {

double Seconds(std::chrono::steady_clock::duration d) { return std::chrono::duration<double>(d).count(); }

double Median(std::vector<double> v)
{
    // With an even number of values this picks the upper of the two middle ones: four times give
    // index 2, the third smallest. The vector must not be empty.
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// Matching lines by grep (its count of "file:line:" lines).
long GrepLines(const std::string& args, const std::string& folder)
{
    // The arguments go through the shell, so each pattern has to carry its own quotes. wc prints a
    // number even when grep finds nothing, so no match reads as 0 and -1 is left for a pipe that
    // could not be started or read.
    const std::string cmd = "grep -r -n " + args + " '" + folder + "' | wc -l";
    std::FILE* p = popen(cmd.c_str(), "r");
    if (!p) return -1;
    long n = -1;
    if (std::fscanf(p, "%ld", &n) != 1) n = -1;
    pclose(p);
    return n;
}

long QuilletLines(const TFindOptions& o, const std::string& folder)
{
    // Listing the folder and building the pattern happen inside the timed call, as grep's own
    // start and folder walk do on the other side.
    const std::vector<std::string> files = FilesToSearch(folder, "*");
    const TFilePattern pattern(o);
    std::atomic<bool> cancel{false};
    std::set<std::pair<std::string, int>> lines;
    std::string lastPath;
    int lastLine = 0;
    long count = 0;
    SearchFiles(
        files, pattern,
        [&](TFileMatch&& m) {
            if (m.path == lastPath && m.line == lastLine) return;
            lastPath = m.path;
            lastLine = m.line;
            ++count;
        },
        [](std::size_t) {}, cancel);
    return count;
}

} // namespace

int main(int argc, char** argv)
{
    int pages = 10000, kb = 10, runs = 5;
    std::string folder = (std::filesystem::temp_directory_path() / "quillet-find-bench").string();
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string a = argv[i];
        if (a == "--pages")
            pages = std::atoi(argv[i + 1]);
        else if (a == "--kb")
            kb = std::atoi(argv[i + 1]);
        else if (a == "--runs")
            runs = std::atoi(argv[i + 1]);
        else if (a == "--folder")
            folder = argv[i + 1];
    }
    namespace fs = std::filesystem;
    // The name holds both sizes, such as ".made-10000x10", so asking for other sizes generates the
    // pages anew.
    const std::string stamp = folder + "/.made-" + std::to_string(pages) + "x" + std::to_string(kb);
    if (!fs::exists(stamp)) {
        // This empties the whole folder, so --folder must name a directory kept for the bench
        // alone.
        fs::remove_all(folder);
        for (int i = 0; i < pages; ++i) {
            const fs::path dir = fs::path(folder) / ("d" + std::to_string(i / 500));
            fs::create_directories(dir);
            std::ofstream(dir / ("page" + std::to_string(i) + ".html"), std::ios::binary)
                << GenerateHtmlDocument(static_cast<std::size_t>(kb) * 1024, static_cast<std::uint32_t>(i + 1));
        }
        // Written last, so a generation that was cut short is started over next time. The file is
        // empty and adds no lines to grep's count.
        std::ofstream(stamp) << "";
    }
    struct TCase {
        const char* name;
        std::string grepArgs;
        TFindOptions options;
    };
    // Each row states one search twice, and the two forms must stay equivalent: -i goes with a
    // false first flag, -E with a true last one.
    const TCase cases[] = {
        {"literal, match case", "-F -e 'table'", {"table", true, false, false}},
        {"literal, ignoring case", "-i -F -e 'Table'", {"Table", false, false, false}},
        {"regular expression",
         "-E -e 'href=\"[A-Za-z]+/[A-Za-z]+[0-9]'",
         {"href=\"[A-Za-z]+/[A-Za-z]+[0-9]", true, false, true}},
    };
    std::printf("%d pages of %d KB in %s, %d runs each\n", pages, kb, folder.c_str(), runs);
    int failures = 0;
    for (const TCase& c : cases) {
        std::vector<double> grepTimes, ourTimes;
        long grepCount = -1, ourCount = -1;
        for (int r = 0; r < runs; ++r) {
            auto t0 = std::chrono::steady_clock::now();
            grepCount = GrepLines(c.grepArgs, folder);
            auto t1 = std::chrono::steady_clock::now();
            ourCount = QuilletLines(c.options, folder);
            auto t2 = std::chrono::steady_clock::now();
            grepTimes.push_back(Seconds(t1 - t0));
            ourTimes.push_back(Seconds(t2 - t1));
        }
        // With no runs both counts are still -1 and stop here, which keeps empty vectors from
        // Median.
        if (grepCount != ourCount || grepCount <= 0) {
            std::printf("%-24s DIFFERENT RESULTS: grep %ld lines, Quillet %ld lines\n", c.name, grepCount, ourCount);
            ++failures;
            continue;
        }
        // A ratio below 1 means Quillet was faster: 0.2 s against 0.4 s prints 0.50.
        const double g = Median(grepTimes), q = Median(ourTimes);
        std::printf("%-24s %8ld lines  grep -r %.3f s  Quillet %.3f s  ratio %.2f\n", c.name, grepCount, g, q, q / g);
    }
    return failures ? 1 : 0;
}
