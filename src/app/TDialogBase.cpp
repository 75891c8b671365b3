#include "app/TDialogBase.h"

#include <algorithm>
#include <vector>

#include <wx/bookctrl.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/combobox.h>
#include <wx/msgdlg.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "app/Desktop.h"
#include "app/WxText.h"
#include "dialogs/TColorGrid.h"

namespace {
constexpr const char* kOkCaption = "OK";
constexpr const char* kCancelCaption = "Cancel";
} // namespace

TDialogBase::TDialogBase(wxWindow* parent, const wxString& caption, long style)
    : wxDialog(parent, wxID_ANY, caption, wxDefaultPosition, wxDefaultSize, style)
{
    RouteLabelShortcuts(*this);
    Bind(wxEVT_CHAR_HOOK, [this](wxKeyEvent& e) {
        if (!EnterPressesOK(e)) e.Skip();
    });
}

namespace {

// A control that does something of its own with Enter: a button presses
// itself, a multi-line field breaks the line, a field that asked for Enter,
// a palette and a control that wants every key (the editor) use it.
bool TakesEnter(const wxWindow* w)
{
    if (!w) return false;
    // wxAnyButton has no class information of its own, so C++ decides.
    if (dynamic_cast<const wxAnyButton*>(w)) return true;
    if (auto* text = wxDynamicCast(w, wxTextCtrl)) return text->IsMultiLine() || text->HasFlag(wxTE_PROCESS_ENTER);
    if (auto* combo = wxDynamicCast(w, wxComboBox)) return combo->HasFlag(wxTE_PROCESS_ENTER);
    // A palette worked with the keys chooses its cell with Enter.
    if (auto* grid = dynamic_cast<const TColorGrid*>(w)) return grid->AcceptsFocusFromKeyboard();
    return w->HasFlag(wxWANTS_CHARS);
}

} // namespace

bool TDialogBase::EnterPressesOK(const wxKeyEvent& e)
{
    const int key = e.GetKeyCode();
    if ((key != WXK_RETURN && key != WXK_NUMPAD_ENTER) || e.GetModifiers() != wxMOD_NONE) return false;
    if (!okButton_ || !okButton_->IsShownOnScreen() || !okButton_->IsEnabled()) return false;
    if (TakesEnter(wxWindow::FindFocus())) return false;
    wxCommandEvent click(wxEVT_BUTTON, okButton_->GetId());
    click.SetEventObject(okButton_);
    okButton_->ProcessWindowEvent(click);
    return true;
}

// ---------------------------------------------------------------------------
// Label shortcuts

wxCheckBox* NamedCheckBox(wxWindow* parent, const char* name, const char* caption, const char* hint)
{
    auto* c = new wxCheckBox(parent, wxID_ANY, Wx(caption));
    c->SetName(name);
    c->SetToolTip(Wx(hint));
    return c;
}

wxChar MnemonicLetter(const wxString& caption)
{
    // Stopping one short of the end means a lone "&" at the end gives no letter. In "Save &&
    // E&xit" the pair at index 5 is stepped over and the result is 'x'.
    for (size_t i = 0; i + 1 < caption.length(); ++i) {
        if (caption[i] != '&') continue;
        if (caption[i + 1] == '&') {
            ++i; // "&&" is a plain ampersand
            continue;
        }
        return static_cast<wxChar>(wxTolower(caption[i + 1]));
    }
    return 0;
}

