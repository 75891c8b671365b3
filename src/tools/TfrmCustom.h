#pragma once
#include <wx/dialog.h>

class wxTextCtrl;

// "Customize Button #N": edits the start tag, closing tag and caption of one
// custom button. N is read from the "set" setting when the dialog is made.
// OK writes the three texts exactly as typed; Cancel writes nothing.
class TfrmCustom : public wxDialog {
public:
    explicit TfrmCustom(wxWindow* parent);

    wxTextCtrl* txtStart = nullptr;
    wxTextCtrl* txtStop = nullptr;
    wxTextCtrl* txtCaption = nullptr;

    int Button() const { return button_; }
    // What OK does before the dialog closes: the three texts are stored.
    void btnOkClick();

private:
    void FormCreate();

    int button_ = 0;
};
