#pragma once
#include "app/TFramePart.h"
#include "editing/ColoringRole.h"

// Syntax colouring of the editor: the whole text, the text near the caret,
// a range painted at once, every byte back in the window-text colour, and
// View > Colorize, which turns it on and off. The parts that colour take it
// as their TColoringRole.
class TSyntaxColoring : public TFramePart, public TColoringRole {
public:
    explicit TSyntaxColoring(TMainFrame& frame);

    void ColorizeAll() override;
    void RecolorNearCaret() override;
    void ResetColors() override;
    void PaintRange(long start, long length) override;

private:
    TBody& Body() { return frame_.Editor(); }
    void ViewColorizeClick();
};
