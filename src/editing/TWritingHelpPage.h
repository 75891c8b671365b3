#pragma once
#include <wx/panel.h>

class TSettingsStore;
class wxCheckBox;
class wxNotebook;
class wxRadioButton;

// The options dialog's "Writing Help" page: completion, closing tags, the
// matching tag, line numbers, folding, and tag or full colouring. Each box
// is one setting of section "user".
class TWritingHelpPage : public wxPanel {
public:
    // Builds the page and adds it to `book`.
    explicit TWritingHelpPage(wxNotebook* book);
    void Load(TSettingsStore& s);
    void Save(TSettingsStore& s) const;

    wxCheckBox* chkCompletion = nullptr;
    wxCheckBox* chkCloseTags = nullptr;
    wxCheckBox* chkCloseStartTags = nullptr;
    wxCheckBox* chkMatchTags = nullptr;
    wxCheckBox* chkLineNumbers = nullptr;
    wxCheckBox* chkFolding = nullptr;
    wxRadioButton* optTagColoring = nullptr;
    wxRadioButton* optFullColoring = nullptr;
};
