#include "app/Desktop.h"

#include <windows.h>

#include <wx/event.h>

// Windows gives a key's code without Shift already (the virtual key).
int DigitKeyOf(const wxKeyEvent& event)
{
    const int key = event.GetKeyCode();
    if (key >= '0' && key <= '9') return key - '0';
    if (key >= WXK_NUMPAD0 && key <= WXK_NUMPAD9) return key - WXK_NUMPAD0;
    return -1;
}

// Windows draws the letter of a tab's caption itself.
void ShowPageLetter(wxNotebook&, size_t, const wxString&) {}

// The Windows program's screen-reader view is that of the native controls;
// the drawn ones stay as they are there.
void SetAccessibleRole(wxWindow&, TAccessibleRole, const wxString&) {}

void SetAccessibleDescription(wxWindow&, const wxString&) {}

void ExposeToolBar(wxAuiToolBar&, const wxString&, std::function<void(int)>) {}

void UseOwnTreeButtons(wxTreeCtrl&) {}

int CaretBlinkPeriodMs()
{
    const UINT ms = ::GetCaretBlinkTime();
    return ms == INFINITE ? 0 : static_cast<int>(ms);
}

wxLayoutDirection DesktopLayoutDirection() { return wxLayout_Default; }

void LeaveBackgroundToTheme(wxWindow&) {}

// A Windows window is created at its size.
void SizeBeforeFirstShow(wxTopLevelWindow&) {}
