#pragma once
#include <wx/app.h>

// The program: sets its title and opens the main window.
class TQuilletApp : public wxApp {
public:
    bool OnInit() override;
};
