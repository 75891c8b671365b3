#pragma once
#include <functional>

#include <wx/dialog.h>

class wxListBox;
class wxStaticText;
class wxComboBox;

// The editor font as the font dialog offers it: face, style and size.
struct TEditorFont {
    wxString face;
    int size = 9;
    bool bold = false;
    bool italic = false;
};

// The editor font dialog: face, style ("Regular", "Italic", "Bold",
// "Bold Italic") and size, with OK, Cancel and Apply. Apply hands the chosen
// font to `onApply` and leaves the dialog open.
class TfrmEditorFont : public wxDialog {
public:
    TfrmEditorFont(wxWindow* parent, const TEditorFont& start, std::function<void(const TEditorFont&)> onApply);

    // The font as the controls show it now.
    TEditorFont Result() const;
    // Sets the controls to this font.
    void Select(const TEditorFont& font);
    // What the Apply button does.
    void ApplyClick();

    wxListBox* lstFace = nullptr;
    wxListBox* lstStyle = nullptr;
    wxComboBox* cmbSize = nullptr;

private:
    void UpdateSample();

    wxStaticText* lblSample = nullptr;
    std::function<void(const TEditorFont&)> onApply_;
    int lastSize_ = 9;
};
