/*
 * Asks for a line number in a modal dialog that stays open until GoToLine accepts the entry or the
 * user cancels.
 */
#include "app/TfrmGoLine.h"

#include <wx/button.h>
#include <wx/frame.h>
#include <wx/msgdlg.h>
#include <wx/sizer.h>

#include "app/TDialogBase.h"
#include <wx/textctrl.h>

#include "app/core/SearchText.h"
#include "app/WxText.h"

// The dialog checks against its own copy of the text, so the caret offset fits only while the
// editor's text stays unchanged.
TfrmGoLine::TfrmGoLine(wxWindow* parent, std::string text)
    : wxDialog(parent, wxID_ANY, "Go to Line", wxDefaultPosition, wxDefaultSize,
               wxCAPTION | wxCLOSE_BOX | wxSYSTEM_MENU | wxFRAME_TOOL_WINDOW),
      text_(std::move(text))
{
    SetName("TfrmGoLine");
    txtGoLine = new wxTextCtrl(this, wxID_ANY, wxString(), wxDefaultPosition, wxSize(120, -1));
    txtGoLine->SetName("txtGoLine");
    auto* go = new wxButton(this, wxID_OK, "&Go");
    go->SetName("btnGo");
    auto* cancel = new wxButton(this, wxID_CANCEL, "Cancel");
    cancel->SetName("btnCancel");
    go->SetDefault();
    SetEscapeId(wxID_CANCEL);
    // The handler does not skip the event, so wxDialog's own wxID_OK handling, which would close
    // the dialog, never runs.
    go->Bind(wxEVT_BUTTON, &TfrmGoLine::btnGoClick, this);

    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    buttons->Add(go, 0, wxRIGHT, 6);
    buttons->Add(cancel, 0);
    auto* top = new wxBoxSizer(wxVERTICAL);
    top->Add(txtGoLine, 0, wxEXPAND | wxALL, 8);
    top->Add(buttons, 0, wxALIGN_CENTER | wxLEFT | wxRIGHT | wxBOTTOM, 8);
    SetSizerAndFit(top);
    RouteLabelShortcuts(*this);
    // Centring comes after the fit because it depends on the final size.
    CentreOnScreen();
    txtGoLine->SetFocus();
}

// Ignore is refused without a message; caret_ changes only on acceptance.
bool TfrmGoLine::Go()
{
    TGoToLine r = GoToLine(Utf8(txtGoLine->GetValue()), text_);
    switch (r.action) {
    case TGoToLineAction::Ignore: return false;
    case TGoToLineAction::NotANumber: wxMessageBox(Wx(r.message), "Error", wxOK | wxICON_ERROR, this); return false;
    case TGoToLineAction::OutOfRange:
        wxMessageBox(Wx(r.message), "Information", wxOK | wxICON_INFORMATION, this);
        return false;
    case TGoToLineAction::Go: caret_ = r.caret; return true;
    }
    return false;
}

void TfrmGoLine::btnGoClick(wxCommandEvent&)
{
    // A refused entry returns the focus from the button to the field for another try.
    if (Go())
        EndModal(wxID_OK);
    else
        txtGoLine->SetFocus();
}
