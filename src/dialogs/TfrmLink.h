#pragma once
#include <string>

#include "dialogs/core/LinkMarkup.h"
#include "dialogs/TElementDialog.h"

class wxTextCtrl;

// The anchor dialog: address, description and target of a hyperlink.
class TfrmLink : public TElementDialog {
public:
    // `selectedText` is the editor's selection, which opens as the
    // description; `events` adds the status-bar mouse-over script.
    TfrmLink(wxWindow* parent, const std::string& selectedText, bool lowerCase, bool events);

    TAnchorFields Fields() const;
    TDialogResult Result() const override;
    // The OK button.
    bool btnOKClick() { return ConfirmOK(); }

    wxTextCtrl* txtAddr = nullptr;
    wxTextCtrl* txtDesc = nullptr;
    wxTextCtrl* txtTarget = nullptr;

private:
    bool lowerCase_;
    bool events_;
};
