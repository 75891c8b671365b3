/*
 * Builds a page of controls from the stored settings and writes their values back on request. The
 * constructor reads each setting once, into the control that shows it. From then on the controls
 * alone hold the state, and an edit touches no setting until Save stores it under the same key.
 * Two helpers make the number fields and set a label beside its control.
 */
#include "check/TCheckOptionsPage.h"

#include <wx/checkbox.h>
#include <wx/combobox.h>
#include <wx/sizer.h>
#include <wx/spinctrl.h>
#include <wx/statbox.h>
#include <wx/stattext.h>

#include "app/SettingsStore.h"
#include "check/CheckFolders.h"
#include "app/core/SettingsTable.h"
#include "check/Speller.h"

using namespace QuilletSettings;

namespace {
// The range includes both low and high. The value is narrowed to int, so it has to fit one. The
// parent window owns the control and deletes it.
wxSpinCtrl* Number(wxWindow* parent, const char* name, int low, int high, long value)
{
    auto* n = new wxSpinCtrl(parent, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize, wxSP_ARROW_KEYS, low,
                             high, static_cast<int>(value));
    n->SetName(name);
    return n;
}

// Adds two cells, so a grid of two columns gets one whole row from each call.
void LabelledRow(wxWindow* parent, wxFlexGridSizer* grid, const char* label, wxWindow* control)
{
    grid->Add(new wxStaticText(parent, wxID_ANY, label), 0, wxALIGN_CENTER_VERTICAL);
    grid->Add(control, 0);
}
} // namespace

TCheckOptionsPage::TCheckOptionsPage(wxWindow* parent) : wxPanel(parent)
{
    SetName("TabSheetCheck");
    TSettingsStore s;
    auto* sizer = new wxBoxSizer(wxVERTICAL);

    auto* asYouType = new wxStaticBoxSizer(wxVERTICAL, this, "Checking as you type");
    // The controls are made as children of the static box, not of the page, as wxWidgets wants for
    // what a static box sizer holds.
    wxWindow* box = asYouType->GetStaticBox();
    chkCheckMarkup = new wxCheckBox(box, wxID_ANY, "Check the &HTML (with HTML Tidy)");
    chkCheckMarkup->SetName("chkCheckMarkup");
    chkCheckMarkup->SetValue(s.ReadBool(kCheckMarkup));
    chkCheckWarnings = new wxCheckBox(box, wxID_ANY, "Show &warnings, not only errors");
    chkCheckWarnings->SetName("chkCheckWarnings");
    chkCheckWarnings->SetValue(s.ReadBool(kCheckWarnings));
    chkCheckSpelling = new wxCheckBox(box, wxID_ANY, "Check &spelling");
    chkCheckSpelling->SetName("chkCheckSpelling");
    chkCheckSpelling->SetValue(s.ReadBool(kCheckSpelling));
    asYouType->Add(chkCheckMarkup, 0, wxALL, 3);
    asYouType->Add(chkCheckWarnings, 0, wxLEFT | wxBOTTOM, 3);
    asYouType->Add(chkCheckSpelling, 0, wxALL, 3);

    wxArrayString names;
    for (const std::string& name : DictionaryNames(DictionaryFolders())) names.Add(wxString::FromUTF8(name));
    // Without a read-only style the box also takes typed text, and a stored language that is not
    // among the dictionaries found still shows.
    cmbCheckLanguage = new wxComboBox(box, wxID_ANY, wxString::FromUTF8(s.ReadString(kCheckLanguage)),
                                      wxDefaultPosition, wxSize(140, -1), names);
    cmbCheckLanguage->SetName("cmbCheckLanguage");
    cmbCheckLanguage->SetToolTip("The dictionary for pages whose <html> element names no language");
    // From 1 KB to 1048576 KB, which is 1 GB.
    txtCheckSizeLimit = Number(box, "txtCheckSizeLimit", 1, 1024 * 1024, s.ReadInteger(kCheckSizeLimit));
    auto* grid = new wxFlexGridSizer(2, 4, 8);
    LabelledRow(box, grid, "&Language of pages that name none:", cmbCheckLanguage);
    LabelledRow(box, grid, "Do not check documents over (&KB):", txtCheckSizeLimit);
    asYouType->Add(grid, 0, wxALL, 3);
    sizer->Add(asYouType, 0, wxEXPAND | wxALL, 6);

    auto* format = new wxStaticBoxSizer(wxVERTICAL, this, "Format Document");
    wxWindow* fbox = format->GetStaticBox();
    txtFormatIndent = Number(fbox, "txtFormatIndent", 0, 16, s.ReadInteger(kFormatIndent));
    txtFormatWrap = Number(fbox, "txtFormatWrap", 0, 10000, s.ReadInteger(kFormatWrap));
    auto* fgrid = new wxFlexGridSizer(2, 4, 8);
    LabelledRow(fbox, fgrid, "&Indent (spaces):", txtFormatIndent);
    LabelledRow(fbox, fgrid, "Wrap lines at &column (0: never):", txtFormatWrap);
    format->Add(fgrid, 0, wxALL, 3);
    sizer->Add(format, 0, wxEXPAND | wxALL, 6);
    // The page now owns the outer sizer, which owns the nested ones, so none is deleted by hand.
    SetSizer(sizer);
}

// Writes all seven settings, changed or not. The language goes out as UTF-8, the encoding the
// constructor reads it in.
void TCheckOptionsPage::Save()
{
    TSettingsStore s;
    s.Write(kCheckMarkup, chkCheckMarkup->GetValue());
    s.Write(kCheckWarnings, chkCheckWarnings->GetValue());
    s.Write(kCheckSpelling, chkCheckSpelling->GetValue());
    s.Write(kCheckLanguage, cmbCheckLanguage->GetValue().utf8_string());
    s.Write(kCheckSizeLimit, static_cast<long>(txtCheckSizeLimit->GetValue()));
    s.Write(kFormatIndent, static_cast<long>(txtFormatIndent->GetValue()));
    s.Write(kFormatWrap, static_cast<long>(txtFormatWrap->GetValue()));
}
