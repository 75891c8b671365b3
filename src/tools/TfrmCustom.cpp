#include "tools/TfrmCustom.h"

#include <wx/button.h>
#include <wx/frame.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "app/SettingsStore.h"
#include "app/core/SettingsTable.h"
#include "app/WxText.h"
#include "tools/core/CustomButtons.h"

namespace {

wxTextCtrl* AddField(wxWindow* parent, wxFlexGridSizer* grid, const char* label, const char* name, const char* hint,
                     std::size_t limit)
{
    grid->Add(new wxStaticText(parent, wxID_ANY, label), 0, wxALIGN_CENTER_VERTICAL);
    auto* edit = new wxTextCtrl(parent, wxID_ANY, wxString(), wxDefaultPosition, wxSize(240, -1));
    edit->SetName(name);
    edit->SetToolTip(hint);
    edit->SetMaxLength(static_cast<unsigned long>(limit));
    grid->Add(edit, 1, wxEXPAND);
    return edit;
}

// The limit holds for what the user types; a longer value stored before is
// shown whole, so that OK does not cut it.
void Fill(wxTextCtrl* edit, const std::string& value, std::size_t limit)
{
    const wxString text = Wx(value);
    // With a limit of 50, a stored value of 60 characters raises this field's limit to 60. It must
    // happen before the text is set.
    if (text.length() > limit) edit->SetMaxLength(static_cast<unsigned long>(text.length()));
    // ChangeValue sets the text without sending a text event, unlike SetValue.
    edit->ChangeValue(text);
}

} // namespace

TfrmCustom::TfrmCustom(wxWindow* parent)
    : wxDialog(parent, wxID_ANY, "Customize Button", wxDefaultPosition, wxDefaultSize,
               wxCAPTION | wxCLOSE_BOX | wxSYSTEM_MENU | wxFRAME_TOOL_WINDOW)
{
    SetName("TfrmCustom");
    auto* grid = new wxFlexGridSizer(2, 6, 8);
    // Column 1 holds the edit fields, which take up any extra width while the labels keep theirs.
    grid->AddGrowableCol(1);
    txtStart = AddField(this, grid, "Start Tag:", "txtStart", "Beginning Tag", kCustomTagLimit);
    txtStop = AddField(this, grid, "Closing Tag:", "txtStop", "Closing Tag", kCustomTagLimit);
    txtCaption = AddField(this, grid, "Caption:", "txtCaption", "Caption of this button", kCustomCaptionLimit);

    auto* ok = new wxButton(this, wxID_OK, "OK");
    ok->SetName("btnOk");
    ok->SetDefault();
    auto* cancel = new wxButton(this, wxID_CANCEL, "Cancel");
    cancel->SetName("btnCancel");
    // Escape and the close box now act like Cancel, so they store nothing.
    SetEscapeId(wxID_CANCEL);
    // The values are stored before EndModal lets ShowModal return, so the caller can read them
    // from the settings straight away. The event is not skipped, which leaves closing the dialog
    // to this handler.
    ok->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
        btnOkClick();
        EndModal(wxID_OK);
    });

    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    buttons->Add(ok, 0, wxRIGHT, 6);
    buttons->Add(cancel, 0);
    auto* top = new wxBoxSizer(wxVERTICAL);
    top->Add(grid, 1, wxEXPAND | wxALL, 10);
    top->Add(buttons, 0, wxALIGN_RIGHT | wxLEFT | wxRIGHT | wxBOTTOM, 10);
    SetSizerAndFit(top);

    // Comes after the AddField calls, because it writes into the three controls they create.
    FormCreate();
    CentreOnScreen();
    txtStart->SetFocus();
}

void TfrmCustom::FormCreate()
{
    using namespace QuilletSettings;
    TSettingsStore s;
    button_ = static_cast<int>(s.ReadInteger(kCustomSet));
    SetTitle(Wx(CustomDialogTitle(button_)));
    if (button_ < 1 || button_ > kCustomButtonCount) {
        // No button of that number: the fields start with its defaults and
        // OK stores nothing that a button would read.
        Fill(txtStart, DefaultCustomStart(button_), kCustomTagLimit);
        Fill(txtStop, DefaultCustomStop(button_), kCustomTagLimit);
        Fill(txtCaption, DefaultCustomDialogCaption(button_), kCustomCaptionLimit);
        return;
    }
    // Buttons count from 1 and the key arrays from 0. The check above keeps this index in range.
    const std::size_t i = static_cast<std::size_t>(button_ - 1);
    Fill(txtStart, s.ReadString(kCustomStart[i]), kCustomTagLimit);
    Fill(txtStop, s.ReadString(kCustomStop[i]), kCustomTagLimit);
    // Only the caption passes a default of its own to ReadString; the two tags are read by their
    // keys alone.
    Fill(txtCaption, s.ReadString(kCustomCaption[i], DefaultCustomDialogCaption(button_)), kCustomCaptionLimit);
}

void TfrmCustom::btnOkClick()
{
    using namespace QuilletSettings;
    // FormCreate also opens the dialog for a number outside the range, so the test is needed again
    // here before the key arrays are indexed.
    if (button_ < 1 || button_ > kCustomButtonCount) return;
    const std::size_t i = static_cast<std::size_t>(button_ - 1);
    TSettingsStore s;
    // All three values are stored as they stand in the fields, without trimming; an emptied field
    // is written as an empty string.
    s.Write(kCustomStart[i], Utf8(txtStart->GetValue()));
    s.Write(kCustomStop[i], Utf8(txtStop->GetValue()));
    s.Write(kCustomCaption[i], Utf8(txtCaption->GetValue()));
}
