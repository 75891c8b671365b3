// What the live preview costs, through the real main window and the real web
// engine (run it under Xvfb):
// - from the last key to the updated pane (the engine's load event, then the
//   typed text checked in the page's document), for 10 KB, 100 KB and 1 MB;
// - typing in bursts (20 keys 30 ms apart, then a pause of 400 ms, in which
//   the pane updates) with the pane hidden and shown: the time each key
//   takes on the window thread, and the longest the window thread is held
//   during a pause (the update's own share of it).
//   quillet_live_preview_bench [--latency-sizes KB,KB,...] [--burst-sizes KB,...] [--seconds S] [--rounds N]
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include <wx/filename.h>
#include <wx/init.h>
#include <wx/webview.h>

#include "DocGen.h"
#include "EditorBenchSupport.h"
#include "app/SettingsStore.h"
#include "app/TfrmMain.h"
#include "platform/Paths.h"
#include "platform/Shell.h"

namespace {

std::vector<double> ParseSizes(const char* s)
{
    std::vector<double> out;
    std::stringstream in(s);
    for (std::string item; std::getline(in, item, ',');) out.push_back(std::atof(item.c_str()));
    return out;
}

struct TWindow {
    TfrmMain* frame = nullptr;
    wxWebView* web = nullptr;
    int loads = 0;
};

void PumpFor(double ms, double* longestPump = nullptr)
{
    const auto start = TBenchClock::now();
    while (Ms(start) < ms) {
        const auto t = TBenchClock::now();
        BenchPump();
        if (longestPump) *longestPump = std::max(*longestPump, Ms(t));
        wxMilliSleep(1);
    }
}

bool WaitForLoads(TWindow& w, int count, double timeoutMs)
{
    const auto start = TBenchClock::now();
    while (w.loads < count) {
        if (Ms(start) > timeoutMs) return false;
        BenchPump();
        wxMilliSleep(1);
    }
    return true;
}

// `w` stays where it is: the engine's load handler counts into it.
void Open(TWindow& w, const std::string& doc, const std::string& root, bool shown, long limit)
{
    {
        TSettingsStore s;
        s.Write(QuilletSettings::kUserLivePreview, shown);
        s.Write(QuilletSettings::kUserLivePreviewLimit, limit);
    }
    w.frame = new TfrmMain({doc}, root);
    w.frame->SetSize(1200, 800);
    BenchPump();
    w.web = wxDynamicCast(wxWindow::FindWindowByName("webLivePreview", w.frame), wxWebView);
    if (w.web) {
        // The document's pages (not the engine's first blank page, nor the
        // empty one the pane shows before the file is read).
        w.web->Bind(wxEVT_WEBVIEW_LOADED, [&w](wxWebViewEvent& e) {
            if (e.GetURL().StartsWith("file:")) ++w.loads;
            e.Skip();
        });
        // The document's first page, even above the size limit.
        w.frame->RunCommand(cmdViewLivePreviewUpdate);
        WaitForLoads(w, 1, 60000);
        PumpFor(1000);
    }
}

void Close(TWindow& w)
{
    w.frame->Body()->ClearModifiedFlag(); // no question on closing
    w.frame->Destroy();
    BenchPump();
}

// A place in the text near the middle where typed letters are page text.
long TextPlace(TBody* body)
{
    const std::string text = body->TextUtf8();
    std::size_t at = text.find("<p>", text.size() / 2);
    if (at == std::string::npos) at = text.find("<P>", text.size() / 2);
    if (at == std::string::npos) at = text.find("<p>");
    return at == std::string::npos ? 0 : static_cast<long>(at + 3);
}

std::string Js(wxWebView* web, const std::string& script)
{
    wxString out;
    return web->RunScript(wxString::FromUTF8(script), &out) ? out.utf8_string() : "";
}

struct TLatency {
    double medianMs = 0, minMs = 0, maxMs = 0;
    int rounds = 0, checked = 0;
};

TLatency LastKeyToPane(const std::string& doc, const std::string& root, int rounds)
{
    TWindow w;
    Open(w, doc, root, true, 0);
    TLatency r;
    if (!w.web) {
        Close(w);
        return r;
    }
    TBody* body = w.frame->Body();
    body->SetFocus();
    body->SetSelStart(TextPlace(body));
    std::vector<double> times;
    for (int i = 0; i < rounds; ++i) {
        const std::string token = "Qz" + std::to_string(1000 + i);
        const int before = w.loads;
        for (std::size_t k = 0; k + 1 < token.size(); ++k) BenchTypeKey(body, token[k]);
        const auto t = TBenchClock::now();
        BenchTypeKey(body, token.back());
        if (!WaitForLoads(w, before + 1, 60000)) break;
        times.push_back(Ms(t));
        // The page holds the token (asked again while the engine is still busy drawing).
        for (int tries = 0; tries < 20; ++tries) {
            if (Js(w.web, "String(document.body.textContent.indexOf('" + token + "') >= 0)") == "true") {
                ++r.checked;
                break;
            }
            PumpFor(100);
        }
        PumpFor(300);
    }
    Close(w);
    r.rounds = static_cast<int>(times.size());
    if (times.empty()) return r;
    std::sort(times.begin(), times.end());
    r.medianMs = times[times.size() / 2];
    r.minMs = times.front();
    r.maxMs = times.back();
    return r;
}

struct TBursts {
    double meanMs = 0, p99Ms = 0, maxMs = 0, stallMs = 0;
    int keys = 0, loads = 0, bursts = 0;
};

TBursts TypeBursts(const std::string& doc, const std::string& root, bool shown, long limit, double seconds)
{
    TWindow w;
    Open(w, doc, root, shown, limit);
    TBody* body = w.frame->Body();
    body->SetFocus();
    body->SetSelStart(TextPlace(body));
    const int loadsBefore = w.loads;
    std::vector<double> times;
    TBursts r;
    const auto start = TBenchClock::now();
    for (int b = 0; Ms(start) < seconds * 1000; ++b) {
        for (int k = 0; k < 20; ++k) {
            const auto t = TBenchClock::now();
            BenchTypeKey(body, 'a' + (b + k) % 26);
            times.push_back(Ms(t));
            PumpFor(30);
        }
        PumpFor(400, &r.stallMs);
        ++r.bursts;
    }
    r.loads = w.loads - loadsBefore;
    Close(w);
    r.keys = static_cast<int>(times.size());
    for (double t : times) r.meanMs += t;
    r.meanMs /= std::max(1, r.keys);
    std::sort(times.begin(), times.end());
    r.maxMs = times.empty() ? 0 : times.back();
    r.p99Ms = times.empty() ? 0 : times[times.size() * 99 / 100];
    return r;
}

std::string WriteDocument(const std::string& root, double kb)
{
    const std::string path = root + "/doc" + std::to_string(static_cast<long>(kb)) + ".html";
    const std::string text = GenerateHtmlDocument(static_cast<std::size_t>(kb * 1024));
    FILE* f = std::fopen(path.c_str(), "wb");
    std::fwrite(text.data(), 1, text.size(), f);
    std::fclose(f);
    return path;
}

} // namespace

