#include "app/TfrmAbout.h"

#include <wx/button.h>
#include <wx/dcclient.h>
#include <wx/frame.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "app/AppIcon.h"
#include "app/core/PreferenceDefaults.h"
#include "app/core/Preferences.h"
#include "app/ThemeColours.h"

namespace {

// The product name in navy over a grey copy of itself, one pixel right and
// two pixels down, with a small trade mark sign.
class TProductName : public wxPanel {
public:
    explicit TProductName(wxWindow* parent) : wxPanel(parent, wxID_ANY, wxDefaultPosition, wxSize(200, 34))
    {
        // The panel has no children to measure, so this minimum is what keeps the sizer from
        // shrinking it.
        SetMinSize(wxSize(200, 34));
        Bind(wxEVT_PAINT, [this](wxPaintEvent&) {
            wxPaintDC dc(this);
            wxFont big(wxFontInfo(14).FaceName("Arial").Bold());
            dc.SetFont(big);
            // Navy where it reads on the theme's background; on a dark one
            // lighter, over a shadow darker than the background.
            const wxColour navy(0, 0, 128);
            const wxColour title = ReadableText(navy, *this);
            // If ReadableText() gave navy back unchanged the shadow is mid grey; otherwise it is
            // the background at half lightness.
            dc.SetTextForeground(title == navy ? wxColour(128, 128, 128) : GetBackgroundColour().ChangeLightness(50));
            dc.DrawText("Quillet", 5, 4);
            dc.SetTextForeground(title);
            // Drawn after the shadow, so that the title lies on top where the two overlap.
            dc.DrawText("Quillet", 4, 2);
            // Measured while the big font is still selected. The title starts at 4, so with a
            // width of 70 it ends at 74 and the sign goes at 76.
            wxSize s = dc.GetTextExtent("Quillet");
            dc.SetFont(wxFont(wxFontInfo(6).FaceName("Arial")));
            dc.DrawText("TM", 6 + s.x, 2);
        });
    }
};

wxTextCtrl* Contact(wxWindow* parent, const wxString& text)
{
    auto* t = new wxTextCtrl(parent, wxID_ANY, text, wxDefaultPosition, wxSize(220, -1), wxTE_READONLY | wxBORDER_NONE);
    // With no border and the parent's colour the field looks like a plain label.
    t->SetBackgroundColour(parent->GetBackgroundColour());
    t->SetToolTip("You can select this text and hit CTRL-C to copy it");
    return t;
}

} // namespace

TfrmAbout::TfrmAbout(wxWindow* parent)
    : wxDialog(parent, wxID_ANY, "About...", wxDefaultPosition, wxDefaultSize,
               wxCAPTION | wxCLOSE_BOX | wxFRAME_TOOL_WINDOW)
{
    SetName("TfrmAbout");
    auto* s = new wxBoxSizer(wxVERTICAL);
    auto* head = new wxBoxSizer(wxHORIZONTAL);
    auto* picture = new wxStaticBitmap(this, wxID_ANY, ApplicationPicture(48));
    picture->SetName("imgProgram");
    head->Add(picture, 0, wxALL | wxALIGN_CENTER_VERTICAL, 8);
    head->Add(new TProductName(this), 0, wxALL | wxALIGN_CENTER_VERTICAL, 8);
    s->Add(head);
    s->Add(new wxStaticText(this, wxID_ANY, "Version 2.6"), 0, wxLEFT | wxRIGHT, 12);
    s->Add(new wxStaticText(this, wxID_ANY, "32-Bit HyperText Editor for Windows"), 0, wxLEFT | wxRIGHT | wxTOP, 12);
    s->Add(new wxStaticText(this, wxID_ANY,
                            "Copyright (c) Brightfold. All rights reserved.\n"
                            "Quillet is a trademark of Brightfold."),
           0, wxALL, 12);
    s->Add(Contact(this, "quillet@example.org"), 0, wxLEFT | wxRIGHT, 12);
    s->Add(Contact(this, QuilletDefaults::kHomePage), 0, wxLEFT | wxRIGHT | wxTOP, 12);
    // The standard wxID_OK makes wxDialog close itself, so the button needs no handler.
    auto* ok = new wxButton(this, wxID_OK, "OK");
    ok->SetDefault();
    s->Add(ok, 0, wxALIGN_CENTER | wxALL, 12);
    // Fitting comes after all items are added, and centring after fitting, because each needs the
    // result of the step before.
    SetSizerAndFit(s);
    CentreOnScreen();
}
