// The side view on a large folder, through the real main window (run it
// under Xvfb): a document is opened from a folder of many files, and the
// event loop runs from the start. Reports when the loop first ran (the
// window could take a key), the longest time it did not run after that, and
// when the file list held every file; the loop then runs 2 s more, so that
// laying out and painting the full list count among the stalls. Keys typed
// by xdotool from the editor's first paint on are looked for in the editor.
// Then the folder is shown again later, twice: as opening a file there does
// (the tree's branch closed first, so the tree reads the folder again), and
// as a click in the tree on it does; for each the longest time without the
// loop from then on and when the list held every file again.
//   quillet_side_bench [--files N]
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>

#include <unistd.h>

#include <wx/evtloop.h>
#include <wx/dirctrl.h>
#include <wx/utils.h>

#include "EditorBenchSupport.h"
#include "app/TfrmMain.h"
#include "platform/FileNames.h"
#include "platform/WindowSystem.h"
#include "app/TBody.h"
#include "sideview/TFileList.h"
#include "sideview/TSideView.h"

wxIMPLEMENT_APP_NO_MAIN(TBenchApp);

int main(int argc, char** argv)
{
    long files = 100000;
    for (int i = 1; i < argc; ++i)
        if (!std::strcmp(argv[i], "--files") && i + 1 < argc) files = std::atol(argv[++i]);
    PrepareWindowSystem();
    const std::string root = BenchStartWindows("quillet_side_bench", "sbench", argv[0]);
    if (root.empty()) return 1;
    const std::string folder = root + "/site";
    wxFileName::Mkdir(folder);
    char name[64];
    for (long i = 0; i < files; ++i) {
        std::snprintf(name, sizeof name, "/page%06ld.html", i);
        if (FILE* f = std::fopen((folder + name).c_str(), "wb")) {
            std::fputs("<p>a page</p>\n", f);
            std::fclose(f);
        }
    }
    sync();
    wxFileName::Mkdir(root + "/small");
    if (FILE* f = std::fopen((root + "/small/one.html").c_str(), "wb")) std::fclose(f);
    sync();
    wxGUIEventLoop loop;
    wxEventLoopActivator active(&loop);
    TfrmMain* frame = nullptr;
    // Runs the loop until the list shows `shown` in full and 2 s more (or
    // 120 s in all); the longest time between two turns and when the list was
    // full, both from `t0`. `turn` runs at each turn.
    auto run = [&](TBenchClock::time_point t0, double& longest, double& complete, const auto& turn,
                   const std::string& shown, long count) {
        double last = -1;
        longest = 0;
        complete = -1;
        while (Ms(t0) < 120000) {
            const double now = Ms(t0);
            if (last >= 0) longest = std::max(longest, now - last);
            last = now;
            turn(now);
            TFileList* list = frame && frame->SideView() ? frame->SideView()->FileBox() : nullptr;
            if (complete < 0 && list && list->Folder() == shown && !list->Reading() && list->GetItemCount() == count)
                complete = now;
            if (complete >= 0 && now - complete > 2000) break;
            if (loop.Pending())
                loop.Dispatch();
            else if (!wxTheApp->ProcessIdle())
                usleep(1000);
        }
    };
    const std::string typed = "typed while the list fills";
    auto t0 = TBenchClock::now();
    frame = new TfrmMain({folder + "/page000000.html"}, root);
    double firstRun = -1, longest = 0, complete = -1, painted = -1, typing = -1;
    // The editor's first paint: the window is on the screen.
    frame->Body()->Bind(wxEVT_PAINT, [&](wxPaintEvent& e) {
        e.Skip();
        if (painted < 0) painted = Ms(t0);
    });
    run(t0, longest, complete, [&](double now) {
        if (firstRun < 0) firstRun = now;
        if (painted < 0 || typing >= 0) return;
        // The keys go to the window from its first paint on, 20 ms apart.
        typing = now;
        wxExecute("xdotool type --delay 20 \"" + typed + "\"", wxEXEC_ASYNC);
    }, folder, files);
    std::printf("%ld files: the event loop first ran after %.0f ms; longest time without it after that %.0f ms; "
                "list complete after %.0f ms\n",
                files, firstRun, longest, complete);
    const std::string text = frame->Body()->TextUtf8();
    const bool keysArrived = text.compare(0, typed.size(), typed) == 0;
    std::printf("window painted after %.0f ms; keys typed from then on: %s\n", painted,
                keysArrived ? "all arrived, in order" : ("NOT all arrived: " + text.substr(0, 60)).c_str());
    TSideView* side = frame->SideView();
    struct Later {
        const char* what;
        std::function<void()> away, back;
    } later[] = {
        {"opening a file there again",
         [&] {
             side->DirBox()->CollapsePath(WxPath(folder));
             side->SetSideFolder(root + "/small");
         },
         [&] { side->SetSideFolder(folder); }},
        {"a click on it in the tree", [&] { side->DirBox()->SelectPath(WxPath(root + "/small")); },
         [&] { side->DirBox()->SelectPath(WxPath(folder)); }},
    };
    bool ok = complete >= 0 && keysArrived;
    for (const Later& l : later) {
        l.away();
        double unused = 0, gone = 0;
        run(TBenchClock::now(), unused, gone, [](double) {}, root + "/small", 1);
        const auto t1 = TBenchClock::now();
        l.back();
        const double call = Ms(t1);
        run(t1, longest, complete, [](double) {}, folder, files);
        longest = std::max(longest, call);
        std::printf("shown later, by %s: longest time without the loop %.0f ms (the call itself %.0f ms); list "
                    "complete after %.0f ms\n",
                    l.what, longest, call, complete);
        ok = ok && complete >= 0;
    }
    frame->Destroy();
    BenchPump();
    wxEntryCleanup();
    wxFileName::Rmdir(root, wxPATH_RMDIR_RECURSIVE);
    return ok ? 0 : 1;
}
