// A document that is one line of many megabytes, through the real main
// window (run it under Xvfb): the time from creating the window on the file
// until it has painted, one more redraw, two seconds of waiting (how much of
// them the window spends redrawing by itself), the status bar's column far
// along the line, and File > Exit.
//   quillet_single_line_bench [--size MB] [--keep FILE]
// The line is a generated HTML document with its line breaks taken out, as
// a minified page; --keep writes it to FILE and leaves it there, so that
// another editor can open the same bytes (bench/editor/single-line).
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include <wx/app.h>
#include <wx/filename.h>
#include <wx/init.h>
#include <wx/utils.h>

#include "DocGen.h"
#include "EditorBenchSupport.h"
#include "app/core/Commands.h"
#include "app/SettingsStore.h"
#include "app/TBody.h"
#include "app/TfrmMain.h"
#include "platform/Paths.h"
#include "platform/Shell.h"

wxIMPLEMENT_APP_NO_MAIN(TBenchApp);

int main(int argc, char** argv)
{
    double sizeMb = 25;
    std::string keep;
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--size") && i + 1 < argc)
            sizeMb = std::atof(argv[++i]);
        else if (!std::strcmp(argv[i], "--keep") && i + 1 < argc)
            keep = argv[++i];
    }
    const std::string root = BenchStartWindows("quillet_single_line_bench", "slbench", argv[0]);
    if (root.empty()) return 1;
    {
        TSettingsStore s;
        s.WriteBool("user", "welcome", false);
    }
    std::string text = GenerateHtmlDocument(static_cast<std::size_t>(sizeMb * 1024 * 1024));
    std::string line;
    line.reserve(text.size());
    for (char c : text)
        if (c != '\r' && c != '\n') line += c;
    const std::string doc = keep.empty() ? root + "/one-line.html" : keep;
    FILE* f = std::fopen(doc.c_str(), "wb");
    if (!f) return 1;
    std::fwrite(line.data(), 1, line.size(), f);
    std::fclose(f);

    auto t0 = TBenchClock::now();
    auto* frame = new TfrmMain({doc}, root);
    BenchPump();
    const double openMs = Ms(t0);
    TBody* body = frame->Body();
    int paints = 0;
    body->Bind(wxEVT_PAINT, [&paints](wxPaintEvent& e) {
        ++paints;
        e.Skip();
    });
    auto tr = TBenchClock::now();
    body->Refresh();
    body->Update();
    BenchPump();
    const double redrawMs = Ms(tr);
    paints = 0;
    auto tw = TBenchClock::now();
    while (Ms(tw) < 2000) {
        BenchPump();
        wxMilliSleep(20);
    }
    const double waitMs = Ms(tw);
    // The status bar's column with the caret far along the line: counted
    // from the line's start the first time, then kept while the caret steps
    // back one character at a time as a held key would move it. (The
    // caret is placed without drawing; drawing the line is the editor's cost.)
    const long end = body->GetLength();
    auto tc = TBenchClock::now();
    const std::size_t endColumn = body->ColumnOf(end);
    const double firstColumnMs = Ms(tc);
    const int steps = 200;
    long pos = end;
    std::size_t column = endColumn;
    auto ts = TBenchClock::now();
    for (int i = 0; i < steps; ++i) {
        pos = body->PositionBefore(pos);
        column = body->ColumnOf(pos);
    }
    const double stepMs = Ms(ts) / steps;
    if (column != endColumn - steps) std::fprintf(stderr, "column %zu, expected %zu\n", column, endColumn - steps);
    auto te = TBenchClock::now();
    frame->RunCommand(cmdFileExit);
    while (!wxTopLevelWindows.IsEmpty()) BenchPump();
    const double exitMs = Ms(te);

    char title[64];
    std::snprintf(title, sizeof title, "one line of %.1f MB", line.size() / 1048576.0);
    std::printf("%-46s %10s\n", title, "ms");
    std::printf("%-46s %10.0f\n", "open until painted", openMs);
    std::printf("%-46s %10.0f\n", "one redraw", redrawMs);
    std::printf("%-46s %10.0f  (%d redraws)\n", "2 s of waiting, as spent", waitMs, paints);
    std::printf("%-46s %10.2f\n", "status column at the line's end", firstColumnMs);
    std::printf("%-46s %10.4f\n", "status column per caret step back", stepMs);
    std::printf("%-46s %10.0f\n", "File > Exit", exitMs);
    wxEntryCleanup();
    wxFileName::Rmdir(root, wxPATH_RMDIR_RECURSIVE);
    return 0;
}
