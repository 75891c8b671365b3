// Times the editor itself, through the real main window (run it under Xvfb):
// opening and colouring a large document, typing in its middle with
// colouring on, and each whole-text command run from its menu.
//   quillet_editor_bench [--size MB] [--memory]
// --memory reports the peak memory of a process that only opens the
// document: the document is written first, then the program runs itself
// again on it, so that generating it does not count.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include <sys/resource.h>

#include <wx/app.h>
#include <wx/filename.h>
#include <wx/init.h>
#include <wx/msgdlg.h>
#include <wx/testing.h>

#include "DocGen.h"
#include "EditorBenchSupport.h"
#include "app/SettingsStore.h"
#include "app/TBody.h"
#include "app/TfrmMain.h"
#include "platform/Paths.h"
#include "platform/Shell.h"
#include "platform/WindowSystem.h"

namespace {

long PeakKilobytes()
{
    rusage ru{};
    getrusage(RUSAGE_SELF, &ru);
    return ru.ru_maxrss;
}


} // namespace

wxIMPLEMENT_APP_NO_MAIN(TBenchApp);

int main(int argc, char** argv)
{
    double sizeMb = 10;
    bool memoryOnly = false;
    std::string given;
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--size") && i + 1 < argc)
            sizeMb = std::atof(argv[++i]);
        else if (!std::strcmp(argv[i], "--memory"))
            memoryOnly = true;
        else if (!std::strcmp(argv[i], "--file") && i + 1 < argc)
            given = argv[++i];
    }
    // A settings folder and data folder of the run's own, colouring on.
    std::string tmpl = (wxFileName::GetTempDir() + "/quillet-ebench-XXXXXX").utf8_string();
    if (!mkdtemp(tmpl.data())) return 1;
    std::string root = tmpl;
    setenv("XDG_CONFIG_HOME", (root + "/config").c_str(), 1);
    PrepareWindowSystem(); // as the program itself does
    int wxArgc = 1;
    char* wxArgv[] = {argv[0], nullptr};
    if (!wxEntryStart(wxArgc, wxArgv)) {
        std::fprintf(stderr, "quillet_editor_bench: no display\n");
        return 1;
    }
    wxTheApp->CallOnInit();
    SetProgramDataFolder(root);
    SetShellOpenHandler([](const std::string&) { return 42L; });
    {
        TSettingsStore s;
        s.WriteBool("user", "colorize", true);
        s.WriteBool("user", "welcome", false);
    }
    std::string doc = given.empty() ? root + "/doc.html" : given;
    if (memoryOnly && given.empty()) {
        std::string text = GenerateHtmlDocument(static_cast<std::size_t>(sizeMb * 1024 * 1024));
        FILE* f = std::fopen(doc.c_str(), "wb");
        std::fwrite(text.data(), 1, text.size(), f);
        std::fclose(f);
        std::string again = std::string(argv[0]) + " --memory --size " + std::to_string(sizeMb) + " --file " + doc;
        int rc = std::system(again.c_str());
        wxEntryCleanup();
        wxFileName::Rmdir(root, wxPATH_RMDIR_RECURSIVE);
        return rc == 0 ? 0 : 1;
    }
    if (given.empty()) {
        std::string text = GenerateHtmlDocument(static_cast<std::size_t>(sizeMb * 1024 * 1024));
        FILE* f = std::fopen(doc.c_str(), "wb");
        std::fwrite(text.data(), 1, text.size(), f);
        std::fclose(f);
    }
    long before = PeakKilobytes();
    TAnswerAll answers;
    answers.Register();

    auto t0 = TBenchClock::now();
    auto* frame = new TfrmMain({doc}, root);
    BenchPump();
    double openMs = Ms(t0);
    TBody* body = frame->Body();
    if (memoryOnly) {
        std::printf("%.0f MB document: peak memory %ld MB (%ld MB before opening)\n", sizeMb, PeakKilobytes() / 1024,
                    before / 1024);
    } else {
        std::printf("%-44s %10s\n", "measure", "ms");
        std::printf("%-44s %10.1f\n", ("open and colour " + std::to_string(int(sizeMb)) + " MB").c_str(), openMs);

        // Typing: 100 characters in the middle, each as the window system
        // delivers a key: key down, character, key up, then the pending
        // events (colouring near the caret, the modification events).
        body->SetFocus();
        body->SetSelStart(body->GetLength() / 2);
        const int keys = 100;
        const long lengthBefore = body->GetLength();
        auto tt = TBenchClock::now();
        for (int i = 0; i < keys; ++i) {
            int code = i % 10 == 9 ? '<' : 'a' + i % 26;
            BenchTypeKey(body, code);
        }
        double typed = Ms(tt);
        if (body->GetLength() - lengthBefore != keys)
            std::printf("warning: %ld of %d characters arrived\n", body->GetLength() - lengthBefore, keys);
        std::printf("%-44s %10.3f\n", "one keystroke (mean of 100, colouring on)", typed / keys);

        struct TCmd {
            int id;
            const char* name;
        } cmds[] = {
            {cmdViewColorize, "colouring off (reset)"},
            {cmdViewColorize, "colouring on (whole text)"},
            {cmdConvertSpecialToHtml, "special characters to HTML"},
            {cmdConvertHtmlToSpecial, "HTML to special characters"},
            {cmdConvertUpperCase, "all tags to upper case"},
            {cmdConvertLowerCase, "all tags to lower case"},
            {cmdToolsRemoveAllTags, "remove all tags"},
        };
        for (const TCmd& c : cmds) {
            if (!frame->IsCommandEnabled(c.id)) {
                std::printf("%-44s %10s\n", c.name, "n/a");
                continue;
            }
            auto tc = TBenchClock::now();
            frame->RunCommand(c.id);
            BenchPump();
            std::printf("%-44s %10.1f\n", c.name, Ms(tc));
        }
        // The line conversions on the whole text selected.
        for (int id : {cmdToolsRemoveEmptySpaces, cmdConvertToUnorderedList}) {
            if (!frame->IsCommandEnabled(id)) continue;
            body->SelectRange(0, body->GetLength());
            auto tc = TBenchClock::now();
            frame->RunCommand(id);
            BenchPump();
            std::printf("%-44s %10.1f\n",
                        id == cmdToolsRemoveEmptySpaces ? "remove empty spaces (all selected)"
                                                        : "lines to unordered list (all selected)",
                        Ms(tc));
        }
    }
    answers.Unregister();
    body->ClearModifiedFlag(); // no question on closing
    frame->Destroy();
    BenchPump();
    wxEntryCleanup();
    wxFileName::Rmdir(root, wxPATH_RMDIR_RECURSIVE);
    return 0;
}
