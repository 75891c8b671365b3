// What the writing help costs, through the real main window (run it under
// Xvfb): a large document opened with colouring on, then keys typed in its
// middle (tags, attributes, an entity and end tags, so that the lists open
// and "</" closes) and a burst of keys at its start, in three set-ups side
// by side in one run: tag colouring with the writing help on, the same with
// completion and closing tags off, and full colouring with the writing help
// on. Rounds rotate the order; the figures are medians.
//   quillet_writing_bench [--size MB] [--rounds N]
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include <wx/filename.h>
#include <wx/init.h>
#include <wx/stc/stc.h>

#include "DocGen.h"
#include "EditorBenchSupport.h"
#include "app/SettingsStore.h"
#include "app/TfrmMain.h"
#include "platform/Paths.h"
#include "platform/Shell.h"

namespace {

struct TSetup {
    const char* name;
    bool completion;
    bool fullColor;
};

struct TResult {
    double openMs = 0, jumpMs = 0, plainKeyMs = 0, midKeyMs = 0, burstKeyMs = 0;
    long midGrowth = 0; // bytes the markup typing added (more than typed: "</" closed)
    int midKeys = 0;
    int listsShown = 0; // keys after which a completion list had opened
    bool lexer = false; // the HTML lexer coloured the window
};

// Typed in the middle: an element list after "<p", an attribute list after
// " c", an entity list after "&", and end tags after "</".
const char kMiddleText[] = "<p class=\"x\">Caf&eacute; <b>bold</b> text</";

TResult Run(const std::string& doc, const std::string& root, const TSetup& setup)
{
    {
        TSettingsStore s;
        s.Write(QuilletSettings::kUserCompletion, setup.completion);
        s.Write(QuilletSettings::kUserCloseTags, setup.completion);
        s.Write(QuilletSettings::kUserFullColor, setup.fullColor);
    }
    TResult r;
    const auto t0 = TBenchClock::now();
    auto* frame = new TfrmMain({doc}, root);
    BenchPump();
    r.openMs = Ms(t0);
    TBody* body = frame->Body();
    r.lexer = body->GetLexer() == wxSTC_LEX_HTML;
    body->SetFocus();

    // Plain words in the text of a paragraph in the middle: every key is
    // looked at (is it a tag? an entity?) and the matching tag is sought,
    // but no list opens.
    const long middle = body->GetLength() / 2;
    const std::string near = body->GetTextRange(middle, middle + 20000).utf8_string();
    std::size_t inText = 0;
    while (inText + 1 < near.size() && !(near[inText] == '>' && near[inText + 1] >= 'a' && near[inText + 1] <= 'z'))
        ++inText;
    // The caret to the middle, shown: full colouring styles everything above
    // it once here (the lexer works from the top); tag colouring did it all
    // at open.
    const auto tj = TBenchClock::now();
    body->SetSelStart(middle + static_cast<long>(inText) + 1);
    body->EnsureCaretVisible();
    BenchPump();
    body->Update();
    r.jumpMs = Ms(tj);
    const int plain = 200;
    const auto tp = TBenchClock::now();
    for (int i = 0; i < plain; ++i) BenchTypeKey(body, i % 6 == 5 ? ' ' : 'a' + i % 26);
    r.plainKeyMs = Ms(tp) / plain;

    // Markup typed there: lists open, "</" closes.
    const long before = body->GetLength();
    const int rounds = 8;
    const auto tm = TBenchClock::now();
    for (int k = 0; k < rounds; ++k)
        for (const char* p = kMiddleText; *p; ++p) {
            const bool wasShown = body->AutoCompActive();
            BenchTypeKey(body, static_cast<unsigned char>(*p));
            if (!wasShown && body->AutoCompActive()) ++r.listsShown;
            ++r.midKeys;
        }
    r.midKeyMs = Ms(tm) / r.midKeys;
    r.midGrowth = body->GetLength() - before;
    if (body->AutoCompActive()) body->AutoCompCancel();

    // A burst of plain keys at the start, as bench/editors types them.
    body->SetSelStart(0);
    const int burst = 200;
    const auto tb = TBenchClock::now();
    for (int i = 0; i < burst; ++i) BenchTypeKey(body, 'a' + i % 26);
    r.burstKeyMs = Ms(tb) / burst;

    body->ClearModifiedFlag(); // no question on closing
    frame->Destroy();
    BenchPump();
    return r;
}

double Median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

} // namespace

wxIMPLEMENT_APP_NO_MAIN(TBenchApp);

int main(int argc, char** argv)
{
    double sizeMb = 50;
    int rounds = 3;
    int only = -1; // one set-up alone (for profiling)
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--only") && i + 1 < argc)
            only = std::atoi(argv[++i]);
        else if (!std::strcmp(argv[i], "--size") && i + 1 < argc)
            sizeMb = std::atof(argv[++i]);
        else if (!std::strcmp(argv[i], "--rounds") && i + 1 < argc)
            rounds = std::atoi(argv[++i]);
    }
    const std::string root = BenchStartWindows("quillet_writing_bench", "wbench", argv[0]);
    if (root.empty()) return 1;
    {
        TSettingsStore s;
        s.Write(QuilletSettings::kUserColorize, true);
        s.Write(QuilletSettings::kUserWelcome, false);
        s.Write(QuilletSettings::kUserRecovery, false); // the same in every set-up, and no disk writes
    }
    const std::string doc = root + "/doc.html";
    BenchWriteDocument(doc, sizeMb);
    const TSetup setups[] = {
        {"tag colouring, writing help on", true, false},
        {"tag colouring, completion off", false, false},
        {"full colouring, writing help on", true, true},
    };
    constexpr int kSetups = 3;
    std::vector<TResult> results[kSetups];
    for (int round = 0; round < rounds; ++round)
        for (int k = 0; k < kSetups; ++k) {
            const int which = (k + round) % kSetups;
            if (only >= 0 && which != only) continue;
            results[which].push_back(Run(doc, root, setups[which]));
        }

    std::printf("%g MB document, colouring on, %d rounds, medians\n", sizeMb, rounds);
    std::printf("%-34s %9s %9s %11s %12s %11s %12s %6s %6s\n", "set-up", "open ms", "jump ms", "text ms/key",
                "markup ms/key", "burst ms/key", "markup added", "lists", "lexer");
    for (int k = 0; k < kSetups; ++k) {
        if (results[k].empty()) continue;
        std::vector<double> open, jump, plain, mid, burst;
        for (const TResult& r : results[k]) {
            open.push_back(r.openMs);
            jump.push_back(r.jumpMs);
            plain.push_back(r.plainKeyMs);
            mid.push_back(r.midKeyMs);
            burst.push_back(r.burstKeyMs);
        }
        const TResult& last = results[k].back();
        std::printf("%-34s %9.1f %9.1f %11.3f %12.3f %11.3f %5ld of %3d %6d %6s\n", setups[k].name, Median(open),
                    Median(jump), Median(plain), Median(mid), Median(burst), last.midGrowth, last.midKeys,
                    last.listsShown, last.lexer ? "yes" : "no");
    }
    wxEntryCleanup();
    wxFileName::Rmdir(root, wxPATH_RMDIR_RECURSIVE);
    return 0;
}
