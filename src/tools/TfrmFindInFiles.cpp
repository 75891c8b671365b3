#include "tools/TfrmFindInFiles.h"

#include <stdexcept>

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/dirdlg.h>
#include <wx/filename.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "app/WxText.h"
#include "platform/FileNames.h"

TfrmFindInFiles::TfrmFindInFiles(wxWindow* parent, const std::string& folder, const std::string& mask, bool replace)
    : TDialogBase(parent, replace ? "Replace in Files" : "Find in Files")
{
    auto* grid = new wxFlexGridSizer(3, 6, 6);
    grid->AddGrowableCol(1);
    auto label = [&](const char* text) {
        grid->Add(new wxStaticText(this, wxID_ANY, text), 0, wxALIGN_CENTER_VERTICAL);
    };
    label("&Find what:");
    txtFind = new wxTextCtrl(this, wxID_ANY, "", wxDefaultPosition, wxSize(320, -1), 0, wxDefaultValidator, "txtFind");
    grid->Add(txtFind, 1, wxEXPAND);
    grid->AddSpacer(0);
    if (replace) {
        label("Re&place with:");
        txtReplace =
            new wxTextCtrl(this, wxID_ANY, "", wxDefaultPosition, wxDefaultSize, 0, wxDefaultValidator, "txtReplace");
        grid->Add(txtReplace, 1, wxEXPAND);
        grid->AddSpacer(0);
    }
    label("F&older:");
    txtFolder = new wxTextCtrl(this, wxID_ANY, WxPath(folder), wxDefaultPosition, wxDefaultSize, 0, wxDefaultValidator,
                               "txtFolder");
    grid->Add(txtFolder, 1, wxEXPAND);
    auto* browse = new wxButton(this, wxID_ANY, "&Browse...", wxDefaultPosition, wxDefaultSize, 0, wxDefaultValidator,
                                "btnBrowse");
    browse->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { BrowseClick(); });
    grid->Add(browse);
    label("File &names:");
    txtMask =
        new wxTextCtrl(this, wxID_ANY, Wx(mask), wxDefaultPosition, wxDefaultSize, 0, wxDefaultValidator, "txtMask");
    grid->Add(txtMask, 1, wxEXPAND);
    grid->AddSpacer(0);

    auto* content = new wxBoxSizer(wxVERTICAL);
    content->Add(grid, 0, wxEXPAND | wxALL, 8);
    chkMatchCase = new wxCheckBox(this, wxID_ANY, "Match &case", wxDefaultPosition, wxDefaultSize, 0,
                                  wxDefaultValidator, "chkMatchCase");
    chkWholeWord = new wxCheckBox(this, wxID_ANY, "&Whole words only", wxDefaultPosition, wxDefaultSize, 0,
                                  wxDefaultValidator, "chkWholeWord");
    chkRegex = new wxCheckBox(this, wxID_ANY, "Regular e&xpression", wxDefaultPosition, wxDefaultSize, 0,
                              wxDefaultValidator, "chkRegex");
    for (wxCheckBox* c : {chkMatchCase, chkWholeWord, chkRegex}) content->Add(c, 0, wxLEFT | wxRIGHT | wxBOTTOM, 8);
    FinishLayout(content, "btnOK", "btnCancel");
    txtFind->SetFocus();
}

TFindOptions TfrmFindInFiles::Options() const
{
    return {txtFind->GetValue().utf8_string(), chkMatchCase->GetValue(), chkWholeWord->GetValue(),
            chkRegex->GetValue()};
}

std::string TfrmFindInFiles::Replacement() const
{
    return txtReplace ? txtReplace->GetValue().utf8_string() : std::string();
}

std::string TfrmFindInFiles::Folder() const { return PathBytes(txtFolder->GetValue()); }

std::string TfrmFindInFiles::Mask() const { return txtMask->GetValue().utf8_string(); }

std::string TfrmFindInFiles::Warning() const
{
    if (txtFind->GetValue().empty()) return "Enter the text to find.";
    if (!wxFileName::DirExists(txtFolder->GetValue())) return "The folder does not exist.";
    try {
        TFilePattern check(Options());
    } catch (const std::invalid_argument& e) {
        return std::string("The regular expression is not valid: ") + e.what();
    }
    return std::string();
}

void TfrmFindInFiles::BrowseClick()
{
    wxDirDialog d(this, "Folder to search", txtFolder->GetValue());
    if (d.ShowModal() == wxID_OK) txtFolder->SetValue(d.GetPath());
}
