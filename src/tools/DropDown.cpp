/*
 * Shows a drop-down menu, or passes it to a replacement handler when one is set. Both overloads
 * ask the handler first.
 */
#include "tools/DropDown.h"

#include <wx/menu.h>
#include <wx/window.h>

#include "app/TFramePart.h"

namespace {
std::function<void(wxMenu&)>& Handler()
{
    // Created on first use and shared by the setter and both overloads. An empty function means
    // that the real menu is shown.
    static std::function<void(wxMenu&)> h;
    return h;
}
} // namespace

void SetDropDownHandler(std::function<void(wxMenu& menu)> handler) { Handler() = std::move(handler); }

void DropDownMenu(wxWindow* button, wxWindow& owner, wxMenu& menu)
{
    if (Handler()) {
        Handler()(menu);
        return;
    }
    if (button && button->IsShownOnScreen())
        button->PopupMenu(&menu, 0, button->GetSize().y);
    else
        owner.PopupMenu(&menu);
}

void DropDownMenu(TMainFrame& frame, int toolId, wxMenu& menu)
{
    if (Handler()) {
        Handler()(menu);
        return;
    }
    frame.ShowToolMenu(toolId, menu);
}
