#pragma once
#include <string>

#include "app/TFramePart.h"

class TSyntaxColoring;

// The frame's side of the markup commands: what a command starts from (the
// selection, the preferences and the editor's key states), and how its
// result reaches the editor (one undo step, coloured as it asks). Owns the
// Shift-held and Shift-Ctrl-held states. The window creates it itself and
// answers the TMainFrame markup calls through it.
class TMarkupEditing : public TFramePart {
public:
    TMarkupEditing(TMainFrame& frame, TSyntaxColoring& coloring);

    // The editor's Shift-held and Shift-Ctrl-held states, read by the tag and
    // custom commands; only the editor's key events and the closing-tag
    // commands change them.
    bool ShiftHeld() const { return shiftHeld_; }
    bool ShiftCtrlHeld() const { return shiftCtrlHeld_; }
    void SetKeyStates(bool shiftHeld, bool shiftCtrlHeld)
    {
        shiftHeld_ = shiftHeld;
        shiftCtrlHeld_ = shiftCtrlHeld;
    }
    // What a markup command starts from, read afresh.
    TEditContext EditContext();
    // Applies a markup command's result to the editor as one undo step.
    void ApplyEditResult(const TEditResult& result);
    // Replaces the selection with `text` in the tag case, then colours the
    // tags near the caret while colouring is on.
    void InsertInTagCase(const std::string& text);

private:
    TBody& Body() { return frame_.Editor(); }

    TSyntaxColoring& coloring_;
    bool shiftHeld_ = false;
    bool shiftCtrlHeld_ = false;
};
