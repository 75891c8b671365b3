#pragma once
#include <array>
#include <string>

#include <wx/event.h>

#include "editing/MarkupRole.h"
#include "app/TFramePart.h"
#include "tools/core/CustomButtons.h"

class wxMenuEvent;
class wxMouseEvent;

// The custom tool bar's ten buttons, the Custom menu (Alt+1 to Alt+0) and its
// hidden Shift+Alt+digit closing-tag items. Each button wraps the selection
// in a tag pair of the user's own, kept in the "custom" settings; a right
// click on a button edits the pair in TfrmCustom.
class TCustomButtons : public TFramePart {
public:
    TCustomButtons(TMainFrame& frame, TMarkupRole& markup);

    // Reads the ten pairs and captions from the settings into the buttons.
    void LoadCustomButtons();
    // The action of button n (1 to 10) and of its menu item.
    void ApplyCustomButton(int n);
    // The hidden closing-tag item of button n.
    void CloseCustomClick(int n);
    // A right click on button n: TfrmCustom for it, then the buttons reload.
    void Customize(int n);
    // The caption of button n as stored, which the Custom menu shows.
    const std::string& Caption(int n) const { return caption_[static_cast<std::size_t>(n - 1)]; }

private:
    TMarkupRole& markup_;

    void btnCustomMouseDown(wxMouseEvent& event, int n);
    void Custom1Click(wxMenuEvent& event);
    // Shift+Alt+1 .. Shift+Alt+0 by the key: the closing tags of 1 .. 10.
    void ShiftAltDigit(wxKeyEvent& event);

    std::array<std::string, kCustomButtonCount> start_;
    std::array<std::string, kCustomButtonCount> stop_;
    // The captions as stored, "&" and all; the buttons show them as markup.
    std::array<std::string, kCustomButtonCount> caption_;
};
