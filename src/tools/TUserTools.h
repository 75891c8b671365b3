#pragma once
#include "app/TFramePart.h"

class wxMenuEvent;

// The three user-defined tools of the Tools menu (F10, F11, F12): stored
// command lines, started as they stand. Their items take the tools' names and
// are enabled only while a command line is stored, as the Tools menu opens.
class TUserTools : public TFramePart {
public:
    explicit TUserTools(TMainFrame& frame);

    // Sets the three items' captions and enabled states from the settings.
    void Tools1Click();
    // The action of tool i (1 to 3).
    void RunUserTool(int i);

private:
    void MenuOpened(wxMenuEvent& event);
};
