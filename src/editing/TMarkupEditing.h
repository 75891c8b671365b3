#pragma once
#include <string>

#include "app/TFramePart.h"
#include "editing/ColoringRole.h"
#include "editing/MarkupRole.h"

// The frame's side of the markup commands: what a command starts from (the
// selection, the preferences and the editor's key states), and how its
// result reaches the editor (one undo step, coloured as it asks). Owns the
// Shift-held and Shift-Ctrl-held states. The markup commands take it as
// their TMarkupRole.
class TMarkupEditing : public TFramePart, public TMarkupRole {
public:
    TMarkupEditing(TMainFrame& frame, TColoringRole& coloring);

    bool ShiftHeld() const override { return shiftHeld_; }
    bool ShiftCtrlHeld() const override { return shiftCtrlHeld_; }
    void SetKeyStates(bool shiftHeld, bool shiftCtrlHeld) override
    {
        shiftHeld_ = shiftHeld;
        shiftCtrlHeld_ = shiftCtrlHeld;
    }
    TEditContext EditContext() override;
    void ApplyEditResult(const TEditResult& result) override;
    void InsertInTagCase(const std::string& text) override;

private:
    TBody& Body() { return frame_.Editor(); }

    TColoringRole& coloring_;
    bool shiftHeld_ = false;
    bool shiftCtrlHeld_ = false;
};
