/*
 * Lets the user choose face, style and size of a font, with a live sample. Select() puts a font
 * into the controls and Result() reads one back from them; the controls hold the choice in
 * between. Each change of a control runs UpdateSample(), and Apply hands the same Result() to the
 * caller's callback while the dialog stays open.
 */
#include "app/TfrmEditorFont.h"

#include <algorithm>

#include <wx/button.h>
#include <wx/combobox.h>
#include <wx/fontenum.h>
#include <wx/listbox.h>
#include <wx/sizer.h>

#include "app/TDialogBase.h"
#include <wx/stattext.h>

namespace {

// The order is fixed by StyleIndex() and by the decoding in Result(): bold adds 2 and italic adds
// 1, so Bold Italic is 3.
const char* const kStyles[] = {"Regular", "Italic", "Bold", "Bold Italic"};

int StyleIndex(bool bold, bool italic) { return (bold ? 2 : 0) + (italic ? 1 : 0); }

} // namespace

TfrmEditorFont::TfrmEditorFont(wxWindow* parent, const TEditorFont& start,
                               std::function<void(const TEditorFont&)> onApply)
    : wxDialog(parent, wxID_ANY, "Font", wxDefaultPosition, wxDefaultSize, wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER),
      onApply_(std::move(onApply))
{
    SetName("FontDlg");
    wxArrayString faces = wxFontEnumerator::GetFacenames();
    faces.Sort([](const wxString& a, const wxString& b) { return a.CmpNoCase(b); });
    lstFace = new wxListBox(this, wxID_ANY, wxDefaultPosition, wxSize(200, 180), faces, wxLB_SINGLE | wxLB_NEEDED_SB);
    lstFace->SetName("lstFace");
    wxArrayString styles;
    for (const char* s : kStyles) styles.Add(s);
    lstStyle = new wxListBox(this, wxID_ANY, wxDefaultPosition, wxSize(110, 180), styles, wxLB_SINGLE);
    lstStyle->SetName("lstStyle");
    wxArrayString sizes;
    for (int s : {6, 7, 8, 9, 10, 11, 12, 14, 16, 18, 20, 22, 24, 26, 28, 36, 48, 72})
        sizes.Add(wxString::Format("%d", s));
    // Without the read-only style the box also takes typed sizes that the list lacks, such as 13.
    cmbSize = new wxComboBox(this, wxID_ANY, wxString(), wxDefaultPosition, wxSize(70, -1), sizes);
    cmbSize->SetName("cmbSize");
    // Without automatic resizing the label keeps its place in the layout when the sample font
    // changes.
    lblSample = new wxStaticText(this, wxID_ANY, "AaBbYyZz", wxDefaultPosition, wxSize(-1, 60),
                                 wxALIGN_CENTRE_HORIZONTAL | wxST_NO_AUTORESIZE);

    auto* ok = new wxButton(this, wxID_OK, "OK");
    auto* cancel = new wxButton(this, wxID_CANCEL, "Cancel");
    auto* apply = new wxButton(this, wxID_APPLY, "&Apply");
    ok->SetDefault();
    apply->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { ApplyClick(); });

    auto column = [this](const wxString& label, wxWindow* control) {
        auto* s = new wxBoxSizer(wxVERTICAL);
        s->Add(new wxStaticText(this, wxID_ANY, label), 0, wxBOTTOM, 3);
        s->Add(control, 1, wxEXPAND);
        return s;
    };
    auto* lists = new wxBoxSizer(wxHORIZONTAL);
    lists->Add(column("&Font:", lstFace), 1, wxEXPAND | wxRIGHT, 8);
    lists->Add(column("Font st&yle:", lstStyle), 0, wxEXPAND | wxRIGHT, 8);
    // Built without the column helper, which would stretch the combo box to the height of the
    // lists.
    auto* sizeCol = new wxBoxSizer(wxVERTICAL);
    sizeCol->Add(new wxStaticText(this, wxID_ANY, "&Size:"), 0, wxBOTTOM, 3);
    sizeCol->Add(cmbSize, 0, wxEXPAND);
    lists->Add(sizeCol, 0, wxEXPAND);

    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    buttons->AddStretchSpacer();
    buttons->Add(ok, 0, wxRIGHT, 6);
    buttons->Add(cancel, 0, wxRIGHT, 6);
    buttons->Add(apply, 0);

    auto* top = new wxBoxSizer(wxVERTICAL);
    top->Add(lists, 1, wxEXPAND | wxALL, 8);
    top->Add(lblSample, 0, wxEXPAND | wxLEFT | wxRIGHT, 8);
    top->Add(buttons, 0, wxEXPAND | wxALL, 8);
    SetSizerAndFit(top);
    RouteLabelShortcuts(*this);

    // Fills the controls before the handlers are bound; Select() draws the first sample itself.
    Select(start);
    lstFace->Bind(wxEVT_LISTBOX, [this](wxCommandEvent&) { UpdateSample(); });
    lstStyle->Bind(wxEVT_LISTBOX, [this](wxCommandEvent&) { UpdateSample(); });
    cmbSize->Bind(wxEVT_TEXT, [this](wxCommandEvent&) { UpdateSample(); });
    cmbSize->Bind(wxEVT_COMBOBOX, [this](wxCommandEvent&) { UpdateSample(); });
    CentreOnParent();
}

