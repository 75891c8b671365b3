#pragma once
#include <cstddef>
#include <string>

#include <wx/dialog.h>

class wxTextCtrl;

// "Go to Line": asks for a line number of the document. Go closes the
// dialog only for a number it accepts; the caret position is then Caret().
class TfrmGoLine : public wxDialog {
public:
    // `text` is the editor's text, which the entered number is checked against.
    TfrmGoLine(wxWindow* parent, std::string text);

    wxTextCtrl* txtGoLine = nullptr;

    // What the Go button does: true when the number is accepted (the dialog
    // may close), false when the dialog stays open for another try.
    bool Go();
    // Where the caret goes after an accepted number.
    std::size_t Caret() const { return caret_; }

private:
    void btnGoClick(wxCommandEvent& event);

    std::string text_;
    std::size_t caret_ = 0;
};
