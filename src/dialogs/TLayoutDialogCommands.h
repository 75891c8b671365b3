#pragma once
#include "editing/ColoringRole.h"
#include "app/TFramePart.h"

// The commands whose dialogs lay out fonts, rules, tables and framesets.
class TLayoutDialogCommands : public TFramePart {
public:
    TLayoutDialogCommands(TMainFrame& frame, TColoringRole& coloring);

private:
    TColoringRole& coloring_;

    TBody& Body() { return frame_.Editor(); }

    void FormatFontClick();
    void HorizontalLine1Click();
    void insertTableClick();
    void insertFrameClick();
};

// Shows the frameset dialog and, when it is confirmed, inserts the frameset
// at the caret (one undo step, no colouring pass). True when something was
// inserted.
bool InsertFramesetFromDialog(TMainFrame& frame);
