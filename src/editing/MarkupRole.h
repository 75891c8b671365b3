#pragma once
#include <string>

#include "editing/core/EditResult.h"

// Markup into the editor as the parts see it (editing/TMarkupEditing keeps
// it): what a markup command starts from, and its result applied.
class TMarkupRole {
public:
    virtual ~TMarkupRole() = default;

    // The selection, the preferences and the editor's key states, read
    // afresh.
    virtual TEditContext EditContext() = 0;
    // A markup command's result applied as one undo step, coloured as it asks.
    virtual void ApplyEditResult(const TEditResult& result) = 0;
    // Replaces the selection with `text` in the tag case, then colours near
    // the caret while colouring is on.
    virtual void InsertInTagCase(const std::string& text) = 0;
    // The editor's Shift-held and Shift-Ctrl-held states, read by the tag and
    // custom commands; only the editor's key events and the closing-tag
    // commands change them.
    virtual bool ShiftHeld() const = 0;
    virtual bool ShiftCtrlHeld() const = 0;
    virtual void SetKeyStates(bool shiftHeld, bool shiftCtrlHeld) = 0;
};
