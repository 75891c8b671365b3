#pragma once
#include "editing/ColoringRole.h"
#include "app/TFramePart.h"

// The commands that build one element, most through a dialog: anchor,
// e-mail link, image, style sheet, the meta commands and the script block.
class TDialogCommands : public TFramePart {
public:
    TDialogCommands(TMainFrame& frame, TColoringRole& coloring);

private:
    TColoringRole& coloring_;

    TBody& Body() { return frame_.Editor(); }

    void InsertHlinkClick(); // Insert > Anchor
    void InsertElinkClick(); // Insert > E-Mail Link
    void InsertImageClick(); // Insert > Image
    void InsertStyleClick(); // Insert > Style Sheet
    void N36Click();         // Special > Meta Command > Keywords
    void N38Click();         // Special > Meta Command > Generator
    void N40Click();         // Special > Meta Command > Refresh
    void Script1Click();     // Special > Script
};
