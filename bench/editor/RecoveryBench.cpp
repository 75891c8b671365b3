// What the recovery copy costs while typing, through the real main window
// (run it under Xvfb): keys typed into a large document for longer than the
// copy's longest delay, with the copy on and off, and the time the window
// thread spends copying the text out.
//   quillet_recovery_bench [--size MB] [--seconds S]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include <wx/filename.h>
#include <wx/init.h>

#include "DocGen.h"
#include "EditorBenchSupport.h"
#include "app/core/RecoveryCopy.h"
#include "app/SettingsStore.h"
#include "app/TfrmMain.h"
#include "platform/Paths.h"
#include "platform/RecoveryStore.h"
#include "platform/Shell.h"

namespace {

struct TTyping : TKeyTimes {
    std::size_t copies = 0; // recovery copies on disk afterwards
};

TTyping Type(const std::string& doc, const std::string& root, bool recovery, double seconds)
{
    {
        TSettingsStore s;
        s.Write(QuilletSettings::kUserRecovery, recovery);
    }
    auto* frame = new TfrmMain({doc}, root);
    BenchPump();
    TBody* body = frame->Body();
    body->SetFocus();
    body->SetSelStart(body->GetLength() / 2);
    std::vector<double> times;
    const auto start = TBenchClock::now();
    for (int i = 0; Ms(start) < seconds * 1000; ++i) {
        const auto t = TBenchClock::now();
        BenchTypeKey(body, i % 10 == 9 ? '<' : 'a' + i % 26);
        times.push_back(Ms(t));
    }
    TTyping r;
    static_cast<TKeyTimes&>(r) = SummarizeKeyTimes(std::move(times));
    // Let the worker finish what it is writing before counting.
    for (int i = 0; i < 50; ++i) {
        BenchPump();
        wxMilliSleep(10);
    }
    r.copies = ListRecoveryCopies(RecoveryFolder()).size();
    body->ClearModifiedFlag(); // no question on closing
    frame->Destroy();
    BenchPump();
    return r;
}

} // namespace

wxIMPLEMENT_APP_NO_MAIN(TBenchApp);

int main(int argc, char** argv)
{
    double sizeMb = 10, seconds = 12;
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--size") && i + 1 < argc)
            sizeMb = std::atof(argv[++i]);
        else if (!std::strcmp(argv[i], "--seconds") && i + 1 < argc)
            seconds = std::atof(argv[++i]);
    }
    const std::string root = BenchStartWindows("quillet_recovery_bench", "rbench", argv[0]);
    if (root.empty()) return 1;
    const std::string doc = root + "/doc.html";
    const std::string text = BenchWriteDocument(doc, sizeMb);

    // What the window thread does when the copy is due: one copy of the text.
    TRecoveryCopy meta;
    meta.path = doc;
    double copyMs = 1e9;
    for (int i = 0; i < 5; ++i) {
        const auto t = TBenchClock::now();
        std::string bytes = BeginRecoveryCopy(meta, text);
        copyMs = std::min(copyMs, Ms(t));
    }

    std::printf("%g MB document, typing for %g s (colouring on)\n", sizeMb, seconds);
    std::printf("%-34s %8s %8s %8s %8s %7s\n", "recovery copy", "keys", "mean ms", "p99 ms", "max ms", "copies");
    for (bool on : {false, true, false, true}) {
        const TTyping r = Type(doc, root, on, seconds);
        std::printf("%-34s %8d %8.3f %8.3f %8.2f %7zu\n", on ? "on" : "off", r.keys, r.meanMs, r.p99Ms, r.maxMs,
                    r.copies);
    }
    std::printf("%-34s %8.2f ms\n", "taking the copy (window thread)", copyMs);
    wxEntryCleanup();
    wxFileName::Rmdir(root, wxPATH_RMDIR_RECURSIVE);
    return 0;
}
