// Syntax colouring of the main window: tags are painted with the editor's
// syntax style, everything else keeps style 0 (the window-text colour).
// Styling is no text change: no undo step, no modified flag.
#include "app/TfrmMain.h"

#include <algorithm>
#include <vector>

#include <wx/menu.h>

#include "app/SettingsStore.h"
#include "app/TBody.h"
#include "editing/TagRuns.h"

void TfrmMain::PaintRange(long start, long length)
{
    body->PaintRange(start, length, TBody::kStyleSyntax);
    body->SetSelStart(start);
    body->SetInsertionStyle(TBody::kStylePlain);
}

void TfrmMain::ColorizeAll()
{
    const bool wasModified = body->IsModifiedFlag();
    body->SetUseHorizontalScrollBar(false);
    body->SetUseVerticalScrollBar(false);
    {
        TLongPass pass(*this, "Colorizing", true);
        const TTagRuns found = FindTagRuns(body->TextView());
        TBody::TBulkChange bulk(*body, true);
        if (!found.runs.empty()) {
            // One styling call for the stretch from the first tag to the end
            // of the last: the bytes between tags keep the style they have
            // (an entity painted on insertion stays painted). Styling tag by
            // tag costs a change notice per tag, several times slower.
            const long from = static_cast<long>(found.runs.front().start);
            const long to = static_cast<long>(found.runs.back().start + found.runs.back().length);
            // Piece by piece, so that the copies of the styles stay small
            // whatever the size of the document.
            constexpr long kPiece = 1 << 20;
            std::vector<char> styles;
            auto run = found.runs.begin();
            // Right after a load or a reset every byte is plain: nothing to
            // read back (reading a piece copies its text and styles).
            const bool plain = body->StylesPlain();
            for (long a = from; a < to; a += kPiece) {
                const long b = std::min(to, a + kPiece);
                styles.assign(static_cast<std::size_t>(b - a), static_cast<char>(TBody::kStylePlain));
                if (!plain) {
                    const wxMemoryBuffer cells = body->GetStyledText(a, b); // text and style bytes in turn
                    const char* cell = static_cast<const char*>(cells.GetData());
                    const std::size_t have = std::min(styles.size(), cells.GetDataLen() / 2);
                    for (std::size_t i = 0; i < have; ++i) styles[i] = cell[2 * i + 1];
                }
                // Runs may cross a piece's end: paint the part inside and
                // keep the run for the next piece.
                while (run != found.runs.end() && static_cast<long>(run->start) < b) {
                    const long rs = std::max(a, static_cast<long>(run->start));
                    const long re = std::min(b, static_cast<long>(run->start + run->length));
                    std::fill(styles.begin() + (rs - a), styles.begin() + (re - a), static_cast<char>(TBody::kStyleSyntax));
                    if (static_cast<long>(run->start + run->length) > b) break;
                    ++run;
                }
                body->PaintStyles(a, styles.data(), styles.size());
                pass.Progress(static_cast<int>(100 * (b - from) / std::max(1L, to - from)));
            }
            pass.Progress(100);
        }
    }
    body->SetInsertionStyle(TBody::kStylePlain);
    body->SetSelStart(0);
    body->SetUseHorizontalScrollBar(true);
    body->SetUseVerticalScrollBar(true);
    body->Refresh();
    if (!wasModified) body->ClearModifiedFlag();
}

void TfrmMain::RecolorNearCaret()
{
    const long caret = body->SelStart();
    // The local pass reads at most 50 lines above and 50 below the caret
    // line; only that stretch is handed to it, so the cost never grows with
    // the document (the gap buffer is not moved for the rest of the text).
    const int caretLine = body->LineOfPos(caret);
    const int lastLine = std::max(0, body->GetLineCount() - 1);
    const int above = static_cast<int>(kRecolorLinesAbove);
    const int firstLine = std::max(0, caretLine - above);
    const int endLine = std::min(lastLine, caretLine + above);
    const long from = body->LineStart(firstLine);
    const long to = std::max(from, static_cast<long>(body->GetLineEndPosition(endLine)));
    const char* bytes = to > from ? body->GetRangePointer(static_cast<int>(from), static_cast<int>(to - from)) : nullptr;
    const std::string_view window(bytes ? bytes : "", bytes ? static_cast<std::size_t>(to - from) : 0);

    const TTagRuns found = FindTagRunsNearCaret(window, static_cast<std::size_t>(caret - from));
    if (!found.runs.empty()) {
        TBody::TBulkChange bulk(*body, true);
        for (const TTagRun& run : found.runs)
            body->PaintRange(from + static_cast<long>(run.start), static_cast<long>(run.length), TBody::kStyleSyntax);
    }
    body->SetInsertionStyle(TBody::kStylePlain);
    body->SetSelStart(caret);
}

void TfrmMain::ResetColors()
{
    // The styles are reset in place; the text itself is not touched.
    const bool wasModified = body->IsModifiedFlag();
    {
        TBody::TBulkChange bulk(*body, true);
        body->ResetStyles();
    }
    body->SetSelStart(0);
    if (!wasModified) body->ClearModifiedFlag();
}

void TfrmMain::ViewColorizeClick()
{
    // The state is the preference; the check mark only shows it.
    const bool on = !Preferences.colorize;
    {
        TSettingsStore s;
        s.Write(QuilletSettings::kUserColorize, on);
    }
    Preferences.colorize = on;
    MenuItem(cmdViewColorize)->Check(on);
    if (on)
        ColorizeAll();
    else
        ResetColors();
}
