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
    : wxDialog(parent, wxID_ANY, caption, wxDefaultPosition, wxDefaultSize, style)
{
}

bool TElementDialog::ConfirmOK()
{
    TDialogResult r = Result();
    if (!r.Accepted()) {
        wxMessageBox(Wx(r.warning), kDialogWarningCaption, wxOK | wxICON_WARNING, this);
        return false;
    }
    SetReturnCode(wxID_OK);
    // Ends the modal loop; a dialog that is not shown modally just hides.
    EndDialog(wxID_OK);
    return true;
}

void TElementDialog::FinishLayout(wxSizer* content, const char* okName, const char* cancelName)
{
    okButton_ = new wxButton(this, wxID_OK, kDialogOkCaption);
    okButton_->SetName(okName);
    okButton_->SetDefault();
    cancelButton_ = new wxButton(this, wxID_CANCEL, kDialogCancelCaption);
    cancelButton_->SetName(cancelName);
    SetAffirmativeId(wxID_OK);
    SetEscapeId(wxID_CANCEL);
    // OK checks the fields first; Cancel and Escape close through the
    // dialog's own handling of wxID_CANCEL.
    okButton_->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { ConfirmOK(); });

    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    buttons->AddStretchSpacer();
    buttons->Add(okButton_, 0, wxRIGHT, 6);
    buttons->Add(cancelButton_, 0);

    auto* top = new wxBoxSizer(wxVERTICAL);
    top->Add(content, 1, wxEXPAND | wxALL, 8);
    top->Add(buttons, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 8);
    SetSizerAndFit(top);
}

wxTextCtrl* TElementDialog::MakeEdit(wxWindow* parent, const TControlText& text, int width)
{
    auto* edit = new wxTextCtrl(parent, wxID_ANY, Wx(text.initial ? text.initial : ""), wxDefaultPosition,
                                wxSize(width, -1));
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
    if (path.empty() && !dlg.GetFilename().empty())
        path = wxFileName(dlg.GetDirectory(), dlg.GetFilename()).GetFullPath();
    return Utf8(path);
}
