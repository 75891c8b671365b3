/*
 * Asks for a style sheet's name, typed or picked with a file dialog, and turns the field's text
 * into link markup. Browsing only rewrites the field, so the user can still edit the name before
 * Result() reads it.
 */
#include "dialogs/TfrmStyle.h"

#include <wx/button.h>
#include <wx/filedlg.h>
#include <wx/frame.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "platform/FileFilter.h"
#include "app/WxText.h"

TfrmStyle::TfrmStyle(wxWindow* parent, bool lowerCase)
    : TElementDialog(parent, kStyleCaption, wxCAPTION | wxCLOSE_BOX | wxSYSTEM_MENU | wxFRAME_TOOL_WINDOW),
      lowerCase_(lowerCase)
{
    // The tool-window style passed above gives a small title bar on Windows, and without a resize
    // border the layout keeps its fitted size.
    SetName("TfrmStyle");
    txtStyle = MakeEdit(this, kStyleFile, 240);
    btnBrowse = new wxButton(this, wxID_ANY, Wx(kStyleBrowse.label), wxDefaultPosition, wxSize(28, -1), wxBU_EXACTFIT);
    btnBrowse->SetName(kStyleBrowse.name);
    btnBrowse->SetFont(btnBrowse->GetFont().Bold());
    btnBrowse->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { btnBrowseClick(); });

    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->Add(MakeLabel(this, kStyleFile), 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 6);
    row->Add(txtStyle, 1, wxALIGN_CENTER_VERTICAL);
    row->Add(btnBrowse, 0, wxALIGN_CENTER_VERTICAL | wxLEFT, 4);
    FinishLayout(row, "Button1", "Button2");
    txtStyle->SetFocus();
    CentreOnParent();
}

TDialogResult TfrmStyle::Result() const { return {{}, StyleSheetMarkup(Utf8(txtStyle->GetValue()), lowerCase_)}; }

void TfrmStyle::btnBrowseClick()
{
    wxFileDialog styleDlg(this, kStyleBrowseTitle, wxString(), kStyleBrowseFileName,
                          Wx(DialogWildcard(kStyleBrowseFilter)), wxFD_OPEN | wxFD_FILE_MUST_EXIST);
    if (styleDlg.ShowModal() != wxID_OK) return;
    // The field's old text is replaced as a whole, not added to.
    txtStyle->SetValue(Wx(StyleFieldFromBrowse(ChosenFilePath(styleDlg))));
}
