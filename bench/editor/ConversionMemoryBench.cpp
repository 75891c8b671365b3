// What each whole-text command keeps in memory, through the real main window
// (run it under Xvfb): the resident size the command adds, whether Undo and
// Redo give back the exact texts, and what is still held once its undo step
// can no longer be used (Undo, then a typed key, which drops the Redo); the
// command, its Undo and its Redo are timed, each with the events it leaves;
// "MB kept" is what the window keeps for the step (the editor's history then
// holds only a mark).
//   quillet_conversion_bench [--size MB]
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <string_view>

#include "EditorBenchSupport.h"
#include "app/TfrmMain.h"
#include "app/core/Commands.h"
#include "platform/WindowSystem.h"

namespace {

double ResidentMb()
{
    FILE* f = std::fopen("/proc/self/status", "r");
    if (!f) return 0;
    char line[256];
    long kb = 0;
    while (std::fgets(line, sizeof line, f))
        if (!std::strncmp(line, "VmRSS:", 6)) kb = std::atol(line + 6);
    std::fclose(f);
    return kb / 1024.0;
}

std::size_t TextHash(TBody* body) { return std::hash<std::string_view>()(body->TextView()); }


} // namespace

wxIMPLEMENT_APP_NO_MAIN(TBenchApp);

int main(int argc, char** argv)
{
    double sizeMb = 50;
    for (int i = 1; i < argc; ++i)
        if (!std::strcmp(argv[i], "--size") && i + 1 < argc) sizeMb = std::atof(argv[++i]);
    PrepareWindowSystem();
    const std::string root = BenchStartWindows("quillet_conversion_bench", "cbench", argv[0]);
    if (root.empty()) return 1;
    const std::string doc = root + "/doc.html";
    BenchWriteDocument(doc, sizeMb);
    TAnswerAll answers;
    answers.Register();
    auto* frame = new TfrmMain({doc}, root);
    BenchPump();
    TBody* body = frame->Body();
    std::printf("%.0f MB document, %.1f MB resident after opening\n", sizeMb, ResidentMb());
    std::printf("%-28s %8s %10s %8s %8s %6s %8s %6s %14s\n", "command", "ms", "MB held", "MB kept", "undo ms", "undo",
                "redo ms", "redo", "MB held after");
    const struct {
        int id;
        const char* name;
    } cmds[] = {
        {cmdConvertSpecialToHtml, "special characters to HTML"},
        {cmdConvertHtmlToSpecial, "HTML to special characters"},
        {cmdConvertUpperCase, "all tags to upper case"},
        {cmdConvertLowerCase, "all tags to lower case"},
        {cmdToolsRemoveAllTags, "remove all tags"},
    };
    bool allExact = true;
    for (const auto& c : cmds) {
        const std::size_t before = TextHash(body);
        const double base = ResidentMb();
        const auto t = TBenchClock::now();
        frame->RunCommand(c.id);
        BenchPump();
        const double ms = Ms(t);
        const double held = ResidentMb() - base;
        // What the window itself keeps for the step's Undo and Redo.
        const double kept = body->KeptStepBytes() / (1024.0 * 1024.0);
        const std::size_t after = TextHash(body);
        const auto tu = TBenchClock::now();
        body->Undo();
        BenchPump();
        const double undoMs = Ms(tu);
        const bool undoExact = TextHash(body) == before;
        const auto tr = TBenchClock::now();
        body->Redo();
        BenchPump();
        const double redoMs = Ms(tr);
        const bool redoExact = TextHash(body) == after;
        // Undo, then a key: the conversion's step can be neither undone
        // nor redone any more.
        body->Undo();
        BenchPump();
        body->SetSelStart(0);
        BenchTypeKey(body, 'q');
        const double left = ResidentMb() - base;
        allExact = allExact && undoExact && redoExact;
        std::printf("%-28s %8.1f %10.1f %8.1f %8.1f %6s %8.1f %6s %14.1f\n", c.name, ms, held, kept, undoMs,
                    undoExact ? "exact" : "WRONG", redoMs, redoExact ? "exact" : "WRONG", left);
    }
    answers.Unregister();
    body->ClearModifiedFlag();
    frame->Destroy();
    BenchPump();
    wxEntryCleanup();
    wxFileName::Rmdir(root, wxPATH_RMDIR_RECURSIVE);
    return allExact ? 0 : 1;
}
