#pragma once
// What the editor benchmarks share: an application object that starts
// nothing, the clock, running the pending events, and keys as the window
// system delivers them to the editor.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <wx/app.h>
#include <wx/event.h>
#include <wx/filename.h>
#include <wx/init.h>
#include <wx/msgdlg.h>
#include <wx/testing.h>

#include "DocGen.h"
#include "app/SettingsStore.h"
#include "app/TBody.h"
#include "platform/Paths.h"
#include "platform/Shell.h"

class TBenchApp : public wxApp {
public:
    bool OnInit() override { return true; }
};

using TBenchClock = std::chrono::steady_clock;

// Answers every message box and question of a command: Yes, else OK.
class TAnswerAll : public wxModalDialogHook {
protected:
    int Enter(wxDialog* dialog) override
    {
        if (wxDynamicCast(dialog, wxMessageDialog)) return (dialog->GetWindowStyle() & wxYES_NO) ? wxID_YES : wxID_OK;
        return wxID_CANCEL;
    }
    void Exit(wxDialog*) override {}
};

inline double Ms(TBenchClock::time_point since)
{
    return std::chrono::duration<double, std::milli>(TBenchClock::now() - since).count();
}

inline void BenchPump()
{
    wxTheApp->ProcessPendingEvents();
    while (wxTheApp->Pending()) wxTheApp->Dispatch();
    wxYield();
}

// Key down, character, key up, then the pending events (colouring near the
// caret, the modification events).
inline void BenchTypeKey(TBody* body, int code)
{
    wxKeyEvent down(wxEVT_KEY_DOWN);
    down.m_keyCode = code >= 'a' && code <= 'z' ? code - 32 : code;
    down.m_uniChar = code;
    down.SetEventObject(body);
    body->ProcessWindowEvent(down);
    wxKeyEvent ch(wxEVT_CHAR);
    ch.m_keyCode = code;
    ch.m_uniChar = code;
    ch.SetEventObject(body);
    body->ProcessWindowEvent(ch);
    wxKeyEvent up(wxEVT_KEY_UP);
    up.m_keyCode = down.m_keyCode;
    up.SetEventObject(body);
    body->ProcessWindowEvent(up);
    BenchPump();
}

// A folder of the run's own (under the system's temporary folder, named
// after `tag`) for the settings, the recovery copies and the files beside the
// program, then the window system and a shell that opens nothing. Returns
// the folder; empty when there is no display (said on stderr as `program`).
inline std::string BenchStartWindows(const char* program, const char* tag, char* argv0)
{
    std::string root = (wxFileName::GetTempDir() + "/quillet-" + tag + "-XXXXXX").utf8_string();
    if (!mkdtemp(root.data())) return "";
    setenv("XDG_CONFIG_HOME", (root + "/config").c_str(), 1);
    setenv("XDG_STATE_HOME", (root + "/state").c_str(), 1);
    static int wxArgc = 1;
    static char* wxArgv[] = {argv0, nullptr};
    if (!wxEntryStart(wxArgc, wxArgv)) {
        std::fprintf(stderr, "%s: no display\n", program);
        return "";
    }
    wxTheApp->CallOnInit();
    SetProgramDataFolder(root);
    SetShellOpenHandler([](const std::string&) { return 42L; });
    TSettingsStore s;
    s.Write(QuilletSettings::kUserColorize, true);
    s.Write(QuilletSettings::kUserWelcome, false);
    return root;
}

// Writes a generated document of `sizeMb` to `path`; returns its text.
inline std::string BenchWriteDocument(const std::string& path, double sizeMb)
{
    std::string text = GenerateHtmlDocument(static_cast<std::size_t>(sizeMb * 1024 * 1024));
    FILE* f = std::fopen(path.c_str(), "wb");
    if (f) {
        std::fwrite(text.data(), 1, text.size(), f);
        std::fclose(f);
    }
    return text;
}

// What a run of keys took: their count, the mean, the 99th percentile and
// the slowest, in ms.
struct TKeyTimes {
    int keys = 0;
    double meanMs = 0, p99Ms = 0, maxMs = 0;
};

inline TKeyTimes SummarizeKeyTimes(std::vector<double> times)
{
    TKeyTimes r;
    r.keys = static_cast<int>(times.size());
    for (double t : times) r.meanMs += t;
    r.meanMs /= std::max(1, r.keys);
    std::sort(times.begin(), times.end());
    r.maxMs = times.empty() ? 0 : times.back();
    r.p99Ms = times.empty() ? 0 : times[times.size() * 99 / 100];
    return r;
}
