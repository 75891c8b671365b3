#pragma once
#include "editing/MarkupRole.h"
#include "app/TFramePart.h"

class wxKeyEvent;

// The Format menu's tag commands with their closing-tag shortcuts, the fixed
// snippets and the special characters of the Insert and Special menus, and
// the editor's key events that set the Shift states they read.
class TTagCommands : public TFramePart {
public:
    TTagCommands(TMainFrame& frame, TMarkupRole& markup);

private:
    TMarkupRole& markup_;

    TBody& Body() { return frame_.Editor(); }

    void BindFormatCommands();
    void BindSnippetCommands();
    void bodyKeyDown(wxKeyEvent& event);
    void bodyKeyUp(wxKeyEvent& event);
};