void TfrmEditorFont::Select(const TEditorFont& font)
{
    // FindString() ignores case by default, so "arial" finds "Arial" and Result() then returns the
    // list's spelling.
    int face = lstFace->FindString(font.face);
    if (face == wxNOT_FOUND && !font.face.empty()) {
        // A face the system does not list still shows, so OK keeps it.
        face = lstFace->Append(font.face);
    }
    // An empty face that is not found gives wxNOT_FOUND here, which leaves no row selected.
    lstFace->SetSelection(face);
    if (face != wxNOT_FOUND) lstFace->EnsureVisible(face);
    lstStyle->SetSelection(StyleIndex(font.bold, font.italic));
    // Has to be set before UpdateSample(), because Result() falls back on it.
    lastSize_ = font.size;
    // ChangeValue() sends no text event, unlike SetValue(), so the sample is updated once, below.
    cmbSize->ChangeValue(wxString::Format("%d", font.size));
    UpdateSample();
}

TEditorFont TfrmEditorFont::Result() const
{
    TEditorFont f;
    int face = lstFace->GetSelection();
    f.face = face == wxNOT_FOUND ? wxString() : lstFace->GetString(face);
    // No selection is -1 and is read as 0, Regular.
    int style = std::max(0, lstStyle->GetSelection());
    f.bold = style >= 2;
    f.italic = style % 2 == 1;
    // The size is any whole number of points the user types; anything else
    // keeps the size the dialog started with.
    long size = 0;
    // Trimming works on a copy, so the box keeps what was typed. " 13 " gives 13, while "10.5",
    // "0" and "1200" fall back to lastSize_.
    if (cmbSize->GetValue().Trim().Trim(false).ToLong(&size) && size > 0 && size <= 1000)
        f.size = static_cast<int>(size);
    else
        f.size = lastSize_;
    return f;
}

void TfrmEditorFont::ApplyClick()
{
    // The callback may be empty; then Apply does nothing.
    if (onApply_) onApply_(Result());
}

void TfrmEditorFont::UpdateSample()
{
    TEditorFont f = Result();
    wxFontInfo info(f.size);
    if (!f.face.empty()) info.FaceName(f.face);
    info.Bold(f.bold).Italic(f.italic);
    wxFont font(info);
    // If no valid font can be made, the sample keeps the one it had.
    if (font.IsOk()) lblSample->SetFont(font);
    lblSample->Refresh();
}
