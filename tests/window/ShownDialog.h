#pragma once
// Dialogs shown for real in a window test, worked with real keys.
#include <functional>
#include <string>

#include <wx/dialog.h>
#include <wx/uiaction.h>

// Lets the events of simulated keys and moves arrive.
void Settle(int rounds = 20);

// Shows `d` modally for real with the pointer over it, runs `script` once it
// is up, then closes it with Cancel unless the script ended it; a guard ends
// it after ten seconds. Returns what ShowModal returned. Without a window
// manager the keys go to the window under the pointer once an earlier dialog
// has gone. The middle of the top edge stays over a dialog that narrows from
// either side (the font dialog when its custom colour panel closes).
int RunShown(wxDialog& d, const std::function<void(wxUIActionSimulator&)>& script);

// The name of the control that has the focus, "(none)" without one.
std::string FocusName();
// Presses `key` with `modifiers` and lets it arrive.
void Press(wxUIActionSimulator& sim, int key, int modifiers = wxMOD_NONE);
