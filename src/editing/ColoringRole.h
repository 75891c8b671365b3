#pragma once

// Syntax colouring as the parts see it (editing/TSyntaxColoring keeps it).
class TColoringRole {
public:
    virtual ~TColoringRole() = default;

    // The whole text, and the text near the caret.
    virtual void ColorizeAll() = 0;
    virtual void RecolorNearCaret() = 0;
    // Every byte back in the window-text colour.
    virtual void ResetColors() = 0;
    // Paints [start, start + length) in the syntax colour and leaves the
    // caret at start with nothing selected; no undo step, no modified flag.
    virtual void PaintRange(long start, long length) = 0;
};
