#pragma once
#include "app/TDialogBase.h"

#include "dialogs/core/LineMarkup.h"

class wxCheckBox;
class wxComboBox;
class wxTextCtrl;

// The horizontal line dialog: an hr tag with alignment, size, width, colour
// and shading in place of the editor's selection.
class TfrmLine : public TDialogBase {
public:
    // Reads the remembered values.
    TfrmLine(wxWindow* parent, bool lowerCaseTags);

    // The fields as OK reads them.
    TLineFields Fields() const;
    // What OK inserts; writes the remembered values.
    TMarkupEdit Result();

    // Controls. The colour box offers only its items.
    wxTextCtrl* txtlSize = nullptr;
    wxTextCtrl* txtlWidth = nullptr;
    wxComboBox* cmbAlign = nullptr;
    wxComboBox* cmbColor = nullptr;
    wxCheckBox* chkShade = nullptr;

private:
    void LoadSettings();
    void StoreSettings() const;

    bool lowerCaseTags_;
};
