#include "tools/TfrmModTags.h"

#include <wx/button.h>
#include <wx/frame.h>
#include <wx/filename.h>
#include <wx/msgdlg.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "app/WxText.h"
#include "platform/SafeFile.h"
#include "tools/core/SnippetFiles.h"

namespace {

// Every line ends with a line break, so that an empty last entry survives
// the way back through LinesOfText.
std::string JoinLines(const std::vector<std::string>& lines)
{
    std::string text;
    for (const std::string& line : lines) {
        text += line;
        text += '\n';
    }
    return text;
}

} // namespace

TfrmModTags::TfrmModTags(wxWindow* parent, const std::string& path)
    : wxDialog(parent, wxID_ANY, "Modify Tag List", wxDefaultPosition, wxDefaultSize,
               wxCAPTION | wxCLOSE_BOX | wxSYSTEM_MENU | wxFRAME_TOOL_WINDOW),
      path_(path)
{
    SetName("TfrmModTags");
    memoTags = new wxTextCtrl(this, wxID_ANY, wxString(), wxDefaultPosition, wxSize(320, 300),
                              wxTE_MULTILINE | wxTE_DONTWRAP | wxHSCROLL | wxVSCROLL);
    memoTags->SetName("memoTags");
    Label1 = new wxStaticText(this, wxID_ANY, wxString());
    Label1->SetName("Label1");
    btnSave = new wxButton(this, wxID_OK, "&Save");
    btnSave->SetName("btnSave");
    btnSave->SetToolTip("Save Changes to List");
    btnSave->SetDefault();
    btnCancel = new wxButton(this, wxID_CANCEL, "&Cancel");
    btnCancel->SetName("btnCancel");
    btnCancel->SetToolTip("Cancels and does not save changes");
    SetEscapeId(wxID_CANCEL);
    // The event is not skipped, so wxDialog's own handling of wxID_OK, which would close the
    // dialog, does not run. A failed write therefore leaves the dialog open.
    btnSave->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
        if (btnSaveClick()) EndModal(wxID_OK);
    });
    memoTags->Bind(wxEVT_TEXT, [this](wxCommandEvent&) { ShowLineCount(); });

    // The edit box fills the width and reaches to 4 pixels above the buttons.
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->Add(Label1, 1, wxALIGN_CENTER_VERTICAL | wxLEFT, 6);
    row->Add(btnSave, 0, wxRIGHT, 6);
    row->Add(btnCancel, 0, wxRIGHT, 6);
    auto* top = new wxBoxSizer(wxVERTICAL);
    top->Add(memoTags, 1, wxEXPAND | wxRIGHT, 1);
    top->Add(row, 0, wxEXPAND | wxTOP | wxBOTTOM, 4);
    SetSizerAndFit(top);

    FormCreate();
    CentreOnScreen();
    memoTags->SetFocus();
}

void TfrmModTags::FormCreate()
{
    std::string bytes;
    std::string error;
    if (wxFileName::FileExists(Wx(path_)) && ReadFileBytes(path_, bytes, error)) {
        const TSnippetLines read = ReadSnippetLines(bytes);
        format_ = read.format;
        lineBreak_ = read.lineBreak;
        // Every line break of the file is a line of the editor, whichever it is.
        memoTags->ChangeValue(Wx(JoinLines(LinesOfText(read.text))));
    }
    ShowLineCount();
}

void TfrmModTags::ShowLineCount()
{
    Label1->SetLabel(Wx(LineCountLabel(LinesOfText(Utf8(memoTags->GetValue())).size())));
}

bool TfrmModTags::btnSaveClick()
{
    const std::vector<std::string> lines = LinesOfText(Utf8(memoTags->GetValue()));
    std::string error;
    if (!WriteFileSafely(path_, WriteSnippetLines(lines, format_, lineBreak_), error)) {
        wxMessageBox(Wx("Cannot write " + path_ + ": " + error), "Error", wxOK | wxICON_ERROR, this);
        return false;
    }
    return true;
}
