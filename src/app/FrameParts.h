#pragma once
#include <memory>
#include <vector>

#include "app/TDocumentCommands.h"

class TEditCommands;
class TFramePart;
class TMainFrame;
class TMarkupEditing;
class TSideView;
class TSyntaxColoring;

// The parts the window itself speaks to besides the list.
struct TWindowParts {
    TDocumentCommands* documents = nullptr;
    TSyntaxColoring* coloring = nullptr;
    TMarkupEditing* markup = nullptr;
    TEditCommands* editing = nullptr;
    TSideView* sideView = nullptr;
};

// Creates every part of the main window into `parts` (the list `window`
// names), in the order they hear the window's events, and hands each the
// roles of the others it needs. A new part is one line here.
TWindowParts MakeFrameParts(TMainFrame& frame, std::vector<std::unique_ptr<TFramePart>>& parts, TDocumentWindow window);
