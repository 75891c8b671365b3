#pragma once
#include <wx/app.h>

// The program: sets its title and opens the main window.
class TQuilletApp : public wxApp {
public:
    TQuilletApp();
    bool OnInit() override;
    // The last resort for an exception that escaped an event handler outside
    // the commands (which catch their own): logged, shown, and the program
    // carries on.
    bool OnExceptionInMainLoop() override;
};
