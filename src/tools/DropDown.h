#pragma once
#include <functional>

class TMainFrame;
class wxMenu;
class wxWindow;

// Drops `menu` down below `button` (at the mouse when there is no button) and
// returns once it has closed; a chosen item sends its menu event meanwhile.
void DropDownMenu(wxWindow* button, wxWindow& owner, wxMenu& menu);
// Drops `menu` down below the tool bar button `toolId` of the main window.
void DropDownMenu(TMainFrame& frame, int toolId, wxMenu& menu);

// Tests replace the drop-down to see the menu without showing it.
void SetDropDownHandler(std::function<void(wxMenu& menu)> handler);
