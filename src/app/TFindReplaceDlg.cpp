#include "app/TFindReplaceDlg.h"

#include <wx/checkbox.h>
#include <wx/radiobox.h>
#include <wx/sizer.h>
#include <wx/textctrl.h>

TFindReplaceDlg::TFindReplaceDlg(wxWindow* parent, const wxString& title, bool replace)
    : data_(wxFR_DOWN)
{
    int style = wxFR_NOMATCHCASE | wxFR_NOWHOLEWORD | wxFR_NOUPDOWN;
    if (replace) style |= wxFR_REPLACEDIALOG;
    // The data lives in this object, so it is there for as long as the dialog.
    Create(parent, &data_, title, style);
#ifndef __WXMSW__
    // The portable dialog only greys these out; they are not offered at all.
    for (wxWindow* w : {static_cast<wxWindow*>(m_chkCase), static_cast<wxWindow*>(m_chkWord),
                        static_cast<wxWindow*>(m_radioDir)})
        if (w) w->Hide();
    if (GetSizer()) GetSizer()->SetSizeHints(this);
#endif
}

// The portable dialog keeps what the user typed in its own edit fields until
// a button is pressed; those fields are the texts the window works with.
wxString TFindReplaceDlg::FindText() const
{
#ifndef __WXMSW__
    if (m_textFind) return m_textFind->GetValue();
#endif
    return data_.GetFindString();
}

void TFindReplaceDlg::SetFindText(const wxString& text)
{
    data_.SetFindString(text);
#ifndef __WXMSW__
    if (m_textFind && m_textFind->GetValue() != text) m_textFind->ChangeValue(text);
#endif
}

wxString TFindReplaceDlg::ReplaceText() const
{
#ifndef __WXMSW__
    if (m_textRepl) return m_textRepl->GetValue();
#endif
    return data_.GetReplaceString();
}

void TFindReplaceDlg::SetReplaceText(const wxString& text)
{
    data_.SetReplaceString(text);
#ifndef __WXMSW__
    if (m_textRepl && m_textRepl->GetValue() != text) m_textRepl->ChangeValue(text);
#endif
}
