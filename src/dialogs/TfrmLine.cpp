/*
 * Builds the horizontal line dialog and remembers its values between uses. The constructor creates
 * the controls and then fills them from the settings store; Result() makes the markup from
 * Fields() and writes the same controls back. The two lists are remembered by index, so reordering
 * their items changes what a stored setting means.
 */
#include "dialogs/TfrmLine.h"

#include <wx/checkbox.h>
#include <wx/combobox.h>
#include <wx/textctrl.h>

#include "app/SettingsStore.h"
#include "app/WxText.h"
#include "dialogs/LayoutDialogControls.h"
#include "editing/core/Palette.h"

using layout_dialog::Label;
using layout_dialog::Name;

namespace {

// The item at a remembered index; item 0 for an index the list does not have.
int ItemOrFirst(long index, std::size_t count)
{
    // The count is cast to signed so that a negative index is compared as such. With 5 items, 4
    // stays 4, while 5 and -1 both give 0.
    return index >= 0 && index < static_cast<long>(count) ? static_cast<int>(index) : 0;
}

} // namespace

TfrmLine::TfrmLine(wxWindow* parent, bool lowerCaseTags)
    : TDialogBase(parent, kLineCaption), lowerCaseTags_(lowerCaseTags)
{
    SetName("TfrmLine");
    auto* grid = new wxFlexGridSizer(4, 6, 8);
    grid->AddGrowableCol(1);
    grid->AddGrowableCol(3);
    auto add = [&](const TControlText& t, wxWindow* control) {
        // Each call fills two of the four grid columns, so the order of the calls is the layout:
        // size and alignment share the first row, width and colour the second.
        Name(control, t);
        grid->Add(Label(this, t.label), 0, wxALIGN_CENTER_VERTICAL);
        grid->Add(control, 1, wxEXPAND | wxALIGN_CENTER_VERTICAL);
    };

    txtlSize = new wxTextCtrl(this, wxID_ANY, wxString(), wxDefaultPosition, wxSize(80, -1));
    wxArrayString aligns;
    for (const char* item : kLineAlignItems) aligns.Add(item);
    cmbAlign = new wxComboBox(this, wxID_ANY, wxString(), wxDefaultPosition, wxDefaultSize, aligns, wxCB_DROPDOWN);
    txtlWidth = new wxTextCtrl(this, wxID_ANY, wxString(), wxDefaultPosition, wxSize(80, -1));
    wxArrayString colors;
    for (const char* item : kLineColorItems) colors.Add(item);
    cmbColor = new wxComboBox(this, wxID_ANY, wxString(), wxDefaultPosition, wxDefaultSize, colors, wxCB_READONLY);
    add(kLineSize, txtlSize);
    add(kLineAlign, cmbAlign);
    add(kLineWidth, txtlWidth);
    add(kLineColor, cmbColor);

    chkShade = new wxCheckBox(this, wxID_ANY, kLineShade.label);
    Name(chkShade, kLineShade);

    auto* top = new wxBoxSizer(wxVERTICAL);
    top->Add(grid, 0, wxEXPAND | wxALL, 10);
    top->Add(chkShade, 0, wxLEFT | wxRIGHT | wxBOTTOM, 10);
    top->Add(MakeButtonRow(this), 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 10);
    SetSizerAndFit(top);

    // Must come after the controls exist, since it writes straight into them.
    LoadSettings();
    CentreOnParent();
}

void TfrmLine::LoadSettings()
{
    TSettingsStore s;
    txtlSize->ChangeValue(Wx(s.ReadString(QuilletSettings::kLineDialogSize)));
    txtlWidth->ChangeValue(Wx(s.ReadString(QuilletSettings::kLineDialogWidth)));
    cmbColor->SetSelection(ItemOrFirst(s.ReadInteger(QuilletSettings::kLineDialogColor), kLineColorItems.size()));
    cmbAlign->SetSelection(ItemOrFirst(s.ReadInteger(QuilletSettings::kLineDialogAlign), kLineAlignItems.size()));
    chkShade->SetValue(s.ReadBool(QuilletSettings::kLineDialogShade));
}

void TfrmLine::StoreSettings() const
{
    TSettingsStore s;
    s.Write(QuilletSettings::kLineDialogSize, Utf8(txtlSize->GetValue()));
    s.Write(QuilletSettings::kLineDialogWidth, Utf8(txtlWidth->GetValue()));
    s.Write(QuilletSettings::kLineDialogColor, cmbColor->GetSelection());
    // A typed alignment is no item of the list.
    s.Write(QuilletSettings::kLineDialogAlign, cmbAlign->FindString(cmbAlign->GetValue(), true));
    s.Write(QuilletSettings::kLineDialogShade, chkShade->GetValue());
}

TLineFields TfrmLine::Fields() const
{
    TLineFields f;
    f.size = Utf8(txtlSize->GetValue());
    f.width = Utf8(txtlWidth->GetValue());
    f.align = Utf8(cmbAlign->GetValue());
    f.color.clear();
    int item = cmbColor->GetSelection();
    // The list has one entry ahead of the palette colours, so item 3 asks for palette entry 2.
    // Without a colour the string stays empty.
    if (item > kLineNoColorIndex) PaletteHex(item - 1, f.color);
    f.shade = chkShade->GetValue();
    return f;
}

TMarkupEdit TfrmLine::Result()
{
    // Every call also stores the values, so call this only after OK; a call after Cancel would
    // remember what the user gave up.
    TMarkupEdit edit = LineMarkup(Fields(), lowerCaseTags_);
    StoreSettings();
    return edit;
}
