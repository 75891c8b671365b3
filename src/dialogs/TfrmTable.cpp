/*
 * Collects the size and attributes of a table and keeps the dialog open while TableWarning refuses
 * them. Both the OK path, TransferDataFromWindow, and the later Result read the controls through
 * Fields and apply the same check, so they agree on what is acceptable. Nothing is remembered
 * between openings: the text fields start from the initial values of their control texts.
 */
#include "dialogs/TfrmTable.h"

#include <wx/combobox.h>
#include <wx/msgdlg.h>
#include <wx/statbox.h>
#include <wx/textctrl.h>

#include "app/WxText.h"
#include "dialogs/LayoutDialogControls.h"

using layout_dialog::Label;
using layout_dialog::Name;

TfrmTable::TfrmTable(wxWindow* parent, bool lowerCaseTags)
    : TDialogBase(parent, kTableCaption), lowerCaseTags_(lowerCaseTags)
{
    SetName("TfrmTable");
    auto* group = new wxStaticBoxSizer(wxVERTICAL, this, kTableGroup);
    // The controls inside the group are children of the static box rather than of the dialog, as
    // wxWidgets advises for a static box sizer.
    wxWindow* box = group->GetStaticBox();
    auto* grid = new wxFlexGridSizer(4, 6, 8);
    grid->AddGrowableCol(1);
    grid->AddGrowableCol(3);
    // The order of the calls sets both the tab order and the place in the grid, two fields to a
    // row: width and border, spacing and padding, rows and columns. The alignment box then starts
    // the fourth row.
    auto field = [&](const TControlText& t) {
        auto* edit = new wxTextCtrl(box, wxID_ANY, Wx(t.initial), wxDefaultPosition, wxSize(70, -1));
        Name(edit, t);
        grid->Add(Label(box, t.label), 0, wxALIGN_CENTER_VERTICAL);
        grid->Add(edit, 1, wxEXPAND | wxALIGN_CENTER_VERTICAL);
        return edit;
    };
    txtWidth = field(kTableWidth);
    txtBorder = field(kTableBorder);
    txtSpacing = field(kTableSpacing);
    txtPadding = field(kTablePadding);
    txtRows = field(kTableRows);
    txtCols = field(kTableCols);

    wxArrayString aligns;
    for (const char* item : kTableAlignItems) aligns.Add(item);
    cmbAlign = new wxComboBox(box, wxID_ANY, wxString(), wxDefaultPosition, wxDefaultSize, aligns, wxCB_DROPDOWN);
    Name(cmbAlign, kTableAlign);
    // An untouched box therefore yields the text of the first item as the alignment.
    cmbAlign->SetSelection(0);
    grid->Add(Label(box, kTableAlign.label), 0, wxALIGN_CENTER_VERTICAL);
    grid->Add(cmbAlign, 1, wxEXPAND | wxALIGN_CENTER_VERTICAL);
    group->Add(grid, 0, wxEXPAND | wxALL, 6);

    auto* top = new wxBoxSizer(wxVERTICAL);
    top->Add(group, 0, wxEXPAND | wxALL, 10);
    top->Add(MakeButtonRow(this), 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 10);
    SetSizerAndFit(top);
    CentreOnParent();
}

TTableFields TfrmTable::Fields() const
{
    TTableFields f;
    f.width = Utf8(txtWidth->GetValue());
    f.border = Utf8(txtBorder->GetValue());
    f.spacing = Utf8(txtSpacing->GetValue());
    f.padding = Utf8(txtPadding->GetValue());
    f.rows = Utf8(txtRows->GetValue());
    f.cols = Utf8(txtCols->GetValue());
    f.align = Utf8(cmbAlign->GetValue());
    return f;
}

std::string TfrmTable::Warning() const { return TableWarning(Fields()); }

std::optional<TMarkupEdit> TfrmTable::Result(bool documentEndsOpen) const
{
    TTableFields f = Fields();
    // The check is repeated because Result can be called without passing through OK. It tests the
    // same copy of the fields that the markup is built from.
    if (!TableWarning(f).empty()) return std::nullopt;
    return TableMarkup(f, lowerCaseTags_, documentEndsOpen);
}

// wxWidgets calls this when OK is pressed, and returning false stops the dialog from closing. Any
// warning other than kTableColsNotWhole sends the focus to the rows field, so a new kind of
// warning needs its own case here.
bool TfrmTable::TransferDataFromWindow()
{
    std::string warning = Warning();
    if (warning.empty()) return wxDialog::TransferDataFromWindow();
    wxMessageBox(Wx(warning), "Warning", wxOK | wxICON_WARNING, this);
    // The field at fault takes the focus so that it can be corrected.
    wxTextCtrl* fault = warning == kTableColsNotWhole ? txtCols : txtRows;
    fault->SetFocus();
    // With the text selected, typing replaces the refused value at once.
    fault->SelectAll();
    return false;
}
