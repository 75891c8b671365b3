#pragma once
// Small helpers the font, line, table and frameset dialogs build their
// controls with.
#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include "dialogs/core/MarkupCommon.h"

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

} // namespace layout_dialog
