// What checking as you type costs: the check of a 100 KB page in the text
// core (HTML problems, spelling), and bursts of typing into 1 and 10 MB
// documents through the real main window (run it under Xvfb) with checking
// on and off. A burst is 20 keys as fast as the window takes them, then a
// pause of 700 ms, in which the check starts; its outcome comes back while
// the next bursts are typed.
// Runs alternate, off and on, --pairs times (rounds), so that a change in
// the machine's load falls on both alike; the median of the runs' mean key
// times is given for each, with the load average before and after.
//   quillet_check_bench [--sizes MB,MB] [--bursts N] [--pairs N]
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include <wx/filename.h>
#include <wx/init.h>
#include <wx/utils.h>

#include "DocGen.h"
#include "EditorBenchSupport.h"
#include "app/SettingsStore.h"
#include "app/TfrmMain.h"
#include "check/CheckFolders.h"
#include "app/core/SettingsTable.h"
#include "check/MarkupCheck.h"
#include "check/Speller.h"
#include "platform/Paths.h"
#include "platform/Shell.h"

namespace {

struct TTyping : TKeyTimes {
    std::string status; // the problem count at the end
};

TTyping Type(const std::string& doc, const std::string& root, bool checking, int bursts)
{
    {
        TSettingsStore s;
        s.Write(QuilletSettings::kCheckMarkup, checking);
        s.Write(QuilletSettings::kCheckSpelling, checking);
        s.Write(QuilletSettings::kCheckSizeLimit, 64L * 1024); // KB: every document here is checked
        // The Problems list would make the editor 120 px shorter with checking
        // on, and a shorter editor paints fewer lines a key: the same editor
        // on and off, so that what is compared is the checking.
        s.Write(QuilletSettings::kCheckProblemsList, false);
    }
    auto* frame = new TfrmMain({doc}, root);
    BenchPump();
    TBody* body = frame->Body();
    body->SetFocus();
    body->SetSelStart(body->GetLength() / 2);
    std::vector<double> times;
    for (int b = 0; b < bursts; ++b) {
        for (int i = 0; i < 20; ++i) {
            const auto t = TBenchClock::now();
            BenchTypeKey(body, i % 10 == 9 ? ' ' : 'a' + i % 26);
            times.push_back(Ms(t));
        }
        const auto pause = TBenchClock::now();
        while (Ms(pause) < 700) {
            BenchPump();
            wxMilliSleep(5);
        }
    }
    // The last outcome, so that the count shows a finished check.
    const auto wait = TBenchClock::now();
    while (checking && Ms(wait) < 20000 && frame->StatusText(5).empty()) {
        BenchPump();
        wxMilliSleep(10);
    }
    TTyping r;
    static_cast<TKeyTimes&>(r) = SummarizeKeyTimes(std::move(times));
    r.status = frame->StatusText(5);
    body->ClearModifiedFlag(); // no question on closing
    frame->Destroy();
    BenchPump();
    return r;
}

double MedianMs(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// The one-minute load average, as the report of a run gives it.
std::string LoadAverage()
{
    char line[64] = "?";
    if (FILE* f = std::fopen("/proc/loadavg", "r")) {
        if (!std::fgets(line, sizeof line, f)) line[0] = 0;
        std::fclose(f);
    }
    return std::string(line, std::strcspn(line, " \n"));
}

} // namespace

wxIMPLEMENT_APP_NO_MAIN(TBenchApp);

int main(int argc, char** argv)
{
    std::vector<double> sizes{1, 10};
    int bursts = 15, pairs = 7;
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--sizes") && i + 1 < argc) {
            sizes.clear();
            for (char* p = argv[++i]; *p;) {
                sizes.push_back(std::strtod(p, &p));
                if (*p == ',') ++p;
            }
        } else if (!std::strcmp(argv[i], "--bursts") && i + 1 < argc) {
            bursts = std::atoi(argv[++i]);
        } else if (!std::strcmp(argv[i], "--pairs") && i + 1 < argc) {
            pairs = std::max(1, std::atoi(argv[++i]));
        }
    }
    // The check of a 100 KB page, on this thread.
    const std::string page = GenerateHtmlDocument(100 * 1024);
    TSpeller speller(FindDictionary(DictionaryFolders(), "en-US"));
    std::vector<double> markup, spelling;
    std::size_t problems = 0, misspelt = 0;
    for (int i = 0; i < 7; ++i) {
        auto t = TBenchClock::now();
        problems = CheckMarkup(page).size();
        markup.push_back(Ms(t));
        t = TBenchClock::now();
        misspelt = speller.CheckPage(page).size();
        spelling.push_back(Ms(t));
    }
    std::printf("check of a %zu byte page (median of 7)\n", page.size());
    std::printf("  HTML problems (tidy)   %8.2f ms  %zu problems\n", MedianMs(markup), problems);
    std::printf("  spelling (%s)       %8.2f ms  %zu words%s\n", speller.name().c_str(), MedianMs(spelling), misspelt,
                speller.ok() ? "" : " (no dictionary)");

    const std::string root = BenchStartWindows("quillet_check_bench", "cbench", argv[0]);
    if (root.empty()) return 1;
    {
        TSettingsStore s;
        s.Write(QuilletSettings::kUserRecovery, false);
        // The completion list that opens as a word is typed costs a few ms a
        // key at 1 MB, on and off alike, and would drown what checking adds.
        s.Write(QuilletSettings::kUserCompletion, false);
    }
    std::printf("typing bursts: %d x 20 keys, 700 ms pauses (colouring on, completion off, Problems list hidden)\n", bursts);
    std::printf("%-8s %-9s %6s %8s %8s %8s  %s\n", "size", "checking", "keys", "mean ms", "p99 ms", "max ms",
                "count shown");
    for (double mb : sizes) {
        const std::string doc = root + "/doc.html";
        BenchWriteDocument(doc, mb);
        std::vector<double> means[2];
        const std::string loadBefore = LoadAverage();
        for (int k = 0; k < pairs; ++k)
            for (bool on : {false, true}) {
                const TTyping r = Type(doc, root, on, bursts);
                means[on].push_back(r.meanMs);
                std::printf("%-8s %-9s %6d %8.3f %8.3f %8.2f  %s\n",
                            wxString::Format("%g MB", mb).utf8_string().c_str(), on ? "on" : "off", r.keys, r.meanMs,
                            r.p99Ms, r.maxMs, r.status.c_str());
            }
        const double off = MedianMs(means[0]), on = MedianMs(means[1]);
        std::printf("%-8s median of the mean key times over %d rounds: off %.3f ms, on %.3f ms (%+.1f %%); "
                    "load average %s before, %s after\n",
                    wxString::Format("%g MB", mb).utf8_string().c_str(), pairs, off, on, (on / off - 1) * 100,
                    loadBefore.c_str(), LoadAverage().c_str());
    }
    wxEntryCleanup();
    wxFileName::Rmdir(root, wxPATH_RMDIR_RECURSIVE);
    return 0;
}
