#pragma once
#include <string>

#include "editing/MarkupRole.h"
#include "app/TFramePart.h"

class wxCommandEvent;
class wxContextMenuEvent;
class wxMouseEvent;

// The colour tools: the colour bar on the standard tool bar (a click inserts
// a palette colour, a right click opens the finder), Tools > Color Finder
// (F7) and the editor popup's item, and a right click on a six-character
// colour value in the text, which opens the finder on it.
class TColorTools : public TFramePart {
public:
    TColorTools(TMainFrame& frame, TMarkupRole& markup);

    // A click on the colour bar's cell `index`.
    void ColorGridClick(int index);
    // Tools > Color Finder, the popup's item and a right click on the bar.
    void ColorFinder1Click();
    // A right click in the editor on `selected`, six characters before a
    // double quote: the finder opens on that code, or a warning says it is none.
    void OpenFinderOn(const std::string& selected);

private:
    TMarkupRole& markup_;

    // Shows the finder; with `code`, it starts from that code.
    void ShowFinder(const std::string* code);
    // Inserts `code` with the "#" rule, as the finder's Insert does.
    void InsertCode(const std::string& code);
    void bodyMouseDown(wxMouseEvent& event);
    // Keeps the popup menu shut for the right click that opened the finder.
    void bodyContextMenu(wxContextMenuEvent& event);

    bool finderClick_ = false; // the last right press in the text opened the finder
};
