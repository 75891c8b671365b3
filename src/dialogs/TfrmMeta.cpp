/*
 * Asks for a number of seconds and an address and hands both texts to RefreshMarkup when the
 * result is read.
 */
#include "dialogs/TfrmMeta.h"

#include <wx/frame.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "app/WxText.h"

TfrmMeta::TfrmMeta(wxWindow* parent, bool lowerCase)
    : TElementDialog(parent, kRefreshCaption, wxCAPTION | wxCLOSE_BOX | wxSYSTEM_MENU | wxFRAME_TOOL_WINDOW),
      lowerCase_(lowerCase)
{
    SetName("TfrmMeta");
    txtSecs = MakeEdit(this, kRefreshSecs, 50);
    txtUrl = MakeEdit(this, kRefreshUrl, 300);

    auto* secsRow = new wxBoxSizer(wxHORIZONTAL);
    secsRow->Add(txtSecs, 0, wxALIGN_CENTER_VERTICAL);
    // This label follows its field on the same row, while the address label stands above its
    // field.
    secsRow->Add(MakeLabel(this, kRefreshSecs), 0, wxALIGN_CENTER_VERTICAL | wxLEFT, 6);
    auto* content = new wxBoxSizer(wxVERTICAL);
    content->Add(secsRow, 0);
    content->Add(MakeLabel(this, kRefreshUrl), 0, wxTOP, 8);
    content->Add(txtUrl, 0, wxEXPAND | wxTOP, 4);
    FinishLayout(content, "Button1", "Button2");
    txtSecs->SetFocus();
    CentreOnScreen();
}

// The first part of the result is the warning, left empty here. The seconds travel as text and are
// not checked for being a number at this point.
TDialogResult TfrmMeta::Result() const
{
    return {{}, RefreshMarkup(Utf8(txtSecs->GetValue()), Utf8(txtUrl->GetValue()), lowerCase_)};
}
