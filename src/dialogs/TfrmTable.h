#pragma once
#include <optional>
#include <string>

#include "app/TDialogBase.h"

#include "dialogs/core/TableMarkup.h"

class wxComboBox;
class wxTextCtrl;

// The table dialog: an empty table of rows and columns with table
// attributes, appended at the end of the document.
class TfrmTable : public TDialogBase {
public:
    TfrmTable(wxWindow* parent, bool lowerCaseTags);

    // The fields as OK reads them.
    TTableFields Fields() const;
    // The message that refuses the fields, or empty when OK may append.
    std::string Warning() const override;
    // The table to append to a document that ends open or not, or nothing
    // when the fields are refused.
    std::optional<TMarkupEdit> Result(bool documentEndsOpen) const;

    // OK: a refusal is shown and the dialog stays open.
    bool TransferDataFromWindow() override;

    // Controls.
    wxTextCtrl* txtWidth = nullptr;
    wxTextCtrl* txtBorder = nullptr;
    wxTextCtrl* txtSpacing = nullptr;
    wxTextCtrl* txtPadding = nullptr;
    wxTextCtrl* txtRows = nullptr;
    wxTextCtrl* txtCols = nullptr;
    wxComboBox* cmbAlign = nullptr;

private:
    bool lowerCaseTags_;
};
