#pragma once
#include "app/TFramePart.h"

// Syntax colouring of the editor: the whole text, the text near the caret,
// a range painted at once, every byte back in the window-text colour, and
// View > Colorize, which turns it on and off. The window creates it itself
// and answers the TMainFrame colouring calls through it.
class TSyntaxColoring : public TFramePart {
public:
    explicit TSyntaxColoring(TMainFrame& frame);

    void ColorizeAll();
    void RecolorNearCaret();
    void ResetColors();
    // Paints [start, start + length) in the syntax colour and leaves the
    // caret at start with nothing selected; no undo step, no modified flag.
    void PaintRange(long start, long length);

private:
    TBody& Body() { return frame_.Editor(); }
    void ViewColorizeClick();
};
