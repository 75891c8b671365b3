#include "dialogs/TfrmLink.h"

#include <utility>

#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "app/WxText.h"

TfrmLink::TfrmLink(wxWindow* parent, const std::string& selectedText, bool lowerCase, bool events)
    : TElementDialog(parent, kAnchorCaption), lowerCase_(lowerCase), events_(events)
{
    SetName("TfrmLink");
    auto* grid = new wxFlexGridSizer(2, 6, 6);
    grid->AddGrowableCol(1);
    txtAddr = MakeEdit(this, kAnchorAddr, 300);
    txtDesc = MakeEdit(this, kAnchorDesc, 300);
    txtDesc->ChangeValue(Wx(selectedText));
    txtTarget = MakeEdit(this, kAnchorTarget, 300);
    for (const auto& [text, edit] :
         {std::pair{&kAnchorAddr, txtAddr}, std::pair{&kAnchorDesc, txtDesc}, std::pair{&kAnchorTarget, txtTarget}}) {
        grid->Add(MakeLabel(this, *text), 0, wxALIGN_CENTER_VERTICAL);
        grid->Add(edit, 1, wxEXPAND);
    }
    FinishLayout(grid, "btnOK", "btnCancel");

    // The address opens with the caret after "http://", nothing selected.
    // Some platforms select the whole text of the field that takes the first
    // focus, so the caret is placed again once the dialog is up.
    txtAddr->SetFocus();
    txtAddr->SetInsertionPoint(kAnchorAddrCaret);
    Bind(wxEVT_INIT_DIALOG, [this](wxInitDialogEvent& e) {
        e.Skip();
        CallAfter([this] {
            txtAddr->SetFocus();
            txtAddr->SetSelection(kAnchorAddrCaret, kAnchorAddrCaret);
        });
    });
    CentreOnParent();
}

TAnchorFields TfrmLink::Fields() const
{
    return {Utf8(txtAddr->GetValue()), Utf8(txtDesc->GetValue()), Utf8(txtTarget->GetValue())};
}

TDialogResult TfrmLink::Result() const
{
    TAnchorFields f = Fields();
    std::string warning = AnchorWarning(f);
    if (!warning.empty()) return {warning, {}};
    return {{}, AnchorMarkup(f, lowerCase_, events_)};
}
