// The side view on a large folder, through the real main window (run it
// under Xvfb): a document is opened from a folder of many files, and the
// event loop runs from the start. Reports when the loop first ran (the
// window could take a key), the longest time it did not run after that, and
// when the file list held every file; the loop then runs 2 s more, so that
// laying out and painting the full list count among the stalls.
//   quillet_side_bench [--files N]
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include <unistd.h>

#include <wx/evtloop.h>

#include "EditorBenchSupport.h"
#include "app/TfrmMain.h"
#include "platform/WindowSystem.h"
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
    wxGUIEventLoop loop;
    wxEventLoopActivator active(&loop);
    const auto t0 = TBenchClock::now();
    auto* frame = new TfrmMain({folder + "/page000000.html"}, root);
    double firstRun = -1, longest = 0, complete = -1, last = 0;
    TFileList* list = nullptr;
    while (Ms(t0) < 120000) {
        const double now = Ms(t0);
        if (firstRun < 0)
            firstRun = now;
        else
            longest = std::max(longest, now - last);
        last = now;
        if (!list && frame->SideView()) list = frame->SideView()->FileBox();
        if (complete < 0 && list && list->GetItemCount() == files) complete = now;
        if (complete >= 0 && now - complete > 2000) break;
        if (loop.Pending())
            loop.Dispatch();
        else if (!wxTheApp->ProcessIdle())
            usleep(1000);
    }
    std::printf("%ld files: the event loop first ran after %.0f ms; longest time without it after that %.0f ms; "
                "list complete after %.0f ms\n",
                files, firstRun, longest, complete);
    frame->Destroy();
    BenchPump();
    wxEntryCleanup();
    wxFileName::Rmdir(root, wxPATH_RMDIR_RECURSIVE);
    return complete >= 0 ? 0 : 1;
}
