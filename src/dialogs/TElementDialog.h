#pragma once
#include <string>

#include <wx/dialog.h>

#include "dialogs/MarkupCommon.h"

class wxButton;
class wxFileDialog;
class wxSizer;
class wxStaticText;
class wxTextCtrl;
class wxWindow;

// What OK in an element dialog gives: the edit for the editor, or the
// warning that keeps the dialog open.
struct TDialogResult {
    std::string warning;
    TMarkupEdit edit;
    bool Accepted() const { return warning.empty(); }
};

// An element dialog: its fields, an "OK" button (default, Enter) and a
// "Cancel" button (Escape). OK shows the warning of Result() and stays open,
// or ends the dialog with wxID_OK; the command that opened the dialog then
// applies Result().edit to the editor.
class TElementDialog : public wxDialog {
public:
    // The edit or the warning for the fields as they stand now.
    virtual TDialogResult Result() const = 0;

    // What the OK button does: with a warning, shows it in a warning box
    // and returns false with the dialog still open; otherwise ends the
    // dialog with wxID_OK and returns true.
    bool ConfirmOK();

    wxButton* OkButton() const { return okButton_; }
    wxButton* CancelButton() const { return cancelButton_; }

protected:
    TElementDialog(wxWindow* parent, const wxString& caption, long style = wxDEFAULT_DIALOG_STYLE);

    // Puts `content` above a row with the OK and Cancel buttons (named
    // `okName` and `cancelName`) and fits the dialog around it.
    void FinishLayout(wxSizer* content, const char* okName, const char* cancelName);

    // An edit field with the name, initial text and hint of `text`.
    wxTextCtrl* MakeEdit(wxWindow* parent, const TControlText& text, int width);
    // The label of `text` (its `label`), or an empty label when it has none.
    wxStaticText* MakeLabel(wxWindow* parent, const TControlText& text);

private:
    wxButton* okButton_ = nullptr;
    wxButton* cancelButton_ = nullptr;
};

// The full name of the file chosen in an open-file dialog. Some platforms
// report the folder and the name apart until the dialog has been on screen,
// so these are joined when the full path is not known.
std::string ChosenFilePath(const wxFileDialog& dlg);

// The caption of the warning box the element dialogs show.
inline constexpr const char* kDialogWarningCaption = "Warning";
