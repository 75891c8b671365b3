#pragma once
#include <wx/splitter.h>

// A splitter that redraws its sash only when the area to redraw touches it.
// On GTK every redraw of a child (the editor's blinking caret, twice a
// second) reaches its parents too, and the plain splitter drew its sash
// through the theme each time: a quarter of what the window did while idle.
class TSplitter : public wxSplitterWindow {
public:
    TSplitter(wxWindow* parent, long style);

private:
    wxRect SashRect() const;
    // A paint that draws nothing (TSplitter_*.cpp): Windows repeats a paint
    // that no paint DC answered; GTK needs nothing.
    void AnswerPaint();
};
