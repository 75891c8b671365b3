#pragma once
#include <string>

#include <wx/msgdlg.h>

// The standard message boxes the commands show: information and warning,
// each with an OK button.
inline void Inform(wxWindow* parent, const std::string& text)
{
    wxMessageBox(wxString::FromUTF8(text), "Information", wxOK | wxICON_INFORMATION, parent);
}

inline void Warn(wxWindow* parent, const std::string& text)
{
    wxMessageBox(wxString::FromUTF8(text), "Warning", wxOK | wxICON_WARNING, parent);
}
