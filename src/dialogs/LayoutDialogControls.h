#pragma once
// Small helpers the font, line, table and frameset dialogs build their
// controls with.
#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include "dialogs/MarkupCommon.h"

namespace layout_dialog {

// A label; "&" marks its mnemonic.
inline wxStaticText* Label(wxWindow* parent, const char* text)
{
    return new wxStaticText(parent, wxID_ANY, wxString::FromUTF8(text));
}

// Gives a control its name and, when it has one, its hint.
inline void Name(wxWindow* control, const TControlText& text)
{
    control->SetName(text.name);
    if (text.hint) control->SetToolTip(wxString::FromUTF8(text.hint));
}

// The "OK" (default, Enter) and "Cancel" (Escape) buttons, right-aligned.
inline wxSizer* OkCancelRow(wxWindow* parent)
{
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->AddStretchSpacer();
    auto* ok = new wxButton(parent, wxID_OK, kDialogOkCaption);
    ok->SetDefault();
    row->Add(ok, 0, wxRIGHT, 6);
    row->Add(new wxButton(parent, wxID_CANCEL, kDialogCancelCaption), 0);
    return row;
}

} // namespace layout_dialog
