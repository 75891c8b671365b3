#pragma once
#include <functional>
#include <string>

#include <wx/dialog.h>

#include "editing/core/MarkupCase.h"

class wxButton;
class wxPanel;
class wxScrollBar;
class wxStaticText;
class wxTextCtrl;

// "Color Finder": mixes a colour with three scroll bars and shows its hex
// code. Its position and last colour are kept in the "hexwin" settings.
class TfrmHex : public wxDialog {
public:
    // `insert` puts a code into the main editor (the "#" rule is its own);
    // `defaultPos` is where the dialog opens when no position is stored.
    TfrmHex(wxWindow* parent, TTagCase tagCase, const wxPoint& defaultPos,
            std::function<void(const std::string& code)> insert);

    wxPanel* pnlColor = nullptr;
    wxTextCtrl* txtColor = nullptr;
    wxScrollBar* scrRed = nullptr;
    wxScrollBar* scrGreen = nullptr;
    wxScrollBar* scrBlue = nullptr;
    wxStaticText* lblRed = nullptr;
    wxStaticText* lblGreen = nullptr;
    wxStaticText* lblBlue = nullptr;

    // Stores the position and the colour whatever closed the dialog.
    int ShowModal() override;

    // Reads txtColor into the bars; a code that does not read gives a
    // warning box and leaves the bars as they were (false).
    bool SetBarsFromHex();
    void UpdateHexFromBars();
    void SetBar(wxScrollBar* bar, int value);

    void btnInsertClick();
    void btnCopyClick();
    void btnDarkerClick();
    void btnLighterClick();
    void btnLittleDarkerClick();
    void btnLittleLighterClick();
    // Writes "left", "top" and the three positions to "hexwin".
    void FormCloseQuery();

private:
    void FormCreate(const wxPoint& defaultPos);
    void Step(int (*rule)(int));
    void BarChanged(wxScrollBar* bar);
    void txtColorChanged();
    // Closes the dialog when it runs modally (a test may drive it unshown).
    void Finish(int rc);
    wxStaticText* LabelOf(wxScrollBar* bar) const;

    TTagCase tagCase_;
    std::function<void(const std::string&)> insert_;
};
