#pragma once
#include <string>

#include "dialogs/core/MetaMarkup.h"
#include "dialogs/TElementDialog.h"

class wxButton;
class wxTextCtrl;

// The style-sheet dialog: the name of the style sheet to link to.
class TfrmStyle : public TElementDialog {
public:
    TfrmStyle(wxWindow* parent, bool lowerCase);

    // Never a warning: an empty name gives a link with an empty address.
    TDialogResult Result() const override;
    // The OK button.
    bool Button1Click() { return ConfirmOK(); }
    // The "..." button: puts the chosen file's name, without its folder,
    // into the field; cancelling leaves it as it was.
    void btnBrowseClick();

    wxTextCtrl* txtStyle = nullptr;
    wxButton* btnBrowse = nullptr;

private:
    bool lowerCase_;
};
