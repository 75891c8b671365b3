#include "app/TDialogBase.h"

#include <wx/button.h>
#include <wx/msgdlg.h>
#include <wx/sizer.h>

#include "app/WxText.h"

namespace {
constexpr const char* kOkCaption = "OK";
constexpr const char* kCancelCaption = "Cancel";
} // namespace

TDialogBase::TDialogBase(wxWindow* parent, const wxString& caption, long style)
    : wxDialog(parent, wxID_ANY, caption, wxDefaultPosition, wxDefaultSize, style)
{
}

bool TDialogBase::TransferDataFromWindow()
{
    const std::string warning = Warning();
    if (!warning.empty()) {
        wxMessageBox(Wx(warning), kDialogWarningCaption, wxOK | wxICON_WARNING, this);
        return false;
    }
    return wxDialog::TransferDataFromWindow();
}

bool TDialogBase::ConfirmOK()
{
    if (!Validate() || !TransferDataFromWindow()) return false;
    SetReturnCode(wxID_OK);
    // Ends the modal loop; a dialog that is not shown modally just hides.
    EndDialog(wxID_OK);
    return true;
}

wxSizer* TDialogBase::MakeButtonRow(wxWindow* parent, const char* okName, const char* cancelName)
{
    okButton_ = new wxButton(parent, wxID_OK, kOkCaption);
    if (okName) okButton_->SetName(okName);
    okButton_->SetDefault();
    cancelButton_ = new wxButton(parent, wxID_CANCEL, kCancelCaption);
    if (cancelName) cancelButton_->SetName(cancelName);
    SetAffirmativeId(wxID_OK);
    SetEscapeId(wxID_CANCEL);
    // OK checks the fields first; Cancel and Escape close through the
    // dialog's own handling of wxID_CANCEL.
    okButton_->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { ConfirmOK(); });

    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    buttons->AddStretchSpacer();
    buttons->Add(okButton_, 0, wxRIGHT, 6);
    buttons->Add(cancelButton_, 0);
    return buttons;
}

void TDialogBase::FinishLayout(wxSizer* content, const char* okName, const char* cancelName)
{
    wxSizer* buttons = MakeButtonRow(this, okName, cancelName);
    auto* top = new wxBoxSizer(wxVERTICAL);
    top->Add(content, 1, wxEXPAND | wxALL, 8);
    top->Add(buttons, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 8);
    SetSizerAndFit(top);
}
