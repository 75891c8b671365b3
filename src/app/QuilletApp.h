#pragma once
#include <string>
#include <vector>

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
    // The file names of the command line as the system gave them, read by a
    // main() of the program's own; without it OnInit takes wxWidgets' own.
    static void SetProgramFiles(const std::vector<std::string>& files);
    // The direction new top-level windows are laid out in: the desktop's.
    wxLayoutDirection GetLayoutDirection() const override;
};
