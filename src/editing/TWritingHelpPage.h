#pragma once
#include <wx/panel.h>

class wxCheckBox;
class wxNotebook;

// The options dialog's "Writing Help" page: completion, closing tags, the
// matching tag, line numbers, folding and full colouring, one box each. The
// boxes carry the names of their settings rows (SettingsRows.h), so the
// dialog loads and stores them with the other fields.
class TWritingHelpPage : public wxPanel {
public:
    // Builds the page and adds it to `book`.
    explicit TWritingHelpPage(wxNotebook* book);

    wxCheckBox* chkCompletion = nullptr;
    wxCheckBox* chkCloseTags = nullptr;
    wxCheckBox* chkCloseStartTags = nullptr;
    wxCheckBox* chkMatchTags = nullptr;
    wxCheckBox* chkLineNumbers = nullptr;
    wxCheckBox* chkFolding = nullptr;
    wxCheckBox* chkFullColor = nullptr;
};
