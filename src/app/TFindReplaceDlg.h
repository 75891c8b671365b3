#pragma once
#include <wx/fdrepdlg.h>

// A modeless find or replace dialog that owns its search data and lets the
// window read and set the texts it shows. Match case, whole word and the
// search direction are not offered: every search runs forward and ignores
// case.
class TFindReplaceDlg : public wxFindReplaceDialog {
public:
    TFindReplaceDlg(wxWindow* parent, const wxString& title, bool replace);

    // The search text as it stands in the dialog.
    wxString FindText() const;
    void SetFindText(const wxString& text);
    // The replacement text (empty for the find dialog).
    wxString ReplaceText() const;
    void SetReplaceText(const wxString& text);

private:
    wxFindReplaceData data_;
};
