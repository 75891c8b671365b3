/*
 * Lays out the two fields of a mailto link and builds the markup from their present text each time
 * Result is called.
 */
#include "dialogs/TfrmEMail.h"

#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "app/WxText.h"

TfrmEMail::TfrmEMail(wxWindow* parent, const std::string& selectedText, bool lowerCase)
    : TElementDialog(parent, kEMailCaption), lowerCase_(lowerCase)
{
    SetName("TfrmEMail");
    auto* grid = new wxFlexGridSizer(2, 6, 6);
    grid->AddGrowableCol(1);
    txtAddress = MakeEdit(this, kEMailAddress, 260);
    txtDesc = MakeEdit(this, kEMailDesc, 260);
    // ChangeValue fills the field without sending a text event.
    txtDesc->ChangeValue(Wx(selectedText));
    grid->Add(MakeLabel(this, kEMailAddress), 0, wxALIGN_CENTER_VERTICAL);
    grid->Add(txtAddress, 1, wxEXPAND);
    grid->Add(MakeLabel(this, kEMailDesc), 0, wxALIGN_CENTER_VERTICAL);
    grid->Add(txtDesc, 1, wxEXPAND);
    FinishLayout(grid, "Button1", "Button2");
    // The description may already hold the selection, so typing starts at the address.
    txtAddress->SetFocus();
    CentreOnParent();
}

TEMailFields TfrmEMail::Fields() const { return {Utf8(txtAddress->GetValue()), Utf8(txtDesc->GetValue())}; }

// The empty warning is what makes Accepted true.
TDialogResult TfrmEMail::Result() const { return {{}, EMailMarkup(Fields(), lowerCase_)}; }