wxIMPLEMENT_APP_NO_MAIN(TBenchApp);

int main(int argc, char** argv)
{
    std::vector<double> latencySizes{10, 100, 1024}, burstSizes{1024, 10240};
    double seconds = 6;
    int rounds = 7;
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--latency-sizes") && i + 1 < argc)
            latencySizes = ParseSizes(argv[++i]);
        else if (!std::strcmp(argv[i], "--burst-sizes") && i + 1 < argc)
            burstSizes = ParseSizes(argv[++i]);
        else if (!std::strcmp(argv[i], "--seconds") && i + 1 < argc)
            seconds = std::atof(argv[++i]);
        else if (!std::strcmp(argv[i], "--rounds") && i + 1 < argc)
            rounds = std::atoi(argv[++i]);
    }
    const std::string root = BenchStartWindows("quillet_live_preview_bench", "lpbench", argv[0]);
    if (root.empty()) return 1;
    {
        TSettingsStore s;
        s.Write(QuilletSettings::kUserColorize, true);
        s.Write(QuilletSettings::kUserWelcome, false);
        s.Write(QuilletSettings::kUserRecovery, false);
    }
    int failures = 0;
    std::printf("last key -> updated pane (includes the %d ms pause), %d rounds, colouring on\n", 150, rounds);
    std::printf("%-10s %8s %8s %8s %8s\n", "page", "median", "min", "max", "checked");
    for (double kb : latencySizes) {
        const TLatency r = LastKeyToPane(WriteDocument(root, kb), root, rounds);
        std::printf("%-10s %7.1fms %7.1fms %7.1fms %5d/%d\n", (std::to_string(static_cast<long>(kb)) + " KB").c_str(),
                    r.medianMs, r.minMs, r.maxMs, r.checked, r.rounds);
        if (r.rounds != rounds || r.checked != r.rounds) ++failures;
    }
    std::printf("\ntyping in bursts for %g s (20 keys 30 ms apart, 400 ms pause), colouring on\n", seconds);
    std::printf("%-10s %-22s %6s %9s %9s %9s %7s %11s\n", "page", "pane", "keys", "mean ms", "p99 ms", "max ms",
                "loads", "stall ms");
    for (double kb : burstSizes) {
        const std::string doc = WriteDocument(root, kb);
        struct TRun {
            const char* name;
            bool shown;
            long limit;
        };
        const TRun runs[] = {
            {"hidden", false, 4194304}, {"shown (default limit)", true, 4194304}, {"shown, no limit", true, 0}};
        // Each way twice, taking turns, so that the spread between rounds shows.
        for (int round = 0; round < 2; ++round) {
            for (const TRun& run : runs) {
                if (kb * 1024 <= 4194304 && run.limit == 0) continue; // the same as the default limit
                const TBursts r = TypeBursts(doc, root, run.shown, run.limit, seconds);
                std::printf("%-10s %-22s %6d %9.3f %9.3f %9.2f %7d %11.1f\n",
                            (std::to_string(static_cast<long>(kb)) + " KB").c_str(), run.name, r.keys, r.meanMs,
                            r.p99Ms, r.maxMs, r.loads, r.stallMs);
            }
        }
    }
    wxEntryCleanup();
    wxFileName::Rmdir(root, wxPATH_RMDIR_RECURSIVE);
    return failures ? 1 : 0;
}
