#pragma once
// A stand-in for the editor in tests: the text, a colour flag per byte, the
// selection, the key states and the preferences, with results of the markup
// commands applied in the order the window applies them.
#include <cstddef>
#include <string>
#include <vector>

#include "editing/core/EditResult.h"
#include "editing/core/TagRuns.h"

struct TEditModel {
    std::string text;
    std::vector<char> coloured; // one flag per byte: drawn in the syntax colour
    std::size_t selStart = 0;
    std::size_t selLength = 0;
    TKeyState keys;
    TTagCase tagCase = TTagCase::Lower;
    bool keepSelected = true;
    bool fullCellTag = false;
    bool colorize = false;
    int localPasses = 0;

    explicit TEditModel(std::string initial = std::string()) : text(std::move(initial)), coloured(text.size(), 0) {}

    void Select(std::size_t start, std::size_t length)
    {
        selStart = start;
        selLength = length;
    }

    std::string Selected() const { return text.substr(selStart, selLength); }

    TEditContext Context() const
    {
        TEditContext ctx;
        ctx.selStart = selStart;
        ctx.selText = Selected();
        ctx.tagCase = tagCase;
        ctx.keepSelected = keepSelected;
        ctx.fullCellTag = fullCellTag;
        ctx.colorize = colorize;
        ctx.keys = keys;
        return ctx;
    }

    void Paint(std::size_t start, std::size_t length)
    {
        for (std::size_t i = start; i < start + length && i < coloured.size(); ++i) coloured[i] = 1;
    }

    void Paint(const TTagRuns& runs)
    {
        for (const TTagRun& run : runs.runs) Paint(run.start, run.length);
    }

    // Inserted text is never coloured, as in the editor.
    void Replace(std::size_t start, std::size_t length, const std::string& piece)
    {
        text.replace(start, length, piece);
        coloured.erase(coloured.begin() + start, coloured.begin() + start + length);
        coloured.insert(coloured.begin() + start, piece.size(), 0);
    }

    void Apply(const TEditResult& r)
    {
        if (!r.changes) return;
        std::size_t pos = r.replaceStart;
        std::size_t length = r.replaceLength;
        for (const std::string& piece : r.pieces) {
            Replace(pos, length, piece);
            pos += piece.size();
            length = 0;
            if (r.recolorNearCaret) {
                ++localPasses;
                Paint(FindTagRunsNearCaret(text, pos));
            }
        }
        keys = r.keys;
        if (r.paint.length) Paint(r.paint.start, r.paint.length);
        Select(r.selStart, r.selLength);
    }

    // The bytes drawn in the syntax colour, as a string of the same length:
    // coloured bytes as they are, the others as '.'.
    std::string ColouredMask() const
    {
        std::string mask(text.size(), '.');
        for (std::size_t i = 0; i < text.size(); ++i)
            if (coloured[i]) mask[i] = text[i];
        return mask;
    }
};