namespace {

bool Reachable(wxWindow* w) { return w && w->IsShownOnScreen() && w->IsEnabled(); }

bool TakesFocus(wxWindow* w) { return Reachable(w) && !wxDynamicCast(w, wxStaticText) && w->CanAcceptFocus(); }

// The first control in `sizer` (depth first) that can take the focus.
wxWindow* FirstFocusable(wxSizer* sizer)
{
    for (wxSizerItem* item : sizer->GetChildren()) {
        if (item->IsWindow() && TakesFocus(item->GetWindow())) return item->GetWindow();
        if (item->IsSizer())
            if (wxWindow* w = FirstFocusable(item->GetSizer())) return w;
    }
    return nullptr;
}

// A label's field: what follows it in its row of the layout, else the
// control just before it there (a label after its field: "[5] seconds"),
// else the next control after it among its siblings.
wxWindow* FieldOfLabel(wxStaticText* label)
{
    if (wxSizer* row = label->GetContainingSizer()) {
        bool after = false;
        wxWindow* before = nullptr;
        for (wxSizerItem* item : row->GetChildren()) {
            if (!after) {
                after = item->IsWindow() && item->GetWindow() == label;
                if (!after && item->IsWindow() && TakesFocus(item->GetWindow())) before = item->GetWindow();
                if (!after && item->IsSizer())
                    if (wxWindow* w = FirstFocusable(item->GetSizer())) before = w;
                continue;
            }
            if (item->IsWindow() && TakesFocus(item->GetWindow())) return item->GetWindow();
            if (item->IsSizer())
                if (wxWindow* w = FirstFocusable(item->GetSizer())) return w;
        }
        if (before) return before;
    }
    const wxWindowList& siblings = label->GetParent()->GetChildren();
    bool after = false;
    for (wxWindow* w : siblings) {
        if (after && TakesFocus(w)) return w;
        after = after || w == label;
    }
    return nullptr;
}

struct TShortcutTarget {
    wxWindow* focus; // what gets the focus
    bool press;      // a button, check box or radio button of its own
    int page = -1;   // a page of the notebook `focus`, by the letter on its tab
};

void CollectTargets(wxWindow* parent, wxChar letter, std::vector<TShortcutTarget>& out)
{
    for (wxWindow* w : parent->GetChildren()) {
        if (!Reachable(w) || w->IsTopLevel()) continue;
        if (auto* label = wxDynamicCast(w, wxStaticText)) {
            if (MnemonicLetter(label->GetLabel()) == letter)
                if (wxWindow* field = FieldOfLabel(label)) out.push_back({field, false});
            continue;
        }
        if (auto* book = dynamic_cast<TLetteredNotebook*>(w)) {
            for (size_t i = 0; i < book->GetPageCount(); ++i)
                if (MnemonicLetter(book->PageCaption(i)) == letter) out.push_back({book, true, static_cast<int>(i)});
        }
        const bool pressable =
            wxDynamicCast(w, wxButton) || wxDynamicCast(w, wxCheckBox) || wxDynamicCast(w, wxRadioButton);
        if (pressable) {
            if (MnemonicLetter(w->GetLabel()) == letter) out.push_back({w, true});
            continue;
        }
        CollectTargets(w, letter, out);
    }
}

// SetValue sends no event, so the event a click would cause is built and processed here; without
// it the dialog's handlers would not learn of the change.
void Press(wxWindow* w)
{
    if (auto* check = wxDynamicCast(w, wxCheckBox)) {
        check->SetValue(!check->GetValue());
        wxCommandEvent e(wxEVT_CHECKBOX, check->GetId());
        e.SetEventObject(check);
        e.SetInt(check->GetValue() ? 1 : 0);
        check->ProcessWindowEvent(e);
    } else if (auto* radio = wxDynamicCast(w, wxRadioButton)) {
        // Choosing a radio button that is already on changes nothing, so no event is sent.
        if (radio->GetValue()) return;
        radio->SetValue(true);
        wxCommandEvent e(wxEVT_RADIOBUTTON, radio->GetId());
        e.SetEventObject(radio);
        e.SetInt(1);
        radio->ProcessWindowEvent(e);
    } else if (auto* button = wxDynamicCast(w, wxButton)) {
        wxCommandEvent e(wxEVT_BUTTON, button->GetId());
        e.SetEventObject(button);
        button->ProcessWindowEvent(e);
    }
}

} // namespace

