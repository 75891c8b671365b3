#pragma once
#include <string>

#include <vector>

#include <wx/dialog.h>
#include <wx/notebook.h>

class wxButton;
class wxKeyEvent;
class wxCheckBox;
class wxSizer;

// The base of the program's dialogs: the OK/Cancel row (OK the default
// button, Enter; Cancel on Escape) and the check on OK. OK runs
// TransferDataFromWindow, which shows Warning() in a warning box and keeps
// the dialog open while there is one; otherwise the dialog ends with wxID_OK.
class TDialogBase : public wxDialog {
public:
    wxButton* OkButton() const { return okButton_; }
    wxButton* CancelButton() const { return cancelButton_; }

    // What OK does, for callers that confirm without the button: false with
    // the dialog still open while there is a warning.
    bool ConfirmOK();

    bool TransferDataFromWindow() override;

protected:
    TDialogBase(wxWindow* parent, const wxString& caption, long style = wxDEFAULT_DIALOG_STYLE);

    // Why the fields cannot be accepted as they stand; "" when they can.
    virtual std::string Warning() const { return std::string(); }

    // Puts `content` above a row with the OK and Cancel buttons (named
    // `okName` and `cancelName`) and fits the dialog around it.
    void FinishLayout(wxSizer* content, const char* okName, const char* cancelName);
    // The OK/Cancel row alone, right-aligned, for a dialog that places it
    // itself; the buttons are children of `parent` (the dialog or a panel of
    // it) and keep the window library's names unless named here.
    wxSizer* MakeButtonRow(wxWindow* parent, const char* okName = nullptr, const char* cancelName = nullptr);

private:
    // Enter from a control that has no use of its own for it (a choice, a
    // check box, a single-line field) presses OK; true when it did.
    bool EnterPressesOK(const wxKeyEvent& e);

    wxButton* okButton_ = nullptr;
    wxButton* cancelButton_ = nullptr;
};

// Makes the letters of the dialog's labels (Alt with the letter after "&")
// go where they say: a label's letter focuses its field (the control that
// follows the label in its row), a check box, radio button or button's own
// letter focuses and presses it. Where several controls share a letter,
// each press moves on to the next of them, and none is pressed. Every
// TDialogBase does this; other dialogs call it once they are built.
void RouteLabelShortcuts(wxWindow& dialog);

// A notebook whose page letters ("Too&ls") switch to their page: the
// window library keeps a tab's text without its "&", so the notebook keeps
// the captions as given, for RouteLabelShortcuts.
class TLetteredNotebook : public wxNotebook {
public:
    using wxNotebook::wxNotebook;
    bool AddPage(wxWindow* page, const wxString& caption, bool select = false, int imageId = NO_IMAGE) override;
    // The caption page `index` was added with.
    wxString PageCaption(size_t index) const;

private:
    std::vector<wxString> captions_;
};

// The letter after the "&" of a caption, in lower case; 0 when it has none.
wxChar MnemonicLetter(const wxString& caption);

// A check box with a control name (what the settings rows and the tests find
// it by), its caption and its hint.
wxCheckBox* NamedCheckBox(wxWindow* parent, const char* name, const char* caption, const char* hint);

// The caption of the warning box the dialogs show.
inline constexpr const char* kDialogWarningCaption = "Warning";
