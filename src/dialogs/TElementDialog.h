#pragma once
#include <string>

#include "app/TDialogBase.h"

#include "dialogs/core/MarkupCommon.h"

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

// An element dialog: its fields above the OK/Cancel row of TDialogBase. OK
// shows the warning of Result() and stays open, or ends the dialog with
// wxID_OK; the command that opened the dialog then applies Result().edit to
// the editor.
class TElementDialog : public TDialogBase {
public:
    // The edit or the warning for the fields as they stand now.
    virtual TDialogResult Result() const = 0;

protected:
    TElementDialog(wxWindow* parent, const wxString& caption, long style = wxDEFAULT_DIALOG_STYLE);

    std::string Warning() const override { return Result().warning; }

    // An edit field with the name, initial text and hint of `text`.
    wxTextCtrl* MakeEdit(wxWindow* parent, const TControlText& text, int width);
    // The label of `text` (its `label`), or an empty label when it has none.
    wxStaticText* MakeLabel(wxWindow* parent, const TControlText& text);
};

// The full name of the file chosen in an open-file dialog. Some platforms
// report the folder and the name apart until the dialog has been on screen,
// so these are joined when the full path is not known.
std::string ChosenFilePath(const wxFileDialog& dlg);
