#pragma once
#include "app/TFramePart.h"

// View > Refresh and the Help menu. The tool bar, status bar, side view and
// tiling items of the View menu change the window's layout and stay the
// window's own.
class TViewCommands : public TFramePart {
public:
    explicit TViewCommands(TMainFrame& frame);

private:
    void ViewRefreshClick();
    void HelpContentsClick();
    void HelpAboutClick();
};
