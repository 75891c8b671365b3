#pragma once
#include <string>

#include "dialogs/core/LinkMarkup.h"
#include "dialogs/TElementDialog.h"

class wxTextCtrl;

// The e-mail anchor dialog: the address and the text of a mailto link.
class TfrmEMail : public TElementDialog {
public:
    // `selectedText` is the editor's selection, which opens as the description.
    TfrmEMail(wxWindow* parent, const std::string& selectedText, bool lowerCase);

    TEMailFields Fields() const;
    // Never a warning: empty fields are accepted.
    TDialogResult Result() const override;
    // The OK button.
    bool Button1Click() { return ConfirmOK(); }

    wxTextCtrl* txtAddress = nullptr;
    wxTextCtrl* txtDesc = nullptr;

private:
    bool lowerCase_;
};
