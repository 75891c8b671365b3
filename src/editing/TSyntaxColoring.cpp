// Syntax colouring of the main window: tags are painted with the editor's
// syntax style, everything else keeps style 0 (the window-text colour).
// Styling is no text change: no undo step, no modified flag.
#include "editing/TSyntaxColoring.h"

#include <algorithm>
#include <vector>

#include <wx/menu.h>

#include "app/core/Preferences.h"
#include "app/SettingsStore.h"
#include "app/TBody.h"
#include "editing/FullColoring.h"
#include "editing/core/TagRuns.h"

TSyntaxColoring::TSyntaxColoring(TMainFrame& frame) : TFramePart(frame)
{
    frame_.BindCommand(cmdViewColorize, [this] { ViewColorizeClick(); });
}

void TSyntaxColoring::PaintRange(long start, long length)
{
    Body().PaintRange(start, length, TBody::kStyleSyntax);
    Body().SetSelStart(start);
    Body().SetInsertionStyle(TBody::kStylePlain);
}

void TSyntaxColoring::ColorizeAll()
{
    if (FullColoringChosen()) {
        StartFullColoring(Body());
        return;
    }
    const bool wasModified = Body().IsModifiedFlag();
    Body().SetUseHorizontalScrollBar(false);
    Body().SetUseVerticalScrollBar(false);
    {
        TLongPass pass(frame_, "Colorizing", true);
        const TTagRuns found = FindTagRuns(Body().TextView());
        TBody::TBulkChange bulk(Body(), true);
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
            const bool plain = Body().StylesPlain();
            for (long a = from; a < to; a += kPiece) {
                const long b = std::min(to, a + kPiece);
                styles.assign(static_cast<std::size_t>(b - a), static_cast<char>(TBody::kStylePlain));
                if (!plain) {
                    const wxMemoryBuffer cells = Body().GetStyledText(a, b); // text and style bytes in turn
                    const char* cell = static_cast<const char*>(cells.GetData());
                    const std::size_t have = std::min(styles.size(), cells.GetDataLen() / 2);
                    for (std::size_t i = 0; i < have; ++i) styles[i] = cell[2 * i + 1];
                }
                // Runs may cross a piece's end: paint the part inside and
                // keep the run for the next piece.
                while (run != found.runs.end() && static_cast<long>(run->start) < b) {
                    const long rs = std::max(a, static_cast<long>(run->start));
                    const long re = std::min(b, static_cast<long>(run->start + run->length));
                    std::fill(styles.begin() + (rs - a), styles.begin() + (re - a),
                              static_cast<char>(TBody::kStyleSyntax));
                    if (static_cast<long>(run->start + run->length) > b) break;
                    ++run;
                }
                Body().PaintStyles(a, styles.data(), styles.size());
                pass.Progress(static_cast<int>(100 * (b - from) / std::max(1L, to - from)));
            }
            pass.Progress(100);
        }
    }
    Body().SetInsertionStyle(TBody::kStylePlain);
    Body().SetSelStart(0);
    Body().SetUseHorizontalScrollBar(true);
    Body().SetUseVerticalScrollBar(true);
    Body().Refresh();
    if (!wasModified) Body().ClearModifiedFlag();
}

void TSyntaxColoring::RecolorNearCaret()
{
    const long caret = Body().SelStart();
    // The local pass reads at most 50 lines above and 50 below the caret
    // line; only that stretch is handed to it, so the cost never grows with
    // the document (the gap buffer is not moved for the rest of the text).
    const int caretLine = Body().LineOfPos(caret);
    const int lastLine = std::max(0, Body().GetLineCount() - 1);
    const int above = static_cast<int>(kRecolorLinesAbove);
    const int firstLine = std::max(0, caretLine - above);
    const int endLine = std::min(lastLine, caretLine + above);
    const long from = Body().LineStart(firstLine);
    const long to = std::max(from, static_cast<long>(Body().GetLineEndPosition(endLine)));
    const char* bytes =
        to > from ? Body().GetRangePointer(static_cast<int>(from), static_cast<int>(to - from)) : nullptr;
    const std::string_view window(bytes ? bytes : "", bytes ? static_cast<std::size_t>(to - from) : 0);

    const TTagRuns found = FindTagRunsNearCaret(window, static_cast<std::size_t>(caret - from));
    if (!found.runs.empty()) {
        TBody::TBulkChange bulk(Body(), true);
        for (const TTagRun& run : found.runs)
            Body().PaintRange(from + static_cast<long>(run.start), static_cast<long>(run.length), TBody::kStyleSyntax);
    }
    Body().SetInsertionStyle(TBody::kStylePlain);
    Body().SetSelStart(caret);
}

void TSyntaxColoring::ResetColors()
{
    // The styles are reset in place; the text itself is not touched.
    const bool wasModified = Body().IsModifiedFlag();
    StopFullColoring(Body());
    {
        TBody::TBulkChange bulk(Body(), true);
        Body().ResetStyles();
    }
    Body().SetSelStart(0);
    if (!wasModified) Body().ClearModifiedFlag();
}

void TSyntaxColoring::ViewColorizeClick()
{
    // The state is the preference; the check mark only shows it.
    const bool on = !frame_.Prefs().colorize;
    {
        TSettingsStore s;
        s.Write(QuilletSettings::kUserColorize, on);
    }
    frame_.Prefs().colorize = on;
    frame_.MenuItem(cmdViewColorize)->Check(on);
    if (on)
        ColorizeAll();
    else
        ResetColors();
}
