#pragma once
#include "editing/ColoringRole.h"
#include "app/TFramePart.h"

// View > Refresh and the Help menu. The tool bar, status bar, side view and
// tiling items of the View menu change the window's layout and stay the
// window's own.
class TViewCommands : public TFramePart {
public:
    TViewCommands(TMainFrame& frame, TColoringRole& coloring);

private:
    TColoringRole& coloring_;

    void ViewRefreshClick();
    void HelpContentsClick();
    void HelpAboutClick();
};
