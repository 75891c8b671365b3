#pragma once
#include <array>
#include <string>

#include "app/TDialogBase.h"

class TColorGrid;
class wxButton;
class wxChoice;
class wxPanel;
class wxRadioButton;
class wxScrollBar;
class wxStaticText;
class wxTextCtrl;

inline constexpr const char* kNewCaption = "New HTML Document";

// The New HTML Document dialog: the colour scheme, the background image,
// the document type declaration and the template of the next starter
// document. It returns nothing: OK writes the choices to the settings,
// Cancel (and any other close) writes only "template" = 0.
class TfrmNew : public TDialogBase {
public:
    explicit TfrmNew(wxWindow* parent);

    int ShowModal() override;

    // The parts of the scheme, in the order of cmbPart.
    enum TPart { kBackground = 0, kText, kLink, kVisited, kActive, kPartCount };

    // The part's colour as six hex digits.
    const std::string& PartHex(int part) const { return hex_[static_cast<std::size_t>(part)]; }
    // The colour a part's sample shows.
    wxColour PartSampleColour(int part) const;

    void SetBarsFromColor(const std::string& hex);
    void ApplyBarsToPart(int part);
    void ScrollBarChanged(wxScrollBar* bar);
    void ColorBarClick(int index);
    void SampleClick(int part);
    void btnRestoreClick();
    void btnCustomClick();
    // OK: writes the scheme, the template and the paths.
    bool TransferDataFromWindow() override;

    wxChoice* cmbPart = nullptr;
    TColorGrid* ColorBar = nullptr;
    wxScrollBar* scrRed = nullptr;
    wxScrollBar* scrGreen = nullptr;
    wxScrollBar* scrBlue = nullptr;
    wxStaticText* lblRed = nullptr;
    wxStaticText* lblGreen = nullptr;
    wxStaticText* lblBlue = nullptr;
    wxPanel* bgcolor = nullptr;
    wxStaticText* text = nullptr;
    wxStaticText* link = nullptr;
    wxStaticText* vlink = nullptr;
    wxStaticText* alink = nullptr;
    wxRadioButton* optBlank = nullptr;
    wxRadioButton* optNormal = nullptr;
    wxRadioButton* optFrames = nullptr;
    wxRadioButton* optCustom = nullptr;
    wxTextCtrl* txtCustom = nullptr;
    wxButton* btnCustom = nullptr;
    wxTextCtrl* txtBgImage = nullptr;
    wxTextCtrl* txtDocType = nullptr;
    wxButton* btnRestore = nullptr;
    wxButton* btnOk = nullptr;
    wxButton* btnCancel = nullptr;

private:
    void FormCreate();
    // The template radio button 1 blank .. 4 custom that is selected.
    int SelectedChoice() const;

    std::array<std::string, kPartCount> hex_; // bgColorHex, textHex, linkHex, vLinkHex, aLinkHex
};
