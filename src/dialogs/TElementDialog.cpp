/*
 * Supplies what element dialogs share: edit fields and labels built from a TControlText, and the
 * path chosen in a file dialog as UTF-8 text.
 */
#include "dialogs/TElementDialog.h"

#include <wx/button.h>
#include <wx/filedlg.h>
#include <wx/filename.h>
#include <wx/msgdlg.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "app/WxText.h"

TElementDialog::TElementDialog(wxWindow* parent, const wxString& caption, long style)
    : TDialogBase(parent, caption, style)
{
}

wxTextCtrl* TElementDialog::MakeEdit(wxWindow* parent, const TControlText& text, int width)
{
    // A null `initial` opens the field empty; the -1 leaves the height to the control's default.
    auto* edit =
        new wxTextCtrl(parent, wxID_ANY, Wx(text.initial ? text.initial : ""), wxDefaultPosition, wxSize(width, -1));
    edit->SetName(text.name);
    if (text.hint) edit->SetToolTip(Wx(text.hint));
    return edit;
}

wxStaticText* TElementDialog::MakeLabel(wxWindow* parent, const TControlText& text)
{
    return new wxStaticText(parent, wxID_ANY, Wx(text.label ? text.label : ""));
}

std::string ChosenFilePath(const wxFileDialog& dlg)
{
    wxString path = dlg.GetPath();
    // A full path is used as it is. With no path and no name, the result is an empty string.
    if (path.empty() && !dlg.GetFilename().empty())
        path = wxFileName(dlg.GetDirectory(), dlg.GetFilename()).GetFullPath();
    return Utf8(path);
}
