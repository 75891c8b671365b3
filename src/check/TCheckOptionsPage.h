#pragma once
#include <wx/panel.h>

class wxCheckBox;
class wxComboBox;
class wxSpinCtrl;

// The Checking page of the options: checking as you type (which kinds, the
// language of pages that declare none, the size limit) and Format
// Document's indent and wrapping column. Filled from the settings when
// made; Save writes them.
class TCheckOptionsPage : public wxPanel {
public:
    explicit TCheckOptionsPage(wxWindow* parent);
    void Save();

    wxCheckBox* chkCheckMarkup = nullptr;
    wxCheckBox* chkCheckWarnings = nullptr;
    wxCheckBox* chkCheckSpelling = nullptr;
    wxComboBox* cmbCheckLanguage = nullptr;
    wxSpinCtrl* txtCheckSizeLimit = nullptr;
    wxSpinCtrl* txtFormatIndent = nullptr;
    wxSpinCtrl* txtFormatWrap = nullptr;
};

inline constexpr const char* kCheckOptionsPageCaption = "C&hecking";
