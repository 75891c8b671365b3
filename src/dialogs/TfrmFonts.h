#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "app/TDialogBase.h"
#include <wx/panel.h>

#include "dialogs/core/FontMarkup.h"

class TColorGrid;
class wxButton;
class wxCheckBox;
class wxComboBox;
class wxScrollBar;
class wxStaticBoxSizer;
class wxStaticText;
class wxTextCtrl;

// A panel that shows one line of text centred in a colour of its own on its
// background: the font dialog's colour previews.
class TColorSample : public wxPanel {
public:
    TColorSample(wxWindow* parent, const wxString& text, const wxSize& size);
    void SetText(const wxString& text);
    const wxString& Text() const { return text_; }
    void SetSampleColour(const wxColour& colour);
    const wxColour& SampleColour() const { return sample_; }

private:
    wxString text_;
    wxColour sample_;
};

// The font dialog: size, colour and face of a font element around the
// editor's selection. The colour comes from the palette or from the custom
// mixer, which widens the dialog; the previews show on the page's background.
class TfrmFonts : public TDialogBase {
public:
    // Reads the remembered values; `documentText` gives the page background.
    TfrmFonts(wxWindow* parent, bool lowerCaseTags, std::string_view documentText);

    // The fields as OK reads them.
    TFontFields Fields() const;
    // What OK inserts around `selectedText` (the opening tag alone when it is
    // empty), or nothing when size, colour and face are all unset. When there
    // is something to insert, the remembered values are written.
    std::optional<TMarkupEdit> Result(const std::string& selectedText);

    bool CustomPanelOpen() const;

    // The event handlers, callable as the controls call them.
    void FontClrClick(int index);
    void ScrollChange();
    void ShiftMixer(int delta); // Darker, Lighter, "<" and ">"
    void btnCustomClick();
    void btnApplyClick();
    void chkColorClick();

    // Controls.
    wxComboBox* cmbSize = nullptr;
    wxTextCtrl* txtFontFace = nullptr;
    wxCheckBox* chkColor = nullptr;
    TColorGrid* FontClr = nullptr;
    TColorSample* pnlPreview = nullptr;
    wxPanel* pnlNone = nullptr;
    wxButton* btnCustom = nullptr;
    TColorSample* pnlCustomPreview = nullptr;
    wxScrollBar* scrRed = nullptr;
    wxScrollBar* scrGreen = nullptr;
    wxScrollBar* scrBlue = nullptr;
    wxStaticText* lblRed = nullptr;
    wxStaticText* lblGreen = nullptr;
    wxStaticText* lblBlue = nullptr;
    wxButton* btnDarker = nullptr;
    wxButton* btnFineDown = nullptr;
    wxButton* btnFineUp = nullptr;
    wxButton* btnLighter = nullptr;
    wxButton* btnApply = nullptr;

private:
    void BuildControls();
    void LoadSettings();
    void StoreSettings() const;
    TRgb MixerColour() const;
    void SetMixer(TRgb rgb);
    void ShowMixerLabels();
    void SetSampleColours(const wxColour& colour);
    void ApplyColorCheck();
    void CloseCustomPanel();

    bool lowerCaseTags_;
    wxWindow* customGroup_ = nullptr; // the "Custom Font Color" group
};
