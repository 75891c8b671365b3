#include "editing/TColorTools.h"

#include <wx/frame.h>
#include <wx/msgdlg.h>
#include <wx/textctrl.h>

#include "app/core/Preferences.h"
#include "app/TBody.h"
#include "app/WxText.h"
#include "dialogs/TColorGrid.h"
#include "editing/core/ColorTools.h"
#include "editing/core/EditResult.h"
#include "editing/TfrmHex.h"

namespace {

// The text before the selection, for the "#" rule.
std::string_view TextBeforeSelection(TBody& body)
{
    return body.TextView().substr(0, static_cast<std::size_t>(body.SelStart()));
}

} // namespace

TColorTools::TColorTools(TMainFrame& frame, TMarkupRole& markup) : TFramePart(frame), markup_(markup)
{
    frame_.BindCommand(cmdToolsColorFinder, [this] { ColorFinder1Click(); });
    // The grid reports the clicked cell itself; its command row only gives it
    // its enabled state.
    frame_.BindCommand(cmdToolColorGrid, [] {});
    if (wxWindow* grid = frame_.ToolButton(cmdToolColorGrid)) {
        grid->Bind(EVT_COLORGRID_CLICK, [this](wxCommandEvent& event) { ColorGridClick(event.GetInt()); });
        grid->Bind(wxEVT_RIGHT_DOWN,
                   [this](wxMouseEvent&) { frame_.Window().CallAfter([this] { ColorFinder1Click(); }); });
    }
    frame_.Editor().Bind(wxEVT_RIGHT_DOWN, &TColorTools::bodyMouseDown, this);
    frame_.Editor().Bind(wxEVT_CONTEXT_MENU, &TColorTools::bodyContextMenu, this);
}

void TColorTools::ColorGridClick(int index)
{
    TBody& body = frame_.Editor();
    markup_.ApplyEditResult(ColorGridInsertion(markup_.EditContext(), TextBeforeSelection(body), index));
    body.SetFocus();
}

void TColorTools::InsertCode(const std::string& code)
{
    TBody& body = frame_.Editor();
    markup_.ApplyEditResult(ColorCodeInsertion(markup_.EditContext(), TextBeforeSelection(body), code));
}

void TColorTools::ShowFinder(const std::string* code)
{
    const wxRect main = frame_.Window().GetRect();
    const wxPoint defaultPos(DefaultHexWinLeft(main.x, main.width), DefaultHexWinTop(main.y, main.height));
    TfrmHex dlg(&frame_.Window(), TagCaseFromSetting(frame_.Prefs().lowerCaseTags), defaultPos,
                [this](const std::string& c) { InsertCode(c); });
    if (code) {
        dlg.txtColor->ChangeValue(Wx(*code));
        if (!dlg.SetBarsFromHex()) return;
    }
    dlg.ShowModal();
    frame_.Editor().SetFocus();
}

void TColorTools::ColorFinder1Click() { ShowFinder(nullptr); }

void TColorTools::OpenFinderOn(const std::string& selected) { ShowFinder(&selected); }

void TColorTools::bodyMouseDown(wxMouseEvent& event)
{
    TBody& body = frame_.Editor();
    const std::size_t end = static_cast<std::size_t>(body.GetSelectionEnd());
    const std::string_view text = body.TextView();
    const std::string selected = body.SelTextUtf8();
    finderClick_ = IsColorCodeSelection(selected, text.substr(std::min(end, text.size()), 1));
    if (!finderClick_) {
        event.Skip();
        return;
    }
    // The finder takes the place of the popup menu for this click.
    frame_.Window().CallAfter([this, selected] { OpenFinderOn(selected); });
}

void TColorTools::bodyContextMenu(wxContextMenuEvent& event)
{
    // Windows asks for the popup menu when the right button is released, even
    // after its press opened the finder; that request is dropped. One from
    // the keyboard (no position) always opens the menu.
    const bool fromFinderClick = finderClick_ && event.GetPosition() != wxDefaultPosition;
    finderClick_ = false;
    if (!fromFinderClick) event.Skip();
}
