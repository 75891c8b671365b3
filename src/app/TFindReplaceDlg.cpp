#include "app/TFindReplaceDlg.h"

#include <wx/checkbox.h>
#include <wx/radiobox.h>
#include <wx/sizer.h>
#include <wx/textctrl.h>

#ifdef __WXMSW__
#include <wx/msw/wrapwin.h>
#include <dlgs.h>
#endif

namespace {
#ifdef __WXMSW__
// The native dialog's edit fields (find what, replace with).
wxString ItemText(const wxWindow* dlg, int id)
{
    HWND item = ::GetDlgItem(static_cast<HWND>(dlg->GetHWND()), id);
    if (!item) return wxString();
    int n = ::GetWindowTextLengthW(item);
    std::wstring text(static_cast<std::size_t>(n) + 1, L'\0');
    ::GetWindowTextW(item, &text[0], n + 1);
    text.resize(static_cast<std::size_t>(n));
    return wxString(text);
}

void SetItemText(wxWindow* dlg, int id, const wxString& text)
{
    HWND item = ::GetDlgItem(static_cast<HWND>(dlg->GetHWND()), id);
    if (item && ItemText(dlg, id) != text) ::SetWindowTextW(item, text.wc_str());
}
#endif
} // namespace

TFindReplaceDlg::TFindReplaceDlg(wxWindow* parent, const wxString& title, bool replace) : data_(wxFR_DOWN)
{
    int style = wxFR_NOMATCHCASE | wxFR_NOWHOLEWORD | wxFR_NOUPDOWN;
    if (replace) style |= wxFR_REPLACEDIALOG;
    // The data lives in this object, so it is there for as long as the dialog.
    Create(parent, &data_, title, style);
#ifndef __WXMSW__
    // The portable dialog only greys these out; they are not offered at all.
    for (wxWindow* w :
         {static_cast<wxWindow*>(m_chkCase), static_cast<wxWindow*>(m_chkWord), static_cast<wxWindow*>(m_radioDir)})
        if (w) w->Hide();
    if (GetSizer()) GetSizer()->SetSizeHints(this);
    // The portable dialog enables Find, Replace and Replace all from its
    // user-interface update events, which the program sends only to the
    // windows that ask for them.
    SetExtraStyle(GetExtraStyle() | wxWS_EX_PROCESS_UI_UPDATES);
    for (wxWindow* child : GetChildren()) child->SetExtraStyle(child->GetExtraStyle() | wxWS_EX_PROCESS_UI_UPDATES);
#endif
}

bool TFindReplaceDlg::Show(bool show)
{
    bool changed = wxFindReplaceDialog::Show(show);
#ifdef __WXMSW__
    // The common dialog only greys these out; they are not offered at all.
    // Its controls: whole word, match case, the direction group and buttons.
    if (show && GetHWND())
        for (int id : {chx1, chx2, grp1, rad1, rad2})
            if (HWND item = ::GetDlgItem(static_cast<HWND>(GetHWND()), id)) ::ShowWindow(item, SW_HIDE);
#endif
    return changed;
}

// Both dialogs keep what the user typed in their own edit fields until a
// button is pressed; those fields are the texts the window works with.
wxString TFindReplaceDlg::FindWhat() const
{
#ifdef __WXMSW__
    if (GetHWND()) return ItemText(this, edt1);
#else
    if (m_textFind) return m_textFind->GetValue();
#endif
    return data_.GetFindString();
}

void TFindReplaceDlg::SetFindWhat(const wxString& text)
{
    data_.SetFindString(text);
#ifdef __WXMSW__
    if (GetHWND()) SetItemText(this, edt1, text);
#else
    if (m_textFind && m_textFind->GetValue() != text) m_textFind->ChangeValue(text);
#endif
}

wxString TFindReplaceDlg::ReplaceWith() const
{
#ifdef __WXMSW__
    if (GetHWND() && ::GetDlgItem(static_cast<HWND>(GetHWND()), edt2)) return ItemText(this, edt2);
#else
    if (m_textRepl) return m_textRepl->GetValue();
#endif
    return data_.GetReplaceString();
}

void TFindReplaceDlg::SetReplaceWith(const wxString& text)
{
    data_.SetReplaceString(text);
#ifdef __WXMSW__
    if (GetHWND()) SetItemText(this, edt2, text);
#else
    if (m_textRepl && m_textRepl->GetValue() != text) m_textRepl->ChangeValue(text);
#endif
}
