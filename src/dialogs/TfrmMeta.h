#pragma once
#include <string>

#include "dialogs/core/MetaMarkup.h"
#include "dialogs/TElementDialog.h"

class wxTextCtrl;

// The refresh dialog: after how many seconds the browser goes to which address.
class TfrmMeta : public TElementDialog {
public:
    TfrmMeta(wxWindow* parent, bool lowerCase);

    // Never a warning: both fields are taken as they are, empty included.
    TDialogResult Result() const override;
    // The OK button.
    bool Button1Click() { return ConfirmOK(); }

    wxTextCtrl* txtSecs = nullptr;
    wxTextCtrl* txtUrl = nullptr;

private:
    bool lowerCase_;
};
