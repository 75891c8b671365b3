#pragma once
#include <wx/fdrepdlg.h>

// A modeless find or replace dialog that owns its search data and lets the
// window read and set the texts it shows. Match case, whole word and the
// search direction are not offered: every search runs forward and ignores
// case.
class TFindReplaceDlg : public wxFindReplaceDialog {
public:
    TFindReplaceDlg(wxWindow* parent, const wxString& title, bool replace);

    // The search text as it stands in the dialog. (Named after the common
    // dialog's fields: the Windows headers make FindText and ReplaceText
    // macros.)
    wxString FindWhat() const;
    void SetFindWhat(const wxString& text);
    // The replacement text (empty for the find dialog).
    wxString ReplaceWith() const;
    void SetReplaceWith(const wxString& text);

    // On Windows the common dialog comes into being when first shown.
    bool Show(bool show = true) override;

private:
    wxFindReplaceData data_;
};
