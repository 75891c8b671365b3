#pragma once
#include <cstddef>
#include <string>
#include <vector>

#include "editing/core/KeyState.h"
#include "editing/core/MarkupCase.h"
#include "editing/core/TagRuns.h"

// What a markup command needs to know when it runs: the editor's selection,
// the preferences it reads and the key states. Read them afresh for every
// command; nothing here is kept between commands.
struct TEditContext {
    // Selection start P (byte offset); the selection length is selText.size().
    std::size_t selStart = 0;
    // The selected text; empty when nothing is selected (the caret is at selStart).
    std::string selText;
    TTagCase tagCase = TTagCase::Lower; // "case"
    bool keepSelected = true;           // "keepselected"
    bool fullCellTag = false;           // "fullcelltag"
    bool colorize = false;              // "colorize": syntax colouring on
    TKeyState keys;
    // The document's line break: the line breaks of fixed snippets take it,
    // so that a file with LF line breaks keeps them.
    std::string lineBreak = "\r\n";
};

// What a markup command does to the editor. The window applies it in this
// order, as one undo step:
//
//   if (!r.changes) return;
//   select [replaceStart, replaceStart + replaceLength);
//   for each piece: replace the selection with it (the caret ends after it);
//                   if (r.recolorNearCaret) run the local colouring pass;
//   key states = r.keys;
//   if (r.paint.length) paint r.paint in the syntax colour;
//   select [selStart, selStart + selLength).
//
// The local colouring pass leaves the caret where it was and the selection
// empty, so each further piece goes in right after the one before.
struct TEditResult {
    // False: the command leaves text, selection and key states as they are.
    bool changes = false;
    // The range replaced: the selection when the command ran.
    std::size_t replaceStart = 0;
    std::size_t replaceLength = 0;
    // The texts put in, one after the other; most commands have one.
    std::vector<std::string> pieces;
    // Run the local colouring pass after each piece (only ever true while
    // colouring is on).
    bool recolorNearCaret = false;
    // Painted in the syntax colour once the text is in; length 0: nothing.
    TTagRun paint{0, 0};
    // The selection at the end; length 0 leaves the caret at selStart.
    std::size_t selStart = 0;
    std::size_t selLength = 0;
    // The key states after the command.
    TKeyState keys;

    // Everything the command puts in: the pieces joined.
    std::string Text() const;
};

// The result of replacing the selection with `text` (or inserting it at the
// caret): the caret ends after it, the key states stay, nothing is coloured.
TEditResult ReplaceSelectionResult(const TEditContext& ctx, std::string text);
