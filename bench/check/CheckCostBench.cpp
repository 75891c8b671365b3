// What checking as you type costs on a generated page: the HTML check, the
// dictionary's loading, the spelling of the page, and a check after one key
// typed into a text run, each timed on this thread (the checking thread's
// work), medians of a few runs. With --memory STEP the program does only that
// step and prints the peak resident size it reached (VmHWM), so that each
// step's memory is seen alone.
//
//   quillet_check_cost_bench [--size MB] [--rounds N] [--memory markup|dictionary|spelling]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "DocGen.h"
#include "check/CheckFolders.h"
#include "check/MarkupCheck.h"
#include "check/Speller.h"
#include "check/TCheckWorker.h"

namespace {

double PeakMiB()
{
    std::ifstream in("/proc/self/status");
    std::string line;
    while (std::getline(in, line))
        if (line.compare(0, 6, "VmHWM:") == 0) return std::atof(line.c_str() + 6) / 1024.0;
    return 0;
}

double MedianMs(int rounds, const std::function<void()>& step)
{
    std::vector<double> ms;
    for (int i = 0; i < rounds; ++i) {
        const auto t0 = std::chrono::steady_clock::now();
        step();
        ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
    }
    std::sort(ms.begin(), ms.end());
    return ms[ms.size() / 2];
}

// Where a key typed into the middle of the page lands: after the first
// letter that follows a ">" past the middle, which is text a reader sees.
std::size_t TextPlace(const std::string& page)
{
    for (std::size_t i = page.find('>', page.size() / 2); i != std::string::npos; i = page.find('>', i + 1))
        if (i + 2 < page.size() && std::isalpha(static_cast<unsigned char>(page[i + 1]))) return i + 2;
    return page.size() / 2;
}

} // namespace

int main(int argc, char** argv)
{
    double mb = 1;
    int rounds = 5;
    std::string memory;
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--size") && i + 1 < argc) mb = std::atof(argv[++i]);
        else if (!std::strcmp(argv[i], "--rounds") && i + 1 < argc) rounds = std::max(1, std::atoi(argv[++i]));
        else if (!std::strcmp(argv[i], "--memory") && i + 1 < argc) memory = argv[++i];
        else {
            std::fprintf(stderr, "usage: quillet_check_cost_bench [--size MB] [--rounds N] [--memory markup|dictionary|spelling]\n");
            return 2;
        }
    }
    const std::string page = GenerateHtmlDocument(static_cast<std::size_t>(mb * 1024 * 1024));
    const TDictionaryFiles dictionary = FindDictionary(DictionaryFolders(), "en-US");
    if (!memory.empty()) {
        const double base = PeakMiB();
        std::size_t found = 0;
        if (memory == "markup") {
            found = CheckMarkup(page).size();
        } else if (memory == "dictionary" || memory == "spelling") {
            TSpeller speller(dictionary);
            if (!speller.ok()) return std::fprintf(stderr, "no en_US dictionary\n"), 1;
            if (memory == "spelling") found = speller.CheckPage(page).size();
        } else {
            return std::fprintf(stderr, "unknown step %s\n", memory.c_str()), 2;
        }
        std::printf("%s: peak %.1f MiB (%.1f before the step), %zu problems\n", memory.c_str(), PeakMiB(), base, found);
        return 0;
    }

    std::printf("page %zu bytes, %d rounds, medians\n", page.size(), rounds);
    std::size_t problems = 0;
    std::printf("HTML check (tidy)        %8.1f ms", MedianMs(rounds, [&] { problems = CheckMarkup(page).size(); }));
    std::printf("  %zu problems\n", problems);
    std::shared_ptr<TSpeller> speller;
    std::printf("dictionary loaded        %8.1f ms\n",
                MedianMs(rounds, [&] { speller = std::make_shared<TSpeller>(dictionary); }));
    if (!speller->ok()) return std::fprintf(stderr, "no en_US dictionary\n"), 1;
    std::vector<std::shared_ptr<TSpeller>> fresh;
    for (int i = 0; i < rounds; ++i) fresh.push_back(std::make_shared<TSpeller>(dictionary));
    std::printf("spelling, a new speller  %8.1f ms", MedianMs(rounds, [&] {
                    problems = fresh.back()->CheckPage(page).size();
                    fresh.pop_back();
                }));
    std::printf("  %zu misspelt\n", problems);
    speller->CheckPage(page);
    std::printf("spelling again           %8.1f ms", MedianMs(rounds, [&] { problems = speller->CheckPage(page).size(); }));
    std::printf("  %zu misspelt\n", problems);

    // One key typed into a text run, then the check the window runs after it.
    TCheckJob job;
    job.text = std::make_shared<std::string>(page);
    job.dictionary = dictionary;
    TCheckOutcome last = TCheckWorker::Check(job, speller);
    const std::size_t at = TextPlace(page);
    TCheckJob typed = job;
    typed.text = std::make_shared<std::string>(page);
    typed.text->insert(at, 1, 'x');
    typed.generation = 1;
    std::printf("check after one key      %8.1f ms", MedianMs(rounds, [&] {
                    problems = TCheckWorker::Check(typed, speller).problems.size();
                }));
    std::printf("  %zu problems (%zu before the key)\n", problems, last.problems.size());
    // The same with the last check's problems kept: a key in text only moves them.
    TMarkupMemory kept;
    TCheckWorker::Check(job, [&] { return speller; }, {}, &kept);
    std::vector<TCheckJob> keys;
    for (int i = 0; i < rounds; ++i) {
        keys.push_back(job);
        keys.back().text = std::make_shared<std::string>(page);
        keys.back().text->insert(at, static_cast<std::size_t>(i + 1), 'x');
    }
    std::size_t next = 0;
    std::printf("same, problems moved     %8.1f ms", MedianMs(rounds, [&] {
                    problems = TCheckWorker::Check(keys[next++], [&] { return speller; }, {}, &kept).problems.size();
                }));
    std::printf("  %zu problems\n", problems);
    return 0;
}
