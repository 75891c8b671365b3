#include "tools/TCustomButtons.h"

#include <algorithm>

#include <wx/button.h>
#include <wx/frame.h>
#include <wx/menu.h>

#include "app/Desktop.h"
#include "app/SettingsStore.h"
#include "app/core/SettingsTable.h"
#include "app/WxText.h"
#include "editing/core/EditResult.h"
#include "tools/TfrmCustom.h"

TCustomButtons::TCustomButtons(TMainFrame& frame, TMarkupRole& markup) : TFramePart(frame), markup_(markup)
{
    frame_.BindCommandRange(kCustomButtonRange, [this](int index) { ApplyCustomButton(index + 1); });
    frame_.BindCommandRange(kCustomCloseRange, [this](int index) { CloseCustomClick(index + 1); });
    for (int n = 1; n <= kCustomButtonCount; ++n) {
        if (wxWindow* button = frame_.ToolButton(kCustomButtonRange.first + n - 1))
            button->Bind(wxEVT_RIGHT_DOWN, [this, n](wxMouseEvent& event) { btnCustomMouseDown(event, n); });
    }
    frame_.Window().Bind(wxEVT_MENU_OPEN, &TCustomButtons::Custom1Click, this);
    frame_.Window().Bind(wxEVT_CHAR_HOOK, &TCustomButtons::ShiftAltDigit, this);
    LoadCustomButtons();
}

void TCustomButtons::ShiftAltDigit(wxKeyEvent& event)
{
    // Shift+Alt with a digit key, whatever character Shift makes of the
    // digit on this keyboard: the shortcut table matches the character, and
    // "(" and ")" are not "9" and "0".
    const int digit = event.GetModifiers() == (wxMOD_SHIFT | wxMOD_ALT) ? DigitKeyOf(event) : -1;
    if (digit < 0) {
        event.Skip();
        return;
    }
    frame_.RunCommand(kCustomCloseRange.first + (digit + 9) % 10);
}

void TCustomButtons::LoadCustomButtons()
{
    using namespace QuilletSettings;
    TSettingsStore s;
    for (int n = 1; n <= kCustomButtonCount; ++n) {
        const std::size_t i = static_cast<std::size_t>(n - 1);
        start_[i] = s.ReadString(kCustomStart[i]);
        stop_[i] = s.ReadString(kCustomStop[i]);
        caption_[i] = s.ReadString(kCustomCaption[i]);
        const std::string& caption = caption_[i];
        auto* button = dynamic_cast<wxControl*>(frame_.ToolButton(kCustomButtonRange.first + n - 1));
        // The arrays are filled before this test, so a pair without a button on the tool bar still
        // works from the menu.
        if (!button) continue;
        // SetLabelMarkup returns false when it cannot use the markup; the plain caption is shown
        // then.
        if (!button->SetLabelMarkup(Wx(CaptionMarkup(caption)))) button->SetLabel(Wx(caption));
        const std::string hint = CustomButtonHint(n, caption, start_[i], stop_[i], Utf8(button->GetToolTipText()));
        button->SetToolTip(Wx(hint));
        // 63 pixels at the least, wider where the caption needs it.
        button->SetMinSize(wxSize(-1, -1));
        // A best width of 50 becomes 63, while one of 90 stays 90; the height is 20 either way.
        button->SetMinSize(wxSize(std::max(63, button->GetBestSize().GetWidth()), 20));
        // The parent has to lay out its children again before a new minimum size moves the
        // neighbouring buttons.
        if (button->GetParent()) button->GetParent()->Layout();
    }
}

void TCustomButtons::ApplyCustomButton(int n)
{
    const std::size_t i = static_cast<std::size_t>(n - 1);
    markup_.ApplyEditResult(::ApplyCustomButton(markup_.EditContext(), start_[i], stop_[i]));
}

void TCustomButtons::CloseCustomClick(int n)
{
    markup_.ApplyEditResult(InsertCustomClosingTag(markup_.EditContext(), stop_[static_cast<std::size_t>(n - 1)]));
}

void TCustomButtons::btnCustomMouseDown(wxMouseEvent&, int n)
{
    // Only the right button customises (the left one is the normal click);
    // the dialog opens once the button has finished with the mouse.
    frame_.Window().CallAfter([this, n] { Customize(n); });
}

void TCustomButtons::Customize(int n)
{
    {
        // TfrmCustom learns which button to edit from this setting, so it must be written before
        // the dialog is constructed. The inner block ends this store's life before the dialog
        // opens its own.
        TSettingsStore s;
        s.Write(QuilletSettings::kCustomSet, n);
    }
    {
        TfrmCustom dlg(&frame_.Window());
        dlg.ShowModal();
    }
    // Whatever the dialog's answer, the buttons show what the settings hold.
    LoadCustomButtons();
}

void TCustomButtons::Custom1Click(wxMenuEvent& event)
{
    // Other parts bind the same event on the same window; without Skip their handlers might not
    // run.
    event.Skip();
    wxMenuItem* first = frame_.MenuItem(kCustomButtonRange.first);
    if (!first || event.GetMenu() != first->GetMenu()) return;
    // The items take the buttons' captions, ampersand and all; the shortcuts stay.
    for (int n = 1; n <= kCustomButtonCount; ++n) {
        const int id = kCustomButtonRange.first + n - 1;
        wxMenuItem* item = frame_.MenuItem(id);
        if (!item) continue;
        wxString label = Wx(Caption(n));
        label.Replace("\t", " ");
        if (label.empty()) label = " ";
        // The shortcut is whatever follows the tab in the present label: "Old\tAlt+1" with the
        // caption "New" becomes "New\tAlt+1".
        const wxString accel = item->GetItemLabel().AfterFirst('\t');
        item->SetItemLabel(accel.empty() ? label : label + "\t" + accel);
    }
}