void RouteLabelShortcuts(wxWindow& dialog)
{
    dialog.Bind(wxEVT_CHAR_HOOK, [&dialog](wxKeyEvent& e) {
        const int mods = e.GetModifiers();
        const int key = e.GetKeyCode();
        const bool letter = (key >= 'A' && key <= 'Z') || (key >= 'a' && key <= 'z') || (key >= '0' && key <= '9');
        if (!letter || (mods != wxMOD_ALT && mods != (wxMOD_ALT | wxMOD_SHIFT))) {
            e.Skip();
            return;
        }
        std::vector<TShortcutTarget> targets;
        CollectTargets(&dialog, static_cast<wxChar>(wxTolower(key)), targets);
        if (targets.empty()) {
            e.Skip();
            return;
        }
        // From the tab strip the page letters come first, from a page its
        // own controls.
        wxWindow* focused = wxWindow::FindFocus();
        if (!dynamic_cast<TLetteredNotebook*>(focused))
            std::stable_partition(targets.begin(), targets.end(), [](const TShortcutTarget& t) { return t.page < 0; });
        // With several targets, the next one after the control that has the
        // focus now.
        std::size_t next = 0;
        for (std::size_t i = 0; i < targets.size(); ++i) {
            const TShortcutTarget& t = targets[i];
            const bool here =
                t.page >= 0 ? focused == t.focus && static_cast<wxBookCtrlBase*>(t.focus)->GetSelection() == t.page
                            : t.focus == focused || (focused && focused->GetParent() == t.focus);
            if (here) next = (i + 1) % targets.size();
        }
        const TShortcutTarget& t = targets[next];
        if (t.page >= 0) {
            // A page's letter brings the page to the front with the focus on its tab.
            static_cast<wxBookCtrlBase*>(t.focus)->SetSelection(static_cast<size_t>(t.page));
            t.focus->SetFocus();
            return;
        }
        t.focus->SetFocus();
        if (t.press && targets.size() == 1) Press(t.focus);
    });
}

bool TLetteredNotebook::AddPage(wxWindow* page, const wxString& caption, bool select, int imageId)
{
    if (!wxNotebook::AddPage(page, caption, select, imageId)) return false;
    captions_.push_back(caption);
    ShowPageLetter(*this, GetPageCount() - 1, caption);
    return true;
}

wxString TLetteredNotebook::PageCaption(size_t index) const
{
    return index < captions_.size() ? captions_[index] : wxString();
}

bool TDialogBase::TransferDataFromWindow()
{
    const std::string warning = Warning();
    if (!warning.empty()) {
        wxMessageBox(Wx(warning), kDialogWarningCaption, wxOK | wxICON_WARNING, this);
        return false;
    }
    return wxDialog::TransferDataFromWindow();
}

bool TDialogBase::ConfirmOK()
{
    // Validate comes first, so the warning box appears only once the validators have passed.
    if (!Validate() || !TransferDataFromWindow()) return false;
    SetReturnCode(wxID_OK);
    // Ends the modal loop; a dialog that is not shown modally just hides.
    EndDialog(wxID_OK);
    return true;
}

wxSizer* TDialogBase::MakeButtonRow(wxWindow* parent, const char* okName, const char* cancelName)
{
    // The click handler bound below does not skip its event, so the dialog's own wxID_OK handling
    // does not run and check the fields a second time.
    okButton_ = new wxButton(parent, wxID_OK, kOkCaption);
    if (okName) okButton_->SetName(okName);
    okButton_->SetDefault();
    cancelButton_ = new wxButton(parent, wxID_CANCEL, kCancelCaption);
    if (cancelName) cancelButton_->SetName(cancelName);
    SetAffirmativeId(wxID_OK);
    SetEscapeId(wxID_CANCEL);
    // OK checks the fields first; Cancel and Escape close through the
    // dialog's own handling of wxID_CANCEL.
    okButton_->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { ConfirmOK(); });

    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    buttons->AddStretchSpacer();
    buttons->Add(okButton_, 0, wxRIGHT, 6);
    buttons->Add(cancelButton_, 0);
    return buttons;
}

void TDialogBase::FinishLayout(wxSizer* content, const char* okName, const char* cancelName)
{
    wxSizer* buttons = MakeButtonRow(this, okName, cancelName);
    auto* top = new wxBoxSizer(wxVERTICAL);
    top->Add(content, 1, wxEXPAND | wxALL, 8);
    top->Add(buttons, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 8);
    // Fitting measures the controls as they are now, so `content` must be filled before this call.
    SetSizerAndFit(top);
}
